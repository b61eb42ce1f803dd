// The arithmetic of the main window's layout, the bars' own layouts and the time label.
#include "bar_layout.h"

#include <gtest/gtest.h>

#include "play_time.h"

namespace {

using player::kKeep;

// Checks the layout functions as plain arithmetic, with sizes going in and coordinates coming out,
// so no window has to exist. Places are written as left, top, width and height. The expected
// numbers fix the margins and button distances that the windows are later laid out with, so
// changing one in the layout code means changing it here too.
TEST(FloatingWindows, FollowTheMainWindowsEdges) {
  // The main window keeps a one-pixel rim: 1199 - 2 = 1197 wide, 600 - 2 = 598 high, starting at
  // 50 + 1 = 51. The play list starts 27 pixels below the window's top and is 72 shorter than it,
  // so it ends at 67 + 528 = 595, two pixels above the control bar at 597.
  player::FloatingPlaces p = player::PlaceFloatingWindows({50, 40, 1199, 600}, 42, 228);
  EXPECT_EQ(p.controlBarTop, 40 + 600 - 42 - 1);
  EXPECT_EQ(p.controlBarWidth, 1197);
  EXPECT_EQ(p.controlBarLeft, 51);
  EXPECT_EQ(p.titleBarWidth, 1197);
  EXPECT_EQ(p.titleBarLeft, 51);
  EXPECT_EQ(p.titleBarTop, 41);
  EXPECT_EQ(p.playListHeight, 528);
  EXPECT_EQ(p.playListTop, 67);
  EXPECT_EQ(p.playListLeft, 50 + 1199 - 228 - 1);
  EXPECT_EQ(p.engineWidth, 1197);
  EXPECT_EQ(p.engineHeight, 598);
}

TEST(BorderGrips, LieAlongTheEdgesAndInTheCorners) {
  const int w = 1199, h = 600;
  // kKeep marks a coordinate the function leaves undecided. Corner grips get only a position, side
  // grips keep their thickness, and the numbers 0 and 9, which name no grip, change nothing.
  struct Case { int edge; player::Place place; } cases[] = {
      {player::kGripTop, {6, 0, w - 6, kKeep}},          // reaches the right edge
      {player::kGripBottom, {6, h - 1, w - 12, kKeep}},
      {player::kGripLeft, {0, 6, kKeep, h - 12}},
      {player::kGripRight, {w - 1, 6, kKeep, h - 12}},
      {player::kGripTopLeft, {0, 0, kKeep, kKeep}},
      {player::kGripBottomLeft, {0, h - 6, kKeep, kKeep}},
      {player::kGripTopRight, {w - 6, 0, kKeep, kKeep}},
      {player::kGripBottomRight, {w - 6, h - 6, kKeep, kKeep}},
      {0, {kKeep, kKeep, kKeep, kKeep}},
      {9, {kKeep, kKeep, kKeep, kKeep}},
  };
  for (const Case& c : cases) {
    player::Place p = player::PlaceBorderGrip(c.edge, w, h);
    EXPECT_EQ(p.left, c.place.left) << c.edge;
    EXPECT_EQ(p.top, c.place.top) << c.edge;
    EXPECT_EQ(p.width, c.place.width) << c.edge;
    EXPECT_EQ(p.height, c.place.height) << c.edge;
  }
  // The top grip is 1193 wide and ends at 6 + 1193 = 1199, running on through the top right
  // corner; the bottom one is 1187 and stops before its corner.
  EXPECT_EQ(player::PlaceBorderGrip(player::kGripTop, w, h).width -
                player::PlaceBorderGrip(player::kGripBottom, w, h).width, 6);
}

TEST(FullScreenControlBar, PeeksOverTheOverlayAndShowsWholeElsewhere) {
  player::Place screen{0, 0, 1024, 768};
  // With the first argument true only the bar's upper 13 pixels stay on the screen, its top at
  // 755; otherwise all 42 show, from 726.
  EXPECT_EQ(player::FullScreenControlBarTop(true, screen, 42), 768 - 13);
  EXPECT_EQ(player::FullScreenControlBarTop(false, screen, 42), 768 - 42);
}

TEST(BarLayouts, ControlBarAndTitleBarFollowTheirWidth) {
  // Items at the right end keep a fixed distance from it: 900 - 104 = 796 for the time label,
  // where the seek surface also ends, 900 - 34 = 866 and 900 - 102 = 798 for the buttons.
  player::ControlBarLayout c = player::LayoutControlBar(900);
  EXPECT_EQ(c.buttonSurfaceWidth, 900);
  EXPECT_EQ(c.lineWidth, 900);
  EXPECT_EQ(c.timeLabelLeft, 796);
  EXPECT_EQ(c.seekSurfaceWidth, 796);
  EXPECT_EQ(c.playListButtonLeft, 866);
  EXPECT_EQ(c.searchButtonLeft, 798);

  // Each title button takes 30 pixels from the right: 1197 - 30 = 1167, then 1197 - 60 = 1137.
  player::TitleBarLayout t = player::LayoutTitleBar(1197);
  EXPECT_EQ(t.lineWidth, 1197);
  EXPECT_EQ(t.surfaceWidth, 1197);
  EXPECT_EQ(t.closeButtonLeft, 1167);
  EXPECT_EQ(t.otherButtonsLeft, 1137);
}

TEST(BarLayouts, CentredOffsetIsComputedInRealNumbers) {
  struct Case { int screen, size, offset; } cases[] = {
      {1920, 1199, 360},  // 960 - 599.5
      {1024, 1199, -87},  // truncated toward zero
      {1025, 1200, -87},  // 512.5 - 600; whole-number halves would give -88
      {1024, 1024, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(player::CentredOffset(c.screen, c.size), c.offset) << c.screen << " " << c.size;
}

TEST(PlayTime, HoursMinutesSecondsWithoutLeadingZeros) {
  // Part seconds are cut off, not rounded, so 59999 still reads 59 seconds. Hours do not wrap at a
  // day: 360000000 gives 100.
  struct Case { long ms; const char* text; } cases[] = {
      {3725000, "1:2:5"}, {59999, "0:0:59"}, {0, "0:0:0"},         {999, "0:0:0"},
      {60000, "0:1:0"},   {3600000, "1:0:0"}, {86399999, "23:59:59"}, {360000000, "100:0:0"},
  };
  for (const Case& c : cases) EXPECT_EQ(player::FormatPlayTime(c.ms), c.text) << c.ms;
  // The two times are joined by a single backslash, written doubled in the literal, in the order
  // of the arguments.
  EXPECT_EQ(player::FormatPlayTimes(59999, 3725000), "0:0:59\\1:2:5");
}

}  // namespace
