#include "skin/skin_window.h"

namespace skin {

// The thunks and the window procedure come with the skinned windows; until then an object skins
// nothing and holds nothing.
void SkinWindow::Initialize() {}

void SkinWindow::Destroy() {}

}  // namespace skin
