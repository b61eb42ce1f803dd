/*
 * Sets and reads a window's overall opacity, from 0 (invisible) to 255 (opaque). The identifier
 * overloads look up the handle and pass it on.
 */
#include "fw/translucency.h"

#include "fw/window.h"

namespace fw {

bool SetWindowAlpha(HWND hwnd, int alpha) {
  if (!hwnd) return false;
  if (alpha < 0) alpha = 0;
  if (alpha > 255) alpha = 255;
  LONG ex = GetWindowLongA(hwnd, GWL_EXSTYLE);
  // The attributes can only be set on a window that already has the layered style.
  if (!(ex & WS_EX_LAYERED)) SetWindowLongA(hwnd, GWL_EXSTYLE, ex | WS_EX_LAYERED);
  return SetLayeredWindowAttributes(hwnd, 0, (BYTE)alpha, LWA_ALPHA) != 0;
}

bool SetWindowAlpha(WindowId window, int alpha) { return SetWindowAlpha(WindowHandle(window), alpha); }

int GetWindowAlpha(HWND hwnd) {
  if (!hwnd || !IsWindow(hwnd)) return -1;
  if (!(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED)) return 255;
  BYTE alpha = 255;
  DWORD flags = 0;
  COLORREF key = 0;
  // A layered window with no alpha set through these attributes is reported as opaque.
  if (!GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags) || !(flags & LWA_ALPHA)) return 255;
  return alpha;
}

int GetWindowAlpha(WindowId window) { return GetWindowAlpha(WindowHandle(window)); }

}  // namespace fw
