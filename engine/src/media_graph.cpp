/*
 * Builds and drives a DirectShow graph for one medium. Pictures run as RGB32 through a Sample
 * Grabber, whose callback takes them, into a Null Renderer; sound runs through a second grabber,
 * where the samples are changed for the channel choice, into the DirectSound renderer. A build
 * goes through Prepare, ConnectSource and Finish, and Finish fetches the interfaces that the
 * playing, seeking and event methods need. Release takes everything down and must come before
 * another build, since Prepare writes new pointers over the old ones.
 */
#include "media_graph.h"

#include <qedit.h>

#include <atomic>
#include <vector>

#include "async_reader_filter.h"
#include "single_interface_object.h"

// The Sample Grabber and Null Renderer (qedit) class identifiers.
extern "C" const CLSID CLSID_SampleGrabber;
extern "C" const CLSID CLSID_NullRenderer;

namespace engine {

namespace {

// Nulling the pointer lets MediaGraph::Release run a second time, as it does when the destructor
// follows an explicit call.
template <class T>
void SafeRelease(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

// For types allocated by an enumerator: frees the format block and the structure itself. Types
// held on the stack need just their contents freed, as Finish does.
void FreeMediaType(AM_MEDIA_TYPE* mt) {
  if (!mt) return;
  if (mt->cbFormat && mt->pbFormat) CoTaskMemFree(mt->pbFormat);
  if (mt->pUnk) mt->pUnk->Release();
  CoTaskMemFree(mt);
}

// Each pin in the result carries a reference that the caller must release, usually through
// ReleaseAll. A filter that cannot list its pins gives an empty vector.
std::vector<IPin*> Pins(IBaseFilter* filter, PIN_DIRECTION direction) {
  std::vector<IPin*> pins;
  IEnumPins* e = nullptr;
  if (FAILED(filter->EnumPins(&e))) return pins;
  IPin* p = nullptr;
  while (e->Next(1, &p, nullptr) == S_OK) {
    PIN_DIRECTION d;
    if (SUCCEEDED(p->QueryDirection(&d)) && d == direction)
      pins.push_back(p);
    else
      p->Release();
  }
  e->Release();
  return pins;
}

void ReleaseAll(std::vector<IPin*>& pins) {
  for (IPin* p : pins) p->Release();
  pins.clear();
}

// The first pin is taken out of the vector before ReleaseAll, so its reference passes to the
// caller. Null means there is no such pin.
IPin* FirstPin(IBaseFilter* filter, PIN_DIRECTION direction) {
  std::vector<IPin*> pins = Pins(filter, direction);
  IPin* first = nullptr;
  if (!pins.empty()) {
    first = pins[0];
    pins.erase(pins.begin());
  }
  ReleaseAll(pins);
  return first;
}

bool IsConnected(IPin* pin) {
  IPin* other = nullptr;
  if (SUCCEEDED(pin->ConnectedTo(&other)) && other) {
    other->Release();
    return true;
  }
  return false;
}

// Goes by the types an unconnected pin proposes and stops at the first audio one.
bool OffersAudio(IPin* pin) {
  IEnumMediaTypes* e = nullptr;
  if (FAILED(pin->EnumMediaTypes(&e))) return false;
  bool audio = false;
  AM_MEDIA_TYPE* mt = nullptr;
  while (!audio && e->Next(1, &mt, nullptr) == S_OK) {
    audio = mt->majortype == MEDIATYPE_Audio;
    FreeMediaType(mt);
  }
  e->Release();
  return audio;
}

template <class Fn>
void ForEachFilter(IGraphBuilder* graph, Fn fn) {
  IEnumFilters* e = nullptr;
  if (FAILED(graph->EnumFilters(&e))) return;
  std::vector<IBaseFilter*> filters;
  IBaseFilter* f = nullptr;
  while (e->Next(1, &f, nullptr) == S_OK) filters.push_back(f);
  e->Release();
  // The callbacks run after the enumerator is gone, over a list that holds references. A callback
  // that keeps a filter or a pin beyond its own run must take its own reference.
  for (IBaseFilter* each : filters) {
    fn(each);
    each->Release();
  }
}

}  // namespace

// Rewrites the PCM on its way to the sound renderer for the sound channel choice.
class SoundChannelMixer final : public SingleInterfaceObject<ISampleGrabberCB> {
 public:
  SoundChannelMixer() : SingleInterfaceObject(IID_ISampleGrabberCB) {}
  void SetFormat(int bits, int channels) {
    bits_ = bits;
    channels_ = channels;
  }
  void SetChoice(int choice) { choice_ = choice; }

