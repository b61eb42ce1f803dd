// The text between two marker texts.
#pragma once
#include <string>

namespace common {

// The text between the first `startMarker` found from the 1-based byte position `startPosition`
// (a position of 1 or less searches from the beginning) and the first `endMarker` after it;
// "" when either marker is missing or empty.
//
// Every "#引号" in a marker stands for a double quote, so callers can write one inside a marker.
// Texts are code page 936 byte strings: a marker only matches at a character boundary, and letter
// case is ignored for the ASCII letters only, unless `caseSensitive` is true.
std::string TextBetween(const std::string& text, const std::string& startMarker, const std::string& endMarker,
                        int startPosition = 1, bool caseSensitive = false);

}  // namespace common
