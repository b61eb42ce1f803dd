// Vantiro.exe under wine without a window manager, driven with real input as a user does: each
// dialog is opened and closed (the open-URL and torrent windows, the search window with its notice
// and completion boxes, the folder and file dialogs, the about box), full screen is entered and
// left, another program takes and gives back the foreground; after each, the bars still lie above
// the main window on the screen and a click on the control bar reaches it. Every message box comes
// up above every window of the player, whatever thread shows it (the start-up check's push message,
// the search's completion box). Run beside the online services
// (tests/fakes/online_services.py), whose settings file lies in this program's folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gui_driver.h"
#include "test_support.h"
#include "windows/window_ids.h"

namespace {

using namespace player;

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kWindowTimeoutMs = 5000;

std::string ProgramFolder() {
  char path[MAX_PATH * 2] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/"));
}

// True when `upper` lies above `lower` in the order of the top-level windows.
bool Above(HWND upper, HWND lower) {
  for (HWND w = GetWindow(lower, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
    if (w == upper) return true;
  return false;
}

// The top-level window shown at a point of the screen.
HWND TopAt(POINT p) { return GetAncestor(WindowFromPoint(p), GA_ROOT); }

// The shown top-level windows of the process from the top, for messages.
std::string OrderText(DWORD pid) {
  std::string text;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner != pid || !IsWindowVisible(w)) continue;
    RECT r{};
    GetWindowRect(w, &r);
    char line[160];
    snprintf(line, sizeof line, "\n  %p (%ld,%ld)-(%ld,%ld)%s owner %p", (void*)w, r.left, r.top, r.right, r.bottom,
             (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) ? " topmost" : "", (void*)GetWindow(w, GW_OWNER));
    text += line;
  }
  return text;
}

POINT Middle(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class WindowOrder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string exe = ProgramFolder() + "\\Vantiro.exe";
    ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE));
    program_ = new guidriver::Program();
    ASSERT_TRUE(program_->Start(exe));
    main_ = program_->WaitForWindow("Vantiro", kStartTimeoutMs);
    ASSERT_NE(main_, nullptr);
    ASSERT_TRUE(guidriver::WaitFor(
        [] { return WindowWith(kControlBarButtonSurface) && WindowWith(kTitleBarSurface) &&
                    WindowWith(kPlayListPanelLocalList) && WindowWith(kSearchKeywordBox); },
        kStartTimeoutMs));
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
  }

  // The top-level window of the player that holds the control.
  static HWND WindowWith(DWORD control) {
    for (HWND w : program_->TopWindows())
      if (guidriver::FindChildById(w, control)) return w;
    return nullptr;
  }
  static HWND Control(DWORD id) {
    for (HWND w : program_->TopWindows())
      if (HWND c = guidriver::FindChildById(w, id)) return c;
    return nullptr;
  }
  static HWND ControlBar() { return WindowWith(kControlBarButtonSurface); }
  static HWND TitleBar() { return WindowWith(kTitleBarSurface); }
  static HWND PlayListPanel() { return WindowWith(kPlayListPanelLocalList); }

  // Once the window order keeps still: every shown bar lies above the main window, in the system's
  // order and on the screen; then the control bar's play-list button, clicked
  // twice, shows and hides the panel (or the other way round).
  static void ExpectBarsAboveAndTheControlBarTakingClicks(const char* after) {
    SCOPED_TRACE(after);
    ASSERT_TRUE(guidriver::WaitForStillWindowOrder(kWindowTimeoutMs));
    ASSERT_NO_FATAL_FAILURE(ExpectStillRunning());
    for (HWND bar : {ControlBar(), TitleBar(), PlayListPanel()}) {
      if (!IsWindowVisible(bar)) continue;
      EXPECT_TRUE(Above(bar, main_)) << bar << " below the main window:" << OrderText(program_->pid());
      // On the screen: the bar, or a window that lies above it (never the main window), in the
      // middle of its part on the screen (in full screen the bar slides down off the screen).
      RECT r{}, screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, seen{};
      GetWindowRect(bar, &r);
      if (!IntersectRect(&seen, &r, &screen)) continue;
      HWND shown = TopAt({(seen.left + seen.right) / 2, (seen.top + seen.bottom) / 2});
      EXPECT_TRUE(shown == bar || Above(shown, bar)) << guidriver::ClassOf(shown);
    }
    HWND surface = Control(kControlBarButtonSurface);
    RECT r{};
    GetClientRect(surface, &r);
    for (int i = 0; i < 2; ++i) {
      const bool shown = IsWindowVisible(PlayListPanel()) != 0;
      ASSERT_TRUE(guidriver::Click(surface, r.right - 34 + 13, 13 + 13)) << "the play-list button";
      EXPECT_TRUE(guidriver::WaitFor([&] { return (IsWindowVisible(PlayListPanel()) != 0) != shown; }, 3000));
    }
  }

  static void ExpectStillRunning() {
    DWORD code = 0;
    GetExitCodeProcess(program_->process(), &code);
    ASSERT_TRUE(program_->Running()) << "the player ended with exit code " << code;
  }

  // The message box of the player that comes up, once the order keeps still above every other
  // window of the player; answered with a click on its button.
  static void ExpectBoxOnTopAndClick(const std::string& textStart, int button) {
    SCOPED_TRACE(textStart);
    HWND box = guidriver::WaitForMessageBox(program_->pid(), 20000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(guidriver::MessageBoxText(box).rfind(textStart, 0), 0u) << guidriver::MessageBoxText(box);
    ASSERT_TRUE(guidriver::WaitForStillWindowOrder(kWindowTimeoutMs));
    for (HWND w : program_->TopWindows()) {
      if (w != box && IsWindowVisible(w)) {
        EXPECT_TRUE(Above(box, w)) << guidriver::ClassOf(w) << " above the box:" << OrderText(program_->pid());
      }
    }
    EXPECT_EQ(box, TopAt(Middle(box)));
    ASSERT_TRUE(guidriver::Click(guidriver::FindChildById(box, button)));
    EXPECT_TRUE(guidriver::WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }, kWindowTimeoutMs));
  }

  // The open menu under the drop-down button of the main window.
  static void OpenTheOpenMenu() {
    ASSERT_TRUE(guidriver::Click(Control(kMainOpenDropDownButton)));
    ASSERT_TRUE(guidriver::WaitFor([] { return IsWindowVisible(WindowWith(kOpenMenuOpenUrlButton)) != 0; },
                                   kWindowTimeoutMs));
  }

  // The generated clip played from the open-URL window: typed in, 确定 pressed (the window goes).
  static void PlayTheClip() {
    OpenTheOpenMenu();
    ASSERT_TRUE(guidriver::Click(Control(kOpenMenuOpenUrlButton)));
    ASSERT_TRUE(guidriver::WaitFor([] { return IsWindowVisible(WindowWith(kOpenUrlAddressBox)) != 0; },
                                   kWindowTimeoutMs));
    const std::string clip = testsupport::BuildPath("tests/player/bars_clip.avi");
    ASSERT_TRUE(guidriver::WriteText(Control(kOpenUrlAddressBox), clip));
    ASSERT_TRUE(guidriver::Click(Control(kOpenUrlPlayButton)));
    EXPECT_TRUE(
        guidriver::WaitFor([] { return !IsWindowVisible(WindowWith(kOpenUrlAddressBox)); }, kWindowTimeoutMs));
    // The time label shows the clip's duration once it plays.
    EXPECT_TRUE(guidriver::WaitFor(
        [] { return guidriver::ReadText(Control(kControlBarTimeLabel)).find("\\0:0:12") != std::string::npos; },
        15000))
        << guidriver::ReadText(Control(kControlBarTimeLabel));
  }

  // Stopped with the control bar's stop button: the drop-down of the open menu comes back.
  static void Stop() {
    ASSERT_TRUE(guidriver::Click(Control(kControlBarButtonSurface), 352 + 13, 12 + 13)) << "the stop button";
    EXPECT_TRUE(guidriver::WaitFor([] { return IsWindowVisible(Control(kMainOpenDropDownButton)) != 0; },
                                   kWindowTimeoutMs));
  }

  // A window closed as a user closes a frameless one, with Alt+F4.
  static void CloseWithAltF4(HWND window) {
    ASSERT_TRUE(guidriver::PressKeys({VK_MENU, VK_F4}, window));
    EXPECT_TRUE(guidriver::WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); }, kWindowTimeoutMs));
  }

  // The shown dialog ("#32770") of the player with a child of the identifier.
  static HWND WaitForDialogWith(DWORD child) {
    HWND found = nullptr;
    guidriver::WaitFor(
        [&] {
          for (HWND w : program_->TopWindows())
            if (IsWindowVisible(w) && guidriver::ClassOf(w) == "#32770" && GetDlgItem(w, child)) found = w;
          return found != nullptr;
        },
        kWindowTimeoutMs);
    return found;
  }

  static guidriver::Program* program_;
  static HWND main_;
};

