// PathGradientBrush: the centre and outside colours of a fill, creation and
// wrap modes, surround colours with their array guards, centre points, bounds,
// blends and the transform about a point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "drawing/graphics_path.h"
#include "drawing/path_gradient_brush.h"
#include "gdiplus_test_env.h"

namespace {

using namespace drawing;
using drawingtest::Canvas;
using drawingtest::ExpectedStatus;
using drawingtest::NativeMatrix;

// Checks PathGradientBrush in two ways: by filling a canvas and sampling pixels, and by setting
// values and reading them back. Near absorbs the blending error of sampled colours, Square
// supplies a four-point boundary, and Apply pushes points through a brush transform so that
// matrices are judged by where points land. Calls on brushes with no handle, and calls with
// mismatched arrays, must fail without disturbing the caller's data. Several tests reuse one brush
// or one output vector from step to step, so the order of their statements matters.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

// Compares the four 8-bit channels, alpha included, one by one, so a large error in one channel
// cannot hide behind the others. With a tolerance of 20, 0xFFEE0010 is near 0xFFFF0000: red
// differs by 17 and blue by 16.
bool Near(ARGB actual, ARGB expected, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    int a = static_cast<int>((actual >> shift) & 0xFF);
    int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) return false;
  }
  return true;
}

PointF Apply(const NativeMatrix& matrix, PointF p) {
  float m[6] = {};
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // The elements start at zero, so the result stays defined if the read fails.
  EXPECT_TRUE(matrix.Elements(m));
  return PointF{m[0] * p.X + m[2] * p.Y + m[4], m[1] * p.X + m[3] * p.Y + m[5]};
}

// A square brush from (0,0) to (size,size): four boundary points.
std::vector<PointF> Square(float size) { return {{0, 0}, {size, 0}, {size, size}, {0, size}}; }

TEST(PathGradientBrushTest, FillRunsFromTheCentreColourToTheSurround) {
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  ASSERT_TRUE(path.AddEllipse(0, 0, 60, 60));
  PathGradientBrush brush;
  ASSERT_TRUE(brush.CreateFromPath(path));
  EXPECT_EQ(brush.GetType(), BrushTypePathGradient);
  ASSERT_TRUE(brush.SetCenterColor(kRed));
  EXPECT_EQ(brush.GetCenterColor(), kRed);
  // One colour per boundary point. The count is asked of the brush because the ellipse is turned
  // into curve points whose number the test does not assume.
  std::vector<ARGB> surround(brush.GetPointCount(), kBlue);
  ASSERT_TRUE(brush.SetSurroundColors(surround));

  Canvas canvas(60, 60, kWhite);
  ASSERT_TRUE(canvas.graphics().FillPath(brush, path));
  EXPECT_TRUE(Near(canvas.Pixel(30, 30), kRed, 20)) << std::hex << canvas.Pixel(30, 30);
  // Two pixels inside a radius of 30 there is still about 2/30 of the centre colour, some 17 steps
  // of red, so the edge samples get a wider tolerance than the centre.
  EXPECT_TRUE(Near(canvas.Pixel(30, 2), kBlue, 60)) << std::hex << canvas.Pixel(30, 2);
  EXPECT_TRUE(Near(canvas.Pixel(2, 30), kBlue, 60)) << std::hex << canvas.Pixel(2, 30);
  // Outside the ellipse nothing is painted.
  EXPECT_EQ(canvas.Pixel(1, 1), kWhite);
  EXPECT_EQ(canvas.Pixel(58, 58), kWhite);
  // Half way out the colour is between the two.
  ARGB middle = canvas.Pixel(30, 15);
  // (30, 15) lies half way along the radius, where red and blue are each near 0x7F. The low bound
  // of 0x30 only demands that both are clearly present.
  EXPECT_GT((middle >> 16) & 0xFF, 0x30u);
  EXPECT_GT(middle & 0xFF, 0x30u);
}

