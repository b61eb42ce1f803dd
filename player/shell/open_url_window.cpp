// Bringing up OpenUrlWindow and TorrentWindow from the open menu. Not built yet: each routine does
// nothing.
#include "handlers.h"

namespace player {

void ShowOpenUrlWindow(const fw::Event&) {}
void ShowTorrentWindow(const fw::Event&) {}

}  // namespace player
