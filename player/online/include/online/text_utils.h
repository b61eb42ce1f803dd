// Small text routines of the online services, and a one-shot message pump for worker loops.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace online {

struct TextReplacement {
  std::string find;
  std::string replacement;
};

// The text after each (find, replacement) pair in turn, each working on the result of the one
// before: occurrences of `find` from the 1-based byte position `start` on are replaced, at most
// `count` times per pair when a count is given, ignoring (ASCII) letter case unless
// `caseSensitive`. The find text matches only at character boundaries; an empty one changes nothing.
std::string ReplaceTexts(const std::string& text, const std::vector<TextReplacement>& pairs,
                         std::optional<int> count = std::nullopt, int start = 1, bool caseSensitive = false);

// Line n (1-based) of the text split at CR LF; "" when n is below 1 or beyond the last line.
std::string NthLine(const std::string& text, int n);

// When mouse or keyboard input is waiting, processes the calling thread's pending messages once.
void PumpPendingMessages();

}  // namespace online