  // Called for each sample before the grabber passes it on, so a change made in place is what the
  // renderer plays. Stereo leaves the data untouched.
  STDMETHODIMP SampleCB(double, IMediaSample* sample) override {
    BYTE* data = nullptr;
    if (sample && choice_ != kChannelStereo && SUCCEEDED(sample->GetPointer(&data)))
      ApplySoundChannel(data, sample->GetActualDataLength(), bits_, channels_, choice_);
    return S_OK;
  }
  // Not used: SetCallback is given 0 below, which selects SampleCB.
  STDMETHODIMP BufferCB(double, BYTE*, long) override { return S_OK; }

 private:
  // Atomic because the graph's streaming thread reads them while SetChoice may be called from
  // another thread.
  std::atomic<int> bits_{0}, channels_{0}, choice_{kChannelStereo};
};

MediaGraph::~MediaGraph() { Release(); }

// Makes the graph and the picture branch's two filters, still unconnected. After a failure the
// parts already made stay in the members for Release to clear.
HRESULT MediaGraph::Prepare(ISampleGrabberCB* frames) {
  HRESULT hr = CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                reinterpret_cast<void**>(&graph_));
  if (FAILED(hr)) return hr;
  hr = CoCreateInstance(CLSID_SampleGrabber, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                        reinterpret_cast<void**>(&grabberFilter_));
  if (FAILED(hr)) return hr;
  hr = CoCreateInstance(CLSID_NullRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                        reinterpret_cast<void**>(&nullRenderer_));
  if (FAILED(hr)) return hr;
  ISampleGrabber* grabber = nullptr;
  hr = grabberFilter_->QueryInterface(IID_ISampleGrabber, reinterpret_cast<void**>(&grabber));
  if (FAILED(hr)) return hr;
  AM_MEDIA_TYPE mt{};
  mt.majortype = MEDIATYPE_Video;
  // Fixing the type makes the graph put a decoder or converter in front; Finish relies on the four
  // bytes per pixel when it works out the stride.
  mt.subtype = MEDIASUBTYPE_RGB32;
  mt.formattype = FORMAT_VideoInfo;
  hr = grabber->SetMediaType(&mt);
  if (SUCCEEDED(hr)) grabber->SetBufferSamples(FALSE);
  if (SUCCEEDED(hr)) grabber->SetOneShot(FALSE);
  if (SUCCEEDED(hr)) hr = grabber->SetCallback(frames, 0);
  grabber->Release();
  if (FAILED(hr)) return hr;
  hr = graph_->AddFilter(grabberFilter_, L"Frame grabber");
  if (SUCCEEDED(hr)) hr = graph_->AddFilter(nullRenderer_, L"Frame sink");
  return hr;
}

HRESULT MediaGraph::BuildForFile(const std::wstring& path, ISampleGrabberCB* frames) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  // A missing file is reported with the system's own error before any filter is created.
  if (attributes == INVALID_FILE_ATTRIBUTES) return HRESULT_FROM_WIN32(GetLastError());
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  HRESULT hr = Prepare(frames);
  if (FAILED(hr)) return hr;
  IBaseFilter* source = nullptr;
  hr = graph_->AddSourceFilter(path.c_str(), L"Source", &source);
  if (FAILED(hr)) return hr;
  hr = ConnectSource(source);
  // The graph holds its own reference to the filter by now.
  source->Release();
  return FAILED(hr) ? hr : Finish();
}

