/*
 * Holds the process-wide skin settings and looks after the starts and shut-downs of GDI+. A
 * successful start puts its token on a list of running starts, and a shut-down takes the token off
 * before it calls GDI+, so one start is ended at most once. The list and the two counters are used
 * under a single lock. InitSkinModule sets the default settings and makes the skin's own start,
 * which ReleaseSkinModule ends.
 */
#include "skin/skin_module.h"

#include <algorithm>
#include <vector>

#include "drawing/gdiplus_flat.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdiplusStartup,
             (ULONG_PTR * token, const GdiplusStartupInput* input, GdiplusStartupOutput* output));
GDIPLUS_FLAT(void, GdiplusShutdown, (ULONG_PTR token));
}  // namespace
}  // namespace flat
}  // namespace drawing

namespace skin {

int SkinChildControls = 0;
int TransparentChildControls = 0;
int VeilAlpha = 0;
COLORREF ThemeColor = 0;
int TrackBarStyle = 0;
COLORREF CaptionColor = 0;
drawing::Bytes CaptionPicture;
int PictureStyle = 0;
HICON WindowIcon = nullptr;
int FirstSizePending = 0;
ULONG_PTR GdiplusToken = 0;
ULONG_PTR SkinGdiplusToken = 0;

namespace {

constexpr WORD kWindowIconResource = 129;
constexpr char kDefaultIconName[] = "DEFAULT_ICON";

// Starts and shut-downs are rare and may come from the exit routine's thread.
CRITICAL_SECTION& LifetimeLock() {
  // Made on the heap and never deleted, so code that runs late in the process's exit can still
  // enter it.
  static CRITICAL_SECTION* section = [] {
    auto* s = new CRITICAL_SECTION;
    InitializeCriticalSection(s);
    return s;
  }();
  return *section;
}

class Guard {
 public:
  Guard() { EnterCriticalSection(&LifetimeLock()); }
  ~Guard() { LeaveCriticalSection(&LifetimeLock()); }
};

// Tokens of starts that are still running: a token leaves the list at its one shut-down, so a
// later request naming it finds nothing to do.
std::vector<ULONG_PTR>& RunningTokens() {
  static std::vector<ULONG_PTR>* tokens = new std::vector<ULONG_PTR>();
  return *tokens;
}

int g_startsMade = 0;
int g_shutdownsMade = 0;

HICON LoadWindowIcon() {
  HMODULE module = GetModuleHandleA(nullptr);
  HICON icon = LoadIconA(module, MAKEINTRESOURCEA(kWindowIconResource));
  if (!icon) icon = LoadIconA(module, kDefaultIconName);
  return icon;
}

}  // namespace

COLORREF DefaultWindowColor() { return GetSysColor(COLOR_BTNFACE); }

ULONG_PTR StartGdiplus(uint32_t version) {
  Guard guard;
  drawing::flat::GdiplusStartupInput input{version, nullptr, FALSE, FALSE};
  ULONG_PTR token = 0;
  ++g_startsMade;
  // A failed start still counts in g_startsMade, returns 0 and leaves GdiplusToken at 0.
  if (drawing::flat::GdiplusStartup(&token, &input, nullptr) != drawing::Ok) token = 0;
  if (token) RunningTokens().push_back(token);
  GdiplusToken = token;
  return token;
}

void StopGdiplus(ULONG_PTR token) {
  Guard guard;
  if (!token) return;
  auto& running = RunningTokens();
  auto it = std::find(running.begin(), running.end(), token);
  if (it == running.end()) return;  // already shut down
  running.erase(it);
  if (GdiplusToken == token) GdiplusToken = 0;
  ++g_shutdownsMade;
  drawing::flat::GdiplusShutdown(token);
}

void StopGdiplus() {
  ULONG_PTR token;
  {
    Guard guard;
    token = GdiplusToken;
    // Cleared under the lock, so of two callers only the first gets the token; the other passes on
    // 0, which does nothing.
    GdiplusToken = 0;
  }
  StopGdiplus(token);
}

bool GdiplusRunning() {
  Guard guard;
  return !RunningTokens().empty();
}

int GdiplusStartsMade() {
  Guard guard;
  return g_startsMade;
}

int GdiplusShutdownsMade() {
  Guard guard;
  return g_shutdownsMade;
}

int InitSkinModule() {
  {
    // StartGdiplus enters the same lock again, which a critical section allows to the thread that
    // owns it.
    Guard guard;
    // One running start per process: a second initialisation keeps the first one's GDI+.
    const bool running = SkinGdiplusToken && std::find(RunningTokens().begin(), RunningTokens().end(),
                                                        SkinGdiplusToken) != RunningTokens().end();
    if (!running) SkinGdiplusToken = StartGdiplus();
  }
  if (!WindowIcon) WindowIcon = LoadWindowIcon();
  FirstSizePending = 1;
  SkinChildControls = 1;
  VeilAlpha = 160;
  ThemeColor = 0xDDCA22;
  TrackBarStyle = 1;
  return 0;
}

// SkinGdiplusToken keeps its value, but the token has left the running list, so a later
// InitSkinModule starts GDI+ anew.
void ReleaseSkinModule() { StopGdiplus(SkinGdiplusToken); }

}  // namespace skin
