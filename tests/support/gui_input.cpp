// Real input for the GUI test driver: every mouse input with its position, waits for a target
// that can take it, and the input probe's word on where each input went.
#include <windows.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "fw/window.h"
#include "gui_driver.h"
#include "input_probe.h"
#include "test_support.h"

namespace guidriver {

const DWORD kStillOrderMs = fw::kOwnedWindowsRecheckMs + 100;

namespace {

DWORD g_readyTimeoutMs = 10000;          // for the target to be under the point, in front, still
constexpr DWORD kTakenTimeoutMs = 5000;   // for the target's thread to take an input
constexpr DWORD kPollMs = 5;

std::string Describe(HWND hwnd) {
  if (!hwnd) return "(none)";
  // Read without a message: the window's thread may be busy or waiting for this one.
  wchar_t wide[80] = L"";
  const int length = InternalGetWindowText(hwnd, wide, 80);
  char text[240] = "";
  WideCharToMultiByte(936, 0, wide, length, text, sizeof text - 1, nullptr, nullptr);
  RECT r{};
  GetWindowRect(hwnd, &r);
  DWORD pid = 0;
  DWORD thread = GetWindowThreadProcessId(hwnd, &pid);
  char line[400];
  snprintf(line, sizeof line, "%p %s \"%s\" id=0x%lx (%ld,%ld)-(%ld,%ld)%s%s pid=%lu thread=%lu owner=%p",
           (void*)hwnd, ClassOf(hwnd).c_str(), text, (unsigned long)GetWindowLongPtrA(hwnd, GWLP_ID), r.left, r.top,
           r.right, r.bottom, IsWindowVisible(hwnd) ? "" : " hidden",
           (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) ? " topmost" : "", (unsigned long)pid,
           (unsigned long)thread, (void*)GetWindow(hwnd, GW_OWNER));
  return line;
}

bool IsMenuWindow(HWND hwnd) { return ClassOf(hwnd) == "#32768"; }

bool Within(HWND window, HWND top) { return window && (window == top || IsChild(top, window)); }

// A client point of hwnd on the screen; -1 stands for the middle.
POINT ScreenPoint(HWND hwnd, int x, int y) {
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT p = {x == -1 ? client.right / 2 : x, y == -1 ? client.bottom / 2 : y};
  ClientToScreen(hwnd, &p);
  return p;
}

// A client point of hwnd on the screen as it stands (a drag may end outside the window).
POINT ExactScreenPoint(HWND hwnd, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

// Where an input aims: a client point of a window, found on the screen anew while the window
// still moves (a panel placed as it is shown).
struct Aim {
  HWND hwnd;
  int x, y;
  bool exact;  // the point as it stands, -1 included
  POINT Screen() const { return exact ? ExactScreenPoint(hwnd, x, y) : ScreenPoint(hwnd, x, y); }
};

// ---- the probe ----

// The ring the probe DLL writes, and the hooks that make it write. Hooks live as long as the
// thread that set them: one keeper thread sets them all and stays for the life of the process.
class Probe {
 public:
  static Probe& Get() {
    static Probe* probe = new Probe();  // never destroyed: the keeper thread may still wait
    return *probe;
  }

  const std::string& problem() const { return problem_; }
  LONG Count() const { return ring_ ? ring_->count : 0; }

  // The hooks on the thread, set once; false when they cannot be set.
  bool Watch(DWORD thread) {
    if (!problem_.empty()) return false;
    // Thread identifiers come back for new threads: a thread is known by its start time too.
    const ThreadKey key{thread, StartTime(thread)};
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = watched_.find(key);
    if (it != watched_.end()) return it->second;
    requests_.push_back(key);
    wake_.notify_all();
    done_.wait(lock, [&] { return watched_.count(key) != 0; });
    return watched_[key];
  }

  // The complete notes written after the first `after` ones, in order.
  std::vector<inputprobe::Note> Since(LONG after) const {
    std::vector<inputprobe::Note> notes;
    if (!ring_) return notes;
    const LONG count = ring_->count;
    if (count - after > inputprobe::kSlots) after = count - inputprobe::kSlots;
    for (LONG serial = after + 1; serial <= count; ++serial) {
      const inputprobe::Note& note = ring_->notes[(serial - 1) % inputprobe::kSlots];
      if (note.serial != serial) continue;  // still being written
      notes.push_back(note);
    }
    return notes;
  }

 private:
  Probe() {
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(inputprobe::Ring),
                                  inputprobe::kRingName);
    if (mapping_)
      ring_ = static_cast<inputprobe::Ring*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(inputprobe::Ring)));
    if (!ring_) {
      problem_ = "the input ring cannot be made";
      return;
    }
    const std::string path = ProbeDllPath();
    dll_ = LoadLibraryA(path.c_str());
    if (!dll_) {
      problem_ = "the input probe " + path + " cannot be loaded";
      return;
    }
    mouse_ = reinterpret_cast<HOOKPROC>(GetProcAddress(dll_, inputprobe::kMouseHookName));
    keyboard_ = reinterpret_cast<HOOKPROC>(GetProcAddress(dll_, inputprobe::kKeyboardHookName));
    message_ = reinterpret_cast<HOOKPROC>(GetProcAddress(dll_, inputprobe::kMessageHookName));
    if (!mouse_ || !keyboard_ || !message_) {
      problem_ = "the input probe " + path + " lacks its hooks";
      return;
    }
    std::thread([this] { Keep(); }).detach();
  }

