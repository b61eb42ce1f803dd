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

// Presses at `from` (screen), waits until the system's move or size loop runs (it takes its
// starting point from the pointer), moves to `to` in steps, each waited for until the pointer is
// there, and releases.
void DragOnScreen(POINT from, POINT to, bool loopExpected = true) {
  const auto moveTo = [](POINT p) {
    SetCursorPos(p.x, p.y);
    const DWORD start = GetTickCount();
    POINT now{};
    while (GetCursorPos(&now) && (now.x != p.x || now.y != p.y) && GetTickCount() - start < kWait) Sleep(5);
  };
  moveTo(from);
  const int loops = skintest::SizeMoveLoopsEntered();
  guidriver::MouseButton(true);
  const DWORD pressed = GetTickCount();
  while (loopExpected && skintest::SizeMoveLoopsEntered() == loops && GetTickCount() - pressed < kWait) Sleep(5);
  const int steps = 6;
  for (int i = 1; i <= steps; ++i)
    moveTo(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
  guidriver::MouseButton(false);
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
    std::thread driver([&] {
      DragOnScreen(from, to);
      finished = true;
    });
    const bool reached = testsupport::WaitUntil([&] { return finished && done(); }, kWait);
    driver.join();
    testsupport::PumpMessagesFor(50);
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
  std::thread driver([&] {
    DragOnScreen(Screen(397, 200), Screen(450, 230), false);
    finished = true;
  });
  EXPECT_TRUE(testsupport::WaitUntil([&] { return finished && skintest::LeftPressesReceived() > presses; }, kWait))
      << "the press did not reach the window";
  driver.join();
  testsupport::PumpMessagesFor(200);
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
  SetCursorPos(over.x - 30, over.y + 60);
  testsupport::PumpMessagesFor(50);
  SetCursorPos(over.x, over.y);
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
  std::thread driver([] {
    guidriver::MouseButton(true);
    guidriver::MouseButton(false);
  });
  driver.join();
  EXPECT_TRUE(testsupport::WaitUntil([&] { return !IsWindow(window_); }, kWait)) << "the close button did not close";
  EXPECT_EQ(skin::WindowTableCount(), 0);
}

}  // namespace
