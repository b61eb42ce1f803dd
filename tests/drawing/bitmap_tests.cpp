// Bitmap: creation, pixels and locked bits, GDI bitmaps and icons, area clones,
// loading from bytes with copies, rotation by any angle and RotatedSize.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "gdiplus_test_env.h"

namespace {

using namespace drawing;
using drawingtest::ExpectedStatus;

// Colours are 0xAARRGGBB. These have full alpha; where pixels pass through GDI or BMP, the tests
// mask with 0xFFFFFF and compare the colour channels alone.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr ARGB kGreen = 0xFF00FF00;

// A bitmap of the given size, left half red and right half blue.
void MakeHalves(Bitmap& bitmap, int width, int height) {
  // A failed ASSERT returns from this helper but not from the test that called it, which then goes
  // on with the bitmap as it is.
  ASSERT_TRUE(bitmap.Create(width, height));
  Graphics graphics;
  ASSERT_TRUE(graphics.CreateFromImage(bitmap));
  SolidBrush red, blue;
  ASSERT_TRUE(red.Create(kRed));
  ASSERT_TRUE(blue.Create(kBlue));
  ASSERT_TRUE(graphics.FillRectangleI(red, 0, 0, width / 2, height));
  // The width left over goes to blue, so an odd width is still covered: 5 columns give 2 red and 3
  // blue.
  ASSERT_TRUE(graphics.FillRectangleI(blue, width / 2, 0, width - width / 2, height));
}

TEST(BitmapTest, CreateMakesA32BitArgbBitmapAndRefusesEmptySizes) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Create(30, 20));
  EXPECT_EQ(bitmap.GetPixelFormat(), kPixelFormat32bppARGB);
  // The Image operations see the same GDI+ object.
  EXPECT_EQ(bitmap.GetWidth(), 30u);
  EXPECT_EQ(bitmap.GetHeight(), 20u);
  // Image and Bitmap must be two views of one native object; two pointers would mean that size
  // queries and pixel calls could disagree.
  EXPECT_EQ(static_cast<void*>(bitmap.NativeImage()), static_cast<void*>(bitmap.NativeBitmap()));
  Bitmap rgb;
  ASSERT_TRUE(rgb.Create(4, 4, 0x21808));  // 24 bpp RGB
  EXPECT_EQ(rgb.GetPixelFormat(), 0x21808);

  // Zero width, zero height and a negative width must each be refused, with the status set and no
  // handle left behind.
  for (auto size : {std::pair<int, int>{0, 10}, {10, 0}, {-3, 5}}) {
    Bitmap none;
    EXPECT_FALSE(none.Create(size.first, size.second));
    EXPECT_EQ(LastStatus(), InvalidParameter);
    EXPECT_EQ(none.GetHandle(), nullptr);
  }
}

TEST(BitmapTest, PixelsRoundTripAndOutOfRangeFails) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Create(8, 8));
  EXPECT_EQ(bitmap.GetPixel(3, 3), 0u);  // a new bitmap is transparent black
  // The half-transparent value must come back bit for bit, so a premultiplied store that rounds
  // the channels would show up here.
  ASSERT_TRUE(bitmap.SetPixel(3, 4, 0x80112233));
  EXPECT_EQ(bitmap.GetPixel(3, 4), 0x80112233u);
  // Valid columns are 0 to 7, so 8 is the first one outside.
  EXPECT_FALSE(bitmap.SetPixel(8, 0, kRed));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // GetPixel has no separate success result: 0 is also a transparent black pixel, as seen above,
  // so the status has to tell the two apart.
  EXPECT_EQ(bitmap.GetPixel(-1, 0), 0u);
  EXPECT_EQ(LastStatus(), InvalidParameter);

  Bitmap empty;
  EXPECT_EQ(empty.GetPixel(0, 0), 0u);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_FALSE(empty.SetPixel(0, 0, kRed));
}

