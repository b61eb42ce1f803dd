// Picture decoding through libpng, libjpeg and the BMP reader, and pictures shown by a picture box.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include <png.h>

#include "fw/fw.h"
#include "picture_fixtures.h"
#include "test_support.h"

using fixtures::Argb;

namespace {

// One expected pixel. The tolerance is per channel: 0 for the lossless formats, 12 for JPEG, whose
// compression shifts colours a little.
struct Sample {
  int x, y;
  uint32_t argb;
  int tolerance;
};

// One encoded picture and what decoding it must report. Only the listed samples are compared, so
// each case picks points that would expose swapped axes, channels or rows.
struct DecodeCase {
  const char* name;
  std::string bytes;
  fw::PictureFormat format;
  int width, height;
  bool hasAlpha;
  std::vector<Sample> samples;
};

// Compares byte by byte, alpha included, because a difference of whole values would mix the
// channels: 0x0100 and 0x00FF are 1 apart as numbers, but 255 apart in their lowest byte.
bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    if (abs(ca - cb) > tolerance) return false;
  }
  return true;
}

// Four 32x24 blocks: red, green / blue, white.
uint32_t Quadrants(int x, int y) {
  static const uint32_t colours[4] = {Argb(255, 255, 0, 0), Argb(255, 0, 255, 0), Argb(255, 0, 0, 255),
                                      Argb(255, 255, 255, 255)};
  // The lower half adds 2 and the right half adds 1, so (48, 12) gives index 1, green, and (16,
  // 36) gives index 2, blue.
  return colours[(y >= 24 ? 2 : 0) + (x >= 32 ? 1 : 0)];
}

