/*
 * Answers like a media engine but does no media work: requests are appended to calls as text, so a
 * test can compare their exact order. SetVolume, SetConfig, Open and Close also change the small
 * state the getters read. MakeRecordingEngine keeps its newest engine in g_recorder, which
 * Recorder() hands to the test.
 */
#include "recording_engine.h"

namespace opentest {

namespace {
RecordingEngine* g_recorder = nullptr;
}

// Clears the records alone; lookAtOpen, the settings, the volume and the open state stay.
void RecordingEngine::Forget() {
  calls.clear();
  logos.clear();
  seenAtOpen.clear();
}

void RecordingEngine::Open(const std::string& pathOrUrl) {
  calls.push_back("Open " + pathOrUrl);
  // Runs before open_ turns true, so a look that asks GetState still gets the state from before
  // this Open.
  if (lookAtOpen) seenAtOpen = lookAtOpen();
  open_ = true;
}

void RecordingEngine::Close() {
  calls.push_back("Close");
  open_ = false;
}

void RecordingEngine::Play() { calls.push_back("Play"); }
void RecordingEngine::Pause() { calls.push_back("Pause"); }

void RecordingEngine::SetCustomLogo(std::intptr_t bitmap) {
  calls.push_back(bitmap ? "SetCustomLogo" : "SetCustomLogo 0");
  logos.push_back(bitmap);
}

int RecordingEngine::GetState() { return open_ ? engine::kStatePlaying : engine::kStateIdle; }

void RecordingEngine::SetPosition(long milliseconds) { calls.push_back("SetPosition " + std::to_string(milliseconds)); }

void RecordingEngine::SetVolume(int volume) {
  calls.push_back("SetVolume " + std::to_string(volume));
  volume_ = volume;
}

std::string RecordingEngine::GetConfig(int setting) {
  auto it = settings_.find(setting);
  return it == settings_.end() ? std::string() : it->second;
}

void RecordingEngine::SetConfig(int setting, const std::string& value) {
  calls.push_back("SetConfig " + std::to_string(setting) + " " + value);
  settings_[setting] = value;
}

void* MakeRecordingEngine(HWND, uint32_t, uint32_t) {
  g_recorder = new RecordingEngine();
  // Converted to the interface first, because the void* loses the type.
  return static_cast<engine::IMediaEngine*>(g_recorder);
}

RecordingEngine* Recorder() { return g_recorder; }

}  // namespace opentest
