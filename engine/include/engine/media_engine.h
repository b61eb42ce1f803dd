// The media engine: a child window that opens a file or an HTTP(S) address,
// decodes it and paints the pictures itself, driven through numbered methods
// and numbered settings whose values are texts.
//
// All texts (paths, addresses, setting values) are code page 936 byte strings.
// Every method is called on the thread that owns the engine's window and
// returns at once: opening, seeking and closing run on the engine's own
// threads, so a slow network address never holds up the caller.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Numbers of the by-number call (IMediaEngine::Call).
enum MethodNumber : int {
  kMethodOpen = 0,            // (path or address)
  kMethodClose = 1,           // ()
  kMethodPlay = 2,            // ()
  kMethodPause = 3,           // ()
  kMethodSetCustomLogo = 5,   // (bitmap handle)
  kMethodGetState = 6,        // () -> state
  kMethodGetDuration = 7,     // () -> milliseconds
  kMethodGetPosition = 8,     // () -> milliseconds
  kMethodSetPosition = 9,     // (milliseconds)
  kMethodGetVolume = 12,      // () -> 0..1000
  kMethodSetVolume = 13,      // (0..1000)
  kMethodGetConfig = 16,      // (setting) -> text
  kMethodSetConfig = 17,      // (setting, text)
};

// Setting numbers. Values are texts; unknown settings are kept and read back.
enum SettingNumber : int {
  kSettingCodecFolder = 2,           // kept and read back
  kSettingAspectRatio = 204,         // "w;h" ("0;0" = the picture's own shape), e.g. "16;9", "2.35;1"
  kSettingTrimBlackBorders = 207,    // "1" cuts black borders off the picture
  kSettingBrightness = 214,          // 0..100, 50 = unchanged
  kSettingContrast = 215,            // 0..100, 50 = unchanged
  kSettingSaturation = 216,          // 0..100, 50 = unchanged
  kSettingHue = 217,                 // 0..100, 50 = unchanged (0 and 100 turn the hue half way round)
  kSettingMirrorFlip = 302,          // "1" flips left and right
  kSettingVerticalFlip = 303,        // "1" flips top and bottom
  kSettingRotation = 304,            // degrees clockwise, any integer (taken to the nearest quarter turn)
  kSettingAudioTracksListable = 401, // read only: "1" when the media's audio tracks can be chosen
  kSettingAudioTrackNames = 402,     // read only: track names separated by ";"
  kSettingAudioTrack = 403,          // current audio track, from "0"
  kSettingSoundChannel = 404,        // "0" stereo, "1" left, "2" right, "3" both mixed
  kSettingOsdEnabled = 602,          // "1" shows the on-screen text, "0" hides it
  kSettingOsdFontSize = 606,         // on-screen text height in pixels
  kSettingOsdMargin = 607,           // distance of the text from the top-left corner, pixels
  kSettingOsdText = 612,             // the on-screen text; "" removes it
  kSettingOsdOutline = 621,          // "1" draws a dark outline round the text
  kSettingHttpCookie = 1105,         // Cookie header value sent to the host being played
};

// GetState values.
enum EngineState : int {
  kStateIdle = 0,     // nothing open: after Close, a failed open and the end of the media
  kStateOpening = 1,
  kStatePaused = 2,
  kStatePlaying = 3,
};

// Events reported through the event handler, on the window's thread.
enum EventNumber : int {
  kEventStateChanged = 1,  // values: new state, previous state
  kEventOpenFinished = 6,  // value: 0 when the media opened, else the failure code (an HRESULT)
};

using EventHandler = std::function<void(int event, const std::vector<long>& values)>;

// An argument or result of the by-number call: an integer or a text.
struct EngineValue {
  enum Kind { kNone, kInteger, kText };
  Kind kind = kNone;
  long long integer = 0;
  std::string text;

  EngineValue() = default;
  EngineValue(int v) : kind(kInteger), integer(v) {}
  EngineValue(long v) : kind(kInteger), integer(v) {}
  EngineValue(long long v) : kind(kInteger), integer(v) {}
  EngineValue(const char* v) : kind(kText), text(v ? v : "") {}
  EngineValue(std::string v) : kind(kText), text(std::move(v)) {}

  // An integer as is, a text read as a decimal number (0 when it is none).
  long long AsInteger() const;
  // A text as is, an integer in decimal.
  std::string AsText() const;
};

class IMediaEngine {
 public:
  virtual ~IMediaEngine() = default;

  // Opens a local path or an http:// or https:// address and plays it.
  // Other schemes (rtsp, ftp, mms, ed2k, ...) fail: the state goes back to 0.
  virtual void Open(const std::string& pathOrUrl) = 0;
  virtual void Close() = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // The picture shown while nothing plays; the engine keeps the handle, the caller the bitmap.
  virtual void SetCustomLogo(std::intptr_t bitmap) = 0;
  virtual int GetState() = 0;
  virtual long GetDuration() = 0;
  virtual long GetPosition() = 0;
  virtual void SetPosition(long milliseconds) = 0;
  virtual int GetVolume() = 0;
  virtual void SetVolume(int volume) = 0;
  virtual std::string GetConfig(int setting) = 0;
  virtual void SetConfig(int setting, const std::string& value) = 0;
  // Replaces the event handler (an empty one drops events).
  virtual void SetEventHandler(EventHandler handler) = 0;

  // The by-number call: runs method `method` with `args` and stores what it
  // returns in *result (kNone for methods without a result). False for an
  // unknown method number or too few arguments; nothing is called then.
  bool Call(int method, const std::vector<EngineValue>& args, EngineValue* result = nullptr);
};

// The window class of the engine ("MediaEngineWindow"), registered on first use.
extern const char kMediaEngineWindowClass[];

// Creates the engine as a visible child window of `parent` with control id `id`,
// placed at `rect` (parent client coordinates). Returns 0 on failure. The engine
// lives until its window is destroyed.
HWND CreateMediaEngineWindow(HWND parent, int id, const RECT& rect);

// The engine behind a window made by CreateMediaEngineWindow, else nullptr.
IMediaEngine* MediaEngineFromWindow(HWND window);

}  // namespace engine
