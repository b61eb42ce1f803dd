// Region: combine modes by hit tests, scans, data round trips with their size
// guards, GDI regions, transforms, bounds and the answers of empty objects.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/brush.h"
#include "drawing/graphics_path.h"
#include "drawing/region.h"
#include "gdiplus_test_env.h"

namespace {

using namespace drawing;
using drawingtest::Canvas;
using drawingtest::NativeMatrix;

constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;

// Two overlapping squares: A = (0,0)-(20,20), B = (10,10)-(30,30).
const RectF kA{0, 0, 20, 20};
// The last two numbers are width and height, so this square ends at 30 and shares (10,10)-(20,20)
// with kA.
const RectF kB{10, 10, 20, 20};
// Each point lies five units from the nearest edge, so no expected answer depends on whether an
// edge itself belongs to the region.
const PointF kOnlyA{5, 5}, kOnlyB{25, 25}, kBoth{15, 15};  // and (5, 25) in neither

TEST(RegionTest, CombineModesByHitTests) {
  // The four flags are the hit-test answers expected at kOnlyA, kOnlyB, kBoth and (5, 25) once B
  // has been combined into A.
  struct Case {
    const char* name;
    int32_t mode;
    bool only_a, only_b, both, neither;
  };
  // The region that is changed holds A and the argument is B. That order matters for the last two
  // rows: exclude leaves A without B, so (5,5) stays in, while complement leaves B without A, so
  // (25,25) is in instead.
  const Case cases[] = {
      {"replace", CombineModeReplace, false, true, true, false},
      {"intersect", CombineModeIntersect, false, false, true, false},
      {"union", CombineModeUnion, true, true, true, false},
      {"xor", CombineModeXor, true, true, false, false},
      {"exclude", CombineModeExclude, true, false, false, false},
      {"complement", CombineModeComplement, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same mode through each combine operation.
    Region by_rect, by_recti, by_region, by_path;
    // A combine changes the region in place, so all four start again as A for every mode;
    // otherwise the result of one row would leak into the next.
    ASSERT_TRUE(by_rect.CreateRect(kA));
    ASSERT_TRUE(by_recti.CreateRectI(Rect{0, 0, 20, 20}));
    ASSERT_TRUE(by_region.CreateRect(kA));
    ASSERT_TRUE(by_path.CreateRect(kA));
    Region b;
    ASSERT_TRUE(b.CreateRect(kB));
    GraphicsPath path;
    ASSERT_TRUE(path.Create());
    ASSERT_TRUE(path.AddRectangle(kB.X, kB.Y, kB.Width, kB.Height));
    ASSERT_TRUE(by_rect.CombineRect(kB, c.mode));
    ASSERT_TRUE(by_recti.CombineRectI(Rect{10, 10, 20, 20}, c.mode));
    ASSERT_TRUE(by_region.CombineRegion(b, c.mode));
    ASSERT_TRUE(by_path.CombinePath(path, c.mode));
    // The four routes must agree at each point. The status is checked as well because a failed hit
    // test also answers false, so without Ok a "not inside" could really be an error.
    for (Region* region : {&by_rect, &by_recti, &by_region, &by_path}) {
      EXPECT_EQ(region->IsVisiblePoint(kOnlyA), c.only_a);
      EXPECT_EQ(region->IsVisiblePoint(kOnlyB), c.only_b);
      EXPECT_EQ(region->IsVisiblePoint(kBoth), c.both);
      EXPECT_EQ(region->IsVisiblePointI(Point{5, 25}), c.neither);
      EXPECT_EQ(LastStatus(), Ok);
    }
  }
}

TEST(RegionTest, CombineWithoutModeIntersectsAnInfiniteRegionToTheRectangle) {
  Canvas canvas(10, 10);
  Region region;
  // Create without a shape gives the infinite region. Intersecting that with a rectangle leaves
  // exactly the rectangle, whereas a union would have left it infinite.
  ASSERT_TRUE(region.Create());
  EXPECT_TRUE(region.IsInfinite(canvas.graphics()));
  ASSERT_TRUE(region.CombineRect(RectF{3, 4, 50, 60}));
  EXPECT_FALSE(region.IsInfinite(canvas.graphics()));
  // The bounds are asked through a canvas of 10 by 10 and still come back as 50 by 60: the
  // graphics object takes part in the query but does not clip the answer.
  RectF bounds = region.GetBounds(canvas.graphics());
  EXPECT_EQ(bounds.X, 3.0f);
  EXPECT_EQ(bounds.Y, 4.0f);
  EXPECT_EQ(bounds.Width, 50.0f);
  EXPECT_EQ(bounds.Height, 60.0f);
  Rect boundsi = region.GetBoundsI(canvas.graphics());
  EXPECT_EQ(boundsi.Width, 50);

  // The default mode of the integer overload is checked by hit tests: (2,2) lies within 1 to 3 on
  // both axes, (5,5) does not.
  Region infinite;
  ASSERT_TRUE(infinite.Create());
  ASSERT_TRUE(infinite.CombineRectI(Rect{1, 1, 2, 2}));
  EXPECT_TRUE(infinite.IsVisiblePoint(PointF{2, 2}));
  EXPECT_FALSE(infinite.IsVisiblePoint(PointF{5, 5}));
}

TEST(RegionTest, EmptyInfiniteAndEqual) {
  Canvas canvas(10, 10);
  Region region, other;
  ASSERT_TRUE(region.CreateRect(RectF{0, 0, 5, 5}));
  // The same numbers through the float and the integer call must give equal regions. Moving one of
  // them by a single unit keeps its size but ends the equality.
  ASSERT_TRUE(other.CreateRectI(Rect{0, 0, 5, 5}));
  EXPECT_FALSE(region.IsEmpty(canvas.graphics()));
  EXPECT_TRUE(region.IsEqual(other, canvas.graphics()));
  ASSERT_TRUE(other.TranslateI(1, 0));
  EXPECT_FALSE(region.IsEqual(other, canvas.graphics()));
  // SetEmpty and SetInfinite work on the existing region, so one object goes from a square to
  // nothing to everything. The last hit test lies far outside both the first square and the
  // canvas.
  ASSERT_TRUE(region.SetEmpty());
  EXPECT_TRUE(region.IsEmpty(canvas.graphics()));
  ASSERT_TRUE(region.SetInfinite());
  EXPECT_TRUE(region.IsInfinite(canvas.graphics()));
  EXPECT_TRUE(region.IsVisibleRect(RectF{-1000, -1000, 5, 5}));
}

TEST(RegionTest, EmptyObjectAnswersFalseWithInvalidParameter) {
  Canvas canvas(4, 4);
  Region region;
  struct Case {
    const char* name;
    bool answer;
  };
  Region full;
  ASSERT_TRUE(full.Create());
  // The calls run while this array is being filled, in the order of its rows. The status read
  // after the loop is therefore the one left by Translate, the last of them.
  const Case cases[] = {
      {"IsEmpty", region.IsEmpty(canvas.graphics())},
      {"IsInfinite", region.IsInfinite(canvas.graphics())},
      {"IsEqual", region.IsEqual(full, canvas.graphics())},
      {"IsVisiblePoint", region.IsVisiblePoint(PointF{1, 1})},
      {"IsVisibleRectI", region.IsVisibleRectI(Rect{0, 0, 1, 1})},
      {"CombineRect", region.CombineRect(RectF{0, 0, 1, 1})},
      {"Translate", region.Translate(1, 1)},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.answer) << c.name;
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // Queries that do not return a bool report the missing region through a zero value: a rectangle
  // without width, size 0 or a null handle.
  RectF bounds = region.GetBounds(canvas.graphics());
  EXPECT_EQ(bounds.Width, 0.0f);
  EXPECT_EQ(region.GetDataSize(), 0u);
  EXPECT_EQ(region.GetHRgn(canvas.graphics()), nullptr);
  // A full region with an empty graphics object: the graphics is required.
  Graphics none;
  EXPECT_FALSE(full.IsEmpty(none));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // Here the object itself is complete and the argument is the empty one, which has to be refused
  // in the same way.
  EXPECT_FALSE(full.CombineRegion(region));
  EXPECT_EQ(LastStatus(), InvalidParameter);

  ASSERT_TRUE(region.Create());
  EXPECT_TRUE(region.Delete());
  // Aborted serves as a marker. The first Delete has left nothing to release, so the second
  // answers false and must leave the stored status alone; any status written by it would replace
  // the marker.
  SetLastStatus(Aborted);
  EXPECT_FALSE(region.Delete());
  EXPECT_EQ(LastStatus(), Aborted);
}

TEST(RegionTest, ScansOfRectanglesAndOfAnEmptyRegion) {
  NativeMatrix identity;
  Region one;
  ASSERT_TRUE(one.CreateRect(RectF{2, 3, 10, 20}));
  EXPECT_EQ(one.GetScansCount(identity), 1);
  // Five filler rectangles go in, so the checks show both that the array shrinks to the one scan
  // and that its old contents are overwritten.
  std::vector<RectF> rects(5, RectF{9, 9, 9, 9});
  ASSERT_EQ(one.GetScans(identity, rects), 1);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].X, 2.0f);
  EXPECT_EQ(rects[0].Y, 3.0f);
  EXPECT_EQ(rects[0].Width, 10.0f);
  EXPECT_EQ(rects[0].Height, 20.0f);

