// Real playback under the system's DirectShow of the generated clips, checked
// through the engine's methods and the pixels it paints.
#include <gtest/gtest.h>

#include "engine_test_host.h"
#include "test_support.h"

using engine::kStateIdle;
using engine::kStateOpening;
using engine::kStatePaused;
using engine::kStatePlaying;
using enginetest::EngineHost;
using enginetest::MediaPath;
using testsupport::HoldsFor;
using testsupport::WaitUntil;

namespace {

// Drives a real engine window through opening, playing, pausing, seeking, ending and failing, and
// judges each step by the state, the position, the recorded events and the colours read back from
// the window. The fixture gives each of its tests a fresh host, so no setting or event carries
// over from one to the next. Because Open returns before the medium is ready, the tests wait for a
// state first and then look at position or picture. Pixel checks are mostly made on a paused frame
// or wrapped in a wait, since painting follows a command with some delay.
constexpr int kWidth = 320, kHeight = 240;  // the clip's own size: painted one to one

// A bitmap of w x h whose left half is `left` and right half `right`.
HBITMAP MakeTwoColourBitmap(int w, int h, COLORREF left, COLORREF right) {
  // The caller owns the bitmap and must delete it. A positive height makes the rows run bottom-up,
  // which does not matter here because all rows are alike.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* px = static_cast<DWORD*>(bits);
  // A COLORREF keeps red in its low byte, a 32-bit DIB pixel keeps blue there, so the two are
  // swapped: RGB(0, 0, 255) is 0xFF0000 as a COLORREF and becomes 0x0000FF.
  auto dib = [](COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
  // At 32 bits a row has no padding, so y * w + x finds the pixel directly.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * w + x] = dib(x < w / 2 ? left : right);
  return bmp;
}

// The host is a member, so its window and engine live exactly as long as one test.
class EnginePlayback : public ::testing::Test {
 protected:
  // A failed ASSERT leaves just this helper, not the test that called it; the test's own checks
  // still run afterwards.
  void OpenClip(const char* name = "clip.avi") {
    host.engine().Open(MediaPath(name));
    ASSERT_TRUE(host.WaitForState(kStatePlaying, 8000)) << "state " << host.engine().GetState();
  }
  // Opens the clip paused on the frame at `ms`.
  void OpenPausedAt(long ms) {
    OpenClip();
    host.engine().Pause();
    ASSERT_TRUE(host.WaitForState(kStatePaused, 3000));
    // Pausing comes before the seek so that the picture cannot move on from the wanted frame. The
    // steady wait then lets the new frame reach the window before a test samples pixels.
    host.engine().SetPosition(ms);
    host.WaitForSteadyFrame(3000);
  }
  EngineHost host{kWidth, kHeight};
};

TEST_F(EnginePlayback, PlaysPausesSeeksAndEnds) {
  auto& e = host.engine();
  EXPECT_EQ(kStateIdle, e.GetState());
  EXPECT_EQ(0, e.GetDuration());
  // The difference of two unsigned tick counts stays right even if the counter wraps between them.
  DWORD before = GetTickCount();
  e.Open(MediaPath("clip.avi"));
  EXPECT_LT(GetTickCount() - before, 200u) << "Open must not wait for the graph";
  EXPECT_NE(kStateIdle, e.GetState());
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 8000));
  EXPECT_NEAR(3000, e.GetDuration(), 80);

  // Position and picture advance.
  ASSERT_TRUE(WaitUntil([&] { return e.GetPosition() > 150 && host.FrameNumber() >= 0; }, 3000))
      << "position " << e.GetPosition() << ", frame " << host.FrameNumber();
  const long p1 = e.GetPosition();
  const int f1 = host.FrameNumber();
  // The clip shows 25 frames a second (frame 50 at 2 s), so 300 ms is about 7 frames; asking for
  // more than 5 leaves room for a picture that lags slightly behind the position.
  EXPECT_TRUE(WaitUntil([&] { return e.GetPosition() > p1 + 300 && host.FrameNumber() > f1 + 5; }, 3000))
      << "from " << p1 << " (frame " << f1 << ") to " << e.GetPosition() << " (frame " << host.FrameNumber()
      << ")";

  // Pause holds both: once the paused picture is steady, neither moves over half a second.
  e.Pause();
  ASSERT_TRUE(host.WaitForState(kStatePaused, 2000));
  // The position is read after the picture has settled, so a last frame still being painted when
  // the state changed does not count as movement.
  const int held = host.WaitForSteadyFrame(2000);
  const long heldAt = e.GetPosition();
  EXPECT_TRUE(HoldsFor([&] { return host.FrameNumber() == held && e.GetPosition() == heldAt; }, 500))
      << "frame " << held << " -> " << host.FrameNumber() << ", position " << heldAt << " -> " << e.GetPosition();

