/*
 * Holds the list of known media patterns and a wildcard matcher that walks code page 936 text by
 * whole characters. FindMatchingFiles lets the system search gather candidates, then keeps those
 * that the matcher accepts.
 */
#include "media_patterns.h"

#include "fw/file_search.h"

namespace player {

const std::vector<std::string>& MediaPatterns() {
  static const std::vector<std::string> patterns = {
      "*.3g2",  "*.3gp",  "*.3gp2", "*.3gpp", "*.aac",  "*.ac3",  "*.aif",   "*.aifc", "*.aiff", "*.amr",
      "*.amv",  "*.ape",  "*.asf",  "*.asp",  "*.au",   "*.avi",  "*.bik",   "*.csf",  "*.dat",  "*.divx",
      "*.evo",  "*.f4v",  "*.flv",  "*.hlv",  "*.ifo",  "*.ivm",  "*.m1v",   "*.m2p",  "*.m2t",  "*.m2ts",
      "*.m2v",  "*.m4b",  "*.m4p",  "*.m4v",  "*.mag",  "*.mid",  "*.mkv",   "*.mod",  "*.mov",  "*.movie",
      "*.mp2v", "*.mp2",  "*.mp3",  "*.mp4",  "*.mpa",  "*.mpeg", "*.mpeg4", "*.mpg",  "*.mpv2", "*.mts",
      "*.ogg",  "*.ogm",  "*.pmp",  "*.pss",  "*.pva",  "*.qt",   "*.ram",   "*.rm",   "*.rmvb", "*.rp",
      "*.rpm",  "*.rt",   "*.scm",  "*.smi",  "*.smil", "*.svx",  "*.swf",   "*.tga",  "*.tod",  "*.tp",
      "*.tpr",  "*.ts",   "*.vcd",  "*.vob",  "*.voc",  "*.vp6",  "*.wav",   "*.webm", "*.wma",  "*.wm",
      "*.wmp",  "*.wmv",  "*.xlmv", "*.xv",   "*.xvid",
  };
  return patterns;
}

namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Length in bytes of the code page 936 character at `at`.
size_t CharLength(const std::string& text, size_t at) {
  // A lead byte that ends the text has no partner and counts as one byte, so a caller never steps
  // past the end.
  return (IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size()) ? 2 : 1;
}

// Compares name from byte n with pattern from byte p; both offsets must stand at the start of a
// character. A star tries the rest of the pattern at each later character: for "a.ts" and "*.ts"
// the rest ".ts" fails at 0 and matches at 1.
bool Matches(const std::string& name, size_t n, const std::string& pattern, size_t p) {
  while (p < pattern.size()) {
    const char c = pattern[p];
    if (c == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      // A closing star takes whatever is left, even nothing.
      if (p == pattern.size()) return true;
      for (size_t at = n; at < name.size(); at += CharLength(name, at))
        if (Matches(name, at, pattern, p)) return true;
      return false;
    }
    if (n >= name.size()) return false;
    const size_t length = CharLength(name, n);
    if (c == '?') {
      n += length;
      ++p;
      continue;
    }
    const size_t patternLength = CharLength(pattern, p);
    if (patternLength != length) return false;
    // Two-byte characters are compared exactly, since their second byte can fall in the range of
    // ASCII letters and folding it would make different characters equal.
    if (length == 2) {
      if (name.compare(n, 2, pattern, p, 2) != 0) return false;
    } else if (FoldAscii(name[n]) != FoldAscii(c)) {
      return false;
    }
    n += length;
    p += patternLength;
  }
  return n == name.size();
}

}  // namespace

bool FileNameMatchesPattern(const std::string& name, const std::string& pattern) {
  return Matches(name, 0, pattern, 0);
}

std::vector<std::string> FindMatchingFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  for (const std::string& name : fw::FindFiles(folder + pattern))
    if (FileNameMatchesPattern(name, pattern)) names.push_back(name);
  return names;
}

}  // namespace player