TEST(BitmapTest, LockedBitsRoundTrip) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Create(5, 3));
  // Write through a lock, read back pixel by pixel.
  BitmapLockData data;
  ASSERT_TRUE(bitmap.LockBits(Rect{0, 0, 5, 3}, 2 /* write */, kPixelFormat32bppARGB, data));
  EXPECT_EQ(data.Width, 5u);
  EXPECT_EQ(data.Height, 3u);
  EXPECT_EQ(data.PixelFormat, kPixelFormat32bppARGB);
  // Five pixels of 4 bytes make 20. The stride may be larger through padding, which is why the
  // rows below are found through Stride and not through Width.
  ASSERT_GE(data.Stride, 20);
  for (uint32_t y = 0; y < data.Height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data.Scan0) + y * data.Stride);
    // Each pixel carries its own position, x in the red byte and y in the green one, so swapped
    // axes or a wrong stride would show. Pixel (4, 2) becomes 0xFF04027F.
    for (uint32_t x = 0; x < data.Width; ++x) row[x] = 0xFF000000u | (x << 16) | (y << 8) | 0x7F;
  }
  ASSERT_TRUE(bitmap.UnlockBits(data));
  EXPECT_EQ(bitmap.GetPixel(4, 2), 0xFF04027Fu);
  EXPECT_EQ(bitmap.GetPixel(0, 1), 0xFF00017Fu);

  // Pixels set one by one show through a read lock of a part.
  ASSERT_TRUE(bitmap.SetPixel(2, 1, kGreen));
  BitmapLockData part;
  ASSERT_TRUE(bitmap.LockBits(Rect{1, 1, 3, 2}, 1 /* read */, kPixelFormat32bppARGB, part));
  EXPECT_EQ(part.Width, 3u);
  // Scan0 points at the corner of the locked rectangle, not of the bitmap: first[0] is pixel (1,
  // 1) and first[1] is pixel (2, 1), the green one.
  const uint32_t* first = static_cast<const uint32_t*>(part.Scan0);
  EXPECT_EQ(first[1], kGreen);
  EXPECT_EQ(first[0], 0xFF01017Fu);
  ASSERT_TRUE(bitmap.UnlockBits(part));

  // A rectangle outside the bitmap is refused.
  BitmapLockData outside;
  // Columns 4 to 8 are asked for, but the bitmap ends at column 4.
  EXPECT_FALSE(bitmap.LockBits(Rect{4, 0, 5, 3}, 1, kPixelFormat32bppARGB, outside));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(BitmapTest, CreatedFromCallerMemoryUsesIt) {
  std::vector<uint32_t> pixels(4 * 2, 0xFF204060);
  Bitmap bitmap;
  // The stride is 4 pixels of 4 bytes, 16. The pixels are not copied, so the vector must outlive
  // the bitmap; the SetPixel below lands in pixels[1].
  ASSERT_TRUE(bitmap.CreateFromScan0(4, 2, 16, kPixelFormat32bppARGB, pixels.data()));
  EXPECT_EQ(bitmap.GetPixel(3, 1), 0xFF204060u);
  ASSERT_TRUE(bitmap.SetPixel(1, 0, kRed));
  EXPECT_EQ(pixels[1], kRed);
  ASSERT_TRUE(bitmap.Dispose());

  // A device-independent bitmap of GDI: bottom-up rows.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 2;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  uint32_t bits[4] = {0x00FF0000, 0x00FF0000, 0x000000FF, 0x000000FF};  // bottom row red
  Bitmap dib;
  ASSERT_TRUE(dib.CreateFromGdiDib(&info, bits));
  EXPECT_EQ(dib.GetWidth(), 2u);
  // A positive biHeight puts the bottom row first in memory, so bits[0] and bits[1] show up at y =
  // 1. The mask drops the top byte, which BI_RGB does not use.
  EXPECT_EQ(dib.GetPixel(0, 1) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(dib.GetPixel(0, 0) & 0xFFFFFF, 0x0000FFu);
}

TEST(BitmapTest, GdiBitmapsAndIconsRoundTrip) {
  Bitmap bitmap;
  MakeHalves(bitmap, 16, 8);
  // The argument is the background for transparent pixels. Both halves are opaque, so their
  // colours must pass through unchanged.
  HBITMAP hbitmap = bitmap.CreateHBITMAP(kWhite);
  ASSERT_NE(hbitmap, nullptr);
  BITMAP info{};
  ASSERT_EQ(GetObjectA(hbitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 16);
  EXPECT_EQ(info.bmHeight, 8);
  Bitmap back;
  ASSERT_TRUE(back.CreateFromHBITMAP(hbitmap));
  EXPECT_EQ(back.GetWidth(), 16u);
  // The halves meet at column 8, so columns 2 and 13 lie well inside red and blue.
  EXPECT_EQ(back.GetPixel(2, 2) & 0xFFFFFF, kRed & 0xFFFFFF);
  EXPECT_EQ(back.GetPixel(13, 2) & 0xFFFFFF, kBlue & 0xFFFFFF);
  // The caller owns the handle that CreateHBITMAP returns and must delete it; the same goes for
  // the icon below and DestroyIcon.
  DeleteObject(hbitmap);

  HICON icon = bitmap.CreateHICON();
  ASSERT_NE(icon, nullptr);
  Bitmap from_icon;
  ASSERT_TRUE(from_icon.CreateFromHICON(icon));
  EXPECT_EQ(from_icon.GetWidth(), 16u);
  EXPECT_EQ(from_icon.GetHeight(), 8u);
  DestroyIcon(icon);

  Bitmap empty;
  EXPECT_EQ(empty.CreateHBITMAP(), nullptr);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(empty.CreateHICON(), nullptr);
  Bitmap none;
  EXPECT_FALSE(none.CreateFromHBITMAP(nullptr));
  EXPECT_EQ(none.GetHandle(), nullptr);
}

TEST(BitmapTest, AreaClonesTakeTheirPart) {
  Bitmap bitmap;
  MakeHalves(bitmap, 20, 10);
  Bitmap right, left;
  ASSERT_TRUE(bitmap.CloneAreaI(Rect{10, 0, 10, 10}, kPixelFormat32bppARGB, right));
  EXPECT_EQ(right.GetWidth(), 10u);
  // Column 0 of the clone is column 10 of the source, the first blue one, so a shift by one to the
  // left would show red.
  EXPECT_EQ(right.GetPixel(0, 5), kBlue);
  ASSERT_TRUE(bitmap.CloneArea(RectF{0, 2, 6, 4}, kPixelFormat32bppARGB, left));
  EXPECT_EQ(left.GetWidth(), 6u);
  EXPECT_EQ(left.GetHeight(), 4u);
  // The last pixel of the 6 x 4 clone, taken from (5, 5) of the source.
  EXPECT_EQ(left.GetPixel(5, 3), kRed);
  Bitmap failed;
  // Columns 15 to 24 reach past the width of 20; the clone is refused as a whole instead of being
  // cut to fit.
  EXPECT_FALSE(bitmap.CloneAreaI(Rect{15, 0, 10, 10}, kPixelFormat32bppARGB, failed));
  EXPECT_EQ(failed.GetHandle(), nullptr);
}

TEST(BitmapTest, LoadedBytesStayWithTheBitmapAndItsCopies) {
  Bitmap source;
  MakeHalves(source, 12, 6);
  Bytes png = source.SaveToBytes(kImageFormatPng);
  ASSERT_FALSE(png.empty());

  Bitmap loaded;
  // GDI+ may go back to the source stream after loading, so the bytes have to live as long as the
  // image does.
  ASSERT_TRUE(loaded.LoadFromBytes(png));
  EXPECT_EQ(loaded.GetWidth(), 12u);
  EXPECT_EQ(loaded.GetPixel(11, 5), kBlue);
  {
    // Copying shares the GDI+ object instead of cloning it. When the copy leaves this scope it
    // must not dispose the object that `loaded` still uses.
    Bitmap copy = loaded;
    EXPECT_EQ(copy.GetHandle(), loaded.GetHandle());
    EXPECT_EQ(copy.GetPixel(0, 0), kRed);
  }
  // The copy went; the bitmap and its bytes are still there.
  EXPECT_EQ(loaded.GetPixel(0, 0), kRed);
  // Loading again replaces the bitmap (the old one is disposed first).
  ASSERT_TRUE(loaded.LoadFromBytes(source.SaveToBytes(kImageFormatBmp)));
  EXPECT_EQ(loaded.GetPixel(11, 0) & 0xFFFFFF, kBlue & 0xFFFFFF);
  // Undecodable bytes leave the object empty.
  Bitmap bad;
  EXPECT_FALSE(bad.LoadFromBytes(Bytes{1, 2, 3, 4}));
  EXPECT_EQ(bad.GetHandle(), nullptr);
  EXPECT_FALSE(bad.LoadFromBytes(Bytes{}));

  std::string path = drawingtest::TempFilePath("bitmap.png");
  ASSERT_TRUE(source.SaveToFile(path.c_str(), kImageFormatPng));
  Bitmap from_file;
  ASSERT_TRUE(from_file.LoadFromFile(path.c_str()));
  EXPECT_EQ(from_file.GetHeight(), 6u);
  // GDI+ keeps a file open while the image loaded from it lives, so the bitmap must be disposed
  // before the file can be deleted.
  ASSERT_TRUE(from_file.Dispose());
  DeleteFileA(path.c_str());
  EXPECT_FALSE(from_file.LoadFromFile(path.c_str()));
  EXPECT_EQ(from_file.GetHandle(), nullptr);

  // A status that the call would not set by itself: if it is still there afterwards, Dispose on an
  // empty object has left the status alone.
  SetLastStatus(Aborted);
  EXPECT_FALSE(from_file.Dispose());
  EXPECT_EQ(LastStatus(), Aborted);
}

TEST(BitmapTest, ResolutionAndSurfaceCreation) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Create(4, 4));
  ASSERT_TRUE(bitmap.SetResolution(150, 75));
  EXPECT_FLOAT_EQ(bitmap.GetHorizontalResolution(), 150);
  EXPECT_FLOAT_EQ(bitmap.GetVerticalResolution(), 75);
  Graphics graphics;
  ASSERT_TRUE(graphics.CreateFromImage(bitmap));
  Bitmap made;
  ASSERT_TRUE(made.CreateFromGraphics(9, 7, graphics));
  EXPECT_EQ(made.GetWidth(), 9u);
  EXPECT_EQ(made.GetHeight(), 7u);
  Graphics none;
  Bitmap failed;
  // A Graphics without a native object is refused.
  EXPECT_FALSE(failed.CreateFromGraphics(9, 7, none));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

// An effect with auxiliary data, for ApplyEffect.
class FakeEffect : public BitmapEffect {
 public:
  // With no handle the effect call has to fail, which leaves the handling of the auxiliary data as
  // the thing under test.
  void* GetEffectHandle() const override { return nullptr; }
  int32_t GetAuxDataSize() const override { return size_; }
  void SetAuxDataSize(int32_t size) override { size_ = size; }
  void* GetAuxData() const override { return data_; }
  void SetAuxData(void* data) override { data_ = data; }
  bool GetUseAuxData() const override { return true; }

 private:
  // Not 0 at the start, so the test can see that ApplyEffect resets it.
  int32_t size_ = 7;
  void* data_ = nullptr;
};

TEST(BitmapTest, ApplyEffectHandsBackTheAuxiliaryData) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Create(4, 4));
  FakeEffect effect;
  // The block must come from DrawingObject::Alloc, because ApplyEffect is the one that frees it.
  effect.SetAuxData(DrawingObject::Alloc(16));  // freed by ApplyEffect before the call
  RECT area{0, 0, 2, 2};
  EXPECT_FALSE(bitmap.ApplyEffect(effect, &area));  // no effect handle
  EXPECT_NE(LastStatus(), Ok);
  EXPECT_EQ(effect.GetAuxData(), nullptr);
  EXPECT_EQ(effect.GetAuxDataSize(), 0);
}

