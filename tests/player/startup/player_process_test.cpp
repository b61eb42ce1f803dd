// Vantiro.exe started from a copy in a temporary folder, beside the local update server: its
// windows after start-up, the idle screen, and the end of the program when MainWindow is closed,
// with an empty local list and with rows put into the list from the test.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_driver.h"
#include "test_support.h"
#include "update_server_control.h"
#include "windows/window_ids.h"

namespace {

using namespace player;

// One path with the "----" separator after it. It is on disk before the player starts, so the
// closing tests can tell a list file left alone (still this text) from a rewritten one.
constexpr char kEarlierList[] = "D:\\earlier.avi----";
constexpr DWORD kStartTimeoutMs = 20000;

// A top-level window of the player, told apart by a control only it has.
struct PlayerWindow {
  const char* name;
  DWORD controlId;
  bool shown;
};

// FindPlayerWindow returns the first top-level window holding the id, so an id that also occurred
// in another window could check the wrong one.
const PlayerWindow kWindows[] = {
    {"ControlBar", kControlBarButtonSurface, true},
    {"TitleBar", kTitleBarSurface, true},
    {"PlayListPanel", kPlayListPanelBtList, true},
    {"OpenUrlWindow", kOpenUrlAddressBox, false},
    {"TorrentWindow", kTorrentMagnetLinkBox, false},
    {"OpenMenuPanel", kOpenMenuOpenFileButton, false},
    {"SearchWindow", kSearchResultList, false},
    {"MessageOwnerWindow", kMessageOwnerLabel, false},
    {"PictureSettingsWindow", kPictureSettingsBrightnessSlider, false},
};

// One player process serves the whole suite, so a test that moves, shows or closes a window
// changes what later tests see. googletest runs the tests in the order they are defined unless
// told to shuffle.
class PlayerProcess : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::string(testsupport::MakeTempFolder("player_process"));
    const std::string exe = *folder_ + "\\Vantiro.exe";
    ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(testsupport::WriteWholeFile(ListFile(), kEarlierList));
    ASSERT_TRUE(updateserver::WritePlayerSettings(*folder_));
    program_ = new guidriver::Program();
    ASSERT_TRUE(program_->Start(exe, "", *folder_));
    main_ = program_->WaitForWindow("Vantiro", kStartTimeoutMs);
    ASSERT_NE(main_, nullptr);
    ASSERT_NE(updateserver::AnswerPushMessage(program_->pid()), "");
    // The picture settings come with MainWindow's first activation, the last window to load.
    guidriver::WaitFor([] { return FindPlayerWindow(kPictureSettingsBrightnessSlider) != nullptr; }, kStartTimeoutMs);
  }
  static void TearDownTestSuite() {
    // The Program object goes before its folder, because Windows does not delete the file of a
    // running executable. The string goes last, since RemoveFolderTree still reads it.
    delete program_;
    program_ = nullptr;
    testsupport::RemoveFolderTree(*folder_);
    delete folder_;
  }

  static std::string ListFile() { return *folder_ + "\\本地记录.txt"; }

  // Returns the window that holds the control, not the control itself, or null if there is none
  // yet. The windows are listed afresh on every call, so it can be polled during start-up.
  static HWND FindPlayerWindow(DWORD controlId) {
    for (HWND hwnd : program_->TopWindows())
      if (guidriver::FindChildById(hwnd, controlId)) return hwnd;
    return nullptr;
  }

  static std::string* folder_;
  static guidriver::Program* program_;
  static HWND main_;
};

std::string* PlayerProcess::folder_ = nullptr;
guidriver::Program* PlayerProcess::program_ = nullptr;
HWND PlayerProcess::main_ = nullptr;

TEST_F(PlayerProcess, MainWindowIsFramelessAt50x50WithItsSize) {
  RECT r{};
  GetWindowRect(main_, &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right - r.left, 1199);
  EXPECT_EQ(r.bottom - r.top, 600);
  const LONG style = GetWindowLongA(main_, GWL_STYLE);
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so zero rules out a thin border as well as a
  // title bar.
  EXPECT_EQ(style & WS_CAPTION, 0);
  EXPECT_EQ(style & WS_THICKFRAME, 0);
  EXPECT_TRUE(IsWindowVisible(main_));
  EXPECT_EQ(GetMenu(main_), nullptr) << "the popup menu's root must not make a menu bar";
}

TEST_F(PlayerProcess, BarsShownOtherWindowsLoadedHidden) {
  for (const PlayerWindow& w : kWindows) {
    SCOPED_TRACE(w.name);
    HWND hwnd = FindPlayerWindow(w.controlId);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(IsWindowVisible(hwnd) != 0, w.shown);
    // An owned window stays above its owner and is destroyed with it, which ties these windows to
    // MainWindow.
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), main_);
  }
  // These two are looked up by title, and only their existence is checked, not whether they are
  // shown.
  EXPECT_NE(guidriver::FindTopWindow(program_->pid(), "资源搜索"), nullptr);
  EXPECT_NE(guidriver::FindTopWindow(program_->pid(), "打开文件夹等窗口"), nullptr);
}

