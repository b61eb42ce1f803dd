#include "playback_session.h"

#include <qedit.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/media_engine.h"
#include "frame_exchange.h"
#include "http_byte_source.h"
#include "media_graph.h"
#include "single_interface_object.h"
#include "stream_type_sniffer.h"

namespace engine {

namespace {

// Playing with neither a new frame nor (with sound) a moving clock for this
// long, on a source that can give nothing more, is the end of the media.
constexpr DWORD kStalledEndMs = 2000;

// Sessions whose thread still runs.
std::mutex gLiveMutex;
std::condition_variable gLiveChanged;
int gLive = 0;

}  // namespace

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


  // Frames handed on so far, and the time of the last one within its segment
  // (from the last seek), -1 when none came since NewSegment().
  unsigned Delivered() const { return delivered_; }
  long long LastFrameMs() const { return lastFrameMs_; }
  void NewSegment() { lastFrameMs_ = -1; }

  STDMETHODIMP SampleCB(double sampleTime, IMediaSample* sample) override {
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
    lastFrameMs_ = static_cast<long long>(sampleTime * 1000 + 0.5);
    ++delivered_;
    return S_OK;
  }
  STDMETHODIMP BufferCB(double, BYTE*, long) override { return S_OK; }

 private:
  std::shared_ptr<FrameExchange> frames_;
  std::uint64_t session_;
  std::mutex mutex_;
  int width_ = 0, height_ = 0, stride_ = 0;
  bool bottomUp_ = true;
  std::atomic<unsigned> delivered_{0};
  std::atomic<long long> lastFrameMs_{-1};
};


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
      graph.SetSoundChannel(setup_.soundChannel);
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
    if (SUCCEEDED(hr) && !stopping_) RunCommands(graph, *frames);
    graph.Release();
    frames->Release();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    network_.reset();
  }
  CoUninitialize();
}

bool PlaybackSession::MoreDataMayCome() const {
  // A local file holds all it will hold; a network source until it gives up.
  std::lock_guard<std::mutex> lock(mutex_);
  return network_ && !network_->GaveUp();
}

void PlaybackSession::RunCommands(MediaGraph& graph, FrameCallback& frames) {
  HANDLE events = graph.EventHandle();
  long segmentStart = 0;  // where the frames' times count from: the last seek
  unsigned framesSeen = frames.Delivered();
  long clockSeen = static_cast<long>(graph.PositionMs());
  DWORD lastProgress = GetTickCount();
  bool aborted = false;  // the graph reported an error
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
          segmentStart = c.value;
          frames.NewSegment();
          --seeksPending_;
          break;
        case CommandKind::kVolume:
          graph.SetAttenuation(VolumeToAttenuation(static_cast<int>(c.value)));
          break;
        case CommandKind::kChannel:
          graph.SetSoundChannel(static_cast<int>(c.value));
          break;
        case CommandKind::kTrack:
          if (SUCCEEDED(graph.SelectTrack(static_cast<int>(c.value)))) {
            std::lock_guard<std::mutex> lock(mutex_);
            tracks_ = graph.ReadTracks();
          }
          break;
      }
    }
    switch (graph.TakeEvents()) {
      case MediaGraph::Progress::kCompleted:
        SetState(kStateIdle);
        return;
      case MediaGraph::Progress::kAborted:
        // A read or a decoder failed; frames already on their way still play,
        // then the stall below ends the medium.
        aborted = true;
        break;
      case MediaGraph::Progress::kGoingOn:
        break;
    }
    const DWORD now = GetTickCount();
    const long clock = static_cast<long>(graph.PositionMs());
    const unsigned delivered = frames.Delivered();
    // Progress: a new frame, or the sound moving the clock on.
    if (!todo.empty() || state_ != kStatePlaying || delivered != framesSeen ||
        (graph.HasAudio() && clock != clockSeen)) {
      lastProgress = now;
    } else if (now - lastProgress >= kStalledEndMs && (aborted || !MoreDataMayCome())) {
      // The source ran dry without the splitter saying so: end as at the end of the media.
      SetState(kStateIdle);
      break;
    }
    framesSeen = delivered;
    clockSeen = clock;
    if (seeksPending_ == 0) {
      long duration = static_cast<long>(graph.DurationMs());
      if (duration > 0) duration_ = duration;
      // With a picture the position is the shown frame's time, so it never runs
      // ahead of the picture nor on past a source that stopped.
      long position = clock;
      const long long frameMs = frames.LastFrameMs();
      if (graph.HasVideo()) position = frameMs >= 0 ? segmentStart + static_cast<long>(frameMs) : segmentStart;
      if (duration_ > 0) position = std::min(position, static_cast<long>(duration_));
      position_ = std::max(0L, position);
    }
  }
}

}  // namespace engine
