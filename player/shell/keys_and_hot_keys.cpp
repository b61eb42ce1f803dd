// Keys, hot keys, seeking and volume. Seven keys act on playback: Enter plays or pauses, Esc and
// Space switch full screen, Left and Right seek 5 seconds, Up and Down change the volume. They
// arrive as system-wide hot keys while MainWindow is active and through its key-down event
// otherwise; seeking and the volume steps put a short text on the video.
#include <string>

#include "fw/hot_keys.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "volume_steps.h"
#include "windows/window_ids.h"

namespace player {

namespace {

// The keys of HotKeyIds, in its order.
constexpr UINT kHotKeyCodes[7] = {VK_RETURN, VK_SPACE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_ESCAPE};
enum HotKeySlot { kEnterSlot, kSpaceSlot, kLeftSlot, kRightSlot, kUpSlot, kDownSlot, kEscapeSlot };

constexpr int kSeekStepMs = 5000;
constexpr int kFeedbackMs = 3000;  // how long a seek or volume text stays on the video

bool EngineIsIdle() {
  engine::IMediaEngine* engine = MediaEngine();
  return !engine || engine->GetState() == engine::kStateIdle;
}

void PlayOrPause() {
  engine::IMediaEngine* engine = MediaEngine();
  const std::string state = fw::GetText(kControlBar, kControlBarStateBox);
  if (state == "播放") {
    if (engine) engine->Pause();
    fw::SetText(kControlBar, kControlBarStateBox, "暂停");
    fw::Focus(kMainWindow);
  } else if (state == "暂停") {
    if (engine) engine->Play();
    fw::SetText(kControlBar, kControlBarStateBox, "播放");
    fw::Focus(kMainWindow);
  }
}

void SeekBy(int milliseconds, const char* text) {
  engine::IMediaEngine* engine = MediaEngine();
  if (!engine) return;
  engine->SetPosition(engine->GetPosition() + milliseconds);
  if (MainSeekBar) MainSeekBar->SetPosition(static_cast<int>(engine->GetPosition()));
  ShowTimedOsd(text);
}

void ShowVolumeOnSlider(int volume) {
  fw::SetProperty(kControlBar, kControlBarVolumeSlider, fw::prop::SliderPosition, volume);
}

}  // namespace

// An activation that follows another without a deactivation between them would find the keys still
// registered: the system refuses them again, the identifiers would turn to 0 and the keys stay held
// for good. The keys held are therefore released before they are registered anew.
void RegisterHotKeys(const fw::Event&) {
  for (int i = 0; i < 7; ++i)
    if (HotKeyIds[i]) fw::RemoveHotKey(kMainWindow, HotKeyIds[i]);
  for (int i = 0; i < 7; ++i) HotKeyIds[i] = fw::AddHotKey(kMainWindow, kMainHotKeyReceiver, 0, kHotKeyCodes[i]);
}

void UnregisterHotKeys(const fw::Event&) {
  for (int i = 0; i < 7; ++i) fw::RemoveHotKey(kMainWindow, HotKeyIds[i]);
}

void OnMainWindowKeyDown(const fw::Event& e) {
  if (e.keyCode == VK_RETURN) PlayOrPause();
  if (e.keyCode == VK_ESCAPE || e.keyCode == VK_SPACE) ToggleFullScreen();
  if (e.keyCode == VK_LEFT && !EngineIsIdle()) SeekBackward();
  if (e.keyCode == VK_RIGHT && !EngineIsIdle()) SeekForward();
  if (e.keyCode == VK_UP) VolumeUp();
  if (e.keyCode == VK_DOWN) VolumeDown();
}

void OnHotKey(const fw::Event& e) {
  const int id = e.values[0];
  if (id == HotKeyIds[kEnterSlot]) PlayOrPause();
  if (id == HotKeyIds[kEscapeSlot] || id == HotKeyIds[kSpaceSlot]) ToggleFullScreen();
  if (id == HotKeyIds[kLeftSlot] && !EngineIsIdle()) SeekBackward();
  if (id == HotKeyIds[kRightSlot] && !EngineIsIdle()) SeekForward();
  if (id == HotKeyIds[kUpSlot]) VolumeUp();
  if (id == HotKeyIds[kDownSlot]) VolumeDown();
}

void ShowTimedOsd(const std::string& text) {
  ShowTitleOsd();
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetConfig(engine::kSettingOsdText, text);
  fw::SetProperty(kMainWindow, kMainOsdTimer, fw::prop::TimerInterval, kFeedbackMs);
}

void SeekBackward() { SeekBy(-kSeekStepMs, "快退5秒"); }
void SeekForward() { SeekBy(kSeekStepMs, "快进5秒"); }

void VolumeUp() {
  engine::IMediaEngine* engine = MediaEngine();
  if (!engine) return;
  ShowVolumeOnSlider(StepVolumeUp(*engine, ShowTimedOsd));
}

void VolumeDown() {
  engine::IMediaEngine* engine = MediaEngine();
  if (!engine) return;
  ShowVolumeOnSlider(StepVolumeDown(*engine, ShowTimedOsd));
}

void OnOsdTimer(const fw::Event&) {
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetConfig(engine::kSettingOsdText, "");
  fw::SetProperty(kMainWindow, kMainOsdTimer, fw::prop::TimerInterval, 0);
}

}  // namespace player
