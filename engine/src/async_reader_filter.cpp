/*
 * Lets DirectShow pull bytes from a ByteSource through a filter with a single output pin. A
 * downstream pin is connected by ReaderPin::Connect, can query this pin for IAsyncReader, and then
 * reads synchronously or queues samples with Request and collects them with WaitForNext. Filter,
 * pin and reader are nested members sharing one reference count, kept by the filter. No thread is
 * started here: a read runs on the thread that asks for it. Filter, pin and reader have a mutex
 * each, and the filter's may be taken while the pin's is held.
 */
#include "async_reader_filter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "single_interface_object.h"

namespace engine {

namespace {

// {6B1D6F52-7C2E-4E7B-9A51-2F3C8D0E4A17}
const CLSID kReaderFilterClsid = {0x6b1d6f52, 0x7c2e, 0x4e7b, {0x9a, 0x51, 0x2f, 0x3c, 0x8d, 0x0e, 0x4a, 0x17}};
// Serves as both the pin's name and its id, so FindPin accepts exactly what QueryId returns.
const wchar_t kPinName[] = L"Output";
constexpr REFERENCE_TIME kUnits = 10000000;  // byte offsets travel as times of this many units per byte

class ReaderFilter;

// The output pin; its reference count is the filter's.
class ReaderPin : public IPin {
 public:
  // Only stores the pointer, because the filter is still being constructed when its pin_ member is
  // initialised.
  explicit ReaderPin(ReaderFilter* filter) : filter_(filter), reader_(this) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;

  STDMETHODIMP Connect(IPin* receive, const AM_MEDIA_TYPE* mt) override;
  // This pin starts the connection itself in Connect, so it refuses to be the receiving end.
  STDMETHODIMP ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) override { return E_UNEXPECTED; }
  STDMETHODIMP Disconnect() override;
  STDMETHODIMP ConnectedTo(IPin** pin) override;
  STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* mt) override;
  STDMETHODIMP QueryPinInfo(PIN_INFO* info) override;
  STDMETHODIMP QueryDirection(PIN_DIRECTION* dir) override {
    if (!dir) return E_POINTER;
    *dir = PINDIR_OUTPUT;
    return S_OK;
  }
  STDMETHODIMP QueryId(LPWSTR* id) override;
  STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE* mt) override { return Accepts(mt) ? S_OK : S_FALSE; }
  STDMETHODIMP EnumMediaTypes(IEnumMediaTypes** types) override;
  STDMETHODIMP QueryInternalConnections(IPin**, ULONG*) override { return E_NOTIMPL; }
  // End-of-stream and flush notices travel downstream into input pins, so an output pin answers
  // them with an error.
  STDMETHODIMP EndOfStream() override { return E_UNEXPECTED; }
  STDMETHODIMP BeginFlush() override { return E_UNEXPECTED; }
  STDMETHODIMP EndFlush() override { return E_UNEXPECTED; }
  STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return S_OK; }

  bool Accepts(const AM_MEDIA_TYPE* mt) const;
  void FillType(AM_MEDIA_TYPE* mt) const;
  void DropConnection();

 private:
  // IAsyncReader lives apart from IPin: both name BeginFlush and EndFlush.
  class Reader : public IAsyncReader {
   public:
    explicit Reader(ReaderPin* pin) : pin_(pin) {}
    // Samples still queued hold the reference taken in Request, which is given back here.
    ~Reader() {
      for (Pending& p : pending_) p.sample->Release();
    }
    // These three go through the pin to the filter, so holding IAsyncReader alone keeps the
    // filter, the pin and the source alive.
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override { return pin_->QueryInterface(iid, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return pin_->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return pin_->Release(); }
    STDMETHODIMP RequestAllocator(IMemAllocator* preferred, ALLOCATOR_PROPERTIES* props,
                                  IMemAllocator** actual) override;
    STDMETHODIMP Request(IMediaSample* sample, DWORD_PTR user) override;
    STDMETHODIMP WaitForNext(DWORD timeout, IMediaSample** sample, DWORD_PTR* user) override;
    STDMETHODIMP SyncReadAligned(IMediaSample* sample) override;
    STDMETHODIMP SyncRead(LONGLONG position, LONG length, BYTE* buffer) override;
    STDMETHODIMP Length(LONGLONG* total, LONGLONG* available) override;
    STDMETHODIMP BeginFlush() override;
    STDMETHODIMP EndFlush() override;

   private:
    HRESULT ReadIntoSample(IMediaSample* sample);
    ReaderPin* pin_;
    struct Pending {
      IMediaSample* sample;
      DWORD_PTR user;
    };
    // Guards pending_ and flushing_. It is not held while reading, so a slow source does not block
    // Request or BeginFlush.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Pending> pending_;
    bool flushing_ = false;
  };

  // Not counted: the pin is a member of the filter, and a reference here would keep the filter
  // from ever being freed.
  ReaderFilter* filter_;
  Reader reader_;
  // Guards connected_ and connecting_. It is not recursive, so the peer's ReceiveConnection and
  // the Release of a dropped peer run without it.
  std::mutex mutex_;
  // Counted from a successful Connect until DropConnection; null when there is no connection.
  IPin* connected_ = nullptr;
  // True while Connect waits for the peer with the mutex released; a second Connect then fails
  // instead of racing the first.
  bool connecting_ = false;
};

