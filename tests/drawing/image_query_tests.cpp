// Image queries: size, format, palette, thumbnail, frames, rotation and property
// items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/gdiplus_flat.h"
#include "drawing/image.h"
#include "drawing/image_formats.h"
#include "gdiplus_test_env.h"

namespace drawing {
namespace flat {
namespace {
// Drives Image with bitmaps built in memory and with GIF and TIFF files assembled byte by byte, so
// no test here reads a picture from disk. AnimatedGif and GreyTiff collect their bytes with
// Append, the result goes to LoadFromBytes, and the frame, property and pixel queries are compared
// with the numbers that went in. Most failures are read from LastStatus, which a later call may
// replace, so it is checked right after the call under test. The flat function declared here
// supplies the indexed bitmap that the palette test needs.
GDIPLUS_FLAT(Status, GdipCreateBitmapFromScan0,
             (INT width, INT height, INT stride, INT format, BYTE* scan0, GpBitmap** bitmap));
}  // namespace
}  // namespace flat
}  // namespace drawing

namespace {

using namespace drawing;
using drawingtest::MakeBitmap;
using drawingtest::PixelOf;
using drawingtest::SetPixelOf;

constexpr int32_t kPixelFormat32bppARGB = 0x26200A;
constexpr int32_t kPixelFormat8bppIndexed = 0x30803;
constexpr int32_t kFrameDelayProperty = 0x5100;

// Takes int so that character literals, flags and masked values mix in one braced list without
// narrowing errors; only the low 8 bits of each value are stored.
void Append(Bytes& out, std::initializer_list<int> bytes) {
  for (int b : bytes) out.push_back(static_cast<uint8_t>(b));
}

// An animated GIF of 1 x 1 frames with the given delays (hundredths of a second).
Bytes AnimatedGif(const std::vector<int>& delays) {
  Bytes gif;
  // The flag byte 0x80 announces a global colour table with 2^(0+1) = 2 entries, so exactly six
  // colour bytes must follow.
  Append(gif, {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0});  // screen, 2-colour table
  Append(gif, {0, 0, 0, 255, 255, 255});
  for (int delay : delays) {
    // The delay is stored low byte first: 300 becomes 0x2C, 0x01. It has to fit in 16 bits.
    Append(gif, {0x21, 0xF9, 4, 0, delay & 0xFF, delay >> 8, 0, 0});  // graphic control: the delay
    Append(gif, {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0});                 // 1 x 1 image
    // With a minimum code size of 2 the LZW codes are 3 bits wide: clear is 4, the pixel is 0 and
    // end is 5. Packed from the low bit up they give 4 + (0 << 3) + (5 << 6) = 0x144, hence the
    // bytes 0x44, 0x01. The final 0 closes the data blocks.
    Append(gif, {2, 2, 0x44, 0x01, 0});                              // clear, index 0, end
  }
  Append(gif, {0x3B});
  return gif;
}

// A little-endian TIFF with one 1 x 1 grey page per value.
Bytes GreyTiff(const std::vector<uint8_t>& pages) {
  Bytes tiff;
  Append(tiff, {'I', 'I', 42, 0});
  auto put32 = [&tiff](uint32_t v) { Append(tiff, {int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF), int(v >> 24)}); };
  auto put16 = [&tiff](uint16_t v) { Append(tiff, {v & 0xFF, v >> 8}); };
  const uint16_t kEntries = 9;
  // A directory is a 2-byte entry count, 12 bytes per entry and a 4-byte link to the next one: 2 +
  // 108 + 4 = 114 bytes.
  const uint32_t kIfdSize = 2 + kEntries * 12 + 4;
  uint32_t offset = 8;
  put32(offset);
  for (size_t i = 0; i < pages.size(); ++i) {
    uint32_t pixel_at = offset + kIfdSize;
    // For two pages the first directory is at 8, its pixel at 8 + 114 = 122 and the second
    // directory at 126. A link of 0 ends the chain. These offsets hold only while the loop writes
    // exactly 114 + 4 bytes per page.
    uint32_t next = i + 1 < pages.size() ? pixel_at + 4 : 0;
    put16(kEntries);
    // TIFF wants the tags in ascending order. The 0 beside 273 is a placeholder, since the strip
    // offset differs from page to page.
    const uint16_t tags[kEntries][2] = {{256, 1}, {257, 1}, {258, 8}, {259, 1}, {262, 1},
                                       {273, 0}, {277, 1}, {278, 1}, {279, 1}};
    for (const auto& tag : tags) {
      put16(tag[0]);
      bool is_offset = tag[0] == 273;
      put16(is_offset ? 4 : 3);  // LONG for the strip offset, SHORT otherwise
      put32(1);
      if (is_offset) {
        put32(pixel_at);
      } else {
        // A SHORT fills the first two bytes of the 4-byte value field, so two zero bytes keep the
        // entry at 12.
        put16(tag[1]);
        put16(0);
      }
    }
    put32(next);
    // One grey byte and three of padding, matching the 4 added when the next offset was computed.
    Append(tiff, {pages[i], 0, 0, 0});
    offset = next;
  }
  return tiff;
}

