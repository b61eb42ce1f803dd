// Reals handed to the flat interface where it takes a 32-bit integer.
#pragma once
#include <cmath>
#include <cstdint>

namespace drawing {
namespace detail {

// A real truncated toward zero to a 32-bit integer; a value that is not finite or lies
// outside the integer range becomes 0.
inline int32_t TruncateToInt(double value) {
  if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0) return 0;
  return static_cast<int32_t>(value);
}

}  // namespace detail
}  // namespace drawing
