// The static family: text, icon and bitmap statics of a skinned message box, drawn over the
// captured background (texts in black with a soft white halo); and the halo text itself, which
// the status bar uses too.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "drawing/graphics.h"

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

// Draws the text with a soft halo: a blurred copy in the halo colour (drawn `scale` times smaller
// and stretched back), four faint strokes one pixel apart, then the text itself. Alignments are
// GDI+'s (0 near, 1 centre, 2 far).
void DrawOutlinedText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
                      COLORREF textColor, COLORREF haloColor, int scale, const std::string& fontName = "宋体",
                      int fontStyle = 0, float fontSize = 12, int align = 0, int lineAlign = 0);

}  // namespace skin
