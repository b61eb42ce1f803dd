// The engine's own logic without a graph: picture work, settings, addresses,
// sound mapping, stream-type patterns and the by-number call.
#include <gtest/gtest.h>

#include <cstdint>
#include <dshow.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "audio_control.h"
#include "picture_scaler.h"
#include "engine/media_engine.h"
#include "engine_settings.h"
#include "media_address.h"
#include "picture.h"
#include "stream_type_sniffer.h"

using namespace engine;

namespace {

// `px` lists the pixels row by row from the top left and must hold w * h of them; nothing here
// checks the count.
Picture MakePicture(int w, int h, std::vector<std::uint32_t> px) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels = std::move(px);
  return p;
}

// 3 x 2:  1 2 3
//         4 5 6
Picture Small() { return MakePicture(3, 2, {1, 2, 3, 4, 5, 6}); }
// Right and bottom are exclusive, so the picture's own width and height cover its last column and
// row.
CropRect Full(const Picture& p) { return CropRect{0, 0, p.width, p.height}; }

// One row of the orientation table: the options to apply to Small(), then the size and pixels that
// must come out. Quarter turns count clockwise, and an odd count swaps width and height, so 3 x 2
// becomes 2 x 3.
struct OrientationCase {
  const char* name;
  int turns;
  bool mirror, flip;
  int width, height;
  std::vector<std::uint32_t> pixels;
};

