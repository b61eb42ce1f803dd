/*
 * Builds an escaped copy of a text one byte at a time, with a different set of escaped bytes for
 * each destination. The URL, form and cookie forms share AppendPercent, while the JSON form writes
 * backslash escapes. No state is kept between calls.
 */
#include "value_encoding.h"

#include <cstring>

namespace online {

// The byte must be unsigned, or values from 0x80 would give a negative table index. Example: 0x2F
// gives digits 2 and 15, so "%2F".
static void AppendPercent(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

static bool IsPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '~';
}

std::string PercentEncodeExcept(const std::string& text, const char* keep) {
  std::string out;
  for (unsigned char c : text) {
    // strchr also finds the terminating zero of `keep`, so without the test for 0 a zero byte
    // would pass unescaped.
    if (IsPlain(c) || (c != 0 && std::strchr(keep, c)))
      out += char(c);
    else
      AppendPercent(out, c);
  }
  return out;
}

std::string UrlPathSegment(const std::string& text) { return PercentEncodeExcept(text); }

std::string JsonStringText(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}

std::string FormFieldText(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // "%" is escaped as well, so a value holding "%41" is sent as "%2541" and decodes to the same
    // text.
    if (c <= 0x20 || c >= 0x7F || std::strchr("&=+%#;", c))
      AppendPercent(out, c);
    else
      out += char(c);
  }
  return out;
}

std::string CookieValueText(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c <= 0x20 || c >= 0x7F || std::strchr("\",;\\", c))
      AppendPercent(out, c);
    else
      out += char(c);
  }
  return out;
}

}  // namespace online
