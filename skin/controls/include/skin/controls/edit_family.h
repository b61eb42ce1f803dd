// Edit boxes and combo boxes. Edit boxes get a skinned border ring (a frame line in black or the
// theme colour, two pixels wide under the mouse) and, in transparent mode, a veiled background;
// their text stays the system's. Combo boxes are painted whole by the skin, their child windows
// keyed out. Both are attached by AttachEditBoxes.
#pragma once
#include <windows.h>

#include <optional>

#include "drawing/graphics.h"

namespace skin {

int FindEditEntry(int ownerIndex, HWND window);
int FindComboEntry(int ownerIndex, HWND window);

LRESULT EditWindowProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditWindowProcEntry(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the border ring and the frame line on the box's window DC; an omitted focus state is
// read from the entry, an omitted hover state counts as not hovered.
void PaintEditFrame(HWND box, std::optional<int> focused = std::nullopt, std::optional<int> hovered = std::nullopt);
void DrawEditFrameLine(HWND box, bool focused, bool hovered, drawing::Graphics& graphics);

// The style bits only, not whether a scroll bar shows.
bool HasScrollBarStyle(HWND window);
bool HasHScrollStyle(HWND window);
bool HasVScrollStyle(HWND window);
// The control's client area as it looks in transparent mode (captured background under the white
// veil), painted into the DC at its origin.
void PaintTransparentBackground(HWND control, HDC dc);
// A new region in screen coordinates over the window's scroll bars (with both, the corner box
// between them too), or null without a scroll-bar style. The caller deletes it.
HRGN GetScrollBarRegion(HWND window);

LRESULT ComboWindowProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboWindowProcEntry(HWND combo, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the combo box of the entry on its window DC; an omitted focus state is read from the entry.
void PaintComboBox(int ownerIndex, int entryIndex, bool hovered, std::optional<int> focused = std::nullopt);

// The brush a parent hands out for the control-colour message of an edit box or static in
// transparent mode: a pattern of the control's veiled background (kept in the control's Kj_dxjb,
// its bitmap in Kj_wtjb, both replaced at every call). The DC gets the control's text colour and
// a transparent background.
HBRUSH VeiledControlBrush(HWND control, HDC dc);
// The hollow brush for list boxes and buttons in transparent mode (kept in Kj_dxjb).
HBRUSH HollowControlBrush(HWND control, HDC dc);

}  // namespace skin
