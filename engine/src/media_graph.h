// The DirectShow graph of one opened medium, built by hand:
//   source -> (splitter, decoders) -> Sample Grabber (RGB32) -> Null Renderer
//   source -> (splitter, decoder)  -> Sample Grabber (PCM, sound channels) -> DirectSound renderer,
//                                     when a sound device exists
// No video renderer is ever picked by the system; the engine paints the frames
// the grabber hands over.
#pragma once

#include <dshow.h>

#include <memory>
#include <string>

#include "audio_control.h"
#include "byte_source.h"

struct ISampleGrabberCB;

namespace engine {

class SoundChannelMixer;

class MediaGraph {
 public:
  MediaGraph() = default;
  ~MediaGraph();
  MediaGraph(const MediaGraph&) = delete;
  MediaGraph& operator=(const MediaGraph&) = delete;

  // A local file, or a network source already connected (subtype from its first bytes).
  // `frames` receives every video frame (SampleCB) on the streaming thread.
  HRESULT BuildForFile(const std::wstring& path, ISampleGrabberCB* frames);
  HRESULT BuildForSource(std::shared_ptr<ByteSource> source, const GUID& subtype, ISampleGrabberCB* frames);

  HRESULT Run();
  HRESULT Pause();
  void Stop();
  void Release();  // stops and lets go of every filter

  LONGLONG DurationMs();
  LONGLONG PositionMs();
  HRESULT SeekMs(LONGLONG ms);

  bool HasAudio() const { return audioRenderer_ != nullptr; }
  void SetAttenuation(long hundredthsDb);
  void SetSoundChannel(int channel);  // SoundChannel values
  AudioTracks ReadTracks();
  HRESULT SelectTrack(int index);

  // Signalled while graph events wait; TakeEvents() reads them and says how
  // playback stands.
  enum class Progress { kGoingOn, kCompleted, kAborted };
  HANDLE EventHandle();
  Progress TakeEvents();

  // The video frame format the grabber was connected with.
  int FrameWidth() const { return frameWidth_; }
  int FrameHeight() const { return frameHeight_; }
  int FrameStride() const { return frameStride_; }
  bool FrameBottomUp() const { return frameBottomUp_; }
  bool HasVideo() const { return frameWidth_ > 0; }

 private:
  HRESULT Prepare(ISampleGrabberCB* frames);
  HRESULT ConnectSource(IBaseFilter* source);
  bool ConnectAudioPin(IPin* pin);
  bool ConnectThroughMixer(IPin* pin, IBaseFilter* renderer);
  void ConnectRemainingAudio();
  HRESULT Finish();

  IGraphBuilder* graph_ = nullptr;
  IMediaControl* control_ = nullptr;
  IMediaSeeking* seeking_ = nullptr;
  IMediaEventEx* events_ = nullptr;
  IBasicAudio* audio_ = nullptr;
  IBaseFilter* grabberFilter_ = nullptr;
  IBaseFilter* nullRenderer_ = nullptr;
  IBaseFilter* audioRenderer_ = nullptr;
  IBaseFilter* soundGrabber_ = nullptr;  // before the renderer; null where PCM could not be had
  SoundChannelMixer* mixer_ = nullptr;
  IAMStreamSelect* streamSelect_ = nullptr;
  bool videoConnected_ = false;
  int frameWidth_ = 0, frameHeight_ = 0, frameStride_ = 0;
  bool frameBottomUp_ = true;
};

}  // namespace engine
