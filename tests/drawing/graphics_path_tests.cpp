// GraphicsPath: the rounded rectangle against hand-built arcs, fills and hit
// tests, reading points, types and data, the path operations and text outlines.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "drawing/brush.h"
#include "drawing/font_family.h"
#include "drawing/graphics_path.h"
#include "drawing/pen.h"
#include "drawing/region.h"
#include "drawing/string_format.h"
#include "gdiplus_test_env.h"
#include "test_support.h"

namespace {

using namespace drawing;
using drawingtest::Canvas;
using drawingtest::ExpectedStatus;
using drawingtest::NativeMatrix;

// Drives GraphicsPath through GDI+ and checks the returned bool, the last status, stored points
// and type bytes, hit tests and filled pixels. A path object is empty until Create, Create2 or
// Clone gives it a native path, so uncreated objects serve as the failing input. Rounded
// rectangles are judged against a figure assembled arc by arc. The last status is shared between
// calls, so it is read right after the call it belongs to, or set to a known value beforehand.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;

// The result of GetPoints is dropped: for a path without points it is false and the vector stays
// empty, so callers have to check for that.
std::vector<PointF> PointsOf(const GraphicsPath& path) {
  std::vector<PointF> points;
  path.GetPoints(points);
  return points;
}

// The figure AddRoundRect is to make: four arcs on cw x ch boxes, closed.
GraphicsPath HandBuiltRoundRect(float x, float y, float w, float h, float cw, float ch) {
  GraphicsPath path;
  // EXPECT, because a fatal assertion returns without a value and cannot stand in a function that
  // returns a path.
  EXPECT_TRUE(path.Create());
  float right = x + w, bottom = y + h;
  // The arcs run clockwise from the top right corner. The order matters: points are compared by
  // index, and another starting corner would give the same shape with different points.
  path.AddArc(right - cw, y, cw, ch, 270, 90);
  path.AddArc(right - cw, bottom - ch, cw, ch, 0, 90);
  path.AddArc(x, bottom - ch, cw, ch, 90, 90);
  path.AddArc(x, y, cw, ch, 180, 90);
  path.CloseFigure();
  return path;
}

// Compares coordinates and then type bytes, so a missing close flag is noticed even when the
// points agree. The ASSERT lines leave only this function; the calling test carries on.
void ExpectSamePoints(const GraphicsPath& actual, const GraphicsPath& expected) {
  std::vector<PointF> a = PointsOf(actual), e = PointsOf(expected);
  ASSERT_EQ(a.size(), e.size());
  // Two paths that both failed to build would match with 0 points each.
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_FLOAT_EQ(a[i].X, e[i].X) << i;
    EXPECT_FLOAT_EQ(a[i].Y, e[i].Y) << i;
  }
  Bytes at, et;
  ASSERT_TRUE(actual.GetTypes(at));
  ASSERT_TRUE(expected.GetTypes(et));
  EXPECT_EQ(at, et);
}

// The corner box is a percentage of the signed side, cut to a whole number: 200 x 100 at 20
// percent gives 40 x 20, and -15 at 10 percent gives -1.5, cut to -1. The cw and ch columns hold
// the expected boxes.
TEST(RoundRectTest, CornerBoxesArePercentagesOfTheSidesTruncated) {
  struct Case {
    float x, y, w, h;
    int32_t percent;
    float cw, ch;
  };
  const Case cases[] = {
      {10, 10, 200, 100, 20, 40, 20},   // the documented example
      {10, 10, 200, 100, 0, 2, 1},      // below 1 acts as 1
      {10, 10, 200, 100, -7, 2, 1},
      {10, 10, 200, 100, 150, 200, 100},  // above 100 acts as 100: the ellipse
      {0, 0, 15, 15, 10, 1, 1},         // 1.5 truncated
      {30, 0, -15, 15, 10, -1, 1},      // truncation toward zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.percent << "%");
    GraphicsPath path;
    ASSERT_TRUE(path.Create());
    EXPECT_TRUE(path.AddRoundRect(c.x, c.y, c.w, c.h, c.percent));
    ExpectSamePoints(path, HandBuiltRoundRect(c.x, c.y, c.w, c.h, c.cw, c.ch));
  }
}

