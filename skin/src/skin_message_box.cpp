#include "skin/skin_message_box.h"

#include "skin/window_properties.h"

namespace skin {

thread_local HHOOK MessageBoxHook = nullptr;

namespace {
constexpr char kDialogClass[] = "#32770";
}  // namespace

void InstallMessageBoxHook() {
  MessageBoxHook = SetWindowsHookExA(WH_CBT, MessageBoxHookProc, nullptr, GetCurrentThreadId());
}

void RemoveMessageBoxHook() {
  if (!MessageBoxHook) return;
  UnhookWindowsHookEx(MessageBoxHook);
  MessageBoxHook = nullptr;
}

LRESULT CALLBACK MessageBoxHookProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpA(className, kDialogClass) == 0 && !GetPropA(window, prop::Hw_hProc)) AttachMessageBox(window);
  }
  return CallNextHookEx(MessageBoxHook, code, wParam, lParam);
}

int ShowSkinMessageBox(HWND owner, const std::string& text, UINT style, const std::string& caption) {
  InstallMessageBoxHook();
  const int button = MessageBoxExA(owner, text.c_str(), caption.c_str(), style, 0);
  // Normally the box's first activation has removed the hook already; not when the box failed.
  RemoveMessageBoxHook();
  // A failed box is 0 on Windows and -1 under wine: both mean no box was shown.
  return button > 0 ? button - 1 : -1;
}

}  // namespace skin