guidriver::Program* WindowOrder::program_ = nullptr;
HWND WindowOrder::main_ = nullptr;

TEST_F(WindowOrder, AtStart) {
  // The start-up check's push message, shown from the check's own thread.
  ExpectBoxOnTopAndClick("欢迎使用", IDOK);
  ExpectBarsAboveAndTheControlBarTakingClicks("at start");
}

TEST_F(WindowOrder, OpenUrlWindowClosedAndThenUsed) {
  OpenTheOpenMenu();
  ASSERT_TRUE(guidriver::Click(Control(kOpenMenuOpenUrlButton)));
  HWND window = WindowWith(kOpenUrlAddressBox);
  ASSERT_TRUE(guidriver::WaitFor([&] { return IsWindowVisible(window) != 0; }, kWindowTimeoutMs));
  CloseWithAltF4(window);
  ExpectBarsAboveAndTheControlBarTakingClicks("open-URL window closed");

  // Used: an address typed in and 确定 pressed, which plays it and hides the window.
  ASSERT_NO_FATAL_FAILURE(PlayTheClip());
  ExpectBarsAboveAndTheControlBarTakingClicks("open-URL window used");
  ASSERT_NO_FATAL_FAILURE(Stop());
}

TEST_F(WindowOrder, TorrentWindowClosed) {
  OpenTheOpenMenu();
  ASSERT_TRUE(guidriver::Click(Control(kOpenMenuTorrentButton)));
  HWND window = WindowWith(kTorrentMagnetLinkBox);
  ASSERT_TRUE(guidriver::WaitFor([&] { return IsWindowVisible(window) != 0; }, kWindowTimeoutMs));
  CloseWithAltF4(window);
  ExpectBarsAboveAndTheControlBarTakingClicks("torrent window closed");
}