// Tiny numbered pixels make each move traceable. One clockwise turn reads the left column of 1 2 3
// / 4 5 6 from the bottom up as the new first row, 4 1, then 5 2 and 6 3. Mirroring that result
// swaps each row to 1 4 / 2 5 / 3 6, which shows that the flips work on the turned picture.
TEST(PictureOrientation, TurnsAndFlips) {
  const OrientationCase cases[] = {
      {"none", 0, false, false, 3, 2, {1, 2, 3, 4, 5, 6}},
      {"clockwise", 1, false, false, 2, 3, {4, 1, 5, 2, 6, 3}},
      {"half", 2, false, false, 3, 2, {6, 5, 4, 3, 2, 1}},
      {"anticlockwise", 3, false, false, 2, 3, {3, 6, 2, 5, 1, 4}},
      {"mirror", 0, true, false, 3, 2, {3, 2, 1, 6, 5, 4}},
      {"flip", 0, false, true, 3, 2, {4, 5, 6, 1, 2, 3}},
      {"both flips = half turn", 0, true, true, 3, 2, {6, 5, 4, 3, 2, 1}},
      // Flips act on the turned picture, as it is seen.
      {"clockwise then mirror", 1, true, false, 2, 3, {1, 4, 2, 5, 3, 6}},
      {"clockwise then flip", 1, false, true, 2, 3, {6, 3, 5, 2, 4, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Options not set here keep their defaults, which must leave the pixel values alone, or the
    // small numbers in the table would not survive.
    PictureOptions o;
    o.quarterTurns = c.turns;
    o.mirror = c.mirror;
    o.flipVertical = c.flip;
    Picture out = ProcessPicture(Small(), o, Full(Small()));
    EXPECT_EQ(c.width, out.width);
    EXPECT_EQ(c.height, out.height);
    EXPECT_EQ(c.pixels, out.pixels);
  }
}

// The order matters to the result. Cropping first takes 6 7 / 10 11, which turns into 10 6 / 11 7.
// Turning first would give rows 9 5 1 / 10 6 2 / 11 7 3 / 12 8 4, and the same rectangle would
// then cut out 6 2 / 7 3.
TEST(PictureOrientation, CropComesBeforeTurning) {
  Picture p = MakePicture(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  PictureOptions o;
  o.quarterTurns = 1;
  Picture out = ProcessPicture(p, o, CropRect{1, 1, 3, 3});  // 6 7 / 10 11
  EXPECT_EQ(2, out.width);
  EXPECT_EQ(2, out.height);
  EXPECT_EQ((std::vector<std::uint32_t>{10, 6, 11, 7}), out.pixels);
  // A crop outside the picture keeps all of it.
  EXPECT_EQ(p.pixels, ProcessPicture(p, PictureOptions(), CropRect{5, 5, 9, 9}).pixels);
}

// The stride of 8 is two pixels of four bytes. Bottom-up data stores the lowest row first, so the
// stored rows 1 2 / 3 4 come out as 3 4 / 1 2. The 0xFF in the top byte of each pixel must be
// gone, since the expected values have zero there.
TEST(PictureFromDib, ReadsBottomUpAndTopDownRowsAndDropsAlpha) {
  std::uint32_t rows[4] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};  // 2 x 2
  Picture up = PictureFromDib(reinterpret_cast<std::uint8_t*>(rows), 2, 2, 8, true);
  EXPECT_EQ((std::vector<std::uint32_t>{3, 4, 1, 2}), up.pixels);
  Picture down = PictureFromDib(reinterpret_cast<std::uint8_t*>(rows), 2, 2, 8, false);
  EXPECT_EQ((std::vector<std::uint32_t>{1, 2, 3, 4}), down.pixels);
  // A stride of 4 cannot hold a row of 8 bytes, so the result is an empty picture instead of a
  // read across rows.
  EXPECT_TRUE(PictureFromDib(reinterpret_cast<std::uint8_t*>(rows), 2, 2, 4, false).empty()) << "stride too small";
}

// Packs a pixel as 0x00RRGGBB. Channels must lie in 0..255, because a larger value would spill
// into the channel above it.
std::uint32_t Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
int R(std::uint32_t p) { return (p >> 16) & 255; }
int G(std::uint32_t p) { return (p >> 8) & 255; }
int B(std::uint32_t p) { return p & 255; }

// Runs one pixel through ProcessPicture as a 1 x 1 picture, so the colour steps are seen without
// any crop or turn. The sliders come in the order brightness, contrast, saturation, hue, with 50
// as the neutral value.
std::uint32_t Recolour(std::uint32_t px, int brightness, int contrast, int saturation, int hue) {
  PictureOptions o;
  o.brightness = brightness;
  o.contrast = contrast;
  o.saturation = saturation;
  o.hue = hue;
  Picture p = MakePicture(1, 1, {px});
  return ProcessPicture(p, o, Full(p)).pixels[0];
}

TEST(PictureColours, SlidersAtFiftyChangeNothing) {
  // The match is exact: neutral sliders may not even cause a rounding error of one step in a
  // channel.
  for (std::uint32_t px : {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(200, 30, 90), Rgb(12, 250, 128)})
    EXPECT_EQ(px, Recolour(px, 50, 50, 50, 50));
}

TEST(PictureColours, EachSliderMovesTheColourItsWay) {
  // Grey has equal channels, so it shows brightness alone; the red has one strong channel, which
  // saturation and hue need to have something to act on.
  const std::uint32_t grey = Rgb(128, 128, 128), red = Rgb(200, 40, 40);
  EXPECT_GT(R(Recolour(grey, 100, 50, 50, 50)), 200);  // brighter
  EXPECT_LT(R(Recolour(grey, 0, 50, 50, 50)), 60);     // darker
  // The channels start at 250, so brightening must stop at 255; without the clamp they would wrap
  // or spill into each other.
  EXPECT_EQ(Rgb(255, 255, 255), Recolour(Rgb(250, 250, 250), 100, 50, 50, 50)) << "clamped";
  // Contrast 0 flattens everything to mid grey; 100 spreads away from it.
  EXPECT_EQ(Rgb(128, 128, 128), Recolour(Rgb(20, 220, 90), 50, 0, 50, 50));
  // 100 is darker than the mid grey of 128, so a stronger contrast has to move it down, here below
  // 80.
  EXPECT_LT(R(Recolour(Rgb(100, 100, 100), 50, 100, 50, 50)), 80);
  // No saturation: grey of the same lightness.
  std::uint32_t g = Recolour(red, 50, 50, 0, 50);
  EXPECT_EQ(R(g), G(g));
  EXPECT_EQ(G(g), B(g));
  // Full saturation pushes the channels apart.
  std::uint32_t s = Recolour(red, 50, 50, 100, 50);
  EXPECT_GT(R(s) - G(s), 160 - 1);
  // Hue half way round turns red towards cyan.
  std::uint32_t h = Recolour(red, 50, 50, 50, 100);
  // Cyan is the opposite of red: low red with high green and blue, so red must end up below both.
  EXPECT_LT(R(h), G(h));
  EXPECT_LT(R(h), B(h));
  EXPECT_EQ(Recolour(red, 50, 50, 50, 0), Recolour(red, 50, 50, 50, 100)) << "both ends are the half turn";
}

// A picture of w x h, black except the rectangle [l, r) x [t, b) in grey 200;
// black carries codec noise (values up to 30).
Picture Boxed(int w, int h, int l, int t, int r, int b) {
  // The vector starts zeroed, and the loops then write every pixel.
  Picture p = MakePicture(w, h, std::vector<std::uint32_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The rectangle is half open, so 0, 0, 0, 0 contains no pixel and gives a picture that is
      // dark all over.
      bool in = x >= l && x < r && y >= t && y < b;
      // The noise is computed from the position, not drawn at random, so each run sees the same
      // picture. It stays in 0..30, and green gets half of it, so the dark pixels are not pure
      // greys either.
      int noise = (x * 7 + y * 13) % 31;
      p.pixels[y * w + x] = in ? Rgb(200, 200, 200) : Rgb(noise, noise / 2, noise);
    }
  return p;
}

// The expected rectangles are half open like those of Boxed: the letterbox keeps rows 10 to 69,
// dropping ten at the top and ten at the bottom. The last two cases hold the rule that a dark
// picture, or one with only a 4 x 4 bright spot in 100 x 80, is shown whole.
TEST(BlackBorders, FoundOnEverySideButNeverTooMuch) {
  struct {
    const char* name;
    Picture picture;
    CropRect expected;
  } cases[] = {
      {"letterbox", Boxed(100, 80, 0, 10, 100, 70), {0, 10, 100, 70}},
      {"pillarbox", Boxed(100, 80, 12, 0, 88, 80), {12, 0, 88, 80}},
      {"both", Boxed(100, 80, 5, 6, 95, 74), {5, 6, 95, 74}},
      {"none", Boxed(100, 80, 0, 0, 100, 80), {0, 0, 100, 80}},
      {"all dark keeps everything", Boxed(100, 80, 0, 0, 0, 0), {0, 0, 100, 80}},
      {"a small bright spot is not a picture to zoom into", Boxed(100, 80, 48, 38, 52, 42), {0, 0, 100, 80}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    CropRect got = DetectBlackBorders(c.picture);
    EXPECT_EQ(c.expected.left, got.left);
    EXPECT_EQ(c.expected.top, got.top);
    EXPECT_EQ(c.expected.right, got.right);
    EXPECT_EQ(c.expected.bottom, got.bottom);
  }
}

// The calls to Next() form one sequence on a single trimmer, so their order is part of the test.
// After the boxed frame, two full frames still get the old crop and the third switches it. This
// keeps a brief change in the picture from making the crop jump. A frame of another size drops the
// old crop at once, as that could lie outside the new picture.
TEST(BlackBorders, TrimmerWaitsForASteadyBorderBeforeChanging) {
  BorderTrimmer t;
  Picture boxed = Boxed(100, 80, 0, 10, 100, 70), full = Boxed(100, 80, 0, 0, 100, 80);
  EXPECT_EQ((CropRect{0, 10, 100, 70}), t.Next(boxed)) << "the first frame sets it";
  EXPECT_EQ((CropRect{0, 10, 100, 70}), t.Next(full));
  EXPECT_EQ((CropRect{0, 10, 100, 70}), t.Next(full));
  EXPECT_EQ((CropRect{0, 0, 100, 80}), t.Next(full)) << "third frame in a row";
  EXPECT_EQ((CropRect{0, 0, 50, 40}), t.Next(Boxed(50, 40, 0, 0, 50, 40))) << "a new size starts afresh";
}

TEST(Settings, AspectRatioTexts) {
  // The two parts are split by a semicolon and both must be positive numbers. Anything else, such
  // as a colon, letters, a negative width or a zero height, gives 0;0, the same as no ratio asked
  // for.
  struct {
    const char* text;
    double w, h;
  } cases[] = {{"0;0", 0, 0},   {"4;3", 4, 3},     {"16;9", 16, 9}, {"2.35;1", 2.35, 1},
               {"1400;749", 1400, 749}, {"", 0, 0}, {"16:9", 0, 0}, {"a;b", 0, 0},
               {"-4;3", 0, 0},  {"4;0", 0, 0}};
  for (auto& c : cases) {
    AspectRatio a = ParseAspectRatio(c.text);
    EXPECT_DOUBLE_EQ(c.w, a.width) << c.text;
    EXPECT_DOUBLE_EQ(c.h, a.height) << c.text;
  }
}

// The second argument of ParseInteger is the fallback. Blanks around the number are allowed, but
// the whole text must be a number, so "7x" gives 5 and not 7.
TEST(Settings, IntegersAndQuarterTurns) {
  EXPECT_EQ(-90, ParseInteger("-90", 0));
  EXPECT_EQ(7, ParseInteger(" 7 ", 0));
  EXPECT_EQ(5, ParseInteger("7x", 5));
  EXPECT_EQ(5, ParseInteger("", 5));
  struct {
    int degrees, turns;
  } turns[] = {{0, 0}, {90, 1}, {180, 2}, {270, 3}, {360, 0}, {450, 1}, {-90, 3}, {-180, 2}, {-270, 1},
               {-360, 0}, {80, 1}, {44, 0}};
  // Degrees go to the nearest quarter turn and wrap into 0..3: 80 becomes 1, 44 becomes 0, 450 is
  // five turns and so 1, and -90 is one turn back and so 3.
  for (auto t : turns) EXPECT_EQ(t.turns, QuarterTurnsFromDegrees(t.degrees)) << t.degrees;
}

// The largest rectangle of the asked shape is fitted into the area and the rest is split evenly.
// For 16:9 in 320 x 240 the height is 320 * 9 / 16 = 180, and the 60 rows left over put the top at
// 30. An empty aspect means the picture's own shape, as with 320 x 240 in 640 x 600, which doubles
// to 640 x 480.
TEST(Settings, PictureIsPlacedCentredInTheAskedShape) {
  struct {
    const char* name;
    int pw, ph;
    AspectRatio aspect;
    int aw, ah;
    PlaceRect expected;
  } cases[] = {
      {"own shape fits the width", 320, 240, {}, 640, 600, {0, 60, 640, 480}},
      {"own shape fits the height", 320, 240, {}, 800, 300, {200, 0, 400, 300}},
      {"16:9 in 4:3", 320, 240, {16, 9}, 320, 240, {0, 30, 320, 180}},
      {"window shape fills it", 320, 240, {500, 200}, 500, 200, {0, 0, 500, 200}},
      {"2.35:1", 100, 100, {2.35, 1}, 470, 400, {0, 100, 470, 200}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceRect r = PlacePicture(c.pw, c.ph, c.aspect, c.aw, c.ah);
    EXPECT_EQ(c.expected.left, r.left);
    EXPECT_EQ(c.expected.top, r.top);
    EXPECT_EQ(c.expected.width, r.width);
    EXPECT_EQ(c.expected.height, r.height);
  }
}

// Settings are kept as texts and get their meaning only when Picture(), Osd() or SoundChannel()
// reads them. So a number without a known meaning still gives its text back, and bad values are
// corrected on reading: contrast 250 becomes 100, font size 0 becomes 6 and sound channel 9 falls
// back to 0.
TEST(Settings, DefaultsAndTheirMeaning) {
  EngineSettings s;
  EXPECT_EQ("0;0", s.Get(kSettingAspectRatio));
  EXPECT_EQ("50", s.Get(kSettingHue));
  EXPECT_EQ("", s.Get(kSettingCodecFolder));
  EXPECT_EQ("", s.Get(9999));
  EXPECT_FALSE(s.Picture().ChangesColours());
  s.Set(kSettingRotation, "-90");
  s.Set(kSettingMirrorFlip, "1");
  s.Set(kSettingContrast, "250");
  s.Set(9999, "kept");
  PictureOptions o = s.Picture();
  EXPECT_EQ(3, o.quarterTurns);
  EXPECT_TRUE(o.mirror);
  EXPECT_EQ(100, o.contrast) << "clamped";
  EXPECT_EQ("kept", s.Get(9999));
  s.Set(kSettingOsdFontSize, "0");
  s.Set(kSettingOsdEnabled, "0");
  EXPECT_EQ(6, s.Osd().fontHeight);
  EXPECT_FALSE(s.Osd().enabled);
  s.Set(kSettingSoundChannel, "9");
  EXPECT_EQ(0, s.SoundChannel());
}

// Paths with a drive letter, share paths and relative paths are all local files, so the colon of
// "C:" must not be taken for the end of a scheme. Schemes match in any letter case, and http needs
// both the two slashes and a host.
TEST(Addresses, WhatEachOpenArgumentIs) {
  struct {
    const char* text;
    AddressKind kind;
  } cases[] = {
      {"C:\\电影\\a.mkv", AddressKind::kLocalFile},
      {"z:/tmp/a.avi", AddressKind::kLocalFile},
      {"\\\\server\\share\\a.avi", AddressKind::kLocalFile},
      {"relative\\a.avi", AddressKind::kLocalFile},
      {"  C:\\a.avi  ", AddressKind::kLocalFile},
      {"http://127.0.0.1:8080/a.avi", AddressKind::kHttp},
      {"HTTPS://example.test/a.avi?x=1", AddressKind::kHttp},
      {"http:/broken", AddressKind::kUnsupported},
      {"http://", AddressKind::kUnsupported},
      {"rtsp://host/live", AddressKind::kUnsupported},
      {"ftp://host/a.avi", AddressKind::kUnsupported},
      {"ed2k://|file|a.avi|1|00|/", AddressKind::kUnsupported},
      {"mms://host/a", AddressKind::kUnsupported},
      {"magnet:?xt=urn:btih:00", AddressKind::kUnsupported},
      {"file:///C:/a.avi", AddressKind::kUnsupported},
      {"", AddressKind::kUnsupported},
      {"   ", AddressKind::kUnsupported},
  };
  // The kinds are compared as integers so that a failure prints readable values.
  for (auto& c : cases) EXPECT_EQ(static_cast<int>(c.kind), static_cast<int>(ClassifyAddress(c.text).kind)) << c.text;
  // The blanks around the address are gone from the text as well, so it can be used as a path
  // directly.
  EXPECT_EQ(L"C:\\a.avi", ClassifyAddress("  C:\\a.avi  ").text);
}

// Attenuation is in hundredths of a decibel, 2000 * log10(volume / 100): volume 10 gives -2000 and
// 50 gives -602. Zero and below map to the floor of -10000, and volumes above 100 stay at 0, since
// DirectShow can only attenuate. A balance of -10000 leaves just the left side and 10000 just the
// right.
TEST(Sound, VolumeAndChannelMapping) {
  struct {
    int volume;
    long attenuation;
  } cases[] = {{0, -10000}, {-5, -10000}, {1, -4000}, {10, -2000}, {50, -602}, {100, 0}, {500, 0}, {1000, 0}, {5000, 0}};
  for (auto c : cases) EXPECT_EQ(c.attenuation, VolumeToAttenuation(c.volume)) << c.volume;
  EXPECT_EQ(0, SoundChannelToBalance(0));
  EXPECT_EQ(-10000, SoundChannelToBalance(1));
  EXPECT_EQ(10000, SoundChannelToBalance(2));
  EXPECT_EQ(0, SoundChannelToBalance(3));
}

// Left and right copy one side over the other, and mixing writes the mean of both to both sides.
// The mean drops its fraction towards zero: (-32768 + 32767) / 2 gives 0 and (128 + 255) / 2 gives
// 191.
TEST(Sound, ChannelChoiceRewritesTheSamples) {
  // Two frames of 16-bit stereo and of unsigned 8-bit stereo, left then right.
  const struct {
    int choice;
    std::vector<std::int16_t> wide;
    std::vector<unsigned char> narrow;
  } cases[] = {
      {kChannelStereo, {1000, -3000, -32768, 32767}, {200, 0, 128, 255}},
      {kChannelLeft, {1000, 1000, -32768, -32768}, {200, 200, 128, 128}},
      {kChannelRight, {-3000, -3000, 32767, 32767}, {0, 0, 255, 255}},
      {kChannelMixed, {-1000, -1000, 0, 0}, {100, 100, 191, 191}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    // The samples are rewritten in place, so each case starts from a fresh buffer.
    std::vector<std::int16_t> wide = {1000, -3000, -32768, 32767};
    // The size is in bytes, not samples: four 16-bit samples are 8 bytes. Bits per sample and the
    // channel count follow.
    ApplySoundChannel(reinterpret_cast<unsigned char*>(wide.data()), 8, 16, 2, c.choice);
    EXPECT_EQ(c.wide, wide);
    std::vector<unsigned char> narrow = {200, 0, 128, 255};
    ApplySoundChannel(narrow.data(), 4, 8, 2, c.choice);
    EXPECT_EQ(c.narrow, narrow);
  }
  // Mono, and channels past the first two, are left alone.
  std::vector<std::int16_t> mono = {5, 7};
  ApplySoundChannel(reinterpret_cast<unsigned char*>(mono.data()), 4, 16, 1, kChannelLeft);
  EXPECT_EQ((std::vector<std::int16_t>{5, 7}), mono);
  std::vector<std::int16_t> surround = {1, 2, 3, 4, 5, 6};
  // Two frames of three channels: the second sample of each frame replaces the first, and the
  // third stays, so 1 2 3 becomes 2 2 3.
  ApplySoundChannel(reinterpret_cast<unsigned char*>(surround.data()), 12, 16, 3, kChannelRight);
  EXPECT_EQ((std::vector<std::int16_t>{2, 2, 3, 5, 5, 6}), surround);
}

// A splitter's stream selection: a video stream, then audio streams.
class FakeStreamSelect : public IAMStreamSelect {
 public:
  struct Stream {
    GUID major;
    std::wstring name;
    bool enabled;
  };
  explicit FakeStreamSelect(std::vector<Stream> s) : streams(std::move(s)) {}
  STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  // The reference counts are fixed and Release() deletes nothing, because the tests keep these
  // objects on the stack.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP Count(DWORD* n) override {
    *n = static_cast<DWORD>(streams.size());
    return S_OK;
  }
  // Any output pointer may be null and is then skipped. The media type and the name are allocated
  // with CoTaskMemAlloc and belong to the caller, who must free them. The locale and the two
  // object outputs are left unwritten.
  STDMETHODIMP Info(long i, AM_MEDIA_TYPE** mt, DWORD* flags, LCID*, DWORD* group, WCHAR** name, IUnknown**,
                    IUnknown**) override {
    if (i < 0 || i >= static_cast<long>(streams.size())) return E_INVALIDARG;
    if (mt) {
      *mt = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
      // Zeroing leaves the format block and the object pointer null, so a caller that frees the
      // media type finds nothing further to release.
      ZeroMemory(*mt, sizeof(AM_MEDIA_TYPE));
      (*mt)->majortype = streams[i].major;
    }
    if (flags) *flags = streams[i].enabled ? AMSTREAMSELECTINFO_ENABLED : 0;
    if (group) *group = streams[i].major == MEDIATYPE_Audio ? 1 : 0;
    if (name) {
      // The extra character is the terminating zero, so an empty name still yields a valid empty
      // string.
      size_t bytes = (streams[i].name.size() + 1) * sizeof(WCHAR);
      *name = static_cast<WCHAR*>(CoTaskMemAlloc(bytes));
      memcpy(*name, streams[i].name.c_str(), bytes);
    }
    return S_OK;
  }
  // Acts like a splitter with one audio group: the chosen audio stream goes on, the other audio
  // streams go off, and video keeps its state. The index is logged before the flags are checked,
  // so refused calls appear in `enabled` too.
  STDMETHODIMP Enable(long i, DWORD flags) override {
    enabled.push_back(i);
    if (flags != AMSTREAMSELECTENABLE_ENABLE) return E_INVALIDARG;
    for (size_t k = 0; k < streams.size(); ++k)
      if (streams[k].major == MEDIATYPE_Audio) streams[k].enabled = static_cast<long>(k) == i;
    return S_OK;
  }
  std::vector<Stream> streams;
  // The stream indexes passed to Enable(), in call order; these count all streams, not just the
  // audio ones.
  std::vector<long> enabled;
};

// Tracks are numbered among the audio streams only, so stream 2, which is on at the start, is
// track 1. A semicolon in a name turns into a comma, and a stream without a name is called by its
// place among the audio tracks, counted from 1.
TEST(Sound, AudioTracksFromStreamSelection) {
  FakeStreamSelect s({{MEDIATYPE_Video, L"video", true},
                      {MEDIATYPE_Audio, L"国语", false},
                      {MEDIATYPE_Audio, L"English;5.1", true},
                      {MEDIATYPE_Audio, L"", false}});
  AudioTracks t = ReadAudioTracks(&s);
  EXPECT_TRUE(t.listable);
  EXPECT_EQ((std::vector<std::string>{"国语", "English,5.1", "音轨3"}), t.names);
  EXPECT_EQ(1, t.current);
  EXPECT_EQ(S_OK, EnableAudioTrack(&s, 0));
  EXPECT_EQ((std::vector<long>{1}), s.enabled) << "audio track 0 is stream 1";
  // Reads the selection back from the streams, which shows that the switch really took effect
  // there.
  EXPECT_EQ(0, ReadAudioTracks(&s).current);
  // There are three audio tracks, 0 to 2, so 3 is refused.
  EXPECT_EQ(E_INVALIDARG, EnableAudioTrack(&s, 3));
  FakeStreamSelect videoOnly({{MEDIATYPE_Video, L"video", true}});
  EXPECT_FALSE(ReadAudioTracks(&videoOnly).listable);
  EXPECT_FALSE(ReadAudioTracks(nullptr).listable);
}

// A pattern is a list of groups of four fields: offset, length, mask and value, the last two in
// hex. Every group must match, so RIFF at 0 is not enough when the bytes at 8 differ. An empty
// mask compares all bits; with ffff0000 only the first two bytes count. The data is 13 bytes long,
// so four bytes from offset 12 would run past its end.
TEST(StreamTypes, CheckBytePatterns) {
  const BYTE avi[] = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'A', 'V', 'I', ' ', 0};
  struct {
    const wchar_t* pattern;
    bool matches;
  } cases[] = {
      {L"0,4,,52494646,8,4,,41564920", true},
      {L"0,4,,52494646,8,4,,57415645", false},  // WAVE
      {L"0, 4, , 52494646", true},              // blanks around fields
      {L"0,4,ffff0000,52490000", true},         // masked
      {L"0,4,,5249", false},                    // short value padded with zeros
      {L"12,4,,00000000", false},               // past the data
      {L"-4,4,,00000000", false},               // counted from the end: not checked
      {L"0,4,,zz", false},
      {L"0,4", false},
  };
  for (auto& c : cases) EXPECT_EQ(c.matches, MatchesCheckBytes(c.pattern, avi, sizeof(avi))) << c.pattern;
}

// AVI and WAVE both start with RIFF and differ only from byte 8 on, so telling them apart needs
// the second group of a pattern.
TEST(StreamTypes, RegisteredPatternsNameTheStream) {
  const BYTE avi[] = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'A', 'V', 'I', ' ', 'L', 'I', 'S', 'T'};
  EXPECT_TRUE(IsEqualGUID(MEDIASUBTYPE_Avi, SniffStreamSubtype(avi, sizeof(avi))));
  const BYTE wav[] = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  EXPECT_TRUE(IsEqualGUID(MEDIASUBTYPE_WAVE, SniffStreamSubtype(wav, sizeof(wav))));
  const BYTE other[] = {0x1A, 0x45, 0xDF, 0xA3, 0, 0, 0, 0};
  EXPECT_FALSE(IsEqualGUID(MEDIASUBTYPE_Avi, SniffStreamSubtype(other, sizeof(other))));
}

// Records the named calls that the by-number call makes.
class RecordingEngine : public IMediaEngine {
 public:
  // Calls that change something are logged here with their arguments. The getters return fixed
  // values and log nothing, so they are recognised by their result.
  std::vector<std::string> calls;
  void Open(const std::string& p) override { calls.push_back("Open " + p); }
  void Close() override { calls.push_back("Close"); }
  void Play() override { calls.push_back("Play"); }
  void Pause() override { calls.push_back("Pause"); }
  void SetCustomLogo(std::intptr_t b) override { calls.push_back("SetCustomLogo " + std::to_string(b)); }
  int GetState() override { return 3; }
  long GetDuration() override { return 3000; }
  long GetPosition() override { return 1250; }
  void SetPosition(long ms) override { calls.push_back("SetPosition " + std::to_string(ms)); }
  int GetVolume() override { return 70; }
  void SetVolume(int v) override { calls.push_back("SetVolume " + std::to_string(v)); }
  // Puts the setting number into the answer, which proves that the argument arrived.
  std::string GetConfig(int s) override { return "value of " + std::to_string(s); }
  void SetConfig(int s, const std::string& v) override { calls.push_back("SetConfig " + std::to_string(s) + " " + v); }
  void SetEventHandler(EventHandler) override {}
};

TEST(ByNumber, EachNumberCallsItsMethod) {
  // Arguments come as numbers or as texts, and each method must take both: "4500" reaches
  // SetPosition as 4500 and "1105" reaches SetConfig as 1105.
  struct {
    int method;
    std::vector<EngineValue> args;
    const char* call;       // recorded call, "" for getters
    EngineValue expected;   // result
  } cases[] = {
      {0, {"C:\\a.avi"}, "Open C:\\a.avi", {}},
      {1, {}, "Close", {}},
      {2, {}, "Play", {}},
      {3, {}, "Pause", {}},
      {5, {1234}, "SetCustomLogo 1234", {}},
      {6, {}, "", 3},
      {7, {}, "", 3000},
      {8, {}, "", 1250},
      {9, {"4500"}, "SetPosition 4500", {}},
      {12, {}, "", 70},
      {13, {1100}, "SetVolume 1100", {}},
      {16, {"612"}, "", "value of 612"},
      {17, {612, "快进5秒"}, "SetConfig 612 快进5秒", {}},
      {17, {"1105", "FTN5K="}, "SetConfig 1105 FTN5K=", {}},
  };
  for (auto& c : cases) {
    RecordingEngine e;
    // Starts with a value that no case expects, so a method without a result must actively reset
    // it to the empty value.
    EngineValue result("untouched");
    ASSERT_TRUE(e.Call(c.method, c.args, &result)) << c.method;
    // A getter must leave the log empty; any other number must make exactly one call.
    EXPECT_EQ(std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call}, e.calls)
        << c.method;
    // The kind is compared as well as the text, since the number 3 and the text "3" read the same.
    EXPECT_EQ(c.expected.kind, result.kind) << c.method;
    EXPECT_EQ(c.expected.AsText(), result.AsText()) << c.method;
  }
}

TEST(ByNumber, UnknownNumbersAndMissingArgumentsCallNothing) {
  RecordingEngine e;
  // Two arguments are supplied, so a refusal can only come from the number itself.
  for (int n : {4, 10, 11, 14, 15, 18, -1}) EXPECT_FALSE(e.Call(n, {1, 2})) << n;
  EXPECT_FALSE(e.Call(0, {}));
  EXPECT_FALSE(e.Call(17, {612}));
  EXPECT_FALSE(e.Call(9, {}));
  EXPECT_TRUE(e.calls.empty());
  EXPECT_TRUE(e.Call(2, {}, nullptr)) << "a result is optional";
  // A text that is not a number counts as 0.
  EXPECT_EQ(0, EngineValue("abc").AsInteger());
  EXPECT_EQ(-90, EngineValue("-90").AsInteger());
  EXPECT_EQ("42", EngineValue(42).AsText());
}

}  // namespace

