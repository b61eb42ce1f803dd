#include "fw/cursor_window.h"

namespace fw {

HWND WindowUnderCursor() {
  POINT at;
  if (!GetCursorPos(&at)) return nullptr;
  HWND hwnd = WindowFromPoint(at);
  // WindowFromPoint skips disabled and hidden children; look for the deepest visible child.
  while (hwnd) {
    POINT local = at;
    ScreenToClient(hwnd, &local);
    HWND child = ChildWindowFromPointEx(hwnd, local, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!child || child == hwnd) break;
    hwnd = child;
  }
  return hwnd;
}

}  // namespace fw
