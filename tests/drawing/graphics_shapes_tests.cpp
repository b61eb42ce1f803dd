// Graphics: lines, shapes and curves with pens; fills with brushes, paths and
// regions. Pixels are read back from 32-bpp canvases (interiors only: edges may
// be anti-aliased).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "drawing/pen.h"
#include "drawing/region.h"
#include "gdiplus_test_env.h"

namespace {

using namespace drawing;
using drawingtest::Canvas;

// Draws and fills through Graphics on small canvases and reads pixels back, mostly from tables of
// lambdas so that the float and integer forms of a call face similar checks. Table rows pair a
// call with what it must and must not paint, and get a fresh canvas so that one row cannot colour
// the next one's result. Many lambdas capture pens, brushes, paths and point arrays by reference,
// so these must outlive the loop over the table.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr ARGB kBlack = 0xFF000000;

SolidBrush RedBrush() {
  SolidBrush brush;
  // EXPECT, because a fatal assertion cannot be used in a function that returns a value; after a
  // failed Create the caller still gets the brush object.
  EXPECT_TRUE(brush.Create(kRed));
  return brush;
}

Pen BlackPen(float width = 1) {
  Pen pen;
  EXPECT_TRUE(pen.Create(kBlack, width));
  return pen;
}

// The five points of a pentagram (a star drawn in one stroke) about (50, 50).
std::vector<PointF> Pentagram() {
  std::vector<PointF> points;
  for (int i = 0; i < 5; ++i) {
    // Starts at the top (-90 degrees) and steps by 144, two fifths of a turn, so each stroke skips
    // a corner and the lines cross. For i = 1 the angle is 54 degrees and the point about (76.5,
    // 86.4).
    double angle = -M_PI / 2 + i * 4 * M_PI / 5;
    points.push_back({static_cast<float>(50 + 45 * std::cos(angle)), static_cast<float>(50 + 45 * std::sin(angle))});
  }
  return points;
}

TEST(GraphicsFillTest, RectangleFillsByValuesRecordAndIntegersCoverTheSameArea) {
  const std::function<bool(Graphics&, const Brush&)> fills[] = {
      [](Graphics& g, const Brush& b) { return g.FillRectangle(b, 2, 3, 10, 20); },
      [](Graphics& g, const Brush& b) { return g.FillRectangleRect(b, RectF{2, 3, 10, 20}); },
      [](Graphics& g, const Brush& b) { return g.FillRectangleI(b, 2, 3, 10, 20); },
      [](Graphics& g, const Brush& b) { return g.FillRectangles(b, {RectF{2, 3, 10, 10}, RectF{2, 13, 10, 10}}); },
      [](Graphics& g, const Brush& b) { return g.FillRectanglesI(b, {Rect{2, 3, 5, 20}, Rect{7, 3, 5, 20}}); },
  };
  SolidBrush brush = RedBrush();
  for (const auto& fill : fills) {
    Canvas canvas(30, 30, kWhite);
    ASSERT_TRUE(fill(canvas.graphics(), brush));
    // 10 x 20 gives 200 pixels. The two-rectangle rows split the area into halves that meet
    // without overlap, so a gap at the seam would lower the count.
    EXPECT_EQ(canvas.Count(kRed), 200);
    EXPECT_EQ(canvas.Pixel(2, 3), kRed);
    EXPECT_EQ(canvas.Pixel(11, 22), kRed);
    // The far edges are exclusive: x runs from 2 to 11 and y from 3 to 22, so column 12 and row 23
    // stay white.
    EXPECT_EQ(canvas.Pixel(12, 22), kWhite);
    EXPECT_EQ(canvas.Pixel(11, 23), kWhite);
  }
}

TEST(GraphicsFillTest, RecordFillMatchesTheFourValuesAtFractionalCoordinates) {
  SolidBrush brush = RedBrush();
  Canvas by_values(30, 30), by_record(30, 30);
  ASSERT_TRUE(by_values.graphics().FillRectangle(brush, 1.5f, 2.5f, 10, 20));
  ASSERT_TRUE(by_record.graphics().FillRectangleRect(brush, RectF{1.5f, 2.5f, 10, 20}));
  for (int y = 0; y < 30; ++y) {
    // Fractional edges may be blended, so no fixed colour is expected; the two canvases just have
    // to agree. ASSERT stops at the first difference instead of reporting up to 900.
    for (int x = 0; x < 30; ++x) ASSERT_EQ(by_values.Pixel(x, y), by_record.Pixel(x, y)) << x << "," << y;
  }
}

TEST(GraphicsFillTest, PolygonFillModes) {
  SolidBrush brush = RedBrush();
  std::vector<PointF> star = Pentagram();
  std::vector<Point> star_i;
  // The casts drop the fraction and move a corner by less than a pixel, for example (76.5, 86.4)
  // to (76, 86).
  for (const PointF& p : star) star_i.push_back({static_cast<int32_t>(p.X), static_cast<int32_t>(p.Y)});
  struct Case {
    std::function<bool(Graphics&)> fill;
    bool centre_filled;
  };
  const Case cases[] = {
      {[&](Graphics& g) { return g.FillPolygon(brush, star); }, false},  // mode left out: alternate
      {[&](Graphics& g) { return g.FillPolygon(brush, star, FillModeWinding); }, true},
      {[&](Graphics& g) { return g.FillPolygonI(brush, star_i, FillModeAlternate); }, false},
      {[&](Graphics& g) { return g.FillPolygonI(brush, star_i, FillModeWinding); }, true},
  };
  for (const Case& c : cases) {
    Canvas canvas(100, 100);
    ASSERT_TRUE(c.fill(canvas.graphics()));
    // The stroke goes round the centre twice: an even crossing count leaves it out in alternate
    // mode, a winding number of 2 fills it. The arm probed next is enclosed once, so it is red in
    // both modes.
    EXPECT_EQ(canvas.Pixel(50, 50) == kRed, c.centre_filled);
    EXPECT_EQ(canvas.Pixel(50, 12), kRed);  // the top point's arm
    EXPECT_EQ(canvas.Pixel(2, 2), kWhite);
  }
}

TEST(GraphicsFillTest, EllipsesPiesCurvesPathsAndRegions) {
  SolidBrush brush = RedBrush();
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  ASSERT_TRUE(path.AddRectangle(20, 20, 60, 60));
  Region region;
  // The region covers 20 to 79, because 20 + 60 is exclusive. Its row probes 79 and 80 directly,
  // while the path row skips the edge pixels 20, 79 and 80.
  ASSERT_TRUE(region.CreateRectI(Rect{20, 20, 60, 60}));
  // With tension 0 the closed curve is the plain diamond, where |x - 50| + |y - 50| is at most 40.
  // (25, 25) gives 50 and lies outside.
  std::vector<PointF> diamond = {{50, 10}, {90, 50}, {50, 90}, {10, 50}};
  std::vector<Point> diamond_i = {{50, 10}, {90, 50}, {50, 90}, {10, 50}};
  struct Case {
    const char* name;
    std::function<bool(Graphics&)> fill;
    std::vector<std::pair<int, int>> inside, outside;
  };
  const Case cases[] = {
      {"ellipse", [&](Graphics& g) { return g.FillEllipse(brush, 10, 10, 80, 80); }, {{50, 50}, {15, 50}}, {{12, 12}}},
      {"ellipse I", [&](Graphics& g) { return g.FillEllipseI(brush, 10, 10, 80, 80); }, {{50, 50}}, {{88, 88}}},
      // 0 to 90 degrees clockwise from the x axis: the lower right quarter.
      {"pie", [&](Graphics& g) { return g.FillPie(brush, 10, 10, 80, 80, 0, 90); }, {{65, 65}}, {{65, 35}, {35, 65}}},
      {"pie I", [&](Graphics& g) { return g.FillPieI(brush, 10, 10, 80, 80, 180, 90); }, {{35, 35}}, {{65, 65}}},
      {"path", [&](Graphics& g) { return g.FillPath(brush, path); }, {{21, 21}, {78, 78}}, {{81, 50}, {19, 50}}},
      {"region", [&](Graphics& g) { return g.FillRegion(brush, region); }, {{21, 21}, {79, 79}}, {{80, 50}}},
      {"closed curve", [&](Graphics& g) { return g.FillClosedCurve(brush, diamond); }, {{50, 50}, {50, 15}}, {{12, 12}}},
      {"closed curve I", [&](Graphics& g) { return g.FillClosedCurveI(brush, diamond_i); }, {{50, 50}}, {{88, 12}}},
      {"closed curve 2", [&](Graphics& g) { return g.FillClosedCurve2(brush, diamond, 0); }, {{50, 50}}, {{25, 25}}},
      {"closed curve 2I",
       [&](Graphics& g) { return g.FillClosedCurve2I(brush, diamond_i, 0, FillModeWinding); }, {{50, 50}}, {{25, 25}}},
  };
  for (const Case& c : cases) {
    Canvas canvas(100, 100);
    ASSERT_TRUE(c.fill(canvas.graphics())) << c.name;
    for (const auto& p : c.inside) EXPECT_EQ(canvas.Pixel(p.first, p.second), kRed) << c.name << " " << p.first;
    for (const auto& p : c.outside) EXPECT_EQ(canvas.Pixel(p.first, p.second), kWhite) << c.name << " " << p.first;
  }
}

TEST(GraphicsFillTest, ClearWithTheColourLeftOutIsTransparentBlack) {
  Canvas canvas(4, 4, kWhite);
  ASSERT_TRUE(canvas.graphics().Clear());
  // Clear replaces pixels instead of blending; a transparent colour blended over white would have
  // left white.
  EXPECT_EQ(canvas.Pixel(1, 1), 0x00000000u);
  ASSERT_TRUE(canvas.graphics().Clear(kBlue));
  EXPECT_EQ(canvas.Pixel(3, 3), kBlue);
}

TEST(GraphicsFillTest, GradientEndColours) {
  LinearGradientBrush gradient;
  ASSERT_TRUE(gradient.Create(PointF{0, 0}, PointF{100, 0}, kRed, kBlue));
  Canvas canvas(100, 10);
  ASSERT_TRUE(canvas.graphics().FillRectangleI(gradient, 0, 0, 100, 10));
  ARGB left = canvas.Pixel(0, 5);
  ARGB right = canvas.Pixel(99, 5);
  // Red is in bits 16 to 23 and blue in bits 0 to 7. The outer columns may already hold a little
  // of the other colour, so small deviations pass.
  EXPECT_GE((left >> 16) & 0xFF, 0xF0u);
  EXPECT_LE(left & 0xFF, 0x10u);
  EXPECT_GE(right & 0xFF, 0xF0u);
  EXPECT_LE((right >> 16) & 0xFF, 0x10u);
  ARGB middle = canvas.Pixel(50, 5);
  // Halfway, red has fallen to about half of 0xFF; 0x18 allows 24 steps either way.
  EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xFF), 0x80, 0x18);
}

