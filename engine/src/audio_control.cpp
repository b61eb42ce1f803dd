/*
 * Converts the engine's sound settings to DirectShow's scales, rewrites PCM for the chosen sound
 * channel, and lists or enables a splitter's audio tracks. Listing and enabling both walk the
 * streams with ForEachStream and count audio streams alone, so a position in the listed names is
 * also a valid index for EnableAudioTrack.
 */
#include "audio_control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "code_page.h"

namespace engine {

// Volume counts as an amplitude out of 100: 50 gives 2000 * log10(0.5), about -602, and 1 gives
// -4000. Zero is handled apart because it has no logarithm.
long VolumeToAttenuation(int volume) {
  volume = std::clamp(volume, 0, 1000);
  if (volume == 0) return -10000;
  if (volume >= 100) return 0;
  return std::max(-10000L, std::lround(2000.0 * std::log10(volume / 100.0)));
}

namespace {

// Wide has to hold the sum of two samples without overflow. Mixing the 8-bit samples 200 and 100
// gives (72 - 28) / 2 + 128 = 150 on both sides. Channels after the second are not touched.
template <class Sample, class Wide>
void MixFrames(Sample* samples, long frames, int channels, int choice, Wide middle) {
  for (long i = 0; i < frames; ++i, samples += channels) {
    switch (choice) {
      case kChannelLeft:
        samples[1] = samples[0];
        break;
      case kChannelRight:
        samples[0] = samples[1];
        break;
      case kChannelMixed: {
        // Unsigned 8-bit samples are centred on `middle`; signed ones on 0.
        Wide mixed = (static_cast<Wide>(samples[0]) - middle + static_cast<Wide>(samples[1]) - middle) / 2 + middle;
        samples[0] = samples[1] = static_cast<Sample>(mixed);
        break;
      }
      default:
        return;
    }
  }
}

}  // namespace

void ApplySoundChannel(unsigned char* data, long bytes, int bitsPerSample, int channels, int choice) {
  if (!data || channels < 2 || choice == kChannelStereo) return;
  if (bitsPerSample == 16)
    MixFrames(reinterpret_cast<std::int16_t*>(data), bytes / (2 * channels), channels, choice, 0);
  else if (bitsPerSample == 8)
    MixFrames(data, bytes / channels, channels, choice, 128);
}

long SoundChannelToBalance(int channel) {
  switch (channel) {
    case 1: return -10000;
    case 2: return 10000;
    default: return 0;
  }
}

namespace {

void FreeMediaType(AM_MEDIA_TYPE* mt) {
  if (!mt) return;
  if (mt->cbFormat && mt->pbFormat) CoTaskMemFree(mt->pbFormat);
  if (mt->pUnk) mt->pUnk->Release();
  CoTaskMemFree(mt);
}

// Calls fn(streamIndex, isAudio, flags, name) for each stream.
template <class Fn>
void ForEachStream(IAMStreamSelect* select, Fn fn) {
  DWORD count = 0;
  if (!select || FAILED(select->Count(&count))) return;
  for (DWORD i = 0; i < count; ++i) {
    AM_MEDIA_TYPE* mt = nullptr;
    DWORD flags = 0, group = 0;
    LCID lcid = 0;
    WCHAR* name = nullptr;
    if (FAILED(select->Info(static_cast<long>(i), &mt, &flags, &lcid, &group, &name, nullptr, nullptr)))
      continue;
    bool audio = mt && mt->majortype == MEDIATYPE_Audio;
    fn(static_cast<long>(i), audio, flags, name ? std::wstring(name) : std::wstring());
    FreeMediaType(mt);
    if (name) CoTaskMemFree(name);
  }
}

}  // namespace

AudioTracks ReadAudioTracks(IAMStreamSelect* select) {
  AudioTracks tracks;
  ForEachStream(select, [&](long, bool audio, DWORD flags, const std::wstring& name) {
    if (!audio) return;
    std::string text = Cp936FromWide(name);
    // Bytes can be replaced singly because ';' never occurs as the second byte of a code page 936
    // character.
    std::replace(text.begin(), text.end(), ';', ',');
    if (text.empty()) text = "音轨" + std::to_string(tracks.names.size() + 1);
    if (flags & (AMSTREAMSELECTINFO_ENABLED | AMSTREAMSELECTINFO_EXCLUSIVE))
      tracks.current = static_cast<int>(tracks.names.size());
    tracks.names.push_back(text);
  });
  tracks.listable = !tracks.names.empty();
  return tracks;
}

HRESULT EnableAudioTrack(IAMStreamSelect* select, int index) {
  long target = -1;
  int seen = 0;
  ForEachStream(select, [&](long i, bool audio, DWORD, const std::wstring&) {
    // With streams video, audio, audio, index 1 selects stream 2.
    if (audio && seen++ == index) target = i;
  });
  // Also taken for a null select, since ForEachStream then makes no calls and target stays -1.
  if (target < 0) return E_INVALIDARG;
  return select->Enable(target, AMSTREAMSELECTENABLE_ENABLE);
}

}  // namespace engine