// The state is only recorded. Data is pulled from downstream, so there is nothing to start or
// stop, and the state merely decides whether the pin may connect or disconnect.
class ReaderFilter final : public IBaseFilter {
 public:
  ReaderFilter(std::shared_ptr<ByteSource> source, const GUID& subtype)
      : source_(std::move(source)), subtype_(subtype), pin_(this) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    // The pin is a COM object of its own, so IPin and IAsyncReader are not offered here; callers
    // reach them through EnumPins or FindPin.
    if (iid == IID_IUnknown || iid == IID_IPersist || iid == IID_IMediaFilter || iid == IID_IBaseFilter) {
      *out = static_cast<IBaseFilter*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++refs_; }
  STDMETHODIMP_(ULONG) Release() override {
    ULONG n = --refs_;
    if (n == 0) delete this;
    return n;
  }

  STDMETHODIMP GetClassID(CLSID* id) override {
    if (!id) return E_POINTER;
    *id = kReaderFilterClsid;
    return S_OK;
  }
  STDMETHODIMP Stop() override { return SetState(State_Stopped); }
  STDMETHODIMP Pause() override { return SetState(State_Paused); }
  STDMETHODIMP Run(REFERENCE_TIME) override { return SetState(State_Running); }
  // State changes finish at once, so the timeout is ignored and no intermediate state is reported.
  STDMETHODIMP GetState(DWORD, FILTER_STATE* state) override {
    if (!state) return E_POINTER;
    std::lock_guard<std::mutex> lock(mutex_);
    *state = state_;
    return S_OK;
  }
  STDMETHODIMP SetSyncSource(IReferenceClock* clock) override {
    std::lock_guard<std::mutex> lock(mutex_);
    // The new clock is counted before the old one is released, so setting the same clock again
    // cannot free it in between. Null removes the clock.
    if (clock) clock->AddRef();
    if (clock_) clock_->Release();
    clock_ = clock;
    return S_OK;
  }
  STDMETHODIMP GetSyncSource(IReferenceClock** clock) override {
    if (!clock) return E_POINTER;
    std::lock_guard<std::mutex> lock(mutex_);
    *clock = clock_;
    if (clock_) clock_->AddRef();
    return S_OK;
  }
  STDMETHODIMP EnumPins(IEnumPins** pins) override;
  STDMETHODIMP FindPin(LPCWSTR id, IPin** pin) override {
    if (!pin) return E_POINTER;
    *pin = nullptr;
    if (!id || wcscmp(id, kPinName) != 0) return VFW_E_NOT_FOUND;
    *pin = &pin_;
    pin_.AddRef();
    return S_OK;
  }
  STDMETHODIMP QueryFilterInfo(FILTER_INFO* info) override {
    if (!info) return E_POINTER;
    std::lock_guard<std::mutex> lock(mutex_);
    lstrcpynW(info->achName, name_, MAX_FILTER_NAME);
    info->pGraph = graph_;
    // graph_ itself is uncounted, but the pointer handed out is counted and the caller must
    // release it.
    if (graph_) graph_->AddRef();
    return S_OK;
  }
  STDMETHODIMP JoinFilterGraph(IFilterGraph* graph, LPCWSTR name) override {
    std::lock_guard<std::mutex> lock(mutex_);
    graph_ = graph;  // not counted: the graph owns the filter
    lstrcpynW(name_, name ? name : L"", MAX_FILTER_NAME);
    return S_OK;
  }
  STDMETHODIMP QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

