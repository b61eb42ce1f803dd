// The static family: text, icon and bitmap statics of a skinned message box, drawn over the
// captured background (texts in black with a soft white halo). The halo text itself
// (DrawOutlinedText, control_families.h) serves the status bar too.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "drawing/graphics.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"

namespace skin {

// StaticEntry::Kind.
enum StaticKind : int32_t { kTextStatic = 1, kBitmapStatic = 2, kIconStatic = 3 };

int FindStaticEntry(int ownerIndex, HWND control);
LRESULT StaticWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the static of the entry now, on its own DC.
void PaintStatic(int ownerIndex, int entryIndex);
// The font a text static is drawn with: its own, else its parent's, else "宋体" 12.
ControlFont StaticTextFont(HWND control);
// The client size a text static needs to show its whole text, halo included, in that font: the
// width of its widest line (at least `clientWidth`, at most `widthLimit` unless the client is
// wider already) and the height of its lines wrapped as they are drawn at that width.
SIZE StaticTextExtent(HWND control, const ControlFont& font, int clientWidth, int widthLimit);
// True when the text has nothing but spaces (ASCII and the code page's full-width space).
bool IsBlankText(const std::string& text);

}  // namespace skin
