// The title bar's close button ends the player's own process: with two players running (copies
// beside the local update server), closing the second leaves the first alone.
#include <gtest/gtest.h>
#include <windows.h>

#include "gui_driver.h"
#include "test_support.h"
#include "update_server_control.h"

namespace {

constexpr int kTitleBarHeight = 26;

// The title bar: the visible top-level window of the program that is 26 pixels high.
HWND TitleBarOf(const guidriver::Program& program) {
  HWND found = nullptr;
  guidriver::WaitFor(
      [&] {
        for (HWND w : program.TopWindows()) {
          RECT r;
          if (IsWindowVisible(w) && GetWindowRect(w, &r) && r.bottom - r.top == kTitleBarHeight) found = w;
        }
        return found != nullptr;
      },
      10000);
  return found;
}

// A copy of the player in a fresh folder, its settings naming the update server.
std::string CopyOfPlayer(const char* tag) {
  const std::string folder = testsupport::MakeTempFolder(tag);
  const std::string exe = folder + "\\Vantiro.exe";
  if (!CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE)) return "";
  return updateserver::WritePlayerSettings(folder) ? exe : "";
}

std::string FolderOf(const std::string& exe) { return exe.substr(0, exe.find_last_of('\\')); }

TEST(TitleBarClose, EndsThisPlayerAndNotAnotherOne) {
  const std::string firstExe = CopyOfPlayer("title_bar_first"), secondExe = CopyOfPlayer("title_bar_second");
  ASSERT_NE(firstExe, "");
  ASSERT_NE(secondExe, "");
  guidriver::Program first, second;
  ASSERT_TRUE(first.Start(firstExe));
  ASSERT_NE(TitleBarOf(first), nullptr);
  ASSERT_NE(updateserver::AnswerPushMessage(first.pid()), "");
  ASSERT_TRUE(second.Start(secondExe));
  HWND bar = TitleBarOf(second);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(updateserver::AnswerPushMessage(second.pid()), "");

  RECT r;
  GetClientRect(bar, &r);
  ASSERT_TRUE(guidriver::Click(bar, r.right - 15, kTitleBarHeight / 2));  // the close button at the right end

  DWORD code = 1;
  EXPECT_TRUE(second.WaitForExit(5000, &code));
  EXPECT_EQ(code, 0u);
  // The first player still takes input: a press on its own title bar reaches it.
  HWND firstBar = TitleBarOf(first);
  ASSERT_NE(firstBar, nullptr);
  EXPECT_TRUE(guidriver::Click(firstBar, 400, kTitleBarHeight / 2));
  EXPECT_TRUE(first.Running());
  first.Terminate();
  first.WaitForExit(5000);
  testsupport::RemoveFolderTree(FolderOf(firstExe));
  testsupport::RemoveFolderTree(FolderOf(secondExe));
}

}  // namespace