TEST(RotatedSizeTest, ExtentsRunBetweenTheOuterPixelCentres) {
  struct Case {
    float w, h;
    int32_t angle;
    float out_w, out_h;
  };
  // A 10 x 10 square spans 9 between its outer pixel centres. At 45 degrees each side adds 9 /
  // sqrt 2 to both extents, which makes 9 * sqrt 2, about 12.73.
  const float diagonal = static_cast<float>(9 * std::sqrt(2.0));
  const Case cases[] = {
      {100, 50, 0, 99, 49},
      {100, 50, 90, 49, 99},
      {100, 50, 180, 99, 49},
      {100, 50, -90, 49, 99},
      {100, 50, 360, 99, 49},
      {10, 10, 45, diagonal, diagonal},
      {1, 1, 30, 0, 0},
  };
  Bitmap bitmap;  // RotatedSize needs no bitmap and no GDI+ call
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.angle);
    // The status and the -1 outputs are markers: the outputs must be replaced while the status
    // stays, as this is plain arithmetic.
    SetLastStatus(Aborted);
    float out_w = -1, out_h = -1;
    bitmap.RotatedSize(c.w, c.h, c.angle, out_w, out_h);
    EXPECT_NEAR(out_w, c.out_w, 1e-3);
    EXPECT_NEAR(out_h, c.out_h, 1e-3);
    EXPECT_EQ(LastStatus(), Aborted);
  }
}