  // The DLL beside the build's test support, found from the build folder or, without it, from
  // the folders above this program.
  static std::string ProbeDllPath() {
    const std::string built = testsupport::BuildPath("tests/support/");
    if (!built.empty()) return built + inputprobe::kProbeDllName;
    char exe[MAX_PATH * 2] = "";
    GetModuleFileNameA(nullptr, exe, sizeof exe);
    std::string folder = exe;
    for (;;) {
      const size_t slash = folder.find_last_of("\\/");
      if (slash == std::string::npos) return inputprobe::kProbeDllName;
      folder.resize(slash);
      const std::string candidate = folder + "\\tests\\support\\" + inputprobe::kProbeDllName;
      if (GetFileAttributesA(candidate.c_str()) != INVALID_FILE_ATTRIBUTES) return candidate;
    }
  }

  using ThreadKey = std::pair<DWORD, ULONGLONG>;

  static ULONGLONG StartTime(DWORD thread) {
    HANDLE handle = OpenThread(THREAD_QUERY_INFORMATION, FALSE, thread);
    if (!handle) return 0;
    FILETIME created{}, exited{}, kernel{}, user{};
    GetThreadTimes(handle, &created, &exited, &kernel, &user);
    CloseHandle(handle);
    return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
  }

  void Keep() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return !requests_.empty(); });
      const ThreadKey key = requests_.front();
      const DWORD thread = key.first;
      requests_.pop_front();
      const bool ok = SetWindowsHookExA(WH_MOUSE, mouse_, dll_, thread) &&
                      SetWindowsHookExA(WH_KEYBOARD, keyboard_, dll_, thread) &&
                      SetWindowsHookExA(WH_GETMESSAGE, message_, dll_, thread);
      if (!ok) fprintf(stderr, "gui driver: no input probe on thread %lu (error %lu)\n", thread, GetLastError());
      watched_[key] = ok;
      done_.notify_all();
    }
  }

  std::string problem_;
  HANDLE mapping_ = nullptr;
  inputprobe::Ring* ring_ = nullptr;
  HMODULE dll_ = nullptr;
  HOOKPROC mouse_ = nullptr, keyboard_ = nullptr, message_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<ThreadKey> requests_;
  std::map<ThreadKey, bool> watched_;
};

const char* MessageName(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_NCMOUSEMOVE: return "WM_NCMOUSEMOVE";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP: return "WM_RBUTTONUP";
    case WM_RBUTTONDBLCLK: return "WM_RBUTTONDBLCLK";
    case WM_NCLBUTTONDOWN: return "WM_NCLBUTTONDOWN";
    case WM_NCLBUTTONUP: return "WM_NCLBUTTONUP";
    case WM_NCLBUTTONDBLCLK: return "WM_NCLBUTTONDBLCLK";
    case WM_NCRBUTTONDOWN: return "WM_NCRBUTTONDOWN";
    case WM_NCRBUTTONUP: return "WM_NCRBUTTONUP";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_HOTKEY: return "WM_HOTKEY";
  }
  return "message";
}

bool IsPress(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDOWN || m == WM_RBUTTONDBLCLK ||
         m == WM_NCLBUTTONDOWN || m == WM_NCLBUTTONDBLCLK || m == WM_NCRBUTTONDOWN || m == WM_NCRBUTTONDBLCLK;
}
bool IsRelease(UINT m) {
  return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_NCLBUTTONUP || m == WM_NCRBUTTONUP;
}
bool IsDoubleClick(UINT m) { return m == WM_LBUTTONDBLCLK || m == WM_NCLBUTTONDBLCLK; }

