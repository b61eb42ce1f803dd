// Figures for the media engine against a minimal DirectShow graph that plays
// the same clips through the GDI Video Renderer:
//   - frames painted per second against the clip's 25, and CPU time per second
//     of playback, for 1280x720 and 1920x1080 clips in a window of the
//     player's normal size and at full screen (each measured twice: frames
//     counted by reading the window back, CPU alone without the reading),
//   - time from Open to the first painted frame (720p, the clip's own size),
//   - seek latency while paused (until the sought frame is on screen).
// The clips show their frame number in binary along the bottom, which is how
// both players' windows are read back.
#include <windows.h>
#include <dshow.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/media_engine.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPlaySeconds = 6;
constexpr double kClipRate = 25;
// The engine's place in the player's normal window.
constexpr int kNormalWidth = 1063, kNormalHeight = 598;

std::wstring ClipPath(const wchar_t* name = L"big.avi") {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring dir(exe);
  dir.resize(dir.find_last_of(L'\\') + 1);
  return dir + L"media\\" + name;
}

double CpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto seconds = [](const FILETIME& f) {
    return ((static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / f.QuadPart;
}

void Pump(DWORD ms) {
  DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
  } while (GetTickCount() - start < ms);
}

// Pumps until pred() holds; seconds taken, or -1 after `limit` seconds.
double TimeUntil(const std::function<bool()>& pred, double limit = 10) {
  double start = Now();
  while (!pred()) {
    if (Now() - start > limit) return -1;
    Pump(1);
  }
  return Now() - start;
}

// Where a player put the picture in its window.
struct Placement {
  int left = 0, top = 0, width = kWidth, height = kHeight;
};

// The frame number of the clip as painted at `at` in `window`, -1 if unreadable:
// eight blocks across the strip along the bottom fifth of the picture.
int FrameNumber(HWND window, const Placement& at = Placement()) {
  HDC dc = GetDC(window);
  int n = 0;
  for (int k = 0; k < 8 && n >= 0; ++k) {
    COLORREF c = GetPixel(dc, at.left + (2 * k + 1) * at.width / 16, at.top + at.height * 9 / 10);
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (r > 160 && g > 160 && b > 160)
      n = (n << 1) | 1;
    else if (r < 90 && g < 90 && b < 90)
      n = n << 1;
    else
      n = -1;
  }
  ReleaseDC(window, dc);
  return n;
}

bool ShowsPicture(HWND window) {
  HDC dc = GetDC(window);
  COLORREF c = GetPixel(dc, 320, 144);  // the red quadrant
  ReleaseDC(window, dc);
  return GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90;
}

HWND MakeHost(const char* title, int width = kWidth, int height = kHeight) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = "EngineBenchHost";
    RegisterClassA(&wc);
    registered = true;
  }
  HWND w = CreateWindowExA(0, "EngineBenchHost", title, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width,
                           height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  Pump(50);
  return w;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Figures {
  double cpuPerSecond = -1;  // CPU seconds per second of playback
  double firstFrame = -1;    // seconds, median
  double seek = -1;          // seconds, median
};

const long kSeekTargets[] = {6000, 2000, 8000, 1000, 5000, 3000, 7000};

// The engine, in a window of the clip's size.
Figures MeasureEngine() {
  Figures f;
  HWND host = MakeHost("engine");
  RECT rc{0, 0, kWidth, kHeight};
  HWND window = engine::CreateMediaEngineWindow(host, 1, rc);
  engine::IMediaEngine* e = engine::MediaEngineFromWindow(window);
  std::string path;
  {
    std::wstring w = ClipPath();
    int n = WideCharToMultiByte(936, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
    path.resize(n - 1);
    WideCharToMultiByte(936, 0, w.c_str(), -1, &path[0], n, nullptr, nullptr);
  }

  std::vector<double> opens;
  for (int i = 0; i < 5; ++i) {
    e->Close();
    Pump(100);
    double start = Now();
    e->Open(path);
    double t = TimeUntil([&] { return ShowsPicture(window); });
    if (t >= 0) opens.push_back(Now() - start);
  }
  f.firstFrame = Median(opens);

  e->Close();
  Pump(100);
  e->Open(path);
  TimeUntil([&] { return ShowsPicture(window); });
  Pump(300);
  double cpu0 = CpuSeconds(), wall0 = Now();
  Pump(kPlaySeconds * 1000);
  f.cpuPerSecond = (CpuSeconds() - cpu0) / (Now() - wall0);

  e->Pause();
  TimeUntil([&] { return e->GetState() == engine::kStatePaused; });
  Pump(300);
  std::vector<double> seeks;
  for (long target : kSeekTargets) {
    int frame = static_cast<int>(target * 25 / 1000) % 256;
    double start = Now();
    e->SetPosition(target);
    double t = TimeUntil([&] { return std::abs(FrameNumber(window) - frame) <= 1; }, 5);
    if (t >= 0) seeks.push_back(Now() - start);
  }
  f.seek = Median(seeks);
  e->Close();
  DestroyWindow(host);
  return f;
}

template <class T>
void Release(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

// A plain graph: the GDI Video Renderer added first, then RenderFile.
struct ReferenceGraph {
  IGraphBuilder* graph = nullptr;
  IMediaControl* control = nullptr;
  IMediaSeeking* seeking = nullptr;
  IVideoWindow* video = nullptr;
  HWND window = nullptr;  // the renderer's window inside the host

  bool Open(HWND host, const std::wstring& path, int width = kWidth, int height = kHeight) {
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                reinterpret_cast<void**>(&graph))))
      return false;
    IBaseFilter* renderer = nullptr;
    CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                     reinterpret_cast<void**>(&renderer));
    if (!renderer) return false;
    graph->AddFilter(renderer, L"GDI renderer");
    renderer->Release();
    if (FAILED(graph->RenderFile(path.c_str(), nullptr))) return false;
    graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control));
    graph->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&seeking));
    graph->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(&video));
    video->put_Owner(reinterpret_cast<OAHWND>(host));
    video->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS);
    video->SetWindowPosition(0, 0, width, height);
    video->put_Visible(OATRUE);
    window = GetWindow(host, GW_CHILD);
    return control && seeking && window;
  }
  void Close() {
    if (control) control->Stop();
    if (video) {
      video->put_Visible(OAFALSE);
      video->put_Owner(0);
    }
    Release(video);
    Release(seeking);
    Release(control);
    Release(graph);
    window = nullptr;
  }
};

