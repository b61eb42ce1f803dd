// Panels and group boxes, and the colour-keyed common controls. A panel is a container the skin
// takes over: its background becomes the captured skin (tinted, with a soft border when asked), a
// group box gets a soft frame and its caption over the skin, and its children are skinned by
// their families. A colour-keyed control (a toolbar, a tab control ...) paints itself onto the
// captured background and its plain background colour is keyed out.
#pragma once
#include <windows.h>

namespace skin {

// A "Button" whose style has the bit 0x4 (group boxes, but also radio buttons and three-state
// boxes, taken for group boxes here).
bool IsGroupBox(HWND window);
// The nearest ancestor marked as keeping its own skin bitmap (Wxk_Zpf = 1), 0 when none.
HWND FindOwnSkinAncestor(HWND window);

LRESULT PanelWindowProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PanelWindowProcEntry(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the panel in full onto the target DC, or onto its clipped window DC when none is given.
void PaintPanel(int ownerIndex, int entryIndex, HDC target = nullptr);
// Paints the panel in full onto its clipped window DC, then invalidates its transparent children.
void PaintPanelClipped(int ownerIndex, int entryIndex, HWND panel);
// Draws the group box's frame and caption into dc, which holds its captured background.
void PaintGroupBox(int ownerIndex, int entryIndex, HDC dc);
// Repaints into dc, inside the patch (client coordinates), what lies behind the window.
void PaintOwnerBackground(HWND window, HDC dc, const RECT& patch);
void InvalidateTransparentChildren(HWND window);
void StretchPanelChildren(int ownerIndex, int entryIndex);

// Where a group box's caption goes: x of a text N wide in a group box w wide, by the alignment
// bits of its style.
float GroupBoxCaptionX(LONG style, int width, int textWidth);

LRESULT ColorKeyWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ColorKeyWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace skin