// ---- the window order ----

// The visible top-level windows from the top, with their places.
struct OrderEntry {
  HWND hwnd;
  RECT rect;
  bool operator==(const OrderEntry& o) const { return hwnd == o.hwnd && EqualRect(&rect, &o.rect); }
};

std::vector<OrderEntry> WindowOrder() {
  std::vector<OrderEntry> order;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!IsWindowVisible(w)) continue;
    OrderEntry e{w, {}};
    GetWindowRect(w, &e.rect);
    order.push_back(e);
  }
  return order;
}

// ---- sending ----

// SendInput's absolute coordinates for a screen point (0..65535 across the screen).
LONG Absolute(LONG at, int size) { return MulDiv(at, 65535, size > 1 ? size - 1 : 1); }

INPUT MouseAt(POINT p, DWORD buttonFlags) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = Absolute(p.x, GetSystemMetrics(SM_CXSCREEN));
  in.mi.dy = Absolute(p.y, GetSystemMetrics(SM_CYSCREEN));
  in.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | buttonFlags;
  return in;
}

INPUT Key(WORD vk, bool up) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = (WORD)MapVirtualKeyA(vk, 0);
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN || vk == VK_DELETE || vk == VK_HOME ||
      vk == VK_END || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_INSERT)
    in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  return in;
}

bool Send(std::vector<INPUT> inputs) {
  return SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT)) == inputs.size();
}

bool CursorAt(POINT p) {
  POINT now{};
  return GetCursorPos(&now) && now.x == p.x && now.y == p.y;
}

// The point itself, or its nearest point on the screen (the pointer goes no further).
POINT OnScreen(POINT p) {
  p.x = std::max(0L, std::min(p.x, (LONG)GetSystemMetrics(SM_CXSCREEN) - 1));
  p.y = std::max(0L, std::min(p.y, (LONG)GetSystemMetrics(SM_CYSCREEN) - 1));
  return p;
}

bool MoveTo(POINT p) {
  p = OnScreen(p);
  if (!CursorAt(p) && !Send({MouseAt(p, 0)})) return false;
  // Wine moves the X pointer to a sent position only later; an X pointer left behind would pull
  // the cursor back with the next pointer event X reports (a window moving under it, say).
  SetCursorPos(p.x, p.y);
  return WaitFor([&] { return CursorAt(p); }, 2000);
}

bool MoveNoted(LONG after, DWORD thread, POINT p);

// Moves the pointer to p until the thread has taken a move there. Under wine an X pointer event
// from an earlier warp can come in after a sent move and take its place in the queue (the thread
// then sees a move back where the pointer was): the move is sent again, by way of a point beside
// it, as a hand that moves on would.
bool MoveUntilTaken(POINT p, DWORD thread) {
  p = OnScreen(p);
  constexpr int kTries = 4;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const LONG before = Probe::Get().Count();
    if (attempt == 0) {
      if (!MoveTo(p)) continue;
    } else {
      POINT beside = OnScreen(POINT{p.x + 1, p.y + 1});
      if (beside.x == p.x && beside.y == p.y) beside = POINT{p.x - 1, p.y - 1};
      Send({MouseAt(beside, 0), MouseAt(p, 0)});
      SetCursorPos(p.x, p.y);
    }
    const DWORD wait = attempt + 1 < kTries ? 1000 : kTakenTimeoutMs;
    if (WaitFor([&] { return MoveNoted(before, thread, p); }, wait)) return true;
  }
  return false;
}

// A reason the target cannot take a press at the point now, or nullptr when it can.
const char* NotReady(HWND target, POINT p) {
  if (!IsWindow(target)) return "the target is gone";
  if (!IsWindowVisible(target)) return "the target is hidden";
  HWND top = GetAncestor(target, GA_ROOT);
  if (IsMenuWindow(top)) {
    GUITHREADINFO info = {sizeof info};
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &info) ||
        !(info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)))
      return "the menu's thread is not in menu mode";
  } else if (GetForegroundWindow() != top) {
    return "the target's top window is not in the foreground";
  }
  if (!Within(WindowFromPoint(p), target)) return "another window lies under the point";
  if (!CursorAt(p)) return "the cursor is elsewhere";
  return nullptr;
}

