/*
 * Carries the update window from its creation to the decision about updating. The created handler
 * cuts the fetched description into fields, keeps them in State, dresses the window, fills its
 * controls and adds the installed version before it calls DecideUpdate. That call gets no
 * arguments, so State has to be filled first. Messages shown through ShowUpdaterMessage share one
 * caption.
 */
#include "updater/update_window.h"

#include <mutex>

#include "fw/ini_file.h"
#include "fw/window.h"
#include "skin/skin_message_box.h"
#include "updater/update_decision.h"
#include "updater/update_description.h"
#include "updater/updater_state.h"
#include "windows/update_window_ids.h"

namespace updater {

namespace {

constexpr char kMessageCaption[] = "提示信息";
constexpr char kConfigFileName[] = "config.ini";
constexpr char kConfigSection[] = "配置";
constexpr char kInstalledVersionKey[] = "当前版本号";

// All the fields change under one hold of the lock, so a thread that reads under it, as
// ShowUpdateProgress does, cannot get the file name of one description with the address of
// another. The mutex is not recursive: a caller must not already hold it.
void KeepWindowFields(const WindowFields& f) {
  std::lock_guard<std::mutex> hold(StateLock());
  State.NewestVersion = f.NewestVersion;
  State.DownloadAddress = f.DownloadAddress;
  State.ChangeLog = f.ChangeLog;
  State.FullPackageValue = f.FullPackageValue;
  State.AutoUpdate = f.AutoUpdate;
  State.FullPackageRequired = f.FullPackageRequired;
  State.ProgramFileName = f.ProgramFileName;
  State.CurrentVersionText = f.CurrentVersionText;
  State.AuthorText = f.AuthorText;
}

// Works from the caller's fields and not from State, so no lock is held while the controls are
// written.
void FillTexts(const WindowFields& f) {
  fw::SetText(kUpdateWindow, kAddressLabel, f.DownloadAddress);
  fw::SetText(kUpdateWindow, kFileNameBox, f.ProgramFileName);
  fw::SetText(kUpdateWindow, kNewestVersionBox2, f.NewestVersion);
  fw::SetText(kUpdateWindow, kFullPackageBox, f.FullPackageValue);
  fw::SetText(kUpdateWindow, kNewestVersionBox, f.NewestVersion);
  fw::SetText(kUpdateWindow, kInfoBox, UpdateInfoText(f));
}

// The installed version, as the player's start-up check wrote it; "" when there is none.
std::string ReadInstalledVersion() {
  return fw::ReadIniText(fw::ProgramFolder() + "\\" + kConfigFileName, kConfigSection, kInstalledVersionKey);
}

}  // namespace

int ShowUpdaterMessage(const std::string& text, unsigned style) {
  return skin::ShowSkinMessageBox(fw::WindowHandle(kUpdateWindow), text, style, kMessageCaption);
}

void OnUpdateWindowCreated(const fw::Event&) {
  // A failed fetch gives no text: every field is empty and the decision reports the connection.
  const WindowFields fields = CutWindowFields(FetchUpdateDescription());
  KeepWindowFields(fields);
  DressUpdateWindow();
  FillTexts(fields);
  const std::string installed = ReadInstalledVersion();
  {
    // The file was read before the lock is taken, so other threads wait for no more than this
    // assignment.
    std::lock_guard<std::mutex> hold(StateLock());
    State.InstalledVersion = installed;
  }
  fw::SetText(kUpdateWindow, kInstalledVersionBox, installed);
  DecideUpdate();
}

}  // namespace updater
