// The list-like controls (list boxes, the list of a simple combo box, list views, tree views,
// IP-address controls and date pickers): a skinned frame ring that follows hover and focus, and
// in transparent mode their content over a veiled copy of what lies behind them.
#pragma once
#include <windows.h>

#include <optional>

namespace skin {

LRESULT ListWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ListWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the frame ring of the entry's control; omitted states come from the entry.
void PaintListFrame(int ownerIndex, int entryIndex, std::optional<int> hovered = std::nullopt,
                    std::optional<int> focused = std::nullopt);

// The client area together with the scroll bars the style asks for (at the sizes the system
// reports), centred in the window rectangle, in window coordinates.
RECT GetInnerRect(HWND window);
// WS_BORDER, or WS_EX_WINDOWEDGE, WS_EX_CLIENTEDGE or WS_EX_DLGMODALFRAME.
bool HasFrameStyle(HWND window);
// What lies behind the control's client area under the white veil, as a registered memory DC the
// caller releases with ReleaseMemoryDC.
HDC MakeVeiledClientDC(HWND control);

// The message the window framework sends a child whose notifications it routes.
inline constexpr UINT kFrameworkQueryMessage = 0x8002;

}  // namespace skin