// Builds the files at run time from pixel functions, so an expected sample is the function's value
// at that point, changed only where the file format cannot carry it.
std::vector<DecodeCase> DecodeCases() {
  std::vector<DecodeCase> cases;
  // The factors keep each channel within a byte: 39 * 6 = 234 and 29 * 8 = 232. Pixel (0, 0) has
  // alpha 0 but must keep its green of 255, which holds only if the decoder returns straight, not
  // premultiplied, colour.
  cases.push_back({"png with alpha", fixtures::MakePng(40, 30, [](int x, int y) { return Argb(x * 6, 255, y * 8, 7); }),
                   fw::PictureFormat::Png, 40, 30, true,
                   {{0, 0, Argb(0, 255, 0, 7), 0}, {39, 29, Argb(234, 255, 232, 7), 0}, {20, 10, Argb(120, 255, 80, 7), 0}}});
  // MakePng writes an alpha channel here too, with 255 in each pixel. hasAlpha must still be
  // false, so it depends on the alpha values and not on the file having the channel.
  cases.push_back({"opaque png", fixtures::MakePng(3, 2, [](int x, int y) { return Argb(255, x * 100, y * 100, 50); }),
                   fw::PictureFormat::Png, 3, 2, false, {{2, 1, Argb(255, 200, 100, 50), 0}}});
  // The samples are the middles of the four blocks, away from the edges where JPEG blends
  // neighbouring colours.
  cases.push_back({"jpeg", fixtures::MakeJpeg(64, 48, Quadrants), fw::PictureFormat::Jpeg, 64, 48, false,
                   {{16, 12, Argb(255, 255, 0, 0), 12}, {48, 12, Argb(255, 0, 255, 0), 12},
                    {16, 36, Argb(255, 0, 0, 255), 12}, {48, 36, Argb(255, 255, 255, 255), 12}}});
  // Colour types and depths that libpng's transforms bring to BGRA.
  cases.push_back({"palette png with a tRNS chunk",
                   fixtures::MakePngAs(6, 4, PNG_COLOR_TYPE_PALETTE, 8, false,
                                       [](int x, int) { return x < 3 ? Argb(255, 10, 20, 30) : Argb(64, 200, 100, 50); }),
                   fw::PictureFormat::Png, 6, 4, true, {{1, 1, Argb(255, 10, 20, 30), 0}, {5, 3, Argb(64, 200, 100, 50), 0}}});
  // Three colours need two bits each, so a row of 9 pixels takes 18 bits and ends inside its third
  // byte. The fixture writes a tRNS chunk for this palette as well, with all entries 255, and that
  // must not count as alpha.
  cases.push_back({"2-bit palette png",
                   fixtures::MakePngAs(9, 3, PNG_COLOR_TYPE_PALETTE, 2, false,
                                       [](int x, int) { return Argb(255, x % 3 * 100, 7, 9); }),
                   fw::PictureFormat::Png, 9, 3, false, {{8, 2, Argb(255, 200, 7, 9), 0}, {4, 0, Argb(255, 100, 7, 9), 0}}});
  // The fixture takes grey from the green channel, so pure green becomes sample 1 and decodes to
  // white, while black stays 0.
  cases.push_back({"1-bit grey png",
                   fixtures::MakePngAs(11, 2, PNG_COLOR_TYPE_GRAY, 1, false,
                                       [](int x, int) { return x % 2 ? Argb(255, 0, 255, 0) : Argb(255, 0, 0, 0); }),
                   fw::PictureFormat::Png, 11, 2, false, {{1, 0, Argb(255, 255, 255, 255), 0}, {10, 1, Argb(255, 0, 0, 0), 0}}});
  // Green 0x80 is the grey value and is stored as 0x8080, alpha 0x40 as 0x4040. Bringing them back
  // to 8 bits gives exactly 0x80 and 0x40, so no tolerance is needed.
  cases.push_back({"16-bit grey png with alpha",
                   fixtures::MakePngAs(5, 5, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false,
                                       [](int, int) { return Argb(0x40, 0, 0x80, 0); }),
                   fw::PictureFormat::Png, 5, 5, true, {{2, 2, Argb(0x40, 0x80, 0x80, 0x80), 0}}});
  // The last argument, 0, makes black the key colour. Column 0 matches it and must come out with
  // alpha 0, and the other columns stay opaque, so the picture as a whole has alpha.
  cases.push_back({"16-bit rgb png with a colour key",
                   fixtures::MakePngAs(4, 4, PNG_COLOR_TYPE_RGB, 16, false,
                                       [](int x, int) { return x == 0 ? Argb(255, 0, 0, 0) : Argb(255, 10, 200, 30); }, 0),
                   fw::PictureFormat::Png, 4, 4, true, {{0, 3, Argb(0, 0, 0, 0), 0}, {3, 3, Argb(255, 10, 200, 30), 0}}});
  // Colour and alpha change with both x and y, so a pixel put in the wrong place by the interlace
  // passes shows up: (5, 3) must be 150, 120, 100.
  cases.push_back({"interlaced png with alpha",
                   fixtures::MakePngAs(9, 7, PNG_COLOR_TYPE_RGB_ALPHA, 8, true,
                                       [](int x, int y) { return Argb(x * 30, y * 40, x * 20, 200); }),
                   fw::PictureFormat::Png, 9, 7, true,
                   {{0, 0, Argb(0, 0, 0, 200), 0}, {8, 6, Argb(240, 240, 160, 200), 0}, {5, 3, Argb(150, 120, 100, 200), 0}}});
  cases.push_back({"opaque rgb png", fixtures::MakePngAs(3, 3, PNG_COLOR_TYPE_RGB, 8, false,
                                                         [](int x, int y) { return Argb(255, x, y, 77); }),
                   fw::PictureFormat::Png, 3, 3, false, {{2, 1, Argb(255, 2, 1, 77), 0}}});
  // Odd width: rows carry padding.
  cases.push_back({"bmp 24 bottom-up", fixtures::MakeBmp(7, 5, 24, [](int x, int y) { return Argb(0, x * 30, y * 40, 9); }),
                   fw::PictureFormat::Bmp, 7, 5, false,
                   {{0, 0, Argb(255, 0, 0, 9), 0}, {6, 4, Argb(255, 180, 160, 9), 0}, {3, 1, Argb(255, 90, 40, 9), 0}}});
  // The rows are stored top row first, marked by a negative height. Sample (3, 2) has blue 200 and
  // would be 0 if the rows were read in the other order.
  cases.push_back({"bmp 32 top-down with alpha",
                   fixtures::MakeBmp(4, 3, 32, [](int x, int y) { return Argb(x * 80, 10, 20, y * 100); }, true),
                   fw::PictureFormat::Bmp, 4, 3, true, {{0, 0, Argb(0, 10, 20, 0), 0}, {3, 2, Argb(240, 10, 20, 200), 0}}});
  // The fourth byte is 0 in each pixel. Taken as alpha it would make the whole picture invisible,
  // so the decoder must treat it as unused and return 255.
  cases.push_back({"bmp 32 without alpha bytes is opaque",
                   fixtures::MakeBmp(4, 3, 32, [](int x, int) { return Argb(0, x * 50, 0, 0); }), fw::PictureFormat::Bmp, 4,
                   3, false, {{3, 2, Argb(255, 150, 0, 0), 0}}});
  return cases;
}