  ByteSource& source() { return *source_; }
  const GUID& subtype() const { return subtype_; }
  FILTER_STATE state() {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_;
  }
  IPin* pin() { return &pin_; }

 private:
  // Private, so that Release is the one way to destroy the filter. The body runs before the
  // members are destroyed, so the pin's mutex still exists when the peer is dropped.
  ~ReaderFilter() {
    pin_.DropConnection();
    if (clock_) clock_->Release();
  }
  HRESULT SetState(FILTER_STATE s) {
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = s;
    return S_OK;
  }

  // Starts at one, which is the creator's reference.
  std::atomic<ULONG> refs_{1};
  std::shared_ptr<ByteSource> source_;
  GUID subtype_;
  ReaderPin pin_;
  // Guards state_, clock_, graph_ and name_. Connect and Disconnect take it through state() while
  // holding the pin's mutex, so calling a locking method of the pin with this one held could
  // deadlock.
  std::mutex mutex_;
  FILTER_STATE state_ = State_Stopped;
  IReferenceClock* clock_ = nullptr;
  IFilterGraph* graph_ = nullptr;
  wchar_t name_[MAX_FILTER_NAME] = L"";
};

// Enumerates the filter's single pin.
class PinEnumerator final : public SingleInterfaceObject<IEnumPins> {
 public:
  // The reference to the filter keeps the pin valid for as long as the enumerator lives. position_
  // is 0 before the pin and 1 after it.
  PinEnumerator(ReaderFilter* filter, ULONG position)
      : SingleInterfaceObject(IID_IEnumPins), filter_(filter), position_(position) {
    filter_->AddRef();
  }
  STDMETHODIMP Next(ULONG count, IPin** pins, ULONG* fetched) override {
    if (!pins) return E_POINTER;
    ULONG n = 0;
    if (count > 0 && position_ == 0) {
      pins[0] = filter_->pin();
      pins[0]->AddRef();
      n = 1;
      position_ = 1;
    }
    if (fetched) *fetched = n;
    // Asking for two pins from the start yields one, *fetched = 1 and S_FALSE.
    return n == count ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG count) override {
    // Skip(1) from the start returns S_OK; a second Skip(1) finds left = 0 and returns S_FALSE
    // with the position still 1.
    ULONG left = position_ == 0 ? 1 : 0;
    position_ = std::min<ULONG>(1, position_ + count);
    return count <= left ? S_OK : S_FALSE;
  }
  STDMETHODIMP Reset() override {
    position_ = 0;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumPins** out) override {
    if (!out) return E_POINTER;
    *out = new PinEnumerator(filter_, position_);
    return S_OK;
  }

 private:
  ~PinEnumerator() override { filter_->Release(); }
  ReaderFilter* filter_;
  ULONG position_;
};

// Enumerates the pin's single media type.
class TypeEnumerator final : public SingleInterfaceObject<IEnumMediaTypes> {
 public:
  TypeEnumerator(ReaderPin* pin, ULONG position)
      : SingleInterfaceObject(IID_IEnumMediaTypes), pin_(pin), position_(position) {
    pin_->AddRef();
  }
  STDMETHODIMP Next(ULONG count, AM_MEDIA_TYPE** types, ULONG* fetched) override {
    if (!types) return E_POINTER;
    ULONG n = 0;
    if (count > 0 && position_ == 0) {
      // Allocated with CoTaskMemAlloc because the caller frees the type. A failure returns before
      // position_ moves, so the call can be repeated.
      auto* mt = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
      if (!mt) return E_OUTOFMEMORY;
      pin_->FillType(mt);
      types[0] = mt;
      n = 1;
      position_ = 1;
    }
    if (fetched) *fetched = n;
    return n == count ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG count) override {
    ULONG left = position_ == 0 ? 1 : 0;
    position_ = std::min<ULONG>(1, position_ + count);
    return count <= left ? S_OK : S_FALSE;
  }
  STDMETHODIMP Reset() override {
    position_ = 0;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumMediaTypes** out) override {
    if (!out) return E_POINTER;
    *out = new TypeEnumerator(pin_, position_);
    return S_OK;
  }

