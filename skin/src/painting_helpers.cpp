/*
 * Measures windows relative to one another, clips or invalidates children, and converts colours
 * for painting. The rectangle functions take screen rectangles and subtract an origin: a window's
 * outer corner, or the parent's client corner where GetClippedWindowDC needs client coordinates.
 * Several return an empty rectangle for a window that has its own record.
 */
#include "skin/painting_helpers.h"

#include <algorithm>

#include "drawing/graphics_path.h"
#include "skin/window_table.h"

namespace skin {

namespace {

RECT WindowRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// Subtracts dx and dy: a left edge of 110 with dx 100 becomes 10.
RECT Offset(RECT r, int dx, int dy) {
  OffsetRect(&r, -dx, -dy);
  return r;
}

bool IsSkinnedWindow(HWND window) { return window && FindWindowRecord(window) != 0; }

}  // namespace

RECT RectRelativeTo(HWND of, HWND base) {
  const RECT b = WindowRectOf(base);
  return Offset(WindowRectOf(of), b.left, b.top);
}

RECT GetRectInHost(HWND control) {
  if (IsSkinnedWindow(control)) return RECT{};
  WindowRecord* owner;
  {
    // Positions shift when another thread removes a record, so search and lookup share one lock.
    WindowTableLock lock;
    owner = RecordAt(FindOwnerWindowRecord(control));
  }
  HWND host = owner ? owner->Window : nullptr;
  return host ? RectRelativeTo(control, host) : RECT{};
}

RECT GetRectInWindow(HWND window, HWND control) { return RectRelativeTo(control, window); }

RECT GetRectInRootWindow(HWND control) { return RectRelativeTo(control, GetAncestor(control, GA_ROOT)); }

RECT GetRectInParent(HWND control) {
  if (!control || IsSkinnedWindow(control)) return RECT{};
  return RectRelativeTo(control, GetParent(control));
}

RECT GetRectInParentClient(HWND control) {
  if (!control || IsSkinnedWindow(control)) return RECT{};
  POINT origin{0, 0};
  ClientToScreen(GetParent(control), &origin);
  return Offset(WindowRectOf(control), origin.x, origin.y);
}

bool IsTransparentWindow(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0; }

// The exclusions stay on the returned DC; a null dc is replaced by one from GetDC, which the
// caller must release.
HDC GetClippedWindowDC(HWND window, HDC dc) {
  if (!dc) dc = GetDC(window);
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
       child = FindWindowExA(window, child, nullptr, nullptr)) {
    if (!IsWindowVisible(child) || IsTransparentWindow(child)) continue;
    const RECT r = GetRectInParentClient(child);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
  return dc;
}

void InvalidateVisibleChildren(HWND window) {
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
       child = FindWindowExA(window, child, nullptr, nullptr))
    if (IsWindowVisible(child)) InvalidateRect(child, nullptr, TRUE);
}

// The clamped radius is the side of the arc's box, so 5 rounds a corner over about 2.5 pixels. The
// arcs run clockwise from the top right; GDI+ joins them with straight sides and CloseFigure adds
// the top edge.
bool BuildRoundRectPath(drawing::GraphicsPath& path, float x, float y, float width, float height, int radius) {
  const float r = static_cast<float>(std::clamp(radius, 1, 100));
  const float right = x + width;
  const float bottom = y + height;
  path.AddArc(right - r, y, r, r, 270, 90);
  path.AddArc(right - r - 1, bottom - r - 1, r + 1, r + 1, 0, 90);
  path.AddArc(x, bottom - r, r, r, 90, 90);
  path.AddArc(x, y, r, r, 180, 90);
  return path.CloseFigure();
}

drawing::ARGB ColorRefToArgb(COLORREF color, int alpha) {
  // Only alpha's low byte survives, so 256 becomes 0. COLORREF holds red lowest: 0x0000FF with
  // alpha 200 gives 0xC8FF0000.
  const uint32_t a = static_cast<uint32_t>(alpha) & 0xFF;
  return (a << 24) | (static_cast<uint32_t>(GetRValue(color)) << 16) |
         (static_cast<uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

COLORREF ArgbToColorRef(drawing::ARGB argb, int* alpha) {
  if (alpha) *alpha = static_cast<int>(argb >> 24);
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

std::string GetClassNameText(HWND window) {
  char name[255] = {};
  const int length = GetClassNameA(window, name, sizeof name);
  // A failed call returns 0 and so yields an empty string.
  return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

}  // namespace skin
