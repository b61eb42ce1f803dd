/*
 * Loads the player's windows inside the test process and helps tests drive them. StartPlayer swaps
 * one event handler and loads the main window, whose Created event then loads the others;
 * PlayerWindowsLoaded tells when all are there. Services sends commands to a control server whose
 * port comes from the environment. DialogAnswerer runs a thread for its whole lifetime that
 * answers this process's dialogs; it shares the queued file names and the recorded boxes with the
 * test's thread under one mutex.
 */
#include "online_gui_support.h"

#include <commctrl.h>

#include <cstdlib>
#include <sstream>

#include "fake_http_control.h"
#include "fw/window.h"
#include "global_objects.h"
#include "gui_driver.h"
#include "online/text_encoding.h"
#include "handlers.h"
#include "app/run_player.h"
#include "test_support.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace onlinetest {

using namespace player;

namespace {

// Takes the place of the main window's own Created handler, so a step added to that one does not
// run in these tests unless it is repeated here. The ids are set first, so they are in place while
// the other windows load.
void CreatedWithoutUpdateCheck(const fw::Event&) {
  EngineWindowId = kMainWindow;
  EngineControlId = kMainEngine;
  ColorSourceWindowId = kMainWindow;
  ColorSourceLabelId = kMainGradientColorLabel;
  const fw::WindowDef* const windows[] = {&kControlBarDef,   &kTitleBarDef,     &kPlayListPanelDef,
                                          &kOpenUrlWindowDef, &kTorrentWindowDef, &kOpenMenuPanelDef,
                                          &kSearchWindowDef,  &kMessageOwnerWindowDef};
  for (const fw::WindowDef* def : windows) fw::LoadWindow(*def, kMainWindow);
}

// What Call answers when the control server did not say 200.
const char kCallFailed[] = "\x01" "call failed";

constexpr int kFileNameBox = 0x47C;  // the open dialog's file name box (cmb13)

// getline gives no part after a closing separator, so that empty part is added by hand: "a,b,"
// split at commas gives "a", "b" and "". Empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

}  // namespace

void StartPlayer() {
  // The changes go into copies, not into kMainWindowDef. They are static so that the array
  // main.events is built over outlives this call.
  static std::vector<fw::EventBinding> events(kMainWindowDef.events.begin(), kMainWindowDef.events.end());
  for (fw::EventBinding& b : events)
    if (b.control == kMainWindowObject && b.event == fw::ev::Created) b.handler = CreatedWithoutUpdateCheck;
  static fw::WindowDef main = kMainWindowDef;
  main.events = fw::List<fw::EventBinding>(events.data(), events.size());
  PreparePlayer();
  fw::LoadWindow(main);
}

bool PlayerWindowsLoaded() {
  for (fw::WindowId window : {kMainWindow, kControlBar, kTitleBar, kPlayListPanel, kOpenUrlWindow, kTorrentWindow,
                              kOpenMenuPanel, kSearchWindow, kMessageOwnerWindow})
    if (!fw::IsWindowLoaded(window)) return false;
  return true;
}

Services::Services() {
  const char* port = getenv("VANTIRO_ONLINE_CONTROL_PORT");
  port_ = port ? atoi(port) : 0;
}