TEST(ImageQueryTest, SizeFormatAndResolutionOfAMemoryBitmap) {
  Image image;
  ASSERT_TRUE(MakeBitmap(image, 20, 10, 0xFF112233));
  EXPECT_EQ(image.GetType(), 1);  // bitmap
  EXPECT_EQ(image.GetWidth(), 20u);
  EXPECT_EQ(image.GetHeight(), 10u);
  SizeF size = image.GetDimension();
  EXPECT_EQ(size.Width, 20.0f);
  EXPECT_EQ(size.Height, 10.0f);
  EXPECT_EQ(image.GetPixelFormat(), kPixelFormat32bppARGB);
  EXPECT_GT(image.GetHorizontalResolution(), 0.0f);
  EXPECT_GT(image.GetVerticalResolution(), 0.0f);
  EXPECT_EQ(LastStatus(), Ok);
  // The flags themselves are not compared; the call matters only for the status it leaves.
  image.GetFlags();
  EXPECT_EQ(LastStatus(), Ok);
}

TEST(ImageQueryTest, GetBoundsReturnsTheStatusItself) {
  Image image;
  ASSERT_TRUE(MakeBitmap(image, 20, 10, 0));
  RectF bounds{};
  // Starts at a value that is not the expected unit, so the check below proves that GetBounds
  // wrote it.
  int32_t unit = -1;
  EXPECT_EQ(image.GetBounds(bounds, unit), Ok);
  EXPECT_EQ(bounds.Width, 20.0f);
  EXPECT_EQ(bounds.Height, 10.0f);
  EXPECT_EQ(unit, UnitPixel);
  Image empty;
  EXPECT_EQ(empty.GetBounds(bounds, unit), InvalidParameter);
}

TEST(ImageQueryTest, EmptyImageAnswersZeroWithInvalidParameter) {
  Image empty;
  EXPECT_EQ(empty.GetWidth(), 0u);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  SizeF size = empty.GetDimension();
  EXPECT_EQ(size.Width, 0.0f);
  EXPECT_EQ(size.Height, 0.0f);
  EXPECT_EQ(empty.GetRawFormat(), "{00000000-0000-0000-0000-000000000000}");
  // The lists start with an entry so that a failed query which cleared or resized them would be
  // noticed.
  std::vector<int32_t> ids = {7};
  EXPECT_EQ(empty.GetPropertyIdList(ids), 0);
  EXPECT_EQ(ids, std::vector<int32_t>{7});
  std::vector<std::string> dimensions = {"kept"};
  EXPECT_EQ(empty.GetFrameDimensionsList(dimensions), 0);
  EXPECT_EQ(dimensions.size(), 1u);
}

TEST(ImageQueryTest, ThumbnailGoesToTheTarget) {
  Image image;
  ASSERT_TRUE(MakeBitmap(image, 32, 32, 0xFF0000FF));
  Image thumbnail;
  // 32 x 32 becomes 8 x 4: the requested size is met exactly, even though the proportions change.
  ASSERT_TRUE(image.GetThumbnail(8, 4, thumbnail));
  EXPECT_EQ(thumbnail.GetWidth(), 8u);
  EXPECT_EQ(thumbnail.GetHeight(), 4u);
  Image empty;
  Image target;
  EXPECT_FALSE(empty.GetThumbnail(8, 4, target));
  EXPECT_EQ(target.GetHandle(), nullptr);
}