  // A seek while paused shows the frame of that time (frame 50 at 2 s).
  e.SetPosition(2000);
  // There is no wait here: the position must report the target straight after the call, within one
  // frame's 40 ms, while the picture may follow later.
  EXPECT_NEAR(2000, e.GetPosition(), 40);
  int landed = host.WaitForSteadyFrame(3000);
  EXPECT_NEAR(50, landed, 2);
  // A seek backwards while paused: 400 ms at 40 ms a frame is frame 10.
  e.SetPosition(400);
  EXPECT_NEAR(10, host.WaitForSteadyFrame(3000), 2);

  // Play on to the end: idle again.
  e.SetPosition(2500);
  e.Play();
  ASSERT_TRUE(host.WaitForState(kStateIdle, 5000));
  EXPECT_EQ(0, e.GetDuration());
  EXPECT_EQ(0, e.GetPosition());

  // States reported as event 1 (new, previous); event 6 with 0 for the open.
  auto endReported = [&] {
    // Searches from the newest event back, so the first state change found is the latest one. It
    // is polled because the event may arrive after GetState already says idle.
    for (auto it = host.events.rbegin(); it != host.events.rend(); ++it)
      if (it->first == engine::kEventStateChanged) return !it->second.empty() && it->second[0] == kStateIdle;
    return false;
  };
  EXPECT_TRUE(WaitUntil(endReported, 2000)) << "no event 1 for the end";
  std::vector<std::vector<long>> states;
  bool opened = false;
  for (auto& ev : host.events) {
    if (ev.first == engine::kEventStateChanged) states.push_back(ev.second);
    // Compares the whole argument list, so an event with extra values or a non-zero result does
    // not count as a successful open.
    if (ev.first == engine::kEventOpenFinished) opened = ev.second == std::vector<long>{0};
  }
  EXPECT_TRUE(opened);
  // Opening, playing, paused, playing and idle make five changes; four is a lower bound. It must
  // be an ASSERT, as front() and back() below need a non-empty list.
  ASSERT_GE(states.size(), 4u);
  EXPECT_EQ((std::vector<long>{kStateOpening, kStateIdle}), states.front());
  EXPECT_EQ((std::vector<long>{kStateIdle, kStatePlaying}), states.back());
}

TEST_F(EnginePlayback, CloseReturnsToIdleAndSeekWhileRunningLands) {
  auto& e = host.engine();
  OpenClip();
  // Back from past the first second to 0.2 s (frame 5): only a seek that landed shows a frame
  // below 25 again while playing (the end would show black, which reads as frame 0).
  ASSERT_TRUE(WaitUntil([&] { return host.FrameNumber() >= 25; }, 5000)) << "frame " << host.FrameNumber();
  e.SetPosition(200);
  int f = -1;
  EXPECT_TRUE(WaitUntil(
      [&] {
        f = host.FrameNumber();
        // The range brackets frame 5 plus a few frames played since. The lower bound shuts out
        // black (0) and an unreadable strip (-1), the upper one the frames from before the seek,
        // which were at 25 or later.
        return e.GetState() == kStatePlaying && f >= 3 && f < 22;
      },
      5000))
      << "frame " << f << ", state " << e.GetState();
  // State and position must be reset when Close returns; only the picture is given time to turn
  // black.
  e.Close();
  EXPECT_EQ(kStateIdle, e.GetState());
  EXPECT_EQ(0, e.GetPosition());
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(80, 48) == 'K'; }, 3000)) << "no logo set: black after close";
  // Commands while idle are harmless.
  e.Play();
  e.Pause();
  e.SetPosition(1000);
  EXPECT_EQ(kStateIdle, e.GetState());
  // The last transport command above was Pause. Had the idle engine remembered it, this open would
  // end paused and the wait for playing would fail.
  OpenClip();
}

