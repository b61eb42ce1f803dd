// OpenMenuPanel: the drop-down panel of open actions under the idle screen's open button.
#include "fw/folder_dialog.h"
#include "fw/translucency.h"
#include "fw/window.h"
#include "handlers.h"
#include "media_patterns.h"
#include "windows/window_ids.h"

namespace player {

namespace {

// A place or size of MainWindow or of one of its controls.
int MainWindowPlace(uint32_t control, int property) { return fw::GetProperty(kMainWindow, control, property); }

}  // namespace

void OnOpenMenuPanelCreated(const fw::Event&) { fw::SetWindowAlpha(kOpenMenuPanel, 160); }

// A click elsewhere deactivates the panel, which hides it.
void HideOpenMenuPanel(const fw::Event&) { fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, false); }

// Drops the panel down with its top-left corner at the bottom-left corner of 打开文件按钮, the
// hidden button lying in the place of the drop-down button; hides it when it is shown.
void ToggleOpenMenuPanel(const fw::Event&) {
  if (fw::IsVisible(kOpenMenuPanel, kOpenMenuPanelObject)) {
    fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, false);
    return;
  }
  fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, true);
  const int top = MainWindowPlace(kMainWindowObject, fw::prop::Top) + MainWindowPlace(kMainIdleScreen, fw::prop::Top) +
                  MainWindowPlace(kMainOpenFileButton, fw::prop::Top) +
                  MainWindowPlace(kMainOpenFileButton, fw::prop::Height);
  const int left = MainWindowPlace(kMainWindowObject, fw::prop::Left) +
                   MainWindowPlace(kMainIdleScreen, fw::prop::Left) +
                   MainWindowPlace(kMainOpenFileButton, fw::prop::Left);
  fw::SetProperty(kOpenMenuPanel, kOpenMenuPanelObject, fw::prop::Top, top);
  fw::SetProperty(kOpenMenuPanel, kOpenMenuPanelObject, fw::prop::Left, left);
}

void OnAddFolder(const fw::Event&) {
  const std::string folder = fw::BrowseForFolder("选择文件夹", fw::WindowHandle(kOpenMenuPanel));
  if (folder.empty()) return;
  AddFolderMedia(folder + "\\", MediaPatterns());
}

}  // namespace player
