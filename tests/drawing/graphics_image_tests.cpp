// Graphics: drawing images into points, rectangles and parallelograms, cached
// bitmaps, and playing a metafile record by record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "drawing/image.h"
#include "gdiplus_test_env.h"

namespace drawing {
namespace flat {
namespace {
// Draws a four-coloured picture through the image methods of Graphics and probes single pixels of
// the canvas, then plays a small EMF record by record. Each quarter of the picture has its own
// colour, so a probe tells which part of the source landed there and whether it was scaled, cut or
// shifted. The metafile fixture counts its records with GDI before handing the file to GDI+, and
// the enumeration methods must reproduce that count. Picture and metafile both reach their Image
// as native handles made by flat functions.
GDIPLUS_FLAT(Status, GdipCreateCachedBitmap, (GpBitmap * bitmap, GpGraphics* graphics, GpCachedBitmap** cached));
GDIPLUS_FLAT(Status, GdipDeleteCachedBitmap, (GpCachedBitmap * cached));
GDIPLUS_FLAT(Status, GdipCreateMetafileFromEmf, (HENHMETAFILE emf, BOOL deleteEmf, GpMetafile** metafile));
}  // namespace
}  // namespace flat
}  // namespace drawing

namespace {

using namespace drawing;
using drawingtest::Canvas;
using drawingtest::MakeBitmap;
using drawingtest::SetPixelOf;

// Colours are 0xAARRGGBB with full alpha, so drawing them replaces the background and a probe can
// ask for exact equality.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kGreen = 0xFF00FF00;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr ARGB kBlack = 0xFF000000;

// 16 x 16: red top left, green top right, blue bottom left, black bottom right.
void MakeQuarters(Image& image) {
  ASSERT_TRUE(MakeBitmap(image, 16, 16, kBlack));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The quarters meet between 7 and 8: pixel (7, 7) is red, (8, 7) green, (7, 8) blue and (8,
      // 8) black.
      ARGB color = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kBlack);
      ASSERT_TRUE(SetPixelOf(image, x, y, color));
    }
  }
}

class GraphicsImageTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeQuarters(picture_); }
  Image picture_;
};

TEST_F(GraphicsImageTest, DrawImageAtAPointKeepsItsSize) {
  Canvas canvas(40, 40);
  // The picture covers x 10 to 25 and y 5 to 20. Subtracting (10, 5) from a probe gives its source
  // pixel: (24, 6) is source (14, 1), green, and (11, 19) is source (1, 14), blue. (27, 22) lies
  // outside.
  ASSERT_TRUE(canvas.graphics().DrawImageI(picture_, 10, 5));
  EXPECT_EQ(canvas.Pixel(11, 6), kRed);
  EXPECT_EQ(canvas.Pixel(24, 6), kGreen);
  EXPECT_EQ(canvas.Pixel(11, 19), kBlue);
  EXPECT_EQ(canvas.Pixel(27, 22), kWhite);
  Canvas floats(40, 40);
  ASSERT_TRUE(floats.graphics().DrawImage(picture_, 10, 5));
  EXPECT_EQ(floats.Pixel(24, 6), kGreen);
}

TEST_F(GraphicsImageTest, DrawImageRectScalesTheWholePicture) {
  // Six ways to ask for the same result, the whole 16 x 16 picture stretched to 32 x 32. The point
  // forms name the top left, top right and bottom left corners; the fourth corner follows from
  // them.
  const std::function<bool(Graphics&)> draws[] = {
      [&](Graphics& g) { return g.DrawImageRect(picture_, 0, 0, 32, 32); },
      [&](Graphics& g) { return g.DrawImageRectI(picture_, 0, 0, 32, 32); },
      [&](Graphics& g) { return g.DrawImageRectRect(picture_, 0, 0, 32, 32, 0, 0, 16, 16); },
      [&](Graphics& g) { return g.DrawImageRectRectI(picture_, 0, 0, 32, 32, 0, 0, 16, 16); },
      [&](Graphics& g) { return g.DrawImagePointsRect(picture_, 0, 0, 32, 0, 0, 32, 0, 0, 16, 16); },
      [&](Graphics& g) { return g.DrawImagePointsRectI(picture_, 0, 0, 32, 0, 0, 32, 0, 0, 16, 16); },
  };
  for (const auto& draw : draws) {
    // A new canvas for each call, so that a call which draws nothing cannot pass on the pixels of
    // the one before.
    Canvas canvas(40, 40);
    ASSERT_TRUE(draw(canvas.graphics()));
    // The probes keep away from x 16 and y 16, where scaling may blend neighbouring colours. (29,
    // 2) is about source (14, 1), well inside the green quarter, and (35, 35) is beyond the 32 x
    // 32 target.
    EXPECT_EQ(canvas.Pixel(2, 2), kRed);
    EXPECT_EQ(canvas.Pixel(29, 2), kGreen);
    EXPECT_EQ(canvas.Pixel(2, 29), kBlue);
    EXPECT_EQ(canvas.Pixel(29, 29), kBlack);
    EXPECT_EQ(canvas.Pixel(35, 35), kWhite);
  }
}