 private:
  ~TypeEnumerator() override { pin_->Release(); }
  ReaderPin* pin_;
  ULONG position_;
};

STDMETHODIMP ReaderFilter::EnumPins(IEnumPins** pins) {
  if (!pins) return E_POINTER;
  *pins = new PinEnumerator(this, 0);
  return S_OK;
}

STDMETHODIMP ReaderPin::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  // Reader forwards its QueryInterface here, so both interfaces answer IUnknown with the same
  // pointer, as COM identity requires.
  if (iid == IID_IUnknown || iid == IID_IPin) {
    *out = static_cast<IPin*>(this);
  } else if (iid == IID_IAsyncReader) {
    *out = static_cast<IAsyncReader*>(&reader_);
  } else {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}
STDMETHODIMP_(ULONG) ReaderPin::AddRef() { return filter_->AddRef(); }
STDMETHODIMP_(ULONG) ReaderPin::Release() { return filter_->Release(); }

// A null type or a GUID_NULL field leaves the choice open and therefore matches. QueryAccept and
// Connect share this test.
bool ReaderPin::Accepts(const AM_MEDIA_TYPE* mt) const {
  if (!mt) return true;
  if (mt->majortype != GUID_NULL && mt->majortype != MEDIATYPE_Stream) return false;
  if (mt->subtype != GUID_NULL && mt->subtype != filter_->subtype()) return false;
  return true;
}

void ReaderPin::FillType(AM_MEDIA_TYPE* mt) const {
  // Zeroing leaves pbFormat and pUnk null, so the type owns nothing that would have to be freed
  // separately.
  ZeroMemory(mt, sizeof(*mt));
  mt->majortype = MEDIATYPE_Stream;
  mt->subtype = filter_->subtype();
  mt->bFixedSizeSamples = TRUE;
  mt->lSampleSize = 1;
  mt->formattype = GUID_NULL;
}

// The pointer is taken out under the lock and released after it, so a peer that calls back into
// this pin while being released does not deadlock. Without a connection this does nothing, which
// the filter's destructor relies on.
void ReaderPin::DropConnection() {
  IPin* old = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    old = connected_;
    connected_ = nullptr;
  }
  if (old) old->Release();
}

// Works in three steps: check and set connecting_ under the lock, call the peer unlocked, then
// lock again to record the outcome. Until the peer has agreed, ConnectedTo still reports no
// connection.
STDMETHODIMP ReaderPin::Connect(IPin* receive, const AM_MEDIA_TYPE* mt) {
  if (!receive) return E_POINTER;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (connected_ || connecting_) return VFW_E_ALREADY_CONNECTED;
    if (filter_->state() != State_Stopped) return VFW_E_NOT_STOPPED;
    if (!Accepts(mt)) return VFW_E_TYPE_NOT_ACCEPTED;
    connecting_ = true;
  }
  AM_MEDIA_TYPE ours;
  // The peer is offered the pin's own complete type rather than mt, which may be null or hold
  // wildcards.
  FillType(&ours);
  // The downstream pin may read from this pin while it accepts the connection.
  HRESULT hr = receive->ReceiveConnection(this, &ours);
  std::lock_guard<std::mutex> lock(mutex_);
  // Cleared before the failure check, so that a refused connection can be tried again.
  connecting_ = false;
  // A bare E_FAIL is reported as a refused type; other errors reach the caller unchanged.
  if (FAILED(hr)) return hr == E_FAIL ? VFW_E_TYPE_NOT_ACCEPTED : hr;
  connected_ = receive;
  connected_->AddRef();
  return S_OK;
}

STDMETHODIMP ReaderPin::Disconnect() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (filter_->state() != State_Stopped) return VFW_E_NOT_STOPPED;
    if (!connected_) return S_FALSE;
  }
  // Must come after the block above has unlocked, because DropConnection takes the same mutex.
  DropConnection();
  return S_OK;
}

