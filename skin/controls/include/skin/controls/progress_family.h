// Progress bars, painted by the skin; horizontal bars fill from the left, vertical ones from the
// bottom.
#pragma once
#include <windows.h>

namespace skin {

LRESULT ProgressWindowProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ProgressWindowProcEntry(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
void PaintProgressBar(int ownerIndex, int entryIndex);

// The value part along an extent (the width of a horizontal bar, the height of a vertical one):
// its filled length, and for a vertical bar its top. An empty range fills nothing.
struct ProgressGeometry {
  int Filled = 0;
  int Top = 0;
};
ProgressGeometry ComputeProgressGeometry(int extent, int low, int high, int position, bool vertical);

}  // namespace skin