TEST(RoundRectTest, BoundsCornerAndCentre) {
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  ASSERT_TRUE(path.AddRoundRect(10, 10, 200, 100, 20));
  RectF bounds = path.GetWorldBounds();
  EXPECT_NEAR(bounds.X, 10, 0.01);
  EXPECT_NEAR(bounds.Y, 10, 0.01);
  EXPECT_NEAR(bounds.Width, 200, 0.01);
  EXPECT_NEAR(bounds.Height, 100, 0.01);
  Rect boundsi = path.GetWorldBoundsI();
  EXPECT_EQ(boundsi.X, 10);
  EXPECT_EQ(boundsi.Width, 200);
  // The top left arc is centred on (30, 20) with radii 20 and 10. For (11, 11) the ellipse sum
  // (19/20)^2 + (9/10)^2 is about 1.71, above 1 and so outside; (209, 109) mirrors it.
  EXPECT_FALSE(path.IsVisiblePoint(11, 11));    // cut off by the corner arc
  EXPECT_FALSE(path.IsVisiblePoint(209, 109));
  EXPECT_TRUE(path.IsVisiblePoint(110, 60));    // centre
  EXPECT_TRUE(path.IsVisiblePointI(110, 11));   // middle of the top side
  EXPECT_TRUE(path.IsVisiblePoint(30, 20));     // the corner arc's centre

  // The same figure as a region and as a fill.
  Region region;
  ASSERT_TRUE(region.CreatePath(path));
  EXPECT_FALSE(region.IsVisiblePoint(PointF{11, 11}));
  EXPECT_TRUE(region.IsVisiblePoint(PointF{110, 60}));
  Canvas canvas(220, 120, kWhite);
  RectF rbounds = region.GetBounds(canvas.graphics());
  EXPECT_NEAR(rbounds.X, 10, 1);
  EXPECT_NEAR(rbounds.Width, 200, 1);
  SolidBrush brush;
  ASSERT_TRUE(brush.Create(kBlack));
  ASSERT_TRUE(canvas.graphics().FillPath(brush, path));
  EXPECT_EQ(canvas.Pixel(11, 11), kWhite);
  // This is 18 and 8 from the lower right arc's centre (190, 100): 0.81 + 0.64 is 1.45, still
  // outside.
  EXPECT_EQ(canvas.Pixel(208, 108), kWhite);
  EXPECT_EQ(canvas.Pixel(110, 60), kBlack);
  EXPECT_EQ(canvas.Pixel(12, 60), kBlack);
}

