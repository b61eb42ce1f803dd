// Track bars and up-down controls: the controls keep their own behaviour; the skin takes over
// their painting (a thin channel with a white thumb that grows under the mouse; two rounded
// halves with arrows, the one under the mouse lit).
#pragma once
#include <windows.h>

#include <optional>

namespace skin {

LRESULT TrackBarWindowProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TrackBarWindowProcEntry(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
void PaintTrackBar(int ownerIndex, int entryIndex);
// The track bar's channel in the form the painter takes it: for a vertical bar left..right is the
// vertical extent and top..bottom the horizontal one (as Windows reports it; wine reports the true
// orientation, which is turned here).
RECT TrackBarChannelRect(HWND bar, bool vertical);

LRESULT UpDownWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK UpDownWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
// 0 when the packed position (x low, y high, signed 16-bit) lies in the first half (top, or left
// of a horizontal control), 1 in the second.
int UpDownHalfAt(int ownerIndex, int entryIndex, LPARAM position);
// Omitted arguments are taken from the entry.
void PaintUpDown(int ownerIndex, int entryIndex, std::optional<int> hovered = std::nullopt,
                 std::optional<int> pressed = std::nullopt, std::optional<LPARAM> position = std::nullopt);

}  // namespace skin
