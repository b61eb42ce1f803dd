// The check box and the gradient buttons on real canvases of a test window: the check box's four
// looks (state picture and frame colour) by pixels through real message sequences, its text
// placement; BlendColor and the gradient buttons' looks, caption shift, fade and its interruption,
// release numbers and the numbered operations at and beyond their ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/player_art.h"
#include "art_resources.h"
#include "fw/canvas.h"
#include "fw/subclass.h"
#include "fw/window.h"
#include "gradient_button_group.h"
#include "image_check_box.h"
#include "test_support.h"

namespace {

using player::GradientButtonGroup;
using player::ImageCheckBox;

constexpr fw::WindowId kTestWindow = 0x52019301;
constexpr fw::ObjectId kTestWindowObject = 0x06019301;
constexpr fw::ControlId kBoxCanvas = 0x16930001;
constexpr fw::ControlId kReferenceCanvas = 0x16930002;
constexpr fw::ControlId kButtonHost = 0x16930003;
constexpr fw::ControlId kFadeTimer = 0x16930004;

constexpr COLORREF kBack = RGB(24, 28, 32);
constexpr COLORREF kBoxText = RGB(255, 40, 40);
constexpr COLORREF kCaption = RGB(250, 250, 250);

// The player's gradient colours (the label 按钮's 3, 2 and 1).
constexpr COLORREF kFirst = 0x23150C, kSecond = 0xC06000, kThird = 0xFF8800;

// Declared ahead because kEvents binds it, while its body needs the fade variables defined further
// down.
void OnFadeTimer(const fw::Event&);

// The box and the reference canvas have the same size and colours, so their pixels can be compared
// directly. The host of the buttons is hidden and smaller than they are; its textColor is the
// colour the captions are searched for. The timer's short interval lets it tick while a fade is
// still running.
const fw::ControlDef kControls[] = {
    {.id = kBoxCanvas, .kind = fw::Kind::Canvas, .name = "box", .x = 10, .y = 10, .w = 100, .h = 18,
     .textColor = kBoxText, .backColor = kBack},
    {.id = kReferenceCanvas, .kind = fw::Kind::Canvas, .name = "reference", .x = 10, .y = 40, .w = 100, .h = 18,
     .textColor = kBoxText, .backColor = kBack},
    {.id = kButtonHost, .kind = fw::Kind::Canvas, .name = "host", .x = 150, .y = 10, .w = 40, .h = 16,
     .shown = false, .textColor = kCaption, .backColor = kBack},
    {.id = kFadeTimer, .kind = fw::Kind::Timer, .name = "timer", .shown = false, .interval = 1},
};
const fw::EventBinding kEvents[] = {{kFadeTimer, fw::ev::TimerFired, OnFadeTimer}};
const fw::WindowDef kWindow = {.id = kTestWindow, .object = kTestWindowObject, .name = "widgets", .x = 40, .y = 40,
                               .w = 420, .h = 200, .backColor = kBack, .frameless = true, .controls = kControls,
                               .events = kEvents};

// The shift picks the channel: 0 for red, 8 for green, 16 for blue, as a COLORREF is laid out
// 0x00BBGGRR.
int Channel(COLORREF c, int shift) { return int((c >> shift) & 0xFF); }

std::string Hex(COLORREF c) {
  char text[16];
  // Prints blue, green, red, the same order as the colour constants here, so a failure message can
  // be compared with them as it stands. The cast matches the %lX format.
  snprintf(text, sizeof text, "0x%06lX", (unsigned long)c);
  return text;
}

// Within `tolerance` on each channel.
::testing::AssertionResult Near(COLORREF expected, COLORREF actual, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(Channel(expected, shift) - Channel(actual, shift)) > tolerance)
      return ::testing::AssertionFailure() << "expected " << Hex(expected) << ", got " << Hex(actual);
  return ::testing::AssertionSuccess();
}

// The colour a top-to-bottom gradient from `top` to `bottom` over `height` rows has at row y.
COLORREF GradientRow(COLORREF top, COLORREF bottom, int y, int height) {
  // Each channel is interpolated in whole numbers. From 0x23150C to 0xC06000 over 24 rows, row 1
  // has blue 35 + 157 / 24 = 41, green 21 + 75 / 24 = 24 and red 12 - 12 / 24 = 12, together
  // 0x29180C. Row 0 is the top colour; the bottom colour itself would come at y equal to height,
  // one past the last row.
  COLORREF c = 0;
  for (int shift : {0, 8, 16})
    c |= COLORREF(Channel(top, shift) + (Channel(bottom, shift) - Channel(top, shift)) * y / height) << shift;
  return c;
}

