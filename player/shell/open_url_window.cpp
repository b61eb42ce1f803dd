// Bringing up OpenUrlWindow and TorrentWindow from the open menu. Both are loaded at start-up;
// loading them again only makes sure they exist.
#include "fw/window.h"
#include "handlers.h"
#include "windows/window_ids.h"

namespace player {

namespace {

void ShowInPlaceOfOpenMenu(fw::WindowId window) {
  fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, false);
  fw::LoadWindow(window, kMainWindow);
  fw::SetVisible(window, fw::WindowObject(window), true);
}

}  // namespace

void ShowOpenUrlWindow(const fw::Event&) { ShowInPlaceOfOpenMenu(kOpenUrlWindow); }
void ShowTorrentWindow(const fw::Event&) { ShowInPlaceOfOpenMenu(kTorrentWindow); }

}  // namespace player