  Region two;
  ASSERT_TRUE(two.CreateRectI(Rect{0, 0, 5, 5}));
  // The two squares do not touch, so their union cannot merge into one rectangle. The lower one is
  // expected second.
  ASSERT_TRUE(two.CombineRectI(Rect{10, 20, 5, 5}, CombineModeUnion));
  std::vector<Rect> irects;
  ASSERT_EQ(two.GetScansI(identity, irects), 2);
  ASSERT_EQ(irects.size(), 2u);
  EXPECT_EQ(irects[1].X, 10);
  EXPECT_EQ(irects[1].Y, 20);
  // Under a matrix the scans are transformed.
  NativeMatrix twice(2, 0, 0, 2, 0, 0);
  // The matrix doubles both axes: the second square's X goes from 10 to 20 and its width from 5 to
  // 10, while the number of scans stays at two.
  ASSERT_EQ(two.GetScansI(twice, irects), 2);
  EXPECT_EQ(irects[1].X, 20);
  EXPECT_EQ(irects[1].Width, 10);

  Region empty;
  ASSERT_TRUE(empty.Create());
  ASSERT_TRUE(empty.SetEmpty());
  // A region that covers nothing is still a valid object. Its count of 0 is a successful answer,
  // so the array, which held one rectangle from before, is cleared.
  EXPECT_EQ(empty.GetScans(identity, rects), 0);
  EXPECT_TRUE(rects.empty());