TEST_F(EnginePlayback, PauseWhileOpeningOpensPaused) {
  auto& e = host.engine();
  e.Open(MediaPath("clip.avi"));
  // Sent directly after Open, so it reaches the engine while the medium is still being opened and
  // has to be kept until the graph is ready.
  e.Pause();
  ASSERT_TRUE(host.WaitForState(kStatePaused, 8000));
  int frame = host.WaitForSteadyFrame(2000);
  EXPECT_LE(frame, 2) << "held at the start";
  // Checked before Play below, while the list holds just the opening: the first value is the new
  // state, and passing briefly through playing would show up here.
  for (auto& ev : host.events) {
    if (ev.first == engine::kEventStateChanged) {
      EXPECT_NE(kStatePlaying, ev.second[0]);
    }
  }
  e.Play();
  EXPECT_TRUE(host.WaitForState(kStatePlaying, 3000));
}

// One setting, the text written to it and three points that tell the result from the plain
// picture. Example for the right turn: the red point (80, 48) moves to (240 - 48, 80) = (192, 80)
// in the turned picture, shrinks by 3/4 to (144, 60) and shifts by 70 to (214, 60).
struct PictureCase {
  const char* name;
  int setting;
  const char* value;
  struct Probe {
    int x, y;
    // A letter as ColourName gives it; '?' is a real expectation, meaning a shade that matches
    // none of the named colours, as when red is darkened.
    char colour;
  } probes[3];
};

// The clip's quadrants: red top-left, green top-right, blue and yellow below,
// the frame-number strip along the bottom.
const PictureCase kPictureCases[] = {
    {"as is", engine::kSettingRotation, "0", {{80, 48, 'R'}, {240, 48, 'G'}, {80, 144, 'B'}}},
    {"mirror", engine::kSettingMirrorFlip, "1", {{80, 48, 'G'}, {240, 48, 'R'}, {240, 144, 'B'}}},
    {"vertical flip", engine::kSettingVerticalFlip, "1", {{80, 192, 'R'}, {240, 192, 'G'}, {80, 96, 'B'}}},
    // Turned a quarter clockwise: a 240 x 320 picture shown 180 x 240 from x = 70.
    {"right turn", engine::kSettingRotation, "90", {{214, 60, 'R'}, {214, 180, 'G'}, {142, 60, 'B'}}},
    {"left turn", engine::kSettingRotation, "-90", {{106, 180, 'R'}, {106, 60, 'G'}, {178, 180, 'B'}}},
    {"half turn", engine::kSettingRotation, "180", {{240, 192, 'R'}, {80, 192, 'G'}, {240, 96, 'B'}}},
    {"16:9 letterbox", engine::kSettingAspectRatio, "16;9", {{80, 10, 'K'}, {80, 48, 'R'}, {160, 232, 'K'}}},
    {"darkest", engine::kSettingBrightness, "0", {{80, 48, '?'}, {240, 144, '?'}, {20, 216, 'K'}}},
    {"no saturation", engine::kSettingSaturation, "0", {{80, 48, 'K'}, {240, 144, 'W'}, {240, 48, 'W'}}},
};

TEST_F(EnginePlayback, PictureSettingsChangeWhatIsPainted) {
  // On a paused frame nothing but the setting can change the sampled pixels.
  OpenPausedAt(1000);
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(c.name);
    host.engine().SetConfig(c.setting, c.value);
    auto shown = [&] {
      for (const auto& p : c.probes)
        if (host.ColourAt(p.x, p.y) != p.colour) return false;
      return true;
    };
    // The result is not used: on a timeout the loop below names each point that is wrong instead
    // of giving one bare failure.
    WaitUntil(shown, 3000);
    for (const auto& p : c.probes) EXPECT_EQ(p.colour, host.ColourAt(p.x, p.y)) << "at " << p.x << "," << p.y;
    // Back to the plain picture before the next case.
    host.engine().SetConfig(c.setting, c.setting == engine::kSettingAspectRatio ? "0;0"
                                       : (c.setting >= 214 && c.setting <= 217) ? "50"
                                                                                : "0");
    // Waiting for the plain picture keeps a leftover of this case from satisfying or spoiling the
    // next one. Red and yellow lie in opposite quadrants, so both a mirrored and a turned picture
    // fail the test.
    EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(80, 48) == 'R' && host.ColourAt(240, 144) == 'Y'; }, 3000));
  }
  host.engine().SetConfig(engine::kSettingRotation, "-270");
  EXPECT_EQ("-270", host.engine().GetConfig(engine::kSettingRotation)) << "read back as written";
  // The same point turns red in the "right turn" case above.
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(214, 60) == 'R'; }, 3000)) << "-270 turns like 90";
}

