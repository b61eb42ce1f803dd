// SolidBrush and LinearGradientBrush: creation, fills, gradient end colours,
// blends with their array guards, and the brush transform about a point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/brush.h"
#include "drawing/gdiplus_flat.h"
#include "gdiplus_test_env.h"
#include "test_support.h"

namespace drawing {
namespace flat {
namespace {
// Called directly to read and free the matrix that GetTransform makes for an empty target in the
// last test.
GDIPLUS_FLAT(Status, GdipGetMatrixElements, (const GpMatrix* matrix, REAL* elements));
GDIPLUS_FLAT(Status, GdipDeleteMatrix, (GpMatrix * matrix));
}  // namespace
}  // namespace flat
}  // namespace drawing

namespace {

using namespace drawing;
using drawingtest::Canvas;
using drawingtest::ExpectedStatus;
using drawingtest::NativeMatrix;

// True when every channel differs by at most `tolerance`.
bool Near(ARGB actual, ARGB expected, int tolerance) {
  // Goes through the four bytes from blue at shift 0 to alpha at shift 24, so a difference in
  // alpha counts as well. 0xFF800080 and 0xFF7F007F differ by 1 in red and blue and pass with a
  // tolerance of 1.
  for (int shift = 0; shift < 32; shift += 8) {
    int a = static_cast<int>((actual >> shift) & 0xFF);
    int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) return false;
  }
  return true;
}

// Where a brush transform sends a point.
PointF Apply(const NativeMatrix& matrix, PointF p) {
  // Filled with zeros, so a failed read gives the point (0, 0) and a reported failure rather than
  // random numbers.
  float m[6] = {};
  EXPECT_TRUE(matrix.Elements(m));
  // GDI+ multiplies row vectors: m[4] and m[5] are the shift, m[1] and m[2] the cross terms. With
  // the elements 1, 0, 0, 1, 5, 7 the point (1, 1) goes to (6, 8).
  return PointF{m[0] * p.X + m[2] * p.Y + m[4], m[1] * p.X + m[3] * p.Y + m[5]};
}

TEST(SolidBrushTest, FillsWithItsColourAndChangesIt) {
  SolidBrush brush;
  ASSERT_TRUE(brush.Create(0xFF102030));
  EXPECT_EQ(brush.GetType(), BrushTypeSolidColor);
  EXPECT_EQ(brush.GetColor(), 0xFF102030u);
  ASSERT_TRUE(brush.SetColor(0xFF00C000));
  EXPECT_EQ(brush.GetColor(), 0xFF00C000u);

  Canvas canvas(20, 20);
  ASSERT_TRUE(canvas.graphics().FillRectangle(brush, 5, 5, 10, 10));
  EXPECT_EQ(canvas.Pixel(10, 10), 0xFF00C000u);
  // The fill covers 5 to 14 on both axes, so (2, 2) still shows the canvas's white.
  EXPECT_EQ(canvas.Pixel(2, 2), 0xFFFFFFFFu);
}

TEST(SolidBrushTest, EmptyBrushAnswersInvalidParameterAndDeleteLeavesTheStatus) {
  SolidBrush brush;
  EXPECT_EQ(brush.GetHandle(), nullptr);
  // The getters give 0 on failure, which could also be a real colour, so the status is checked
  // after them.
  EXPECT_EQ(brush.GetColor(), 0u);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(brush.GetType(), 0);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // A marker that the getters above would not leave: deleting an empty brush must return false and
  // keep it.
  SetLastStatus(WrongState);
  EXPECT_FALSE(brush.Delete());
  EXPECT_EQ(LastStatus(), WrongState);

  ASSERT_TRUE(brush.Create(0xFF000000));
  EXPECT_TRUE(brush.Delete());
  EXPECT_EQ(brush.GetHandle(), nullptr);
  // The first Delete cleared the handle, so a second one finds nothing and does not free the brush
  // twice.
  EXPECT_FALSE(brush.Delete());
}

