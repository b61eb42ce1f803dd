/*
 * Copies text to and from the clipboard as CF_TEXT. Both directions open it through the same retry
 * loop and close it before returning.
 */
#include "fw/clipboard.h"

#include <windows.h>

#include <cstring>

namespace fw {

namespace {
// The clipboard may be held by another program for a moment.
bool OpenClipboardRetrying() {
  // Twenty tries with 10 ms pauses: gives up after roughly 200 ms.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(10);
  }
  return false;
}
}  // namespace

bool SetClipboardText(const std::string& text) {
  if (!OpenClipboardRetrying()) return false;
  EmptyClipboard();
  bool ok = false;
  // The extra byte holds the terminating zero that CF_TEXT needs.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (memory) {
    char* p = static_cast<char*>(GlobalLock(memory));
    memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    ok = SetClipboardData(CF_TEXT, memory) != nullptr;
    // Once SetClipboardData succeeds the system owns the block; only a refused one is freed here.
    if (!ok) GlobalFree(memory);
  }
  CloseClipboard();
  return ok;
}

std::string GetClipboardText() {
  if (!OpenClipboardRetrying()) return std::string();
  std::string text;
  HANDLE data = GetClipboardData(CF_TEXT);
  if (data) {
    const char* p = static_cast<const char*>(GlobalLock(data));
    if (p) text = p;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

}  // namespace fw
