// Menu item properties and the popup menu.
#include "fw/menu.h"

#include <cstdlib>

#include "core/access.h"
#include "menu/menu_access.h"

namespace fw {
namespace detail {

// The result tells whether the item exists, not whether the property is known: an unknown property
// of a found item reads as 0 with true, and *value stays untouched when the item is missing.
bool MenuGetInt(Window* window, MenuId id, int property, int* value) {
  MenuItemState* item = window->menu().Find(id);
  if (!item) return false;
  switch (property) {
    // atoi takes the leading number of the caption, so "12 files" reads as 12 and "Open" as 0.
    case prop::MenuCaption: *value = atoi(item->caption.c_str()); return true;
    case prop::MenuChecked: *value = item->checked ? 1 : 0; return true;
    case prop::MenuDisabled: *value = item->disabled ? 1 : 0; return true;
    case prop::MenuVisible: *value = item->hidden ? 0 : 1; return true;
  }
  *value = 0;
  return true;
}

bool MenuSetInt(Window* window, MenuId id, int property, int value) {
  MenuItemState* item = window->menu().Find(id);
  if (!item) return false;
  switch (property) {
    case prop::MenuCaption: item->caption = std::to_string(value); break;
    case prop::MenuChecked: item->checked = value != 0; break;
    case prop::MenuDisabled: item->disabled = value != 0; break;
    case prop::MenuVisible: item->hidden = value == 0; break;
    // Nothing changed, so the menu bar is not refreshed, yet the item was found and the call
    // counts as handled.
    default: return true;
  }
  window->RefreshMenuBar();
  return true;
}

bool MenuGetString(Window* window, MenuId id, int property, std::string* text) {
  MenuItemState* item = window->menu().Find(id);
  if (!item) return false;
  if (property == prop::MenuCaption) {
    *text = item->caption;
  } else {
    int value = 0;
    // The item is known to exist here, so the result can be ignored; an unknown property gives the
    // text "0".
    MenuGetInt(window, id, property, &value);
    *text = std::to_string(value);
  }
  return true;
}

bool MenuSetString(Window* window, MenuId id, int property, const std::string& text) {
  MenuItemState* item = window->menu().Find(id);
  if (!item) return false;
  // Flags set as text go through atoi: "1" turns one on, while "yes" reads as 0 and turns it off.
  if (property != prop::MenuCaption) return MenuSetInt(window, id, property, atoi(text.c_str()));
  item->caption = text;
  window->RefreshMenuBar();
  return true;
}

}  // namespace detail

MenuId PopupMenu(WindowId window, MenuId item, int x, int y) {
  using namespace detail;
  // Build and track on the window's thread; run the handler afterwards.
  MenuId chosen = OnWindow(window, MenuId(0), [&](Window* w) -> MenuId {
    HMENU menu = w->menu().BuildPopup(item);
    if (!menu) return 0;
    POINT at = {x, y};
    // The pair -1, -1 stands for the mouse position; a single -1 is still an ordinary coordinate.
    if (x == -1 && y == -1) GetCursorPos(&at);
    // Without the foreground a tracked menu would stay up when the user clicks outside it.
    SetForegroundWindow(w->hwnd());
    // The arrows, Enter and Esc move through the menu, whatever hot keys the window holds.
    w->SuspendHotKeys();
    // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed, and
    // TPM_NONOTIFY keeps menu messages from the window.
    UINT command = (UINT)TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y,
                                        0, w->hwnd(), nullptr);
    if (FindLoadedWindow(window) == w) w->ResumeHotKeys();  // unless the menu's loop ended it
    // Submenus hang in this menu through MF_POPUP, so they are destroyed along with it.
    DestroyMenu(menu);
    PostMessageA(w->hwnd(), WM_NULL, 0, 0);
    const MenuItemState* state = command ? w->menu().FindByCommand(command) : nullptr;
    return state ? state->id : 0;
  });
  if (chosen) {
    // The window is looked up again by its identifier, because the handler runs as a separate step
    // after the menu is gone.
    DoOnWindow(window, [&](Window* w) {
      Event e;
      w->Raise(chosen, 0, e);
    });
  }
  return chosen;
}

// The menu is attached to no window, so the caller must release it with DestroyMenu.
HMENU BuildPopupMenu(WindowId window, MenuId item) {
  return detail::OnWindow(window, HMENU(nullptr), [&](detail::Window* w) { return w->menu().BuildPopup(item); });
}

HMENU MenuBar(WindowId window) {
  return detail::OnWindow(window, HMENU(nullptr), [&](detail::Window* w) { return GetMenu(w->hwnd()); });
}

}  // namespace fw
