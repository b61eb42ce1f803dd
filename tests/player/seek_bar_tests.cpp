// SeekBar on a fake drawing surface: knob placement, values under x, drawing and the mouse.
#include "seek_bar.h"

#include <gtest/gtest.h>
#include <windowsx.h>

#include <vector>

#include "fake_surface.h"

namespace {

using player::SeekBar;

constexpr fw::WindowId kWindow = 0x52010ECE;
constexpr fw::ControlId kSurface = 0x16000101, kTemplate = 0x16000102;
constexpr COLORREF kBarColor = 0xFF8800;
constexpr COLORREF kPlayedColor = RGB(75, 200, 255);

std::vector<int> seeks;
void RecordSeek(int position) { seeks.push_back(position); }

LPARAM Point(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

class SeekBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::Reset();
    seeks.clear();
    fake::Surface(kWindow, kSurface).width = 600;
    fake::Surface(kWindow, kSurface).height = 12;
    bar.Create(kWindow, kSurface, kWindow, kTemplate, kBarColor, RecordSeek);
  }
  fake::SurfaceState& surface() { return fake::Surface(kWindow, kSurface); }
  fake::SpriteState& knob() { return fake::Sprite(kWindow, kSurface, bar.Knob); }
  // Right end of the n-th rectangle of the last drawing (0 track, 1 loaded, 2 played).
  int DrawnRight(int n) { return surface().drawn.at(n).right; }

  SeekBar bar;
};

TEST(SeekBarGeometry, KnobStaysOnTheSurface) {
  struct Case { double played; int knob, width, left; } cases[] = {
      {300, 12, 600, 294},   // centred on the played end
      {3, 12, 600, 3},       // near the start the left edge is the played end, not -3
      {0, 12, 600, 0},
      {5.9, 12, 600, 0},     // truncated toward zero: -0.1 gives 0
      {594, 12, 600, 588},   // right edge exactly at the surface's edge
      {595, 12, 600, 588},   // held at the right edge
      {600, 12, 600, 588},
      {-20, 12, 600, -20},   // a point left of the bar while the mouse is captured
  };
  for (const Case& c : cases)
    EXPECT_EQ(player::SeekKnobLeft(c.played, c.knob, c.width), c.left) << "played " << c.played;
  EXPECT_EQ(player::SeekKnobTop(12, 12), 0);
  EXPECT_EQ(player::SeekKnobTop(12, 13), 0);  // 6.5 - 6 truncated
  EXPECT_EQ(player::SeekTrackTop(13), 4);
  EXPECT_EQ(player::SeekTrackBottom(13), 8);
}

TEST(SeekBarGeometry, ValueUnderX) {
  struct Case { int maximum, width, x, value; } cases[] = {
      {60000, 600, 150, 15000}, {60000, 600, 0, 0},     {60000, 600, 600, 60000},
      {60000, 600, 700, 70000},  // outside the bar: passed on unchanged
      {60000, 600, -50, -5000},
      {0, 600, 150, 0},          // nothing open
      {60000, 0, 150, 0},        // a surface without width
      {3725000, 796, 398, 1862500},
  };
  for (const Case& c : cases)
    EXPECT_EQ(player::SeekValueUnderX(c.maximum, c.width, c.x), c.value) << c.maximum << " " << c.width << " " << c.x;
  EXPECT_EQ(player::SeekPixelsPerUnit(600, 0), 0.0);
  EXPECT_EQ(player::SeekPixelsPerUnit(600, 60000), 0.01);
}

TEST_F(SeekBarTest, CreateMakesTheKnobFromTheTemplateAndDraws) {
  EXPECT_EQ(bar.Knob, 1);
  EXPECT_EQ(knob().width, 12);  // the knob picture carried by the program
  EXPECT_EQ(knob().height, 12);
  EXPECT_EQ(knob().picture, fake::Template(kWindow, kTemplate).picture);
  EXPECT_EQ(knob().left, 0);
  EXPECT_EQ(knob().top, 0);
  ASSERT_EQ(surface().drawn.size(), 3u);
  EXPECT_EQ(surface().drawn[0].fill, kBarColor);
  EXPECT_EQ(surface().drawn[0].left, 0);
  EXPECT_EQ(surface().drawn[0].top, 4);
  EXPECT_EQ(surface().drawn[0].right, 600);
  EXPECT_EQ(surface().drawn[0].bottom, 8);
  EXPECT_EQ(surface().drawn[2].fill, kPlayedColor);
  EXPECT_EQ(surface().drawn[2].line, kPlayedColor);
  EXPECT_EQ(SeekBar::ShadeColor(0), kPlayedColor);
}

TEST_F(SeekBarTest, PositionDrawsThePlayedPartAndAClickSeeks) {
  bar.SetMaximum(60000);
  bar.SetPosition(30000);
  EXPECT_EQ(DrawnRight(2), 300);
  EXPECT_EQ(knob().left, 294);
  EXPECT_TRUE(seeks.empty());  // setting the position never reports

  EXPECT_EQ(bar.HandleMessage(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Point(150, 6)), 1);
  EXPECT_EQ(seeks, std::vector<int>{15000});
  EXPECT_EQ(bar.Position, 15000);
  EXPECT_EQ(DrawnRight(2), 150);
  EXPECT_EQ(knob().left, 144);
  EXPECT_EQ(bar.Dragging, 0);
}

