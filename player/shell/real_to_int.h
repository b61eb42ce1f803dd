// Turning a real number into an integer the way the player does everywhere: truncated toward
// zero, a value that is not finite becomes 0, and a value beyond the 32-bit range is held at its
// end (so a division by a zero duration never yields a wild number).
#pragma once
#include <climits>
#include <cmath>

namespace player {

inline int RealToInt(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= 2147483647.0) return INT_MAX;
  if (value <= -2147483648.0) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace player
