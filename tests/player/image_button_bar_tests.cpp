// ImageButtonBar on a fake drawing surface: hit edges, hidden buttons, looks and clicks.
#include "image_button_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_surface.h"

namespace {

using player::ImageButtonBar;

constexpr fw::WindowId kWindow = 0x52010ECE;
constexpr fw::ControlId kSurface = 0x16000201, kTemplate = 0x16000202;

std::vector<int> clicks;
void RecordClick(int number) { clicks.push_back(number); }

struct Looks {
  std::string normal, hover, pressed;
};
Looks LooksOf(const std::string& name, int width = 26, int height = 26) {
  return {fake::Picture(width, height, name + " normal"), fake::Picture(width, height, name + " hover"),
          fake::Picture(width, height, name + " pressed")};
}

class ImageButtonBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::Reset();
    clicks.clear();
    bar.Init(kWindow, kSurface, kWindow, kTemplate, RecordClick);
  }
  void Add(const Looks& looks, int left, int top, int hidden = 0, int value = 0) {
    bar.AddButton(looks.normal, looks.hover, looks.pressed, left, top, hidden, value);
  }
  // The picture button n's sprite shows.
  const std::string& Shown(int n) { return fake::Sprite(kWindow, kSurface, bar.ButtonList[n - 1].Sprite).picture; }

  ImageButtonBar bar;
  Looks play = LooksOf("play"), stop = LooksOf("stop"), list = LooksOf("list");
};

