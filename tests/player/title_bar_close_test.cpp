// The title bar's close button ends the player's own process: with two players running, closing
// the second leaves the first alone.
#include <gtest/gtest.h>
#include <windows.h>

#include "gui_driver.h"
#include "test_support.h"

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

TEST(TitleBarClose, EndsThisPlayerAndNotAnotherOne) {
  const std::string player = testsupport::BuildPath("player/shell/Vantiro.exe");
  guidriver::Program first, second;
  ASSERT_TRUE(first.Start(player));
  ASSERT_NE(TitleBarOf(first), nullptr);
  ASSERT_TRUE(second.Start(player));
  HWND bar = TitleBarOf(second);
  ASSERT_NE(bar, nullptr);

  // (Under wine without a window manager the main window can end up above its own bars.)
  SetWindowPos(bar, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  guidriver::Settle(200);
  RECT r;
  GetClientRect(bar, &r);
  guidriver::Click(bar, r.right - 15, kTitleBarHeight / 2);  // the close button at the right end

  DWORD code = 1;
  EXPECT_TRUE(second.WaitForExit(5000, &code));
  EXPECT_EQ(code, 0u);
  guidriver::Settle(500);
  EXPECT_TRUE(first.Running());
  first.Terminate();
}

}  // namespace
