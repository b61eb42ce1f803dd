#include "updater/update_decision.h"

#include <windows.h>

#include "fw/threads.h"
#include "fw/window.h"
#include "updater/download_update.h"
#include "updater/update_description.h"
#include "updater/update_window.h"
#include "updater/updater_program.h"
#include "updater/updater_state.h"
#include "windows/update_window_ids.h"

namespace updater {

namespace {

constexpr char kConnectionFailedText[] = " 更新服务器连接失败请重试！    \r\nBY:Orvelle";
constexpr char kFullPackageText[] = "有重大更新！！请去官方网站下载完整版\r\nBY:Orvelle";
constexpr unsigned kQuestionBox = MB_OK | MB_ICONQUESTION;

}  // namespace

void DecideUpdate() {
  if (fw::GetText(kUpdateWindow, kAddressLabel).empty()) {
    ShowUpdaterMessage(kConnectionFailedText, kQuestionBox);
    EndUpdater();
    return;
  }
  // The interface thread writes these before the download thread starts.
  if (State.InstalledVersion == State.NewestVersion) {
    EndUpdater();
    return;
  }
  const bool automatic = IsTrueFlag(State.AutoUpdate);
  const bool fullPackage = IsTrueFlag(State.FullPackageRequired);
  // Nothing of the installed player is touched here: the download thread stops and replaces it
  // once the new program has arrived and proved to come from the trusted publisher.
  if (automatic) fw::StartDetachedThread(DownloadUpdateThread);
  if (fullPackage) {
    ShowUpdaterMessage(kFullPackageText, kQuestionBox);
    EndUpdater();
  }
}

}  // namespace updater
