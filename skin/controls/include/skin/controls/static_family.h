// The static family: text, icon and bitmap statics of a skinned message box, drawn over the
// captured background (texts in black with a soft white halo). The halo text itself
// (DrawOutlinedText, control_families.h) serves the status bar too.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "drawing/graphics.h"
#include "skin/controls/control_families.h"

namespace skin {

// StaticEntry::Kind.
enum StaticKind : int32_t { kTextStatic = 1, kBitmapStatic = 2, kIconStatic = 3 };

int FindStaticEntry(int ownerIndex, HWND control);
LRESULT StaticWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the static of the entry now, on its own DC.
void PaintStatic(int ownerIndex, int entryIndex);
// True when the text has nothing but spaces (ASCII and the code page's full-width space).
bool IsBlankText(const std::string& text);

}  // namespace skin