// Waits until the target can take a press at the point it aims at: the pointer there, the target
// under it and in front, the window order (and places) still for kStillOrderMs. *at gets the point.
bool WaitUntilReady(const Aim& aim, const char* what, POINT* at) {
  HWND target = aim.hwnd;
  HWND top = GetAncestor(target, GA_ROOT);
  const DWORD start = GetTickCount();
  std::vector<OrderEntry> order = WindowOrder();
  DWORD stillSince = GetTickCount();
  DWORD lastRaise = 0;
  const char* reason = nullptr;
  POINT p = aim.Screen();
  for (;;) {
    p = aim.Screen();
    *at = p;
    if (!CursorAt(p)) MoveTo(p);
    if (!IsMenuWindow(top) && IsWindow(top) && GetForegroundWindow() != top && GetTickCount() - lastRaise > 500) {
      SetForegroundWindow(top);
      lastRaise = GetTickCount();
    }
    std::vector<OrderEntry> now = WindowOrder();
    if (!(now == order)) {
      order = now;
      stillSince = GetTickCount();
    }
    reason = NotReady(target, p);
    if (!reason && GetTickCount() - stillSince >= kStillOrderMs) return true;
    if (GetTickCount() - start > g_readyTimeoutMs) break;
    WaitFor([] { return false; }, kPollMs);
  }
  if (!reason) reason = "the window order does not keep still";
  ReportInput(std::string(what) + ": " + reason, target, p);
  return false;
}

// A press near the last one within the double-click time would be taken as a double click:
// single presses wait that time out.
struct LastPress {
  POINT at{-10000, -10000};
  DWORD tick = 0;
};
LastPress g_lastPress;

void AwaitSinglePress(POINT p) {
  const DWORD gap = GetDoubleClickTime() + 50;
  if (std::abs(p.x - g_lastPress.at.x) > GetSystemMetrics(SM_CXDOUBLECLK) ||
      std::abs(p.y - g_lastPress.at.y) > GetSystemMetrics(SM_CYDOUBLECLK))
    return;
  const DWORD since = GetTickCount() - g_lastPress.tick;
  if (since < gap) WaitFor([] { return false; }, gap - since);
}

void NotePress(POINT p) {
  g_lastPress.at = p;
  g_lastPress.tick = GetTickCount();
}

bool MoveNoted(LONG after, DWORD thread, POINT p) {
  for (const inputprobe::Note& note : Probe::Get().Since(after))
    if (note.thread == thread && note.message == WM_MOUSEMOVE && note.point.x == p.x && note.point.y == p.y)
      return true;
  return false;
}

bool Watched(HWND target) {
  Probe& probe = Probe::Get();
  if (!probe.problem().empty()) {
    fprintf(stderr, "gui driver: %s\n", probe.problem().c_str());
    return false;
  }
  return probe.Watch(GetWindowThreadProcessId(target, nullptr));
}

// What the target's thread took of a press-and-release sequence sent after note `after`.
struct Taken {
  int presses = 0;        // presses that went to the target
  int doubleClicks = 0;   // of them, taken as double clicks
  int strayPresses = 0;   // presses the thread gave to another window
  int releases = 0;       // releases within the target's top window (a menu: anywhere in its thread)
  int strayReleases = 0;  // releases the thread gave to a window outside it
  bool AllPresses(int n) const { return presses + strayPresses >= n; }
};

// The target as it was when the input was sent (a menu window is gone once its item is chosen).
struct Target {
  explicit Target(HWND window)
      : hwnd(window),
        top(GetAncestor(window, GA_ROOT)),
        thread(GetWindowThreadProcessId(window, nullptr)),
        menu(IsMenuWindow(top)) {}
  Target(HWND window, HWND topWindow, DWORD windowThread, bool isMenu)
      : hwnd(window), top(topWindow), thread(windowThread), menu(isMenu) {}
  HWND hwnd, top;
  DWORD thread;
  bool menu;
};

Taken Look(const Target& target, LONG after) {
  Taken t;
  const DWORD thread = target.thread;
  HWND top = target.top;
  const bool menu = target.menu;
  for (const inputprobe::Note& note : Probe::Get().Since(after)) {
    if (note.thread != thread) continue;
    if (IsPress(note.message)) {
      if (menu || Within(note.hwnd, target.hwnd)) {
        ++t.presses;
        if (IsDoubleClick(note.message)) ++t.doubleClicks;
      } else {
        ++t.strayPresses;
      }
    } else if (IsRelease(note.message)) {
      // A release may go where the press's handler sent the mouse (a capture, a move loop).
      if (menu || Within(note.hwnd, top) || (note.capture && note.hwnd == note.capture)) ++t.releases;
      else ++t.strayReleases;
    }
  }
  return t;
}

