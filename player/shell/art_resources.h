// The player's pictures, carried as RCDATA resources of the program (names in art/player_art.h).
#pragma once
#include "fw/window_def.h"

namespace player {

// The bytes of the picture resource `name` of the running program; empty when it has none.
fw::Bytes ArtPicture(const char* name);

}  // namespace player
