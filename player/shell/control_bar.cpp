// ControlBar's handlers. Not built yet: each routine does nothing.
#include "handlers.h"

namespace player {

void OnControlBarCreated(const fw::Event&) {}
void OnControlBarResized(const fw::Event&) {}
void OnControlBarSurfaceMouseMove(const fw::Event&) {}
void OnControlBarSurfaceDown(const fw::Event&) {}
void OnControlBarSurfaceUp(const fw::Event&) {}
void MuteVolume(const fw::Event&) {}
void UnmuteVolume(const fw::Event&) {}
void OnVolumeSlider(const fw::Event&) {}
void OpenDownloadFolder(const fw::Event&) {}
void OnProgressTimer(const fw::Event&) {}

}  // namespace player
