// Small drawing helpers shared by the control kinds.
#pragma once
#include <windows.h>

#include "fw/window_def.h"

namespace fw {
namespace detail {

// A font for the definition (face "宋体" and 12 pixels when not given). The caller deletes it.
HFONT MakeFont(const FontDef& font);
// The one font of the program for this definition, made the first time it is asked for and kept
// until the program ends (controls with the same font share it; the caller never deletes it).
HFONT SharedFont(const FontDef& font);
HCURSOR CursorFor(Cursor cursor);

inline COLORREF OrDefault(COLORREF colour, COLORREF fallback) {
  return colour == kDefaultColor ? fallback : colour;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
// Two-colour gradient: vertical (top to bottom) or horizontal (left to right).
void FillGradient(HDC dc, const RECT& rect, COLORREF from, COLORREF to, bool vertical);

// A 32-bpp top-down DIB section; *bits receives its pixels.
HBITMAP CreateDib32(int width, int height, void** bits);

// A memory DC over a new 32-bpp DIB of the size (at least 1 x 1), filled with a colour; `old` is
// the bitmap the DC had, to select back before the DC and `bitmap` are deleted.
struct MemorySurface {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
};
MemorySurface CreateFilledMemorySurface(int width, int height, COLORREF colour);

// Paints what lies behind a window's client area (its parent's background: a framework window's
// back colour and picture, or a container control's own background) into dc, whose (0, 0) is the
// point `origin` of hwnd's client area.
void PaintBehind(HWND hwnd, HDC dc, POINT origin = POINT{0, 0});
// Paints into dc (whose logical coordinates are hwnd's client coordinates) what hwnd's siblings
// below it show over its client area, bottom-most first, each as it paints itself
// (WM_PRINTCLIENT) and with its visible children. Siblings that draw nothing of their own over
// others (empty transparent labels) are left out.
void PaintSiblingsBelow(HWND hwnd, HDC dc);
// hwnd has just painted `dirty` (its client coordinates): the transparent controls that lie over
// that part (its siblings above it and its own children), which the painting has covered, are
// asked to paint again.
void RefreshTransparentOver(HWND hwnd, const RECT& dirty);

// Shift-key state of key events: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState();

}  // namespace detail
}  // namespace fw