TEST(RotateTest, TargetSizesFollowRotatedSize) {
  Bitmap source;
  MakeHalves(source, 100, 50);
  struct Case {
    float angle;
    uint32_t w, h;
  };
  // 45.7 degrees is sized at 45: (99 + 49) / sqrt 2 = 104.65.
  const Case cases[] = {{0, 99, 49}, {90, 49, 99}, {45.7f, 104, 104}, {-90, 49, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Bitmap target;
    ASSERT_TRUE(source.Rotate(c.angle, target));
    EXPECT_EQ(target.GetWidth(), c.w);
    EXPECT_EQ(target.GetHeight(), c.h);
    EXPECT_EQ(target.GetPixelFormat(), kPixelFormat32bppARGB);
  }
}

TEST(RotateTest, QuarterTurnPutsTheLeftHalfOnTop) {
  Bitmap source;
  MakeHalves(source, 100, 50);
  ASSERT_TRUE(source.SetResolution(120, 60));
  Bitmap target;
  ASSERT_TRUE(source.Rotate(90, target));
  ASSERT_EQ(target.GetWidth(), 49u);
  ASSERT_EQ(target.GetHeight(), 99u);
  // Clockwise on screen: the left (red) half turns to the top.
  EXPECT_EQ(target.GetPixel(24, 20), kRed);
  // The seam lies near row 49, so rows 20 and 80 are clear of the blending there.
  EXPECT_EQ(target.GetPixel(24, 80), kBlue);
  // The target takes over the source's resolution axis by axis; a quarter turn does not swap the
  // two values.
  EXPECT_FLOAT_EQ(target.GetHorizontalResolution(), 120);
  EXPECT_FLOAT_EQ(target.GetVerticalResolution(), 60);

  // A half turn swaps the halves.
  Bitmap half;
  ASSERT_TRUE(source.Rotate(180, half));
  EXPECT_EQ(half.GetPixel(10, 25), kBlue);
  EXPECT_EQ(half.GetPixel(90, 25), kRed);
}

TEST(RotateTest, GivenSizeIsTruncatedAndTheBackgroundFillsIt) {
  Bitmap source;
  ASSERT_TRUE(source.Create(4, 4));  // transparent
  Bitmap target;
  // 10.9 x 20.9 is cut to 10 x 20. The source is transparent, so the green background must show in
  // the first and the last pixel.
  ASSERT_TRUE(source.Rotate(30, target, kGreen, 5 /* nearest neighbour */, SizeF{10.9f, 20.9f}));
  EXPECT_EQ(target.GetWidth(), 10u);
  EXPECT_EQ(target.GetHeight(), 20u);
  EXPECT_EQ(target.GetPixel(0, 0), kGreen);
  EXPECT_EQ(target.GetPixel(9, 19), kGreen);
  // Without a background the corners stay transparent.
  Bitmap clear;
  ASSERT_TRUE(source.Rotate(0, clear, std::nullopt, std::nullopt, SizeF{10, 10}));
  EXPECT_EQ(clear.GetPixel(0, 0), 0u);
}

TEST(RotateTest, FailuresLeaveTheTargetAloneUntilTheDraw) {
  Bitmap source;
  MakeHalves(source, 10, 10);
  Bitmap target;
  ASSERT_TRUE(target.Create(3, 3));
  void* before = target.GetHandle();
  // No room for a bitmap: creation fails, the target keeps what it had.
  EXPECT_FALSE(source.Rotate(0, target, std::nullopt, std::nullopt, SizeF{0.5f, 10}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(target.GetHandle(), before);
  // Sizes that are not finite become 0 and fail the same way.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(source.Rotate(0, target, std::nullopt, std::nullopt, SizeF{nan, 10}));
  EXPECT_FALSE(source.Rotate(0, target, std::nullopt, std::nullopt, SizeF{10, inf}));
  EXPECT_EQ(target.GetHandle(), before);
  // A NaN angle is sized as 0 degrees (a real that is not finite becomes 0).
  Bitmap turned;
  // The return value is left unchecked; the size is what counts: 10 - 1 = 9 each way, as for 0
  // degrees.
  source.Rotate(nan, turned);
  EXPECT_EQ(turned.GetWidth(), 9u);
  EXPECT_EQ(turned.GetHeight(), 9u);

  // An empty source: the new bitmap is made, the draw fails, the target takes it.
  Bitmap empty;
  Bitmap result;
  // The size is given because an empty source has none. The call reports failure, yet the target
  // holds the new 5 x 5 bitmap: it is handed over before the draw.
  EXPECT_FALSE(empty.Rotate(0, result, std::nullopt, std::nullopt, SizeF{5, 5}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  ASSERT_NE(result.GetHandle(), nullptr);
  EXPECT_EQ(result.GetWidth(), 5u);
  // An Image target works too.
  Image image;
  ASSERT_TRUE(source.Rotate(90, image));
  EXPECT_EQ(image.GetWidth(), 9u);
}

}  // namespace
