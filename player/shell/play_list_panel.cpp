// PlayListPanel's handlers. The panel makes itself translucent and shows itself when it is
// created; the rest is not built yet and does nothing.
#include "fw/translucency.h"
#include "fw/window.h"
#include "handlers.h"
#include "windows/window_ids.h"

namespace player {

void OnPlayListPanelCreated(const fw::Event&) {
  fw::SetWindowAlpha(kPlayListPanel, 160);
  fw::SetVisible(kPlayListPanel, kPlayListPanelObject, true);
}

void OnPlayListPanelResized(const fw::Event&) {}
void ShowLocalList(const fw::Event&) {}
void ShowBtList(const fw::Event&) {}
void ShowDownloadedList(const fw::Event&) {}

}  // namespace player
