#include "common/text_between.h"

namespace common {
namespace {

// A byte from 0x81 to 0xFE starts a double-byte character of code page 936.
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Compares `find` with the text at `at` (a character boundary) character by character: the two
// bytes of a double-byte character always exactly, a single-byte character folded when case does
// not count. So "B0 41" never matches "B0 61", although 41 and 61 are "A" and "a" on their own.
bool SameAt(const std::string& text, size_t at, const std::string& find, bool caseSensitive) {
  for (size_t i = 0; i < find.size();) {
    const char a = text[at + i], b = find[i];
    if (IsLeadByte(static_cast<unsigned char>(b)) && i + 1 < find.size()) {
      if (a != b || text[at + i + 1] != find[i + 1]) return false;
      i += 2;
      continue;
    }
    if (caseSensitive ? a != b : FoldAscii(a) != FoldAscii(b)) return false;
    ++i;
  }
  return true;
}

// Byte offset of the first occurrence of `find` at or after `from` that starts on a character
// boundary (boundaries are counted from the start of the text); npos when none.
size_t FindAtBoundary(const std::string& text, const std::string& find, size_t from, bool caseSensitive) {
  if (find.empty() || find.size() > text.size()) return std::string::npos;
  const size_t last = text.size() - find.size();
  for (size_t i = 0; i <= last;) {
    if (i >= from && SameAt(text, i, find, caseSensitive)) return i;
    i += (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
  }
  return std::string::npos;
}

// Every "#引号" replaced by a double quote.
std::string ExpandQuotes(const std::string& marker) {
  static const std::string kQuoteWord = "#引号";
  std::string out;
  size_t begin = 0;
  for (size_t at; (at = FindAtBoundary(marker, kQuoteWord, begin, true)) != std::string::npos;) {
    out.append(marker, begin, at - begin);
    out += '"';
    begin = at + kQuoteWord.size();
  }
  out.append(marker, begin, std::string::npos);
  return out;
}

}  // namespace

std::string TextBetween(const std::string& text, const std::string& startMarker, const std::string& endMarker,
                        int startPosition, bool caseSensitive) {
  const std::string start = ExpandQuotes(startMarker);
  const std::string end = ExpandQuotes(endMarker);
  const size_t from = startPosition > 1 ? static_cast<size_t>(startPosition - 1) : 0;
  const size_t found = FindAtBoundary(text, start, from, caseSensitive);
  if (found == std::string::npos) return std::string();
  const size_t content = found + start.size();
  const size_t stop = FindAtBoundary(text, end, content, caseSensitive);
  if (stop == std::string::npos) return std::string();
  return text.substr(content, stop - content);
}

}  // namespace common
