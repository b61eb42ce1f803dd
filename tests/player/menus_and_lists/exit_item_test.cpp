// The popup menu's last item 退出 ends the real program (beside the local update server) at once
// with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "gui_driver.h"
#include "test_support.h"
#include "update_server_control.h"
#include "windows/window_ids.h"

namespace {

TEST(ExitItem, EndsThePlayerWithExitCodeZero) {
  const std::string folder = testsupport::MakeTempFolder("exit_item");
  const std::string exe = folder + "\\Vantiro.exe";
  ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE));
  ASSERT_TRUE(updateserver::WritePlayerSettings(folder));
  guidriver::Program program;
  ASSERT_TRUE(program.Start(exe, "", folder));
  HWND main = program.WaitForWindow("Vantiro", 20000);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(updateserver::AnswerPushMessage(program.pid()), "");
  HWND overlay = guidriver::FindChildById(main, player::kMainVideoOverlay);
  ASSERT_NE(overlay, nullptr);

  // A point of the overlay clear of the idle screen's open button.
  ASSERT_TRUE(guidriver::Click(overlay, 250, 150, true));
  HWND menu = guidriver::WaitForMenu(program.pid(), 5000);
  ASSERT_NE(menu, nullptr);
  // The menu of another process cannot be read: 退出 is its last item, at the bottom.
  RECT m{};
  GetWindowRect(menu, &m);
  ASSERT_TRUE(guidriver::Click(menu, (m.right - m.left) / 2, m.bottom - m.top - 10));

  DWORD code = 1234;
  EXPECT_TRUE(program.WaitForExit(10000, &code));
  EXPECT_EQ(code, 0u);
  testsupport::RemoveFolderTree(folder);
}

}  // namespace