STDMETHODIMP ReaderPin::ConnectedTo(IPin** pin) {
  if (!pin) return E_POINTER;
  std::lock_guard<std::mutex> lock(mutex_);
  *pin = connected_;
  if (!connected_) return VFW_E_NOT_CONNECTED;
  connected_->AddRef();
  return S_OK;
}

STDMETHODIMP ReaderPin::ConnectionMediaType(AM_MEDIA_TYPE* mt) {
  if (!mt) return E_POINTER;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!connected_) {
    ZeroMemory(mt, sizeof(*mt));
    return VFW_E_NOT_CONNECTED;
  }
  FillType(mt);
  return S_OK;
}

STDMETHODIMP ReaderPin::QueryPinInfo(PIN_INFO* info) {
  if (!info) return E_POINTER;
  info->pFilter = filter_;
  filter_->AddRef();
  info->dir = PINDIR_OUTPUT;
  lstrcpynW(info->achName, kPinName, MAX_PIN_NAME);
  return S_OK;
}

STDMETHODIMP ReaderPin::QueryId(LPWSTR* id) {
  if (!id) return E_POINTER;
  // sizeof counts the terminator too: six letters and the null make 7 wide characters, 14 bytes on
  // Windows.
  size_t bytes = sizeof(kPinName);
  *id = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
  if (!*id) return E_OUTOFMEMORY;
  memcpy(*id, kPinName, bytes);
  return S_OK;
}

STDMETHODIMP ReaderPin::EnumMediaTypes(IEnumMediaTypes** types) {
  if (!types) return E_POINTER;
  *types = new TypeEnumerator(this, 0);
  return S_OK;
}

STDMETHODIMP ReaderPin::Reader::RequestAllocator(IMemAllocator* preferred, ALLOCATOR_PROPERTIES* props,
                                                 IMemAllocator** actual) {
  if (!props || !actual) return E_POINTER;
  *actual = nullptr;
  // The minimums are applied to a copy: an alignment or buffer count below 1 becomes 1.
  ALLOCATOR_PROPERTIES want = *props, got{};
  if (want.cbAlign < 1) want.cbAlign = 1;
  if (want.cBuffers < 1) want.cBuffers = 1;
  // The caller's allocator is tried first. If there is none, or it rejects the properties, the
  // system's memory allocator is created instead.
  if (preferred && SUCCEEDED(preferred->SetProperties(&want, &got))) {
    preferred->AddRef();
    *actual = preferred;
    return S_OK;
  }
  IMemAllocator* own = nullptr;
  HRESULT hr = CoCreateInstance(CLSID_MemoryAllocator, nullptr, CLSCTX_INPROC_SERVER, IID_IMemAllocator,
                                reinterpret_cast<void**>(&own));
  if (FAILED(hr)) return hr;
  hr = own->SetProperties(&want, &got);
  if (FAILED(hr)) {
    own->Release();
    return hr;
  }
  *actual = own;
  return S_OK;
}

// Does the reading for both WaitForNext and SyncReadAligned, taking the byte range from the
// sample's start and stop times.
HRESULT ReaderPin::Reader::ReadIntoSample(IMediaSample* sample) {
  REFERENCE_TIME start = 0, stop = 0;
  HRESULT hr = sample->GetTime(&start, &stop);
  if (FAILED(hr)) return hr;
  BYTE* buffer = nullptr;
  hr = sample->GetPointer(&buffer);
  if (FAILED(hr)) return hr;
  // A start of 40960000000 and a stop of 61440000000 mean position 4096 and length 2048.
  LONGLONG position = start / kUnits;
  LONGLONG length = stop / kUnits - position;
  // The range must fit the sample's buffer, which also means the cast to LONG below loses nothing.
  if (length < 0 || length > sample->GetSize()) return E_INVALIDARG;
  LONG got = 0;
  hr = pin_->filter_->source().ReadAt(position, static_cast<LONG>(length), buffer, &got);
  // Set on failure as well, so that a reused sample does not keep the length of its earlier data.
  sample->SetActualDataLength(got);
  if (SUCCEEDED(hr) && got < length) {
    // If only 1000 of 2048 bytes at 4096 arrive, the stop time becomes (4096 + 1000) * 10000000 =
    // 50960000000 and the result S_FALSE.
    REFERENCE_TIME end = (position + got) * kUnits;
    sample->SetTime(&start, &end);
    hr = S_FALSE;
  }
  return hr;
}

