// A media engine that only records: every call that asks the engine to do something, as a text,
// with a look at the player's windows at the moment the engine is asked to open. Getters answer
// from what was set and are not recorded (the bars' timers poll them).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/media_engine.h"

namespace opentest {

class RecordingEngine : public engine::IMediaEngine {
 public:
  // What the engine writes down of the player when it is asked to open.
  std::function<std::string()> lookAtOpen;

  std::vector<std::string> calls;      // "Open <path>", "SetConfig <n> <value>", "SetCustomLogo", ...
  std::vector<std::intptr_t> logos;    // the handles given to SetCustomLogo, in order
  std::string seenAtOpen;              // lookAtOpen() at the last Open

  void Forget();

  void Open(const std::string& pathOrUrl) override;
  void Close() override;
  void Play() override;
  void Pause() override;
  void SetCustomLogo(std::intptr_t bitmap) override;
  int GetState() override;
  long GetDuration() override { return 0; }
  long GetPosition() override { return 0; }
  void SetPosition(long milliseconds) override;
  int GetVolume() override { return volume_; }
  void SetVolume(int volume) override;
  std::string GetConfig(int setting) override;
  void SetConfig(int setting, const std::string& value) override;
  void SetEventHandler(engine::EventHandler) override {}

 private:
  std::map<int, std::string> settings_;
  int volume_ = 100;
  bool open_ = false;
};

// The hosted-control factory that makes 播放器1 a RecordingEngine (the one Recorder() returns).
void* MakeRecordingEngine(HWND host, uint32_t window, uint32_t control);
RecordingEngine* Recorder();

}  // namespace opentest