TEST(RoundRectTest, ResultIsTheCloseStepsAlone) {
  // Zero-sized corner boxes make arcs GDI+ may refuse; the close still succeeds.
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  EXPECT_TRUE(path.AddRoundRect(0, 0, 50, 0, 20));
  EXPECT_EQ(LastStatus(), Ok);
  GraphicsPath empty;
  // Without Create there is no native path, so the close fails too and the result turns false.
  EXPECT_FALSE(empty.AddRoundRect(0, 0, 50, 50, 20));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(GraphicsPathTest, EmptyObjectAndDeleteTwice) {
  GraphicsPath path;
  SetLastStatus(Ok);
  EXPECT_FALSE(path.IsVisiblePoint(1, 1));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // The returned 0 alone cannot signal failure; the last status tells it apart from a path that
  // really has no points.
  EXPECT_EQ(path.GetPointCount(), 0);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_FALSE(path.AddLine(0, 0, 1, 1));
  RectF bounds = path.GetWorldBounds();
  EXPECT_EQ(bounds.Width, 0.0f);
  PointF last = path.GetLastPoint();
  EXPECT_EQ(last.X, 0.0f);

  ASSERT_TRUE(path.Create());
  EXPECT_TRUE(path.Delete());
  // Aborted serves as a marker: the second Delete has nothing to release, returns false and leaves
  // the status alone.
  SetLastStatus(Aborted);
  EXPECT_FALSE(path.Delete());
  EXPECT_EQ(LastStatus(), Aborted);
}

TEST(GraphicsPathTest, GetPointsAndTypesWithAndWithoutCount) {
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  std::vector<PointF> points{PointF{7, 7}};
  // An empty path without a count: false, the array as it was.
  EXPECT_FALSE(path.GetPoints(points));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].X, 7.0f);
  // A given count replaces the array whatever the path holds.
  EXPECT_TRUE(path.GetPoints(points, 3));
  EXPECT_EQ(points.size(), 3u);
  // A negative count is refused before GDI+.
  std::vector<Point> keep{Point{1, 2}};
  EXPECT_FALSE(path.GetPointsI(keep, -1));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  ASSERT_EQ(keep.size(), 1u);

  ASSERT_TRUE(path.AddRectangle(1, 2, 10, 20));
  EXPECT_EQ(path.GetPointCount(), 4);
  ASSERT_TRUE(path.GetPoints(points));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[2].X, 11.0f);
  EXPECT_EQ(points[2].Y, 22.0f);
  ASSERT_TRUE(path.GetPointsI(keep));
  ASSERT_EQ(keep.size(), 4u);
  EXPECT_EQ(keep[1].X, 11);
  Bytes types;
  ASSERT_TRUE(path.GetTypes(types));
  // 0x00 starts a figure, 0x01 is a line point, and 0x81 is a line point with the close flag 0x80.
  EXPECT_EQ(types, (Bytes{0x00, 0x01, 0x01, 0x81}));
  // A count above the path's points: the extra records stay zero.
  ASSERT_TRUE(path.GetTypes(types, 6));
  EXPECT_EQ(types.size(), 6u);
  EXPECT_EQ(types[5], 0);
  // A count below the path's points is GDI+'s to refuse, never overrun.
  EXPECT_FALSE(path.GetPoints(points, 2));
  // The array takes the requested size even though GDI+ refuses the call, so the four points it
  // held are not kept.
  EXPECT_EQ(points.size(), 2u);
}

TEST(GraphicsPathTest, GetDataFillsCountPointsAndTypes) {
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  PathData data;
  data.Count = 42;
  data.Points.assign(2, PointF{1, 1});
  data.Types.assign(2, 9);
  // Empty path: false with status Ok; arrays emptied, Count kept.
  EXPECT_FALSE(path.GetData(data));
  EXPECT_EQ(LastStatus(), Ok);
  EXPECT_TRUE(data.Points.empty());
  EXPECT_TRUE(data.Types.empty());
  EXPECT_EQ(data.Count, 42);

  ASSERT_TRUE(path.AddLine(0, 0, 5, 0));
  // This line starts where the first one ended and the shared corner is stored once, so 2 + 2
  // endpoints make 3 points.
  ASSERT_TRUE(path.AddLine(5, 0, 5, 5));
  ASSERT_TRUE(path.CloseFigure());
  ASSERT_TRUE(path.GetData(data));
  EXPECT_EQ(data.Count, 3);
  ASSERT_EQ(data.Points.size(), 3u);
  EXPECT_EQ(data.Points[2].Y, 5.0f);
  EXPECT_EQ(data.Types, (Bytes{0x00, 0x01, 0x81}));

  GraphicsPath none;
  data.Count = 5;
  // Unlike the empty path above, an object without a native path leaves the output arrays alone.
  EXPECT_FALSE(none.GetData(data));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(data.Points.size(), 3u);  // untouched
}