// Sends press-and-release pairs at the point (one SendInput array) once the target is ready;
// *before gets the probe's count before them, *at the point. False when they could not be sent.
bool SendPresses(const Aim& aim, int pairs, bool right, const char* what, LONG* before, POINT* at) {
  HWND target = aim.hwnd;
  if (!Watched(target)) return false;
  AwaitSinglePress(aim.Screen());
  if (!WaitUntilReady(aim, what, at)) return false;
  const POINT p = *at;
  const DWORD down = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  const DWORD up = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  std::vector<INPUT> inputs;
  for (int i = 0; i < pairs; ++i) {
    inputs.push_back(MouseAt(p, down));
    inputs.push_back(MouseAt(p, up));
  }
  *before = Probe::Get().Count();
  if (!Send(inputs)) {
    ReportInput(std::string(what) + ": SendInput refused the input", target, p);
    return false;
  }
  NotePress(p);
  return true;
}

// Waits until the target's thread has taken the pairs sent after note `before`; true when the
// presses went to the target and the releases stayed with it.
bool PressesTaken(const Target& sent, POINT p, int pairs, LONG before, DWORD milliseconds, const char* what) {
  Taken t;
  WaitFor(
      [&] {
        t = Look(sent, before);
        return t.AllPresses(pairs) && t.releases + t.strayReleases >= pairs;
      },
      milliseconds);
  // Input that went to another window counts against it only while the target is still there to
  // take it: a handler may have hidden it (a row chosen by a click hides its list, and the second
  // press of a double click then goes to what lies below).
  const bool targetGone = !IsWindow(sent.hwnd) || !IsWindowVisible(sent.hwnd);
  const bool allTaken = t.presses + t.strayPresses == pairs && t.releases + t.strayReleases == pairs;
  const bool ok = targetGone ? allTaken && t.presses >= 1
                             : allTaken && t.presses == pairs && t.releases == pairs &&
                                   (pairs < 2 || t.doubleClicks == 1);
  if (!ok) {
    char counts[200];
    snprintf(counts, sizeof counts,
             ": presses taken by the target %d, by another window %d, double clicks %d; releases within %d, "
             "outside %d (of %d each)",
             t.presses, t.strayPresses, t.doubleClicks, t.releases, t.strayReleases, pairs);
    ReportInput(std::string(what) + counts, sent.hwnd, p);
  }
  return ok;
}

bool PressAndRelease(const Aim& aim, int pairs, bool right, const char* what) {
  const Target sent(aim.hwnd);
  LONG before = 0;
  POINT p{};
  return SendPresses(aim, pairs, right, what, &before, &p) &&
         PressesTaken(sent, p, pairs, before, kTakenTimeoutMs, what);
}

// Posts the probe's mark to the window and waits until its thread has taken it: the thread is
// back at taking messages. Posted messages come before input, so input sent afterwards finds the
// handlers of the input before done (or their loops running).
bool BackAtMessages(HWND target) {
  static const UINT mark = RegisterWindowMessageA(inputprobe::kMarkMessageName);
  static LONG marks = 0;
  const LONG number = InterlockedIncrement(&marks);
  const LONG before = Probe::Get().Count();
  if (!PostMessageA(target, mark, (WPARAM)number, 0)) return false;
  const DWORD thread = GetWindowThreadProcessId(target, nullptr);
  return WaitFor(
      [&] {
        for (const inputprobe::Note& note : Probe::Get().Since(before))
          if (note.thread == thread && note.message == mark && note.point.x == number) return true;
        return false;
      },
      kTakenTimeoutMs);
}

// The foreground thread's window, or the target when given (brought to the front first).
HWND KeyTarget(HWND target) {
  if (target) return BringToFront(target) ? target : nullptr;
  HWND foreground = GetForegroundWindow();
  if (!foreground) return nullptr;
  // The focus window's thread takes the keys.
  return foreground;
}