TEST_F(GraphicsImageTest, SourceRectangleInPointsReadsADifferentPart) {
  Canvas pixels(40, 40), points(40, 40);
  ASSERT_TRUE(pixels.graphics().DrawImageRect(picture_, 0, 0, 32, 32));
  ASSERT_TRUE(points.graphics().DrawImageRect(picture_, 0, 0, 32, 32, UnitPoint));
  int differing = 0;
  for (int y = 0; y < 32; ++y) {
    // Each comparison adds 0 or 1, so the sum is the number of pixels that differ out of 32 * 32 =
    // 1024.
    for (int x = 0; x < 32; ++x) differing += pixels.Pixel(x, y) != points.Pixel(x, y);
  }
  // The margin keeps a few rounding differences from passing as a different source part.
  EXPECT_GT(differing, 16);
}

TEST_F(GraphicsImageTest, ThreePointsMakeARectangleOrAParallelogram) {
  constexpr int32_t kNearestNeighbor = 5;  // no blending of neighbouring source pixels
  Canvas rectangle(130, 60);
  ASSERT_TRUE(rectangle.graphics().SetInterpolationMode(kNearestNeighbor));
  // The picture is stretched by 100 / 16 = 6.25 across and 50 / 16 = 3.125 down, so its colours
  // meet at x 50 and y 25. (92, 4) is about source (14, 1), green.
  ASSERT_TRUE(rectangle.graphics().DrawImagePoints(picture_, 0, 0, 100, 0, 0, 50));
  // Probes stay a few pixels inside the edges, which wine places up to half a
  // source pixel off.
  EXPECT_EQ(rectangle.Pixel(4, 4), kRed);
  EXPECT_EQ(rectangle.Pixel(92, 4), kGreen);
  EXPECT_EQ(rectangle.Pixel(4, 44), kBlue);
  EXPECT_EQ(rectangle.Pixel(92, 44), kBlack);
  EXPECT_EQ(rectangle.Pixel(104, 25), kWhite);
  EXPECT_EQ(rectangle.Pixel(50, 53), kWhite);

  Canvas sheared(130, 60);
  ASSERT_TRUE(sheared.graphics().SetInterpolationMode(kNearestNeighbor));
  // The bottom left corner is moved right by 20, which shifts row y by 20 * y / 50. Row 40
  // therefore runs from x 16 to x 116: (24, 40) is 8 pixels in and blue, (108, 40) is 92 pixels in
  // and black.
  ASSERT_TRUE(sheared.graphics().DrawImagePointsI(picture_, 0, 0, 100, 0, 20, 50));
  EXPECT_EQ(sheared.Pixel(4, 4), kRed);
  EXPECT_EQ(sheared.Pixel(8, 40), kWhite);    // left of the sheared edge (x 16 on this row)
  EXPECT_EQ(sheared.Pixel(24, 40), kBlue);
  EXPECT_EQ(sheared.Pixel(108, 40), kBlack);  // right of the unsheared edge
}

TEST_F(GraphicsImageTest, PartOfThePictureAtAPoint) {
  for (bool integers : {false, true}) {
    Canvas canvas(20, 20);
    // The target point comes first, then the source rectangle: 8 x 8 from (8, 0), exactly the
    // green quarter. Placed at (2, 2) it covers 2 to 9 both ways, so (9, 9) is its last pixel.
    bool drawn = integers ? canvas.graphics().DrawImagePointRectI(picture_, 2, 2, 8, 0, 8, 8)
                          : canvas.graphics().DrawImagePointRect(picture_, 2, 2, 8, 0, 8, 8);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(canvas.Pixel(3, 3), kGreen);
    EXPECT_EQ(canvas.Pixel(9, 9), kGreen);
    EXPECT_EQ(canvas.Pixel(11, 11), kWhite);
  }
}