Figures MeasureReference() {
  Figures f;
  HWND host = MakeHost("reference");
  std::wstring path = ClipPath();
  std::vector<double> opens;
  for (int i = 0; i < 5; ++i) {
    ReferenceGraph g;
    double start = Now();
    if (!g.Open(host, path)) {
      g.Close();
      continue;
    }
    g.control->Run();
    double t = TimeUntil([&] { return ShowsPicture(g.window); });
    if (t >= 0) opens.push_back(Now() - start);
    g.Close();
    Pump(100);
  }
  f.firstFrame = Median(opens);

  ReferenceGraph g;
  if (g.Open(host, path)) {
    g.control->Run();
    TimeUntil([&] { return ShowsPicture(g.window); });
    Pump(300);
    double cpu0 = CpuSeconds(), wall0 = Now();
    Pump(kPlaySeconds * 1000);
    f.cpuPerSecond = (CpuSeconds() - cpu0) / (Now() - wall0);

    g.control->Pause();
    Pump(300);
    std::vector<double> seeks;
    for (long target : kSeekTargets) {
      int frame = static_cast<int>(target * 25 / 1000) % 256;
      LONGLONG t100 = static_cast<LONGLONG>(target) * 10000;
      double start = Now();
      g.seeking->SetPositions(&t100, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning);
      double t = TimeUntil([&] { return std::abs(FrameNumber(g.window) - frame) <= 1; }, 5);
      if (t >= 0) seeks.push_back(Now() - start);
    }
    f.seek = Median(seeks);
  }
  g.Close();
  DestroyWindow(host);
  return f;
}

// The picture of a clip of w x h fitted into a window of ww x wh, keeping its shape.
Placement Fit(int w, int h, int ww, int wh) {
  Placement p;
  if (static_cast<long long>(ww) * h <= static_cast<long long>(wh) * w) {
    p.width = ww;
    p.height = static_cast<int>(static_cast<long long>(ww) * h / w);
  } else {
    p.height = wh;
    p.width = static_cast<int>(static_cast<long long>(wh) * w / h);
  }
  p.left = (ww - p.width) / 2;
  p.top = (wh - p.height) / 2;
  return p;
}

// One player playing a clip in a window of a given size.
struct Playback {
  std::function<bool()> start;  // opens and plays
  std::function<void()> stop;
  std::function<HWND()> window;  // where the picture is painted
  Placement placement;
};

struct Rate {
  double framesPerSecond = -1;  // distinct frames seen on screen
  double cpuPerSecond = -1;
};

// True once the picture reads as a frame number.
bool WaitForPicture(Playback& p) {
  return TimeUntil([&] { return FrameNumber(p.window(), p.placement) >= 0; }) >= 0;
}