HRESULT MediaGraph::BuildForSource(std::shared_ptr<ByteSource> byteSource, const GUID& subtype,
                                   ISampleGrabberCB* frames) {
  HRESULT hr = Prepare(frames);
  if (FAILED(hr)) return hr;
  IBaseFilter* source = nullptr;
  hr = CreateAsyncReaderFilter(std::move(byteSource), subtype, &source);
  if (FAILED(hr)) return hr;
  hr = graph_->AddFilter(source, L"Network source");
  if (SUCCEEDED(hr)) hr = ConnectSource(source);
  source->Release();
  return FAILED(hr) ? hr : Finish();
}

// Offers each free output of the source to the picture branch first and to the sound second. With
// an audio-only file the connection to the RGB32 grabber fails, that error is remembered, and the
// same pin then goes to ConnectAudioPin.
HRESULT MediaGraph::ConnectSource(IBaseFilter* source) {
  IPin* grabberIn = FirstPin(grabberFilter_, PINDIR_INPUT);
  IPin* grabberOut = FirstPin(grabberFilter_, PINDIR_OUTPUT);
  IPin* sinkIn = FirstPin(nullRenderer_, PINDIR_INPUT);
  HRESULT firstError = VFW_E_CANNOT_RENDER;
  bool anything = false;
  std::vector<IPin*> outputs = Pins(source, PINDIR_OUTPUT);
  for (IPin* out : outputs) {
    if (!grabberIn || IsConnected(out)) continue;
    if (!videoConnected_) {
      // Intelligent connect puts the splitter and the decoders in between.
      HRESULT hr = graph_->Connect(out, grabberIn);
      if (SUCCEEDED(hr) && grabberOut && sinkIn) hr = graph_->ConnectDirect(grabberOut, sinkIn, nullptr);
      if (SUCCEEDED(hr)) {
        videoConnected_ = anything = true;
        continue;
      }
      if (firstError == VFW_E_CANNOT_RENDER) firstError = hr;
      // The first connection may have worked and the one to the sink failed; the grabber's input
      // must be free again before the next pin is tried.
      IPin* other = nullptr;
      if (SUCCEEDED(grabberIn->ConnectedTo(&other)) && other) {
        other->Release();
        graph_->Disconnect(grabberIn);
      }
    }
    // A pin that is not video may carry the sound (an audio-only file).
    if (!audioRenderer_ && ConnectAudioPin(out)) anything = true;
  }
  ReleaseAll(outputs);
  if (grabberIn) grabberIn->Release();
  if (grabberOut) grabberOut->Release();
  if (sinkIn) sinkIn->Release();
  // Connecting the picture brought the splitter into the graph, and its audio pins can be found
  // now.
  if (videoConnected_) ConnectRemainingAudio();
  // The remembered error is returned only when neither picture nor sound was connected.
  if (!anything && !audioRenderer_) return firstError;
  return S_OK;
}

