#include "skin/skin_module.h"

namespace skin {

std::string CaptionPicture;

// Nothing is skinned yet, so the module has nothing to start.
int InitSkinModule() { return 0; }

}  // namespace skin
