/*
 * Compares, searches, trims and splits byte strings that may hold double-byte characters.
 * FindInText walks the text character by character and leaves the comparison to SameBytes, which
 * StartsWith also uses; ExpandQuoteMacro builds on FindInText. EndsWith and SplitText compare
 * plain bytes.
 */
#include "text_search.h"

namespace online {
namespace detail {

std::string AsciiLowerText(const std::string& text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

// Compares character by character: both bytes of a double-byte character exactly, a single-byte
// character folded when case does not count ("B0 41" never matches "B0 61").
static bool SameBytes(const char* a, const char* b, size_t n, bool caseSensitive) {
  for (size_t i = 0; i < n;) {
    if (IsLeadByte((unsigned char)b[i]) && i + 1 < n) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      i += 2;
      continue;
    }
    if (caseSensitive ? a[i] != b[i] : AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    ++i;
  }
  return true;
}

size_t FindInText(const std::string& text, const std::string& find, size_t from, bool caseSensitive) {
  // The size test also protects the unsigned subtraction below, which would wrap round for a
  // longer `find`.
  if (find.empty() || find.size() > text.size()) return std::string::npos;
  const size_t last = text.size() - find.size();
  // The walk starts at 0 even when `from` is larger, because only from the beginning can a second
  // byte be told from a single-byte character. Example: searching "A" in the bytes B0 41 steps
  // from 0 to 2 and never tries the 41.
  size_t i = 0;
  while (i <= last) {
    if (i >= from && SameBytes(text.data() + i, find.data(), find.size(), caseSensitive)) return i;
    i += (IsLeadByte((unsigned char)text[i]) && i + 1 < text.size()) ? 2 : 1;
  }
  return std::string::npos;
}

bool StartsWith(const std::string& text, const std::string& prefix, bool caseSensitive) {
  return text.size() >= prefix.size() && SameBytes(text.data(), prefix.data(), prefix.size(), caseSensitive);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string TrimSpaces(const std::string& text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return std::string();
  size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

std::string RemoveSpaces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string ExpandQuoteMacro(const std::string& text) {
  static const std::string kMacro = "#引号";
  std::string out;
  size_t begin = 0;
  for (;;) {
    size_t at = FindInText(text, kMacro, begin, true);
    if (at == std::string::npos) break;
    out.append(text, begin, at - begin);
    out += '"';
    // The search goes on behind the macro, so inserted quotes are not scanned again.
    begin = at + kMacro.size();
  }
  out.append(text, begin, std::string::npos);
  return out;
}

std::vector<std::string> SplitText(const std::string& text, const std::string& separator) {
  std::vector<std::string> items;
  // An empty separator would be found at `begin` again and again without moving forward, so the
  // loop would never end.
  if (separator.empty()) {
    items.push_back(text);
    return items;
  }
  size_t begin = 0;
  for (;;) {
    size_t at = text.find(separator, begin);
    if (at == std::string::npos) {
      // The rest is added even when empty: "a,,b" split at "," gives "a", "" and "b", and an empty
      // text gives one empty item.
      items.push_back(text.substr(begin));
      return items;
    }
    items.push_back(text.substr(begin, at - begin));
    begin = at + separator.size();
  }
}

}  // namespace detail
}  // namespace online