TEST(ImageQueryTest, RotateFlipMovesThePixels) {
  struct Case {
    int32_t type;
    uint32_t width, height;
    int x, y;  // where the marked corner pixel (0, 0) ends up
  };
  // Types 0, 2, 4 and 6 all keep 16 x 8, so only the marked pixel tells them apart. A clockwise
  // quarter turn sends (x, y) to (height - 1 - y, x), so (0, 0) lands on (7, 0).
  const Case cases[] = {
      {0, 16, 8, 0, 0},   // none
      {1, 8, 16, 7, 0},   // 90 degrees clockwise
      {2, 16, 8, 15, 7},  // 180 degrees
      {4, 16, 8, 15, 0},  // horizontal flip, as the skin engine uses it
      {6, 16, 8, 0, 7},   // vertical flip
  };
  for (const Case& c : cases) {
    // RotateFlip changes the image in place, so each case needs a fresh bitmap.
    Image image;
    ASSERT_TRUE(MakeBitmap(image, 16, 8, 0xFF000000));
    ASSERT_TRUE(SetPixelOf(image, 0, 0, 0xFFFF0000));
    ASSERT_TRUE(image.RotateFlip(c.type)) << c.type;
    EXPECT_EQ(image.GetWidth(), c.width) << c.type;
    EXPECT_EQ(image.GetHeight(), c.height) << c.type;
    EXPECT_EQ(PixelOf(image, c.x, c.y), 0xFFFF0000u) << c.type;
  }
}

