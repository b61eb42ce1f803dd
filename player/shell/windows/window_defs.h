// The definitions of the player's ten windows, as data for the window framework.
#pragma once
#include "fw/window_def.h"

namespace player {

extern const fw::WindowDef kMainWindowDef;
extern const fw::WindowDef kControlBarDef;
extern const fw::WindowDef kTitleBarDef;
extern const fw::WindowDef kPlayListPanelDef;
extern const fw::WindowDef kPictureSettingsWindowDef;
extern const fw::WindowDef kMessageOwnerWindowDef;
extern const fw::WindowDef kSearchWindowDef;
extern const fw::WindowDef kOpenMenuPanelDef;
extern const fw::WindowDef kOpenUrlWindowDef;
extern const fw::WindowDef kTorrentWindowDef;

// Registers the ten definitions in the framework's catalogue (fw::RegisterWindowDef).
void RegisterPlayerWindows();

}  // namespace player
