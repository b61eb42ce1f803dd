// Vantiro.exe's sound on the test run's sound device (PulseAudio's null sink, measured by
// sound_monitor.py): a stereo clip with a 440 Hz tone on the left and a 1000 Hz tone on the right
// is heard; five presses of Down halve its level (100 down to 50 in steps of 10); the mute button
// silences it and the button that takes its place brings it back. The player runs beside the local
// update server and its push message is answered first.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gui_driver.h"
#include "sound_probe.h"
#include "test_support.h"
#include "update_server_control.h"
#include "windows/window_ids.h"

namespace {

using namespace player;
using soundtest::MeasureUntil;
using soundtest::SoundLevels;

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kHeardMs = 5000;  // a change is heard well within this

std::string StereoClip() {
  std::string path = testsupport::BuildPath("tests/engine/media/stereo.avi");
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

class PlayerSound : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(soundtest::MonitorAvailable()) << "run through sound_monitor.py";
    folder_ = testsupport::MakeTempFolder("player_sound");
    const std::string exe = folder_ + "\\Vantiro.exe";
    ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(updateserver::WritePlayerSettings(folder_));
    ASSERT_TRUE(program_.Start(exe, "", folder_));
    main_ = program_.WaitForWindow("Vantiro", kStartTimeoutMs);
    ASSERT_NE(main_, nullptr);
    ASSERT_NE(updateserver::AnswerPushMessage(program_.pid()), "") << "the start-up check's message";
    ASSERT_TRUE(guidriver::WaitFor([&] { return Control(kOpenUrlAddressBox) && Control(kControlBarMuteButton); },
                                   kStartTimeoutMs));
  }
  void TearDown() override {
    program_.Terminate();
    testsupport::RemoveFolderTree(folder_);
  }

  // A control of any of the player's windows.
  HWND Control(DWORD id) {
    for (HWND window : program_.TopWindows())
      if (HWND control = guidriver::FindChildById(window, id)) return control;
    return nullptr;
  }

  void Play(const std::string& path) {
    ASSERT_TRUE(guidriver::WriteText(Control(kOpenUrlAddressBox), path));
    HWND ok = Control(kOpenUrlPlayButton);
    PostMessageW(GetParent(ok), WM_COMMAND, MAKEWPARAM(kOpenUrlPlayButton & 0xFFFF, BN_CLICKED),
                 reinterpret_cast<LPARAM>(ok));
  }

  // A real click in the middle of a control of the control bar (the driver waits until the bar
  // lies on top there).
  void ClickControl(HWND control) { ASSERT_TRUE(guidriver::Click(control)); }

  // A Down key taken by the player's main window (its hot key while it is active).
  void PressDown() { ASSERT_TRUE(guidriver::PressKey(VK_DOWN, main_)) << "the player did not take the key"; }

  std::string folder_;
  guidriver::Program program_;
  HWND main_ = nullptr;
};

TEST_F(PlayerSound, DownKeysLowerTheLevelAndTheMuteButtonSilencesIt) {
  Play(StereoClip());
  SoundLevels full = MeasureUntil([](const SoundLevels& l) { return l.toneALeft > 1000 && l.toneBRight > 1000; },
                                  kStartTimeoutMs);
  ASSERT_TRUE(full.toneALeft > 1000 && full.toneBRight > 1000) << "the clip is not heard: " << full.Describe();
  // The full level once both tones are steady (the two have the same strength in the clip): a
  // measure that takes in a gap of one tone would make any later level look louder than half.
  full = MeasureUntil(
      [](const SoundLevels& l) {
        return l.toneALeft > 1000 && l.toneBRight > 1000 && std::abs(l.toneALeft / l.toneBRight - 1.0) < 0.1;
      },
      kStartTimeoutMs);
  EXPECT_LT(full.toneARight, full.toneALeft * 0.05) << "each tone on its own side: " << full.Describe();
  EXPECT_LT(full.toneBLeft, full.toneBRight * 0.05) << full.Describe();

  for (int i = 0; i < 5; ++i) PressDown();
  auto halved = [&](const SoundLevels& l) {
    return std::abs(l.toneALeft / full.toneALeft - 0.5) < 0.05 && std::abs(l.toneBRight / full.toneBRight - 0.5) < 0.05;
  };
  SoundLevels lower = MeasureUntil(halved, kHeardMs);
  EXPECT_TRUE(halved(lower)) << "after five Down keys: " << lower.Describe() << "; before: " << full.Describe();

  HWND mute = Control(kControlBarMuteButton);
  HWND unmute = Control(kControlBarUnmuteButton);
  ASSERT_TRUE(mute && unmute);
  ClickControl(mute);
  ASSERT_TRUE(guidriver::WaitFor([&] { return IsWindowVisible(unmute) != 0; }, 3000)) << "the mute button took no click";
  auto silent = [](const SoundLevels& l) { return l.left < 30 && l.right < 30; };
  SoundLevels muted = MeasureUntil(silent, kHeardMs);
  EXPECT_TRUE(silent(muted)) << "muted: " << muted.Describe();

  ClickControl(unmute);
  ASSERT_TRUE(guidriver::WaitFor([&] { return !IsWindowVisible(unmute); }, 3000)) << "the second click was not taken";
  SoundLevels back = MeasureUntil(halved, kHeardMs);
  EXPECT_TRUE(halved(back)) << "after the second click: " << back.Describe();
}

}  // namespace
