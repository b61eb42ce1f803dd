// OpenMenuPanel's handlers. Not built yet: each routine does nothing.
#include "handlers.h"

namespace player {

void OnOpenMenuPanelCreated(const fw::Event&) {}
void HideOpenMenuPanel(const fw::Event&) {}
void ToggleOpenMenuPanel(const fw::Event&) {}
void OnAddFolder(const fw::Event&) {}

}  // namespace player