TEST(SolidBrushTest, CloneGivesTheTargetItsOwnBrush) {
  SolidBrush brush;
  ASSERT_TRUE(brush.Create(0xFF112233));
  SolidBrush clone;
  ASSERT_TRUE(brush.Clone(clone));
  EXPECT_NE(clone.GetHandle(), nullptr);
  EXPECT_NE(clone.GetHandle(), brush.GetHandle());
  // The original goes first, so reading the clone's colour afterwards shows that it does not
  // depend on it.
  EXPECT_TRUE(brush.Delete());
  EXPECT_EQ(clone.GetColor(), 0xFF112233u);

  SolidBrush empty;
  SolidBrush target;
  EXPECT_FALSE(empty.Clone(target));
  EXPECT_EQ(target.GetHandle(), nullptr);
}

TEST(LinearGradientBrushTest, EveryCreateMakesATiledLinearGradient) {
  const RectF rf{0, 0, 100, 10};
  const Rect ri{0, 0, 100, 10};
  const ARGB red = 0xFFFF0000, blue = 0xFF0000FF;
  struct Case {
    const char* name;
    // One signature for six ways to create: both kinds of rectangle are passed and each lambda
    // uses what it needs. The lambdas capture nothing, which is what lets them convert to a plain
    // function pointer.
    bool (*create)(LinearGradientBrush&, const RectF&, const Rect&, ARGB, ARGB);
  };
  const Case cases[] = {
      {"Create", [](LinearGradientBrush& b, const RectF&, const Rect&, ARGB c1, ARGB c2) {
         return b.Create(PointF{0, 0}, PointF{100, 0}, c1, c2);
       }},
      {"CreateI", [](LinearGradientBrush& b, const RectF&, const Rect&, ARGB c1, ARGB c2) {
         return b.CreateI(Point{0, 0}, Point{100, 0}, c1, c2);
       }},
      {"CreateFromRect", [](LinearGradientBrush& b, const RectF& r, const Rect&, ARGB c1, ARGB c2) {
         return b.CreateFromRect(r, c1, c2);
       }},
      {"CreateFromRectI", [](LinearGradientBrush& b, const RectF&, const Rect& r, ARGB c1, ARGB c2) {
         return b.CreateFromRectI(r, c1, c2);
       }},
      {"CreateFromRectWithAngle",
       [](LinearGradientBrush& b, const RectF& r, const Rect&, ARGB c1, ARGB c2) {
         return b.CreateFromRectWithAngle(r, c1, c2, 0);
       }},
      {"CreateFromRectWithAngleI",
       [](LinearGradientBrush& b, const RectF&, const Rect& r, ARGB c1, ARGB c2) {
         return b.CreateFromRectWithAngleI(r, c1, c2, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinearGradientBrush brush;
    ASSERT_TRUE(c.create(brush, rf, ri, red, blue));
    EXPECT_EQ(brush.GetType(), BrushTypeLinearGradient);
    // Tiling is what a new gradient must have without any call to SetWrapMode.
    EXPECT_EQ(brush.GetWrapMode(), WrapModeTile);
    ARGB c1 = 0, c2 = 0;
    EXPECT_TRUE(brush.GetColors(c1, c2));
    EXPECT_EQ(c1, red);
    EXPECT_EQ(c2, blue);
    // Wine's integer twin of the angle form ignores the angle and makes a
    // forward-diagonal gradient: its fill is not horizontal there.
    if (testsupport::RunningUnderWine() && std::string(c.name) == "CreateFromRectWithAngleI") continue;
    // A horizontal gradient: red at the left end, blue at the right end.
    Canvas canvas(100, 10);
    ASSERT_TRUE(canvas.graphics().FillRectangle(brush, 0, 0, 100, 10));
    // The first pixel lies within 1 percent of the red end, which shifts a channel by at most
    // about 3 of 255; the tolerance of 12 leaves room for differences between renderers.
    EXPECT_TRUE(Near(canvas.Pixel(0, 5), red, 12)) << std::hex << canvas.Pixel(0, 5);
    EXPECT_TRUE(Near(canvas.Pixel(99, 5), blue, 12)) << std::hex << canvas.Pixel(99, 5);
    // Halfway, red and blue are both near 127.5, hence 0x80 in each.
    EXPECT_TRUE(Near(canvas.Pixel(50, 5), 0xFF800080, 16)) << std::hex << canvas.Pixel(50, 5);
  }
}

TEST(LinearGradientBrushTest, RectModeWithoutModeIsHorizontalAndVerticalFollowsTheHeight) {
  LinearGradientBrush horizontal, vertical;
  // The mode argument is left out here, which must mean horizontal; the 1 in the next call selects
  // vertical.
  ASSERT_TRUE(horizontal.CreateFromRect(RectF{0, 0, 40, 40}, 0xFF000000, 0xFFFFFFFF));
  ASSERT_TRUE(vertical.CreateFromRect(RectF{0, 0, 40, 40}, 0xFF000000, 0xFFFFFFFF, 1));
  Canvas a(40, 40), b(40, 40);
  ASSERT_TRUE(a.graphics().FillRectangle(horizontal, 0, 0, 40, 40));
  ASSERT_TRUE(b.graphics().FillRectangle(vertical, 0, 0, 40, 40));
  // Along a row the horizontal one changes and the vertical one does not.
  EXPECT_NE(a.Pixel(2, 20), a.Pixel(37, 20));
  // Equal pixels along the row alone would also fit a flat fill; the column check that follows
  // rules that out.
  EXPECT_EQ(b.Pixel(2, 20), b.Pixel(37, 20));
  EXPECT_NE(b.Pixel(20, 2), b.Pixel(20, 37));
  RectF rect = vertical.GetRect();
  EXPECT_EQ(rect.Width, 40.0f);
  EXPECT_EQ(rect.Height, 40.0f);
  Rect recti = vertical.GetRectI();
  EXPECT_EQ(recti.Width, 40);
}

TEST(LinearGradientBrushTest, EmptyBrushGivesZeroColoursAndRecords) {
  LinearGradientBrush brush;
  // Start values other than 0 show that a failed GetColors writes zeros instead of leaving the
  // outputs as they were.
  ARGB c1 = 7, c2 = 9;
  EXPECT_FALSE(brush.GetColors(c1, c2));
  EXPECT_EQ(c1, 0u);
  EXPECT_EQ(c2, 0u);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  RectF rect = brush.GetRect();
  EXPECT_EQ(rect.Width, 0.0f);
  // 0 is also the value of WrapModeTile, so this result alone does not tell an empty brush from a
  // tiled one.
  EXPECT_EQ(brush.GetWrapMode(), 0);
  EXPECT_FALSE(brush.GetGammaCorrection());
}

TEST(LinearGradientBrushTest, BlendsRoundTripAndShortPositionArraysAreRefused) {
  LinearGradientBrush brush;
  ASSERT_TRUE(brush.CreateFromRect(RectF{0, 0, 10, 10}, 0xFF000000, 0xFFFFFFFF));

  // The factors come first, then the positions, which run from 0 to 1. The middle factor 0.3
  // differs from its position 0.5, so swapped arrays would be noticed below.
  ASSERT_TRUE(brush.SetBlend({0.0f, 0.3f, 1.0f}, {0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(brush.GetBlendCount(), 3);
  // One array starts too short and the other empty; GetBlend must resize both to the blend count.
  std::vector<float> factors{9}, positions;
  EXPECT_EQ(brush.GetBlend(factors, positions), 3);
  ASSERT_EQ(factors.size(), 3u);
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_FLOAT_EQ(factors[1], 0.3f);
  EXPECT_FLOAT_EQ(positions[1], 0.5f);

  // Reset to Ok, so the InvalidParameter below must come from the refused call.
  SetLastStatus(Ok);
  // GDI+ takes a single count for both arrays. With three factors and two positions it would read
  // past the end of the second, so the call is refused before that.
  EXPECT_FALSE(brush.SetBlend({0.0f, 0.5f, 1.0f}, {0.0f, 1.0f}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(brush.GetBlendCount(), 3);  // the refused call changed nothing

  ASSERT_TRUE(brush.SetPresetBlend({0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(brush.GetPresetBlendCount(), 3);
  std::vector<ARGB> colors;
  EXPECT_EQ(brush.GetPresetBlend(colors, positions), 3);
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_EQ(colors[1], 0xFF00FF00u);
  EXPECT_FLOAT_EQ(positions[2], 1.0f);
  // The same guard for preset colours: two colours, one position.
  EXPECT_FALSE(brush.SetPresetBlend({0xFFFF0000, 0xFF0000FF}, {0.0f}));
  EXPECT_EQ(LastStatus(), InvalidParameter);

  // The count query of an empty brush fails: 0, the arrays untouched.
  LinearGradientBrush empty;
  std::vector<float> keep{1, 2};
  EXPECT_EQ(empty.GetBlend(keep, positions), 0);
  EXPECT_EQ(keep.size(), 2u);
  // `colors` must keep its three entries from the earlier query, and `keep` its two.
  EXPECT_EQ(empty.GetPresetBlend(colors, keep), 0);
  EXPECT_EQ(colors.size(), 3u);
}

TEST(LinearGradientBrushTest, LinearBlendPutsTheSecondColourAtTheFocus) {
  LinearGradientBrush brush;
  ASSERT_TRUE(brush.CreateFromRect(RectF{0, 0, 100, 4}, 0xFF000000, 0xFFFFFFFF));
  // Focus 0.5 with scale 1 lets the second colour reach full strength in the middle and fall back
  // to the first at both ends.
  ASSERT_TRUE(brush.SetLinearBlend(0.5f, 1.0f));
  Canvas canvas(100, 4);
  ASSERT_TRUE(canvas.graphics().FillRectangle(brush, 0, 0, 100, 4));
  // Black at both ends, white in the middle.
  EXPECT_TRUE(Near(canvas.Pixel(1, 2), 0xFF000000, 16));
  // Column 98 mirrors column 1. Their centres are 1.5 pixels from an end, so the factor is about
  // 0.03 and a channel about 8, inside the tolerance of 16.
  EXPECT_TRUE(Near(canvas.Pixel(98, 2), 0xFF000000, 16));
  EXPECT_TRUE(Near(canvas.Pixel(50, 2), 0xFFFFFFFF, 16));
  EXPECT_TRUE(brush.SetSigmaBlend(0.5f, 1.0f));
  EXPECT_TRUE(brush.SetGammaCorrection(true));
  EXPECT_TRUE(brush.GetGammaCorrection());
  EXPECT_TRUE(brush.SetWrapMode(WrapModeTileFlipX));
  EXPECT_EQ(brush.GetWrapMode(), WrapModeTileFlipX);
}

TEST(LinearGradientBrushTest, ScaleAtKeepsTheCentreInPlace) {
  // Both orders must lead to the same map here, although the translations and the scale are
  // combined in opposite sequence.
  for (int32_t order : {MatrixOrderPrepend, MatrixOrderAppend}) {
    SCOPED_TRACE(order);
    LinearGradientBrush brush;
    ASSERT_TRUE(brush.CreateFromRect(RectF{0, 0, 100, 100}, 0xFF000000, 0xFFFFFFFF));
    ASSERT_TRUE(brush.ScaleAt(2, 2, PointF{10, 10}, order));
    NativeMatrix matrix;
    ASSERT_TRUE(brush.GetTransform(matrix));
    PointF centre = Apply(matrix, PointF{10, 10});
    EXPECT_NEAR(centre.X, 10, 1e-4);
    EXPECT_NEAR(centre.Y, 10, 1e-4);
    // Ten units right of the centre become twenty: 10 + 2 * (20 - 10) = 30. Y equals the centre's
    // and stays.
    PointF other = Apply(matrix, PointF{20, 10});
    EXPECT_NEAR(other.X, 30, 1e-4);
    EXPECT_NEAR(other.Y, 10, 1e-4);
  }
}

TEST(LinearGradientBrushTest, RotateAtKeepsTheCentreAndTurnsAboutIt) {
  LinearGradientBrush brush;
  ASSERT_TRUE(brush.CreateFromRect(RectF{0, 0, 100, 100}, 0xFF000000, 0xFFFFFFFF));
  // The result follows the last translate, also where the rotation is missing.
  EXPECT_TRUE(brush.RotateAt(30, PointF{100, 50}));
  NativeMatrix matrix;
  ASSERT_TRUE(brush.GetTransform(matrix));
  PointF centre = Apply(matrix, PointF{100, 50});
  EXPECT_NEAR(centre.X, 100, 1e-3);
  EXPECT_NEAR(centre.Y, 50, 1e-3);
  // Where the flat rotation call is not expected to succeed, the point off the centre does not
  // turn, so it is checked just where Ok is expected.
  if (ExpectedStatus("GdipRotateLineTransform", Ok) == Ok) {
    PointF other = Apply(matrix, PointF{110, 50});
    // M_PI / 6 is 30 degrees: the point 10 to the right of the centre goes to about (108.66, 55),
    // clockwise on screen because y grows downwards.
    EXPECT_NEAR(other.X, 100 + 10 * std::cos(M_PI / 6), 1e-3);
    EXPECT_NEAR(other.Y, 50 + 10 * std::sin(M_PI / 6), 1e-3);
  }
  // With order 1 the reverse translations are appended: the centre stays too.
  EXPECT_TRUE(brush.RotateAt(30, PointF{100, 50}, MatrixOrderAppend));
  ASSERT_TRUE(brush.GetTransform(matrix));
  centre = Apply(matrix, PointF{100, 50});
  EXPECT_NEAR(centre.X, 100, 1e-3);
  EXPECT_NEAR(centre.Y, 50, 1e-3);
  // Unlike RotateAt, the plain call must report the result of the rotation itself, in both its
  // return value and the status.
  EXPECT_EQ(brush.RotateTransform(30), ExpectedStatus("GdipRotateLineTransform", Ok) == Ok);
  EXPECT_EQ(LastStatus(), ExpectedStatus("GdipRotateLineTransform", Ok));
}

TEST(LinearGradientBrushTest, TransformsAndTheirTargets) {
  LinearGradientBrush brush;
  ASSERT_TRUE(brush.CreateFromRect(RectF{0, 0, 10, 10}, 0xFF000000, 0xFFFFFFFF));
  NativeMatrix shift(1, 0, 0, 1, 5, 7);
  ASSERT_TRUE(brush.SetTransform(shift));
  // Appended, so it acts after the shift; the scale and the multiply that follow use the default
  // order and act before what is already there.
  ASSERT_TRUE(brush.TranslateTransform(1, 1, MatrixOrderAppend));
  ASSERT_TRUE(brush.ScaleTransform(2, 2));
  ASSERT_TRUE(brush.MultiplyTransform(shift));
  // An empty target gets a matrix of its own.
  drawingtest::BorrowedHandle empty;
  ASSERT_TRUE(brush.GetTransform(empty));
  ASSERT_NE(empty.GetHandle(), nullptr);
  float m[6] = {};
  ASSERT_EQ(flat::GdipGetMatrixElements(static_cast<flat::GpMatrix*>(empty.GetHandle()), m), Ok);
  // The matrix made for the empty target is freed by hand, after its elements have been copied to
  // m.
  flat::GdipDeleteMatrix(static_cast<flat::GpMatrix*>(empty.GetHandle()));
  // p -> 2 (p + (5,7)) + (5,7) + (1,1): the multiply and the scale were prepended.
  EXPECT_NEAR(m[4], 16, 1e-4);
  EXPECT_NEAR(m[5], 22, 1e-4);
  EXPECT_NEAR(m[0], 2, 1e-5);
  ASSERT_TRUE(brush.ResetTransform());
  // Starts with a scale of 3 and a shift of 1, so finding (3, 4) unmoved shows that GetTransform
  // replaced these elements with the identity.
  NativeMatrix owner(3, 0, 0, 3, 1, 1);
  ASSERT_TRUE(brush.GetTransform(owner));
  PointF p = Apply(owner, PointF{3, 4});
  EXPECT_NEAR(p.X, 3, 1e-5);
  EXPECT_NEAR(p.Y, 4, 1e-5);

  // An empty brush: the target stays as it was.
  LinearGradientBrush none;
  drawingtest::BorrowedHandle nothing;
  EXPECT_FALSE(none.GetTransform(nothing));
  EXPECT_EQ(nothing.GetHandle(), nullptr);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_FALSE(none.ScaleAt(2, 2, PointF{1, 1}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

}  // namespace
