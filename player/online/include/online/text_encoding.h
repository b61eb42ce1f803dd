// Percent-encoding and code-page conversions. Texts are byte strings; wide texts are UTF-16.
#pragma once
#include <windows.h>

#include <string>

namespace online {

// Every byte as "%" and two upper-case hexadecimal digits; with `keepSafe`, "-", ".", digits and
// ASCII letters stay as they are. With `utf8` the UTF-8 bytes of the (code page 936) text are encoded.
std::string UrlEncode(const std::string& text, bool keepSafe = false, bool utf8 = false);

// "%" and two hexadecimal digits (either case) become that byte; every other byte, "+" included,
// is copied, as is a "%" not followed by two hexadecimal digits. With `fromUtf8` the decoded
// bytes are taken as UTF-8 and converted to code page 936.
std::string UrlDecode(const std::string& text, bool fromUtf8 = false);

std::string GbkToUtf8(const std::string& text);
std::string Utf8ToGbk(const std::string& text);

// Conversions through UTF-16. Bytes that are not valid in the code page and characters that it
// cannot hold are replaced the way the system replaces them ("?" and U+FFFD).
std::wstring TextToWide(const std::string& text, UINT codePage = CP_UTF8);
std::string WideToText(const std::wstring& wide, UINT codePage = CP_ACP);

}  // namespace online
