/*
 * Turns a flat list of menu items with levels into a tree kept in one vector, and builds native
 * Windows menus from it on request. Init links each item to its parent by index, so the order of
 * the vector must stay as it is afterwards. Popup and bar both come from the same recursive walk
 * over those indexes. A built menu is a snapshot: a state changed later through Find shows only in
 * menus built after that.
 */
#include "menu/menu_state.h"

namespace fw {
namespace detail {

void MenuState::Init(const List<MenuItemDef>& items) {
  items_.clear();
  std::vector<int> lastAtLevel;  // index of the last item seen at each level
  for (const MenuItemDef& def : items) {
    MenuItemState item;
    item.id = def.id;
    item.level = def.level < 0 ? 0 : def.level;
    item.caption = def.caption ? def.caption : "";
    item.hidden = (def.flags & menu::Hidden) != 0;
    item.disabled = (def.flags & menu::Disabled) != 0;
    item.checked = (def.flags & menu::Checked) != 0;
    item.handler = def.handler;
    // The parent is the last item one level up (a level that skips ahead hangs under the last one).
    if (item.level > (int)lastAtLevel.size()) item.level = (int)lastAtLevel.size();
    item.parent = item.level == 0 ? -1 : lastAtLevel[item.level - 1];
    // Deeper levels are forgotten here, so a later item cannot hang under a branch that has ended.
    // Levels 0, 1, 1, 0 give the parents -1, 0, 0, -1.
    lastAtLevel.resize(item.level);
    lastAtLevel.push_back((int)items_.size());
    items_.push_back(item);
  }
}

// The pointer leads into the vector and holds until the next Init.
MenuItemState* MenuState::Find(MenuId id) {
  for (MenuItemState& item : items_)
    if (item.id == id) return &item;
  return nullptr;
}

const MenuItemState* MenuState::FindByCommand(UINT command) const {
  for (const MenuItemState& item : items_)
    if (CommandOf(item.id) == command) return &item;
  return nullptr;
}

void MenuState::AppendChildren(HMENU menu, int parent) const {
  for (int i = 0; i < (int)items_.size(); ++i) {
    const MenuItemState& item = items_[i];
    // Skipping a hidden item also leaves out its subtree, since the recursion never reaches it.
    if (item.parent != parent || item.hidden) continue;
    if (item.caption == "-") {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    // Only visible children count: an item whose children are all hidden becomes a plain command.
    bool hasChildren = false;
    for (const MenuItemState& other : items_)
      if (other.parent == i && !other.hidden) hasChildren = true;
    UINT flags = MF_STRING | (item.disabled ? MF_GRAYED : 0) | (item.checked ? MF_CHECKED : 0);
    if (hasChildren) {
      HMENU sub = CreatePopupMenu();
      AppendChildren(sub, i);
      // With MF_POPUP the submenu belongs to the menu it is added to and needs no separate
      // release.
      AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), item.caption.c_str());
    } else {
      AppendMenuA(menu, flags, CommandOf(item.id), item.caption.c_str());
    }
  }
}

HMENU MenuState::BuildPopup(MenuId id) const {
  for (int i = 0; i < (int)items_.size(); ++i) {
    if (items_[i].id != id) continue;
    HMENU menu = CreatePopupMenu();
    AppendChildren(menu, i);
    return menu;
  }
  return nullptr;
}

HMENU MenuState::BuildBar() const {
  bool any = false;
  for (const MenuItemState& item : items_)
    if (item.parent == -1 && !item.hidden) any = true;
  if (!any) return nullptr;
  HMENU bar = CreateMenu();
  AppendChildren(bar, -1);
  return bar;
}

}  // namespace detail
}  // namespace fw
