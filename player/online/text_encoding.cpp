/*
 * Converts text between code page 936, UTF-8 and UTF-16, and percent-encodes or decodes it for
 * URLs. Conversions between the two byte encodings go through UTF-16, using TextToWide and then
 * WideToText. UrlEncode converts before escaping and UrlDecode after unescaping, because an escape
 * stands for one byte and not for a whole character.
 */
#include "online/text_encoding.h"

namespace online {

static const UINT kGbk = 936;

static bool IsSafeUrlByte(unsigned char c) {
  return c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string UrlEncode(const std::string& text, bool keepSafe, bool utf8) {
  static const char kHex[] = "0123456789ABCDEF";
  const std::string bytes = utf8 ? GbkToUtf8(text) : text;
  std::string out;
  out.reserve(bytes.size() * 3);
  for (unsigned char c : bytes) {
    // Without `keepSafe` even letters and digits are escaped, so "A" becomes "%41".
    if (keepSafe && IsSafeUrlByte(c)) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string UrlDecode(const std::string& text, bool fromUtf8) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the "%". A cut-off "%4" or a non-hexadecimal "%zz" is copied as
    // it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += char(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return fromUtf8 ? Utf8ToGbk(out) : out;
}

std::string GbkToUtf8(const std::string& text) { return WideToText(TextToWide(text, kGbk), CP_UTF8); }

std::string Utf8ToGbk(const std::string& text) { return WideToText(TextToWide(text, CP_UTF8), kGbk); }

std::wstring TextToWide(const std::string& text, UINT codePage) {
  // The Windows function treats a length of 0 as an error, so empty text is answered here.
  if (text.empty()) return std::wstring();
  // The first call only measures. With an explicit length no terminator is counted, so the string
  // gets exactly `units` characters.
  int units = MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
  if (units <= 0) return std::wstring();
  std::wstring wide(size_t(units), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), &wide[0], units);
  return wide;
}

std::string WideToText(const std::wstring& wide, UINT codePage) {
  if (wide.empty()) return std::string();
  int bytes = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::string text(size_t(bytes), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), &text[0], bytes, nullptr, nullptr);
  return text;
}

}  // namespace online