bool SendKeys(const std::vector<WORD>& keys, HWND target, const char* what) {
  HWND window = KeyTarget(target);
  POINT nowhere{-1, -1};
  if (!window) {
    ReportInput(std::string(what) + ": no window is in the foreground to take the keys", target, nowhere);
    return false;
  }
  if (!Watched(window)) return false;
  // Let an activation settle: keys follow the foreground thread.
  std::vector<OrderEntry> order = WindowOrder();
  DWORD stillSince = GetTickCount();
  const DWORD start = GetTickCount();
  HWND foreground = GetForegroundWindow();
  while (GetTickCount() - stillSince < kStillOrderMs && GetTickCount() - start < g_readyTimeoutMs) {
    WaitFor([] { return false; }, kPollMs);
    std::vector<OrderEntry> now = WindowOrder();
    if (!(now == order) || GetForegroundWindow() != foreground) {
      order = now;
      foreground = GetForegroundWindow();
      stillSince = GetTickCount();
    }
  }
  if (target && GetForegroundWindow() != GetAncestor(target, GA_ROOT) && !IsMenuWindow(GetAncestor(target, GA_ROOT))) {
    ReportInput(std::string(what) + ": the target's top window left the foreground", target, nowhere);
    return false;
  }
  const DWORD thread = GetWindowThreadProcessId(target ? target : GetForegroundWindow(), nullptr);
  std::vector<INPUT> inputs;
  for (WORD vk : keys) inputs.push_back(Key(vk, false));
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) inputs.push_back(Key(*it, true));
  const LONG before = Probe::Get().Count();
  if (!Send(inputs)) {
    ReportInput(std::string(what) + ": SendInput refused the keys", target, nowhere);
    return false;
  }
  const WORD last = keys.back();
  // The last key's down, or the hot key it is registered for (its release may stay queued: the
  // key can end the loop that took it, as Enter ends a menu).
  bool taken = WaitFor(
      [&] {
        for (const inputprobe::Note& note : Probe::Get().Since(before))
          if (note.thread == thread && (WORD)note.point.x == last &&
              (note.message == WM_KEYDOWN || note.message == WM_HOTKEY))
            return true;
        return false;
      },
      kTakenTimeoutMs);
  if (!taken) {
    ReportInput(std::string(what) + ": the target's thread did not take the key", target ? target : window,
                nowhere);
    return false;
  }
  return true;
}

std::string FailureFolder() {
  std::string folder = testsupport::BuildPath("Testing/input-failures");
  if (folder.empty()) {
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    folder = std::string(temp) + "vantiro-input-failures";
  } else {
    CreateDirectoryA(testsupport::BuildPath("Testing").c_str(), nullptr);
  }
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

}  // namespace

bool WaitForStillWindowOrder(DWORD milliseconds) {
  std::vector<OrderEntry> order = WindowOrder();
  DWORD stillSince = GetTickCount();
  return WaitFor(
      [&] {
        std::vector<OrderEntry> now = WindowOrder();
        if (!(now == order)) {
          order = now;
          stillSince = GetTickCount();
        }
        return GetTickCount() - stillSince >= kStillOrderMs;
      },
      milliseconds);
}

HWND WaitForMenu(DWORD pid, DWORD milliseconds) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        found = nullptr;
        for (HWND w = GetTopWindow(nullptr); w && !found; w = GetWindow(w, GW_HWNDNEXT)) {
          DWORD owner = 0;
          const DWORD thread = GetWindowThreadProcessId(w, &owner);
          if ((pid && owner != pid) || !IsWindowVisible(w) || !IsMenuWindow(w)) continue;
          GUITHREADINFO info = {sizeof info};
          if (GetGUIThreadInfo(thread, &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE))) found = w;
        }
        return found != nullptr;
      },
      milliseconds);
  return found;
}

DWORD SetReadyTimeout(DWORD milliseconds) {
  const DWORD old = g_readyTimeoutMs;
  g_readyTimeoutMs = milliseconds;
  return old;
}

bool BringToFront(HWND hwnd) {
  HWND top = GetAncestor(hwnd, GA_ROOT);
  if (!top) return false;
  if (GetForegroundWindow() == top) return true;
  SetForegroundWindow(top);
  return WaitFor([&] { return GetForegroundWindow() == top; }, 2000);
}

bool MoveMouse(HWND hwnd, int x, int y) {
  POINT p = ScreenPoint(hwnd, x, y);
  if (MoveTo(p)) return true;
  ReportInput("moving the pointer", hwnd, p);
  return false;
}

