// The update window: its definition, its creation handler and its dressing by the skin.
#pragma once
#include "fw/event.h"
#include "fw/window_def.h"

namespace updater {

extern const fw::WindowDef kUpdateWindowDef;

// The "created" handler: fetches and cuts the description, dresses the window, fills its texts,
// reads the installed version and decides (DecideUpdate).
void OnUpdateWindowCreated(const fw::Event& e);

// Gives the update window the skin: the skin picture and colours, the options, and the skinned
// frame and controls through UpdaterSkin.
void DressUpdateWindow();

// The updater's message boxes: skinned, owned by the update window, captioned "提示信息";
// the result is ShowSkinMessageBox's.
int ShowUpdaterMessage(const std::string& text, unsigned style);

}  // namespace updater
