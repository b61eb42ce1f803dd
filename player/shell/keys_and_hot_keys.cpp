// Keys, hot keys, seeking and volume. Not built yet: each routine does nothing.
#include "handlers.h"

namespace player {

void RegisterHotKeys(const fw::Event&) {}
void UnregisterHotKeys(const fw::Event&) {}
void OnHotKey(const fw::Event&) {}
void OnMainWindowKeyDown(const fw::Event&) {}
void OnOsdTimer(const fw::Event&) {}
void SeekBackward() {}
void SeekForward() {}
void VolumeUp() {}
void VolumeDown() {}

}  // namespace player
