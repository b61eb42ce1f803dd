// Byte-string helpers shared by the online routines. Texts are code page 936 byte strings:
// a byte from 0x81 to 0xFE starts a double-byte character, so a search may only match at a
// character boundary, and letter case is folded for ASCII letters only.
#pragma once
#include <string>
#include <vector>

namespace online {
namespace detail {

inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
std::string AsciiLowerText(const std::string& text);

// Byte offset of the first occurrence of `find` that starts at a character boundary at or after
// byte offset `from`; std::string::npos when there is none or `find` is empty.
size_t FindInText(const std::string& text, const std::string& find, size_t from, bool caseSensitive);

bool StartsWith(const std::string& text, const std::string& prefix, bool caseSensitive);
bool EndsWith(const std::string& text, const std::string& suffix);

// Spaces (only the space character) removed at both ends / everywhere.
std::string TrimSpaces(const std::string& text);
std::string RemoveSpaces(const std::string& text);

// Every "#引号" of the text replaced by a double quote.
std::string ExpandQuoteMacro(const std::string& text);

// Splits at every occurrence of the separator (plain byte comparison); keeps empty items.
std::vector<std::string> SplitText(const std::string& text, const std::string& separator);

}  // namespace detail
}  // namespace online