namespace {

// One scaler handles several sizes in turn, so anything it keeps from one call must not disturb
// the next. Both strides are in pixels, not bytes.
TEST(Scaler, ScalesSmoothlyAndKeepsFlatColoursAndSameSizes) {
  engine::PictureScaler scaler;
  // The same size: the pixels as they are.
  const std::vector<std::uint32_t> four = {0x00102030, 0x00405060, 0x00708090, 0x00A0B0C0};
  std::vector<std::uint32_t> out(4);
  scaler.Scale(four.data(), 2, 2, 2, out.data(), 2, 2, 2);
  EXPECT_EQ(four, out);
  // A flat colour stays flat at any size, also in a target wider than its rows.
  const std::vector<std::uint32_t> flat(6 * 4, 0x00C08040);
  // The three extra zeros behind the 13 x 7 target act as a guard: the flat colour is not zero, so
  // a write past the end would show.
  std::vector<std::uint32_t> big(13 * 7 + 3, 0);
  scaler.Scale(flat.data(), 6, 4, 6, big.data(), 13, 7, 13);
  for (int i = 0; i < 13 * 7; ++i) ASSERT_EQ(0x00C08040u, big[i]) << i;
  EXPECT_EQ(0u, big[13 * 7]) << "nothing written past the target";
  // Black to white across doubles into a ramp: ends kept, the middle between them.
  const std::vector<std::uint32_t> edge = {0x00000000, 0x00FFFFFF};
  std::vector<std::uint32_t> ramp(4);
  scaler.Scale(edge.data(), 2, 1, 2, ramp.data(), 4, 1, 4);
  EXPECT_EQ(0x00000000u, ramp[0]);
  EXPECT_EQ(0x00FFFFFFu, ramp[3]);
  for (int i = 1; i < 3; ++i) {
    const unsigned v = ramp[i] & 0xFF;
    EXPECT_GT(v, 30u);
    EXPECT_LT(v, 225u);
    // Multiplying by 0x010101 copies one byte into all three channels, for example 0x40 to
    // 0x404040, and also requires the top byte to be zero.
    EXPECT_EQ(v * 0x010101u, ramp[i]) << "all channels alike";
  }
  EXPECT_LT(ramp[1] & 0xFF, ramp[2] & 0xFF);
  // Halving a 2x2 checker gives its mean.
  const std::vector<std::uint32_t> checker = {0x00FF0000, 0x0000FF00, 0x0000FF00, 0x00FF0000};
  std::vector<std::uint32_t> one(1);
  // Red and green are each at 255 in two of the four pixels, so the mean is 127.5; the tolerance
  // of 2 leaves room for rounding.
  scaler.Scale(checker.data(), 2, 2, 2, one.data(), 1, 1, 1);
  EXPECT_NEAR(127, static_cast<int>((one[0] >> 16) & 0xFF), 2);
  EXPECT_NEAR(127, static_cast<int>((one[0] >> 8) & 0xFF), 2);
}

}  // namespace
