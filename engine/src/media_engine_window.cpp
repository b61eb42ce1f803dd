// MediaEngine: the engine as a child window. Methods run on the window's
// thread and never wait: a PlaybackSession does the work of each opened
// medium on its own thread and reports back through posted messages.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "code_page.h"
#include "engine/media_engine.h"
#include "engine_painter.h"
#include "engine_settings.h"
#include "frame_exchange.h"
#include "media_address.h"
#include "playback_session.h"

namespace engine {

const char kMediaEngineWindowClass[] = "MediaEngineWindow";

namespace {

const UINT kMsgFrame = WM_APP + 0x301;    // a new frame waits
const UINT kMsgSession = WM_APP + 0x302;  // wParam session id, lParam SessionNotice
const UINT kMsgEvents = WM_APP + 0x303;   // queued events to hand to the host
const int kEngineSlot = 0;                // window extra bytes: the MediaEngine

// Wait at window destruction for sessions to let go of their graphs.
const DWORD kShutdownWaitMs = 3000;

}  // namespace

// One object per window, made and deleted by EngineWindowProc. At most one session is held at a
// time; settings_, volume_ and the logo outlive it and are handed to the next one by Open.
// Pictures come in through frames_, which is shared with the session, and news for the host leaves
// through events_.
class MediaEngine : public IMediaEngine {
 public:
  explicit MediaEngine(HWND window)
      : window_(window), frames_(std::make_shared<FrameExchange>(window, kMsgFrame)) {}

  ~MediaEngine() override { StopSession(); }

  // The old session is stopped first, even when the new address turns out to be unsupported. Such
  // an address gets no session: the failure is queued as an event like any other open result.
  void Open(const std::string& pathOrUrl) override {
    StopSession();
    MediaAddress address = ClassifyAddress(pathOrUrl);
    if (address.kind != AddressKind::kLocalFile && address.kind != AddressKind::kHttp) {
      QueueEvent(kEventOpenFinished, {kUnsupportedAddress});
      NoteState();
      Repaint();
      return;
    }
    SessionSetup setup;
    setup.id = ++lastSessionId_;
    setup.address = address;
    setup.cookie = settings_.Get(kSettingHttpCookie);
    setup.volume = volume_;
    setup.soundChannel = settings_.SoundChannel();
    setup.frames = frames_;
    setup.notifyWindow = window_;
    setup.notifyMessage = kMsgSession;
    // The exchange learns the new id and the picture options before Start, because the session's
    // thread may use the exchange as soon as it runs.
    frames_->BeginSession(setup.id);
    frames_->SetOptions(settings_.Picture());
    session_ = PlaybackSession::Start(setup);
    NoteState();
    Repaint();
  }

  void Close() override {
    StopSession();
    NoteState();
    Repaint();
  }

  void Play() override {
    if (session_) session_->Play();
  }

  void Pause() override {
    if (session_) session_->Pause();
  }

  void SetCustomLogo(std::intptr_t bitmap) override {
    HBITMAP handle = reinterpret_cast<HBITMAP>(bitmap);
    // The handle is kept just as a mark that a logo is set (PaintInto tests it for null); painting
    // uses the Picture made from it here.
    logoHandle_ = handle;
    logo_ = PictureFromBitmap(handle);
    Repaint();
  }

  int GetState() override { return session_ ? session_->State() : kStateIdle; }
  long GetDuration() override { return Active() ? session_->Duration() : 0; }
  long GetPosition() override { return Active() ? session_->Position() : 0; }

  void SetPosition(long milliseconds) override {
    if (Active()) session_->Seek(milliseconds);
  }

  int GetVolume() override { return volume_; }

  void SetVolume(int volume) override {
    // Values outside 0 to 1000 are pulled to the nearer end, so 1200 becomes 1000. Without a
    // session the value waits in volume_ for the next Open.
    volume_ = std::clamp(volume, 0, 1000);
    if (session_) session_->SetVolume(volume_);
  }

  std::string GetConfig(int setting) override {
    switch (setting) {
      case kSettingAudioTracksListable:
        return Tracks().listable ? "1" : "0";
      case kSettingAudioTrackNames: {
        AudioTracks t = Tracks();
        std::string names;
        // The separator goes before each name but the first: two names "A" and "B" give "A;B", and
        // no tracks give an empty string.
        for (size_t i = 0; i < t.names.size(); ++i) names += (i ? ";" : "") + t.names[i];
        return names;
      }
      case kSettingAudioTrack: {
        AudioTracks t = Tracks();
        // Without a listable track choice, the number last written by the host is returned
        // instead.
        return t.listable ? std::to_string(t.current) : settings_.Get(setting);
      }
      default:
        return settings_.Get(setting);
    }
  }

