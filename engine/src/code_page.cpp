/*
 * Converts strings between code page 936 and UTF-16, calling the Windows converter once for the
 * size and again for the text.
 */
#include "code_page.h"

#include <windows.h>

namespace engine {

namespace {
constexpr UINT kCodePage = 936;
}

std::wstring WideFromCp936(const std::string& text) {
  // The converter treats a zero length as an error, so empty text returns early.
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  // A failed size query gives 0 and so an empty result.
  std::wstring out(n > 0 ? n : 0, L'\0');
  if (n > 0) MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
  return out;
}

std::string Cp936FromWide(const std::wstring& text) {
  if (text.empty()) return std::string();
  int n = WideCharToMultiByte(kCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(n > 0 ? n : 0, '\0');
  if (n > 0)
    WideCharToMultiByte(kCodePage, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr,
                        nullptr);
  return out;
}

}  // namespace engine
