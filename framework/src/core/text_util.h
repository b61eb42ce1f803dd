// Byte-string helpers that respect code page 936 double-byte characters.
#pragma once
#include <windows.h>

#include <string>

namespace fw {
namespace detail {

// Position of the last '\' or '/' that is a character of its own (not a trail byte), or npos.
inline size_t LastSeparator(const std::string& path) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    unsigned char c = (unsigned char)path[i];
    if (IsDBCSLeadByte(c) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/') last = i;
  }
  return last;
}

inline bool EndsWithSeparator(const std::string& path) {
  size_t last = LastSeparator(path);
  return last != std::string::npos && last + 1 == path.size();
}

}  // namespace detail
}  // namespace fw
