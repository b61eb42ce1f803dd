// The popup menu of the video overlay and its items. Not built yet: each routine does nothing.
#include "handlers.h"

namespace player {

void ShowContextMenu(const fw::Event&) {}
void ShowDesktopPlayNotice(const fw::Event&) {}
void SetAspectDefault(const fw::Event&) {}
void SetAspect4x3(const fw::Event&) {}
void SetAspect16x9(const fw::Event&) {}
void SetAspect5x4(const fw::Event&) {}
void SetAspect235x1(const fw::Event&) {}
void SetAspectFillWindow(const fw::Event&) {}
void SetOriginalSize(const fw::Event&) {}
void FullScreenStretched(const fw::Event&) {}
void FullScreenTrimmed(const fw::Event&) {}
void RotateLeft90(const fw::Event&) {}
void RotateRight90(const fw::Event&) {}
void FlipVertical(const fw::Event&) {}
void FlipMirror(const fw::Event&) {}
void SetStereo(const fw::Event&) {}
void SetLeftChannel(const fw::Event&) {}
void SetRightChannel(const fw::Event&) {}
void SetMixedChannels(const fw::Event&) {}
void SelectAudioTrack1(const fw::Event&) {}
void SelectAudioTrack2(const fw::Event&) {}
void SelectAudioTrack3(const fw::Event&) {}
void SelectAudioTrack4(const fw::Event&) {}
void SelectAudioTrack5(const fw::Event&) {}
void RefreshAudioTrackMenu() {}
void ShowAbout(const fw::Event&) {}
void ContactAuthor(const fw::Event&) {}
void ExitPlayer(const fw::Event&) {}

}  // namespace player
