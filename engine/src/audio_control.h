// The sound side of playback: the engine's volume and sound channel as the
// audio renderer takes them, and the splitter's audio-track choice.
#pragma once

#include <dshow.h>

#include <string>
#include <vector>

namespace engine {

// Engine volume 0..1000 to IBasicAudio volume (hundredths of a decibel, -10000..0).
// 100 and above play at full level: the renderer attenuates but cannot amplify.
long VolumeToAttenuation(int volume);

// Sound channel setting ("0" stereo, "1" left, "2" right, "3" mixed) to IBasicAudio
// balance. Mixing both channels into one is not available from the renderer, so
// "3" plays as stereo.
long SoundChannelToBalance(int channel);

struct AudioTracks {
  bool listable = false;           // the splitter lets the engine choose among its audio streams
  std::vector<std::string> names;  // code page 936, without ";"
  int current = 0;                 // from 0
};

// The audio streams a splitter offers through stream selection.
AudioTracks ReadAudioTracks(IAMStreamSelect* select);

// Enables audio stream `index` (counting audio streams only, from 0).
HRESULT EnableAudioTrack(IAMStreamSelect* select, int index);

}  // namespace engine