TEST_F(EnginePlayback, SettingsWrittenBeforeOpenApplyToThePicture) {
  // Written with no medium open, so the engine has to keep the value and use it when the graph is
  // built. Green and red then appear in each other's places.
  host.engine().SetConfig(engine::kSettingMirrorFlip, "1");
  OpenPausedAt(1000);
  EXPECT_EQ('G', host.ColourAt(80, 48));
  EXPECT_EQ('R', host.ColourAt(240, 48));
}

// Builds its own host because the fixture's 4:3 window would show no bars at the sides.
TEST(EngineTrim, BlackBordersAreCutWhenAsked) {
  // A 4:3 picture with black bars in a 2:1 window: as is it leaves black at the
  // sides; trimmed (2:1 content) it fills the window.
  EngineHost host(400, 200);
  host.engine().Open(MediaPath("letterbox.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 8000));
  host.engine().Pause();
  ASSERT_TRUE(host.WaitForState(kStatePaused, 3000));
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(120, 100) == 'R'; }, 3000)) << "the picture shows";
  // At 200 pixels high a 4:3 picture is about 267 wide and spans x = 67 to 333, so x = 20 lies
  // beside it and x = 120 inside it.
  EXPECT_EQ('K', host.ColourAt(20, 100));
  host.engine().SetConfig(engine::kSettingTrimBlackBorders, "1");
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(20, 100) == 'R'; }, 3000));
  // Close to the top edge, where the clip's own black bar would be if only the sides had been
  // filled.
  EXPECT_EQ('R', host.ColourAt(20, 8));
  EXPECT_EQ('G', host.ColourAt(380, 190));
}

TEST_F(EnginePlayback, OnScreenTextIsDrawnOverVideoAndIdle) {
  auto& e = host.engine();
  OpenPausedAt(1000);
  const int textArea[4] = {20, 20, 300, 62};  // margin 20, 40 pixels high
  // The picture has no white in this area, so white pixels counted here later come from the text.
  EXPECT_EQ(0, host.CountWhite(textArea[0], textArea[1], textArea[2], textArea[3]));
  e.SetConfig(engine::kSettingOsdEnabled, "1");
  e.SetConfig(engine::kSettingOsdFontSize, "40");
  e.SetConfig(engine::kSettingOsdMargin, "20");
  e.SetConfig(engine::kSettingOsdOutline, "1");
  e.SetConfig(engine::kSettingOsdText, "播放测试 OSD");
  auto lit = [&] { return host.CountWhite(textArea[0], textArea[1], textArea[2], textArea[3]); };
  EXPECT_TRUE(WaitUntil([&] { return lit() > 100; }, 3000)) << lit();
  // Stops at row 180 to keep clear of the frame-number strip, whose set bits are white.
  EXPECT_EQ(0, host.CountWhite(0, 70, 320, 180)) << "nothing written below the text line";
  EXPECT_EQ("播放测试 OSD", e.GetConfig(engine::kSettingOsdText));

  // A smaller size and another margin move the text.
  e.SetConfig(engine::kSettingOsdMargin, "100");
  e.SetConfig(engine::kSettingOsdFontSize, "20");
  auto moved = [&] { return host.CountWhite(100, 100, 320, 122); };
  EXPECT_TRUE(WaitUntil([&] { return moved() > 30; }, 3000)) << moved();
  // The old place must be empty too, which shows that the text moved and was not drawn a second
  // time.
  EXPECT_EQ(0, host.CountWhite(textArea[0], textArea[1], textArea[2], 95));

  e.SetConfig(engine::kSettingOsdEnabled, "0");
  EXPECT_TRUE(WaitUntil([&] { return moved() == 0; }, 3000)) << "switched off";
  // Switched on again before Close, so that the idle screen is checked with the text enabled.
  // Margin and size stay as set, hence the same area is counted.
  e.SetConfig(engine::kSettingOsdEnabled, "1");

  // Stays over the idle screen, as the stop button expects.
  e.Close();
  e.SetConfig(engine::kSettingOsdText, "播放已停止 ");
  EXPECT_TRUE(WaitUntil([&] { return moved() > 30; }, 3000)) << moved();
  e.SetConfig(engine::kSettingOsdText, "");
  EXPECT_TRUE(WaitUntil([&] { return host.CountWhite(0, 0, 320, 240) == 0; }, 3000));
}

