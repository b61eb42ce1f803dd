// Pen: creation, properties, widths and dashes drawn into a bitmap, patterns
// with their count queries, brush fills and the pen transform about a point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "drawing/brush.h"
#include "drawing/pen.h"
#include "gdiplus_test_env.h"
#include "truncate_to_int.h"

namespace {

using namespace drawing;
using drawingtest::Canvas;
using drawingtest::NativeMatrix;

// Tests Pen by reading back what was set, by drawing lines on a white canvas and examining the
// pixels, and by sending points through the pen transform with Apply. The drawing tests compare
// covered pixels or counts instead of whole pictures, so they do not depend on exact edge
// rendering. Pens without a handle must answer zero or false and leave output vectors alone. The
// last status is shared by all calls, so some tests set it to a known value first to see whether a
// call changes it.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;

// Multiplies the point as a row vector: elements 0 to 3 hold the linear part and 4 and 5 the
// translation. For (1, 0, 0, 1, 5, 5) the point (2, 3) becomes (7, 8).
PointF Apply(const NativeMatrix& matrix, PointF p) {
  float m[6] = {};
  EXPECT_TRUE(matrix.Elements(m));
  return PointF{m[0] * p.X + m[2] * p.Y + m[4], m[1] * p.X + m[3] * p.Y + m[5]};
}

TEST(PenTest, CreateWithoutUnitMakesAWorldUnitPen) {
  Pen pen;
  ASSERT_TRUE(pen.Create(kBlack, 1.5f));
  EXPECT_FLOAT_EQ(pen.GetWidth(), 1.5f);
  EXPECT_EQ(pen.GetUnit(), UnitWorld);
  EXPECT_EQ(pen.GetColor(), kBlack);
  EXPECT_EQ(pen.GetFillType(), 0);  // solid colour
  Pen pixels;
  ASSERT_TRUE(pixels.Create(kBlack, 2, UnitPixel));
  EXPECT_EQ(pixels.GetUnit(), UnitPixel);
}

// SetUnit hands GDI+ its real truncated toward zero (wine's GdipSetPenUnit is a stub that ends
// the process, so the rule is checked on the conversion SetUnit uses).
TEST(PenTest, UnitRealsTruncateTowardZero) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInfinity = std::numeric_limits<double>::infinity();
  // Fractions are dropped toward zero, so -2.9 gives -2, not -3. The range test follows the
  // truncation: 2147483647.5 still fits, while 2147483648.0 does not and gives 0, as do NaN and
  // the infinities. The lowest int is written as -2147483647 - 1 because 2147483648 is not an int
  // literal.
  const struct {
    double real;
    int32_t unit;
  } cases[] = {
      {2.9, UnitPixel},   {-2.9, -2},          {0.99, UnitWorld},   {kNaN, 0},
      {kInfinity, 0},     {-kInfinity, 0},     {2147483647.5, 2147483647}, {2147483648.0, 0},
      {-2147483648.9, -2147483647 - 1},        {-2147483649.0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(detail::TruncateToInt(c.real), c.unit) << c.real;
}

TEST(PenTest, PropertiesRoundTrip) {
  Pen pen;
  ASSERT_TRUE(pen.Create(kBlack, 1));
  struct Case {
    const char* name;
    // Pointers to members pair each setter with its getter, so one loop covers them all. A new
    // property fits the table only if it has these int32_t signatures.
    bool (Pen::*set)(int32_t);
    int32_t (Pen::*get)() const;
    int32_t value;
  };
  // Each value differs from the zero a new pen starts with, so a setter that did nothing would
  // fail the comparison.
  const Case cases[] = {
      {"start cap", &Pen::SetStartCap, &Pen::GetStartCap, 2},   // triangle
      {"end cap", &Pen::SetEndCap, &Pen::GetEndCap, 1},         // square
      {"dash cap", &Pen::SetDashCap, &Pen::GetDashCap, 2},      // round
      {"line join", &Pen::SetLineJoin, &Pen::GetLineJoin, 2},   // round
      {"alignment", &Pen::SetMode, &Pen::GetMode, 1},           // inset
      {"dash style", &Pen::SetDashStyle, &Pen::GetDashStyle, DashStyleDot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE((pen.*c.set)(c.value));
    EXPECT_EQ((pen.*c.get)(), c.value);
  }
  EXPECT_TRUE(pen.SetMiterLimit(3.5f));
  EXPECT_FLOAT_EQ(pen.GetMiterLimit(), 3.5f);
  EXPECT_TRUE(pen.SetDashOffset(1.25f));
  EXPECT_FLOAT_EQ(pen.GetDashOffset(), 1.25f);
  // The alpha of 0x80 shows that transparency is kept along with the colour.
  EXPECT_TRUE(pen.SetColor(0x80FF0000));
  EXPECT_EQ(pen.GetColor(), 0x80FF0000u);
  EXPECT_TRUE(pen.SetWidth(4));
  EXPECT_FLOAT_EQ(pen.GetWidth(), 4);
}

TEST(PenTest, SetLineCapTwinsBehaveAlike) {
  Pen a, b;
  ASSERT_TRUE(a.Create(kBlack, 1));
  ASSERT_TRUE(b.Create(kBlack, 1));
  EXPECT_TRUE(a.SetLineCap(2, 2, 2));
  EXPECT_TRUE(b.SetLineCap2(2, 2, 2));
  for (Pen* pen : {&a, &b}) {
    EXPECT_EQ(pen->GetStartCap(), 2);
    EXPECT_EQ(pen->GetEndCap(), 2);
    EXPECT_EQ(pen->GetDashCap(), 2);
    EXPECT_EQ(pen->GetDashCap2(), pen->GetDashCap());
  }
}

TEST(PenTest, EmptyPenAnswersZeroWithInvalidParameter) {
  Pen pen;
  // Starting from Ok proves that the InvalidParameter below comes from GetWidth and not from an
  // earlier test.
  SetLastStatus(Ok);
  EXPECT_EQ(pen.GetWidth(), 0.0f);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(pen.GetColor(), 0u);
  EXPECT_FALSE(pen.SetWidth(3));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  std::vector<float> keep{7, 8, 9};
  EXPECT_EQ(pen.GetDashArray(keep), 0);
  EXPECT_EQ(keep.size(), 3u);
  EXPECT_EQ(pen.GetCompoundArray(keep), 0);
  EXPECT_EQ(keep.size(), 3u);
  // Deleting an empty pen returns false without recording a status, unlike the getters and setters
  // above.
  SetLastStatus(Aborted);
  EXPECT_FALSE(pen.Delete());
  EXPECT_EQ(LastStatus(), Aborted);
  Pen target;
  EXPECT_FALSE(pen.Clone(target));
  EXPECT_EQ(target.GetHandle(), nullptr);
}

TEST(PenTest, DashAndCompoundPatternsRoundTrip) {
  Pen pen;
  ASSERT_TRUE(pen.Create(kBlack, 2));
  // Dash lengths are multiples of the pen width: at width 2, {3, 1} means 6 units drawn and 2
  // skipped. Setting a pattern also switches the dash style to custom.
  ASSERT_TRUE(pen.SetDashArray({3, 1}));
  EXPECT_EQ(pen.GetDashStyle(), DashStyleCustom);
  // Starts longer than the pattern, so GetDashArray must shrink it to two entries.
  std::vector<float> dashes{5, 5, 5, 5};
  EXPECT_EQ(pen.GetDashArray(dashes), 2);
  ASSERT_EQ(dashes.size(), 2u);
  EXPECT_FLOAT_EQ(dashes[0], 3);
  EXPECT_FLOAT_EQ(dashes[1], 1);

  // Entries are fractions of the width, taken in pairs: ink from 0 to 0.25 and from 0.75 to 1,
  // with a gap between.
  ASSERT_TRUE(pen.SetCompoundArray({0.0f, 0.25f, 0.75f, 1.0f}));
  std::vector<float> bands;
  EXPECT_EQ(pen.GetCompoundArray(bands), 4);
  ASSERT_EQ(bands.size(), 4u);
  EXPECT_FLOAT_EQ(bands[2], 0.75f);

  // An empty pattern is GDI+'s to refuse.
  EXPECT_FALSE(pen.SetDashArray({}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(PenTest, WideLineCoversItsWidth) {
  Canvas canvas(40, 30, kWhite);
  Pen pen;
  ASSERT_TRUE(pen.Create(kBlack, 5));
  ASSERT_TRUE(canvas.graphics().DrawLine(pen, 5, 15, 35, 15));
  // A width of 5 around y = 15 spans roughly 12.5 to 17.5. Only rows well inside are required to
  // be black, leaving out the edge rows, where rounding decides.
  for (int y = 13; y <= 16; ++y) EXPECT_EQ(canvas.Pixel(20, y), kBlack) << y;
  EXPECT_EQ(canvas.Pixel(20, 10), kWhite);
  EXPECT_EQ(canvas.Pixel(20, 20), kWhite);

  Pen thin;
  ASSERT_TRUE(thin.Create(kBlack, 1));
  Canvas other(40, 30, kWhite);
  ASSERT_TRUE(other.graphics().DrawLine(thin, 5, 15, 35, 15));
  EXPECT_EQ(other.Pixel(20, 13), kWhite);
  EXPECT_LT(other.Count(kBlack), canvas.Count(kBlack));
}

TEST(PenTest, DashedLineLeavesGaps) {
  Canvas solid(60, 10, kWhite), dashed(60, 10, kWhite);
  Pen pen;
  ASSERT_TRUE(pen.Create(kBlack, 1));
  ASSERT_TRUE(solid.graphics().DrawLine(pen, 0, 5, 60, 5));
  ASSERT_TRUE(pen.SetDashStyle(DashStyleDash));
  ASSERT_TRUE(dashed.graphics().DrawLine(pen, 0, 5, 60, 5));
  int solid_count = solid.Count(kBlack);
  int dashed_count = dashed.Count(kBlack);
  EXPECT_GT(dashed_count, 0);
  // The gaps must remove more than a tenth of the solid line's pixels.
  EXPECT_LT(dashed_count, solid_count * 9 / 10);
  // Along the line the dashed one switches between ink and paper.
  int switches = 0;
  // Each comparison adds 0 or 1. A gap inside the line contributes two changes, one on leaving the
  // ink and one on returning, so four changes mean the line is broken repeatedly.
  for (int x = 1; x < 59; ++x) switches += dashed.Pixel(x, 5) != dashed.Pixel(x - 1, 5);
  EXPECT_GE(switches, 4);
}

TEST(PenTest, PenFromBrushPaintsWithTheBrushAndHandsItBack) {
  SolidBrush brush;
  ASSERT_TRUE(brush.Create(0xFF0080FF));
  Pen pen;
  ASSERT_TRUE(pen.CreateFromBrush(brush, 3));
  EXPECT_EQ(pen.GetUnit(), UnitWorld);
  EXPECT_EQ(pen.GetFillType(), 0);
  SolidBrush fill;
  ASSERT_TRUE(pen.GetBrushFill(fill));
  // The fill read back is a separate brush with the same colour, not the handle the pen was made
  // from.
  EXPECT_NE(fill.GetHandle(), brush.GetHandle());
  EXPECT_EQ(fill.GetColor(), 0xFF0080FFu);

  LinearGradientBrush gradient;
  ASSERT_TRUE(gradient.CreateFromRect(RectF{0, 0, 10, 10}, kBlack, kWhite));
  ASSERT_TRUE(pen.SetBrushFill(gradient));
  EXPECT_EQ(pen.GetFillType(), BrushTypeLinearGradient);

  Canvas canvas(20, 20, kWhite);
  // The first pen now carries the gradient, so a new one is needed to check for a single colour.
  // At width 3 it covers row 10 completely.
  Pen coloured;
  ASSERT_TRUE(coloured.CreateFromBrush(brush, 3));
  ASSERT_TRUE(canvas.graphics().DrawLine(coloured, 0, 10, 20, 10));
  EXPECT_EQ(canvas.Pixel(10, 10), 0xFF0080FFu);

  SolidBrush empty;
  Pen none;
  EXPECT_FALSE(none.CreateFromBrush(empty, 1));
  EXPECT_EQ(none.GetHandle(), nullptr);
}

TEST(PenTest, CloneIsIndependent) {
  Pen pen;
  ASSERT_TRUE(pen.Create(0xFF123456, 2));
  Pen clone;
  ASSERT_TRUE(pen.Clone(clone));
  // Changing the clone's width and then deleting the original tests independence in both
  // directions.
  ASSERT_TRUE(clone.SetWidth(9));
  EXPECT_FLOAT_EQ(pen.GetWidth(), 2);
  EXPECT_TRUE(pen.Delete());
  EXPECT_EQ(clone.GetColor(), 0xFF123456u);
}

TEST(PenTest, RotateAtAndScaleAtKeepTheCentre) {
  Pen pen;
  ASSERT_TRUE(pen.Create(kBlack, 1));
  // Appended: translate (-5,-5), rotate 90, translate (5,5).
  ASSERT_TRUE(pen.RotateAt(90, PointF{5, 5}, MatrixOrderAppend));
  NativeMatrix matrix;
  ASSERT_TRUE(pen.GetTransform(matrix));
  PointF centre = Apply(matrix, PointF{5, 5});
  EXPECT_NEAR(centre.X, 5, 1e-4);
  EXPECT_NEAR(centre.Y, 5, 1e-4);
  // (6, 5) is offset (1, 0) from the centre. A 90 degree turn makes that (0, 1), since y grows
  // downward, so the point lands on (5, 6).
  PointF right = Apply(matrix, PointF{6, 5});
  EXPECT_NEAR(right.X, 5, 1e-4);
  EXPECT_NEAR(right.Y, 6, 1e-4);

  ASSERT_TRUE(pen.ResetTransform());
  ASSERT_TRUE(pen.ScaleAt(3, 2, PointF{4, 4}));
  ASSERT_TRUE(pen.GetTransform(matrix));
  // (5, 5) lies one unit from the fixed point (4, 4): 4 + 3 x 1 = 7 and 4 + 2 x 1 = 6.
  PointF scaled = Apply(matrix, PointF{5, 5});
  EXPECT_NEAR(scaled.X, 7, 1e-4);
  EXPECT_NEAR(scaled.Y, 6, 1e-4);

  ASSERT_TRUE(pen.ResetTransform());
  ASSERT_TRUE(pen.TranslateTransform(2, 3));
  // The default order puts the scale ahead of the translation, so the offset (2, 3) is not
  // doubled. The appended shift then adds (1, 1), giving (3, 4).
  ASSERT_TRUE(pen.ScaleTransform(2, 2));
  ASSERT_TRUE(pen.RotateTransform(0));
  NativeMatrix shift(1, 0, 0, 1, 1, 1);
  ASSERT_TRUE(pen.MultiplyTransform(shift, MatrixOrderAppend));
  ASSERT_TRUE(pen.GetTransform(matrix));
  PointF moved = Apply(matrix, PointF{0, 0});
  EXPECT_NEAR(moved.X, 3, 1e-4);
  EXPECT_NEAR(moved.Y, 4, 1e-4);
  // Replaces everything accumulated above, so the origin moves by the shift's 1 alone.
  ASSERT_TRUE(pen.SetTransform(shift));
  ASSERT_TRUE(pen.GetTransform(matrix));
  EXPECT_NEAR(Apply(matrix, PointF{0, 0}).X, 1, 1e-5);
}

}  // namespace