Rate MeasureRate(Playback& p) {
  Rate r;
  // CPU alone: nothing reads the window meanwhile.
  if (!p.start() || !WaitForPicture(p)) return r;
  Pump(300);
  double cpu0 = CpuSeconds(), wall0 = Now();
  Pump(kPlaySeconds * 1000);
  r.cpuPerSecond = (CpuSeconds() - cpu0) / (Now() - wall0);
  p.stop();
  Pump(200);
  // Frames: the window read as often as the pump allows. A number counts when it
  // follows the last one by a plausible step (a read during a paint can mix two).
  if (!p.start() || !WaitForPicture(p)) return r;
  int last = -1, frames = 0;
  const double start = Now();
  while (Now() - start < kPlaySeconds) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    int n = FrameNumber(p.window(), p.placement);
    if (n < 0 || n == last) continue;
    int step = last < 0 ? 0 : (n - last + 256) % 256;
    if (last >= 0 && step > 12) continue;
    if (last >= 0) ++frames;
    last = n;
  }
  r.framesPerSecond = frames / (Now() - start);
  p.stop();
  Pump(200);
  return r;
}

std::string ToCp936(const std::wstring& w) {
  int n = WideCharToMultiByte(936, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? n - 1 : 0, '\0');
  if (n > 1) WideCharToMultiByte(936, 0, w.c_str(), -1, &out[0], n, nullptr, nullptr);
  return out;
}

Rate EngineRate(const std::wstring& clip, int clipW, int clipH, int ww, int wh) {
  HWND host = MakeHost("engine", ww, wh);
  RECT rc{0, 0, ww, wh};
  HWND window = engine::CreateMediaEngineWindow(host, 1, rc);
  engine::IMediaEngine* e = engine::MediaEngineFromWindow(window);
  const std::string path = ToCp936(clip);
  Playback p;
  p.start = [&] {
    e->Open(path);
    return true;
  };
  p.stop = [&] { e->Close(); };
  p.window = [&] { return window; };
  p.placement = Fit(clipW, clipH, ww, wh);
  Rate r = MeasureRate(p);
  DestroyWindow(host);
  Pump(100);
  return r;
}

Rate ReferenceRate(const std::wstring& clip, int ww, int wh) {
  HWND host = MakeHost("reference", ww, wh);
  ReferenceGraph g;
  Playback p;
  p.start = [&] {
    if (!g.Open(host, clip, ww, wh)) return false;
    g.control->Run();
    return true;
  };
  p.stop = [&] { g.Close(); };
  p.window = [&] { return g.window; };
  p.placement = Placement{0, 0, ww, wh};  // the renderer fills its window
  Rate r = MeasureRate(p);
  g.Close();
  DestroyWindow(host);
  Pump(100);
  return r;
}

void Report(const char* what, double engineValue, double referenceValue, double scale, const char* unit) {
  if (engineValue < 0 || referenceValue <= 0) {
    std::printf("%-34s engine %9.1f %s, reference %9.1f %s, ratio n/a\n", what, engineValue * scale, unit,
                referenceValue * scale, unit);
    return;
  }
  std::printf("%-34s engine %9.1f %s, reference %9.1f %s, ratio %.2f\n", what, engineValue * scale, unit,
              referenceValue * scale, unit, engineValue / referenceValue);
}

}  // namespace

int main() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (GetFileAttributesW(ClipPath().c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::printf("missing %ls\n", ClipPath().c_str());
    return 1;
  }
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  const struct {
    const wchar_t* file;
    int width, height;
  } clips[] = {{L"big.avi", 1280, 720}, {L"big1080.avi", 1920, 1080}};
  const struct {
    const char* name;
    int width, height;
  } places[] = {{"normal window", kNormalWidth, kNormalHeight}, {"full screen", screenW, screenH}};
  std::printf("MJPEG at %.0f fps; engine against the GDI Video Renderer graph (ratio = engine / reference)\n", kClipRate);
  for (const auto& clip : clips) {
    for (const auto& place : places) {
      Rate eng = EngineRate(ClipPath(clip.file), clip.width, clip.height, place.width, place.height);
      Rate ref = ReferenceRate(ClipPath(clip.file), place.width, place.height);
      std::printf("%dx%d in the %s (%dx%d):\n", clip.width, clip.height, place.name, place.width, place.height);
      std::printf("  frames painted per second: engine %5.1f (%.2f of the clip's rate), reference %5.1f (%.2f)\n",
                  eng.framesPerSecond, eng.framesPerSecond / kClipRate, ref.framesPerSecond,
                  ref.framesPerSecond / kClipRate);
      Report("  CPU time per second of playback", eng.cpuPerSecond, ref.cpuPerSecond, 1000, "ms");
      std::fflush(stdout);
    }
  }
  Figures reference = MeasureReference();
  Figures eng = MeasureEngine();
  std::printf("1280x720 at its own size:\n");
  Report("  CPU time per second of playback", eng.cpuPerSecond, reference.cpuPerSecond, 1000, "ms");
  Report("  Open to first painted frame", eng.firstFrame, reference.firstFrame, 1000, "ms");
  Report("  seek latency while paused (median)", eng.seek, reference.seek, 1000, "ms");
  CoUninitialize();
  return 0;
}
