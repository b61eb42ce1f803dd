// Texts and names of the installer: code page 936 byte strings, walked character by character so
// that the trail byte of a double-byte character (which may be 0x5C, a backslash) is never taken
// for a character of its own.
#pragma once
#include <string>
#include <vector>

namespace installer {

// True when the byte starts a double-byte character of code page 936.
inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The text without blanks (0x20) and full-width blanks ("　", A1 A1) at both ends.
std::string TrimText(const std::string& text);

// The part after the last backslash; the whole path when it has none.
std::string FileNamePart(const std::string& path);
// The part before the last backslash; the whole path when it has none.
std::string FolderPart(const std::string& path);
// True when the text's last character is a backslash (not the trail byte of a character).
bool EndsWithBackslash(const std::string& text);

// The arguments of a command line after the program's own name: separated by characters below
// '!', an argument that begins with a double quote runs to the next one (the quotes are not part
// of it), a double-byte character is never split.
std::vector<std::string> SplitArguments(const std::string& commandLine);

// A name from the package that is to lie below a base folder: not empty, not absolute, no drive,
// UNC or device name, no ':' or other characters a file name cannot hold, and no part that is
// empty, "." or "..", or nothing but dots and blanks. Both separators ('\' and '/') count.
bool IsSafeRelativePath(const std::string& name);
// A name used as one part of a path or a registry key (the product name): as above and without
// separators.
bool IsSafeSingleName(const std::string& name);

// True when `path`, made absolute, lies inside the folder `base` made absolute (an empty base is
// the current directory).
bool LiesUnder(const std::string& base, const std::string& path);

}  // namespace installer