TEST(PictureDecoding, DecodesPngJpegAndBmpIntoTopDownPixels) {
  for (const DecodeCase& c : DecodeCases()) {
    SCOPED_TRACE(c.name);
    // The PNG fixtures return an empty string when encoding fails. Stopping here keeps that apart
    // from a decoder failure.
    ASSERT_FALSE(c.bytes.empty());
    EXPECT_EQ(c.format, fw::DetectPictureFormat(c.bytes.data(), c.bytes.size()));
    fw::DecodedPicture picture;
    ASSERT_TRUE(fw::DecodePicture(c.bytes, &picture));
    EXPECT_EQ(c.width, picture.width);
    EXPECT_EQ(c.height, picture.height);
    EXPECT_EQ(c.hasAlpha, picture.hasAlpha);
    // Must stop the test on a mismatch, since the sample loop below indexes pixels by width and
    // height.
    ASSERT_EQ((size_t)c.width * c.height, picture.pixels.size());
    for (const Sample& s : c.samples) {
      // Pixels lie row after row from the top without padding, so in the 40 wide PNG (20, 10) is
      // element 420.
      uint32_t got = picture.pixels[(size_t)s.y * c.width + s.x];
      EXPECT_TRUE(Near(got, s.argb, s.tolerance)) << "at " << s.x << "," << s.y << " got " << std::hex << got
                                                 << " expected " << s.argb;
    }
  }
}

// Each damaged input must fail in both decoding functions and leave a cleared result behind.
TEST(PictureDecoding, BadBytesGiveNoPicture) {
  std::string png = fixtures::MakePng(50, 50, [](int x, int y) { return Argb(255, x, y, x ^ y); });
  std::string jpeg = fixtures::MakeJpeg(50, 50, [](int x, int y) { return Argb(255, x, y, 0); });
  std::string bmp = fixtures::MakeBmp(10, 10, 24, [](int, int) { return 0; });
  std::string hugeBmp = bmp;
  hugeBmp[18] = hugeBmp[19] = hugeBmp[20] = 0x7F;  // width near 2^31
  // A 10 pixel row takes 30 bytes padded to 32, so cutting 40 bytes removes one whole row and part
  // of the next while the header still promises ten.
  std::string shortBmp = bmp.substr(0, bmp.size() - 40);
  std::string badOffsetBmp = bmp;
  // Byte 11 is the second byte of the little-endian offset at 10, which turns 54 into 0x7F36 =
  // 32566 in a file of 374 bytes.
  badOffsetBmp[11] = 0x7F;  // pixel data offset past the end
  // In the broken header case, bytes 16 to 19 are the width in IHDR: the 8 byte signature, the
  // chunk length and the chunk name come before it.
  struct Bad {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", std::string()},
      {"text", std::string("this is not a picture at all")},
      {"png signature only", png.substr(0, 8)},
      {"png cut in half", png.substr(0, png.size() / 2)},
      {"png with a broken header chunk", std::string(png).replace(16, 4, "\xFF\xFF\xFF\xFF")},
      {"jpeg markers only", jpeg.substr(0, 20)},
      {"bmp with a huge width", hugeBmp},
      {"bmp with missing pixel rows", shortBmp},
      {"bmp with its pixels past the end", badOffsetBmp},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    fw::DecodedPicture picture;
    // A width left over from earlier use: the check for 0 below proves that a failed decode resets
    // the result instead of leaving it untouched.
    picture.width = 5;
    EXPECT_FALSE(fw::DecodePicture(c.bytes, &picture));
    EXPECT_EQ(0, picture.width);
    EXPECT_TRUE(picture.pixels.empty());
    // Start at -1 so that the 0 expected below must have been written by the failing call.
    int w = -1, h = -1;
    EXPECT_EQ(nullptr, fw::DecodePictureToBitmap(c.bytes.data(), c.bytes.size(), fw::AlphaMode::Premultiplied, &w, &h));
    EXPECT_EQ(0, w);
  }
}

