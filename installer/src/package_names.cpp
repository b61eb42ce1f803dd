#include "installer/package_names.h"

#include <windows.h>

namespace installer {

namespace {

constexpr char kFullWidthBlank[] = "\xA1\xA1";

// Byte offsets at which the characters of the text start.
std::vector<size_t> CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size();) {
    starts.push_back(i);
    i += (IsLeadByte((unsigned char)text[i]) && i + 1 < text.size()) ? 2 : 1;
  }
  return starts;
}

size_t CharacterLength(const std::string& text, size_t at) {
  return (IsLeadByte((unsigned char)text[at]) && at + 1 < text.size()) ? 2 : 1;
}

bool IsBlankAt(const std::string& text, size_t at) {
  if (text[at] == ' ') return true;
  return text.compare(at, 2, kFullWidthBlank) == 0 && CharacterLength(text, at) == 2;
}

// Byte offset of the last single-byte backslash, npos when none.
size_t LastBackslash(const std::string& path) {
  size_t last = std::string::npos;
  for (size_t at : CharacterStarts(path))
    if (path[at] == '\\') last = at;
  return last;
}

// The parts of a name split at both separators, character by character.
std::vector<std::string> SplitParts(const std::string& name) {
  std::vector<std::string> parts(1);
  for (size_t at : CharacterStarts(name)) {
    char c = name[at];
    if (CharacterLength(name, at) == 1 && (c == '\\' || c == '/'))
      parts.emplace_back();
    else
      parts.back().append(name, at, CharacterLength(name, at));
  }
  return parts;
}

// CON, PRN, AUX, NUL, COM0-9, LPT0-9 and the console and clock names, with or without an
// extension and trailing blanks: the system opens a device for them in any folder.
bool IsDeviceName(const std::string& part) {
  std::string base = part.substr(0, part.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"})
    if (base == device) return true;
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '0' && base[3] <= '9';
}

bool IsSafePart(const std::string& part) {
  if (part.empty() || part == "." || part == "..") return false;
  // The system drops trailing dots and blanks: a part of nothing else would name its parent.
  size_t end = part.find_last_not_of(". ");
  if (end == std::string::npos) return false;
  return !IsDeviceName(part);
}

// No control characters, drive or stream colons, wild cards, quotes or pipes outside double-byte
// characters.
bool HasOnlyNameCharacters(const std::string& name) {
  for (size_t at : CharacterStarts(name)) {
    if (CharacterLength(name, at) == 2) continue;
    unsigned char c = (unsigned char)name[at];
    if (c < 0x20) return false;
    for (char bad : {':', '*', '?', '"', '<', '>', '|'})
      if (c == (unsigned char)bad) return false;
  }
  return true;
}

std::wstring Wide(const std::string& text) {
  int n = MultiByteToWideChar(CP_ACP, 0, text.data(), (int)text.size(), nullptr, 0);
  std::wstring wide(n, L'\0');
  if (n) MultiByteToWideChar(CP_ACP, 0, text.data(), (int)text.size(), &wide[0], n);
  return wide;
}

// The absolute, canonical form of a path (no "." or ".." parts, no trailing separator), upper case.
std::wstring CanonicalUpper(const std::wstring& path) {
  wchar_t buffer[MAX_PATH * 4];
  DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH * 4, buffer, nullptr);
  if (n == 0 || n >= MAX_PATH * 4) return std::wstring();
  std::wstring full(buffer, n);
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  CharUpperBuffW(&full[0], (DWORD)full.size());
  return full;
}

}  // namespace

std::string TrimText(const std::string& text) {
  std::vector<size_t> starts = CharacterStarts(text);
  size_t first = 0;
  while (first < starts.size() && IsBlankAt(text, starts[first])) ++first;
  size_t last = starts.size();
  while (last > first && IsBlankAt(text, starts[last - 1])) --last;
  if (first == last) return std::string();
  size_t from = starts[first];
  size_t to = starts[last - 1] + CharacterLength(text, starts[last - 1]);
  return text.substr(from, to - from);
}

std::string FileNamePart(const std::string& path) {
  size_t at = LastBackslash(path);
  return at == std::string::npos ? path : path.substr(at + 1);
}

std::string FolderPart(const std::string& path) {
  size_t at = LastBackslash(path);
  return at == std::string::npos ? path : path.substr(0, at);
}

bool EndsWithBackslash(const std::string& text) {
  return !text.empty() && LastBackslash(text) == text.size() - 1;
}

std::vector<std::string> SplitArguments(const std::string& commandLine) {
  std::vector<std::string> arguments;
  const std::string& s = commandLine;
  size_t i = 0;
  auto next = [&](size_t at) { return at + CharacterLength(s, at); };
  auto isSeparator = [&](size_t at) { return (unsigned char)s[at] < '!'; };
  // The program's own name first: quoted, or up to the first separator.
  while (i < s.size() && isSeparator(i)) ++i;
  if (i < s.size() && s[i] == '"') {
    i = next(i);
    while (i < s.size() && s[i] != '"') i = next(i);
    if (i < s.size()) ++i;
  } else {
    while (i < s.size() && !isSeparator(i)) i = next(i);
  }
  for (;;) {
    while (i < s.size() && isSeparator(i)) ++i;
    if (i >= s.size()) break;
    std::string argument;
    if (s[i] == '"') {
      i = next(i);
      while (i < s.size() && s[i] != '"') {
        argument.append(s, i, CharacterLength(s, i));
        i = next(i);
      }
      if (i < s.size()) ++i;  // the closing quote
    } else {
      while (i < s.size() && !isSeparator(i)) {
        argument.append(s, i, CharacterLength(s, i));
        i = next(i);
      }
    }
    arguments.push_back(argument);
  }
  return arguments;
}

bool IsSafeRelativePath(const std::string& name) {
  if (name.empty() || !HasOnlyNameCharacters(name)) return false;
  for (const std::string& part : SplitParts(name))
    if (!IsSafePart(part)) return false;
  return true;
}

bool IsSafeSingleName(const std::string& name) {
  return IsSafeRelativePath(name) && SplitParts(name).size() == 1;
}

bool LiesUnder(const std::string& base, const std::string& path) {
  std::wstring folder = CanonicalUpper(base.empty() ? L"." : Wide(base));
  std::wstring full = CanonicalUpper(Wide(path));
  if (folder.empty() || full.empty()) return false;
  if (folder.back() != L'\\') folder += L'\\';
  return full.size() > folder.size() && full.compare(0, folder.size(), folder) == 0;
}

}  // namespace installer
