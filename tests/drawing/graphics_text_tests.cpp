// Graphics: drawing and measuring text with fonts and string formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/graphics.h"
#include "drawing/region.h"
#include "drawing/string_format.h"
#include "gdiplus_test_env.h"

namespace {

using namespace drawing;
using drawingtest::Canvas;

constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;
// Given to StringFormat::Create as its flags, this keeps text on one line even when the layout is
// narrower.
constexpr int32_t kNoWrap = 0x1000;

// The box around every pixel that is not the background; Width 0 when none.
struct InkBox {
  // The limits start inside out so that the first ink pixel replaces all four through min and max.
  // Without ink, right stays below left.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  // Both edges are part of the box, hence the + 1: ink in a single column has width 1.
  int Width() const { return right < left ? 0 : right - left + 1; }
};

// Scans the whole canvas for pixels that differ from exact white, so faint antialiased edges count
// as ink. The canvas must therefore be white before the text is drawn.
InkBox Ink(Canvas& canvas) {
  InkBox box;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.Pixel(x, y) == kWhite) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

class GraphicsTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size is in pixels, so the fixed limits in these tests do not depend on the screen's DPI.
    // A fatal failure in SetUp keeps the test body from running.
    ASSERT_TRUE(font_.CreateFromFamilyName("宋体", 16, FontStyleRegular, UnitPixel));
    ASSERT_TRUE(brush_.Create(kBlack));
  }
  Font font_;
  SolidBrush brush_;
};

TEST_F(GraphicsTextTest, TextIsDrawnOnlyInsideItsMeasuredBox) {
  const char* texts[] = {"Vantiro", "播放器", "打开文件 1.mp4"};
  for (const char* text : texts) {
    Canvas canvas(220, 60);
    // Zero width and height set no limit, so the text is neither wrapped nor cut and the measured
    // box shows its natural size.
    RectF layout{10, 10, 0, 0};
    RectF box{};
    ASSERT_TRUE(canvas.graphics().MeasureString(text, font_, layout, nullptr, box));
    EXPECT_EQ(box.X, 10.0f);
    EXPECT_EQ(box.Y, 10.0f);
    ASSERT_TRUE(canvas.graphics().DrawString(text, font_, brush_, layout));
    InkBox ink = Ink(canvas);
    // Must come before the edge checks: without ink, left and top are huge and right and bottom
    // are -1, so all four checks below would pass on a blank canvas.
    ASSERT_GT(ink.Width(), 0) << text;
    // One pixel of slack on each side allows for antialiasing and for rounding the float box to
    // whole pixels.
    EXPECT_GE(ink.left, static_cast<int>(box.X) - 1) << text;
    EXPECT_GE(ink.top, static_cast<int>(box.Y) - 1) << text;
    EXPECT_LE(ink.right, static_cast<int>(box.X + box.Width) + 1) << text;
    EXPECT_LE(ink.bottom, static_cast<int>(box.Y + box.Height) + 1) << text;
  }
}

TEST_F(GraphicsTextTest, MeasuredWidthsGrowWithTheText) {
  Canvas canvas(4, 4);
  float last = 0;
  // Each text extends the one before, so each width must exceed the last. The steps go from ASCII
  // into Chinese to cover multi-byte characters as well.
  for (const char* text : {"a", "ab", "abc", "abc播", "abc播放器"}) {
    RectF box{};
    ASSERT_TRUE(canvas.graphics().MeasureString(text, font_, RectF{}, nullptr, box));
    EXPECT_GT(box.Width, last) << text;
    EXPECT_GT(box.Height, 10.0f);
    last = box.Width;
  }
  RectF wide_box{};
  // The escapes spell the same characters as the last narrow text. Equal widths show that the
  // narrow call decoded its bytes into those characters.
  ASSERT_TRUE(canvas.graphics().MeasureStringW(L"abc\u64AD\u653E\u5668", font_, RectF{}, nullptr, wide_box));
  EXPECT_EQ(wide_box.Width, last);
}

TEST_F(GraphicsTextTest, AlignmentPlacesTheTextInItsLayout) {
  struct Case {
    int32_t align, line_align;
    int min_left, max_left, min_top, max_top;
  };
  // The ranges bound the top left corner of the ink and leave room for font differences. If ABC is
  // about 30 wide, centring it in 200 starts it near (200 - 30) / 2 = 85, within 70 to 95.
  const Case cases[] = {
      {StringAlignmentNear, StringAlignmentNear, 0, 6, 0, 8},
      {StringAlignmentCenter, StringAlignmentCenter, 70, 95, 20, 40},
      {StringAlignmentFar, StringAlignmentFar, 150, 199, 40, 79},
  };
  for (const Case& c : cases) {
    StringFormat format;
    ASSERT_TRUE(format.Create());
    ASSERT_TRUE(format.SetAlign(c.align));
    ASSERT_TRUE(format.SetLineAlign(c.line_align));
    Canvas canvas(200, 80);
    ASSERT_TRUE(canvas.graphics().DrawString("ABC", font_, brush_, RectF{0, 0, 200, 80}, &format));
    InkBox ink = Ink(canvas);
    EXPECT_GE(ink.left, c.min_left) << c.align;
    EXPECT_LE(ink.left, c.max_left) << c.align;
    EXPECT_GE(ink.top, c.min_top) << c.line_align;
    EXPECT_LE(ink.top, c.max_top) << c.line_align;
  }
}

