// Vantiro.exe's message boxes, opened as a user opens them and answered by real clicks on their
// skinned buttons: the start-up check's push message (from its worker thread), the notice of the
// control bar's search button, the download button's messages while a clip plays from a local
// server, and the about box of the video's popup menu. Every one of them shows skinned: rounded,
// layered and faded in to alpha 250, its buttons owner-drawn, the close glyph at its top right.
// The player runs beside the local update server and a server of the clip.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar_layout.h"
#include "gui_driver.h"
#include "skinned_box_checks.h"
#include "test_support.h"
#include "update_server_control.h"
#include "windows/window_ids.h"

namespace {

using testsupport::LayeredAlpha;

using namespace player;

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kBoxTimeoutMs = 15000;

constexpr char kSearchNoticeCaption[] = "声明";
constexpr char kDownloadFolderNotice[] = "下载目录在本程序安装目录！请自行查找\r\n BY:Orvelle";
constexpr char kDownloadDone[] = "下载已完成！查看已下载请在视频列表单击已下载即可\r\n BY:Orvelle";
constexpr char kAboutFirstLine[] = "Vantiro 视频播放器\r\n";
// The popup menu's geometry under wine with the test prefix's menu font.
constexpr int kMenuItemHeight = 20;
constexpr int kMenuSeparatorHeight = 9;
constexpr int kMenuFrame = 3;

bool IsDark(COLORREF c) { return GetRValue(c) < 70 && GetGValue(c) < 70 && GetBValue(c) < 70; }

// What is missing of the skin on an open box of the player; empty when it is all there.
// The message text on the screen: drawn, and whole: no stroke in the text's last row or its last
// columns, where a line that does not fit would be cut.
std::string TextFaults(HWND box) {
  HWND text = guidriver::FindChildById(box, 0xFFFF);
  if (!text) return "no text; ";
  RECT r{};
  GetWindowRect(text, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  int ink = 0, cutBelow = 0, cutRight = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (IsDark(GetPixel(copy, x, y))) {
        ++ink;
        if (y == h - 1) ++cutBelow;
        if (x >= w - 2) ++cutRight;
      }
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  std::string faults;
  if (ink < 20) faults += "no text on the screen; ";
  if (cutBelow > 0) faults += "the text is cut at the bottom; ";
  if (cutRight > 0) faults += "the text is cut at the right; ";
  return faults;
}

std::string SkinnedFaults(HWND box) {
  std::string faults = testsupport::SkinnedBoxFaults(box);
  if (LayeredAlpha(box) != 250) faults += "alpha " + std::to_string(LayeredAlpha(box)) + "; ";
  RECT r{};
  GetWindowRect(box, &r);
  // The close glyph and the text paint on the box's own thread, which may come after the fade on a
  // busy machine.
  if (!guidriver::WaitFor([&] { return IsDark(guidriver::ScreenPixel(r.right - 36 + 18, r.top + 11)); }, 3000))
    faults += "no close glyph on the screen; ";
  std::string textFaults;
  guidriver::WaitFor([&] { return (textFaults = TextFaults(box)).empty(); }, 3000);
  faults += textFaults;
  // Each box as it showed, for a look: tests/player/message_box/message_box_N.bmp.
  static int shown = 0;
  guidriver::Screenshot(testsupport::BuildPath(
      ("tests/player/message_box/message_box_" + std::to_string(++shown) + ".bmp").c_str()));
  return faults;
}

// Appends a row to a list view of another process: the item and its texts are written into that
// process's memory, as the list view reads them from there.
void AppendRemoteRow(HWND list, const std::vector<std::string>& columns) {
  DWORD pid = 0;
  GetWindowThreadProcessId(list, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
  ASSERT_NE(process, nullptr);
  const size_t textChars = 1024;
  char* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + textChars * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
  ASSERT_NE(remote, nullptr);
  const int row = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (size_t column = 0; column < columns.size(); ++column) {
    wchar_t text[textChars] = {};
    MultiByteToWideChar(936, 0, columns[column].c_str(), -1, text, static_cast<int>(textChars) - 1);
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = static_cast<int>(column);
    item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    WriteProcessMemory(process, remote + sizeof(LVITEMW), text, sizeof text, nullptr);
    SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, column == 0 ? 0 : row,
                 reinterpret_cast<LPARAM>(remote));
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
}

class VantiroMessageBoxes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::string(testsupport::MakeTempFolder("vantiro_message_boxes"));
    const std::string exe = *folder_ + "\\Vantiro.exe";
    ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(CreateDirectoryA((*folder_ + "\\下载目录").c_str(), nullptr));
    ASSERT_TRUE(updateserver::WritePlayerSettings(*folder_));
    pushFaults_ = new std::string("no push message");
    program_ = new guidriver::Program();
    ASSERT_TRUE(program_->Start(exe, "", *folder_));
    main_ = program_->WaitForWindow("Vantiro", kStartTimeoutMs);
    ASSERT_NE(main_, nullptr);
    // The start-up check's push message, shown from its own thread.
    HWND push = WaitForSkinnedBox("By:Orvelle", nullptr);
    ASSERT_NE(push, nullptr) << "no push message faded in";
    *pushFaults_ = SkinnedFaults(push);
    ASSERT_TRUE(ClickAway(push, IDOK));
    ASSERT_TRUE(guidriver::WaitFor([] { return PlayerControl(kControlBarButtonSurface) != nullptr; }, kStartTimeoutMs));
    ASSERT_TRUE(guidriver::WaitFor([] { return PlayerControl(kOpenUrlPlayButton) != nullptr; }, kStartTimeoutMs));
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
    testsupport::RemoveFolderTree(*folder_);
    delete folder_;
    delete pushFaults_;
  }

  // A control of any of the player's windows.
  static HWND PlayerControl(DWORD id) {
    for (HWND window : program_->TopWindows())
      if (HWND control = guidriver::FindChildById(window, id)) return control;
    return nullptr;
  }

  // The player's open message box whose text holds `text` (or whose caption is `caption`), once
  // it has faded in.
  static HWND WaitForSkinnedBox(const char* text, const char* caption) {
    HWND found = nullptr;
    guidriver::WaitFor(
        [&] {
          for (HWND window : program_->TopWindows()) {
            if (guidriver::ClassOf(window) != "#32770" || !IsWindowVisible(window)) continue;
            const bool matches = caption ? guidriver::ReadText(window) == caption
                                         : guidriver::MessageBoxText(window).find(text) != std::string::npos;
            if (matches && LayeredAlpha(window) == 250) {
              found = window;
              return true;
            }
          }
          return false;
        },
        kBoxTimeoutMs);
    return found;
  }

  // A real click (left, or right) at (x, y) of the control's client area (-1: the middle), once
  // the control's window is in front there (nothing else of the desktop may take the click); true
  // when the control took it.
  static bool ClickInFront(HWND control, int x = -1, int y = -1, bool right = false) {
    return guidriver::Click(control, x, y, right);
  }

  // A real click on the box's button; true once the box is gone.
  static bool ClickAway(HWND box, int id) {
    HWND button = guidriver::FindChildById(box, static_cast<DWORD>(id));
    if (!button || !ClickInFront(button)) return false;
    return guidriver::WaitFor([&] { return !IsWindow(box); }, 5000);
  }

  static std::string* folder_;
  static std::string* pushFaults_;
  static guidriver::Program* program_;
  static HWND main_;
};

std::string* VantiroMessageBoxes::folder_ = nullptr;
std::string* VantiroMessageBoxes::pushFaults_ = nullptr;
guidriver::Program* VantiroMessageBoxes::program_ = nullptr;
HWND VantiroMessageBoxes::main_ = nullptr;

TEST_F(VantiroMessageBoxes, TheUpdateChecksPushMessageFromItsThread) { EXPECT_EQ("", *pushFaults_); }

TEST_F(VantiroMessageBoxes, TheSearchButtonsNotice) {
  HWND surface = PlayerControl(kControlBarButtonSurface);
  ASSERT_NE(surface, nullptr);
  RECT bar{};
  GetClientRect(GetAncestor(surface, GA_ROOT), &bar);
  const ControlBarLayout layout = LayoutControlBar(bar.right);
  ASSERT_TRUE(ClickInFront(surface, layout.searchButtonLeft + 29, 13 + 13)) << "the control bar is covered";
  HWND notice = WaitForSkinnedBox(nullptr, kSearchNoticeCaption);
  ASSERT_NE(notice, nullptr) << "no skinned notice";
  EXPECT_EQ("", SkinnedFaults(notice));
  EXPECT_TRUE(ClickAway(notice, IDOK));
  // The answer opens the search window; it goes away again, so that it covers nothing later.
  HWND search = nullptr;
  EXPECT_TRUE(guidriver::WaitFor(
      [&] { return (search = program_->WaitForWindow("资源搜索", 0)) != nullptr && IsWindowVisible(search); }, 5000));
  if (search) ShowWindow(search, SW_HIDE);
}

TEST_F(VantiroMessageBoxes, TheDownloadButtonsMessagesWhileAClipPlays) {
  const char* url = getenv("VANTIRO_CLIP_URL");
  ASSERT_NE(url, nullptr) << "VANTIRO_CLIP_URL is not set: run through run_with_clip_server.py (ctest does)";
  // The clip's address as a row of the local list, shown by its tab and played with a click
  // (playing a row shows the download button). A double click would reach the video below the
  // list once the first click has hidden it, and turn the player to full screen.
  HWND list = PlayerControl(kPlayListPanelLocalList);
  HWND tab = PlayerControl(kPlayListPanelLocalTab);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(tab, nullptr);
  AppendRemoteRow(list, {"片段.avi", url});
  ASSERT_EQ(1, guidriver::ListViewRowCount(list));
  ASSERT_TRUE(ClickInFront(tab)) << "the list's tab is covered";
  ASSERT_TRUE(guidriver::WaitFor([&] { return IsWindowVisible(list) != 0; }, 5000)) << "the local list did not show";
  ASSERT_TRUE(ClickInFront(list, 40, 8)) << "the list is covered";  // its first row, at its top
  HWND download = nullptr;
  ASSERT_TRUE(guidriver::WaitFor(
      [&] { return (download = PlayerControl(kControlBarDownloadButton)) != nullptr && IsWindowVisible(download); },
      kStartTimeoutMs))
      << "the download button did not show";
  ASSERT_TRUE(ClickInFront(download)) << "the download button is covered";

  HWND notice = WaitForSkinnedBox(kDownloadFolderNotice, nullptr);
  ASSERT_NE(notice, nullptr) << "no skinned download notice";
  EXPECT_EQ("", SkinnedFaults(notice));
  ASSERT_TRUE(ClickAway(notice, IDOK));
  HWND done = WaitForSkinnedBox(kDownloadDone, nullptr);
  ASSERT_NE(done, nullptr) << "no skinned end of the download";
  EXPECT_EQ("", SkinnedFaults(done));
  EXPECT_TRUE(ClickAway(done, IDOK));
}

TEST_F(VantiroMessageBoxes, TheAboutBoxOfThePopupMenu) {
  HWND overlay = PlayerControl(kMainVideoOverlay);
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(ClickInFront(overlay, -1, -1, true)) << "the video is covered";
  HWND menu = guidriver::WaitForMenu(program_->pid(), 5000);
  ASSERT_NE(menu, nullptr) << "no popup menu";
  // 关于 is the third item from the bottom, above 联系作者, a separator and 退出: items are
  // kMenuItemHeight high, separators kMenuSeparatorHeight, inside a frame of kMenuFrame.
  RECT r{};
  GetWindowRect(menu, &r);
  POINT aboutItem{r.left + 30, r.bottom - kMenuFrame - kMenuSeparatorHeight - 2 * kMenuItemHeight - kMenuItemHeight / 2};
  ScreenToClient(menu, &aboutItem);
  ASSERT_TRUE(guidriver::Click(menu, aboutItem.x, aboutItem.y)) << "the menu did not take the click on 关于";
  HWND about = WaitForSkinnedBox(kAboutFirstLine, nullptr);
  ASSERT_NE(about, nullptr) << "no skinned about box";
  EXPECT_EQ("", SkinnedFaults(about));
  EXPECT_TRUE(ClickAway(about, IDOK));
}

}  // namespace