TEST_F(PlayerProcess, IdleScreenShowsTheLogoAndTheOpenButtonNotTheEngine) {
  const struct {
    const char* name;
    DWORD id;
    bool visible;
  } cases[] = {
      {"LOGO图片", kMainIdleScreen, true},
      {"打开文件右边下拉按钮", kMainOpenDropDownButton, true},
      {"播放器1", kMainEngine, false},
      {"打开文件按钮", kMainOpenFileButton, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND hwnd = guidriver::FindChildById(main_, c.id);
    ASSERT_NE(hwnd, nullptr);
    // For a child window IsWindowVisible also needs every parent to be visible, so the true cases
    // depend on MainWindow being shown.
    EXPECT_EQ(IsWindowVisible(hwnd) != 0, c.visible);
  }
}

// Last: it ends the program.
TEST_F(PlayerProcess, ClosingWithAnEmptyListEndsTheProgramAndLeavesTheListFile) {
  // Posted, not sent, so the test does not block inside the player's closing and the time limit
  // below applies.
  PostMessageA(main_, WM_CLOSE, 0, 0);
  // A start value other than 0, so an exit code that was never filled in cannot pass as success.
  DWORD code = 1234;
  ASSERT_TRUE(program_->WaitForExit(10000, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(testsupport::ReadWholeFile(ListFile()), kEarlierList);
}

// Appends a row to a list view of another process: the item and its texts are written into that
// process's memory, as the list view reads them from there.
void AppendRemoteRow(HWND list, const std::vector<std::string>& columns) {
  DWORD pid = 0;
  GetWindowThreadProcessId(list, &pid);
  // VM_OPERATION is needed to allocate and free memory in the other process, VM_WRITE to fill it.
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
  ASSERT_NE(process, nullptr);
  const size_t textChars = 1024;
  // One block holds the LVITEMW, with the text right behind it. The address is valid only in the
  // player, so it is never dereferenced here. LVITEMW contains pointers, so both processes must
  // have the same bitness.
  char* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + textChars * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
  ASSERT_NE(remote, nullptr);
  // The count before inserting is the index of the new last row: 0 for the first call on an empty
  // list, 1 for the second.
  const int row = (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
  for (size_t column = 0; column < columns.size(); ++column) {
    wchar_t text[textChars] = {};
    // The column texts are taken as code page 936 bytes. The limit of textChars - 1 keeps the last
    // element zero, so the text stays terminated.
    MultiByteToWideChar(936, 0, columns[column].c_str(), -1, text, (int)textChars - 1);
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = (int)column;
    item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    WriteProcessMemory(process, remote + sizeof(LVITEMW), text, sizeof text, nullptr);
    // Column 0 has to come first because it creates the row; the later columns only set texts in
    // it.
    const UINT message = column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW;
    // SendMessageW returns after the list view has handled the message, so the same block can be
    // overwritten for the next column and freed after the loop.
    SendMessageW(list, message, column == 0 ? 0 : row, reinterpret_cast<LPARAM>(remote));
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
}

// Another player started earlier (same program file name) must outlive the one that is closed.
TEST(PlayerProcessWithRows, ClosingWritesEveryPathFollowedByTheSeparatorAndEndsItsOwnProcess) {
  const std::string otherFolder = testsupport::MakeTempFolder("player_other");
  const std::string otherExe = otherFolder + "\\Vantiro.exe";
  ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), otherExe.c_str(), FALSE));
  ASSERT_TRUE(updateserver::WritePlayerSettings(otherFolder));
  guidriver::Program other;
  ASSERT_TRUE(other.Start(otherExe, "", otherFolder));
  ASSERT_NE(other.WaitForWindow("Vantiro", kStartTimeoutMs), nullptr);
  ASSERT_NE(updateserver::AnswerPushMessage(other.pid()), "");

  const std::string folder = testsupport::MakeTempFolder("player_rows");
  const std::string exe = folder + "\\Vantiro.exe";
  const std::string listFile = folder + "\\本地记录.txt";
  ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE));
  ASSERT_TRUE(testsupport::WriteWholeFile(listFile, kEarlierList));
  ASSERT_TRUE(updateserver::WritePlayerSettings(folder));
  {
    guidriver::Program program;
    ASSERT_TRUE(program.Start(exe, "", folder));
    HWND main = program.WaitForWindow("Vantiro", kStartTimeoutMs);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(updateserver::AnswerPushMessage(program.pid()), "");
    HWND localList = nullptr;
    guidriver::WaitFor(
        [&] {
          // The assignment inside the condition both ends the wait and keeps the handle for use
          // after it.
          for (HWND top : program.TopWindows())
            if ((localList = guidriver::FindChildById(top, kPlayListPanelLocalList))) return true;
          return false;
        },
        kStartTimeoutMs);
    ASSERT_NE(localList, nullptr);
    AppendRemoteRow(localList, {"A.avi", "A"});
    AppendRemoteRow(localList, {"片.avi", "D:\\视频\\B.avi"});
    // A failed assertion in AppendRemoteRow returns only from that function, so the count confirms
    // here that both rows arrived.
    ASSERT_EQ(guidriver::ListViewRowCount(localList), 2);

    PostMessageA(main, WM_CLOSE, 0, 0);
    DWORD code = 1234;
    ASSERT_TRUE(program.WaitForExit(10000, &code));
    EXPECT_EQ(code, 0u);
  }
  // The paths come from the second column: "A" and "D:\\视频\\B.avi", each followed by "----". The
  // earlier entry is gone, so the file is replaced and not appended to.
  EXPECT_EQ(testsupport::ReadWholeFile(listFile), "A----D:\\视频\\B.avi----");
  // The other player is still there and its window still answers.
  EXPECT_TRUE(other.Running());
  HWND otherMain = other.WaitForWindow("Vantiro", 1000);
  DWORD_PTR answer = 0;
  // WM_NULL does nothing, but it is answered only if the window's thread still handles messages.
  // The 5000 ms limit keeps a hung player from blocking the test.
  EXPECT_TRUE(otherMain && SendMessageTimeoutA(otherMain, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer));
  other.Terminate();
  testsupport::RemoveFolderTree(folder);
  testsupport::RemoveFolderTree(otherFolder);
}

}  // namespace
