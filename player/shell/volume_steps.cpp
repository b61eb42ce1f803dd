/*
 * Steps the engine's volume up or down and reports through a callback; no copy is kept here, so
 * the volume is read back from the engine after a change.
 */
#include "volume_steps.h"

namespace player {

namespace {

constexpr int kMaximumVolume = 1000;
constexpr int kFineStepBelow = 100;  // below this volume a step is 10
constexpr int kFineStep = 10, kCoarseStep = 100;

std::string VolumeText(int volume) { return "音量 " + std::to_string(volume); }

}  // namespace

int StepVolumeUp(engine::IMediaEngine& engine, const ShowFeedback& show) {
  if (engine.GetVolume() == kMaximumVolume) show("已是最大音量 1000");
  // At 0 this only reports; the fine step further down still raises the volume.
  if (engine.GetVolume() == 0) show("已静音");
  int volume = engine.GetVolume();
  if (volume != kMaximumVolume && volume >= kFineStepBelow) {
    engine.SetVolume(volume + kCoarseStep);
    show(VolumeText(engine.GetVolume()));
  }
  volume = engine.GetVolume();
  if (volume < kFineStepBelow) {
    engine.SetVolume(volume + kFineStep);
    show("音量增大 10");
  }
  return engine.GetVolume();
}

int StepVolumeDown(engine::IMediaEngine& engine, const ShowFeedback& show) {
  int volume = engine.GetVolume();
  // 100 itself takes the fine step here but the coarse one in StepVolumeUp, so the two mirror each
  // other: 90, 100, 200 going up and 200, 100, 90 going down.
  if (volume > kFineStepBelow && volume <= kMaximumVolume) {
    engine.SetVolume(volume - kCoarseStep);
    show(VolumeText(engine.GetVolume()));
  } else if (volume <= kFineStepBelow) {
    engine.SetVolume(volume - kFineStep);
    show("音量减小 10");
  }
  return engine.GetVolume();
}

}  // namespace player