TEST(PathGradientBrushTest, CreateTakesItsPointsAndDefaultsToClamp) {
  const std::vector<PointF> three{{0, 0}, {40, 0}, {20, 30}};
  PathGradientBrush clamp, tile, integer;
  ASSERT_TRUE(clamp.Create(three));
  EXPECT_EQ(clamp.GetPointCount(), 3);
  EXPECT_EQ(clamp.GetWrapMode(), WrapModeClamp);
  ASSERT_TRUE(tile.Create(three, WrapModeTile));
  EXPECT_EQ(tile.GetWrapMode(), WrapModeTile);
  ASSERT_TRUE(integer.CreateI({{0, 0}, {40, 0}, {20, 30}}));
  EXPECT_EQ(integer.GetWrapMode(), WrapModeClamp);
  EXPECT_TRUE(integer.SetWrapMode(WrapModeTileFlipXY));
  EXPECT_EQ(integer.GetWrapMode(), WrapModeTileFlipXY);

  // The bounds come from the triangle's extremes: x runs from 0 to 40 and y from 0 to 30.
  RectF rect{};
  ASSERT_TRUE(clamp.GetRect(rect));
  EXPECT_EQ(rect.X, 0.0f);
  EXPECT_EQ(rect.Width, 40.0f);
  EXPECT_EQ(rect.Height, 30.0f);
  Rect recti{};
  ASSERT_TRUE(clamp.GetRectI(recti));
  EXPECT_EQ(recti.Width, 40);

  PathGradientBrush none;
  EXPECT_FALSE(none.Create(std::vector<PointF>{}));
  // Any failure status will do here; the firm requirement is that no handle is left behind.
  EXPECT_NE(LastStatus(), Ok);
  EXPECT_EQ(none.GetHandle(), nullptr);
  GraphicsPath empty;
  EXPECT_FALSE(none.CreateFromPath(empty));
  EXPECT_EQ(none.GetHandle(), nullptr);
}

