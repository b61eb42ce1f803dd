#include "fw/cursor_window.h"

namespace fw {

HWND WindowUnderCursor() {
  POINT at;
  if (!GetCursorPos(&at)) return nullptr;
  HWND hwnd = WindowFromPoint(at);
  // WindowFromPoint stops at a disabled child's parent; go down to the deepest visible child.
  while (hwnd) {
    POINT local = at;
    ScreenToClient(hwnd, &local);
    HWND child = ChildWindowFromPointEx(hwnd, local, CWP_SKIPINVISIBLE);
    if (!child || child == hwnd) break;
    hwnd = child;
  }
  return hwnd;
}

}  // namespace fw
