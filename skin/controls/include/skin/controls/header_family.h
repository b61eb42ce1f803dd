// List-view headers (and headers placed directly on a window): every item painted by the skin over
// the captured background, with a hot and a pressed look for headers with button items.
#pragma once
#include <windows.h>

#include <string>

namespace skin {

LRESULT HeaderWindowProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HeaderWindowProcEntry(HWND header, UINT message, WPARAM wParam, LPARAM lParam);
// Paints every item onto dc, or onto the header's own DC when none is given.
void PaintHeader(int ownerIndex, int entryIndex, HDC dc = nullptr);
// The 1-based item under the x of the packed position, 0 for none: the 5 pixels at either edge of
// an item count as no item.
int HeaderItemAt(int ownerIndex, int entryIndex, LPARAM position);
// The width in pixels the text takes in the font (world units); 1 when the font cannot be made.
int MeasureTextWidth(const std::string& text, const std::string& fontName, int fontSize, int fontStyle);

}  // namespace skin