TEST_F(SeekBarTest, DraggingTheKnobSeeksOnEveryMoveUntilTheButtonComesUp) {
  bar.SetMaximum(60000);
  bar.SetPosition(30000);
  // Moves without a drag change nothing but still report the value under x.
  EXPECT_EQ(bar.Drag(400, 6), 40000);
  EXPECT_EQ(bar.HandleMessage(nullptr, WM_MOUSEMOVE, 0, Point(400, 6)), 1);
  EXPECT_TRUE(seeks.empty());
  EXPECT_EQ(bar.Position, 30000);
  // A left button up without a drag goes on to the window.
  EXPECT_EQ(bar.HandleMessage(nullptr, WM_LBUTTONUP, 0, Point(400, 6)), 0);

  EXPECT_EQ(bar.HandleMessage(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Point(300, 6)), 1);  // on the knob
  EXPECT_EQ(bar.Dragging, 1);
  EXPECT_TRUE(seeks.empty());
  bar.HandleMessage(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Point(310, 6));
  bar.HandleMessage(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Point(450, 6));
  EXPECT_EQ(seeks, (std::vector<int>{31000, 45000}));
  EXPECT_EQ(knob().left, 444);
  EXPECT_EQ(DrawnRight(2), 450);

  EXPECT_EQ(bar.HandleMessage(nullptr, WM_LBUTTONUP, 0, Point(450, 6)), 1);
  EXPECT_EQ(bar.Dragging, 0);
  bar.HandleMessage(nullptr, WM_MOUSEMOVE, 0, Point(500, 6));
  EXPECT_EQ(seeks.size(), 2u);
}

TEST_F(SeekBarTest, KnobHitTestIncludesItsEdgesAndASecondPressEndsTheDrag) {
  bar.SetMaximum(60000);
  bar.SetPosition(30000);  // knob 294..306, 0..12
  struct Case { int x, y; bool onKnob; } cases[] = {
      {294, 0, true}, {306, 12, true}, {293, 6, false}, {307, 6, false}, {300, 13, false}, {300, -1, false},
  };
  for (const Case& c : cases) {
    seeks.clear();
    bar.SetPosition(30000);
    bar.Dragging = 0;
    bar.Press(c.x, c.y);
    EXPECT_EQ(bar.Dragging, c.onKnob ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(seeks.empty(), c.onKnob) << c.x << "," << c.y;
  }
  bar.SetPosition(30000);
  bar.Dragging = 0;
  bar.Press(300, 6);
  bar.Press(300, 6);
  EXPECT_EQ(bar.Dragging, 0);
  bar.Dragging = 1;
  bar.EndDrag();
  EXPECT_EQ(bar.Dragging, 0);
}

TEST_F(SeekBarTest, PointLeftOfTheBarDuringCaptureIsNegativeNotFarPastTheEnd) {
  bar.SetMaximum(60000);
  bar.SetPosition(0);
  bar.Press(3, 6);  // on the knob at the left end
  ASSERT_EQ(bar.Dragging, 1);
  bar.HandleMessage(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Point(-30, 6));
  ASSERT_EQ(seeks.size(), 1u);
  EXPECT_EQ(seeks[0], -3000);
  EXPECT_EQ(knob().left, -30);
}

TEST_F(SeekBarTest, MaximumAloneDoesNotRedrawAndLoadedPartIsSeparate) {
  bar.SetMaximum(60000);
  bar.SetPosition(30000);
  int clears = surface().clears;
  bar.SetMaximum(120000);
  EXPECT_EQ(surface().clears, clears);
  EXPECT_EQ(bar.Position, 0);
  EXPECT_EQ(bar.PlayedPixels, 0.0);
  EXPECT_EQ(knob().left, 294);  // still drawn as before

  bar.SetPosition(60000, 90000);
  EXPECT_EQ(surface().clears, clears + 1);
  EXPECT_EQ(DrawnRight(2), 300);
  EXPECT_EQ(DrawnRight(1), 450);
  EXPECT_EQ(surface().drawn[1].fill, 0xFF8800u);

  bar.SetPosition(std::nullopt, 30000);  // only the loaded part moves
  EXPECT_EQ(bar.Position, 60000);
  EXPECT_EQ(DrawnRight(2), 300);
  EXPECT_EQ(DrawnRight(1), 150);
  EXPECT_EQ(bar.LoadedPosition, 30000);
}

TEST_F(SeekBarTest, NothingOpenKeepsEverythingAtZero) {
  bar.SetMaximum(0);
  bar.SetPosition(0, 0);
  EXPECT_EQ(DrawnRight(1), 0);
  EXPECT_EQ(DrawnRight(2), 0);
  EXPECT_EQ(knob().left, 0);
  EXPECT_EQ(bar.Press(150, 6), 0);
  EXPECT_EQ(seeks, std::vector<int>{0});
  EXPECT_EQ(DrawnRight(2), 150);  // drawn to the pressed point until the next SetPosition
  bar.SetPosition(0);
  EXPECT_EQ(DrawnRight(2), 0);
}

TEST_F(SeekBarTest, OtherMessagesAreNotConsumed) {
  for (UINT message : {WM_RBUTTONDOWN, WM_LBUTTONDBLCLK, WM_PAINT, WM_MOUSELEAVE})
    EXPECT_EQ(bar.HandleMessage(nullptr, message, 0, Point(10, 6)), 0) << message;
  EXPECT_TRUE(seeks.empty());
}

}  // namespace
