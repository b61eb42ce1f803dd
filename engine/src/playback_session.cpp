#include "playback_session.h"

#include <qedit.h>

#include <algorithm>
#include <thread>

#include "engine/media_engine.h"
#include "frame_exchange.h"
#include "http_byte_source.h"
#include "media_graph.h"
#include "single_interface_object.h"
#include "stream_type_sniffer.h"

namespace engine {

namespace {

// Sessions whose thread still runs.
std::mutex gLiveMutex;
std::condition_variable gLiveChanged;
int gLive = 0;

// Passes each grabbed frame on to the window's frame exchange.
class FrameCallback final : public SingleInterfaceObject<ISampleGrabberCB> {
 public:
  FrameCallback(std::shared_ptr<FrameExchange> frames, std::uint64_t session)
      : SingleInterfaceObject(IID_ISampleGrabberCB), frames_(std::move(frames)), session_(session) {}

  void SetFormat(int width, int height, int stride, bool bottomUp) {
    std::lock_guard<std::mutex> lock(mutex_);
    width_ = width;
    height_ = height;
    stride_ = stride;
    bottomUp_ = bottomUp;
  }


  STDMETHODIMP SampleCB(double, IMediaSample* sample) override {
    if (!sample) return S_OK;
    AM_MEDIA_TYPE* changed = nullptr;
    if (sample->GetMediaType(&changed) == S_OK && changed) {
      if (changed->formattype == FORMAT_VideoInfo && changed->pbFormat &&
          changed->cbFormat >= sizeof(VIDEOINFOHEADER)) {
        const auto* vih = reinterpret_cast<const VIDEOINFOHEADER*>(changed->pbFormat);
        int h = vih->bmiHeader.biHeight;
        SetFormat(vih->bmiHeader.biWidth, h > 0 ? h : -h, vih->bmiHeader.biWidth * 4, h > 0);
      }
      if (changed->cbFormat && changed->pbFormat) CoTaskMemFree(changed->pbFormat);
      if (changed->pUnk) changed->pUnk->Release();
      CoTaskMemFree(changed);
    }
    int width, height, stride;
    bool bottomUp;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      width = width_;
      height = height_;
      stride = stride_;
      bottomUp = bottomUp_;
    }
    BYTE* bits = nullptr;
    if (width <= 0 || height <= 0 || FAILED(sample->GetPointer(&bits)) || !bits) return S_OK;
    if (sample->GetActualDataLength() < static_cast<long>(stride) * height) return S_OK;
    frames_->Deliver(session_, bits, width, height, stride, bottomUp);
    return S_OK;
  }
  STDMETHODIMP BufferCB(double, BYTE*, long) override { return S_OK; }

 private:
  std::shared_ptr<FrameExchange> frames_;
  std::uint64_t session_;
  std::mutex mutex_;
  int width_ = 0, height_ = 0, stride_ = 0;
  bool bottomUp_ = true;
};

}  // namespace

PlaybackSession::PlaybackSession(SessionSetup setup) : setup_(std::move(setup)), state_(kStateOpening) {
  wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

PlaybackSession::~PlaybackSession() {
  if (wake_) CloseHandle(wake_);
}

std::shared_ptr<PlaybackSession> PlaybackSession::Start(SessionSetup setup) {
  std::shared_ptr<PlaybackSession> session(new PlaybackSession(std::move(setup)));
  {
    std::lock_guard<std::mutex> lock(gLiveMutex);
    ++gLive;
  }
  std::shared_ptr<PlaybackSession> self = session;
  std::thread([self] {
    self->ThreadMain();
    std::lock_guard<std::mutex> lock(gLiveMutex);
    --gLive;
    gLiveChanged.notify_all();
  }).detach();
  return session;
}

bool PlaybackSession::WaitForAllToEnd(DWORD milliseconds) {
  std::unique_lock<std::mutex> lock(gLiveMutex);
  return gLiveChanged.wait_for(lock, std::chrono::milliseconds(milliseconds), [] { return gLive == 0; });
}

void PlaybackSession::Post(CommandKind kind, long value) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.push_back({kind, value});
  }
  SetEvent(wake_);
}

void PlaybackSession::Play() {
  wantPaused_ = false;
  Post(CommandKind::kPlay, 0);
}

void PlaybackSession::Pause() {
  wantPaused_ = true;
  Post(CommandKind::kPause, 0);
}

void PlaybackSession::Seek(long milliseconds) {
  if (state_ == kStateIdle) return;
  long target = std::max(0L, milliseconds);
  long duration = duration_;
  if (duration > 0) target = std::min(target, duration);
  ++seeksPending_;
  position_ = target;  // read back at once, before the graph has moved
  Post(CommandKind::kSeek, target);
}

void PlaybackSession::SetVolume(int volume) { Post(CommandKind::kVolume, volume); }
void PlaybackSession::SetSoundChannel(int channel) { Post(CommandKind::kChannel, channel); }
void PlaybackSession::SelectAudioTrack(int index) { Post(CommandKind::kTrack, index); }

