// The engine's sound as it reaches the test run's sound device (PulseAudio's null sink, measured
// by sound_monitor.py on its monitor): the stereo clip has a 440 Hz tone on the left and a
// 1000 Hz tone on the right; volume, mute and the sound channel choices change what is heard.
#include <gtest/gtest.h>

#include "engine_test_host.h"
#include "sound_probe.h"
#include "test_support.h"

using engine::kStatePlaying;
using enginetest::EngineHost;
using enginetest::MediaPath;
using soundtest::MeasureUntil;
using soundtest::SoundLevels;

namespace {

constexpr DWORD kSettleMs = 4000;  // a change is heard well within this

class EngineSound : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(soundtest::MonitorAvailable()) << "run through sound_monitor.py";
    host.engine().Open(MediaPath("stereo.avi"));
    ASSERT_TRUE(host.WaitForState(kStatePlaying, 8000));
    // Full level: both tones, each on its own side.
    full = MeasureUntil([](const SoundLevels& l) { return l.toneALeft > 1000 && l.toneBRight > 1000; }, kSettleMs);
    ASSERT_TRUE(full.toneALeft > 1000 && full.toneBRight > 1000) << "the clip is not heard: " << full.Describe();
    full = soundtest::Measure(300);  // the first window may have begun before the sound did
  }
  void TearDown() override { host.engine().Close(); }

  EngineHost host{320, 240};
  SoundLevels full;
};

TEST_F(EngineSound, PlaysEachSideOnItsOwnChannelAtFullLevel) {
  EXPECT_LT(full.toneARight, full.toneALeft * 0.05) << full.Describe();
  EXPECT_LT(full.toneBLeft, full.toneBRight * 0.05) << full.Describe();
  // Volume 100 is the file's own level (the tones are written at 1/8 of full scale).
  EXPECT_NEAR(4096, full.toneALeft, 600) << full.Describe();
}

TEST_F(EngineSound, VolumeScalesTheLevelAndZeroMutes) {
  const struct {
    int volume;
    double ratio;  // of the full level
  } cases[] = {{50, 0.5}, {10, 0.1}, {0, 0}, {100, 1}, {1000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    host.engine().SetVolume(c.volume);
    auto atLevel = [&](const SoundLevels& l) {
      if (c.ratio == 0) return l.left < 30 && l.right < 30;  // silent
      return std::abs(l.toneALeft / full.toneALeft - c.ratio) < c.ratio * 0.1 &&
             std::abs(l.toneBRight / full.toneBRight - c.ratio) < c.ratio * 0.1;
    };
    SoundLevels l = MeasureUntil(atLevel, kSettleMs);
    EXPECT_TRUE(atLevel(l)) << l.Describe();
  }
}

TEST_F(EngineSound, SoundChannelChoices) {
  const double a = full.toneALeft, b = full.toneBRight;
  const struct {
    const char* choice;
    double aLeft, aRight, bLeft, bRight;  // the tones' amplitudes against the full level
  } cases[] = {
      {"1", 1, 1, 0, 0},          // the left channel on both sides
      {"2", 0, 0, 1, 1},          // the right channel on both sides
      {"3", 0.5, 0.5, 0.5, 0.5},  // both mixed on both sides
      {"0", 1, 0, 0, 1},          // stereo again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    host.engine().SetConfig(engine::kSettingSoundChannel, c.choice);
    auto heard = [&](const SoundLevels& l) {
      auto close = [](double got, double want) { return std::abs(got - want) < 0.08 + want * 0.1; };
      return close(l.toneALeft / a, c.aLeft) && close(l.toneARight / a, c.aRight) && close(l.toneBLeft / b, c.bLeft) &&
             close(l.toneBRight / b, c.bRight);
    };
    SoundLevels l = MeasureUntil(heard, kSettleMs);
    EXPECT_TRUE(heard(l)) << l.Describe();
  }
}

TEST_F(EngineSound, SettingsWrittenBeforeTheOpenApply) {
  host.engine().Close();
  host.engine().SetVolume(10);
  host.engine().SetConfig(engine::kSettingSoundChannel, "2");
  host.engine().Open(MediaPath("stereo.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 8000));
  auto heard = [&](const SoundLevels& l) {
    return l.toneBLeft > full.toneBRight * 0.05 && l.toneBLeft < full.toneBRight * 0.2 && l.toneALeft < 100;
  };
  SoundLevels l = MeasureUntil(heard, kSettleMs);
  EXPECT_TRUE(heard(l)) << l.Describe();
  host.engine().SetConfig(engine::kSettingSoundChannel, "0");
}

}  // namespace
