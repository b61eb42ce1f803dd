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

// The sound channel setting: "0" stereo as it is, "1" the left channel on both
// speakers, "2" the right one on both, "3" both mixed on both.
enum SoundChannel : int { kChannelStereo = 0, kChannelLeft = 1, kChannelRight = 2, kChannelMixed = 3 };

// Applies the sound channel choice in place to interleaved PCM (8 or 16 bits,
// two or more channels; the first two are the left and the right). Other
// formats are left as they are.
void ApplySoundChannel(unsigned char* data, long bytes, int bitsPerSample, int channels, int choice);

// The balance that comes nearest where samples cannot be changed: the other
// speaker silent for "1" and "2", centred otherwise.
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
