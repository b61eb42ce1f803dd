// The start-up update check, on a worker thread of its own: reads the update description from the
// update server, records the installed version in config.ini and then shows the server's push
// message, or shows the update note and hands over to the updater, or ends the player.
#include <windows.h>

#include <string>

#include "common/run_shell_command.h"
#include "common/text_between.h"
#include "fw/file_search.h"
#include "fw/ini_file.h"
#include "fw/internet_file.h"
#include "fw/shell_open.h"
#include "fw/window.h"
#include "handlers.h"
#include "online_settings.h"
#include "product_version.h"
#include "skin/skin_message_box.h"
#include "windows/window_ids.h"

namespace player {

namespace {

constexpr char kDescriptionPath[] = "/shengji.txt";
constexpr char kVersionTag[] = "[版本]";
constexpr char kVersionEndTag[] = "[/版本]";
constexpr char kNoteTag[] = "[更新]";
constexpr char kNoteEndTag[] = "[/更新]";
constexpr char kPushTag[] = "[消息推送]";
constexpr char kPushEndTag[] = "[/消息推送]";

constexpr char kConfigFileName[] = "config.ini";
constexpr char kConfigSection[] = "配置";
constexpr char kInstalledVersionKey[] = "当前版本号";
constexpr char kUpdaterFileName[] = "update.exe";

constexpr UINT kInformationBox = MB_OK | MB_ICONINFORMATION;
constexpr char kNoticeCaption[] = "提示信息";
constexpr char kNoteCaption[] = "推送信息";
constexpr char kSignature[] = "\r\n By:Orvelle";
constexpr char kNetworkFailureText[] = "网络链接失败请稍后再试！\r\n By:Orvelle";
constexpr char kUpdaterMissingText[] = "升级文件已丢失！请下载完整安装包更新\r\n By:Orvelle";

// The thread of the player's windows (MessageOwnerWindow's, which owns every box shown here).
DWORD InterfaceThread() {
  HWND window = fw::WindowHandle(kMessageOwnerWindow);
  if (!window) window = fw::WindowHandle(kMainWindow);
  return window ? GetWindowThreadProcessId(window, nullptr) : 0;
}

// A box of this thread over the player's windows. The system hands the activation to the box's
// owner, the hidden MessageOwnerWindow, when the box closes: the window that was active before it
// gets the activation back, so that the player answers its keys as it did.
void ShowCheckMessage(const std::string& text, const char* caption) {
  HWND owner = fw::WindowHandle(kMessageOwnerWindow);
  GUITHREADINFO before = {sizeof before};
  const DWORD interfaceThread = InterfaceThread();
  const bool hadActive = interfaceThread && GetGUIThreadInfo(interfaceThread, &before) && before.hwndActive;
  skin::ShowSkinMessageBox(owner, text, kInformationBox, caption);
  if (owner) EnableWindow(owner, TRUE);
  if (hadActive && IsWindow(before.hwndActive) && IsWindowVisible(before.hwndActive)) {
    GUITHREADINFO after = {sizeof after};
    if (!GetGUIThreadInfo(interfaceThread, &after) || after.hwndActive != before.hwndActive)
      SetForegroundWindow(before.hwndActive);
  }
}

// Ends the player on its user-interface thread: the thread leaves its message loop (and any modal
// loop it is in) once the handler it may be running has returned, runs the exit routine and ends
// the program with exit code 0.
void EndPlayer() {
  const DWORD interfaceThread = InterfaceThread();
  if (!interfaceThread || !PostThreadMessageA(interfaceThread, WM_QUIT, 0, 0)) ExitProcess(0);
}

void WriteInstalledVersion(const std::string& folder) {
  fw::WriteIniText(folder + "\\" + kConfigFileName, kConfigSection, kInstalledVersionKey, VANTIRO_VERSION);
}

// The interpreter's start command for the updater of the program folder, by its full path and
// with the program folder as its current folder; the first quoted text is the window title.
std::string StartUpdaterCommand(const std::string& folder) {
  return "start \"%cd%\" /D \"" + folder + "\" \"" + folder + "\\" + kUpdaterFileName + "\"";
}

}  // namespace

void UpdateCheckThread() { CheckForUpdate(); }

void CheckForUpdate() {
  const online::OnlineSettings settings = online::CurrentOnlineSettings();
  const std::string folder = fw::ProgramFolder();
  // A failed read gives no bytes.
  const std::string text = fw::ReadInternetFile(settings.UpdateServer + kDescriptionPath);
  const std::string push = common::TextBetween(text, kPushTag, kPushEndTag);
  const std::string note = common::TextBetween(text, kNoteTag, kNoteEndTag);
  const std::string version = common::TextBetween(text, kVersionTag, kVersionEndTag);
  WriteInstalledVersion(folder);

  if (version.empty()) {
    ShowCheckMessage(kNetworkFailureText, kNoticeCaption);
    EndPlayer();
    return;
  }
  if (version != VANTIRO_VERSION) {
    ShowCheckMessage(note, kNoteCaption);
    // The updater of the player's own folder only, never one of the current folder.
    if (!fw::FileExists(folder + "\\" + kUpdaterFileName)) {
      ShowCheckMessage(kUpdaterMissingText, kNoticeCaption);
      fw::ShellOpen(settings.WebSite);
    } else {
      common::RunShellCommand(StartUpdaterCommand(folder));
    }
    EndPlayer();
    return;
  }
  ShowCheckMessage(push + kSignature, kNoticeCaption);
}

}  // namespace player