// Puts a grabber with a SoundChannelMixer between the pin and the renderer. On success
// soundGrabber_ and mixer_ take over the two references; on failure both are released and the pin
// is left for another attempt.
bool MediaGraph::ConnectThroughMixer(IPin* pin, IBaseFilter* renderer) {
  IBaseFilter* grabberFilter = nullptr;
  if (FAILED(CoCreateInstance(CLSID_SampleGrabber, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                              reinterpret_cast<void**>(&grabberFilter))))
    return false;
  ISampleGrabber* grabber = nullptr;
  grabberFilter->QueryInterface(IID_ISampleGrabber, reinterpret_cast<void**>(&grabber));
  auto* mixer = new SoundChannelMixer;
  bool ok = false;
  if (grabber && SUCCEEDED(graph_->AddFilter(grabberFilter, L"Sound channels"))) {
    AM_MEDIA_TYPE mt{};
    mt.majortype = MEDIATYPE_Audio;
    // The mixer edits raw samples, so compressed sound has to be decoded before it gets here.
    mt.subtype = MEDIASUBTYPE_PCM;
    mt.formattype = FORMAT_WaveFormatEx;
    grabber->SetMediaType(&mt);
    grabber->SetBufferSamples(FALSE);
    grabber->SetOneShot(FALSE);
    grabber->SetCallback(mixer, 0);
    IPin* in = FirstPin(grabberFilter, PINDIR_INPUT);
    IPin* out = FirstPin(grabberFilter, PINDIR_OUTPUT);
    IPin* rendererIn = FirstPin(renderer, PINDIR_INPUT);
    // The way up to the grabber may take in decoders, but the last link is direct, so nothing can
    // slip in between the mixer and the renderer.
    ok = in && out && rendererIn && SUCCEEDED(graph_->Connect(pin, in)) &&
         SUCCEEDED(graph_->ConnectDirect(out, rendererIn, nullptr));
    AM_MEDIA_TYPE connected{};
    // The agreed format is known only after connecting. The call fills in a copy whose format
    // block belongs to this code and is freed below.
    if (ok && SUCCEEDED(grabber->GetConnectedMediaType(&connected))) {
      if (connected.formattype == FORMAT_WaveFormatEx && connected.pbFormat &&
          connected.cbFormat >= sizeof(WAVEFORMATEX)) {
        const auto* wf = reinterpret_cast<const WAVEFORMATEX*>(connected.pbFormat);
        mixer->SetFormat(wf->wBitsPerSample, wf->nChannels);
      }
      if (connected.cbFormat && connected.pbFormat) CoTaskMemFree(connected.pbFormat);
      if (connected.pUnk) connected.pUnk->Release();
    }
    if (!ok) {
      // Undo a half-made chain (the decoder put in by the connect goes with it).
      if (in) graph_->Disconnect(in);
      if (rendererIn) graph_->Disconnect(rendererIn);
      IPin* other = nullptr;
      // Disconnect acts on one end of a link, so the far pin and this pin each need their own
      // call.
      if (SUCCEEDED(pin->ConnectedTo(&other)) && other) {
        graph_->Disconnect(other);
        other->Release();
      }
      graph_->Disconnect(pin);
      graph_->RemoveFilter(grabberFilter);
    }
    if (in) in->Release();
    if (out) out->Release();
    if (rendererIn) rendererIn->Release();
  }
  if (grabber) grabber->Release();
  if (ok) {
    soundGrabber_ = grabberFilter;
    mixer_ = mixer;
  } else {
    grabberFilter->Release();
    mixer->Release();
  }
  return ok;
}

// Tries the mixer first and a plain connection second. audioRenderer_ is set only once sound is
// connected, so elsewhere a non-null value means the medium has sound.
bool MediaGraph::ConnectAudioPin(IPin* pin) {
  IBaseFilter* renderer = nullptr;
  // Fails where no sound device exists; the picture then plays alone.
  if (FAILED(CoCreateInstance(CLSID_DSoundRender, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                              reinterpret_cast<void**>(&renderer))))
    return false;
  bool ok = false;
  if (SUCCEEDED(graph_->AddFilter(renderer, L"Sound"))) {
    ok = ConnectThroughMixer(pin, renderer);
    if (!ok) {
      // No PCM on the way: straight in, the channel choice then only as a balance.
      IPin* in = FirstPin(renderer, PINDIR_INPUT);
      ok = in && SUCCEEDED(graph_->Connect(pin, in));
      if (in) in->Release();
    }
    if (!ok) graph_->RemoveFilter(renderer);
  }
  if (ok)
    audioRenderer_ = renderer;
  else
    renderer->Release();
  return ok;
}

void MediaGraph::ConnectRemainingAudio() {
  // The splitter's first free audio pin goes to the sound renderer.
  std::vector<IPin*> candidates;
  // Pins are gathered before any is connected, because connecting adds filters to the graph being
  // walked. The graph's own grabbers and sink are left out.
  ForEachFilter(graph_, [&](IBaseFilter* f) {
    if (f == grabberFilter_ || f == nullRenderer_ || f == soundGrabber_) return;
    std::vector<IPin*> outs = Pins(f, PINDIR_OUTPUT);
    for (IPin* p : outs) {
      if (!IsConnected(p) && OffersAudio(p)) {
        // ReleaseAll(outs) below drops the reference from the listing, so the candidate needs one
        // of its own.
        p->AddRef();
        candidates.push_back(p);
      }
    }
    ReleaseAll(outs);
  });
  for (IPin* p : candidates) {
    // Later candidates serve as fallbacks if an earlier one does not connect; after the first
    // success the rest stay free.
    if (!audioRenderer_) ConnectAudioPin(p);
  }
  ReleaseAll(candidates);
}

