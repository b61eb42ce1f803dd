// The player's windows in the framework's catalogue, so that handlers load them by identifier.
#include "fw/window.h"
#include "windows/window_defs.h"

namespace player {

void RegisterPlayerWindows() {
  for (const fw::WindowDef* def : {&kMainWindowDef, &kControlBarDef, &kTitleBarDef, &kPlayListPanelDef,
                                   &kPictureSettingsWindowDef, &kMessageOwnerWindowDef, &kSearchWindowDef,
                                   &kOpenMenuPanelDef, &kOpenUrlWindowDef, &kTorrentWindowDef})
    fw::RegisterWindowDef(*def);
}

}  // namespace player