TEST(GraphicsLineTest, PenWidthsAcrossAHorizontalLine) {
  struct Case {
    float width;
    int first_row, last_row;
  };
  // An odd width is centred on row 20: width 5 reaches 2 rows to either side, 18 to 22, and width
  // 9 reaches 4, 16 to 24.
  for (const Case& c : {Case{1, 20, 20}, Case{5, 18, 22}, Case{9, 16, 24}}) {
    Pen pen = BlackPen(c.width);
    Canvas canvas(60, 40);
    ASSERT_TRUE(canvas.graphics().DrawLine(pen, 5, 20, 55, 20));
    // Rows 10 to 30 extend past the widest line, so a line too thick fails as well as one too
    // thin. Column 30 is far from the ends at 5 and 55.
    for (int y = 10; y < 31; ++y) {
      bool inside = y >= c.first_row && y <= c.last_row;
      EXPECT_EQ(canvas.Pixel(30, y) == kBlack, inside) << "width " << c.width << " row " << y;
    }
  }
}

TEST(GraphicsLineTest, DashedLinesLeaveGaps) {
  Pen solid = BlackPen(1);
  Pen dashed = BlackPen(1);
  ASSERT_TRUE(dashed.SetDashStyle(DashStyleDash));
  Canvas solid_canvas(100, 5), dashed_canvas(100, 5);
  ASSERT_TRUE(solid_canvas.graphics().DrawLineI(solid, 0, 2, 99, 2));
  ASSERT_TRUE(dashed_canvas.graphics().DrawLineI(dashed, 0, 2, 99, 2));
  int solid_pixels = solid_canvas.Count(kBlack);
  int dashed_pixels = dashed_canvas.Count(kBlack);
  EXPECT_GE(solid_pixels, 99);
  // The solid line is the measure: with 100 solid pixels the dashed one must stay below 90. The
  // lower limit catches a line that is hardly drawn.
  EXPECT_GT(dashed_pixels, 20);
  EXPECT_LT(dashed_pixels, solid_pixels * 9 / 10);
}