HRESULT MediaGraph::Finish() {
  // Graphs without a picture drop the grabber so it does not hold up the start.
  if (!videoConnected_) {
    graph_->RemoveFilter(grabberFilter_);
    graph_->RemoveFilter(nullRenderer_);
  } else {
    ISampleGrabber* grabber = nullptr;
    if (SUCCEEDED(grabberFilter_->QueryInterface(IID_ISampleGrabber, reinterpret_cast<void**>(&grabber)))) {
      AM_MEDIA_TYPE mt{};
      if (SUCCEEDED(grabber->GetConnectedMediaType(&mt))) {
        if (mt.formattype == FORMAT_VideoInfo && mt.pbFormat && mt.cbFormat >= sizeof(VIDEOINFOHEADER)) {
          const VIDEOINFOHEADER* vih = reinterpret_cast<const VIDEOINFOHEADER*>(mt.pbFormat);
          int width = vih->bmiHeader.biWidth;
          int height = vih->bmiHeader.biHeight;
          // A positive height means the rows run from the bottom up, a negative one from the top
          // down: -720 gives 720 rows, top first.
          frameBottomUp_ = height > 0;
          frameHeight_ = height > 0 ? height : -height;
          frameStride_ = width * 4;
          int visible = vih->rcSource.right - vih->rcSource.left;
          // The stride covers the full stored width, while the visible part may be narrower. With
          // a width of 720 and a source rectangle from 0 to 704, the frame is 704 pixels wide with
          // a stride of 2880 bytes.
          frameWidth_ = (visible > 0 && visible <= width) ? visible : width;
        }
        if (mt.cbFormat && mt.pbFormat) CoTaskMemFree(mt.pbFormat);
        if (mt.pUnk) mt.pUnk->Release();
      }
      grabber->Release();
    }
  }
  // These results are not checked one by one: a failed query leaves its pointer null, and the test
  // at the end refuses the graph if control, seeking or events are missing. Sound control and
  // track choice are optional.
  graph_->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control_));
  graph_->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&seeking_));
  graph_->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(&events_));
  if (audioRenderer_) graph_->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(&audio_));
  ForEachFilter(graph_, [&](IBaseFilter* f) {
    // The first filter with a listable track choice wins, and its reference is kept until Release.
    if (streamSelect_) return;
    IAMStreamSelect* s = nullptr;
    if (FAILED(f->QueryInterface(IID_IAMStreamSelect, reinterpret_cast<void**>(&s)))) return;
    AudioTracks tracks = ReadAudioTracks(s);
    if (tracks.listable)
      streamSelect_ = s;
    else
      s->Release();
  });
  if (!control_ || !seeking_ || !events_) return E_NOINTERFACE;
  return S_OK;
}

HRESULT MediaGraph::Run() { return control_ ? control_->Run() : E_UNEXPECTED; }
HRESULT MediaGraph::Pause() { return control_ ? control_->Pause() : E_UNEXPECTED; }

void MediaGraph::Stop() {
  if (control_) control_->Stop();
}

// The graph is stopped before anything is let go, so no samples are flowing while the callbacks
// are detached. It also clears up a build that failed halfway, hence the null tests.
void MediaGraph::Release() {
  Stop();
  if (grabberFilter_) {
    ISampleGrabber* grabber = nullptr;
    if (SUCCEEDED(grabberFilter_->QueryInterface(IID_ISampleGrabber, reinterpret_cast<void**>(&grabber)))) {
      // Detached explicitly, so the grabber no longer holds or calls the frame receiver even if
      // something else keeps the filter alive.
      grabber->SetCallback(nullptr, 0);
      grabber->Release();
    }
  }
  SafeRelease(streamSelect_);
  SafeRelease(audio_);
  SafeRelease(events_);
  SafeRelease(seeking_);
  SafeRelease(control_);
  SafeRelease(audioRenderer_);
  if (soundGrabber_) {
    ISampleGrabber* grabber = nullptr;
    if (SUCCEEDED(soundGrabber_->QueryInterface(IID_ISampleGrabber, reinterpret_cast<void**>(&grabber)))) {
      grabber->SetCallback(nullptr, 0);
      grabber->Release();
    }
  }
  SafeRelease(soundGrabber_);
  SafeRelease(mixer_);
  SafeRelease(nullRenderer_);
  SafeRelease(grabberFilter_);
  SafeRelease(graph_);
  videoConnected_ = false;
  frameWidth_ = frameHeight_ = frameStride_ = 0;
}