TEST_F(GraphicsImageTest, CachedBitmapPositionsAreTruncatedTowardZero) {
  Canvas canvas(40, 40);
  drawing::flat::GpCachedBitmap* native = nullptr;
  ASSERT_EQ(drawing::flat::GdipCreateCachedBitmap(static_cast<drawing::flat::GpBitmap*>(picture_.GetHandle()),
                                                  canvas.graphics().NativeGraphics(), &native),
            Ok);
  // The holder frees nothing, so the native object is deleted by hand at the end of the test,
  // after its last use.
  drawingtest::BorrowedHandle cached(native);
  // 10.9 must become 10 and -3.7 must become -3. Row y then shows source row y + 3, so row 4 is
  // the last red one. Rounding down to -4 would turn row 4 blue already, and rounding 10.9 up to
  // 11 would leave column 10 white.
  ASSERT_TRUE(canvas.graphics().DrawCachedBitmap(cached, 10.9f, -3.7f));
  EXPECT_EQ(canvas.Pixel(10, 0), kRed);  // source row 3 at row 0
  EXPECT_EQ(canvas.Pixel(9, 0), kWhite);
  EXPECT_EQ(canvas.Pixel(10, 4), kRed);
  EXPECT_EQ(canvas.Pixel(10, 5), kBlue);  // source row 8 at row 5

  Canvas nan(40, 40);
  // Not-a-number has to end up as position 0, which puts the picture's red corner at (0, 20). The
  // bitmap was cached for another canvas, but both surfaces have the same pixel format.
  ASSERT_TRUE(nan.graphics().DrawCachedBitmap(cached, std::numeric_limits<float>::quiet_NaN(), 20));
  EXPECT_EQ(nan.Pixel(0, 20), kRed);
  drawing::flat::GdipDeleteCachedBitmap(native);
}

TEST_F(GraphicsImageTest, EmptyPictureDrawsNothing) {
  Canvas canvas(20, 20);
  Image empty;
  const std::function<bool()> draws[] = {
      [&] { return canvas.graphics().DrawImage(empty, 0, 0); },
      [&] { return canvas.graphics().DrawImageRect(empty, 0, 0, 10, 10); },
      [&] { return canvas.graphics().DrawImagePoints(empty, 0, 0, 10, 0, 0, 10); },
  };
  for (const auto& draw : draws) {
    EXPECT_FALSE(draw());
    EXPECT_EQ(LastStatus(), InvalidParameter);
  }
  // All 20 * 20 pixels are still white, so none of the refused calls left a mark.
  EXPECT_EQ(canvas.Count(kWhite), 400);
}

// An EMF drawn with GDI, held by an Image, with the number of records it holds.
class MetafileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a file name the metafile is kept in memory, so no file has to be removed afterwards.
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    Rectangle(dc, 0, 0, 40, 30);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 40, 30);
    Ellipse(dc, 5, 5, 20, 20);
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    ASSERT_NE(emf, nullptr);
    // GDI gives a count that does not depend on GDI+. It has to be taken here, because the TRUE
    // passed below hands the EMF over to GDI+, which deletes it together with the metafile.
    EnumEnhMetaFile(nullptr, emf, CountGdiRecord, &gdi_records_, nullptr);
    drawing::flat::GpMetafile* metafile = nullptr;
    ASSERT_EQ(drawing::flat::GdipCreateMetafileFromEmf(emf, TRUE, &metafile), Ok);
    metafile_.SetHandle(static_cast<drawing::flat::GpImage*>(metafile));
  }

  // GDI passes the caller's value as an LPARAM, so it is cast back to the counter's address. A
  // nonzero result asks for the next record.
  static int CALLBACK CountGdiRecord(HDC, HANDLETABLE*, const ENHMETARECORD*, int, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return 1;
  }
  static BOOL CALLBACK CountRecord(int32_t, UINT, UINT, const BYTE*, void* count) {
    ++*static_cast<int*>(count);
    return TRUE;
  }
  // Counts before it refuses to go on, so the record that stops the enumeration is included.
  static BOOL CALLBACK StopAtOnce(int32_t, UINT, UINT, const BYTE*, void* count) {
    ++*static_cast<int*>(count);
    return FALSE;
  }

  Image metafile_;
  int gdi_records_ = 0;
};