// Reads the top left pixel straight from the bitmap's memory, which belongs to the bitmap, so call
// it before DeleteObject.
uint32_t FirstDibPixel(HBITMAP bitmap) {
  DIBSECTION dib = {};
  // GetObject fills a whole DIBSECTION only for a DIB section; for another bitmap it returns a
  // smaller size. The marker value then makes the caller's comparison fail.
  if (GetObjectA(bitmap, sizeof dib, &dib) != sizeof dib || !dib.dsBm.bmBits) return 0xDEADBEEF;
  EXPECT_EQ(32, dib.dsBm.bmBitsPixel);
  return *static_cast<uint32_t*>(dib.dsBm.bmBits);  // the top row comes first in a top-down DIB
}

// Every alpha and channel value, rows of a width that is no multiple of four: each pixel of the
// premultiplied bitmap is channel * alpha / 255 rounded down, and the straight one is unchanged.
TEST(PictureDecoding, PremultipliesEveryPixelExactly) {
  // 259 is 4 * 64 + 3, so each row ends with three pixels beyond the groups of four, and it
  // exceeds 256, so one row already runs through each alpha value.
  const int width = 259, height = 4;
  // Used both to make the files and to work out the expected pixels, so the two cannot drift
  // apart.
  auto pixel = [](int x, int y) { return Argb(x % 256, (x * 7 + y) % 256, (y * 90 + x) % 256, (255 - x + y * 3) & 0xFF); };
  for (const std::string& bytes : {fixtures::MakePng(width, height, pixel),
                                   fixtures::MakeBmp(width, height, 32, pixel, true)}) {
    SCOPED_TRACE(fw::DetectPictureFormat(bytes.data(), bytes.size()) == fw::PictureFormat::Png ? "png" : "bmp");
    for (fw::AlphaMode mode : {fw::AlphaMode::Premultiplied, fw::AlphaMode::Straight}) {
      HBITMAP bitmap = fw::DecodePictureToBitmap(bytes.data(), bytes.size(), mode);
      ASSERT_NE(nullptr, bitmap);
      DIBSECTION dib = {};
      // Must hold before bits is read: only a DIB section gives a pointer to its pixels.
      ASSERT_EQ((int)sizeof dib, GetObjectA(bitmap, sizeof dib, &dib));
      const uint32_t* bits = static_cast<const uint32_t*>(dib.dsBm.bmBits);
      int wrong = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const uint32_t p = pixel(x, y), a = p >> 24;
          uint32_t expected = p;
          // Integer division rounds down: 100 at alpha 128 gives 12800 / 255 = 50. Alpha itself
          // stays as it is.
          if (mode == fw::AlphaMode::Premultiplied)
            expected = (a << 24) | ((((p >> 16) & 0xFF) * a / 255) << 16) | ((((p >> 8) & 0xFF) * a / 255) << 8) |
                       ((p & 0xFF) * a / 255);
          // The counter moves only on a mismatch, because && skips it otherwise. The first five
          // are printed, and the rest are just counted for the check after the loops.
          if (bits[(size_t)y * width + x] != expected && wrong++ < 5)
            ADD_FAILURE() << x << "," << y << " got " << std::hex << bits[(size_t)y * width + x] << " expected "
                          << expected;
        }
      EXPECT_EQ(0, wrong);
      // The bits pointer dies with the bitmap, so this comes after the last comparison.
      DeleteObject(bitmap);
    }
  }
}