TEST(ImageQueryTest, PaletteIsReadAndReplacedWithinItsEntries) {
  drawing::flat::GpBitmap* bitmap = nullptr;
  // With no pixel pointer and a stride of 0, GDI+ allocates the pixels itself.
  ASSERT_EQ(drawing::flat::GdipCreateBitmapFromScan0(4, 4, 0, kPixelFormat8bppIndexed, nullptr, &bitmap), Ok);
  Image image;
  image.SetHandle(static_cast<drawing::flat::GpImage*>(bitmap));

  PaletteData palette;
  ASSERT_TRUE(image.GetPalette(palette));
  EXPECT_EQ(palette.Entries.size(), static_cast<size_t>(palette.Count));

  PaletteData two;
  two.Count = 2;
  two.Entries = {0xFF102030, 0xFF405060, 0xFFFFFFFF};  // only the first Count go
  ASSERT_TRUE(image.SetPalette(two));
  PaletteData read;
  // Five stale entries must shrink to the two that were set, not be partly overwritten.
  read.Entries = {1, 2, 3, 4, 5};
  ASSERT_TRUE(image.GetPalette(read));
  EXPECT_EQ(read.Count, 2);
  EXPECT_EQ(read.Entries, (std::vector<ARGB>{0xFF102030, 0xFF405060}));

  PaletteData too_few;
  // Count claims four colours where one exists, so SetPalette has to refuse.
  too_few.Count = 4;
  too_few.Entries = {0xFF000000};
  EXPECT_FALSE(image.SetPalette(too_few));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(ImageFramesTest, AnimatedGifFramesAndDelays) {
  Image gif;
  ASSERT_TRUE(gif.LoadFromBytes(AnimatedGif({10, 20, 30})));
  EXPECT_EQ(gif.GetRawFormat(), kImageFormatGif);
  std::vector<std::string> dimensions;
  ASSERT_EQ(gif.GetFrameDimensionsList(dimensions), 1);
  EXPECT_EQ(dimensions[0], kFrameDimensionTime);
  EXPECT_EQ(gif.GetFrameCount(kFrameDimensionTime), 3u);
  EXPECT_TRUE(gif.SelectActiveFrame(kFrameDimensionTime, 2));
  // Frame indexes start at 0, so 2 is the last of three frames and 3 is out of range.
  EXPECT_FALSE(gif.SelectActiveFrame(kFrameDimensionTime, 3));

  std::vector<int32_t> delays = {99};
  ASSERT_TRUE(gif.GetFrameDelays(delays));
  EXPECT_EQ(delays, (std::vector<int32_t>{10, 20, 30}));

  std::vector<int32_t> ids;
  int count = gif.GetPropertyIdList(ids);
  EXPECT_EQ(ids.size(), static_cast<size_t>(count));
  EXPECT_NE(std::find(ids.begin(), ids.end(), kFrameDelayProperty), ids.end());

  PropertyData item;
  ASSERT_TRUE(gif.GetPropertyItem(kFrameDelayProperty, item));
  EXPECT_EQ(item.Id, kFrameDelayProperty);
  // One 4-byte delay per frame: 3 x 4 = 12 bytes.
  EXPECT_EQ(item.Length, 12);
  EXPECT_EQ(item.Type & 0xFFFF, 4);  // long
  EXPECT_EQ(item.Value.size(), 12u);
}

TEST(ImageFramesTest, TiffPages) {
  Image tiff;
  ASSERT_TRUE(tiff.LoadFromBytes(GreyTiff({0x20, 0xC0})));
  EXPECT_EQ(tiff.GetRawFormat(), kImageFormatTiff);
  EXPECT_EQ(tiff.GetFrameCount(kFrameDimensionPage), 2u);
  // The active frame is state held by the image, so each page is selected before its pixel is
  // read.
  ASSERT_TRUE(tiff.SelectActiveFrame(kFrameDimensionPage, 0));
  ARGB first = PixelOf(tiff, 0, 0);
  ASSERT_TRUE(tiff.SelectActiveFrame(kFrameDimensionPage, 1));
  ARGB second = PixelOf(tiff, 0, 0);
  // Grey has equal red, green and blue, so the low byte alone identifies the page.
  EXPECT_EQ(first & 0xFF, 0x20u);
  EXPECT_EQ(second & 0xFF, 0xC0u);
}

TEST(ImageFramesTest, StillPicturesHaveNoFrameDelays) {
  Image image;
  ASSERT_TRUE(MakeBitmap(image, 4, 4, 0));
  std::vector<int32_t> delays = {5, 6};
  EXPECT_FALSE(image.GetFrameDelays(delays));
  EXPECT_EQ(delays, (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(LastStatus(), PropertyNotFound);
  EXPECT_EQ(image.GetFrameCount(kFrameDimensionTime), 1u);
}

TEST(ImagePropertyTest, MissingPropertyLeavesTheRecordAlone) {
  Image image;
  ASSERT_TRUE(MakeBitmap(image, 4, 4, 0));
  PropertyData item;
  // Marker values show that a failed lookup writes neither the Id nor the Value.
  item.Id = 42;
  item.Value = {1, 2};
  EXPECT_FALSE(image.GetPropertyItem(0x010F, item));
  EXPECT_EQ(item.Id, 42);
  EXPECT_EQ(item.Value, (Bytes{1, 2}));
  EXPECT_EQ(LastStatus(), PropertyNotFound);
}

TEST(ImagePropertyTest, SetAndRemovePropertyItems) {
  Image image;
  ASSERT_TRUE(MakeBitmap(image, 4, 4, 0));
  PropertyData make;
  make.Id = 0x010F;  // equipment maker
  make.Type = 2;     // ASCII
  make.Value = {'V', 't', 0};
  // Length counts the terminating zero as well as the two letters.
  make.Length = 3;
  EXPECT_TRUE(image.SetPropertyItem(make));

  PropertyData oversized = make;
  oversized.Length = 10;  // longer than its value: refused before GDI+ reads past it
  EXPECT_FALSE(image.SetPropertyItem(oversized));
  EXPECT_EQ(LastStatus(), InvalidParameter);

  bool removed = image.RemovePropertyItem(0x010F);
  // The expected status is looked up by flat function name, with Ok as the normal answer, and the
  // returned bool must agree with whichever status comes back.
  Status expected = drawingtest::ExpectedStatus("GdipRemovePropertyItem", Ok);
  EXPECT_EQ(LastStatus(), expected);
  EXPECT_EQ(removed, expected == Ok);
}

}  // namespace
