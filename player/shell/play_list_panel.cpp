// PlayListPanel: the translucent panel at MainWindow's right edge with its three lists on top of
// each other (BT list, local list, downloaded list) and their tab buttons, and the folder import
// that fills the local list.
#include <string>
#include <vector>

#include "fw/list_view.h"
#include "fw/translucency.h"
#include "fw/waits.h"
#include "fw/window.h"
#include "handlers.h"
#include "media_patterns.h"
#include "windows/window_ids.h"

namespace player {

namespace {

constexpr fw::ControlId kBtList = kPlayListPanelBtList;           // 播放队列列表框
constexpr fw::ControlId kLocalList = kPlayListPanelLocalList;       // 播放队列列表框2
constexpr fw::ControlId kDownloadedList = kPlayListPanelDownloadedList;  // 播放队列列表框1

void ShowList(fw::ControlId list, bool shown) { fw::SetVisible(kPlayListPanel, list, shown); }

// What filling a list leaves behind: the engine in place of the idle picture, the open menu hidden.
void ShowEngineInsteadOfIdleScreen() {
  fw::SetVisible(kMainWindow, kMainIdleScreen, false);
  fw::SetVisible(kMainWindow, kMainEngine, true);
  fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, false);
}

// The folder the playing file is downloaded into.
std::string DownloadFolder() { return fw::ProgramFolder() + "\\下载目录\\"; }

}  // namespace

void OnPlayListPanelCreated(const fw::Event&) {
  fw::SetWindowAlpha(kPlayListPanel, 160);
  fw::SetVisible(kPlayListPanel, kPlayListPanelObject, true);
}

// The downloaded list and the BT list fill the panel below the tabs; the local list keeps its height.
void OnPlayListPanelResized(const fw::Event&) {
  const int height = fw::GetProperty(kPlayListPanel, kPlayListPanelObject, fw::prop::Height) - 30;
  fw::SetProperty(kPlayListPanel, kDownloadedList, fw::prop::Height, height);
  fw::SetProperty(kPlayListPanel, kBtList, fw::prop::Height, height);
}

void ShowLocalList(const fw::Event&) {
  ShowList(kLocalList, true);
  ShowList(kDownloadedList, false);
  ShowList(kBtList, false);
}

void ShowBtList(const fw::Event&) {
  ShowList(kDownloadedList, false);
  ShowList(kLocalList, false);
  ShowList(kBtList, true);
}

// Rebuilt on every click: the .mkv files of the download folder.
void ShowDownloadedList(const fw::Event&) {
  ShowList(kLocalList, false);
  ShowList(kDownloadedList, true);
  ShowList(kBtList, false);
  fw::DeleteAllRows(kPlayListPanel, kDownloadedList);
  const std::string folder = DownloadFolder();
  for (const std::string& name : FindMatchingFiles(folder, "*.mkv")) {
    fw::AddRow(kPlayListPanel, kDownloadedList, {name, folder + name});
    fw::ProcessPendingMessages();
  }
  ShowList(kDownloadedList, true);
  fw::SetVisible(kControlBar, kControlBarDownloadButton, false);
  ShowEngineInsteadOfIdleScreen();
  fw::SetVisible(kControlBar, kControlBarDownloadButton, false);
}

// Appends the files of one folder, pattern by pattern; a file is listed under the pattern its
// long name matches, so once per call even where 8.3 short names would match a second pattern.
void AddFolderMedia(const std::string& folder, const std::vector<std::string>& patterns) {
  if (patterns.empty() || folder.empty()) return;
  ShowList(kDownloadedList, true);
  for (const std::string& pattern : patterns) {
    for (const std::string& name : FindMatchingFiles(folder, pattern)) {
      fw::AddRow(kPlayListPanel, kLocalList, {name, folder + name});
      fw::ProcessPendingMessages();
    }
    fw::ProcessPendingMessages();
  }
  ShowEngineInsteadOfIdleScreen();
  fw::SetVisible(kControlBar, kControlBarDownloadButton, false);
  ShowList(kLocalList, true);
  fw::Focus(kMainWindow);
}

}  // namespace player
