#include "updater/update_window.h"

namespace updater {

// The skinned windows are not built yet: the window keeps the framework's look.
void DressUpdateWindow() {}

}  // namespace updater