TEST(PictureDecoding, BitmapsCarryPremultipliedOrStraightAlpha) {
  std::string png =
      fixtures::MakePng(2, 2, [](int, int y) { return y == 0 ? Argb(128, 255, 100, 0) : Argb(255, 0, 0, 255); });
  HBITMAP premultiplied = fw::DecodePictureToBitmap(png.data(), png.size(), fw::AlphaMode::Premultiplied);
  HBITMAP straight = fw::DecodePictureToBitmap(png.data(), png.size(), fw::AlphaMode::Straight);
  ASSERT_NE(nullptr, premultiplied);
  ASSERT_NE(nullptr, straight);
  // At alpha 128, 255 becomes 128 and 100 becomes 12800 / 255 = 50. The bottom row is opaque blue,
  // so a bitmap stored bottom-up would fail here.
  EXPECT_EQ(Argb(128, 128, 50, 0), FirstDibPixel(premultiplied));
  EXPECT_EQ(Argb(128, 255, 100, 0), FirstDibPixel(straight));
  DeleteObject(premultiplied);
  DeleteObject(straight);
}

// ---- a picture box shows decoded pictures ----

constexpr fw::WindowId kWin = 0x52019101;
constexpr fw::ObjectId kObj = 0x06019100;
constexpr fw::ControlId kBox = 0x16019101;

// The blue back colour is what must show through transparent parts and around a smaller picture.
const fw::ControlDef kControls[] = {
    {.id = kBox, .kind = fw::Kind::PictureBox, .name = "图片框1", .x = 10, .y = 10, .w = 80, .h = 60,
     .backColor = RGB(0, 0, 255)},
};
// Black, unlike the box's blue, so a blue pixel read from the box cannot be the window showing
// through.
const fw::WindowDef kWindow = {.id = kWin, .object = kObj, .name = "PictureWindow", .title = "图片测试",
                               .x = 100, .y = 100, .w = 200, .h = 150, .shown = true, .backColor = RGB(0, 0, 0),
                               .frameless = true, .controls = kControls};

// RDW_UPDATENOW makes the window paint before RedrawWindow returns, so the pixel read is the
// current state and no message loop has to run first. The coordinates are client coordinates.
COLORREF ShownPixel(HWND hwnd, int x, int y) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(hwnd);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return c;
}

// COLORREF keeps red in its lowest byte, unlike the Argb values above, so the channels are taken
// with the Windows macros. A failed GetPixel reads as white, which no test here expects.
bool NearColour(COLORREF a, COLORREF b, int tolerance) {
  return abs((int)GetRValue(a) - (int)GetRValue(b)) <= tolerance &&
         abs((int)GetGValue(a) - (int)GetGValue(b)) <= tolerance &&
         abs((int)GetBValue(a) - (int)GetBValue(b)) <= tolerance;
}