bool Click(HWND hwnd, int x, int y, bool right) {
  return PressAndRelease(Aim{hwnd, x, y, false}, 1, right, right ? "right click" : "click");
}

bool DoubleClick(HWND hwnd, int x, int y) {
  return PressAndRelease(Aim{hwnd, x, y, false}, 2, false, "double click");
}

SentClick SendClick(HWND hwnd, int x, int y) {
  SentClick click;
  const Target sent(hwnd);
  click.target_ = hwnd;
  click.top_ = sent.top;
  click.thread_ = sent.thread;
  click.menu_ = sent.menu;
  click.sent_ = SendPresses(Aim{hwnd, x, y, false}, 1, false, "click", &click.before_, &click.point_);
  return click;
}

bool SentClick::Taken(DWORD milliseconds) const {
  return sent_ &&
         PressesTaken(Target(target_, top_, thread_, menu_), point_, 1, before_, milliseconds, "click sent earlier");
}

bool Drag(HWND hwnd, int fromX, int fromY, int toX, int toY) {
  if (!Watched(hwnd)) return false;
  const Aim aim{hwnd, fromX, fromY, true};
  AwaitSinglePress(aim.Screen());
  POINT from{};
  if (!WaitUntilReady(aim, "drag", &from)) return false;
  const POINT to = ExactScreenPoint(hwnd, toX, toY);
  const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
  LONG before = Probe::Get().Count();
  if (!Send({MouseAt(from, MOUSEEVENTF_LEFTDOWN)})) return false;
  NotePress(from);
  Taken t;
  WaitFor(
      [&] {
        t = Look(Target(hwnd), before);
        return t.AllPresses(1);
      },
      kTakenTimeoutMs);
  if (t.presses != 1 || t.strayPresses) {
    ReportInput("drag: the target did not take the press", hwnd, from);
    Send({MouseAt(from, MOUSEEVENTF_LEFTUP)});
    return false;
  }
  // The press's handler has run (or started a loop of its own, the system's move or size loop,
  // which reads where the pointer is as it starts): then the moves and the release, in one array.
  if (!BackAtMessages(hwnd)) {
    ReportInput("drag: the target's thread did not come back from the press", hwnd, from);
    Send({MouseAt(from, MOUSEEVENTF_LEFTUP)});
    return false;
  }
  // Each move taken by the thread before the next, as a hand moves the mouse.
  auto taken = [&](LONG after, auto matches) {
    return WaitFor(
        [&] {
          for (const inputprobe::Note& note : Probe::Get().Since(after))
            if (note.thread == thread && matches(note)) return true;
          return false;
        },
        kTakenTimeoutMs);
  };
  const int steps = 5;
  for (int i = 1; i <= steps; ++i) {
    const POINT step = {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
    if (!MoveUntilTaken(step, thread)) {
      ReportInput("drag: the target's thread did not take a move", hwnd, step);
      Send({MouseAt(step, MOUSEEVENTF_LEFTUP)});
      return false;
    }
  }
  before = Probe::Get().Count();
  if (!Send({MouseAt(to, MOUSEEVENTF_LEFTUP)})) return false;
  const bool released = taken(before, [](const inputprobe::Note& note) { return IsRelease(note.message); });
  if (!released) ReportInput("drag: the target's thread did not take the release", hwnd, to);
  return released;
}

bool Press(HWND hwnd, int x, int y, bool right) {
  if (!Watched(hwnd)) return false;
  const Aim aim{hwnd, x, y, false};
  AwaitSinglePress(aim.Screen());
  POINT at{};
  if (!WaitUntilReady(aim, "press", &at)) return false;
  const Target sent(hwnd);
  const LONG before = Probe::Get().Count();
  if (!Send({MouseAt(at, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN)})) {
    ReportInput("press: SendInput refused the input", hwnd, at);
    return false;
  }
  NotePress(at);
  Taken t;
  WaitFor(
      [&] {
        t = Look(sent, before);
        return t.AllPresses(1);
      },
      kTakenTimeoutMs);
  if (t.presses != 1 || t.strayPresses) {
    ReportInput("press: the target did not take the press", hwnd, at);
    return false;
  }
  if (IsWindow(hwnd) && !BackAtMessages(hwnd)) {
    ReportInput("press: the target's thread did not come back from the press", hwnd, at);
    return false;
  }
  return true;
}

bool Release(HWND hwnd, int x, int y, bool right) { return ReleaseAt(hwnd, ScreenPoint(hwnd, x, y), right); }

bool ReleaseAt(HWND hwnd, POINT screen, bool right) {
  const POINT at = OnScreen(screen);
  const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
  const LONG before = Probe::Get().Count();
  if (!Send({MouseAt(at, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)})) {
    ReportInput("release: SendInput refused the input", hwnd, at);
    return false;
  }
  const bool taken = WaitFor(
      [&] {
        for (const inputprobe::Note& note : Probe::Get().Since(before))
          if (note.thread == thread && IsRelease(note.message)) return true;
        return false;
      },
      kTakenTimeoutMs);
  if (!taken) ReportInput("release: the target's thread did not take the release", hwnd, at);
  return taken;
}

bool MoveMouseTo(POINT screen, HWND taker) {
  const POINT at = OnScreen(screen);
  if (taker && !Watched(taker)) return false;
  const DWORD thread = taker ? GetWindowThreadProcessId(taker, nullptr) : 0;
  const LONG before = Probe::Get().Count();
  if (!MoveTo(at)) {
    ReportInput("moving the pointer", taker, at);
    return false;
  }
  if (!taker) return true;
  const bool taken = MoveNoted(before, thread, at) || MoveUntilTaken(at, thread);
  if (!taken) ReportInput("move: the taker's thread did not take the move", taker, at);
  return taken;
}

bool PressKey(WORD vk, HWND target) { return SendKeys({vk}, target, "key"); }

bool PressKeys(const std::vector<WORD>& keys, HWND target) {
  if (keys.empty()) return false;
  return SendKeys(keys, target, "keys");
}

bool PasteText(const std::string& text, HWND target) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  bool put = false;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (memory) {
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    put = SetClipboardData(CF_TEXT, memory) != nullptr;
    if (!put) GlobalFree(memory);
  }
  CloseClipboard();
  return put && PressKeys({VK_CONTROL, 'V'}, target);
}

