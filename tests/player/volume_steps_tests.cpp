// The volume steps of the Up and Down keys against an engine that keeps whatever it is given.
#include "volume_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the volume as set, as an engine that takes any value would.
class VolumeOnlyEngine : public engine::IMediaEngine {
 public:
  explicit VolumeOnlyEngine(int volume) : volume_(volume) {}
  void Open(const std::string&) override {}
  void Close() override {}
  void Play() override {}
  void Pause() override {}
  void SetCustomLogo(std::intptr_t) override {}
  int GetState() override { return 0; }
  long GetDuration() override { return 0; }
  long GetPosition() override { return 0; }
  void SetPosition(long) override {}
  int GetVolume() override { return volume_; }
  void SetVolume(int volume) override {
    volume_ = volume;
    ++sets;
  }
  std::string GetConfig(int) override { return std::string(); }
  void SetConfig(int, const std::string&) override {}
  void SetEventHandler(engine::EventHandler) override {}
  int sets = 0;

 private:
  int volume_;
};

struct Case {
  int start;
  int end;
  std::vector<std::string> texts;
};

void Check(const Case& c, bool up) {
  VolumeOnlyEngine engine(c.start);
  std::vector<std::string> shown;
  auto show = [&](const std::string& text) { shown.push_back(text); };
  int readBack = up ? player::StepVolumeUp(engine, show) : player::StepVolumeDown(engine, show);
  EXPECT_EQ(engine.GetVolume(), c.end) << (up ? "up from " : "down from ") << c.start;
  EXPECT_EQ(readBack, c.end) << c.start;
  EXPECT_EQ(shown, c.texts) << (up ? "up from " : "down from ") << c.start;
}

TEST(VolumeSteps, Up) {
  const Case cases[] = {
      {0, 10, {"已静音", "音量增大 10"}},  // muted, then raised at once
      {90, 100, {"音量增大 10"}},          // one step, not two
      {100, 200, {"音量 200"}},
      {150, 250, {"音量 250"}},
      {950, 1050, {"音量 1050"}},         // asked as it is; the engine decides
      {1000, 1000, {"已是最大音量 1000"}},
      {1200, 1300, {"音量 1300"}},
  };
  for (const Case& c : cases) Check(c, true);
}

TEST(VolumeSteps, Down) {
  const Case cases[] = {
      {150, 50, {"音量 50"}},
      {100, 90, {"音量减小 10"}},
      {90, 80, {"音量减小 10"}},
      {0, -10, {"音量减小 10"}},  // asked as it is; the engine decides
      {1000, 900, {"音量 900"}},
      {1001, 1001, {}},            // above the maximum nothing changes
      {1500, 1500, {}},
  };
  for (const Case& c : cases) Check(c, false);
}

}  // namespace