TEST_F(WindowOrder, SearchWindowWithItsNoticeAndCompletionBoxes) {
  // The search button shows its notice first (on the player's own thread), then the window.
  HWND surface = Control(kControlBarButtonSurface);
  RECT r{};
  GetClientRect(surface, &r);
  ASSERT_TRUE(guidriver::Click(surface, r.right - 102 + 29, 13 + 13)) << "the search button";
  ExpectBoxOnTopAndClick("请不要搜索敏感资源！", IDOK);
  HWND search = WindowWith(kSearchKeywordBox);
  ASSERT_TRUE(guidriver::WaitFor([&] { return IsWindowVisible(search) != 0; }, kWindowTimeoutMs));
  // A search, whose completion box comes from the search thread.
  ASSERT_TRUE(guidriver::WriteText(Control(kSearchKeywordBox), "示例"));
  ASSERT_TRUE(guidriver::Click(Control(kSearchStartButton)));
  ExpectBoxOnTopAndClick("已完成搜索！", IDOK);
  CloseWithAltF4(search);
  ExpectBarsAboveAndTheControlBarTakingClicks("search window closed");
}

TEST_F(WindowOrder, FolderDialogCancelled) {
  OpenTheOpenMenu();
  ASSERT_TRUE(guidriver::Click(Control(kOpenMenuAddFolderButton)));
  HWND dialog = WaitForDialogWith(IDCANCEL);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(guidriver::Click(GetDlgItem(dialog, IDCANCEL)));
  EXPECT_TRUE(guidriver::WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, kWindowTimeoutMs));
  ExpectBarsAboveAndTheControlBarTakingClicks("folder dialog cancelled");
}

