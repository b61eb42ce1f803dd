/*
 * Inspects a box window through its styles, region and direct child buttons, and reports the
 * faults as text, empty when none is found; the layered alpha is read separately.
 */
#include "skinned_box_checks.h"

namespace testsupport {

// 0 means either a failed query or an alpha of 0.
BYTE LayeredAlpha(HWND box) {
  BYTE alpha = 0;
  DWORD flags = 0;
  COLORREF key = 0;
  return GetLayeredWindowAttributes(box, &key, &alpha, &flags) ? alpha : 0;
}

std::string SkinnedBoxFaults(HWND box) {
  std::string faults;
  if (!(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_LAYERED)) faults += "not layered; ";
  RECT r{};
  GetWindowRect(box, &r);
  const int w = r.right - r.left;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // Region points count from the window's own corner: at w = 200, x = 0 and 199 on the top row
  // must lie outside, 100 inside.
  if (GetWindowRgn(box, region) == ERROR) faults += "no region; ";
  else if (PtInRegion(region, 0, 0) || PtInRegion(region, w - 1, 0) || !PtInRegion(region, w / 2, 0))
    faults += "corners not rounded; ";
  DeleteObject(region);
  int buttons = 0;
  for (HWND child = FindWindowExW(box, nullptr, L"Button", nullptr); child;
       child = FindWindowExW(box, child, L"Button", nullptr)) {
    ++buttons;
    // Button types are values within the mask, not single bits, hence the comparison after
    // masking.
    if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) != BS_OWNERDRAW) faults += "a button is not skinned; ";
  }
  if (buttons == 0) faults += "no buttons; ";
  return faults;
}

}  // namespace testsupport