std::string Services::Call(const std::string& method, const std::string& target) const {
  const std::string reply = fakehttp::Exchange(
      port_, method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  const size_t end = reply.find("\r\n\r\n");
  // A failed call gives a marker instead of an empty string, because an empty body is a valid
  // answer, as with an empty log.
  if (end == std::string::npos || reply.compare(0, 12, "HTTP/1.1 200") != 0) return kCallFailed;
  return reply.substr(end + 4);
}

std::vector<LoggedRequest> Services::Log(const std::string& server) const {
  std::vector<LoggedRequest> requests;
  const std::string text = Call("GET", "/log?server=" + server);
  if (text.empty() || text == kCallFailed) return requests;
  for (const std::string& line : Split(text, '\n')) {
    std::vector<std::string> f = Split(line, '\t');
    // A line with fewer than seven fields is filled up with empty ones, so the indexing below
    // stays in range and a missing number reads as 0.
    f.resize(7);
    requests.push_back({f[0], f[1], f[2], f[3], f[4], f[5], atoll(f[6].c_str())});
  }
  return requests;
}

bool Services::Clear() const { return Call("POST", "/clear") == "ok"; }

bool Services::Fault(const std::string& server, const std::string& kind, int value, const std::string& agent) const {
  std::string target = "/fault?server=" + server + "&kind=" + kind + "&agent=" + online::UrlEncode(agent);
  // The value travels under a name that depends on the kind: "reset_after" with 200 adds
  // "&bytes=200". For kinds not listed here it is not sent.
  if (kind == "reset_after") target += "&bytes=" + std::to_string(value);
  if (kind == "status" || kind == "head") target += "&code=" + std::to_string(value);
  if (kind == "silent") target += "&ms=" + std::to_string(value);
  return Call("POST", target) == "ok";
}

std::vector<std::string> Services::IssuedCookies() const {
  const std::string text = Call("GET", "/cookies");
  return text.empty() || text == kCallFailed ? std::vector<std::string>() : Split(text, '\n');
}

// The thread starts during member initialization, so thread_ has to be declared after the members
// that Run uses.
DialogAnswerer::DialogAnswerer() : thread_([this] { Run(); }) {}

DialogAnswerer::~DialogAnswerer() {
  stop_ = true;
  thread_.join();
}

void DialogAnswerer::QueueFileAnswer(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  fileAnswers_.push_back(path);
}

std::vector<DialogAnswerer::Box> DialogAnswerer::Boxes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

// The time limit applies to each of the two waits, so the call can take up to twice as long.
bool DialogAnswerer::WaitForBoxes(size_t count, DWORD milliseconds) {
  // Counted as it is answered; gone once this thread has let it re-enable its owner.
  return guidriver::WaitFor([&] { return Boxes().size() >= count; }, milliseconds) &&
         guidriver::WaitFor([] { return !guidriver::WaitForMessageBox(GetCurrentProcessId(), 0); }, milliseconds);
}

void DialogAnswerer::Forget() {
  std::lock_guard<std::mutex> lock(mutex_);
  boxes_.clear();
}

void DialogAnswerer::Run() {
  HWND answered = nullptr;  // the box last answered
  while (!stop_) {
    HWND dialog = guidriver::WaitForMessageBox(GetCurrentProcessId(), 50);
    if (!dialog) continue;
    if (GetDlgItem(dialog, kFileNameBox)) {
      std::string answer;
      bool have = false;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!fileAnswers_.empty()) {
          answer = fileAnswers_.front();
          fileAnswers_.pop_front();
          have = true;
        }
      }
      // An empty queue and a queued empty path both cancel the dialog.
      if (have && !answer.empty()) {
        guidriver::WriteText(GetDlgItem(dialog, kFileNameBox), answer);
        // Posted, not sent, so this thread does not block while the dialog handles the command.
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
      } else {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      }
    } else {
      // A box of another thread closes once the test's thread lets it re-enable its owner: until
      // then it is still shown, and answered already.
      if (dialog == answered) {
        guidriver::WaitFor([dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 50);
        continue;
      }
      // Read before the answer, because the box and its text are gone once it closes.
      Box box{guidriver::ReadText(dialog), guidriver::MessageBoxText(dialog), GetWindow(dialog, GW_OWNER)};
      {
        std::lock_guard<std::mutex> lock(mutex_);
        boxes_.push_back(box);
      }
      answered = dialog;
      guidriver::AnswerMessageBox(dialog, IDOK);
    }
    guidriver::WaitFor([dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 3000);
  }
}

bool ClickListRow(HWND list, int row, const std::function<bool()>& done, bool right) {
  // LVM_GETITEMRECT reads from left which part of the row is wanted, then overwrites the
  // rectangle. The row is scrolled into view first, or the click could land outside the list.
  RECT item{LVIR_LABEL, 0, 0, 0};
  SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE);
  if (!SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item))) return false;
  if (!guidriver::Click(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2, right)) return false;
  return guidriver::WaitFor(done, 30000);
}

std::string ClipBytes() {
  static const std::string clip = testsupport::ReadWholeFile(testsupport::BuildPath("tests/online/clip/clip.avi"));
  return clip;
}

}  // namespace onlinetest
