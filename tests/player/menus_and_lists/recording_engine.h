// A media engine double for the menu tests: keeps every setting as the text last written (some
// with the real engine's starting values), records each write, and reports the audio tracks the
// test gives it.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/media_engine.h"
#include "fw/window.h"

namespace playertest {

class RecordingEngine : public engine::IMediaEngine {
 public:
  RecordingEngine();
  void Open(const std::string& path) override { opened.push_back(path); }
  void Close() override {}
  void Play() override {}
  void Pause() override {}
  void SetCustomLogo(std::intptr_t) override {}
  int GetState() override { return opened.empty() ? engine::kStateIdle : engine::kStatePlaying; }
  long GetDuration() override { return 0; }
  long GetPosition() override { return 0; }
  void SetPosition(long) override {}
  int GetVolume() override { return 500; }
  void SetVolume(int) override {}
  std::string GetConfig(int setting) override;
  void SetConfig(int setting, const std::string& value) override;
  void SetEventHandler(engine::EventHandler) override {}

  // Starts afresh: the starting values, no writes.
  void Reset();

  std::map<int, std::string> settings;
  std::vector<std::pair<int, std::string>> writes;
  std::vector<std::string> opened;
};

// The hosted-control factory that makes 播放器1 a RecordingEngine, and the one it made.
void* MakeRecordingEngine(HWND host, fw::WindowId window, fw::ControlId control);
RecordingEngine* TheRecordingEngine();

}  // namespace playertest