// Only queues the sample; its bytes are read later, inside WaitForNext.
STDMETHODIMP ReaderPin::Reader::Request(IMediaSample* sample, DWORD_PTR user) {
  if (!sample) return E_POINTER;
  REFERENCE_TIME start = 0, stop = 0;
  HRESULT hr = sample->GetTime(&start, &stop);
  if (FAILED(hr)) return hr;
  // Checked here so that a request too large for its buffer fails at once and not when it is
  // collected.
  if (stop / kUnits - start / kUnits > sample->GetSize()) return E_INVALIDARG;
  std::lock_guard<std::mutex> lock(mutex_);
  // Nothing is added during a flush, so the queue can only shrink until EndFlush.
  if (flushing_) return VFW_E_WRONG_STATE;
  sample->AddRef();
  pending_.push_back({sample, user});
  changed_.notify_all();
  return S_OK;
}

// Takes samples in the order they were requested. The timeout covers the wait for a queued sample,
// not the read that follows. During a flush each call returns one queued sample unread with
// VFW_E_WRONG_STATE, until the queue is empty and *sample stays null.
STDMETHODIMP ReaderPin::Reader::WaitForNext(DWORD timeout, IMediaSample** sample, DWORD_PTR* user) {
  if (!sample || !user) return E_POINTER;
  *sample = nullptr;
  *user = 0;
  Pending next{};
  bool flushing = false;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Tested before sleeping as well as after each wakeup, so a sample queued earlier is found
    // without a new signal and spurious wakeups do no harm.
    auto ready = [&] { return !pending_.empty() || flushing_; };
    if (timeout == INFINITE)
      changed_.wait(lock, ready);
    else if (!changed_.wait_for(lock, std::chrono::milliseconds(timeout), ready))
      return VFW_E_TIMEOUT;
    if (pending_.empty()) return VFW_E_WRONG_STATE;  // flushing, nothing left to hand back
    next = pending_.front();
    pending_.pop_front();
    flushing = flushing_;
  }
  // The sample goes back to the caller with the reference taken in Request.
  *sample = next.sample;
  *user = next.user;
  next.sample->Release();
  if (flushing) return VFW_E_WRONG_STATE;
  return ReadIntoSample(next.sample);
}

STDMETHODIMP ReaderPin::Reader::SyncReadAligned(IMediaSample* sample) {
  if (!sample) return E_POINTER;
  return ReadIntoSample(sample);
}

// Takes plain byte positions, not scaled times, and bypasses the queue. The count is not passed
// on, so a short read shows only in the result code. A null buffer is accepted when length is 0.
STDMETHODIMP ReaderPin::Reader::SyncRead(LONGLONG position, LONG length, BYTE* buffer) {
  if (!buffer && length > 0) return E_POINTER;
  if (position < 0 || length < 0) return E_INVALIDARG;
  LONG got = 0;
  return pin_->filter_->source().ReadAt(position, length, buffer, &got);
}

STDMETHODIMP ReaderPin::Reader::Length(LONGLONG* total, LONGLONG* available) {
  LONGLONG n = pin_->filter_->source().Length();
  if (total) *total = n;
  if (available) *available = n;
  return S_OK;
}

STDMETHODIMP ReaderPin::Reader::BeginFlush() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Queued samples are not dropped here: WaitForNext hands them back, so the requester can account
  // for each one.
  flushing_ = true;
  changed_.notify_all();
  return S_OK;
}

STDMETHODIMP ReaderPin::Reader::EndFlush() {
  std::lock_guard<std::mutex> lock(mutex_);
  // No signal is needed, because clearing the flag cannot make a waiting call ready.
  flushing_ = false;
  return S_OK;
}

}  // namespace

// The new filter's count already stands at one, so it is handed over without AddRef. With a null
// source, *filter is set to null.
HRESULT CreateAsyncReaderFilter(std::shared_ptr<ByteSource> source, const GUID& subtype,
                                IBaseFilter** filter) {
  if (!filter) return E_POINTER;
  *filter = nullptr;
  if (!source) return E_INVALIDARG;
  *filter = new ReaderFilter(std::move(source), subtype);
  return S_OK;
}

}  // namespace engine