TEST_F(WindowOrder, FileDialogCancelled) {
  OpenTheOpenMenu();
  ASSERT_TRUE(guidriver::Click(Control(kOpenMenuOpenFileButton)));
  constexpr DWORD kFileNameBox = 0x47C;  // the open dialog's file name box
  HWND dialog = WaitForDialogWith(kFileNameBox);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(guidriver::Click(GetDlgItem(dialog, IDCANCEL)));
  EXPECT_TRUE(guidriver::WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, kWindowTimeoutMs));
  ExpectBarsAboveAndTheControlBarTakingClicks("file dialog cancelled");
}

TEST_F(WindowOrder, AboutBox) {
  // The popup menu of another process cannot be read: 关于 is the third item from its bottom
  // (退出 and 联系作者 below it, a separator between them skipped by the keys).
  ASSERT_TRUE(guidriver::Click(Control(kMainVideoOverlay), 250, 150, true));
  HWND menu = guidriver::WaitForMenu(program_->pid(), kWindowTimeoutMs);
  ASSERT_NE(menu, nullptr);
  // The pointer off the menu first: an item under it would take the selection from the keys.
  RECT m{};
  GetWindowRect(menu, &m);
  ASSERT_TRUE(guidriver::MoveMouse(GetDesktopWindow(), m.right + 40, m.bottom + 40));
  for (WORD key : {VK_UP, VK_UP, VK_UP, VK_RETURN}) ASSERT_TRUE(guidriver::PressKey(key));
  ExpectBoxOnTopAndClick("Vantiro 视频播放器", IDOK);
  ExpectBarsAboveAndTheControlBarTakingClicks("about box answered");
}

TEST_F(WindowOrder, FullScreenEnteredAndLeft) {
  // Full screen lasts while something plays.
  ASSERT_NO_FATAL_FAILURE(PlayTheClip());
  HWND overlay = Control(kMainVideoOverlay);
  ASSERT_TRUE(guidriver::DoubleClick(overlay, 250, 150));
  ASSERT_TRUE(guidriver::WaitFor([] { return (GetWindowLongA(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; },
                                 kWindowTimeoutMs))
      << "full screen is really on top";
  RECT full{};
  GetWindowRect(main_, &full);
  EXPECT_EQ(full.right - full.left, GetSystemMetrics(SM_CXSCREEN));
  ExpectBarsAboveAndTheControlBarTakingClicks("in full screen");
  ASSERT_TRUE(guidriver::PressKey(VK_ESCAPE, main_));
  ASSERT_TRUE(guidriver::WaitFor([] { return (GetWindowLongA(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0; },
                                 kWindowTimeoutMs));
  // The normal placement, centred on the screen.
  ASSERT_TRUE(guidriver::WaitForStillWindowOrder(kWindowTimeoutMs));
  RECT normal{};
  GetWindowRect(main_, &normal);
  EXPECT_EQ(normal.left, (GetSystemMetrics(SM_CXSCREEN) - (normal.right - normal.left)) / 2);
  EXPECT_EQ(normal.top, (GetSystemMetrics(SM_CYSCREEN) - (normal.bottom - normal.top)) / 2);
  ExpectBarsAboveAndTheControlBarTakingClicks("full screen left");
  ASSERT_NO_FATAL_FAILURE(Stop());
}

TEST_F(WindowOrder, ForegroundTakenAndGivenBackByAnotherProgram) {
  // A window of this program over the player takes the foreground, then this program activates
  // the player again.
  RECT r{};
  GetWindowRect(main_, &r);
  HWND other = CreateWindowExA(0, "STATIC", "another program", WS_POPUP | WS_VISIBLE | SS_NOTIFY, r.left + 100,
                               r.top + 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(guidriver::BringToFront(other));
  ASSERT_TRUE(guidriver::WaitForStillWindowOrder(kWindowTimeoutMs));
  EXPECT_EQ(other, TopAt(Middle(other)));
  ASSERT_TRUE(guidriver::BringToFront(main_));
  ExpectBarsAboveAndTheControlBarTakingClicks("activated by another program");
  DestroyWindow(other);
}

}  // namespace
