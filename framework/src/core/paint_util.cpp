/*
 * Makes the fonts, cursors, fills and off-screen bitmaps used for drawing, and imitates
 * transparency between child windows. What shows through a window is built in two ways:
 * PaintBehind asks its parent for the background, and PaintSiblingsBelow prints the siblings under
 * it, with their children, into its DC. RefreshTransparentOver works the other way, invalidating
 * the transparent controls that lie over an area which was repainted. Both directions use the same
 * test of whether a see-through window draws something itself.
 */
#include "core/paint_util.h"

#include <mutex>
#include <string>
#include <vector>

#include "core/control.h"
#include "core/registry.h"
#include "core/window_object.h"

namespace fw {
namespace detail {

HFONT MakeFont(const FontDef& font) {
  LOGFONTA lf = {};
  // A negative height asks for the character height without internal leading: size 16 gives -16,
  // while 0 or less falls back to -12.
  lf.lfHeight = -(font.size > 0 ? font.size : 12);
  lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = font.italic ? 1 : 0;
  lf.lfUnderline = font.underline ? 1 : 0;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(lf.lfFaceName, font.face && *font.face ? font.face : "宋体", LF_FACESIZE);
  return CreateFontIndirectA(&lf);
}

// The list keeps every font it returns, so a caller must not delete one: other holders of an equal
// definition share the handle. The lock covers the search and the creation, so two threads cannot
// both add the same font.
HFONT SharedFont(const FontDef& font) {
  // A few fonts at most: a list searched in turn.
  struct Made {
    // An own copy of the name, which the search compares; the face inside def is never read from
    // the list.
    std::string face;
    FontDef def;
    HFONT font;
  };
  static std::mutex lock;
  static std::vector<Made> made;
  const std::string face = font.face ? font.face : "";
  std::lock_guard<std::mutex> hold(lock);
  for (const Made& m : made)
    if (m.face == face && m.def.size == font.size && m.def.bold == font.bold && m.def.italic == font.italic &&
        m.def.underline == font.underline)
      return m.font;
  HFONT created = MakeFont(font);
  // A failed creation is not remembered, so the next request tries again.
  if (created) made.push_back({face, font, created});
  return created;
}

HCURSOR CursorFor(Cursor cursor) {
  LPCSTR id = IDC_ARROW;
  switch (cursor) {
    case Cursor::Default:
    case Cursor::Arrow: id = IDC_ARROW; break;
    case Cursor::Hand: id = IDC_HAND; break;
    case Cursor::IBeam: id = IDC_IBEAM; break;
    case Cursor::SizeWE: id = IDC_SIZEWE; break;
    case Cursor::SizeNS: id = IDC_SIZENS; break;
    case Cursor::SizeNWSE: id = IDC_SIZENWSE; break;
    case Cursor::SizeNESW: id = IDC_SIZENESW; break;
    case Cursor::SizeAll: id = IDC_SIZEALL; break;
    case Cursor::Wait: id = IDC_WAIT; break;
    case Cursor::Cross: id = IDC_CROSS; break;
  }
  return LoadCursorA(nullptr, id);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
  COLORREF old = SetBkColor(dc, colour);
  // With ETO_OPAQUE and no text, only the rectangle is filled, in the background colour; no brush
  // has to be made.
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  SetBkColor(dc, old);
}

void FillGradient(HDC dc, const RECT& rect, COLORREF from, COLORREF to, bool vertical) {
  TRIVERTEX v[2] = {};
  v[0].x = rect.left;
  v[0].y = rect.top;
  // TRIVERTEX channels have 16 bits, so the 8-bit value goes into the high byte: 255 becomes
  // 65280.
  v[0].Red = (COLOR16)(GetRValue(from) << 8);
  v[0].Green = (COLOR16)(GetGValue(from) << 8);
  v[0].Blue = (COLOR16)(GetBValue(from) << 8);
  v[1].x = rect.right;
  v[1].y = rect.bottom;
  v[1].Red = (COLOR16)(GetRValue(to) << 8);
  v[1].Green = (COLOR16)(GetGValue(to) << 8);
  v[1].Blue = (COLOR16)(GetBValue(to) << 8);
  GRADIENT_RECT g = {0, 1};
  GradientFill(dc, v, 2, &g, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

HBITMAP CreateDib32(int width, int height, void** bits) {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width > 0 ? width : 1;
  // The negative height makes the rows run top-down, so *bits points at the top row. Sizes below 1
  // become 1, as a DIB section cannot be empty.
  bi.bmiHeader.biHeight = -(height > 0 ? height : 1);
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* p = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
  if (bits) *bits = p;
  return bitmap;
}

MemorySurface CreateFilledMemorySurface(int width, int height, COLORREF colour) {
  width = width > 0 ? width : 1;
  height = height > 0 ? height : 1;
  MemorySurface surface;
  HDC screen = GetDC(nullptr);
  surface.dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  surface.bitmap = CreateDib32(width, height, nullptr);
  // The DC's first bitmap is kept, because it must be selected back before the surface's own
  // bitmap can be deleted.
  surface.old = SelectObject(surface.dc, surface.bitmap);
  RECT r = {0, 0, width, height};
  FillSolid(surface.dc, r, colour);
  return surface;
}

void PaintBehind(HWND hwnd, HDC dc, POINT origin) {
  HWND parent = GetParent(hwnd);
  bool child = (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) != 0;
  // For a popup GetParent returns the owner, which is not what lies behind it, hence the test for
  // WS_CHILD.
  if (!parent || !child) {
    RECT r;
    GetClientRect(hwnd, &r);
    FillSolid(dc, r, GetSysColor(COLOR_BTNFACE));
    return;
  }
  POINT at = origin;
  // The same point seen from the parent: for a child whose client area starts at (10, 20), origin
  // (0, 0) becomes (10, 20).
  MapWindowPoints(hwnd, parent, &at, 1);
  if (Window* window = WindowFromHandle(parent)) {
    window->PaintBackground(dc, at);
  } else if (Control* control = ControlFromHandle(parent)) {
    control->PaintBackgroundFor(dc, at);
  } else {
    RECT r;
    GetClientRect(hwnd, &r);
    FillSolid(dc, r, GetSysColor(COLOR_BTNFACE));
  }
}

namespace {

// A window that lets what lies below show through and draws something of its own over it.
bool DrawsOverOthers(HWND hwnd) {
  if (!(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TRANSPARENT)) return false;
  Control* control = ControlFromHandle(hwnd);
  // A transparent window that is no framework control cannot be asked, so it counts as drawing.
  return !control || control->DrawsOverSiblings();
}

// A window whose painting shows: visible, and not one that only lets the others show through.
bool Contributes(HWND hwnd) {
  if (!IsWindowVisible(hwnd)) return false;
  return !(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TRANSPARENT) || DrawsOverOthers(hwnd);
}

// Paints hwnd's client area (and its visible children) into dc, where `origin`'s client
// coordinates are dc's logical coordinates, within `clip` (same coordinates).
void PrintInto(HWND hwnd, HDC dc, HWND origin, const RECT& clip) {
  RECT client;
  GetClientRect(hwnd, &client);
  MapWindowPoints(hwnd, origin, reinterpret_cast<POINT*>(&client), 2);
  RECT area;
  if (!IntersectRect(&area, &client, &clip)) return;
  int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  // Moves hwnd's own (0, 0) to its place in the DC. The clip is set first, since its rectangle is
  // still in origin's coordinates.
  OffsetViewportOrgEx(dc, client.left, client.top, nullptr);
  SendMessageA(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  // The shift and clip are undone before the children, as each works out its place from origin
  // afresh.
  RestoreDC(dc, saved);
  std::vector<HWND> children;  // top-most first
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  // Bottom-most first, so that higher children paint over lower ones; area keeps them inside this
  // window's visible part.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Contributes(*it)) PrintInto(*it, dc, origin, area);
}

// Asks hwnd to paint the part of `area` (its parent's client coordinates) that it covers again,
// when it is a transparent control that draws over what lies below.
void RefreshIfTransparent(HWND hwnd, const RECT& area) {
  if (!IsWindowVisible(hwnd) || !DrawsOverOthers(hwnd)) return;
  RECT r;
  GetWindowRect(hwnd, &r);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  RECT overlap;
  if (!IntersectRect(&overlap, &r, &area)) return;
  MapWindowPoints(GetParent(hwnd), hwnd, reinterpret_cast<POINT*>(&overlap), 2);
  // Only queues a repaint. An area (0,0)-(100,60) over a borderless control at (50,50)-(150,80)
  // invalidates (0,0)-(50,10) of it.
  InvalidateRect(hwnd, &overlap, FALSE);
}

}  // namespace

void PaintSiblingsBelow(HWND hwnd, HDC dc) {
  if (!GetParent(hwnd) || !(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return;
  RECT client;
  GetClientRect(hwnd, &client);
  std::vector<HWND> below;  // nearest first
  for (HWND sibling = GetWindow(hwnd, GW_HWNDNEXT); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT))
    below.push_back(sibling);
  // The farthest sibling goes first and the nearest last, matching the order on screen.
  for (auto it = below.rbegin(); it != below.rend(); ++it)
    if (Contributes(*it)) PrintInto(*it, dc, hwnd, client);
}

void RefreshTransparentOver(HWND hwnd, const RECT& dirty) {
  if (IsRectEmpty(&dirty)) return;
  // Direct children need no mapping, as dirty is already in their parent's client coordinates; the
  // siblings above hwnd do.
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    RefreshIfTransparent(child, dirty);
  HWND parent = GetParent(hwnd);
  if (!parent || !(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return;
  RECT inParent = dirty;
  MapWindowPoints(hwnd, parent, reinterpret_cast<POINT*>(&inParent), 2);
  for (HWND above = GetWindow(hwnd, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
    RefreshIfTransparent(above, inParent);
}

int ShiftState() {
  int state = 0;
  // GetKeyState is negative while a key is down, as of the message being handled. The bits add up:
  // Shift with Alt gives 5.
  if (GetKeyState(VK_SHIFT) < 0) state |= 1;
  if (GetKeyState(VK_CONTROL) < 0) state |= 2;
  if (GetKeyState(VK_MENU) < 0) state |= 4;
  return state;
}

}  // namespace detail
}  // namespace fw