  // A failed count query: 0 and the array as it was.
  Region none;
  std::vector<RectF> keep(3);
  EXPECT_EQ(none.GetScans(identity, keep), 0);
  EXPECT_EQ(keep.size(), 3u);
  EXPECT_EQ(none.GetScansCount(identity), 0);
}

TEST(RegionTest, DataRoundTripsAndSizesAreGuarded) {
  Canvas canvas(4, 4);
  Region region;
  ASSERT_TRUE(region.CreateRect(RectF{1, 2, 30, 40}));
  ASSERT_TRUE(region.CombineRect(RectF{20, 20, 30, 30}, CombineModeUnion));
  // The size is asked first because GetData needs to be told how many bytes to provide. Both the
  // array's length and the reported fill must then match it.
  uint32_t size = region.GetDataSize();
  ASSERT_GT(size, 8u);
  uint32_t filled = 0;
  Bytes data = region.GetData(static_cast<int32_t>(size), &filled);
  EXPECT_EQ(LastStatus(), Ok);
  EXPECT_EQ(data.size(), size);
  EXPECT_EQ(filled, size);

  Region copy;
  ASSERT_TRUE(copy.CreateRgnData(data, static_cast<int32_t>(data.size())));
  // The copy is a separate object with its own handle, so it is compared by the area it covers.
  EXPECT_TRUE(copy.IsEqual(region, canvas.graphics()));

  // A buffer smaller than the data: an array of the asked size and a failure.
  Bytes small = region.GetData(4);
  EXPECT_EQ(small.size(), 4u);
  EXPECT_NE(LastStatus(), Ok);
  // A negative size gives no array at all, while the size of 4 above still gave four bytes along
  // with a failure. The length of the result therefore says nothing about success; callers have to
  // look at the status.
  EXPECT_TRUE(region.GetData(-1).empty());
  EXPECT_EQ(LastStatus(), InvalidParameter);

  // GDI+ never reads past the caller's array.
  Region bad;
  // One byte more than the array holds is refused, as is a negative size further down, and no
  // handle may be left behind. In the last attempt the size does match its three bytes, but they
  // do not describe a region.
  EXPECT_FALSE(bad.CreateRgnData(data, static_cast<int32_t>(data.size()) + 1));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(bad.GetHandle(), nullptr);
  EXPECT_FALSE(bad.CreateRgnData(data, -4));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_FALSE(bad.CreateRgnData(Bytes{1, 2, 3}, 3));
  EXPECT_EQ(bad.GetHandle(), nullptr);
}

