// The bars, the main window's layout and the keys under wine, with real input: the player's
// windows run in this process over the real engine, which plays a generated 12-second clip. Input
// comes from a second thread while this one keeps the windows' messages flowing, so presses that
// start the system's move and size loops work as they do for a user.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fw/surface.h"
#include "fw/window.h"
#include "global_objects.h"
#include "gui_driver.h"
#include "handlers.h"
#include "main_window_without_update_check.h"
#include "media_engine_control.h"
#include "play_time.h"
#include "app/run_player.h"
#include "seek_bar.h"
#include "test_support.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace {

using namespace player;

constexpr int kBarHeight = 42;
constexpr int kPlayListWidth = 228;

engine::IMediaEngine* Engine() { return MediaEngine(); }
HWND MainHwnd() { return fw::WindowHandle(kMainWindow); }
HWND ControlBarSurface() { return fw::ControlHandle(kControlBar, kControlBarButtonSurface); }
HWND SeekSurface() { return fw::ControlHandle(kControlBar, kControlBarSeekSurface); }
HWND TitleSurface() { return fw::ControlHandle(kTitleBar, kTitleBarSurface); }

RECT RectOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}
bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }
int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }
// A control's rectangle in its window's client coordinates.
RECT ControlRect(fw::WindowId window, fw::ControlId control) {
  RECT r = RectOf(fw::ControlHandle(window, control));
  MapWindowPoints(nullptr, fw::WindowHandle(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int EngineState() { return Engine() ? Engine()->GetState() : -1; }
std::string OsdText() { return Engine() ? Engine()->GetConfig(engine::kSettingOsdText) : std::string(); }
std::string StateBox() { return fw::GetText(kControlBar, kControlBarStateBox); }

bool WaitFor(std::function<bool()> pred, DWORD ms = 3000) { return guidriver::WaitFor(pred, ms); }

// Runs the input on a thread of its own while this thread handles the windows' messages (presses
// that start the system's move and size loops, or open a message box, run those loops here).
// True when every input of the steps reached its target.
bool Input(const std::function<bool()>& steps) {
  std::atomic<bool> done{false};
  bool reached = false;
  std::thread input([&] {
    reached = steps();
    done = true;
  });
  guidriver::WaitFor([&] { return done.load(); }, 30000);
  input.join();
  return reached;
}

bool ClickAt(HWND hwnd, int x, int y) {
  return Input([=] { return guidriver::Click(hwnd, x, y); });
}
bool PressKey(WORD key, HWND target) {
  return Input([=] { return guidriver::PressKey(key, target); });
}
// The pointer to a point of the screen.
bool PointAt(int x, int y) {
  return Input([=] { return guidriver::MoveMouse(GetDesktopWindow(), x, y); });
}
// A drag between two points fixed before it starts (the window under it may move).
bool DragFrom(HWND hwnd, int fromX, int fromY, int toX, int toY) {
  return Input([=] { return guidriver::Drag(hwnd, fromX, fromY, toX, toY); });
}
// The middle of a picture button of a bar.
POINT ButtonCentre(const ImageButtonBar& bar, int number) {
  const ImageButton& b = bar.ButtonList.at(number - 1);
  return {b.Left + b.Width / 2, b.Top + b.Height / 2};
}
bool ClickButton(HWND surface, const ImageButtonBar& bar, int number) {
  POINT p = ButtonCentre(bar, number);
  return ClickAt(surface, p.x, p.y);
}

bool IsActiveMainWindow() { return GetForegroundWindow() == MainHwnd(); }
bool ActivateMainWindow() { return guidriver::BringToFront(MainHwnd()); }

class PlayerBars : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PreparePlayer();
    ASSERT_TRUE(fw::LoadWindow(playertest::MainWindowDefWithoutUpdateCheck()));
    ASSERT_TRUE(WaitFor([] { return IsWindowVisible(fw::WindowHandle(kControlBar)) && Engine(); }, 5000));
    ASSERT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  }

  // The steps of the open sequence the bars rely on: the engine shown and playing the clip, the
  // idle picture hidden, the state box "播放".
  static void OpenClip() {
    fw::SetVisible(kMainWindow, kMainIdleScreen, false);
    fw::SetVisible(kMainWindow, kMainEngine, true);
    Engine()->Open(testsupport::BuildPath("tests/player/bars_clip.avi"));
    fw::SetText(kControlBar, kControlBarStateBox, "播放");
    ASSERT_TRUE(WaitFor([] { return EngineState() == engine::kStatePlaying && Engine()->GetDuration() > 0; }, 8000))
        << "the clip does not play";
    // The seek bar learns the duration at the next tick of the progress timer.
    ASSERT_TRUE(WaitFor([] { return MainSeekBar->Maximum == Engine()->GetDuration(); }, 2500));
  }

  static void EnsurePaused() {
    if (EngineState() == engine::kStateIdle) OpenClip();
    if (EngineState() == engine::kStatePlaying) {
      // The visible one of play (1) and pause (2) plays or pauses.
      if (ControlBarButtons->ButtonList[1].Visible) {
        ASSERT_TRUE(ClickButton(ControlBarSurface(), *ControlBarButtons, 2));
      } else {
        ASSERT_TRUE(ClickButton(ControlBarSurface(), *ControlBarButtons, 1));
        ASSERT_TRUE(ClickButton(ControlBarSurface(), *ControlBarButtons, 2));
      }
    }
    ASSERT_TRUE(WaitFor([] { return EngineState() == engine::kStatePaused; }));
  }
};

TEST_F(PlayerBars, PlayPauseAndStopButtonsReachTheEngine) {
  OpenClip();
  ImageButtonBar& buttons = *ControlBarButtons;
  EXPECT_EQ(buttons.ButtonList[0].Visible, 1);  // the open leaves play shown
  EXPECT_EQ(buttons.ButtonList[1].Visible, 0);

  ASSERT_TRUE(ClickButton(ControlBarSurface(), buttons, 1));
  EXPECT_EQ(buttons.ButtonList[0].Visible, 0);
  EXPECT_EQ(buttons.ButtonList[1].Visible, 1);
  EXPECT_EQ(buttons.ButtonList[1].Left, 320);
  EXPECT_EQ(StateBox(), "播放");
  EXPECT_EQ(EngineState(), engine::kStatePlaying);

  ASSERT_TRUE(ClickButton(ControlBarSurface(), buttons, 2));
  EXPECT_TRUE(WaitFor([] { return EngineState() == engine::kStatePaused; }));
  EXPECT_EQ(StateBox(), "暂停");
  EXPECT_EQ(buttons.ButtonList[0].Visible, 1);
  EXPECT_TRUE(IsActiveMainWindow());  // the bar hands the keys back to the main window

  ASSERT_TRUE(ClickButton(ControlBarSurface(), buttons, 1));
  EXPECT_TRUE(WaitFor([] { return EngineState() == engine::kStatePlaying; }));

  fw::SetVisible(kMainWindow, kMainOpenDropDownButton, false);
  ASSERT_TRUE(ClickButton(ControlBarSurface(), buttons, 3));
  EXPECT_TRUE(WaitFor([] { return EngineState() == engine::kStateIdle; }));
  EXPECT_TRUE(fw::IsVisible(kMainWindow, kMainOpenDropDownButton));
  EXPECT_EQ(OsdText(), "播放已停止 ");
  EXPECT_EQ(buttons.ButtonList[1].Visible, 1);  // stop leaves play and pause as they were
  EXPECT_EQ(StateBox(), "播放");
}

TEST_F(PlayerBars, PlayListButtonTogglesThePanelAndSearchButtonShowsTheNoticeFirst) {
  const bool shown = IsWindowVisible(fw::WindowHandle(kPlayListPanel)) != 0;
  ASSERT_TRUE(ClickButton(ControlBarSurface(), *ControlBarButtons, 4));
  EXPECT_EQ(IsWindowVisible(fw::WindowHandle(kPlayListPanel)) != 0, !shown);
  ASSERT_TRUE(ClickButton(ControlBarSurface(), *ControlBarButtons, 4));
  EXPECT_EQ(IsWindowVisible(fw::WindowHandle(kPlayListPanel)) != 0, shown);

  // The notice is modal on this thread: the input thread reads and answers it.
  ASSERT_FALSE(IsWindowVisible(fw::WindowHandle(kSearchWindow)));
  const POINT search = ButtonCentre(*ControlBarButtons, 5);
  std::string caption, text;
  EXPECT_TRUE(Input([&] {
    if (!guidriver::Click(ControlBarSurface(), search.x, search.y)) return false;
    HWND box = guidriver::WaitForMessageBox(GetCurrentProcessId(), 5000);
    if (!box) return false;
    caption = guidriver::ReadText(box);
    text = guidriver::MessageBoxText(box);
    return guidriver::AnswerMessageBox(box, IDOK);
  }));
  EXPECT_EQ(caption, "声明");
  EXPECT_EQ(text.rfind("请不要搜索敏感资源！", 0), 0u) << text;
  EXPECT_NE(text.find("谢谢合作！！BY:Orvelle   http://"), std::string::npos) << text;
  EXPECT_TRUE(WaitFor([] { return IsWindowVisible(fw::WindowHandle(kSearchWindow)) != 0; }));
  fw::SetVisible(kSearchWindow, kSearchWindowObject, false);
}

TEST_F(PlayerBars, TimeLabelFollowsEachSecond) {
  OpenClip();
  const std::string duration = FormatPlayTime(Engine()->GetDuration());
  ASSERT_TRUE(WaitFor([] { return fw::GetText(kControlBar, kControlBarTimeLabel).rfind("0:0:0\\", 0) == 0 ||
                                  fw::GetText(kControlBar, kControlBarTimeLabel).rfind("0:0:1\\", 0) == 0; }));
  // Three changes of the label, one at each tick of the one-second timer.
  std::vector<std::string> seen;
  ASSERT_TRUE(WaitFor(
      [&] {
        std::string text = fw::GetText(kControlBar, kControlBarTimeLabel);
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        return seen.size() >= 4;
      },
      8000))
      << seen.size() << " texts seen";
  for (size_t i = 1; i < seen.size(); ++i) {
    const std::string& text = seen[i];
    ASSERT_EQ(text.substr(text.find('\\') + 1), duration) << text;
    int previous = std::stoi(seen[i - 1].substr(seen[i - 1].rfind(':', seen[i - 1].find('\\')) + 1));
    int now = std::stoi(text.substr(text.rfind(':', text.find('\\')) + 1));
    // One second on at each tick (two when a tick came late on a busy machine).
    EXPECT_GT(now, previous) << seen[i - 1] << " then " << text;
    EXPECT_LE(now, previous + 2) << seen[i - 1] << " then " << text;
  }
}

TEST_F(PlayerBars, ClickingAndDraggingTheSeekBarSeeks) {
  EnsurePaused();
  const int width = Width(RectOf(SeekSurface()));
  const int duration = static_cast<int>(Engine()->GetDuration());
  ASSERT_EQ(width, fw::GetProperty(kControlBar, kControlBarObject, fw::prop::Width) - 104);

  const int x = width / 2;
  ASSERT_TRUE(ClickAt(SeekSurface(), x, 6));
  const int expected = SeekValueUnderX(duration, width, x);
  EXPECT_TRUE(WaitFor([&] { return std::abs(Engine()->GetPosition() - expected) < 100; }))
      << Engine()->GetPosition() << " for " << expected;
  EXPECT_NEAR(fw::GetSprite(kControlBar, kControlBarSeekSurface, MainSeekBar->Knob, fw::SpriteField::Left), x - 6, 1);

  const int to = width * 3 / 4;
  ASSERT_TRUE(DragFrom(SeekSurface(), x, 6, to, 6));
  const int dragged = SeekValueUnderX(duration, width, to);
  EXPECT_TRUE(WaitFor([&] { return std::abs(Engine()->GetPosition() - dragged) < 100; }))
      << Engine()->GetPosition() << " for " << dragged;
  EXPECT_EQ(MainSeekBar->Dragging, 0);
  EXPECT_EQ(EngineState(), engine::kStatePaused);
}

TEST_F(PlayerBars, MuteAndTheVolumeSliderReachTheEngine) {
  HWND mute = fw::ControlHandle(kControlBar, kControlBarMuteButton);
  HWND unmute = fw::ControlHandle(kControlBar, kControlBarUnmuteButton);
  HWND slider = fw::ControlHandle(kControlBar, kControlBarVolumeSlider);
  Engine()->SetVolume(100);

  ASSERT_TRUE(ClickAt(mute, -1, -1));
  EXPECT_EQ(Engine()->GetVolume(), 0);
  EXPECT_TRUE(fw::IsVisible(kControlBar, kControlBarUnmuteButton));
  ASSERT_TRUE(ClickAt(unmute, -1, -1));
  EXPECT_EQ(Engine()->GetVolume(), fw::GetProperty(kControlBar, kControlBarVolumeSlider, fw::prop::SliderPosition));
  EXPECT_FALSE(fw::IsVisible(kControlBar, kControlBarUnmuteButton));

  ASSERT_TRUE(ClickAt(slider, 30, 15));
  const int position = fw::GetProperty(kControlBar, kControlBarVolumeSlider, fw::prop::SliderPosition);
  EXPECT_LT(position, 100);
  EXPECT_EQ(Engine()->GetVolume(), position);
  EXPECT_EQ(OsdText(), "音量 " + std::to_string(position));
  EXPECT_EQ(fw::GetProperty(kMainWindow, kMainOsdTimer, fw::prop::TimerInterval), 3000);

  ASSERT_TRUE(DragFrom(slider, 30, 15, 99, 15));
  EXPECT_EQ(fw::GetProperty(kControlBar, kControlBarVolumeSlider, fw::prop::SliderPosition), 100);
  EXPECT_EQ(Engine()->GetVolume(), 100);
  EXPECT_EQ(OsdText(), "已到最大音量 100，可按↑继续增大音量 ");
  EXPECT_TRUE(WaitFor([] { return OsdText().empty(); }, 4000));  // the timer removes it
  EXPECT_EQ(fw::GetProperty(kMainWindow, kMainOsdTimer, fw::prop::TimerInterval), 0);
}

TEST_F(PlayerBars, HotKeysActOnlyWhileTheMainWindowIsActive) {
  EnsurePaused();
  ASSERT_TRUE(ClickAt(SeekSurface(), Width(RectOf(SeekSurface())) / 4, 6));  // about 3 s into the clip
  ASSERT_TRUE(ActivateMainWindow());
  // While the player holds the keys, nobody else can register them.
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 1300, 900, 80, 40, nullptr, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(ActivateMainWindow());
  EXPECT_FALSE(RegisterHotKey(other, 1, 0, VK_RIGHT));

  const long before = Engine()->GetPosition();
  ASSERT_TRUE(PressKey(VK_RIGHT, MainHwnd()));
  EXPECT_TRUE(WaitFor([&] { return std::abs(Engine()->GetPosition() - (before + 5000)) < 100; }))
      << Engine()->GetPosition();
  EXPECT_EQ(OsdText(), "快进5秒");
  ASSERT_TRUE(PressKey(VK_LEFT, MainHwnd()));
  EXPECT_TRUE(WaitFor([&] { return std::abs(Engine()->GetPosition() - before) < 100; }));
  EXPECT_EQ(OsdText(), "快退5秒");
  EXPECT_NEAR(MainSeekBar->Position, before, 100);

  Engine()->SetVolume(100);
  ASSERT_TRUE(PressKey(VK_DOWN, MainHwnd()));
  EXPECT_EQ(Engine()->GetVolume(), 90);
  EXPECT_EQ(OsdText(), "音量减小 10");
  EXPECT_EQ(fw::GetProperty(kControlBar, kControlBarVolumeSlider, fw::prop::SliderPosition), 90);
  ASSERT_TRUE(PressKey(VK_UP, MainHwnd()));
  EXPECT_EQ(Engine()->GetVolume(), 100);
  EXPECT_EQ(OsdText(), "音量增大 10");

  ASSERT_TRUE(PressKey(VK_RETURN, MainHwnd()));
  EXPECT_TRUE(WaitFor([] { return EngineState() == engine::kStatePlaying; }));
  EXPECT_EQ(StateBox(), "播放");
  ASSERT_TRUE(PressKey(VK_RETURN, MainHwnd()));
  EXPECT_TRUE(WaitFor([] { return EngineState() == engine::kStatePaused; }));
  EXPECT_EQ(StateBox(), "暂停");

  // A second activation without a deactivation between them keeps the keys working.
  RegisterHotKeys(fw::Event());
  const long again = Engine()->GetPosition();
  ASSERT_TRUE(PressKey(VK_RIGHT, MainHwnd()));
  EXPECT_TRUE(WaitFor([&] { return std::abs(Engine()->GetPosition() - (again + 5000)) < 100; }));

  // Another window active: the keys are free again and do nothing to the player.
  ASSERT_TRUE(guidriver::BringToFront(other));
  ASSERT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  EXPECT_TRUE(RegisterHotKey(other, 1, 0, VK_RIGHT));
  UnregisterHotKey(other, 1);
  const long still = Engine()->GetPosition();
  // Taken by the other window as plain keys (and handled: this thread took them).
  ASSERT_TRUE(PressKey(VK_RIGHT, other));
  ASSERT_TRUE(PressKey(VK_RETURN, other));
  EXPECT_NEAR(Engine()->GetPosition(), still, 100);
  EXPECT_EQ(EngineState(), engine::kStatePaused);
  DestroyWindow(other);
  ASSERT_TRUE(ActivateMainWindow());
}

TEST_F(PlayerBars, TitleBarDragsMinimisesMaximisesAndRestoresTheWindow) {
  ASSERT_TRUE(ActivateMainWindow());
  const RECT before = RectOf(MainHwnd());
  ASSERT_TRUE(DragFrom(TitleSurface(), 400, 13, 440, 43));
  const RECT moved = RectOf(MainHwnd());
  EXPECT_EQ(moved.left, before.left + 40);
  EXPECT_EQ(moved.top, before.top + 30);
  EXPECT_EQ(Width(moved), Width(before));
  EXPECT_EQ(RectOf(fw::WindowHandle(kTitleBar)).left, moved.left + 1);
  EXPECT_EQ(RectOf(fw::WindowHandle(kTitleBar)).top, moved.top + 1);
  EXPECT_EQ(RectOf(fw::WindowHandle(kControlBar)).top, moved.bottom - kBarHeight - 1);

  // Minimise is the button left of close.
  ASSERT_TRUE(ClickButton(TitleSurface(), *TitleBarButtons, 4));
  EXPECT_TRUE(WaitFor([] { return IsIconic(MainHwnd()) != 0; }));
  EXPECT_EQ(fw::GetProperty(kMainWindow, kMainWindowObject, fw::prop::WindowPlacement), 2);
  fw::SetProperty(kMainWindow, kMainWindowObject, fw::prop::WindowPlacement, 1);
  ASSERT_TRUE(WaitFor([] { return !IsIconic(MainHwnd()); }));
  ASSERT_TRUE(ActivateMainWindow());

  // Maximise and restore lie hidden under minimise; shown, they swap with each other.
  TitleBarButtons->SetVisible(2, 1);
  ASSERT_TRUE(ClickButton(TitleSurface(), *TitleBarButtons, 2));
  const RECT work = fw::WorkArea();
  EXPECT_TRUE(WaitFor([&] { return SameRect(work, RectOf(MainHwnd())); })) << Width(RectOf(MainHwnd()));
  EXPECT_EQ(TitleBarButtons->ButtonList[1].Visible, 0);
  EXPECT_EQ(TitleBarButtons->ButtonList[2].Visible, 1);
  EXPECT_EQ(Width(RectOf(fw::WindowHandle(kTitleBar))), Width(work) - 2);
  EXPECT_EQ(Width(RectOf(fw::WindowHandle(kControlBar))), Width(work) - 2);
  EXPECT_EQ(TitleBarButtons->ButtonList[0].Left, Width(work) - 2 - 30);

  ASSERT_TRUE(ClickButton(TitleSurface(), *TitleBarButtons, 3));
  EXPECT_TRUE(WaitFor([&] { return Width(RectOf(MainHwnd())) == Width(before); }));
  EXPECT_EQ(Height(RectOf(MainHwnd())), Height(before));
  EXPECT_EQ(TitleBarButtons->ButtonList[1].Visible, 1);
  EXPECT_EQ(TitleBarButtons->ButtonList[2].Visible, 0);
  TitleBarButtons->SetVisible(2, 0);
}

TEST_F(PlayerBars, CornerGripResizesTheWindowAndTheBarsFollow) {
  ASSERT_TRUE(ActivateMainWindow());
  const RECT before = RectOf(MainHwnd());
  // The video overlay covers the grips but for the window's outermost pixels.
  ASSERT_TRUE(DragFrom(fw::ControlHandle(kMainWindow, kMainGripBottomRight), 5, 5, 5 - 120, 5 - 60));
  const RECT after = RectOf(MainHwnd());
  ASSERT_EQ(Width(after), Width(before) - 120);
  ASSERT_EQ(Height(after), Height(before) - 60);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);

  const int w = Width(after), h = Height(after);
  const RECT bar = RectOf(fw::WindowHandle(kControlBar));
  EXPECT_EQ(bar.left, after.left + 1);
  EXPECT_EQ(Width(bar), w - 2);
  EXPECT_EQ(bar.top, after.top + h - kBarHeight - 1);
  EXPECT_EQ(Width(RectOf(fw::WindowHandle(kTitleBar))), w - 2);
  EXPECT_EQ(RectOf(fw::WindowHandle(kPlayListPanel)).left, after.left + w - kPlayListWidth - 1);
  EXPECT_EQ(Height(RectOf(fw::WindowHandle(kPlayListPanel))), h - 72);
  const RECT engineRect = ControlRect(kMainWindow, kMainEngine);
  EXPECT_EQ(Width(engineRect), w - 2);
  EXPECT_EQ(Height(engineRect), h - 2);
  const RECT overlay = ControlRect(kMainWindow, kMainVideoOverlay);
  EXPECT_TRUE(SameRect(overlay, engineRect));

  const RECT corner = ControlRect(kMainWindow, kMainGripBottomRight);
  EXPECT_EQ(corner.left, w - 6);
  EXPECT_EQ(corner.top, h - 6);
  EXPECT_EQ(Width(ControlRect(kMainWindow, kMainGripBottom)), w - 12);
  EXPECT_EQ(Width(ControlRect(kMainWindow, kMainGripTop)), w - 6);
  EXPECT_EQ(ControlRect(kMainWindow, kMainGripRight).left, w - 1);

  // The bar's own layout follows its width.
  EXPECT_EQ(ControlRect(kControlBar, kControlBarTimeLabel).left, w - 2 - 104);
  EXPECT_EQ(Width(ControlRect(kControlBar, kControlBarSeekSurface)), w - 2 - 104);
  EXPECT_EQ(ControlBarButtons->ButtonList[3].Left, w - 2 - 34);
  EXPECT_EQ(ControlBarButtons->ButtonList[4].Left, w - 2 - 102);
}

