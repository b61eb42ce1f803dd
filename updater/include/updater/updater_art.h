// The pictures the updater carries as resources of its program.
#pragma once
#include "drawing/drawing_object.h"
#include "fw/window_def.h"

namespace updater {

// The skin picture (a 922 x 472 JPEG) of the running program; empty when it carries none.
drawing::Bytes UpdaterSkinPicture();
// The same picture as the framework takes it.
fw::Bytes UpdaterSkinPictureResource();
// The window icon (.ico bytes) of the running program; empty when it carries none.
fw::Bytes UpdaterIcon();

}  // namespace updater
