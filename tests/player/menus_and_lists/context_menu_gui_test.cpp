// The popup menu on a playing clip, chosen with the mouse as a user does, and the engine settings
// its items leave behind; the about box and the desktop-play notice.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "fw/window.h"
#include "gui_driver.h"
#include "handlers.h"
#include "player_in_process.h"
#include "windows/window_ids.h"

namespace {

using playertest::ChooseFromContextMenu;
using playertest::Engine;
using playertest::WhileDriving;

class ContextMenuOnAPlayingClip : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    playertest::StartPlayer();
    ASSERT_NE(Engine(), nullptr);
    // The clip dropped on the window, as a user would start it.
    fw::Event drop;
    drop.text = playertest::MediaPath("clip.avi");
    player::PlayDroppedFile(drop);
    ASSERT_TRUE(playertest::WaitHere([] { return Engine()->GetState() == engine::kStatePlaying; }, 15000));
  }

  // Chooses the items from the overlay's popup menu, then reads the setting.
  static std::string Choose(const std::vector<std::string>& captions, int setting) {
    bool chosen = false;
    EXPECT_TRUE(WhileDriving([&] { chosen = ChooseFromContextMenu(captions); }));
    EXPECT_TRUE(chosen) << captions.back();
    return Engine()->GetConfig(setting);
  }
};

TEST_F(ContextMenuOnAPlayingClip, AspectRatioItems) {
  EXPECT_EQ(Choose({"画面比例", "16:9"}, engine::kSettingAspectRatio), "16;9");
  EXPECT_EQ(Choose({"画面比例", "2:35:1"}, engine::kSettingAspectRatio), "2.35;1");
  const int width = fw::GetProperty(player::kMainWindow, player::kMainWindowObject, fw::prop::Width);
  const int height = fw::GetProperty(player::kMainWindow, player::kMainWindowObject, fw::prop::Height);
  EXPECT_EQ(Choose({"画面比例", "铺满窗口"}, engine::kSettingAspectRatio),
            std::to_string(width) + ";" + std::to_string(height));
  EXPECT_EQ(Choose({"画面比例", "默认值"}, engine::kSettingAspectRatio), "0;0");
}

TEST_F(ContextMenuOnAPlayingClip, RotationSequenceAndFlips) {
  ASSERT_EQ(Engine()->GetConfig(engine::kSettingRotation), "0");
  EXPECT_EQ(Choose({"画面旋转", "画面右转90°"}, engine::kSettingRotation), "90");
  EXPECT_EQ(Choose({"画面旋转", "画面右转90°"}, engine::kSettingRotation), "180");
  EXPECT_EQ(Choose({"画面旋转", "画面左转90°"}, engine::kSettingRotation), "90");
  EXPECT_EQ(Choose({"画面旋转", "垂直翻转"}, engine::kSettingVerticalFlip), "1");
  EXPECT_EQ(Choose({"画面旋转", "垂直翻转"}, engine::kSettingVerticalFlip), "0");
  EXPECT_EQ(Choose({"画面旋转", "镜面翻转"}, engine::kSettingMirrorFlip), "1");
  EXPECT_EQ(Engine()->GetConfig(engine::kSettingVerticalFlip), "0") << "the mirror item left the other flip alone";
}

TEST_F(ContextMenuOnAPlayingClip, SoundChannelAndAudioTrack) {
  EXPECT_EQ(Choose({"声道选择", "右声道"}, engine::kSettingSoundChannel), "2");
  EXPECT_EQ(Choose({"声道选择", "左右混合"}, engine::kSettingSoundChannel), "3");
  EXPECT_EQ(Choose({"声道选择", "立体声"}, engine::kSettingSoundChannel), "0");
  EXPECT_EQ(Choose({"音轨", "音轨2"}, engine::kSettingAudioTrack), "1");
  EXPECT_EQ(Choose({"音轨", "音轨1"}, engine::kSettingAudioTrack), "0");
}

// What a message box shows: its caption, text, owner and icon.
struct SeenBox {
  std::string caption, text;
  HWND owner = nullptr;
  HICON icon = nullptr;
};

// Chooses the item, waits for the message box it opens, reads it and answers OK.
SeenBox ChooseAndAnswerBox(const std::vector<std::string>& captions) {
  SeenBox seen;
  EXPECT_TRUE(WhileDriving([&] {
    if (!ChooseFromContextMenu(captions)) return;
    HWND box = guidriver::WaitForMessageBox(GetCurrentProcessId(), 5000);
    if (!box) return;
    seen.caption = guidriver::ReadText(box);
    seen.text = guidriver::MessageBoxText(box);
    seen.owner = GetWindow(box, GW_OWNER);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        seen.icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    guidriver::AnswerMessageBox(box, IDOK);
  }));
  return seen;
}

TEST_F(ContextMenuOnAPlayingClip, AboutBoxIsAnInformationBoxOwnedByTheMessageOwner) {
  const SeenBox box = ChooseAndAnswerBox({"关于"});
  EXPECT_EQ(box.caption, "提示信息");
  EXPECT_EQ(box.text.rfind("Vantiro 视频播放器\r\n", 0), 0u) << box.text;
  EXPECT_EQ(box.owner, fw::WindowHandle(player::kMessageOwnerWindow));
  EXPECT_EQ(box.icon, LoadIcon(nullptr, IDI_INFORMATION));
}

TEST_F(ContextMenuOnAPlayingClip, DesktopPlayShowsItsNotice) {
  const SeenBox box = ChooseAndAnswerBox({"桌面播放"});
  EXPECT_EQ(box.text, "待完善后，敬请期待");
  EXPECT_EQ(box.icon, nullptr);
}

}  // namespace