TEST_F(EnginePlayback, CustomLogoShowsWhileIdle) {
  auto& e = host.engine();
  // The test owns both bitmaps. They are deleted at the end, after the logo has been cleared, so
  // the handles stay valid as long as the engine might use them.
  HBITMAP small = MakeTwoColourBitmap(64, 32, RGB(255, 0, 255), RGB(0, 255, 255));
  HBITMAP large = MakeTwoColourBitmap(1400, 749, RGB(0, 0, 255), RGB(255, 255, 0));
  e.SetCustomLogo(reinterpret_cast<std::intptr_t>(small));
  // Own size, centred: 128..192 x 104..136.
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(140, 120) == 'M'; }, 3000));
  // The colours change at the logo's middle, x = 160: 140 is in its left half, 180 in its right,
  // and 120 just outside.
  EXPECT_EQ('C', host.ColourAt(180, 120));
  EXPECT_EQ('K', host.ColourAt(120, 120));
  EXPECT_EQ('K', host.ColourAt(10, 10));

  // While a medium plays the picture replaces the logo; after the end it is back.
  OpenClip();
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(140, 120) == 'B'; }, 3000));
  e.SetPosition(2900);
  ASSERT_TRUE(host.WaitForState(kStateIdle, 5000));
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(140, 120) == 'M'; }, 3000));

  // A large logo is shrunk to fit (1400 x 749 into 320 x 171, from y = 34).
  e.SetCustomLogo(reinterpret_cast<std::intptr_t>(large));
  // This point was black beside the small logo, so blue here proves the large one is shown. The
  // scale is 320 / 1400, which makes 749 rows about 171 and leaves some 34 black rows above.
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(40, 120) == 'B'; }, 3000));
  EXPECT_EQ('Y', host.ColourAt(280, 120));
  EXPECT_EQ('K', host.ColourAt(160, 20));

  e.SetCustomLogo(0);
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(40, 120) == 'K'; }, 3000));
  DeleteObject(small);
  DeleteObject(large);
}

TEST_F(EnginePlayback, VolumeAndSettingsReadBack) {
  auto& e = host.engine();
  // Values outside 0 to 1000 are brought to the nearer limit: 1099 reads back as 1000 and -10 as
  // 0.
  struct {
    int set, read;
  } volumes[] = {{0, 0}, {55, 55}, {100, 100}, {1000, 1000}, {1099, 1000}, {-10, 0}};
  for (auto v : volumes) {
    e.SetVolume(v.set);
    EXPECT_EQ(v.read, e.GetVolume()) << v.set;
  }
  e.SetConfig(engine::kSettingCodecFolder, "C:\\程序\\codecs\\");
  EXPECT_EQ("C:\\程序\\codecs\\", e.GetConfig(engine::kSettingCodecFolder));
  e.SetConfig(engine::kSettingHttpCookie, "FTN5K=abc");
  EXPECT_EQ("FTN5K=abc", e.GetConfig(engine::kSettingHttpCookie));
  e.SetConfig(engine::kSettingSoundChannel, "2");
  EXPECT_EQ("2", e.GetConfig(engine::kSettingSoundChannel));

  // The test media's splitter offers no stream selection here: tracks not listable.
  OpenClip();
  EXPECT_EQ("0", e.GetConfig(engine::kSettingAudioTracksListable));
  e.SetConfig(engine::kSettingAudioTracksListable, "1");
  EXPECT_EQ("0", e.GetConfig(engine::kSettingAudioTracksListable)) << "read only";
  // The chosen track is kept and read back although the tracks cannot be listed.
  e.SetConfig(engine::kSettingAudioTrack, "3");
  EXPECT_EQ("3", e.GetConfig(engine::kSettingAudioTrack));
  e.SetVolume(300);
  e.SetConfig(engine::kSettingSoundChannel, "1");
  // The settings change nothing else: the medium plays on past them.
  const long at = e.GetPosition();
  // Also ends as soon as the state leaves playing, so a stop caused by the settings is caught by
  // the check below without waiting out the time.
  EXPECT_TRUE(WaitUntil([&] { return e.GetState() != kStatePlaying || e.GetPosition() > at + 200; }, 3000));
  EXPECT_EQ(kStatePlaying, e.GetState());
}

struct BadInput {
  const char* name;
  std::string path;
};