struct Ink {
  // Starts inside out, so the first picked pixel sets all four sides through min and max. With no
  // pick right stays -1, which Any() reports.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Any() const { return right >= 0; }
};

// The bounding box of the pixels the predicate picks on a canvas.
template <class Pick>
Ink InkOf(fw::ControlId canvas, int width, int height, Pick pick) {
  Ink ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pick(fw::CanvasPixel(kTestWindow, canvas, x, y))) {
        // The sides are inclusive: a single pixel at x = 5 gives left and right both 5.
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// Picks pixels close to the text colour (255, 40, 40). Smoothed edges count when they are more
// than about 55 percent text: red goes from 24 in the background to 255 and must exceed 150.
bool IsBoxText(COLORREF c) { return Channel(c, 0) > 150 && Channel(c, 8) < 110 && Channel(c, 16) < 110; }
// The button colours have a red channel of at most 12, so neither gradient nor frame can be taken
// for caption ink.
bool IsCaption(COLORREF c) { return Channel(c, 0) > 200 && Channel(c, 8) > 200 && Channel(c, 16) > 200; }

class PictureWidgets : public ::testing::Test {
 protected:
  // One window serves the whole suite. The box tests draw on the same canvas in turn, and the
  // button tests destroy their groups at the end so that no button canvases remain for the next.
  static void SetUpTestSuite() { ASSERT_TRUE(fw::LoadWindow(kWindow)); }
};

// ---- ImageCheckBox ----

HWND g_toggledCanvas = nullptr;
std::vector<int> g_toggles;
void RecordToggle(HWND canvas, int32_t checked) {
  g_toggledCanvas = canvas;
  g_toggles.push_back(checked);
}

ImageCheckBox* g_box = nullptr;
// The owner's part: the canvas's mouse messages go to the box first.
LRESULT CALLBACK BoxSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // A message the box has handled ends here with 0 and does not reach the canvas's default
  // procedure. With no box set, everything goes on to the default.
  if (g_box && g_box->HandleMessage(hwnd, message, wParam, lParam)) return 0;
  return fw::DefaultSubclassProc(hwnd, message, wParam, lParam);
}

// Whether the box canvas shows state picture `index` (0-3) inside its frame, as the picture drawn
// alone at 2, 2 on the reference canvas shows it.
bool ShowsPicture(const ImageCheckBox& box, int index) {
  // The reference is cleared first, so the picture lies on the same background as in the box.
  // Pixels 3 to 14 are compared for exact equality; the ring at 2 and 15 is left out because its
  // colour changes with the hover, which FrameIs checks.
  fw::CanvasClear(kTestWindow, kReferenceCanvas);
  fw::CanvasDrawPicture(kTestWindow, kReferenceCanvas, box.StatePictures[index], 2, 2);
  for (int y = 3; y < 15; ++y)
    for (int x = 3; x < 15; ++x)
      if (fw::CanvasPixel(kTestWindow, kBoxCanvas, x, y) != fw::CanvasPixel(kTestWindow, kReferenceCanvas, x, y))
        return false;
  return true;
}

// The frame round the picture: its four corners and two side middles all in one colour.
bool FrameIs(COLORREF colour) {
  // The frame is the outline of a 14 by 14 square whose outer pixels lie at 2 and 15.
  const int points[][2] = {{2, 2}, {15, 2}, {2, 15}, {15, 15}, {8, 2}, {2, 8}};
  for (const auto& p : points)
    if (fw::CanvasPixel(kTestWindow, kBoxCanvas, p[0], p[1]) != colour) return false;
  return true;
}