TEST(RegionTest, GdiRegionsBothWays) {
  Canvas canvas(4, 4);
  // CreateRectRgn takes edges, not sizes: 25 - 5 gives the width of 20 and 46 - 6 the height of 40
  // expected below.
  HRGN gdi = CreateRectRgn(5, 6, 25, 46);
  Region region;
  ASSERT_TRUE(region.CreateHrgn(gdi));
  // The GDI region is deleted before the first query, so the bounds can be right only if the
  // Region keeps its own copy of the shape.
  DeleteObject(gdi);
  Rect bounds = region.GetBoundsI(canvas.graphics());
  EXPECT_EQ(bounds.X, 5);
  EXPECT_EQ(bounds.Y, 6);
  EXPECT_EQ(bounds.Width, 20);
  EXPECT_EQ(bounds.Height, 40);

  // This hands out a GDI region that belongs to the caller, hence the DeleteObject at the end.
  // SIMPLEREGION says that it is a single rectangle.
  HRGN back = region.GetHRgn(canvas.graphics());
  ASSERT_NE(back, nullptr);
  RECT box{};
  EXPECT_EQ(GetRgnBox(back, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.bottom, 46);
  DeleteObject(back);
}

TEST(RegionTest, CloneTranslateAndTransform) {
  Region region;
  ASSERT_TRUE(region.CreateRect(RectF{0, 0, 10, 10}));
  Region clone;
  ASSERT_TRUE(region.Clone(clone));
  EXPECT_NE(clone.GetHandle(), region.GetHandle());
  // Moving the clone shows that the two share nothing: the original still covers (5,5), while the
  // clone has left it for (105,5).
  ASSERT_TRUE(clone.Translate(100, 0));
  EXPECT_TRUE(region.IsVisiblePoint(PointF{5, 5}));
  EXPECT_FALSE(clone.IsVisiblePoint(PointF{5, 5}));
  EXPECT_TRUE(clone.IsVisiblePoint(PointF{105, 5}));
  NativeMatrix scale(3, 0, 0, 3, 0, 0);
  // Scaling by 3 stretches the square to 0-30, which takes in (25,25) and stops just short of x =
  // 31. A rectangle counts as visible when it overlaps in part: 20 to 60 meets the region only up
  // to 30.
  ASSERT_TRUE(region.Transform(scale));
  EXPECT_TRUE(region.IsVisiblePoint(PointF{25, 25}));
  EXPECT_TRUE(region.IsVisibleRect(RectF{20, 20, 40, 40}));  // overlaps
  EXPECT_FALSE(region.IsVisibleRectI(Rect{31, 0, 5, 5}));
  Region none;
  Region target;
  EXPECT_FALSE(none.Clone(target));
  EXPECT_EQ(target.GetHandle(), nullptr);
}

TEST(RegionTest, FilledRegionCoversItsArea) {
  Canvas canvas(30, 30, kWhite);
  Region region;
  ASSERT_TRUE(region.CreateRect(kA));
  // Xor takes the shared square out again, so (15,15) must keep the white background just like
  // (5,25), which lies in neither square.
  ASSERT_TRUE(region.CombineRect(kB, CombineModeXor));
  SolidBrush brush;
  ASSERT_TRUE(brush.Create(kBlack));
  ASSERT_TRUE(canvas.graphics().FillRegion(brush, region));
  EXPECT_EQ(canvas.Pixel(5, 5), kBlack);
  EXPECT_EQ(canvas.Pixel(25, 25), kBlack);
  EXPECT_EQ(canvas.Pixel(15, 15), kWhite);
  EXPECT_EQ(canvas.Pixel(5, 25), kWhite);
}

}  // namespace