bool LiesAbove(HWND upper, HWND lower) {
  for (HWND w = GetWindow(lower, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
    if (w == upper) return true;
  return false;
}

// Back from full screen: the normal placement centred on the screen again (the full-screen layout
// that the size change runs first moves the window to the screen's top left), the bars along its
// edges.
void ExpectWindowedLayout(const RECT& windowed) {
  const RECT now = RectOf(MainHwnd());
  EXPECT_EQ(Width(now), Width(windowed));
  EXPECT_EQ(Height(now), Height(windowed));
  EXPECT_EQ(now.left, (GetSystemMetrics(SM_CXSCREEN) - Width(windowed)) / 2);
  EXPECT_EQ(now.top, (GetSystemMetrics(SM_CYSCREEN) - Height(windowed)) / 2);
  EXPECT_FALSE(GetWindowLongA(MainHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(RectOf(fw::WindowHandle(kTitleBar)).left, now.left + 1);
  EXPECT_EQ(RectOf(fw::WindowHandle(kTitleBar)).top, now.top + 1);
  EXPECT_EQ(RectOf(fw::WindowHandle(kControlBar)).top, now.bottom - kBarHeight - 1);
  EXPECT_EQ(Width(ControlRect(kMainWindow, kMainEngine)), Width(now) - 2);
  EXPECT_TRUE(SameRect(ControlRect(kMainWindow, kMainVideoOverlay), ControlRect(kMainWindow, kMainEngine)));
  EXPECT_FALSE(GetWindowLongA(fw::WindowHandle(kControlBar), GWL_EXSTYLE) & WS_EX_TOPMOST);
  // The bars lie above the main window again, once the window order keeps still.
  EXPECT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  for (fw::WindowId bar : {kControlBar, kTitleBar}) EXPECT_TRUE(LiesAbove(fw::WindowHandle(bar), MainHwnd())) << bar;
}

TEST_F(PlayerBars, FullScreenIsEnteredAndLeftAndLeftByItselfWhenTheClipEnds) {
  OpenClip();
  ASSERT_TRUE(ActivateMainWindow());
  const RECT windowed = RectOf(MainHwnd());
  HWND overlay = fw::ControlHandle(kMainWindow, kMainVideoOverlay);
  ASSERT_TRUE(Input([=] { return guidriver::DoubleClick(overlay, 40, 40); }));
  ASSERT_TRUE(WaitFor([] { return IsFullScreen == 1; }));
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  RECT full = RectOf(MainHwnd());
  EXPECT_EQ(full.left, 0);
  EXPECT_EQ(full.top, 0);
  EXPECT_EQ(Width(full), sw);
  EXPECT_EQ(Height(full), sh);
  // Really on top of every other window, the control bar with it and above it.
  EXPECT_TRUE(GetWindowLongA(MainHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(GetWindowLongA(fw::WindowHandle(kControlBar), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  EXPECT_TRUE(LiesAbove(fw::WindowHandle(kControlBar), MainHwnd()));
  EXPECT_FALSE(IsWindowVisible(fw::WindowHandle(kTitleBar)));
  EXPECT_FALSE(IsWindowVisible(fw::WindowHandle(kPlayListPanel)));
  EXPECT_EQ(fw::GetText(kMainWindow, kMenuFullScreen, fw::prop::MenuCaption), "退出全屏");
  EXPECT_EQ(Width(ControlRect(kMainWindow, kMainEngine)), sw);
  EXPECT_EQ(Height(ControlRect(kMainWindow, kMainEngine)), sh);

  // The overlay keeps the rectangle of the maximised windowed layout laid out first, nearly the
  // whole screen: over it the bar shows only 13 pixels, over the bar itself it shows whole.
  ASSERT_TRUE(PointAt(sw / 2, sh / 2));
  EXPECT_TRUE(WaitFor([&] { return RectOf(fw::WindowHandle(kControlBar)).top == sh - 13; }));
  ASSERT_TRUE(PointAt(sw / 2, sh - 4));
  EXPECT_TRUE(WaitFor([&] { return RectOf(fw::WindowHandle(kControlBar)).top == sh - kBarHeight; }));
  ASSERT_TRUE(PointAt(sw / 2, sh / 2));
  EXPECT_TRUE(WaitFor([&] { return RectOf(fw::WindowHandle(kControlBar)).top == sh - 13; }));

  ASSERT_TRUE(PressKey(VK_ESCAPE, MainHwnd()));
  ASSERT_TRUE(WaitFor([] { return IsFullScreen == 0; }));
  ExpectWindowedLayout(windowed);
  EXPECT_TRUE(IsWindowVisible(fw::WindowHandle(kTitleBar)));
  EXPECT_EQ(fw::GetText(kMainWindow, kMenuFullScreen, fw::prop::MenuCaption), "全屏");

  ASSERT_TRUE(PressKey(VK_SPACE, MainHwnd()));
  ASSERT_TRUE(WaitFor([] { return IsFullScreen == 1; }));
  // A click at the seek bar's right end: the clip ends and full screen goes by itself.
  ASSERT_TRUE(PointAt(sw / 2, sh - 4));
  ASSERT_TRUE(WaitFor([&] { return RectOf(fw::WindowHandle(kControlBar)).top == sh - kBarHeight; }));
  ASSERT_TRUE(ClickAt(SeekSurface(), Width(RectOf(SeekSurface())) - 2, 6));
  ASSERT_TRUE(WaitFor([] { return EngineState() == engine::kStateIdle; }, 4000));
  EXPECT_TRUE(WaitFor([] { return IsFullScreen == 0; }, 1000));
  ExpectWindowedLayout(windowed);
  EXPECT_TRUE(IsWindowVisible(fw::WindowHandle(kTitleBar)));
  EXPECT_TRUE(IsWindowVisible(fw::ControlHandle(kMainWindow, kMainEngine)));  // no background picture
}

// With nothing open, full screen ends at the next tick of the tracking timer: the placement, the
// layout and the order all come back (the main window was made topmost and back within a moment).
TEST_F(PlayerBars, FullScreenWithNothingOpenEndsAtOnceWithTheBarsAboveTheMainWindow) {
  Engine()->Close();
  ASSERT_TRUE(WaitFor([] { return EngineState() == engine::kStateIdle; }));
  ASSERT_TRUE(ActivateMainWindow());
  const RECT windowed = RectOf(MainHwnd());
  HWND overlay = fw::ControlHandle(kMainWindow, kMainVideoOverlay);
  ASSERT_TRUE(Input([=] { return guidriver::DoubleClick(overlay, 40, 40); }));
  ASSERT_TRUE(WaitFor([] { return IsFullScreen == 0 && IsWindowVisible(fw::WindowHandle(kTitleBar)); }));
  ExpectWindowedLayout(windowed);
  ASSERT_TRUE(ClickButton(ControlBarSurface(), *ControlBarButtons, 4));  // the bar takes a click
  ASSERT_TRUE(ClickButton(ControlBarSurface(), *ControlBarButtons, 4));
}

}  // namespace
