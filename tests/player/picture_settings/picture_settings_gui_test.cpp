// PictureSettingsWindow among the player's windows in this process, over the real engine paused on
// a clip of four coloured quadrants: what its creation makes, its place over MainWindow, the
// sliders reaching engine settings 214-217 and changing the painted frame, and the check boxes
// and gradient buttons under real mouse input.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/run_player.h"
#include "engine/media_engine.h"
#include "fw/canvas.h"
#include "fw/translucency.h"
#include "fw/window.h"
#include "global_objects.h"
#include "gui_driver.h"
#include "handlers.h"
#include "main_window_without_update_check.h"
#include "media_engine_control.h"
#include "test_support.h"
#include "windows/window_ids.h"

namespace {

using namespace player;

constexpr DWORD kWaitMs = 8000;

// Entry i belongs to PictureCheckBoxes[i]; the creation test compares their handles index by
// index, so both orders must stay the same.
const fw::ControlId kBoxCanvases[4] = {kPictureSettingsCheckBox1, kPictureSettingsCheckBox2,
                                       kPictureSettingsCheckBox3, kPictureSettingsCheckBox4};

// Pairs a slider with the engine setting its handler writes. The name serves the failure trace
// alone.
struct SliderCase {
  const char* name;
  fw::ControlId slider;
  int setting;
};
const SliderCase kSliders[] = {
    {"brightness", kPictureSettingsBrightnessSlider, engine::kSettingBrightness},
    {"contrast", kPictureSettingsContrastSlider, engine::kSettingContrast},
    {"saturation", kPictureSettingsSaturationSlider, engine::kSettingSaturation},
    {"hue", kPictureSettingsHueSlider, engine::kSettingHue},
};

engine::IMediaEngine* Engine() { return MediaEngine(); }
// Without an engine the answer is "?", which equals none of the numbers the slider test expects,
// so that test fails on a comparison instead of reading through a null pointer.
std::string Setting(int setting) { return Engine() ? Engine()->GetConfig(setting) : std::string("?"); }
HWND Settings() { return fw::WindowHandle(kPictureSettingsWindow); }
HWND Control(fw::ControlId id) { return fw::ControlHandle(kPictureSettingsWindow, id); }

// Goes through the handler ShowPictureSettings, then waits for visibility and for a window order
// that has stopped changing, since the real clicks that follow need the window on top. The results
// of the waits are dropped here; a window that stays hidden shows up as a failure in the caller's
// checks.
void BringSettingsUp() {
  ShowPictureSettings(fw::Event());
  guidriver::BringToFront(Settings());
  guidriver::WaitFor([] { return IsWindowVisible(Settings()) != 0; }, kWaitMs);
  guidriver::WaitForStillWindowOrder(kWaitMs);
}

// What the engine shows, sampled over its window where no other window covers it.
struct Frame {
  // In the order of the points given to Painted. Two frames can be compared index by index when
  // both were read at the same points.
  std::vector<COLORREF> samples;
  // The mean of (r + g + b) / 3, from 0 to 255. A pure red sample counts 85, as does a pure blue
  // one. No samples give 0.
  double Luminance() const {
    double sum = 0;
    for (COLORREF c : samples) sum += (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3.0;
    return samples.empty() ? 0 : sum / samples.size();
  }
  // The mean distance of the samples from Luminance(), a measure of contrast. Greys of 50 and 150
  // have the mean 100 and a spread of 50; a frame of one brightness has 0.
  double Spread() const {
    const double mean = Luminance();
    double sum = 0;
    for (COLORREF c : samples) sum += std::fabs((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3.0 - mean);
    return samples.empty() ? 0 : sum / samples.size();
  }
  // The mean gap between the largest and the smallest channel: 0 for any grey, 255 for pure red.
  // It falls towards 0 as the saturation is taken out.
  double Chroma() const {
    double sum = 0;
    for (COLORREF c : samples) {
      const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
      sum += std::max({r, g, b}) - std::min({r, g, b});
    }
    return samples.empty() ? 0 : sum / samples.size();
  }
  // The mean over the samples of the three channel differences added up, so it runs from 0 to 765.
  // (10, 20, 30) against (20, 10, 60) gives 10 + 10 + 30 = 50. Pairs are formed up to the shorter
  // list, but the sum is divided by this frame's own count, so both frames should come from the
  // same points.
  double DifferenceFrom(const Frame& other) const {
    double sum = 0;
    for (size_t i = 0; i < samples.size() && i < other.samples.size(); ++i)
      sum += std::abs(GetRValue(samples[i]) - GetRValue(other.samples[i])) +
             std::abs(GetGValue(samples[i]) - GetGValue(other.samples[i])) +
             std::abs(GetBValue(samples[i]) - GetBValue(other.samples[i]));
    return samples.empty() ? 0 : sum / samples.size();
  }
};

// GW_CHILD gives the topmost child of the host control, which is taken as the window the engine
// paints in. The result is null while the host or its child does not exist.
HWND EngineWindow() {
  HWND host = fw::ControlHandle(kMainWindow, kMainEngine);
  return host ? GetWindow(host, GW_CHILD) : nullptr;
}

// Takes screen coordinates, because GetWindowRect answers in them. The whole rectangle of a
// visible window counts as cover, however translucent the window is.
bool Covered(POINT screen) {
  for (fw::WindowId w : {kPictureSettingsWindow, kControlBar, kTitleBar, kPlayListPanel}) {
    HWND hwnd = fw::WindowHandle(w);
    RECT r;
    if (hwnd && IsWindowVisible(hwnd) && GetWindowRect(hwnd, &r) && PtInRect(&r, screen)) return true;
  }
  return false;
}

// The points of the engine window that show the picture (not its black bars) and that no other
// window covers, on a grid.
std::vector<POINT> PicturePoints() {
  std::vector<POINT> points;
  HWND window = EngineWindow();
  RECT client{};
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  // The grid starts 8 pixels in and steps by 16: a client height of 480 gives the rows 8, 24 and
  // so on to 456, 29 in all. A client smaller than the margins gives no points.
  for (int y = 8; y < client.bottom - 8; y += 16)
    for (int x = 8; x < client.right - 8; x += 16) {
      POINT p = {x, y};
      // The copy p moves to screen coordinates for Covered, while x and y stay in client
      // coordinates for GetPixel and for the returned list.
      ClientToScreen(window, &p);
      const COLORREF c = GetPixel(dc, x, y);
      // The three channels are added: a black bar gives about 0 and is dropped, a pure red pixel
      // gives 255 and is kept.
      if (!Covered(p) && GetRValue(c) + GetGValue(c) + GetBValue(c) > 90) points.push_back({x, y});
    }
  ReleaseDC(window, dc);
  return points;
}

// Reads the given points and does not choose them anew, so a frame that has turned dark is still
// sampled where the bright one was.
Frame Painted(const std::vector<POINT>& points) {
  Frame frame;
  HWND window = EngineWindow();
  HDC dc = GetDC(window);
  for (const POINT& p : points) frame.samples.push_back(GetPixel(dc, p.x, p.y));
  ReleaseDC(window, dc);
  return frame;
}

// A real click at a point of the control (the driver waits until the control lies on top there).
void Click(HWND hwnd, int x, int y) { EXPECT_TRUE(guidriver::Click(hwnd, x, y)); }

// Moves the slider with a real click at one of its ends (0 at the left, 100 at the right).
void ClickSliderEnd(fw::ControlId slider, bool right) {
  HWND hwnd = Control(slider);
  RECT r{};
  GetClientRect(hwnd, &r);
  // The client rectangle's right edge lies outside the control: with a width of 100 the last
  // column that can be clicked is 99.
  Click(hwnd, right ? r.right - 1 : 0, r.bottom / 2);
}

// The tests share one player and one settings window, set up once for the suite. What a test
// changes is still there for the next, so they put sliders back to 50 and leave the boxes
// unchecked; the creation test, for one, expects four unchecked boxes.
class PictureSettings : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PreparePlayer();
    ASSERT_TRUE(fw::LoadWindow(playertest::MainWindowDefWithoutUpdateCheck()));
    HWND main = fw::WindowHandle(kMainWindow);
    // The main window has to become active before the wait below, as its first activation is what
    // loads the settings window.
    guidriver::BringToFront(main);
    SetForegroundWindow(main);
    ASSERT_TRUE(guidriver::WaitFor([] { return fw::IsWindowLoaded(kPictureSettingsWindow); }, kWaitMs))
        << "MainWindow's first activation loads the picture settings";
    PlayChosenFile(testsupport::BuildPath("tests/engine/media/clip.avi"));
    ASSERT_TRUE(guidriver::WaitFor([] { return Engine() && Engine()->GetState() == engine::kStatePlaying; }, kWaitMs));
    // A paused clip keeps one frame on the screen, so differences between samples come from the
    // settings and not from the clip moving on. The engine has to report playing first, which the
    // wait above ensures.
    Engine()->Pause();
    ASSERT_TRUE(guidriver::WaitFor([] { return Engine()->GetState() == engine::kStatePaused; }, kWaitMs));
    // The painted frame follows the reported state a little later: the clip's colours are shown.
    ASSERT_TRUE(guidriver::WaitFor([] { return Painted(PicturePoints()).Chroma() > 80; }, kWaitMs));
  }
};

TEST_F(PictureSettings, CreationMakesTheBoxesTheButtonsAndTheTranslucency) {
  ASSERT_EQ(PictureCheckBoxes.size(), 4u);
  const char* texts[4] = {"3D模式", "画质增强", "画质对比", "硬件加速"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(PictureCheckBoxes[i]->Text, texts[i]);
    EXPECT_EQ(PictureCheckBoxes[i]->GetHandle(), Control(kBoxCanvases[i]));
    // A COLORREF holds blue in its high byte, so 0xFF8800 is red 0, green 136, blue 255. It is the
    // frame colour of a box without hover; a hovered one has 0xFFFF00 at this corner.
    EXPECT_EQ(fw::CanvasPixel(kPictureSettingsWindow, kBoxCanvases[i], 2, 2), COLORREF(0xFF8800));
    EXPECT_EQ(PictureCheckBoxes[i]->IsChecked(), 0);
  }
  ASSERT_EQ(PictureButtons->GradientButtons.size(), 2u);
  const struct {
    const char* caption;
    int left, top;
  } buttons[] = {{"恢复默认", 5, 112}, {"完成调整", 256, 112}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(buttons[i].caption);
    const GradientButton& b = PictureButtons->GradientButtons[i];
    EXPECT_EQ(b.Caption, buttons[i].caption);
    EXPECT_EQ(fw::GetProperty(kPictureSettingsWindow, b.ButtonControlId, fw::prop::Left), buttons[i].left);
    EXPECT_EQ(fw::GetProperty(kPictureSettingsWindow, b.ButtonControlId, fw::prop::Top), buttons[i].top);
    EXPECT_EQ(fw::GetProperty(kPictureSettingsWindow, b.ButtonControlId, fw::prop::Width), 90);
    EXPECT_EQ(fw::GetProperty(kPictureSettingsWindow, b.ButtonControlId, fw::prop::Height), 24);
    // The label 按钮's colours 3, 2 and 1.
    EXPECT_EQ(b.Colors.FirstColor, COLORREF(0x23150C));
    EXPECT_EQ(b.Colors.SecondColor, COLORREF(0xC06000));
    EXPECT_EQ(b.Colors.ThirdColor, COLORREF(0xFF8800));
    // The frame is blended from the three colours: the first goes 10/255 towards the second,
    // giving 0x29170B, and that goes 25/255 towards the third, giving 0x3D2209.
    EXPECT_EQ(fw::CanvasPixel(kPictureSettingsWindow, b.ButtonControlId, 0, 12), COLORREF(0x3D2209)) << "frame";
  }
  EXPECT_EQ(fw::GetWindowAlpha(kPictureSettingsWindow), 150);
}

TEST_F(PictureSettings, ShownCentredOverMainWindow) {
  const struct {
    int left, top, width, height, expectedLeft, expectedTop;
  } cases[] = {
      {100, 100, 1199, 600, 523, 329},
      {0, 0, 801, 501, 224, 179},
  };
  for (const auto& c : cases) {
    // Nothing puts the main window back after the last case, so a later test has to take its
    // picture points anew and not rely on places found during the setup.
    fw::SetProperty(kMainWindow, kMainWindowObject, fw::prop::Left, c.left);
    fw::SetProperty(kMainWindow, kMainWindowObject, fw::prop::Top, c.top);
    fw::SetProperty(kMainWindow, kMainWindowObject, fw::prop::Width, c.width);
    fw::SetProperty(kMainWindow, kMainWindowObject, fw::prop::Height, c.height);
    ShowPictureSettings(fw::Event());
    RECT r{};
    GetWindowRect(Settings(), &r);
    EXPECT_EQ(r.left, c.expectedLeft);
    EXPECT_EQ(r.top, c.expectedTop);
    EXPECT_EQ(r.right - r.left, 352);
    EXPECT_TRUE(IsWindowVisible(Settings()));
  }
}

TEST_F(PictureSettings, EachSliderWritesItsSetting) {
  BringSettingsUp();
  for (const SliderCase& s : kSliders) {
    SCOPED_TRACE(s.name);
    // 73 is neither an end nor the middle, so it cannot be mistaken for a value left by another
    // step. The event is raised directly and the setting is read right after it, without a wait.
    fw::SetProperty(kPictureSettingsWindow, s.slider, fw::prop::SliderPosition, 73);
    fw::RaiseEvent(kPictureSettingsWindow, s.slider, fw::ev::SliderChanged);
    EXPECT_EQ(Setting(s.setting), "73");
    // Real clicks at the ends, and back to the middle.
    ClickSliderEnd(s.slider, true);
    // A real click arrives through the message queue, so here the setting has to be waited for.
    EXPECT_TRUE(guidriver::WaitFor([&] { return Setting(s.setting) == "100"; }, kWaitMs)) << Setting(s.setting);
    ClickSliderEnd(s.slider, false);
    EXPECT_TRUE(guidriver::WaitFor([&] { return Setting(s.setting) == "0"; }, kWaitMs)) << Setting(s.setting);
    fw::SetProperty(kPictureSettingsWindow, s.slider, fw::prop::SliderPosition, 50);
    fw::RaiseEvent(kPictureSettingsWindow, s.slider, fw::ev::SliderChanged);
    EXPECT_EQ(Setting(s.setting), "50");
  }
  // Only the slider's own setting moves.
  ClickSliderEnd(kPictureSettingsHueSlider, true);
  EXPECT_EQ(Setting(engine::kSettingBrightness), "50");
  EXPECT_EQ(Setting(engine::kSettingContrast), "50");
  EXPECT_EQ(Setting(engine::kSettingSaturation), "50");
  // Hue goes back to the middle because the next test takes the frame it finds as the plain one.
  fw::SetProperty(kPictureSettingsWindow, kPictureSettingsHueSlider, fw::prop::SliderPosition, 50);
  fw::RaiseEvent(kPictureSettingsWindow, kPictureSettingsHueSlider, fw::ev::SliderChanged);
}

TEST_F(PictureSettings, SlidersChangeTheFrameTheEnginePaints) {
  BringSettingsUp();
  // Chosen once, while the picture is plain. Choosing again at the darkest setting would drop the
  // points whose colour sum fell to 90 or less, and the frames could no longer be compared point
  // by point.
  const std::vector<POINT> points = PicturePoints();
  const Frame plain = Painted(points);
  ASSERT_GT(plain.samples.size(), 40u);
  ASSERT_GT(plain.Chroma(), 80) << "the clip's coloured quadrants";
  const struct {
    const char* name;
    fw::ControlId slider;
    bool right;
    // Gets the plain frame first and the current one second. The limits are far apart from the
    // plain frame on purpose of the measure: brightness must move the mean by more than 30 of 255,
    // contrast must halve the spread, saturation must leave under a quarter of the chroma.
    bool (*changed)(const Frame& plain, const Frame& now);
  } cases[] = {
      {"brightest", kPictureSettingsBrightnessSlider, true,
       [](const Frame& p, const Frame& n) { return n.Luminance() > p.Luminance() + 30; }},
      {"darkest", kPictureSettingsBrightnessSlider, false,
       [](const Frame& p, const Frame& n) { return n.Luminance() < p.Luminance() - 30; }},
      {"no contrast", kPictureSettingsContrastSlider, false,
       [](const Frame& p, const Frame& n) { return n.Spread() < p.Spread() / 2; }},
      {"no saturation", kPictureSettingsSaturationSlider, false,
       [](const Frame& p, const Frame& n) { return n.Chroma() < p.Chroma() / 4; }},
      {"hue half way round", kPictureSettingsHueSlider, true,
       [](const Frame& p, const Frame& n) { return n.DifferenceFrom(p) > 100; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickSliderEnd(c.slider, c.right);
    Frame now;
    // The predicate stores each sampled frame in now, so after a timeout the message prints the
    // figures of the last frame tried.
    EXPECT_TRUE(guidriver::WaitFor([&] { return c.changed(plain, now = Painted(points)); }, kWaitMs))
        << "luminance " << now.Luminance() << " (" << plain.Luminance() << "), spread " << now.Spread() << " ("
        << plain.Spread() << "), chroma " << now.Chroma() << " (" << plain.Chroma() << "), difference "
        << now.DifferenceFrom(plain);
    // Back to the middle: the plain frame again.
    fw::SetProperty(kPictureSettingsWindow, c.slider, fw::prop::SliderPosition, 50);
    fw::RaiseEvent(kPictureSettingsWindow, c.slider, fw::ev::SliderChanged);
    // A difference under 10 of 765 counts as the plain frame again. Each case must get back there,
    // since the next one is measured against the same plain frame.
    EXPECT_TRUE(guidriver::WaitFor([&] { return (now = Painted(points)).DifferenceFrom(plain) < 10; }, kWaitMs))
        << now.DifferenceFrom(plain);
  }
}

TEST_F(PictureSettings, CheckBoxesToggleTheirLookAndNothingElseAndLoseTheHoverOffThem) {
  BringSettingsUp();
  const std::string before[4] = {Setting(214), Setting(215), Setting(216), Setting(217)};
  HWND canvas = Control(kPictureSettingsCheckBox2);
  // Onto the box, and on over it once the main window's tracking timer has seen the pointer there
  // (until then the hover timer takes the hover of a first move away again).
  guidriver::MoveMouse(canvas, 7, 9);
  ASSERT_TRUE(guidriver::WaitFor([&] { return WindowUnderCursor == canvas; }, kWaitMs));
  guidriver::MoveMouse(canvas, 9, 9);
  EXPECT_TRUE(guidriver::WaitFor(
      [] { return fw::CanvasPixel(kPictureSettingsWindow, kPictureSettingsCheckBox2, 2, 2) == 0xFFFF00; }, kWaitMs))
      << "hovered frame";
  Click(canvas, 9, 9);
  EXPECT_TRUE(guidriver::WaitFor([] { return PictureCheckBoxes[1]->IsChecked() == 1; }, kWaitMs));
  // The neighbouring box did not react to the click.
  EXPECT_EQ(PictureCheckBoxes[0]->IsChecked(), 0);
  // Off the box: the next tick of the hover timer takes the hover away.
  guidriver::MoveMouse(Settings(), 200, 2);
  EXPECT_TRUE(guidriver::WaitFor(
      [] { return fw::CanvasPixel(kPictureSettingsWindow, kPictureSettingsCheckBox2, 2, 2) == 0xFF8800; }, kWaitMs));
  // Leaving the box takes away the hover alone; the check mark stays until the second click, which
  // also leaves the shared window unchecked for later tests.
  EXPECT_EQ(PictureCheckBoxes[1]->Hovered, 0);
  EXPECT_EQ(PictureCheckBoxes[1]->IsChecked(), 1);
  const std::string after[4] = {Setting(214), Setting(215), Setting(216), Setting(217)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]);
  // Away from the first click's point: a second press there would come as a double click.
  Click(canvas, 60, 9);
  EXPECT_TRUE(guidriver::WaitFor([] { return PictureCheckBoxes[1]->IsChecked() == 0; }, kWaitMs));
}

TEST_F(PictureSettings, GradientButtonsFadeUnderThePointerRestoreDefaultsAndFinish) {
  BringSettingsUp();
  // 80 differs from the default of 50, so the button's effect can be told from sliders that were
  // never moved.
  for (const SliderCase& s : kSliders) fw::SetProperty(kPictureSettingsWindow, s.slider, fw::prop::SliderPosition, 80);
  Click(Control(kPictureSettingsCheckBox1), 9, 9);
  Click(Control(kPictureSettingsCheckBox4), 9, 9);
  // The box clicked last is waited for; the first box's click was sent earlier, so its state is
  // then checked directly.
  ASSERT_TRUE(guidriver::WaitFor([] { return PictureCheckBoxes[3]->IsChecked() == 1; }, kWaitMs));
  ASSERT_EQ(PictureCheckBoxes[0]->IsChecked(), 1);

  // GetHandle counts buttons from 1, while GradientButtons is indexed from 0: number 1 is element
  // 0.
  HWND restore = PictureButtons->GetHandle(1);
  HWND done = PictureButtons->GetHandle(2);
  const fw::ControlId restoreCanvas = PictureButtons->GradientButtons[0].ButtonControlId;
  guidriver::MoveMouse(restore, 45, 12);
  // The fade's last frame starts its gradient at BlendColor(third, second, 60).
  EXPECT_TRUE(guidriver::WaitFor(
      [&] {
        // The blend goes 60/255 from 0xFF8800 towards 0xC06000: blue 255 - 63 * 60 / 255 is 240
        // (0xF0), green 136 - 40 * 60 / 255 is 126 (0x7E). The tolerance of 14 covers the
        // gradient's step to row 1, and the normal look, with blue near 0x29 there, stays far
        // outside it.
        const COLORREF c = fw::CanvasPixel(kPictureSettingsWindow, restoreCanvas, 3, 1);
        return std::abs(int(GetRValue(c)) - 0x00) < 14 && std::abs(int(GetGValue(c)) - 0x7E) < 14 &&
               std::abs(int(GetBValue(c)) - 0xF0) < 14 && PictureButtons->GradientButtons[0].Hovered == 1;
      },
      kWaitMs));
  Click(restore, 45, 12);
  for (const SliderCase& s : kSliders) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(guidriver::WaitFor(
        [&] { return fw::GetProperty(kPictureSettingsWindow, s.slider, fw::prop::SliderPosition) == 50; }, kWaitMs));
  }
  for (ImageCheckBox* box : PictureCheckBoxes) EXPECT_EQ(box->IsChecked(), 0);
  EXPECT_TRUE(IsWindowVisible(Settings())) << "恢复默认 keeps the window";

  // Finishing hides the window without unloading it, which is why the slider positions can be read
  // again after the next show.
  Click(done, 45, 12);
  EXPECT_TRUE(guidriver::WaitFor([] { return !IsWindowVisible(Settings()); }, kWaitMs));
  EXPECT_TRUE(fw::IsWindowLoaded(kPictureSettingsWindow)) << "hidden, not closed";
  // Shown again as it was left.
  BringSettingsUp();
  EXPECT_EQ(fw::GetProperty(kPictureSettingsWindow, kPictureSettingsBrightnessSlider, fw::prop::SliderPosition), 50);
}

}  // namespace
