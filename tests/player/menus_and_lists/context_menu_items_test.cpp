// What each item of the popup menu writes to the engine, against a recording engine double, and
// the audio-track captions that RefreshAudioTrackMenu leaves in the menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "player_in_process.h"
#include "recording_engine.h"
#include "windows/window_ids.h"

namespace {

using playertest::TheRecordingEngine;
using Writes = std::vector<std::pair<int, std::string>>;

class ContextMenuItems : public ::testing::Test {
 protected:
  // Runs once for the suite, so the windows are shared: sizes and captions set by one test are
  // still there in the next.
  static void SetUpTestSuite() { playertest::StartPlayer(playertest::MakeRecordingEngine); }
  void SetUp() override {
    ASSERT_NE(TheRecordingEngine(), nullptr);
    // Restores the engine double only. The assertion before it ends SetUp on a null engine, and
    // the test body is then skipped.
    TheRecordingEngine()->Reset();
  }
  static playertest::RecordingEngine& Engine() { return *TheRecordingEngine(); }
  static std::string Caption(fw::MenuId item) {
    return fw::GetText(player::kMainWindow, item, fw::prop::MenuCaption);
  }
  static bool Visible(fw::MenuId item) {
    return fw::GetProperty(player::kMainWindow, item, fw::prop::MenuVisible) != 0;
  }
};

struct ItemCase {
  const char* item;
  // Called directly with an empty event, so these cases need neither a shown menu nor the mouse.
  fw::Handler handler;
  int setting;
  const char* value;
};

// Rows marked "from 0" depend on the value the engine holds when the handler runs; the others
// write a fixed string.
const ItemCase kFixedItems[] = {
    {"默认值", player::SetAspectDefault, 204, "0;0"},
    {"4:3", player::SetAspect4x3, 204, "4;3"},
    {"16:9", player::SetAspect16x9, 204, "16;9"},
    {"5:4", player::SetAspect5x4, 204, "5;4"},
    {"2:35:1", player::SetAspect235x1, 204, "2.35;1"},
    {"原始尺寸", player::SetOriginalSize, 204, "0;0"},
    {"立体声", player::SetStereo, 404, "0"},
    {"左声道", player::SetLeftChannel, 404, "1"},
    {"右声道", player::SetRightChannel, 404, "2"},
    {"左右混合", player::SetMixedChannels, 404, "3"},
    {"音轨1", player::SelectAudioTrack1, 403, "0"},
    {"音轨2", player::SelectAudioTrack2, 403, "1"},
    {"音轨3", player::SelectAudioTrack3, 403, "2"},
    {"音轨4", player::SelectAudioTrack4, 403, "3"},
    {"音轨5", player::SelectAudioTrack5, 403, "4"},
    {"垂直翻转 from 0", player::FlipVertical, 303, "1"},
    {"镜面翻转 from 0", player::FlipMirror, 302, "1"},
    {"画面右转90° from 0", player::RotateRight90, 304, "90"},
    {"画面左转90° from 0", player::RotateLeft90, 304, "-90"},
};

TEST_F(ContextMenuItems, EachItemWritesItsOneSetting) {
  for (const ItemCase& c : kFixedItems) {
    // Needed for each row, not only for each test: RotateRight90 leaves 90 in setting 304, and
    // RotateLeft90 after it would write 0 instead of the expected -90. It also empties the list of
    // writes, so the comparison sees just one.
    Engine().Reset();
    c.handler(fw::Event());
    EXPECT_EQ(Engine().writes, (Writes{{c.setting, c.value}})) << c.item;
  }
}

TEST_F(ContextMenuItems, RotationAddsToTheCurrentValueWithoutWrapping) {
  // Each call reads back what the last one wrote: 0, 90, 180, 270, then 360, which is not folded
  // to 0.
  for (int i = 0; i < 4; ++i) player::RotateRight90(fw::Event());
  EXPECT_EQ(Engine().writes, (Writes{{304, "90"}, {304, "180"}, {304, "270"}, {304, "360"}}));
  // Seeds the double directly, which adds nothing to writes; the handler then computes 45 - 90 =
  // -45.
  Engine().settings[304] = "45";
  player::RotateLeft90(fw::Event());
  EXPECT_EQ(Engine().GetConfig(304), "-45");
}

// The two vertical flips show the toggle, 0 to 1 and back to 0, each starting from the value the
// previous call wrote.
TEST_F(ContextMenuItems, FlipsToggleAndAnythingButZeroTurnsThemOff) {
  player::FlipVertical(fw::Event());
  player::FlipVertical(fw::Event());
  Engine().settings[302] = "";
  player::FlipMirror(fw::Event());
  EXPECT_EQ(Engine().writes, (Writes{{303, "1"}, {303, "0"}, {302, "0"}}));
}

TEST_F(ContextMenuItems, FillWindowRecordsTheWindowSizeOfThatMoment) {
  fw::SetProperty(player::kMainWindow, player::kMainWindowObject, fw::prop::Width, 900);
  fw::SetProperty(player::kMainWindow, player::kMainWindowObject, fw::prop::Height, 500);
  player::SetAspectFillWindow(fw::Event());
  // Resized after the choice: a handler that followed the window would add a second pair,
  // 1199;600, to the writes.
  fw::SetProperty(player::kMainWindow, player::kMainWindowObject, fw::prop::Width, 1199);
  fw::SetProperty(player::kMainWindow, player::kMainWindowObject, fw::prop::Height, 600);
  EXPECT_EQ(Engine().writes, (Writes{{204, "900;500"}}));
}

TEST_F(ContextMenuItems, FullScreenModesWriteTheirSettingAfterSwitching) {
  const int wasFullScreen = player::IsFullScreen;
  player::FullScreenStretched(fw::Event());
  // Read after the switch and before the next one, because the stretched mode writes the window's
  // size in its new state.
  const std::string shape =
      std::to_string(fw::GetProperty(player::kMainWindow, player::kMainWindowObject, fw::prop::Width)) + ";" +
      std::to_string(fw::GetProperty(player::kMainWindow, player::kMainWindowObject, fw::prop::Height));
  player::FullScreenTrimmed(fw::Event());
  // The trimmed mode writes setting 207 and leaves 204 alone, so the shape recorded first is the
  // only write to 204.
  EXPECT_EQ(Engine().writes, (Writes{{204, shape}, {207, "1"}}));
  EXPECT_EQ(player::IsFullScreen, wasFullScreen) << "two switches end where they began";
}

TEST_F(ContextMenuItems, AudioTrackCaptionsFollowTheEngine) {
  Engine().settings[401] = "1";
  Engine().settings[402] = "国语;粤语";
  Engine().settings[403] = "3";
  // Disabled beforehand, so that finding it enabled afterwards proves the refresh did it.
  fw::SetProperty(player::kMainWindow, player::kMenuAudioTrack, fw::prop::MenuDisabled, 1);
  player::RefreshAudioTrackMenu();
  EXPECT_EQ(fw::GetProperty(player::kMainWindow, player::kMenuAudioTrack, fw::prop::MenuDisabled), 0);
  EXPECT_EQ(Caption(player::kMenuAudioTrack1), "    国语");
  EXPECT_EQ(Caption(player::kMenuAudioTrack2), " ● 粤语") << "403 reading 3 marks the second of two";
  EXPECT_TRUE(Visible(player::kMenuAudioTrack1));
  EXPECT_TRUE(Visible(player::kMenuAudioTrack2));

  // Choosing the first item writes 0 and marks it.
  player::SelectAudioTrack1(fw::Event());
  // The test does not call RefreshAudioTrackMenu here: SelectAudioTrack1 has to refresh the
  // captions itself after its write.
  EXPECT_EQ(Caption(player::kMenuAudioTrack1), " ● 国语");
  EXPECT_EQ(Caption(player::kMenuAudioTrack2), "    粤语");

  // Six tracks: nothing changes.
  Engine().settings[402] = "a;b;c;d;e;f";
  player::RefreshAudioTrackMenu();
  EXPECT_EQ(Caption(player::kMenuAudioTrack1), " ● 国语");
  // The third item still has its own caption, since the two-name list earlier wrote to the first
  // two items only.
  EXPECT_EQ(Caption(player::kMenuAudioTrack3), "音轨3");

  // Tracks that cannot be listed: the menu stays as it is.
  Engine().settings[401] = "0";
  // A single name would normally give the caption " ● x"; with 401 reading 0 the names are not
  // used at all.
  Engine().settings[402] = "x";
  // Set again because the first refresh cleared it; here it must survive the call.
  fw::SetProperty(player::kMainWindow, player::kMenuAudioTrack, fw::prop::MenuDisabled, 1);
  player::RefreshAudioTrackMenu();
  EXPECT_EQ(fw::GetProperty(player::kMainWindow, player::kMenuAudioTrack, fw::prop::MenuDisabled), 1);
  EXPECT_EQ(Caption(player::kMenuAudioTrack1), " ● 国语");
}

TEST_F(ContextMenuItems, ContactAuthorNavigatesTheBrowserBox) {
  player::ContactAuthor(fw::Event());
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(fw::GetText(player::kMainWindow, player::kMainContactBrowser, fw::prop::BrowserAddress).rfind("http://", 0),
            0u);
  // Shows that this item, unlike the ones in the table, leaves the engine's settings untouched.
  EXPECT_TRUE(Engine().writes.empty());
}

}  // namespace