TEST(PictureBox, ShowsPngWithAlphaAndJpegAndDropsBadBytes) {
  ASSERT_TRUE(fw::LoadWindow(kWindow));
  HWND box = fw::ControlHandle(kWin, kBox);
  ASSERT_NE(nullptr, box);
  testsupport::PumpPendingMessages();  // what loading the window queued

  // Left third opaque red, middle third half-transparent red, right third fully transparent.
  std::string png = fixtures::MakePng(60, 40, [](int x, int) {
    // The fully transparent third is white underneath, so a box that ignored alpha would show
    // white there instead of blue.
    return x < 20 ? Argb(255, 255, 0, 0) : x < 40 ? Argb(128, 255, 0, 0) : Argb(0, 255, 255, 255);
  });
  fw::SetPicture(kWin, kBox, fw::prop::Picture, png);
  // The property reports the size of the encoded bytes, and 0 when the box holds no picture.
  EXPECT_EQ((int)png.size(), fw::GetProperty(kWin, kBox, fw::prop::Picture));
  // Half alpha over blue: red is 255 * 128 / 255 = 128 and the remaining blue is 255 * 127 / 255 =
  // 127. The last point lies outside the 60x40 picture but inside the 80x60 box.
  struct Expect {
    int x, y;
    COLORREF colour;
  } pngPixels[] = {
      {5, 5, RGB(255, 0, 0)},     // opaque picture
      {30, 5, RGB(128, 0, 127)},  // red at half alpha over the blue back colour
      {50, 5, RGB(0, 0, 255)},    // transparent: the back colour
      {70, 50, RGB(0, 0, 255)},   // beyond the picture's natural size
  };
  for (const Expect& e : pngPixels) {
    COLORREF got = ShownPixel(box, e.x, e.y);
    EXPECT_TRUE(NearColour(got, e.colour, 3)) << e.x << "," << e.y << " got " << std::hex << got;
  }

  // As large as the box, so its middle must be green with nothing of the previous picture left.
  std::string jpeg = fixtures::MakeJpeg(80, 60, [](int, int) { return Argb(255, 0, 200, 0); });
  fw::SetPicture(kWin, kBox, fw::prop::Picture, jpeg);
  EXPECT_TRUE(NearColour(ShownPixel(box, 40, 30), RGB(0, 200, 0), 8));

  // Begins with the real PNG signature, so a look at the first bytes cannot reject it; only
  // decoding can.
  std::string garbage = "\x89PNG\r\n\x1a\n garbage that is no picture";
  fw::SetPicture(kWin, kBox, fw::prop::Picture, garbage);
  // Bad bytes also remove the JPEG shown before: the size drops to 0 and the plain back colour
  // returns, exact enough for a tolerance of 0.
  EXPECT_EQ(0, fw::GetProperty(kWin, kBox, fw::prop::Picture));
  EXPECT_TRUE(NearColour(ShownPixel(box, 40, 30), RGB(0, 0, 255), 0));
  EXPECT_TRUE(IsWindow(box));

  fw::UnloadWindow(kWin);
  EXPECT_TRUE(testsupport::WaitUntil([] { return !fw::IsWindowLoaded(kWin); }, 2000));
}

// A window's background picture comes from its definition's bytes, decoded when the window first
// needs it: shown later, it paints it; bytes that do not decode count as no picture.
TEST(WindowBackground, DefinitionPictureShowsOnceTheWindowIsShown) {
  // Both strings outlive the windows below, and Case holds references, not copies, so the pointers
  // put into each definition stay valid when decoding happens later.
  static const std::string green = fixtures::MakePng(16, 16, [](int, int) { return Argb(255, 0, 200, 0); });
  static const std::string broken = "\x89PNG\r\n\x1a\n broken";
  struct Case {
    const char* name;
    fw::WindowId id;
    const std::string& bytes;
    int reportedSize;
    COLORREF shown;
  } cases[] = {
      {"a picture", 0x52019111, green, (int)green.size(), RGB(0, 200, 0)},
      {"bytes that do not decode", 0x52019112, broken, 0, RGB(0, 0, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded hidden, so the picture is first painted after SetVisible and not while loading.
    const fw::WindowDef def = {.id = c.id, .object = 0x06019110, .name = "BackgroundWindow", .title = "背景",
                               .x = 120, .y = 120, .w = 60, .h = 40, .shown = false, .backColor = RGB(0, 0, 255),
                               .picture = fw::Bytes(c.bytes.data(), c.bytes.size()), .frameless = true};
    ASSERT_TRUE(fw::LoadWindow(def));
    HWND hwnd = fw::WindowHandle(c.id);
    ASSERT_NE(nullptr, hwnd);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    fw::SetVisible(c.id, 0x06019110, true);
    ASSERT_TRUE(IsWindowVisible(hwnd));
    // The centre of the 60x40 window lies outside a 16x16 picture placed at the top left, so the
    // picture must be centred, tiled or stretched. One flat colour does not tell which.
    EXPECT_TRUE(NearColour(ShownPixel(hwnd, 30, 20), c.shown, 3));
    // Read after painting, when the bytes have been tried: those that do not decode report 0
    // although the definition gave them a length.
    EXPECT_EQ(c.reportedSize, fw::GetProperty(c.id, 0x06019110, fw::prop::WindowPicture));
    fw::UnloadWindow(c.id);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !fw::IsWindowLoaded(c.id); }, 2000));
  }
}

}  // namespace