  void SetConfig(int setting, const std::string& value) override {
    if (setting == kSettingAudioTracksListable || setting == kSettingAudioTrackNames) return;  // read only
    // Stored before the switch, since the cases below read the new value back through settings_.
    settings_.Set(setting, value);
    switch (setting) {
      case kSettingAspectRatio:
      case kSettingTrimBlackBorders:
      case kSettingBrightness:
      case kSettingContrast:
      case kSettingSaturation:
      case kSettingHue:
      case kSettingMirrorFlip:
      case kSettingVerticalFlip:
      case kSettingRotation:
        frames_->SetOptions(settings_.Picture());
        Repaint();
        break;
      case kSettingOsdEnabled:
      case kSettingOsdFontSize:
      case kSettingOsdMargin:
      case kSettingOsdOutline:
      case kSettingOsdText:
        Repaint();
        break;
      case kSettingSoundChannel:
        if (session_) session_->SetSoundChannel(settings_.SoundChannel());
        break;
      case kSettingAudioTrack:
        if (session_) session_->SelectAudioTrack(settings_.AudioTrack());
        break;
      default:
        break;
    }
  }

  void SetEventHandler(EventHandler handler) override { handler_ = std::move(handler); }

  // Window procedure for everything after creation.
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        RECT place;
        // Only a new frame waits: the picture alone, where the bands stay as painted.
        const bool pictureOnly = frameOnly_ && painter_.PicturePlace(&place) && ps.rcPaint.left >= place.left &&
                                 ps.rcPaint.top >= place.top && ps.rcPaint.right <= place.right &&
                                 ps.rcPaint.bottom <= place.bottom;
        // Cleared before painting, so that a later paint with another cause is not taken for a
        // frame's. The area test above is needed as well: the update region may have grown beyond
        // the picture, for example where another window moved away.
        frameOnly_ = false;
        // PaintFrameOnly returns false when it could not paint, and the whole scene is then
        // painted instead.
        if (!pictureOnly || !PaintFrameOnly(dc)) PaintInto(dc);
        EndPaint(window_, &ps);
        return 0;
      }
      case WM_ERASEBKGND:
        // Reports the background as erased; together with the null class brush this keeps the
        // window from flashing between frames.
        return 1;
      case WM_SIZE:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
      case kMsgFrame:
        frames_->TakeFrameNotice();
        if (Active()) PaintNewFrame();
        return 0;
      case kMsgSession:
        OnSessionNotice(static_cast<std::uint64_t>(wParam), static_cast<int>(lParam));
        return 0;
      case kMsgEvents:
        DeliverEvents();
        return 0;
      case WM_DESTROY:
        // The session is stopped while the window still exists. Dropping the handler keeps queued
        // events from reaching a host that is tearing down, and the wait for session threads is
        // capped at kShutdownWaitMs.
        StopSession();
        handler_ = nullptr;
        PlaybackSession::WaitForAllToEnd(kShutdownWaitMs);
        return 0;
      default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
  }

 private:
  // A session can be held and yet be idle: it has failed or ended, but its notice has not been
  // handled yet. Such a session counts as absent here.
  bool Active() const { return session_ && session_->State() != kStateIdle; }

  AudioTracks Tracks() const { return Active() ? session_->Tracks() : AudioTracks(); }

  // Does nothing without a session, so Open, Close, WM_DESTROY and the destructor can call it in
  // any order.
  void StopSession() {
    if (!session_) return;
    session_->Stop();
    session_.reset();
    frames_->EndSession();
  }

  void OnSessionNotice(std::uint64_t id, int notice) {
    // Ids tell sessions apart: if session 1 is closed and Open starts session 2, a notice of
    // session 1 still in the message queue carries id 1 and is dropped.
    if (!session_ || session_->id() != id) return;  // a closed session's late word
    // The result is read before StopSession below lets go of the session.
    if (notice == kNoticeOpenFinished) QueueEvent(kEventOpenFinished, {static_cast<long>(session_->OpenResult())});
    if (session_->State() == kStateIdle) {
      // Failed to open or played to the end: back to the logo.
      StopSession();
      Repaint();
    } else if (notice == kNoticeOpenFinished) {
      // Settings written while the medium opened apply now.
      session_->SetSoundChannel(settings_.SoundChannel());
      session_->SetVolume(volume_);
    }
    NoteState();
  }

  // Queues a change only when the state differs from the one last queued, so callers may call it
  // after every step that might have changed it. The event carries the new state first, then the
  // old one.
  void NoteState() {
    int now = GetState();
    if (now == reportedState_) return;
    QueueEvent(kEventStateChanged, {static_cast<long>(now), static_cast<long>(reportedState_)});
    reportedState_ = now;
  }

  // Posts one message when the list goes from empty to one entry; events added before it is
  // handled travel with it. Through the message the host's handler runs outside the method that
  // raised the event.
  void QueueEvent(int event, std::vector<long> values) {
    events_.push_back({event, std::move(values)});
    if (events_.size() == 1) PostMessageW(window_, kMsgEvents, 0, 0);
  }

  void DeliverEvents() {
    std::vector<std::pair<int, std::vector<long>>> due;
    // The list is emptied before the handler runs. A handler that calls Open or Close queues into
    // the fresh list, which posts its own message and leaves this loop undisturbed.
    due.swap(events_);
    for (auto& e : due)
      if (handler_) handler_(e.first, e.second);
  }

  void Repaint() {
    InvalidateRect(window_, nullptr, FALSE);
    // Sends WM_PAINT at once instead of leaving it until the message queue is empty.
    UpdateWindow(window_);
  }

  // A new frame: only the picture's place is painted again, through the window's
  // own paint (painting through GetDC outside it upsets the window order under wine).
  void PaintNewFrame() {
    RECT place;
    if (painter_.PicturePlace(&place)) {
      InvalidateRect(window_, &place, FALSE);
      // Must be set before UpdateWindow, which runs the WM_PAINT handler inside the call.
      frameOnly_ = true;
    } else {
      InvalidateRect(window_, nullptr, FALSE);
    }
    UpdateWindow(window_);
  }

  bool PaintFrameOnly(HDC dc) {
    if (!Active()) return false;
    RECT rc;
    GetClientRect(window_, &rc);
    PaintScene scene;
    scene.aspect = settings_.Aspect();
    scene.osd = settings_.Osd();
    if (scene.osd.enabled) scene.osdText = WideFromCp936(settings_.OsdText());
    bool done = false;
    // The picture is lent for the length of the callback, so painting happens inside it. With no
    // picture shown the callback does not set done, and the caller falls back to the full paint.
    frames_->WithShownPicture([&](const Picture& picture) {
      scene.video = &picture;
      done = painter_.PaintPictureOnly(dc, rc.right, rc.bottom, scene);
    });
    return done;
  }

  void PaintInto(HDC dc) {
    RECT rc;
    GetClientRect(window_, &rc);
    PaintScene scene;
    scene.aspect = settings_.Aspect();
    scene.logo = logoHandle_ ? &logo_ : nullptr;
    scene.osd = settings_.Osd();
    scene.osdText = WideFromCp936(settings_.OsdText());
    bool painted = false;
    if (Active()) {
      painted = frames_->WithShownPicture([&](const Picture& picture) {
        scene.video = &picture;
        painter_.Paint(dc, rc.right, rc.bottom, scene);
      });
    }
    // Reached with no active session, where the logo is shown if one is set, or with an active one
    // that has no picture yet.
    if (!painted) {
      scene.video = nullptr;
      if (Active()) scene.logo = nullptr;  // opening: black until the first frame
      painter_.Paint(dc, rc.right, rc.bottom, scene);
    }
  }

  HWND window_;
  std::shared_ptr<FrameExchange> frames_;
  std::shared_ptr<PlaybackSession> session_;
  std::uint64_t lastSessionId_ = 0;
  EngineSettings settings_;
  int volume_ = 100;
  HBITMAP logoHandle_ = nullptr;
  Picture logo_;
  EnginePainter painter_;
  EventHandler handler_;
  std::vector<std::pair<int, std::vector<long>>> events_;
  // The state last put in an event, which may still be waiting in events_.
  int reportedState_ = kStateIdle;
  bool frameOnly_ = false;  // the pending paint is a new frame's alone
};

