// The helpers that the skin's painters and the control families share: the capture of what lies
// behind a control, the searches for the skinned window or panel hosting it, rectangle
// conversions, the clipped window DC, the rounded-rectangle path and the colour conversions.
// Rectangles are left, top, right, bottom (RECT); each helper returns a new one.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "drawing/drawing_object.h"

namespace drawing {
class GraphicsPath;
}

namespace skin {

// ---- Background capture ----

// A registered memory DC holding a 32-bpp ARGB bitmap of `area`'s size (area is in the control's
// own window coordinates) with what lies behind that part of the control: the owning window's
// rendered skin, tinted by the panel or group box the control sits in. The caller draws on it and
// hands it to ReleaseMemoryDC. 0 when no skinned window owns the control (nothing is left held).
HDC CaptureBackground(HWND control, const RECT& area);
// The control's background over its framed client rectangle under a white veil of VeilAlpha, as a
// new bitmap owned by the caller; 0 when nothing could be captured.
HBITMAP MakeVeiledBackground(HWND control);
// A new bitmap compatible with dc holding width x height of it from (0, 0); then releases dc with
// ReleaseMemoryDC.
HBITMAP CopyDCToBitmap(HDC dc, int width, int height);

// ---- Host searches (table positions and Panels indices from 1; 0 none) ----

// 1 when a skinned window hosts the control with no panel between them (or the control is itself
// a skinned window): *ownerIndex is its position. 0 otherwise, with *ownerIndex and *panelIndex
// set when the nearest skinned ancestor is a panel, or *markedWindow when a marked window (Wxk_Zpf)
// comes first (with stopAtMarked). Outputs not set keep the caller's values.
int FindHostWindow(HWND control, int* ownerIndex, int* panelIndex, HWND* markedWindow, bool stopAtMarked);
// The index in the record's Panels of the first entry whose window is `window`, 0 when none.
int FindPanelEntry(int ownerIndex, HWND window);
// The nearest ancestor panel of the control, below stopWindow, with its own-background flag set.
int FindBackgroundPanel(int ownerIndex, HWND control, HWND stopWindow);

// ---- Rectangles (from GetWindowRect, in pixels) ----

// The window rectangle of `of` relative to the window rectangle of `base`.
RECT RectRelativeTo(HWND of, HWND base);
// Relative to its owning skinned window; {0} for a skinned window itself.
RECT GetRectInHost(HWND control);
RECT GetRectInWindow(HWND window, HWND control);
// Relative to its root window (GA_ROOT).
RECT GetRectInRootWindow(HWND control);
// Relative to its parent's window rectangle; {0} for a skinned window.
RECT GetRectInParent(HWND control);
// In its parent's client coordinates; {0} for a skinned window.
RECT GetRectInParentClient(HWND control);

// ---- Painting helpers ----

// dc (the window's client DC from GetDC when dc is 0) with every visible direct child that is not
// transparent excluded from its clip region. The caller releases a DC this routine obtained.
HDC GetClippedWindowDC(HWND window, HDC dc = nullptr);
bool IsTransparentWindow(HWND window);
// InvalidateRect with erasing over every visible direct child.
void InvalidateVisibleChildren(HWND window);
// Adds a closed rounded rectangle to the path; radius is clamped into 1 ... 100 and is the size
// of the corner arcs' boxes (the visible radius is half of it). Returns the result of closing.
bool BuildRoundRectPath(drawing::GraphicsPath& path, float x, float y, float width, float height, int radius);
// The GDI+ ARGB value of a COLORREF with the alpha's low byte on top (the COLORREF's top byte is
// ignored).
drawing::ARGB ColorRefToArgb(COLORREF color, int alpha = 255);
// The COLORREF of an ARGB value (red and blue exchanged, top byte 0); *alpha gets its alpha byte.
COLORREF ArgbToColorRef(drawing::ARGB argb, int* alpha = nullptr);
// The window's class name (at most 254 characters).
std::string GetClassNameText(HWND window);
inline uint32_t LowWord(uint32_t value) { return value & 0xFFFF; }
inline uint32_t HighWord(uint32_t value) { return value >> 16; }
// The signed 16-bit x and y of a mouse message's lParam.
inline int SignedLowWord(LPARAM value) { return static_cast<int16_t>(LowWord(static_cast<uint32_t>(value))); }
inline int SignedHighWord(LPARAM value) { return static_cast<int16_t>(HighWord(static_cast<uint32_t>(value))); }

}  // namespace skin