TEST(PathGradientBrushTest, SurroundColoursStayInsideTheCallersArray) {
  std::vector<PointF> five{{0, 0}, {10, 0}, {20, 5}, {10, 10}, {0, 10}};
  PathGradientBrush brush;
  ASSERT_TRUE(brush.Create(five));
  // Five different colours, so the comparison after reading back also catches a changed order.
  const std::vector<ARGB> colours{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005};
  // No count: the array's length goes to GDI+.
  ASSERT_TRUE(brush.SetSurroundColors(colours));
  EXPECT_EQ(brush.GetSurroundColorCount(), 5);
  // The count goes in as the number offered and comes back as the number used, so it is set again
  // before each later call.
  int32_t count = 5;
  ASSERT_TRUE(brush.SetSurroundColors(colours, &count));
  EXPECT_EQ(count, 5);

  std::vector<ARGB> got(5, 0);
  count = 5;
  ASSERT_TRUE(brush.GetSurroundColors(got, count));
  EXPECT_EQ(count, 5);
  EXPECT_EQ(got, colours);

  // A count beyond the array is refused before GDI+ could read or write past it.
  std::vector<ARGB> small(2, 0);
  // Five colours are asked of a two-entry vector. The call must fail, and the two zeros must
  // survive.
  count = 5;
  EXPECT_FALSE(brush.GetSurroundColors(small, count));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(small, std::vector<ARGB>(2, 0));
  count = 6;
  EXPECT_FALSE(brush.SetSurroundColors(colours, &count));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // A negative count would become huge if treated as unsigned, so it has to be refused as well.
  count = -1;
  EXPECT_FALSE(brush.GetSurroundColors(got, count));
  EXPECT_EQ(LastStatus(), InvalidParameter);

  PathGradientBrush empty;
  // Both the array and the count are valid this time, which leaves the brush without a handle as
  // the only reason to fail.
  count = 5;
  EXPECT_FALSE(empty.GetSurroundColors(got, count));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(PathGradientBrushTest, IntegerCentrePointLandsWhereTheFloatOneDoes) {
  PathGradientBrush a, b;
  ASSERT_TRUE(a.Create(Square(80)));
  ASSERT_TRUE(b.Create(Square(80)));
  ASSERT_TRUE(a.SetCenterPointI(Point{40, 30}));
  ASSERT_TRUE(b.SetCenterPoint(PointF{40.0f, 30.0f}));
  PointF pa = a.GetCenterPoint(), pb = b.GetCenterPoint();
  EXPECT_EQ(pa.X, 40.0f);
  EXPECT_EQ(pa.Y, 30.0f);
  EXPECT_EQ(pb.X, pa.X);
  EXPECT_EQ(pb.Y, pa.Y);
  Point pi = a.GetCenterPointI();
  EXPECT_EQ(pi.X, 40);
  EXPECT_EQ(pi.Y, 30);

  PathGradientBrush empty;
  PointF zero = empty.GetCenterPoint();
  EXPECT_EQ(zero.X, 0.0f);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // Four distinct values make any write to the rectangle by the failed call visible.
  RectF keep{1, 2, 3, 4};
  EXPECT_FALSE(empty.GetRect(keep));
  EXPECT_EQ(keep.X, 1.0f);
  EXPECT_EQ(keep.Height, 4.0f);
}

TEST(PathGradientBrushTest, BlendsRoundTripAndAreGuarded) {
  PathGradientBrush brush;
  ASSERT_TRUE(brush.Create(Square(10)));
  // Factors and positions pair up by index, and the positions run from 0 to 1. Unequal middle
  // values, 0.4 and 0.5, would expose swapped output vectors.
  ASSERT_TRUE(brush.SetBlend({0.0f, 0.4f, 1.0f}, {0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(brush.GetBlendCount(), 3);
  std::vector<float> factors, positions;
  EXPECT_EQ(brush.GetBlend(factors, positions), 3);
  ASSERT_EQ(factors.size(), 3u);
  EXPECT_FLOAT_EQ(factors[1], 0.4f);
  EXPECT_FLOAT_EQ(positions[1], 0.5f);
  // Two factors with a single position cannot be paired, so the call is refused.
  EXPECT_FALSE(brush.SetBlend({0.0f, 1.0f}, {0.0f}));
  EXPECT_EQ(LastStatus(), InvalidParameter);

  ASSERT_TRUE(brush.SetPresetBlend({kRed, 0xFF00FF00, kBlue}, {0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(brush.GetPresetBlendCount(), 3);
  std::vector<ARGB> colours;
  // Reuses the positions vector filled by GetBlend above, so it already holds three entries when
  // this call starts.
  EXPECT_EQ(brush.GetPresetBlend(colours, positions), 3);
  ASSERT_EQ(colours.size(), 3u);
  EXPECT_EQ(colours[2], kBlue);
  EXPECT_FALSE(brush.SetPresetBlend({kRed, kBlue}, {}));
  EXPECT_EQ(LastStatus(), InvalidParameter);

  EXPECT_TRUE(brush.SetSigmaBlend(0.5f, 1.0f));
  EXPECT_TRUE(brush.SetLinearBlend(0.5f, 1.0f));
  EXPECT_TRUE(brush.SetFocusScales(0.25f, 0.5f));
  float sx = 0, sy = 0;
  EXPECT_TRUE(brush.GetFocusScales(sx, sy));
  EXPECT_FLOAT_EQ(sx, 0.25f);
  EXPECT_FLOAT_EQ(sy, 0.5f);
  EXPECT_TRUE(brush.SetGammaCorrection(true));
  EXPECT_TRUE(brush.GetGammaCorrection());

  PathGradientBrush empty;
  // Four entries, a size no earlier blend had, so an unwanted resize would show. The same vector
  // then stands in for the positions, covering the second output too.
  std::vector<float> keep{1, 2, 3, 4};
  EXPECT_EQ(empty.GetBlend(keep, positions), 0);
  EXPECT_EQ(keep.size(), 4u);
  EXPECT_EQ(empty.GetPresetBlend(colours, keep), 0);
  EXPECT_EQ(colours.size(), 3u);
}

TEST(PathGradientBrushTest, RotateAtAndScaleAtKeepTheCentre) {
  PathGradientBrush brush;
  ASSERT_TRUE(brush.Create(Square(40)));
  ASSERT_TRUE(brush.RotateAt(45, PointF{20, 20}));
  NativeMatrix matrix;
  ASSERT_TRUE(brush.GetTransform(matrix));
  PointF centre = Apply(matrix, PointF{20, 20});
  EXPECT_NEAR(centre.X, 20, 1e-3);
  EXPECT_NEAR(centre.Y, 20, 1e-3);
  // (30, 20) is 10 to the right of the centre. Turned by 45 degrees, that offset becomes (7.071,
  // 7.071), so the point lands on about (27.071, 27.071).
  PointF turned = Apply(matrix, PointF{30, 20});
  EXPECT_NEAR(turned.X, 20 + 10 * 0.70710678, 1e-3);
  EXPECT_NEAR(turned.Y, 20 + 10 * 0.70710678, 1e-3);

  ASSERT_TRUE(brush.ResetTransform());
  ASSERT_TRUE(brush.ScaleAt(2, 3, PointF{10, 10}, MatrixOrderAppend));
  ASSERT_TRUE(brush.GetTransform(matrix));
  // (11, 11) is one unit from the fixed point (10, 10) on both axes: 10 + 2 x 1 = 12 and 10 + 3 x
  // 1 = 13.
  PointF scaled = Apply(matrix, PointF{11, 11});
  EXPECT_NEAR(scaled.X, 12, 1e-4);
  EXPECT_NEAR(scaled.Y, 13, 1e-4);

  ASSERT_TRUE(brush.ResetTransform());
  ASSERT_TRUE(brush.TranslateTransform(1, 2));
  // With no order given, the scale is applied before the translation, so the origin still moves by
  // (1, 2) and the appended shift takes it to (6, 7). An appended scale would have doubled the
  // move to (2, 4) and ended at (7, 9).
  ASSERT_TRUE(brush.ScaleTransform(2, 2));
  ASSERT_TRUE(brush.RotateTransform(0));
  NativeMatrix shift(1, 0, 0, 1, 5, 5);
  ASSERT_TRUE(brush.MultiplyTransform(shift, MatrixOrderAppend));
  ASSERT_TRUE(brush.GetTransform(matrix));
  PointF moved = Apply(matrix, PointF{0, 0});
  EXPECT_NEAR(moved.X, 6, 1e-4);
  EXPECT_NEAR(moved.Y, 7, 1e-4);
  // SetTransform replaces the matrix: the origin moves by 5, not by the 6 accumulated so far plus
  // 5.
  ASSERT_TRUE(brush.SetTransform(shift));
  ASSERT_TRUE(brush.GetTransform(matrix));
  EXPECT_NEAR(Apply(matrix, PointF{0, 0}).X, 5, 1e-5);
}

TEST(PathGradientBrushTest, BoundaryPathGoesThroughTheTarget) {
  PathGradientBrush brush;
  ASSERT_TRUE(brush.Create(Square(10)));
  GraphicsPath target;
  const Status expected = ExpectedStatus("GdipGetPathGradientPath", Ok);
  // GetPath may succeed or fail depending on the expected status, and its return value has to
  // agree with that status.
  EXPECT_EQ(brush.GetPath(target), expected == Ok);
  EXPECT_EQ(LastStatus(), expected);
  if (expected == Ok) {
    EXPECT_EQ(target.GetPointCount(), 4);
  } else {
    EXPECT_EQ(target.GetHandle(), nullptr);  // the new path was given back
  }
  GraphicsPath triangle;
  ASSERT_TRUE(triangle.Create());
  ASSERT_TRUE(triangle.AddPolygon({{0, 0}, {10, 0}, {5, 5}}));
  EXPECT_EQ(brush.SetPath(triangle), ExpectedStatus("GdipSetPathGradientPath", Ok) == Ok);
  EXPECT_EQ(LastStatus(), ExpectedStatus("GdipSetPathGradientPath", Ok));
}

TEST(PathGradientBrushTest, CopiesShareOneBrushAndCloneMakesAnother) {
  PathGradientBrush brush;
  ASSERT_TRUE(brush.Create(Square(10)));
  ASSERT_TRUE(brush.SetCenterColor(kRed));
  {
    // The copy ends with this block, and the colour read afterwards shows that its destruction did
    // not take the shared brush away.
    PathGradientBrush copy = brush;
    EXPECT_EQ(copy.GetHandle(), brush.GetHandle());
  }
  EXPECT_EQ(brush.GetCenterColor(), kRed);
  PathGradientBrush clone;
  ASSERT_TRUE(brush.Clone(clone));
  EXPECT_NE(clone.GetHandle(), brush.GetHandle());
  // Deleting the original must leave the clone usable, since it has a handle of its own.
  EXPECT_TRUE(brush.Delete());
  EXPECT_EQ(clone.GetCenterColor(), kRed);
  // A marker status: deleting a brush that has already been deleted returns false and leaves the
  // last status as it was.
  SetLastStatus(Aborted);
  EXPECT_FALSE(brush.Delete());
  EXPECT_EQ(LastStatus(), Aborted);
}

}  // namespace
