/*
 * Creates the windows of self-painting controls, draws them through an off-screen bitmap and
 * routes their messages. For a class registered here, Windows calls ClassProc, which finds the
 * object through a pointer stored in the window during WM_NCCREATE; for a system class, messages
 * come in through OnMessage instead. Both routes offer a message to OnClassMessage first and to
 * HandlePainting second, so a kind can override even the painting messages. HandlePainting then
 * reaches the kind's Paint() by way of PaintBuffered.
 */
#include "controls/drawn_control.h"

#include <set>
#include <string>

namespace fw {
namespace detail {

HWND DrawnControl::CreateHandle(HWND parent, DWORD baseStyle) {
  // No object pointer is passed here: the window keeps the system's procedure, and ClassProc never
  // sees it.
  if (systemClass_)
    return CreateWindowExA(ExtraExStyle(), className_, InitialText(), baseStyle | ExtraStyle(), def_.x, def_.y,
                           def_.w, def_.h, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  static std::set<std::string> registered;
  // The set compares names by content, so controls sharing a class name register it once per
  // process.
  if (!registered.count(className_)) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ClassProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = className_;
    RegisterClassExA(&wc);
    registered.insert(className_);
  }
  return CreateWindowExA(ExtraExStyle(), className_, InitialText(), baseStyle | ExtraStyle(), def_.x, def_.y, def_.w, def_.h,
                         parent, nullptr, GetModuleHandleA(nullptr), this);
}

void DrawnControl::PaintBuffered(HDC target) {
  RECT client;
  GetClientRect(hwnd_, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  HDC mem = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
  HGDIOBJ old = SelectObject(mem, bitmap);
  Paint(mem, client);
  BitBlt(target, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
  // A bitmap can't be deleted while it is selected into a DC, so the old one goes back first.
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
}

void DrawnControl::PaintNow() {
  if (!hwnd_) return;
  InvalidateRect(hwnd_, nullptr, FALSE);
  UpdateWindow(hwnd_);
}

bool DrawnControl::HandlePainting(UINT message, WPARAM wParam, LRESULT* result) {
  switch (message) {
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint and EndPaint run even when nothing is drawn, because they validate the window;
      // without them WM_PAINT would keep coming.
      HDC dc = BeginPaint(hwnd_, &ps);
      if (PaintsAnything()) PaintBuffered(dc);
      EndPaint(hwnd_, &ps);
      *result = 0;
      return true;
    }
    case WM_PRINTCLIENT:
      PaintBuffered(reinterpret_cast<HDC>(wParam));
      *result = 0;
      return true;
  }
  return false;
}

bool DrawnControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Windows of the kind's own class already get this handling in ClassProc, so they are turned
  // away here.
  if (!systemClass_ || !hwnd_) return false;
  if (OnClassMessage(message, wParam, lParam, result)) return true;
  return HandlePainting(message, wParam, result);
}

LRESULT CALLBACK DrawnControl::ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<DrawnControl*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<DrawnControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Clearing the pointer sends later messages to the default procedure instead of to the object.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  // While CreateWindowExA is still running, hwnd_ does not yet hold this handle, and the hooks
  // work through hwnd_.
  if (self->hwnd_ == hwnd) {
    if (self->OnClassMessage(message, wParam, lParam, &result)) return result;
    if (self->HandlePainting(message, wParam, &result)) return result;
  } else if (message == WM_ERASEBKGND || message == WM_PAINT) {
    // Still being made: nothing to paint yet.
    if (message == WM_PAINT) ValidateRect(hwnd, nullptr);
    return message == WM_ERASEBKGND ? 1 : 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace detail
}  // namespace fw
