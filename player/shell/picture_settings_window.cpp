// PictureSettingsWindow's handlers. Not built yet: each routine does nothing.
#include "handlers.h"

namespace player {

void OnPictureSettingsWindowCreated(const fw::Event&) {}
void OnPictureSlider(const fw::Event&) {}
void OnPictureButtonDown(const fw::Event&) {}
void OnPictureButtonUp(const fw::Event&) {}
void OnPictureHoverTimer(const fw::Event&) {}
void ShowPictureSettings(const fw::Event&) {}

}  // namespace player
