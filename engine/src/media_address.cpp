/*
 * Sorts an address given as code page 936 text into a local path, a web address or something the
 * engine does not play. The text is widened and trimmed, then tested in a fixed order: drive and
 * UNC paths, then a scheme before the first colon, and what remains counts as a relative path.
 */
#include "media_address.h"

#include <cwctype>

#include "code_page.h"

namespace engine {

namespace {

bool IsSchemeChar(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'+' ||
         c == L'-' || c == L'.';
}

std::wstring Lower(std::wstring s) {
  for (wchar_t& c : s)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return s;
}

}  // namespace

MediaAddress ClassifyAddress(const std::string& cp936Text) {
  MediaAddress a;
  std::wstring t = WideFromCp936(cp936Text);
  size_t b = t.find_first_not_of(L" \t\r\n");
  size_t e = t.find_last_not_of(L" \t\r\n");
  t = (b == std::wstring::npos) ? std::wstring() : t.substr(b, e - b + 1);
  a.text = t;
  // Empty or blank input keeps the default kind, kUnsupported.
  if (t.empty()) return a;
  // Drive paths ("C:\...", "C:") and UNC paths.
  bool letter = (t[0] >= L'a' && t[0] <= L'z') || (t[0] >= L'A' && t[0] <= L'Z');
  if (letter && t.size() >= 2 && t[1] == L':' && (t.size() == 2 || t[2] == L'\\' || t[2] == L'/')) {
    a.kind = AddressKind::kLocalFile;
    return a;
  }
  if (t.size() >= 2 && (t[0] == L'\\' || t[0] == L'/') && (t[1] == L'\\' || t[1] == L'/')) {
    a.kind = AddressKind::kLocalFile;
    return a;
  }
  size_t colon = t.find(L':');
  // A scheme needs two characters or more, so "C:song.mp3" (colon at 1) ends up as a local path.
  if (colon != std::wstring::npos && colon >= 2 && letter) {
    bool scheme = true;
    for (size_t i = 0; i < colon; ++i) scheme = scheme && IsSchemeChar(t[i]);
    if (scheme) {
      std::wstring s = Lower(t.substr(0, colon));
      bool web = (s == L"http" || s == L"https") && t.compare(colon, 3, L"://") == 0 && t.size() > colon + 3;
      a.kind = web ? AddressKind::kHttp : AddressKind::kUnsupported;
      return a;
    }
  }
  a.kind = AddressKind::kLocalFile;  // a relative path
  return a;
}

}  // namespace engine