void ReportInput(const std::string& what, HWND target, POINT p) {
  static int reports = 0;
  POINT cursor{};
  GetCursorPos(&cursor);
  fprintf(stderr, "gui driver: %s\n", what.c_str());
  fprintf(stderr, "  cursor (%ld,%ld), point (%ld,%ld)\n", cursor.x, cursor.y, p.x, p.y);
  fprintf(stderr, "  target      %s\n", Describe(target).c_str());
  fprintf(stderr, "  its top     %s\n", Describe(target ? GetAncestor(target, GA_ROOT) : nullptr).c_str());
  if (p.x >= 0 || p.y >= 0) {
    HWND under = WindowFromPoint(p);
    fprintf(stderr, "  under point %s\n", Describe(under).c_str());
    fprintf(stderr, "  its top     %s\n", Describe(under ? GetAncestor(under, GA_ROOT) : nullptr).c_str());
  }
  fprintf(stderr, "  foreground  %s\n", Describe(GetForegroundWindow()).c_str());
  if (target) {
    GUITHREADINFO info = {sizeof info};
    if (GetGUIThreadInfo(GetWindowThreadProcessId(target, nullptr), &info)) {
      fprintf(stderr, "  target thread: flags 0x%lx active %p focus %p capture %p menu owner %p\n",
              (unsigned long)info.flags, (void*)info.hwndActive, (void*)info.hwndFocus, (void*)info.hwndCapture,
              (void*)info.hwndMenuOwner);
    }
  }
  fprintf(stderr, "  window order (visible top-level windows, top first):\n");
  for (const OrderEntry& e : WindowOrder()) fprintf(stderr, "    %s\n", Describe(e.hwnd).c_str());
  Probe& probe = Probe::Get();
  const LONG count = probe.Count();
  fprintf(stderr, "  the last inputs the probe saw taken:\n");
  for (const inputprobe::Note& note : probe.Since(count > 24 ? count - 24 : 0))
    fprintf(stderr, "    #%ld %lu %s to %p at (%ld,%ld) thread %lu capture %p\n", note.serial,
            (unsigned long)note.tick, MessageName(note.message), (void*)note.hwnd, note.point.x, note.point.y,
            (unsigned long)note.thread, (void*)note.capture);
  const std::string shot = FailureFolder() + "\\input-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(++reports) + ".bmp";
  fprintf(stderr, "  screenshot  %s%s\n", shot.c_str(), Screenshot(shot) ? "" : " (not written)");
  fflush(stderr);
}

}  // namespace guidriver