void PlaybackSession::Stop() {
  if (stopping_.exchange(true)) return;
  state_ = kStateIdle;
  std::shared_ptr<ByteSource> network;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    network = network_;
  }
  // A read blocked in the network gives up now, so the graph can stop.
  if (network) network->Cancel();
  SetEvent(wake_);
}

AudioTracks PlaybackSession::Tracks() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tracks_;
}

void PlaybackSession::SetState(int state) {
  if (stopping_) return;
  if (state_.exchange(state) != state) Notify(kNoticeStateChanged);
}

void PlaybackSession::Notify(SessionNotice notice) {
  if (setup_.notifyWindow)
    PostMessageW(setup_.notifyWindow, setup_.notifyMessage, static_cast<WPARAM>(setup_.id), notice);
}

HRESULT PlaybackSession::OpenMedia(MediaGraph& graph, ISampleGrabberCB* frames) {
  const MediaAddress& a = setup_.address;
  if (a.kind == AddressKind::kLocalFile) return graph.BuildForFile(a.text, frames);
  if (a.kind != AddressKind::kHttp) return kUnsupportedAddress;
  HttpSourceOptions options;
  options.url = a.text;
  options.cookie = setup_.cookie;
  auto source = std::make_shared<HttpByteSource>(options);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    network_ = source;
  }
  if (stopping_) return E_ABORT;
  HRESULT hr = source->Connect();
  if (FAILED(hr)) return hr;
  if (stopping_) return E_ABORT;
  const std::vector<BYTE> head = source->FirstBlock();
  GUID subtype = SniffStreamSubtype(head.data(), head.size());
  return graph.BuildForSource(source, subtype, frames);
}

void PlaybackSession::ThreadMain() {
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  {
    MediaGraph graph;
    auto* frames = new FrameCallback(setup_.frames, setup_.id);
    HRESULT hr = OpenMedia(graph, frames);
    if (SUCCEEDED(hr) && !stopping_) {
      frames->SetFormat(graph.FrameWidth(), graph.FrameHeight(), graph.FrameStride(), graph.FrameBottomUp());
      duration_ = static_cast<long>(graph.DurationMs());
      graph.SetAttenuation(VolumeToAttenuation(setup_.volume));
      graph.SetBalance(SoundChannelToBalance(setup_.soundChannel));
      {
        std::lock_guard<std::mutex> lock(mutex_);
        tracks_ = graph.ReadTracks();
      }
      bool paused = wantPaused_;
      hr = paused ? graph.Pause() : graph.Run();
      if (SUCCEEDED(hr)) {
        openResult_ = S_OK;
        Notify(kNoticeOpenFinished);
        SetState(paused ? kStatePaused : kStatePlaying);
      }
    }
    if (FAILED(hr) && !stopping_) {
      // One notice carries both the failure and the return to idle.
      openResult_ = hr;
      state_ = kStateIdle;
      Notify(kNoticeOpenFinished);
    }
    if (SUCCEEDED(hr) && !stopping_) RunCommands(graph);
    graph.Release();
    frames->Release();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    network_.reset();
  }
  CoUninitialize();
}

void PlaybackSession::RunCommands(MediaGraph& graph) {
  HANDLE events = graph.EventHandle();
  while (!stopping_) {
    HANDLE waits[2] = {wake_, events};
    WaitForMultipleObjects(events ? 2 : 1, waits, FALSE, 20);
    if (stopping_) break;
    std::deque<Command> todo;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      todo.swap(commands_);
    }
    for (const Command& c : todo) {
      switch (c.kind) {
        case CommandKind::kPlay:
          if (SUCCEEDED(graph.Run())) SetState(kStatePlaying);
          break;
        case CommandKind::kPause:
          if (SUCCEEDED(graph.Pause())) SetState(kStatePaused);
          break;
        case CommandKind::kSeek:
          graph.SeekMs(c.value);
          --seeksPending_;
          break;
        case CommandKind::kVolume:
          graph.SetAttenuation(VolumeToAttenuation(static_cast<int>(c.value)));
          break;
        case CommandKind::kChannel:
          graph.SetBalance(SoundChannelToBalance(static_cast<int>(c.value)));
          break;
        case CommandKind::kTrack:
          if (SUCCEEDED(graph.SelectTrack(static_cast<int>(c.value)))) {
            std::lock_guard<std::mutex> lock(mutex_);
            tracks_ = graph.ReadTracks();
          }
          break;
      }
    }
    if (graph.Ended()) {
      SetState(kStateIdle);
      break;
    }
    if (seeksPending_ == 0) {
      long duration = static_cast<long>(graph.DurationMs());
      if (duration > 0) duration_ = duration;
      position_ = static_cast<long>(graph.PositionMs());
    }
  }
}

}  // namespace engine
