// The creation handlers of the four skinned dialog windows. Not built yet: the windows keep the
// framework's look.
#include "handlers.h"

namespace player {

void OnTorrentWindowCreated(const fw::Event&) {}
void OnSearchWindowCreated(const fw::Event&) {}
void OnOpenUrlWindowCreated(const fw::Event&) {}
void OnMessageOwnerWindowCreated(const fw::Event&) {}

}  // namespace player