// Points and type bytes pair up by index, so their lengths must be equal: 3 points with 2 types,
// or 1 point with 3, fail with InvalidParameter.
TEST(GraphicsPathTest, Create2TakesMatchingArraysOnly) {
  GraphicsPath path;
  std::vector<PointF> points{{0, 0}, {10, 0}, {10, 10}};
  ASSERT_TRUE(path.Create2(points, Bytes{0, 1, 0x81}, FillModeWinding));
  EXPECT_EQ(path.GetFillMode(), FillModeWinding);
  EXPECT_EQ(path.GetPointCount(), 3);
  GraphicsPath pathi;
  ASSERT_TRUE(pathi.Create2I({{0, 0}, {4, 0}, {4, 4}}, Bytes{0, 1, 0x81}));
  EXPECT_EQ(pathi.GetFillMode(), FillModeAlternate);
  EXPECT_TRUE(pathi.SetFillMode(FillModeWinding));
  EXPECT_EQ(pathi.GetFillMode(), FillModeWinding);

  GraphicsPath bad;
  EXPECT_FALSE(bad.Create2(points, Bytes{0, 1}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(bad.GetHandle(), nullptr);
  EXPECT_FALSE(bad.Create2I({{0, 0}}, Bytes{0, 1, 1}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(GraphicsPathTest, FillModesDecideTheOverlap) {
  // Two nested squares drawn the same way round: alternate leaves a hole,
  // winding fills it.
  for (int32_t mode : {FillModeAlternate, FillModeWinding}) {
    SCOPED_TRACE(mode);
    GraphicsPath path;
    ASSERT_TRUE(path.Create(mode));
    ASSERT_TRUE(path.AddRectangles({RectF{0, 0, 40, 40}, RectF{10, 10, 20, 20}}));
    // (5, 5) is in the outer square alone, (20, 20) in both. Going outwards from (20, 20) crosses
    // two edges: an even count means outside for alternate, while two edges of the same direction
    // give a non-zero winding number.
    EXPECT_TRUE(path.IsVisiblePoint(5, 5));
    EXPECT_EQ(path.IsVisiblePoint(20, 20), mode == FillModeWinding);
    Canvas canvas(40, 40, kWhite);
    SolidBrush brush;
    ASSERT_TRUE(brush.Create(kBlack));
    ASSERT_TRUE(canvas.graphics().FillPath(brush, path));
    EXPECT_EQ(canvas.Pixel(5, 5), kBlack);
    EXPECT_EQ(canvas.Pixel(20, 20), mode == FillModeWinding ? kBlack : kWhite);
  }
}

TEST(GraphicsPathTest, FiguresOfEveryKindAddPoints) {
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  // Four points suit the array calls below: Bezier splines need 3n + 1 points, and an open curve
  // through four has three segments, so offset plus segment count may reach 3, as in 1 + 2.
  const std::vector<PointF> pf{{0, 0}, {10, 5}, {20, 0}, {30, 10}};
  const std::vector<Point> pi{{0, 0}, {10, 5}, {20, 0}, {30, 10}};
  struct Step {
    const char* name;
    bool ok;
  };
  // The initialisers run from top to bottom, so the calls happen while the table is built and the
  // figures pile up on one path. Checking afterwards reports every failed call by name.
  const Step steps[] = {
      {"AddLineI", path.AddLineI(0, 0, 3, 3)},
      {"AddLine2", path.AddLine2(pf)},
      {"AddLine2I", path.AddLine2I(pi)},
      {"AddArcI", path.AddArcI(0, 0, 10, 10, 0, 90)},
      {"AddBezier", path.AddBezier(0, 0, 1, 1, 2, 1, 3, 0)},
      {"AddBezierI", path.AddBezierI(0, 0, 1, 1, 2, 1, 3, 0)},
      {"AddBeziers", path.AddBeziers(pf)},
      {"AddBeziersI", path.AddBeziersI(pi)},
      {"AddCurve", path.AddCurve(pf)},
      {"AddCurve2", path.AddCurve2(pf, 0.5f)},
      {"AddCurve3", path.AddCurve3(pf, 1, 2, 0.5f)},
      {"AddCurveI", path.AddCurveI(pi)},
      {"AddCurve2I", path.AddCurve2I(pi, 0.5f)},
      {"AddCurve3I", path.AddCurve3I(pi, 0, 3, 0.5f)},
      {"AddClosedCurve", path.AddClosedCurve(pf)},
      {"AddClosedCurve2", path.AddClosedCurve2(pf, 0.5f)},
      {"AddClosedCurveI", path.AddClosedCurveI(pi)},
      {"AddClosedCurve2I", path.AddClosedCurve2I(pi, 0.5f)},
      {"AddRectangleI", path.AddRectangleI(0, 0, 5, 5)},
      {"AddRectanglesI", path.AddRectanglesI({Rect{0, 0, 2, 2}, Rect{5, 5, 2, 2}})},
      {"AddEllipse", path.AddEllipse(0, 0, 10, 6)},
      {"AddEllipseI", path.AddEllipseI(0, 0, 10, 6)},
      {"AddPie", path.AddPie(0, 0, 10, 10, 0, 45)},
      {"AddPieI", path.AddPieI(0, 0, 10, 10, 0, 45)},
      {"AddPolygon", path.AddPolygon(pf)},
      {"AddPolygonI", path.AddPolygonI(pi)},
      {"StartFigure", path.StartFigure()},
      {"SetMarker", path.SetMarker()},
      {"ClearMarkers", path.ClearMarkers()},
      {"CloseFigures", path.CloseFigures()},
  };
  for (const Step& step : steps) EXPECT_TRUE(step.ok) << step.name;
  int32_t before = path.GetPointCount();
  EXPECT_GT(before, 100);
  // An array without members reaches GDI+ as null and 0.
  EXPECT_FALSE(path.AddLine2(std::vector<PointF>{}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(path.GetPointCount(), before);
  ASSERT_TRUE(path.Reset());
  EXPECT_EQ(path.GetPointCount(), 0);
}

TEST(GraphicsPathTest, CloneAddPathReverseAndLastPoint) {
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  ASSERT_TRUE(path.AddLine(1, 2, 30, 40));
  PointF last = path.GetLastPoint();
  EXPECT_EQ(last.X, 30.0f);
  EXPECT_EQ(last.Y, 40.0f);
  ASSERT_TRUE(path.Reverse());
  last = path.GetLastPoint();
  EXPECT_EQ(last.X, 1.0f);

  GraphicsPath clone;
  ASSERT_TRUE(path.Clone(clone));
  EXPECT_NE(clone.GetHandle(), path.GetHandle());
  // The clone is a native path of its own, so the source keeps its 2 points. It ends at (1, 2) and
  // the appended path begins at (30, 40), so no point is shared and 2 + 2 gives 4.
  ASSERT_TRUE(clone.AddPath(path, true));
  EXPECT_EQ(clone.GetPointCount(), 4);
  EXPECT_EQ(path.GetPointCount(), 2);
  GraphicsPath empty;
  EXPECT_FALSE(clone.AddPath(empty));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(GraphicsPathTest, TransformFlattenWidenAndOutlines) {
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  ASSERT_TRUE(path.AddRectangle(0, 0, 10, 10));
  NativeMatrix shift(1, 0, 0, 1, 100, 50);
  // Transform rewrites the stored points; later steps work on the square from (100, 50) to (110,
  // 60).
  ASSERT_TRUE(path.Transform(shift));
  RectF bounds = path.GetWorldBounds();
  EXPECT_EQ(bounds.X, 100.0f);
  EXPECT_EQ(bounds.Y, 50.0f);
  // Bounds under a matrix and with a pen.
  NativeMatrix twice(2, 0, 0, 2, 0, 0);
  // The matrix affects the returned bounds alone, 100 * 2 and 10 * 2; the path stays in place for
  // the checks that follow.
  bounds = path.GetWorldBounds(&twice);
  EXPECT_EQ(bounds.X, 200.0f);
  EXPECT_EQ(bounds.Width, 20.0f);
  Pen pen;
  ASSERT_TRUE(pen.Create(kBlack, 4));
  bounds = path.GetWorldBounds(nullptr, &pen);
  EXPECT_LT(bounds.X, 100.0f);
  EXPECT_GT(bounds.Width, 10.0f);

  // A pen 4 wide covers 2 on both sides of an edge: 98 to 102 on the left, 108 to 112 on the
  // right. x = 105 touches neither.
  EXPECT_TRUE(path.IsOutlineVisiblePoint(100, 55, pen));
  EXPECT_FALSE(path.IsOutlineVisiblePoint(105, 55, pen));
  EXPECT_TRUE(path.IsOutlineVisiblePointI(110, 55, pen));
  Pen nopen;
  EXPECT_FALSE(path.IsOutlineVisiblePoint(100, 55, nopen));
  EXPECT_EQ(LastStatus(), InvalidParameter);

  GraphicsPath ellipse;
  ASSERT_TRUE(ellipse.Create());
  ASSERT_TRUE(ellipse.AddEllipse(0, 0, 100, 50));
  int32_t curved = ellipse.GetPointCount();
  ASSERT_TRUE(ellipse.Flatten());
  EXPECT_GT(ellipse.GetPointCount(), curved);
  Bytes types;
  ASSERT_TRUE(ellipse.GetTypes(types));
  // The low three bits hold the point kind, 3 being Bezier; the mask drops flags such as the close
  // flag.
  for (uint8_t t : types) EXPECT_NE(t & 0x07, 3) << "a Bezier point survived flattening";

  // Widen replaces the path by the outline of its stroke, so the former edge becomes an area that
  // can be hit and the inside a hole.
  ASSERT_TRUE(path.Widen(pen));
  EXPECT_TRUE(path.IsVisiblePoint(100, 55));
  EXPECT_FALSE(path.IsVisiblePoint(105, 55));

  // The bool must be true exactly when ExpectedStatus gives Ok for the named function, and the
  // last status must equal what it gives.
  EXPECT_EQ(path.WindingModeOutline(), ExpectedStatus("GdipWindingModeOutline", Ok) == Ok);
  EXPECT_EQ(LastStatus(), ExpectedStatus("GdipWindingModeOutline", Ok));
  GraphicsPath square;
  ASSERT_TRUE(square.Create());
  ASSERT_TRUE(square.AddRectangle(0, 0, 10, 10));
  // The four points are the targets of the source rectangle's top left, top right, bottom left and
  // bottom right corners, in that order: a 10 x 10 square stretched to 20 x 20.
  EXPECT_EQ(square.Warp({{0, 0}, {20, 0}, {0, 20}, {20, 20}}, RectF{0, 0, 10, 10}),
            ExpectedStatus("GdipWarpPath", Ok) == Ok);
  EXPECT_EQ(LastStatus(), ExpectedStatus("GdipWarpPath", Ok));
}

TEST(GraphicsPathTest, TextOutlinesEndAtTheFirstZeroUnit) {
  FontFamily family;
  ASSERT_TRUE(family.GetGenericSansSerif()) << "no sans-serif family: the prefix maps the sans-serif faces to "
                                               "fonts-wqy-zenhei (tools/setup.sh, tools/wine/make-prefix.sh)";
  StringFormat format;
  ASSERT_TRUE(format.Create());
  const RectF layout{0, 0, 200, 50};
  GraphicsPath full, cut, ansi, integer;
  ASSERT_TRUE(full.Create());
  ASSERT_TRUE(cut.Create());
  ASSERT_TRUE(ansi.Create());
  ASSERT_TRUE(integer.Create());
  ASSERT_TRUE(full.AddStringW(L"AB", family, 12, layout, 0, &format)) << LastStatus();
  ASSERT_TRUE(cut.AddStringW(L"AB\0CD", family, 12, layout, 0, &format));
  ASSERT_TRUE(ansi.AddString("AB", family, 12, layout, 0, &format));
  ASSERT_TRUE(integer.AddStringIW(L"AB", family, 12, Rect{0, 0, 200, 50}, 0, &format));
  EXPECT_GT(full.GetPointCount(), 0);
  // The units after the zero must add nothing, so cut has as many points as full, which was given
  // AB alone.
  EXPECT_EQ(cut.GetPointCount(), full.GetPointCount());
  EXPECT_EQ(ansi.GetPointCount(), full.GetPointCount());
  EXPECT_EQ(integer.GetPointCount(), full.GetPointCount());
  // The em size reaches GDI+ as that many units: the outline is about 12 high.
  RectF bounds = full.GetWorldBounds();
  EXPECT_GT(bounds.Height, 5.0f);
  EXPECT_LT(bounds.Height, 16.0f);
  GraphicsPath larger;
  ASSERT_TRUE(larger.Create());
  ASSERT_TRUE(larger.AddStringI("AB", family, 24, Rect{0, 0, 200, 50}, 0, &format));
  // Twice the em size should give about twice the height; the factor 1.5 leaves room for rounding.
  EXPECT_GT(larger.GetWorldBounds().Height, bounds.Height * 1.5f);

  // Without a format GDI+ lays out with its default; wine refuses a null format.
  GraphicsPath plain;
  ASSERT_TRUE(plain.Create());
  EXPECT_EQ(plain.AddString("AB", family, 12, layout), !testsupport::RunningUnderWine());

  FontFamily none;
  EXPECT_FALSE(full.AddString("AB", none, 12, layout, 0, &format));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  family.Delete();
}

}  // namespace