TEST_F(EnginePlayback, BadInputGoesIdleAndTheEngineStaysUsable) {
  const BadInput inputs[] = {
      {"missing file", MediaPath("no_such_file.avi")},
      {"not media", MediaPath("not_media.avi")},
      {"folder", MediaPath("")},
      {"empty", ""},
      {"rtsp", "rtsp://127.0.0.1:1/live"},
      {"ftp", "ftp://127.0.0.1/clip.avi"},
      {"ed2k", "ed2k://|file|clip.avi|1000|0123456789ABCDEF0123456789ABCDEF|/"},
      {"mms", "mms://127.0.0.1/clip"},
      {"other scheme", "lihd://clip"},
      {"refused http", "http://127.0.0.1:1/clip.avi"},
  };
  auto& e = host.engine();
  for (const BadInput& in : inputs) {
    SCOPED_TRACE(in.name);
    // Drops the events of the previous round, whose successful open would otherwise be read as
    // this input's result.
    host.events.clear();
    DWORD before = GetTickCount();
    e.Open(in.path);
    EXPECT_LT(GetTickCount() - before, 200u);
    EXPECT_TRUE(host.WaitForState(kStateIdle, 15000));
    // Zero stands for "nothing yet" as well as for success, so an input that opened would run into
    // the timeout and then fail the check for a negative result.
    long result = 0;
    auto reported = [&] {
      for (auto& ev : host.events)
        if (ev.first == engine::kEventOpenFinished && !ev.second.empty()) result = ev.second[0];
      return result != 0;
    };
    WaitUntil(reported, 3000);
    EXPECT_LT(result, 0) << "open failure reported as event 6";
    // A normal open after each failure shows that nothing of the failed one is left behind; Close
    // then lets the next round start from idle.
    OpenClip();
    EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(80, 48) == 'R'; }, 3000)) << "the next open plays";
    e.Close();
  }
}

TEST_F(EnginePlayback, ATruncatedFilePlaysWhatItHasAndEnds) {
  // The first 40% of the 3-second clip: its last whole frame is at about 1.1 s.
  host.engine().Open(MediaPath("truncated.avi"));
  // Watches from the open itself rather than after a wait for playing, so a short run or an early
  // end is not missed.
  enginetest::PlaybackWatch w = host.WatchUntilIdle(10000);
  enginetest::ExpectEndsAsAtTheEnd(w, 1100, 2600);
  OpenClip();
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(80, 48) == 'R'; }, 3000)) << "the next open plays";
}

TEST_F(EnginePlayback, OpensAPathWithChineseCharacters) {
  std::string folder = testsupport::MakeTempFolder("engine");
  ASSERT_FALSE(folder.empty());
  std::string path = folder + "\\测试 片段.avi";
  // A byte-for-byte copy of the clip, so the path is the only thing that differs from the other
  // tests.
  ASSERT_TRUE(testsupport::WriteWholeFile(path, testsupport::ReadWholeFile(MediaPath("clip.avi"))));
  host.engine().Open(path);
  EXPECT_TRUE(host.WaitForState(kStatePlaying, 8000));
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(80, 48) == 'R'; }, 3000));
  host.engine().Close();
  // Windows refuses to delete a file held open without delete sharing, so the deletion is retried
  // until the engine has released it.
  EXPECT_TRUE(WaitUntil([&] { return DeleteFileA(path.c_str()) != 0; }, 5000)) << "the graph lets go of the file";
  testsupport::RemoveFolderTree(folder);
}

TEST_F(EnginePlayback, OpenReplacesThePlayingMedium) {
  OpenClip();
  host.engine().Open(MediaPath("letterbox.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 8000));
  // The first clip lasts 3000 ms, so a length near 1000 shows that the new medium has taken over
  // without a Close in between.
  EXPECT_NEAR(1000, host.engine().GetDuration(), 80);
  EXPECT_TRUE(WaitUntil([&] { return host.ColourAt(160, 10) == 'K'; }, 3000)) << "the letterbox clip's bar";
}

TEST(EngineWindow, DestroyingTheWindowWhilePlayingEndsCleanly) {
  {
    // Leaving the scope destroys the host window, and the engine's child window with it, in the
    // middle of playback.
    EngineHost host(kWidth, kHeight);
    host.engine().Open(MediaPath("clip.avi"));
    ASSERT_TRUE(host.WaitForState(kStatePlaying, 8000));
  }
  HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  RECT rc{0, 0, 10, 10};
  HWND w = engine::CreateMediaEngineWindow(parent, 7, rc);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(7, GetDlgCtrlID(w));
  EXPECT_NE(nullptr, engine::MediaEngineFromWindow(w));
  // The parent is a plain system window: the lookup must answer null for it rather than take it
  // for an engine.
  EXPECT_EQ(nullptr, engine::MediaEngineFromWindow(parent));
  // Destroying a parent destroys its children, so the lookup below is given a dead handle and must
  // not return the old engine.
  DestroyWindow(parent);
  EXPECT_EQ(nullptr, engine::MediaEngineFromWindow(w));
}

}  // namespace