LONGLONG MediaGraph::DurationMs() {
  LONGLONG d = 0;
  if (!seeking_ || FAILED(seeking_->GetDuration(&d)) || d < 0) return 0;
  // DirectShow counts in units of 100 nanoseconds, 10000 to the millisecond: 25000000 becomes
  // 2500.
  return d / 10000;
}

LONGLONG MediaGraph::PositionMs() {
  LONGLONG p = 0;
  if (!seeking_ || FAILED(seeking_->GetCurrentPosition(&p)) || p < 0) return 0;
  return p / 10000;
}

HRESULT MediaGraph::SeekMs(LONGLONG ms) {
  if (!seeking_) return E_UNEXPECTED;
  LONGLONG t = ms * 10000;
  // The DirectSound renderer stops taking samples after a seek of a running or
  // paused graph (the picture freezes while the clock runs on): with sound the
  // graph is stopped for the seek and put back as it was.
  OAFilterState before = State_Stopped;
  // A silent or already stopped graph is sought directly, without the stop and restart.
  const bool restart = audioRenderer_ && control_ && SUCCEEDED(control_->GetState(0, &before)) &&
                       before != State_Stopped;
  if (restart) control_->Stop();
  HRESULT hr = seeking_->SetPositions(&t, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning);
  if (restart) before == State_Running ? control_->Run() : control_->Pause();
  return hr;
}

// Takes hundredths of a decibel, from 0 for full volume down to -10000 for silence. It has no
// effect on a medium without sound.
void MediaGraph::SetAttenuation(long hundredthsDb) {
  if (audio_) audio_->put_Volume(hundredthsDb);
}

void MediaGraph::SetSoundChannel(int channel) {
  // The balance is used only for sound connected without the mixer, so the two never act together.
  if (mixer_) {
    mixer_->SetChoice(channel);
  } else if (audio_) {
    audio_->put_Balance(SoundChannelToBalance(channel));
  }
}

AudioTracks MediaGraph::ReadTracks() { return ReadAudioTracks(streamSelect_); }

HRESULT MediaGraph::SelectTrack(int index) {
  if (!streamSelect_) return E_NOINTERFACE;
  return EnableAudioTrack(streamSelect_, index);
}

// The handle belongs to the graph: callers may wait on it but must not close it, and it is good
// only while the graph exists.
HANDLE MediaGraph::EventHandle() {
  OAEVENT handle = 0;
  if (!events_ || FAILED(events_->GetEventHandle(&handle))) return nullptr;
  return reinterpret_cast<HANDLE>(handle);
}

// Empties the queue without waiting. Completion outranks an abort in either order: an abort
// followed by EC_COMPLETE in the same call yields kCompleted.
MediaGraph::Progress MediaGraph::TakeEvents() {
  if (!events_) return Progress::kGoingOn;
  Progress progress = Progress::kGoingOn;
  long code = 0;
  LONG_PTR a = 0, b = 0;
  while (events_->GetEvent(&code, &a, &b, 0) == S_OK) {
    if (code == EC_COMPLETE || code == EC_USERABORT)
      progress = Progress::kCompleted;
    else if ((code == EC_ERRORABORT || code == EC_ERRORABORTEX) && progress == Progress::kGoingOn)
      progress = Progress::kAborted;
    // Needed for every event fetched, including those ignored here, because the parameters may own
    // strings or references.
    events_->FreeEventParams(code, a, b);
  }
  return progress;
}

}  // namespace engine