TEST_F(PictureWidgets, CheckBoxLooksFollowTheMouseMessages) {
  ImageCheckBox box;
  // Set before the subclass goes in, since BoxSubclass forwards messages through this pointer.
  g_box = &box;
  g_toggles.clear();
  box.Create(kTestWindow, kBoxCanvas, "画质增强", 0, 0, RecordToggle);
  HWND canvas = box.GetHandle();
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(fw::InstallSubclass(canvas, BoxSubclass, 1, 0));
  for (int i = 0; i < 4; ++i) ASSERT_NE(box.StatePictures[i], 0) << "state picture " << i + 1;
  // The four pictures tell the looks apart.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // Paints picture i over the box canvas and compares it with every picture j. If two of them
      // looked the same, the steps below could pass with the wrong state.
      fw::CanvasClear(kTestWindow, kBoxCanvas);
      fw::CanvasDrawPicture(kTestWindow, kBoxCanvas, box.StatePictures[i], 2, 2);
      EXPECT_EQ(ShowsPicture(box, j), i == j) << i << " against " << j;
    }
  // The loop painted over the canvas, so the box has to draw its own look again before the first
  // step.
  box.Draw();

  // Each step continues from the one before, and toggles holds the reports collected so far. A
  // press arms the box and a release toggles it; the release without a press reports the unchanged
  // 1 again, which is why the list reads 1, 1 before the last release adds 0.
  const struct {
    const char* step;
    UINT message;        // 0: SetHover(0) from outside
    int picture;         // 0-based: unchecked, unchecked hovered, checked, checked hovered
    COLORREF frame;
    std::vector<int> toggles;
  } steps[] = {
      {"created", WM_NULL, 0, 0xFF8800, {}},
      {"mouse over it", WM_MOUSEMOVE, 1, 0xFFFF00, {}},
      {"pressed", WM_LBUTTONDOWN, 1, 0xFFFF00, {}},
      {"released: checked", WM_LBUTTONUP, 3, 0xFFFF00, {1}},
      {"pointer gone", 0, 2, 0xFF8800, {1}},
      {"a release without a press: reported, not toggled", WM_LBUTTONUP, 2, 0xFF8800, {1, 1}},
      {"pressed again", WM_LBUTTONDOWN, 2, 0xFF8800, {1, 1}},
      {"released: unchecked", WM_LBUTTONUP, 0, 0xFF8800, {1, 1, 0}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    if (s.message == 0)
      box.SetHover(0);
    else if (s.message != WM_NULL)
      SendMessageA(canvas, s.message, s.message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(8, 8));
    // SendMessage to a window of the same thread returns after its procedure has run, so the look
    // can be checked without a wait.
    EXPECT_TRUE(ShowsPicture(box, s.picture));
    EXPECT_TRUE(FrameIs(s.frame));
    EXPECT_EQ(g_toggles, s.toggles);
  }
  EXPECT_EQ(g_toggledCanvas, canvas);
  EXPECT_EQ(box.IsChecked(), 0);
  // The box is a local variable: the subclass and the global pointer must both be gone before it
  // leaves scope, or a later mouse message would reach a dead object.
  fw::RemoveSubclass(canvas, BoxSubclass, 1);
  g_box = nullptr;
}

TEST_F(PictureWidgets, CheckBoxSetCheckedRedrawsOnlyOnAChange) {
  ImageCheckBox box;
  box.Create(kTestWindow, kBoxCanvas, "3D模式", 0, 0, nullptr);
  // A mark that only a redraw removes.
  fw::SetProperty(kTestWindow, kBoxCanvas, fw::prop::CanvasLineColor, int(RGB(0, 255, 0)));
  // Drawn in row 1 at the right, clear of the frame that starts at 2, 2. The pixel at 94, 1 turns
  // back to kBack when the canvas is cleared for a redraw, and stays green otherwise.
  fw::CanvasLine(kTestWindow, kBoxCanvas, 90, 1, 98, 1);
  box.SetChecked(0);
  EXPECT_EQ(fw::CanvasPixel(kTestWindow, kBoxCanvas, 94, 1), RGB(0, 255, 0)) << "redrawn for the same value";
  box.SetChecked(1);
  EXPECT_EQ(fw::CanvasPixel(kTestWindow, kBoxCanvas, 94, 1), kBack);
  EXPECT_TRUE(ShowsPicture(box, 2));
  box.SetHover(1);
  EXPECT_TRUE(ShowsPicture(box, 3));
  EXPECT_TRUE(FrameIs(0xFFFF00));
}