namespace {

// The engine lives from WM_NCCREATE to WM_NCDESTROY, with its pointer in the window's extra bytes.
// Messages outside that span, such as WM_GETMINMAXINFO before creation, find a null slot and get
// the default treatment.
LRESULT CALLBACK EngineWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* engine = reinterpret_cast<MediaEngine*>(GetWindowLongPtrW(window, kEngineSlot));
  if (message == WM_NCCREATE) {
    engine = new MediaEngine(window);
    SetWindowLongPtrW(window, kEngineSlot, reinterpret_cast<LONG_PTR>(engine));
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, kEngineSlot, 0);
    delete engine;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (!engine) return DefWindowProcW(window, message, wParam, lParam);
  return engine->Handle(message, wParam, lParam);
}

// The static initializer registers the class once per process; later calls return the same atom,
// or 0 again if that registration failed.
ATOM RegisterEngineClass() {
  static ATOM atom = [] {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = EngineWindowProc;
    // Room for the engine pointer at kEngineSlot; without it SetWindowLongPtrW would fail.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = nullptr;
    wc.lpszClassName = kMediaEngineWindowClass;
    return RegisterClassExA(&wc);
  }();
  return atom;
}

}  // namespace

// The rectangle holds edges in the parent's client coordinates, while the window call wants a
// size: left 10 and right 330 give a width of 320.
HWND CreateMediaEngineWindow(HWND parent, int id, const RECT& rect) {
  if (!RegisterEngineClass()) return nullptr;
  return CreateWindowExA(0, kMediaEngineWindowClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect.left,
                         rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// The class name is checked before the slot is read, because the extra bytes of another kind of
// window hold something else. The comparison ignores case, as window class names do.
IMediaEngine* MediaEngineFromWindow(HWND window) {
  if (!window || !IsWindow(window)) return nullptr;
  char name[64];
  if (!GetClassNameA(window, name, sizeof(name)) || lstrcmpiA(name, kMediaEngineWindowClass) != 0) return nullptr;
  return reinterpret_cast<MediaEngine*>(GetWindowLongPtrW(window, kEngineSlot));
}

}  // namespace engine
