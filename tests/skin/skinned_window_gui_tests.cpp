// A skinned window under real input (Xvfb): dragged by its caption, sized by a corner when it is
// resizable and not when it is not, the close button's face fading in under the pointer with its
// tooltip showing, and a click on it closing the window. The input comes from a driver thread: the
// system's move and size loops hold the window's thread while they run.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "gui_driver.h"
#include "skin/skin_window.h"
#include "skin/window_table.h"
#include "skin_test_env.h"
#include "test_support.h"

namespace {

constexpr DWORD kWait = 5000;

// Presses at `from` (screen) on the window, moves to `to` in steps, each taken by the window's
// thread before the next, and releases there (the driver waits until the press has been handled,
// or the system's move or size loop it starts runs, which takes its starting point from the
// pointer). True when the window took the press and its thread the moves and the release.
bool DragOnScreen(HWND window, POINT from, POINT to) {
  ScreenToClient(window, &from);
  ScreenToClient(window, &to);
  return guidriver::Drag(window, from.x, from.y, to.x, to.y);
}

RECT WindowRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

class RealInput : public skintest::SkinTablesTest {
 protected:
  void SetUp() override {
    skintest::SkinTablesTest::SetUp();
    skin_.Initialize();
  }
  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);
    skintest::SkinTablesTest::TearDown();
  }
  void Dress(int resizable, int x = 200, int y = 150) {
    window_ = skintest::MakeTopWindow(400, 260, x, y, WS_POPUP | WS_VISIBLE);
    skin::AttachOptions options;
    options.resizable = resizable;
    options.captionHeight = 40;
    skin_.AttachWindow(window_, options);
    ASSERT_TRUE(guidriver::BringToFront(window_));
    testsupport::WaitUntil([&] { return skin::RecordOfWindow(window_)->WindowDC != nullptr; }, kWait);
  }
  POINT Screen(int x, int y) {
    POINT p{x, y};
    ClientToScreen(window_, &p);
    return p;
  }
  // Runs the drag on a driver thread while this thread pumps, until `done` holds.
  template <class Done>
  bool DragUntil(POINT from, POINT to, Done done) {
    std::atomic<bool> finished{false};
    std::atomic<bool> dragged{false};
    std::thread driver([&] {
      dragged = DragOnScreen(window_, from, to);
      finished = true;
    });
    const bool reached = testsupport::WaitUntil([&] { return finished && done(); }, kWait);
    driver.join();
    EXPECT_TRUE(dragged) << "the drag's input did not reach the window";
    testsupport::PumpPendingMessages();  // what the end of the move loop queued
    return reached;
  }

  skin::SkinWindow skin_;
  HWND window_ = nullptr;
};

TEST_F(RealInput, TheCaptionDragsTheWindow) {
  Dress(0);
  const RECT before = WindowRectOf(window_);
  EXPECT_TRUE(DragUntil(Screen(120, 20), Screen(180, 70), [&] {
    const RECT now = WindowRectOf(window_);
    return now.left == before.left + 60 && now.top == before.top + 50;
  })) << "the window did not follow the caption";
  const RECT after = WindowRectOf(window_);
  EXPECT_EQ(after.right - after.left, before.right - before.left) << "a move changed the size";
}

TEST_F(RealInput, ACornerSizesAResizableWindow) {
  Dress(1);
  const RECT before = WindowRectOf(window_);
  EXPECT_TRUE(DragUntil(Screen(397, 257), Screen(457, 297), [&] {
    const RECT now = WindowRectOf(window_);
    return now.right - now.left == 460 && now.bottom - now.top == 300;
  })) << "the bottom-right corner did not size the window";
  EXPECT_EQ(WindowRectOf(window_).left, before.left) << "sizing moved the window";
  // The buttons follow the new right edge.
  EXPECT_EQ(skin::RecordOfWindow(window_)->ButtonBandX, 460 - 41 + 1);
}

TEST_F(RealInput, AnEdgeBelowTheCaptionDoesNotSizeAFixedWindow) {
  Dress(0);
  const RECT before = WindowRectOf(window_);
  const int presses = skintest::LeftPressesReceived();
  const int loops = skintest::SizeMoveLoopsEntered();
  std::atomic<bool> finished{false};
  std::atomic<bool> dragged{false};
  std::thread driver([&] {
    // Off the window the moves go to what lies there: the release comes back over the edge.
    POINT edge = Screen(397, 200);
    ScreenToClient(window_, &edge);
    dragged = guidriver::Press(window_, edge.x, edge.y) && guidriver::MoveMouseTo(Screen(450, 230)) &&
              guidriver::MoveMouseTo(Screen(397, 200), window_) && guidriver::Release(window_, edge.x, edge.y);
    finished = true;
  });
  EXPECT_TRUE(testsupport::WaitUntil([&] { return finished && skintest::LeftPressesReceived() > presses; }, kWait))
      << "the press did not reach the window";
  driver.join();
  EXPECT_TRUE(dragged) << "the drag's input did not reach the window";
  EXPECT_EQ(skintest::SizeMoveLoopsEntered(), loops) << "a size loop ran";
  const RECT after = WindowRectOf(window_);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.left, before.left);
}

TEST_F(RealInput, TheCloseButtonFadesInShowsItsTipAndClosesTheWindow) {
  Dress(0);
  skin::WindowRecord* record = skin::RecordOfWindow(window_);
  const drawing::RectF close = record->CaptionButtons.At(1).Rect;
  const POINT over = Screen(static_cast<int>(close.X + close.Width / 2), static_cast<int>(close.Y + close.Height / 2));
  ASSERT_TRUE(guidriver::MoveMouseTo(POINT{over.x - 30, over.y + 60}));
  ASSERT_TRUE(guidriver::MoveMouseTo(over));
  EXPECT_TRUE(testsupport::WaitUntil([&] { return record->FadeIn.Button == 1 && record->FadeIn.Step == 8; }, kWait))
      << "the face did not fade in: button " << record->FadeIn.Button << " step " << record->FadeIn.Step;
  HWND tip = record->ToolTips.GetHandle();
  char text[64] = {};
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        if (!IsWindowVisible(tip)) return false;
        TOOLINFOA info{};
        info.cbSize = TTTOOLINFOA_V1_SIZE;
        info.lpszText = text;
        return SendMessageA(tip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&info)) && info.uId == 1;
      },
      kWait))
      << "no tip over the close button";
  EXPECT_STREQ(text, "关闭");
  // A real click on the button closes the window (the test class destroys it on SC_CLOSE).
  POINT at = over;
  ScreenToClient(window_, &at);
  EXPECT_TRUE(guidriver::Click(window_, at.x, at.y)) << "the click did not reach the close button";
  EXPECT_TRUE(testsupport::WaitUntil([&] { return !IsWindow(window_); }, kWait)) << "the close button did not close";
  EXPECT_EQ(skin::WindowTableCount(), 0);
}

}  // namespace