TEST(GraphicsLineTest, PolylinesKeepTheirPointsAndEmptyArraysAreRefused) {
  Pen pen = BlackPen(1);
  Canvas canvas(50, 50);
  std::vector<PointF> points = {{5, 5}, {40, 5}, {40, 40}};
  ASSERT_TRUE(canvas.graphics().DrawLines(pen, points));
  EXPECT_EQ(points[1].X, 40.0f);
  EXPECT_EQ(points[2].Y, 40.0f);
  EXPECT_EQ(canvas.Pixel(20, 5), kBlack);
  EXPECT_EQ(canvas.Pixel(40, 20), kBlack);
  // (20, 20) lies on the straight way from (40, 40) back to (5, 5), which a closing stroke would
  // paint.
  EXPECT_EQ(canvas.Pixel(20, 20), kWhite);  // two segments, not a closed triangle
  EXPECT_FALSE(canvas.graphics().DrawLines(pen, std::vector<PointF>{}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_FALSE(canvas.graphics().DrawLinesI(pen, std::vector<Point>{}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(GraphicsLineTest, OutlinesPassThroughTheirDefiningPoints) {
  // Width 3 covers one pixel on both sides of the ideal line, which gives the probed points some
  // slack.
  Pen pen = BlackPen(3);
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  ASSERT_TRUE(path.AddRectangle(20, 20, 60, 60));
  std::vector<PointF> triangle = {{20, 80}, {50, 20}, {80, 80}};
  std::vector<Point> triangle_i = {{20, 80}, {50, 20}, {80, 80}};
  // The control points lie on one line, so the curve is the segment y = 50 and its points are
  // known without evaluating it.
  std::vector<PointF> bezier = {{20, 50}, {40, 50}, {60, 50}, {80, 50}};
  std::vector<Point> bezier_i = {{20, 50}, {40, 50}, {60, 50}, {80, 50}};
  struct Case {
    const char* name;
    std::function<bool(Graphics&)> draw;
    std::pair<int, int> on;   // a point the outline covers
    std::pair<int, int> off;  // an interior point it leaves alone
  };
  // Tension 0 makes curves follow the straight sides, so (35, 50) and (65, 50) are the midpoints
  // of the first and second side. Curve 3 takes an offset and a segment count: 1 and 1 draw the
  // second side alone, 0 and 1 the first. Open curves leave (50, 80) white. Angles run clockwise,
  // so the arc from 0 over 180 degrees passes through the bottom and the one from 180 through the
  // top.
  const Case cases[] = {
      {"rectangle", [&](Graphics& g) { return g.DrawRectangle(pen, 20, 20, 60, 60); }, {20, 50}, {50, 50}},
      {"rectangle I", [&](Graphics& g) { return g.DrawRectangleI(pen, 20, 20, 60, 60); }, {80, 50}, {50, 50}},
      {"rectangles", [&](Graphics& g) { return g.DrawRectangles(pen, {RectF{20, 20, 60, 60}}); }, {50, 80}, {50, 50}},
      {"rectangles I", [&](Graphics& g) { return g.DrawRectanglesI(pen, {Rect{20, 20, 60, 60}}); }, {50, 20}, {50, 50}},
      {"ellipse", [&](Graphics& g) { return g.DrawEllipse(pen, 20, 20, 60, 60); }, {50, 20}, {50, 50}},
      {"ellipse I", [&](Graphics& g) { return g.DrawEllipseI(pen, 20, 20, 60, 60); }, {80, 50}, {50, 50}},
      {"arc", [&](Graphics& g) { return g.DrawArc(pen, 20, 20, 60, 60, 0, 180); }, {50, 80}, {50, 20}},
      {"arc I", [&](Graphics& g) { return g.DrawArcI(pen, 20, 20, 60, 60, 180, 180); }, {50, 20}, {50, 80}},
      {"pie", [&](Graphics& g) { return g.DrawPie(pen, 20, 20, 60, 60, 0, 90); }, {65, 50}, {35, 35}},
      {"pie I", [&](Graphics& g) { return g.DrawPieI(pen, 20, 20, 60, 60, 0, 90); }, {50, 65}, {35, 35}},
      {"polygon", [&](Graphics& g) { return g.DrawPolygon(pen, triangle); }, {50, 80}, {50, 60}},
      {"polygon I", [&](Graphics& g) { return g.DrawPolygonI(pen, triangle_i); }, {50, 80}, {50, 60}},
      {"path", [&](Graphics& g) { return g.DrawPath(pen, path); }, {20, 50}, {50, 50}},
      {"bezier", [&](Graphics& g) { return g.DrawBezier(pen, 20, 50, 40, 50, 60, 50, 80, 50); }, {50, 50}, {50, 60}},
      {"bezier I", [&](Graphics& g) { return g.DrawBezierI(pen, 20, 50, 40, 50, 60, 50, 80, 50); }, {50, 50}, {50, 60}},
      {"beziers", [&](Graphics& g) { return g.DrawBeziers(pen, bezier); }, {30, 50}, {50, 60}},
      {"beziers I", [&](Graphics& g) { return g.DrawBeziersI(pen, bezier_i); }, {70, 50}, {50, 60}},
      {"curve", [&](Graphics& g) { return g.DrawCurve(pen, triangle); }, {50, 20}, {50, 80}},
      {"curve I", [&](Graphics& g) { return g.DrawCurveI(pen, triangle_i); }, {50, 20}, {50, 80}},
      {"curve 2", [&](Graphics& g) { return g.DrawCurve2(pen, triangle, 0); }, {35, 50}, {50, 80}},
      {"curve 2I", [&](Graphics& g) { return g.DrawCurve2I(pen, triangle_i, 0); }, {65, 50}, {50, 80}},
      {"curve 3", [&](Graphics& g) { return g.DrawCurve3(pen, triangle, 1, 1, 0); }, {65, 50}, {35, 50}},
      {"curve 3I", [&](Graphics& g) { return g.DrawCurve3I(pen, triangle_i, 0, 1, 0); }, {35, 50}, {65, 50}},
      {"closed curve", [&](Graphics& g) { return g.DrawClosedCurve(pen, triangle); }, {50, 20}, {50, 60}},
      {"closed curve I", [&](Graphics& g) { return g.DrawClosedCurveI(pen, triangle_i); }, {50, 20}, {50, 60}},
      {"closed curve 2", [&](Graphics& g) { return g.DrawClosedCurve2(pen, triangle, 0); }, {50, 80}, {50, 60}},
      {"closed curve 2I", [&](Graphics& g) { return g.DrawClosedCurve2I(pen, triangle_i, 0); }, {50, 80}, {50, 60}},
  };
  for (const Case& c : cases) {
    Canvas canvas(100, 100);
    ASSERT_TRUE(c.draw(canvas.graphics())) << c.name;
    EXPECT_EQ(canvas.Pixel(c.on.first, c.on.second), kBlack) << c.name;
    EXPECT_EQ(canvas.Pixel(c.off.first, c.off.second), kWhite) << c.name;
  }
}

TEST(GraphicsLineTest, EmptyPensAndBrushesDrawNothing) {
  // Create is called on neither, so pen and brush hold no native object. The path is valid, so a
  // refusal must be due to the pen or brush.
  Pen pen;
  SolidBrush brush;
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  ASSERT_TRUE(path.AddRectangle(0, 0, 10, 10));
  const std::function<bool(Graphics&)> calls[] = {
      [&](Graphics& g) { return g.DrawLine(pen, 0, 0, 10, 10); },
      [&](Graphics& g) { return g.DrawRectangleI(pen, 1, 1, 5, 5); },
      [&](Graphics& g) { return g.DrawPath(pen, path); },
      [&](Graphics& g) { return g.DrawPolygon(pen, {{0, 0}, {5, 0}, {0, 5}}); },
      [&](Graphics& g) { return g.FillRectangle(brush, 0, 0, 10, 10); },
      [&](Graphics& g) { return g.FillEllipseI(brush, 0, 0, 10, 10); },
      [&](Graphics& g) { return g.FillPath(brush, path); },
      [&](Graphics& g) { return g.FillPolygonI(brush, {{0, 0}, {5, 0}, {0, 5}}); },
  };
  for (const auto& call : calls) {
    Canvas canvas(12, 12);
    // Set once the canvas exists, so that InvalidParameter below stems from the call under test.
    SetLastStatus(Ok);
    EXPECT_FALSE(call(canvas.graphics()));
    EXPECT_EQ(LastStatus(), InvalidParameter);
    // 12 x 12 pixels are still white, so the refused call painted nothing.
    EXPECT_EQ(canvas.Count(kWhite), 144);
  }
}

}  // namespace
