// The skin module's initialiser and the process-wide skin settings the programs release at exit.
#pragma once
#include <string>

namespace skin {

// Starts the skin module (GDI+, the caption icon, the default settings); returns 0.
int InitSkinModule();

// The composed skin picture drawn at the top left of every skinned window (PNG bytes; empty: none).
extern std::string CaptionPicture;

}  // namespace skin