TEST_F(GraphicsTextTest, LongTextWrapsInANarrowLayoutUnlessTold) {
  const char text[] = "打开文件或URL 打开文件或URL 打开文件或URL";
  Canvas canvas(4, 4);
  RectF one_line{}, wrapped{}, unwrapped{};
  // The unbounded measurement is the yardstick: its width proves that 80 is too narrow, and its
  // height is that of one line.
  ASSERT_TRUE(canvas.graphics().MeasureString(text, font_, RectF{}, nullptr, one_line));
  ASSERT_TRUE(canvas.graphics().MeasureString(text, font_, RectF{0, 0, 80, 400}, nullptr, wrapped));
  StringFormat no_wrap;
  ASSERT_TRUE(no_wrap.Create(kNoWrap));
  ASSERT_TRUE(canvas.graphics().MeasureString(text, font_, RectF{0, 0, 80, 400}, &no_wrap, unwrapped));
  EXPECT_GT(one_line.Width, 80.0f);
  EXPECT_LE(wrapped.Width, 80.0f);
  // Two lines would be about twice the single height, so a minimum of 2.5 asks for at least three.
  EXPECT_GE(wrapped.Height, 2.5f * one_line.Height);
  EXPECT_EQ(unwrapped.Height, one_line.Height);

  // Without a layout box the text runs on from its corner on one line.
  Canvas wide(400, 40);
  ASSERT_TRUE(wide.graphics().DrawString(text, font_, brush_));
  InkBox ink = Ink(wide);
  EXPECT_GT(ink.Width(), 200);
  // A second line of this 16-pixel font would put ink below row 24.
  EXPECT_LT(ink.bottom, 24);
}

TEST_F(GraphicsTextTest, AbsentTextsEmptyFontsAndEmptyBuffers) {
  Canvas canvas(40, 20);
  EXPECT_FALSE(canvas.graphics().DrawStringW(nullptr, font_, brush_));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_FALSE(canvas.graphics().DrawString(nullptr, font_, brush_));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // A Font that was never created has no native font behind it, so drawing and measuring with it
  // must fail.
  Font no_font;
  EXPECT_FALSE(canvas.graphics().DrawString("abc", no_font, brush_));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  RectF box{1, 2, 3, 4};
  EXPECT_FALSE(canvas.graphics().MeasureString("abc", no_font, RectF{}, nullptr, box));
  // Checked last, so it covers all the refused draws above: none may leave a mark.
  EXPECT_EQ(Ink(canvas).Width(), 0);
}

TEST_F(GraphicsTextTest, CharacterRangesAreMeasuredIntoNewRegions) {
  Canvas canvas(200, 40);
  StringFormat format;
  ASSERT_TRUE(format.Create());
  // Each pair is a start and a length: {0, 3} covers abc and {5, 2} covers fg.
  ASSERT_TRUE(format.SetMeasurableCharacterRanges({{0, 3}, {5, 2}}));
  // Five regions match neither the count passed nor the ranges set, so the test can tell an
  // untouched vector from a replaced one.
  std::vector<Region> regions(5);
  SetLastStatus(Ok);
  // A count of 0 does not match the two ranges in the format. The call fails and leaves the vector
  // at its five entries.
  EXPECT_FALSE(canvas.graphics().MeasureCharacterRanges("abcdefg", font_, RectF{0, 0, 200, 40}, format, 0, regions));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(regions.size(), 5u);

  ASSERT_TRUE(canvas.graphics().MeasureCharacterRanges("abcdefg", font_, RectF{0, 0, 200, 40}, format, 2, regions));
  ASSERT_EQ(regions.size(), 2u);
  RectF first = regions[0].GetBounds(canvas.graphics());
  RectF second = regions[1].GetBounds(canvas.graphics());
  EXPECT_GT(first.Width, 0.0f);
  EXPECT_GT(second.Width, 0.0f);
  // The characters de lie between the two ranges, so the second region starts beyond the right
  // edge of the first.
  EXPECT_GT(second.X, first.X + first.Width);

  std::vector<Region> wide;
  ASSERT_TRUE(canvas.graphics().MeasureCharacterRangesW(L"abcdefg", font_, RectF{0, 0, 200, 40}, format, 2, wide));
  EXPECT_EQ(wide.size(), 2u);
}

TEST_F(GraphicsTextTest, DriverStringNeedsAPositionPerCharacter) {
  Canvas canvas(100, 30);
  // GDI+ reads one position for each character, so a single position for three characters has to
  // be refused before anything is drawn.
  std::vector<PointF> too_few = {{5, 20}};
  EXPECT_FALSE(canvas.graphics().DrawDriverString("abc", font_, brush_, too_few));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(Ink(canvas).Width(), 0);

  // Each position is the baseline origin of its character. The letters a, b and c do not reach
  // below the baseline, so with y = 20 the ink should end by row 22.
  std::vector<PointF> positions = {{5, 20}, {25, 20}, {45, 20}};
  ASSERT_TRUE(canvas.graphics().DrawDriverString("abc", font_, brush_, positions));
  EXPECT_EQ(positions[2].X, 45.0f);
  InkBox ink = Ink(canvas);
  // The first and last letters start 40 apart, so ink of 30 or less would mean that the positions
  // were ignored.
  EXPECT_GT(ink.Width(), 30);
  EXPECT_LE(ink.bottom, 22);
}

}  // namespace
