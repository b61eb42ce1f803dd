// Menus built from the definitions' item records. Item properties (fw::prop::Menu*) are read and
// written through GetProperty/SetProperty/GetText/SetText with the item's MenuId as the control.
#pragma once
#include <windows.h>

#include "fw/ids.h"

namespace fw {

// Pops up the items under `item` (a level 0 or level 1 item) at the screen point x, y, or at the
// mouse position when x and y are both -1, owned by the window. The chosen item's handler runs
// before this returns. Returns the chosen MenuId, 0 when none.
MenuId PopupMenu(WindowId window, MenuId item, int x = -1, int y = -1);

// Builds a fresh popup menu of the items under `item` as PopupMenu shows them (hidden items left
// out, disabled and checked states applied; command identifiers are the low 16 bits of the MenuId).
// The caller destroys it. For inspection and tests.
HMENU BuildPopupMenu(WindowId window, MenuId item);

// The window's menu bar (built from the level 0 items that are not hidden), nullptr when none.
HMENU MenuBar(WindowId window);

}  // namespace fw