TEST_F(MetafileTest, EveryRecordReachesTheCallback) {
  // Guards against a nearly empty metafile, for which matching counts would prove little.
  ASSERT_GE(gdi_records_, 5);
  Canvas canvas(60, 60);
  Graphics& g = canvas.graphics();
  // The corners top left, top right and bottom left of the same 40 x 30 area the rectangle forms
  // use.
  std::vector<PointF> dests = {{0, 0}, {40, 0}, {0, 30}};
  std::vector<Point> dests_i = {{0, 0}, {40, 0}, {0, 30}};
  // Pairs a method with the flat function behind it. The name is looked up in the wine table by
  // exact comparison, so it must be spelled as it is there.
  struct Case {
    const char* function;
    std::function<bool(void*)> enumerate;
  };
  const Case cases[] = {
      {"GdipEnumerateMetafileDestPoint",
       [&](void* n) { return g.EnumerateMetafileDestPoint(metafile_, PointF{0, 0}, CountRecord, n); }},
      {"GdipEnumerateMetafileDestPointI",
       [&](void* n) { return g.EnumerateMetafileDestPointI(metafile_, Point{0, 0}, CountRecord, n); }},
      {"GdipEnumerateMetafileDestPoints",
       [&](void* n) { return g.EnumerateMetafileDestPoints(metafile_, dests, CountRecord, n); }},
      {"GdipEnumerateMetafileDestPointsI",
       [&](void* n) { return g.EnumerateMetafileDestPointsI(metafile_, dests_i, CountRecord, n); }},
      {"GdipEnumerateMetafileDestRect",
       [&](void* n) { return g.EnumerateMetafileDestRect(metafile_, RectF{0, 0, 40, 30}, CountRecord, n); }},
      {"GdipEnumerateMetafileDestRectI",
       [&](void* n) { return g.EnumerateMetafileDestRectI(metafile_, Rect{0, 0, 40, 30}, CountRecord, n); }},
      {"GdipEnumerateMetafileSrcRectDestPoint",
       [&](void* n) {
         return g.EnumerateMetafileSrcRectDestPoint(metafile_, PointF{0, 0}, RectF{0, 0, 40, 30}, UnitPixel,
                                                    CountRecord, n);
       }},
      {"GdipEnumerateMetafileSrcRectDestPointI",
       [&](void* n) {
         return g.EnumerateMetafileSrcRectDestPointI(metafile_, Point{0, 0}, Rect{0, 0, 40, 30}, UnitPixel,
                                                     CountRecord, n);
       }},
      {"GdipEnumerateMetafileSrcRectDestPoints",
       [&](void* n) {
         return g.EnumerateMetafileSrcRectDestPoints(metafile_, dests, RectF{0, 0, 40, 30}, UnitPixel, CountRecord,
                                                     n);
       }},
      {"GdipEnumerateMetafileSrcRectDestPointsI",
       [&](void* n) {
         return g.EnumerateMetafileSrcRectDestPointsI(metafile_, dests_i, Rect{0, 0, 40, 30}, UnitPixel,
                                                      CountRecord, n);
       }},
      {"GdipEnumerateMetafileSrcRectDestRect",
       [&](void* n) {
         return g.EnumerateMetafileSrcRectDestRect(metafile_, RectF{0, 0, 40, 30}, RectF{0, 0, 40, 30}, UnitPixel,
                                                   CountRecord, n);
       }},
      {"GdipEnumerateMetafileSrcRectDestRectI",
       [&](void* n) {
         return g.EnumerateMetafileSrcRectDestRectI(metafile_, Rect{0, 0, 40, 30}, Rect{0, 0, 40, 30}, UnitPixel,
                                                    CountRecord, n);
       }},
  };
  for (const Case& c : cases) {
    // Checked before the call, since an abort would take the remaining tests down with it.
    if (drawingtest::CallAbortsUnderWine(c.function)) continue;
    // Starts at 0 for each case, so records lost in one call cannot be made up by another.
    int records = 0;
    EXPECT_TRUE(c.enumerate(&records)) << c.function;
    EXPECT_EQ(records, gdi_records_) << c.function;
  }
}

TEST_F(MetafileTest, CallbackCanStopTheEnumeration) {
  Canvas canvas(60, 60);
  int records = 0;
  // The result is not checked, so the test leaves open whether a stopped enumeration counts as
  // success; only the count of 1 matters.
  canvas.graphics().EnumerateMetafileDestRect(metafile_, RectF{0, 0, 40, 30}, StopAtOnce, &records);
  EXPECT_EQ(records, 1);
  Image empty;
  // Reset so that the last check shows the empty image being refused before a record reaches the
  // callback.
  records = 0;
  EXPECT_FALSE(canvas.graphics().EnumerateMetafileDestPoint(empty, PointF{0, 0}, CountRecord, &records));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(records, 0);
}

}  // namespace
