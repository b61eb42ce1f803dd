// Main window layout, full screen and mouse tracking. Not built yet: each routine does nothing.
#include "handlers.h"

namespace player {

void ApplyFullScreen(const fw::Event&) {}
void LayoutBars(const fw::Event&) {}
void PlaceBorderGrips() {}
void ToggleFullScreen(const fw::Event&) {}
void DragMainWindow(const fw::Event&) {}
void ResizeByGrip(const fw::Event&) {}
void OnMouseTrackTimer(const fw::Event&) {}

}  // namespace player