TEST_F(ImageButtonBarTest, EdgesAreOutsideTheButton) {
  Add(play, 320, 13);
  struct Case { int x, y, hit; } cases[] = {
      {320, 20, 0}, {321, 20, 1}, {346, 20, 0}, {345, 20, 1},  // left and right edges
      {330, 13, 0}, {330, 14, 1}, {330, 39, 0}, {330, 38, 1},  // top and bottom edges
      {321, 14, 1}, {345, 38, 1}, {0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(bar.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(ImageButtonBarTest, AddButtonMakesEachSpriteFromTheTemplate) {
  Add(play, 320, 13);
  Add(list, 973, 13, 0, 1);
  ASSERT_EQ(bar.Count(), 2);
  const fake::SpriteState& first = fake::Sprite(kWindow, kSurface, bar.ButtonList[0].Sprite);
  const fake::SpriteState& second = fake::Sprite(kWindow, kSurface, bar.ButtonList[1].Sprite);
  EXPECT_EQ(first.picture, play.normal);
  EXPECT_EQ(first.templateValue, 0);
  EXPECT_EQ(second.picture, list.normal);
  EXPECT_EQ(second.templateValue, 1);
  EXPECT_EQ(second.left, 973);
  EXPECT_EQ(bar.ButtonList[1].Width, 26);
  EXPECT_EQ(bar.ButtonList[1].Height, 26);
  EXPECT_EQ(bar.ButtonList[1].Visible, 1);
}

TEST_F(ImageButtonBarTest, HiddenButtonsAreNeverHitUntilShown) {
  Add(play, 320, 13);
  Add(LooksOf("pause"), 320, 13, 1);
  const fake::SpriteState& pause = fake::Sprite(kWindow, kSurface, bar.ButtonList[1].Sprite);
  EXPECT_FALSE(pause.visible);
  EXPECT_EQ(pause.left, player::kHiddenButtonPlace);
  EXPECT_EQ(pause.top, player::kHiddenButtonPlace);

  bar.SetVisible(1, 0);
  EXPECT_EQ(bar.HitTest(330, 20), 0);  // where both lie
  EXPECT_EQ(bar.HitTest(-9990, -9990), 0);
  bar.SetVisible(2, 1);
  EXPECT_EQ(bar.HitTest(330, 20), 2);
  EXPECT_TRUE(pause.visible);
  EXPECT_EQ(pause.left, 320);

  // Moving a hidden button places its sprite but keeps it out of hit tests.
  bar.SetLeft(1, 400);
  EXPECT_EQ(fake::Sprite(kWindow, kSurface, bar.ButtonList[0].Sprite).left, 400);
  EXPECT_EQ(bar.HitTest(410, 20), 0);
  // Numbers outside the list are ignored.
  bar.SetVisible(0, 1);
  bar.SetVisible(3, 1);
  bar.SetLeft(3, 1);
  bar.SetTop(-1, 1);
  EXPECT_EQ(bar.Count(), 2);
}

TEST_F(ImageButtonBarTest, PressAndReleaseOnTheSameButtonClicksOnce) {
  Add(play, 320, 13);
  Add(stop, 352, 12);
  EXPECT_EQ(bar.MouseMove(330, 20), 1);
  EXPECT_EQ(Shown(1), play.hover);
  EXPECT_EQ(bar.MouseDown(330, 20), 1);
  EXPECT_EQ(Shown(1), play.pressed);
  EXPECT_EQ(bar.MouseUp(331, 21), 1);
  EXPECT_EQ(Shown(1), play.hover);
  EXPECT_EQ(clicks, std::vector<int>{1});

  // A release over another button does not fire either.
  bar.MouseDown(330, 20);
  EXPECT_EQ(bar.MouseUp(360, 20), 1);
  EXPECT_EQ(clicks.size(), 1u);
  // Pressing off every button does nothing.
  EXPECT_EQ(bar.MouseDown(10, 10), 0);
  EXPECT_EQ(bar.MouseUp(10, 10), 0);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ImageButtonBarTest, ReleaseAfterLeavingAndComingBackStraightOntoTheButtonFires) {
  Add(play, 320, 13);
  bar.MouseDown(330, 20);
  // The pointer leaves the surface with the button held: no events, then comes back onto it.
  EXPECT_EQ(bar.MouseMove(335, 25), 1);
  EXPECT_EQ(Shown(1), play.pressed);  // a pressed button keeps its look
  bar.MouseUp(335, 25);
  EXPECT_EQ(clicks, std::vector<int>{1});

  // Leaving over empty surface resets the press, so a later release there does not fire.
  bar.MouseDown(330, 20);
  bar.MouseMove(5, 5);
  EXPECT_EQ(Shown(1), play.normal);
  EXPECT_EQ(bar.ButtonList[0].Pressed, 0);
  bar.MouseUp(330, 20);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ImageButtonBarTest, ScanStopsAtTheButtonHitSoLaterButtonsKeepTheirLook) {
  Add(play, 100, 10);
  Add(stop, 200, 10);
  Add(list, 300, 10);
  bar.MouseMove(310, 20);
  EXPECT_EQ(Shown(3), list.hover);
  bar.MouseMove(110, 20);  // straight from button 3 onto button 1
  EXPECT_EQ(Shown(1), play.hover);
  EXPECT_EQ(Shown(3), list.hover);
  EXPECT_EQ(bar.ButtonList[2].Hovered, 1);
  bar.MouseMove(210, 20);  // onto button 2: button 1 before it resets
  EXPECT_EQ(Shown(1), play.normal);
  EXPECT_EQ(Shown(3), list.hover);

  bar.MouseDown(210, 20);
  bar.ClearHover();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(bar.ButtonList[n - 1].Hovered, 0) << n;
    EXPECT_EQ(bar.ButtonList[n - 1].Pressed, 0) << n;
  }
  EXPECT_EQ(Shown(2), stop.normal);
  EXPECT_EQ(Shown(3), list.normal);
}

TEST(ImageButtonBarBeforeInit, AddsNothing) {
  fake::Reset();
  ImageButtonBar bar;
  bar.AddButton("26x26 a", "26x26 b", "26x26 c", 1, 1);
  EXPECT_EQ(bar.Count(), 0);
  EXPECT_TRUE(fake::Surface(0, 0).sprites.empty());
}

}  // namespace