TEST_F(PictureWidgets, CheckBoxTextPlaces) {
  const int width = 100;
  const std::string text = "硬件加速";
  const int textWidth = fw::CanvasTextWidth(kTestWindow, kBoxCanvas, text);
  const int textHeight = fw::CanvasTextHeight(kTestWindow, kBoxCanvas, text);
  ASSERT_GT(textWidth, 0);
  // Alignment 0 centres the text, 1 starts it at 18, just past the box's frame, 2 ends it at the
  // right edge, and 7 stands for other values, which start at 0. With a text 48 wide the cells
  // would start at 26, 18, 52 and 0.
  const struct {
    int alignment;
    int left;  // where the text cell starts
  } cases[] = {
      {0, int(width / 2.0 - textWidth / 2.0)},
      {1, 18},
      {2, width - textWidth},
      {7, 0},
  };
  // The text is centred on row 9 of the 18 rows: a height of 12 or 13 gives top 3 alike, as the
  // division drops the half.
  const int top = 9 - textHeight / 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    // The boxes share one canvas, so the ink bounds also fail if creating a box leaves the text of
    // the previous one behind.
    ImageCheckBox box;
    box.Create(kTestWindow, kBoxCanvas, text, 0, c.alignment, nullptr);
    // The ink lies within the text's cell, and fills most of its width.
    const Ink ink = InkOf(kBoxCanvas, width, 18, IsBoxText);
    ASSERT_TRUE(ink.Any());
    // Glyphs rarely fill their cell exactly; up to 3 pixels are allowed on the left and 4 on the
    // right.
    EXPECT_GE(ink.left, c.left);
    EXPECT_LE(ink.left, c.left + 3);
    EXPECT_LE(ink.right, c.left + textWidth);
    EXPECT_GE(ink.right, c.left + textWidth - 4);
    EXPECT_GE(ink.top, top);
    EXPECT_LE(ink.bottom, top + textHeight);
  }
}

// ---- GradientButtonGroup ----

