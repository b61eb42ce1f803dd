// Bringing up OpenUrlWindow and TorrentWindow from the open menu. Both are loaded at start-up;
// loading them again only makes sure they exist.
#include "fw/window.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

void ShowInPlaceOfOpenMenu(const fw::WindowDef& def) {
  fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, false);
  fw::LoadWindow(def, kMainWindow);
  fw::SetVisible(def.id, fw::WindowObject(def.id), true);
}

}  // namespace

void ShowOpenUrlWindow(const fw::Event&) { ShowInPlaceOfOpenMenu(kOpenUrlWindowDef); }
void ShowTorrentWindow(const fw::Event&) { ShowInPlaceOfOpenMenu(kTorrentWindowDef); }

}  // namespace player
