// The menu items of a window with their current state, and the native menus built from them.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "fw/window_def.h"

namespace fw {
namespace detail {

struct MenuItemState {
  MenuId id = 0;
  int level = 0;
  std::string caption;      // "-" = separator
  bool hidden = false;      // left out with everything under it
  bool disabled = false;
  bool checked = false;
  Handler handler = nullptr;
  int parent = -1;          // index of the item one level up, -1 for a root
};

class MenuState {
 public:
  void Init(const List<MenuItemDef>& items);
  MenuItemState* Find(MenuId id);
  const MenuItemState* FindByCommand(UINT command) const;
  bool empty() const { return items_.empty(); }

  // A fresh popup menu of the visible items under `id` (nullptr when the item is unknown).
  HMENU BuildPopup(MenuId id) const;
  // A fresh menu bar of the visible roots, nullptr when none.
  HMENU BuildBar() const;

 private:
  void AppendChildren(HMENU menu, int parent) const;
  static UINT CommandOf(MenuId id) { return id & 0xFFFF; }

  std::vector<MenuItemState> items_;
};

}  // namespace detail
}  // namespace fw
