// TitleBar's handlers. Not built yet: each routine does nothing.
#include "handlers.h"

namespace player {

void OnTitleBarCreated(const fw::Event&) {}
void OnTitleBarMoved(const fw::Event&) {}
void OnTitleBarResized(const fw::Event&) {}
void OnTitleBarSurfaceMouseMove(const fw::Event&) {}
void OnTitleBarPress(const fw::Event&) {}
void OnTitleBarSurfaceUp(const fw::Event&) {}
void OnTitleBarDragTimer(const fw::Event&) {}

}  // namespace player