TEST(BlendColor, Table) {
  // An alpha of 0 gives the first colour and 255 the second; between them each channel moves by
  // alpha / 255 of the distance, with the fraction cut off. For 0xFF8800 towards 0xC06000 at 60,
  // blue is 255 - 14.8 = 240.2, so 0xF0, and green is 136 - 9.4 = 126.6, so 0x7E and not 0x7F.
  const struct {
    COLORREF a, b;
    int alpha;
    COLORREF blend;
  } cases[] = {
      {0x000000, 0xFFFFFF, 128, 0x808080},
      {0x23150C, 0xC06000, 0, 0x23150C},
      {0x23150C, 0xC06000, 255, 0xC06000},
      {0xFF8800, 0xC06000, 60, 0xF07E00},
      {0xC06000, 0x23150C, 30, 0xAD5701},
      {GradientButtonGroup::BlendColor(kFirst, kSecond, 10), kThird, 25, 0x3D2209},
      {GradientButtonGroup::BlendColor(kThird, kSecond, 10), kFirst, 25, 0xE67A01},
      // Each channel on its own: nothing spills into the next.
      {0x0000FF, 0x00FF00, 255, 0x00FF00},
      {0xFFFFFF, 0xFFFFFF, 77, 0xFFFFFF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GradientButtonGroup::BlendColor(c.a, c.b, c.alpha), c.blend)
        << std::hex << c.a << " " << c.b << " " << std::dec << c.alpha;
}

std::vector<int> g_buttons;
void RecordButton(int32_t button) { g_buttons.push_back(button); }

GradientButtonGroup* g_fading = nullptr;
bool g_leaveDuringFade = false;
bool g_leftDuringFade = false;
// While a fade waits: the pointer has gone elsewhere (the owner's timer calls Hover).
void OnFadeTimer(const fw::Event&) {
  // The timer ticks throughout the suite, so a tick does something only after a test has set both
  // the flag and the group.
  if (!g_leaveDuringFade || !g_fading) return;
  // Cleared before Hover is called, so the leaving happens once, even if another tick arrives
  // while that call is running.
  g_leaveDuringFade = false;
  g_leftDuringFade = true;
  g_fading->Hover(nullptr);
}

// The colours at both ends of the gradient and the single colour of the frame.
struct Look {
  COLORREF top, bottom, frame;
};

// A button canvas shows the look: the gradient's first and last rows inside the frame, the frame.
void ExpectLook(fw::ControlId canvas, const Look& look) {
  const int w = fw::GetProperty(kTestWindow, canvas, fw::prop::Width);
  const int h = fw::GetProperty(kTestWindow, canvas, fw::prop::Height);
  // Rows 0 and h - 1 belong to the frame, so rows 1 and h - 2 are the outermost of the gradient.
  // Column 3 keeps clear of the side frame and of the centred caption. The gradient may be off by
  // 5 per channel for rounding, while the frame colour below must match exactly.
  EXPECT_TRUE(Near(GradientRow(look.top, look.bottom, 1, h), fw::CanvasPixel(kTestWindow, canvas, 3, 1), 5)) << "top";
  EXPECT_TRUE(Near(GradientRow(look.top, look.bottom, h - 2, h), fw::CanvasPixel(kTestWindow, canvas, 3, h - 2), 5))
      << "bottom";
  for (const auto& p : {std::make_pair(0, h / 2), std::make_pair(w - 1, h / 2), std::make_pair(w / 2, 0),
                        std::make_pair(3, h - 1)})
    EXPECT_EQ(Hex(fw::CanvasPixel(kTestWindow, canvas, p.first, p.second)), Hex(look.frame)) << p.first << "," << p.second;
}

// The normal look runs from the first colour to the second. Its frame is that first colour blended
// 10 towards the second and then 25 towards the third.
const Look kNormal = {0x23150C, 0xC06000, 0x3D2209};
// Pressed runs from the third colour to the second. The frame is blended the same way from the
// other end: 0xFF8800 goes 10 towards 0xC06000, giving 0xFC8600, then 25 towards 0x23150C, giving
// 0xE67A01.
const Look kPressed = {0xFF8800, 0xC06000, 0xE67A01};
// The fade's last frame: the top is the third colour blended 60 towards the second, the bottom is
// the second blended 30 towards the first. The frame is that of the pressed look.
const Look kHoveredEnd = {0xF07E00, 0xAD5701, 0xE67A01};

TEST_F(PictureWidgets, GradientButtonLooksAndCaptionShift) {
  GradientButtonGroup group;
  group.Init(kTestWindow, kButtonHost, RecordButton);
  group.AddButton("恢复默认", kFirst, kSecond, kThird, 120, 60, 90, 24);
  group.AddButton("完成调整", kFirst, kSecond, kThird, 220, 60, 90, 24);
  ASSERT_EQ(group.GradientButtons.size(), 2u);
  const fw::ControlId one = group.GradientButtons[0].ButtonControlId;
  HWND oneHandle = group.GetHandle(1);
  ASSERT_NE(oneHandle, nullptr);
  EXPECT_TRUE(IsWindowVisible(oneHandle));
  EXPECT_EQ(fw::GetProperty(kTestWindow, one, fw::prop::Left), 120);
  EXPECT_EQ(fw::GetProperty(kTestWindow, one, fw::prop::Width), 90);
  EXPECT_EQ(fw::GetProperty(kTestWindow, one, fw::prop::Height), 24);

  ExpectLook(one, kNormal);
  const Ink normal = InkOf(one, 90, 24, IsCaption);
  ASSERT_TRUE(normal.Any());
  EXPECT_NEAR((normal.left + normal.right) / 2.0, 45, 3) << "centred";

  group.Press(oneHandle);
  ExpectLook(one, kPressed);
  const Ink pressed = InkOf(one, 90, 24, IsCaption);
  // The pressed caption sits 2 pixels further right and down. Comparing ink with ink avoids any
  // assumption about the font's measures.
  EXPECT_EQ(pressed.left, normal.left + 2);
  EXPECT_EQ(pressed.top, normal.top + 2);

  // Hover returns once the fade has run to its end, so the final look is checked straight away.
  EXPECT_EQ(group.Hover(oneHandle), 2);
  EXPECT_EQ(group.GradientButtons[0].Hovered, 1);
  ExpectLook(one, kHoveredEnd);
  const Ink hovered = InkOf(one, 90, 24, IsCaption);
  EXPECT_EQ(hovered.left, normal.left);
  EXPECT_EQ(hovered.top, normal.top);
  // The second button was left alone, and the first goes back once the pointer is elsewhere.
  ExpectLook(group.GradientButtons[1].ButtonControlId, kNormal);
  // One call does both: it returns the button that was left to the normal look and fades in the
  // one now under the pointer.
  group.Hover(group.GetHandle(2));
  ExpectLook(one, kNormal);
  ExpectLook(group.GradientButtons[1].ButtonControlId, kHoveredEnd);
  EXPECT_EQ(group.GradientButtons[0].Hovered, 0);
  EXPECT_TRUE(g_buttons.empty()) << "only a release calls back";
  group.Destroy();
}

TEST_F(PictureWidgets, LeavingDuringTheFadeEndsItAtOnceInTheNormalLook) {
  GradientButtonGroup group;
  group.Init(kTestWindow, kButtonHost, RecordButton);
  group.AddButton("恢复默认", kFirst, kSecond, kThird, 120, 100, 90, 24);
  g_fading = &group;
  g_leftDuringFade = false;
  g_leaveDuringFade = true;
  // The timer ticks inside this call and OnFadeTimer calls Hover(nullptr) on the same group. The
  // inner call draws the normal look, and the outer one must then stop, or its next fade frame
  // would paint the hover back.
  group.Hover(group.GetHandle(1));
  g_fading = nullptr;
  // Without a tick during the fade, the checks below would say nothing about an interruption.
  ASSERT_TRUE(g_leftDuringFade) << "the timer did not tick during the fade";
  EXPECT_EQ(group.GradientButtons[0].Hovered, 0);
  ExpectLook(group.GradientButtons[0].ButtonControlId, kNormal);
  group.Destroy();
}

TEST_F(PictureWidgets, ReleaseCallsBackWithTheNumberOrOneMoreThanTheCount) {
  GradientButtonGroup group;
  group.Init(kTestWindow, kButtonHost, RecordButton);
  group.AddButton("恢复默认", kFirst, kSecond, kThird, 120, 140, 90, 24);
  group.AddButton("完成调整", kFirst, kSecond, kThird, 220, 140, 90, 24);
  // The list is shared by the tests of this file, so numbers from earlier releases have to go
  // first.
  g_buttons.clear();
  group.Release(group.GetHandle(2));
  ExpectLook(group.GradientButtons[1].ButtonControlId, kHoveredEnd);
  group.Release(nullptr);
  group.Release(fw::WindowHandle(kTestWindow));
  // The second button reports 2. A null handle and a window that is not a button both report 3,
  // the count of two plus one.
  EXPECT_EQ(g_buttons, (std::vector<int>{2, 3, 3}));
  group.Destroy();
}

TEST_F(PictureWidgets, NumberedOperationsInsideAndOutsideTheButtons) {
  GradientButtonGroup group;
  group.Init(kTestWindow, kButtonHost, RecordButton);
  group.AddButton("甲", kFirst, kSecond, kThird, 10, 160, 40, 20);
  group.AddButton("乙", kFirst, kSecond, kThird, 60, 160, 40, 20);
  // A number out of range gives a handle with all bits set, not null, so a null check alone does
  // not detect it.
  const HWND outside = reinterpret_cast<HWND>(-1);
  // One below the first number, a negative one, and one past the last of two buttons. The setters
  // must leave both buttons as they are, which the count and the normal look below confirm.
  for (int n : {0, -1, 3}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(group.GetHandle(n), outside);
    EXPECT_EQ(group.GetText(n), "");
    EXPECT_EQ(group.Remove(n), 0);
    group.SetText(n, "丙");
    group.SetColors(n, 0x0000FF);
    group.Move(n, 1, 1);
  }
  EXPECT_EQ(group.GradientButtons.size(), 2u);

  // Text and colours are stored only; a move draws the normal look with them.
  group.SetText(2, "丁");
  // The nullopt keeps the second colour, as the gradient expected after the move still ends in
  // kSecond.
  group.SetColors(2, 0x0000FF, std::nullopt, 0x00FF00);
  EXPECT_EQ(group.GetText(2), "丁");
  const fw::ControlId second = group.GradientButtons[1].ButtonControlId;
  ExpectLook(second, kNormal);
  // The top comes before the left here, and nullopt keeps the left at 60.
  group.Move(2, 170, std::nullopt);
  EXPECT_EQ(fw::GetProperty(kTestWindow, second, fw::prop::Top), 170);
  EXPECT_EQ(fw::GetProperty(kTestWindow, second, fw::prop::Left), 60);
  ExpectLook(second, {0x0000FF, kSecond, GradientButtonGroup::BlendColor(
                                             GradientButtonGroup::BlendColor(0x0000FF, kSecond, 10), 0x00FF00, 25)});

  // Removing the first destroys its canvas; the second becomes number 1.
  const fw::ControlId first = group.GradientButtons[0].ButtonControlId;
  // Returns 1 for a removal, against 0 for the numbers out of range above. Numbers follow the
  // position in the list, so those held for later buttons shift down by one.
  EXPECT_EQ(group.Remove(1), 1);
  EXPECT_EQ(fw::ControlHandle(kTestWindow, first), nullptr);
  EXPECT_EQ(group.GetText(1), "丁");
  EXPECT_EQ(group.GetText(2), "");

  GradientButtonGroup copy = group.Copy();
  copy.SetText(1, "戊");
  EXPECT_EQ(group.GetText(1), "丁") << "a copy has its own captions";
  group.Destroy();
  EXPECT_TRUE(group.GradientButtons.empty());
}

}  // namespace
