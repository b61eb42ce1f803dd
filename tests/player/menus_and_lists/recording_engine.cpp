/*
 * Writes update the map that reads are answered from and also join an ordered list, repeats
 * included; the factory keeps its latest engine in a pointer for the test to fetch.
 */
#include "recording_engine.h"

namespace playertest {

namespace {
RecordingEngine* made = nullptr;
}

RecordingEngine::RecordingEngine() { Reset(); }

void RecordingEngine::Reset() {
  settings = {{engine::kSettingAspectRatio, "0;0"}, {engine::kSettingTrimBlackBorders, "0"},
              {engine::kSettingMirrorFlip, "0"},    {engine::kSettingVerticalFlip, "0"},
              {engine::kSettingRotation, "0"},      {engine::kSettingAudioTracksListable, "0"},
              {engine::kSettingAudioTrack, "0"},    {engine::kSettingSoundChannel, "0"}};
  writes.clear();
  // With no opened path left, GetState reports idle again.
  opened.clear();
}

// A setting neither seeded nor written reads as empty text, and the lookup adds no entry.
std::string RecordingEngine::GetConfig(int setting) {
  auto it = settings.find(setting);
  return it == settings.end() ? std::string() : it->second;
}

void RecordingEngine::SetConfig(int setting, const std::string& value) {
  writes.emplace_back(setting, value);
  settings[setting] = value;
}

void* MakeRecordingEngine(HWND, fw::WindowId, fw::ControlId) {
  made = new RecordingEngine();
  // Converted to the interface first, so that casting the void pointer back to IMediaEngine* is
  // valid.
  return static_cast<engine::IMediaEngine*>(made);
}

RecordingEngine* TheRecordingEngine() { return made; }

}  // namespace playertest
