// Owned windows stay above their owner, as the system keeps them on Windows.
//
// Under wine without a window manager a window's X window goes to the top of the X stacking
// whenever the focus moves into the window (its activation, or a focus change between its
// controls). X then exposes the parts of it that its owned windows covered, and when the owner's
// thread next handles X events wine puts the owner above the windows lying over those parts,
// without any message: the owned windows vanish behind it, and a press or release meant for them
// goes to the owner. So, right after each focus change the framework raises the windows a window
// owns (directly or through windows it owns, a hidden one too) back to the top in their own order,
// which X follows, and for kOwnedWindowsRecheckMs afterwards it checks again that none has come to
// lie below the owner; a change of the owner's own place in the window order is checked too.
//
// The dialog boxes of the family (message boxes and the system's file and folder dialogs, all
// shown modally, some from threads of their own) lie above its other windows: they go up last,
// and the checks go on for as long as one is shown. A box of another thread is raised by its own
// thread, so its X window is restacked through another X connection than the bars': X may take
// the bars' restacking after the box's, and when the bars' thread then handles the exposure wine
// puts the bars above the box in its own order, without any message. The checks find that and
// raise the box alone again.
#include <algorithm>
#include <map>

#include "core/registry.h"
#include "core/window_object.h"
#include "fw/window.h"

namespace fw {
namespace detail {

namespace {

constexpr int kMaxOwnerDepth = 16;

bool OwnedBy(HWND window, HWND owner) {
  int depth = 0;
  for (HWND o = GetWindow(window, GW_OWNER); o && depth < kMaxOwnerDepth; o = GetWindow(o, GW_OWNER), ++depth)
    if (o == owner) return true;
  return false;
}

// The focus went into a window of this thread: its top window raises what it owns.
LRESULT CALLBACK AfterSentMessage(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const CWPRETSTRUCT* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (sent->message == WM_SETFOCUS && sent->hwnd && IsWindow(sent->hwnd)) {
      if (Window* top = WindowFromHandle(GetAncestor(sent->hwnd, GA_ROOT))) top->TookFocus();
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsTopMost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// A window of the system's dialog class: a message box or a common dialog.
bool IsDialogBox(HWND window) {
  char name[8] = "";
  return GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0;
}

// The windows a window owns directly, shown or not.
std::vector<HWND> DirectlyOwned(HWND owner) {
  std::vector<HWND> owned;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
    if (GetWindow(w, GW_OWNER) == owner) owned.push_back(w);
  return owned;
}

// Runs place() with the window owning nothing and owned by nothing for the moment: wine decides
// whether a window is topmost by the windows it owns and by its owner, whatever it is asked.
template <class Place>
void WithoutOwnership(HWND window, Place place) {
  const std::vector<HWND> owned = DirectlyOwned(window);
  HWND owner = GetWindow(window, GW_OWNER);
  for (HWND w : owned) SetWindowLongPtrA(w, GWLP_HWNDPARENT, 0);
  if (owner) SetWindowLongPtrA(window, GWLP_HWNDPARENT, 0);
  place();
  if (owner) SetWindowLongPtrA(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  for (HWND w : owned) SetWindowLongPtrA(w, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window));
}

// The flags that place an owned window in the order and nothing else. A window of another thread
// (a message box shown from a worker) is placed by its own thread, without waiting for it.
UINT PlacingFlags(HWND window) {
  UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) flags |= SWP_ASYNCWINDOWPOS;
  return flags;
}

// Out of the topmost band, above the other windows that are not topmost.
void LeaveTopMostBand(HWND window) {
  if (!IsTopMost(window)) return;
  SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, PlacingFlags(window));
  if (IsTopMost(window))
    WithoutOwnership(window, [&] { SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, PlacingFlags(window)); });
}

}  // namespace

void WatchFocusChanges() {
  // One hook per thread that has windows; it goes with the thread.
  static thread_local HHOOK hook = nullptr;
  if (!hook) hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterSentMessage, nullptr, GetCurrentThreadId());
}

std::vector<HWND> Window::OwnedWindows(bool hiddenToo) const {
  std::vector<HWND> owned;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
    if (w != hwnd_ && (hiddenToo || IsWindowVisible(w)) && OwnedBy(w, hwnd_)) owned.push_back(w);
  return owned;
}

void Window::RaiseOwnedWindows() {
  if (placingOwned_ || !hwnd_) return;
  const std::vector<HWND> owned = OwnedWindows();
  if (owned.empty()) return;
  const bool topMost = IsTopMost(hwnd_);
  placingOwned_ = true;
  // Each to the very top, the bottom-most first: wine restacks an X window only when it becomes
  // the top-most one, and the screen shows the X order. The dialog boxes last.
  for (const bool dialogs : {false, true}) {
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
      if (IsDialogBox(*it) == dialogs)
        SetWindowPos(*it, topMost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, PlacingFlags(*it));
  }
  placingOwned_ = false;
}

void Window::KeepOwnedAbove() {
  if (placingOwned_ || !hwnd_) return;
  KeepOwnedAboveOwner();
  KeepDialogBoxesAbove();
}

void Window::KeepOwnedAboveOwner() {
  const std::vector<HWND> owned = OwnedWindows();
  if (owned.empty()) return;
  // Places in the window order, 0 at the top.
  std::map<HWND, int> place;
  int n = 0;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) place[w] = n++;
  const int ownerPlace = place[hwnd_];
  std::vector<HWND> below;  // top-most first
  for (HWND w : owned)
    if (place[w] > ownerPlace) below.push_back(w);
  if (below.empty()) return;
  // Only the windows it owns may lie above an owner on top.
  bool ownerOnTop = true;
  for (HWND w = GetWindow(hwnd_, GW_HWNDPREV); w && ownerOnTop; w = GetWindow(w, GW_HWNDPREV))
    ownerOnTop = !IsWindowVisible(w) || std::find(owned.begin(), owned.end(), w) != owned.end();
  if (ownerOnTop) {
    RaiseOwnedWindows();
    return;
  }
  placingOwned_ = true;
  for (HWND w : below) {
    HWND above = GetWindow(hwnd_, GW_HWNDPREV);
    SetWindowPos(w, above ? above : HWND_TOP, 0, 0, 0, 0, PlacingFlags(w));
  }
  placingOwned_ = false;
}

void Window::KeepDialogBoxesAbove() {
  const std::vector<HWND> owned = OwnedWindows();  // top-most first
  const bool topMost = IsTopMost(hwnd_);
  placingOwned_ = true;
  // The top-most dialog box first, each just above the top-most other owned window found above
  // it: the boxes keep their own order.
  for (size_t i = 0; i < owned.size(); ++i) {
    HWND box = owned[i];
    if (!IsDialogBox(box)) continue;
    HWND over = nullptr;  // the top-most other owned window above the box
    for (size_t j = 0; j < i && !over; ++j)
      if (!IsDialogBox(owned[j])) over = owned[j];
    if (!over) continue;
    // Under a topmost owner the box joins the topmost band.
    HWND after = topMost && !IsTopMost(box) ? HWND_TOPMOST : GetWindow(over, GW_HWNDPREV);
    SetWindowPos(box, after ? after : HWND_TOP, 0, 0, 0, 0, PlacingFlags(box));
  }
  placingOwned_ = false;
}

bool Window::ShowsDialogBox() const {
  for (HWND w : OwnedWindows())
    if (IsDialogBox(w)) return true;
  return false;
}

void Window::SetTopMost(bool topMost) {
  const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  if (topMost) {
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, flags);
    // Wine makes the windows it owns topmost instead of the owner itself.
    if (!IsTopMost(hwnd_))
      WithoutOwnership(hwnd_, [&] { SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, flags); });
    RaiseOwnedWindows();
    return;
  }
  // The owner first (under wine, asked while it owns windows, it stays topmost and puts them in
  // the topmost band above it); then the windows it owns, the hidden ones too, the bottom-most
  // first so that they keep their order; then they go back above it.
  placingOwned_ = true;
  LeaveTopMostBand(hwnd_);
  const std::vector<HWND> owned = OwnedWindows(true);
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) LeaveTopMostBand(*it);
  placingOwned_ = false;
  RaiseOwnedWindows();
}

namespace {
// The shown framework window of this thread that was activated last.
thread_local HWND g_lastActiveShown = nullptr;
}  // namespace

void Window::NoteActivation() {
  if (IsWindowVisible(hwnd_)) {
    g_lastActiveShown = hwnd_;
    return;
  }
  // A hidden window takes the activation when a message box it owns ends (the box gives it to its
  // owner): the keys would go nowhere the user sees. The window the user was in before gets it
  // back, unless something else is activated first.
  PostMessageA(hwnd_, HandOnActivationMessage(), 0, 0);
}

void Window::HandOnActivation() {
  if (GetActiveWindow() != hwnd_ || IsWindowVisible(hwnd_)) return;
  HWND next = g_lastActiveShown;
  if (!next || !IsWindow(next) || !IsWindowVisible(next) || !IsWindowEnabled(next)) {
    // Else the nearest shown owner.
    next = nullptr;
    for (HWND o = GetWindow(hwnd_, GW_OWNER); o && !next; o = GetWindow(o, GW_OWNER))
      if (IsWindowVisible(o) && IsWindowEnabled(o)) next = o;
  }
  if (next) SetForegroundWindow(next);
}

void Window::TookFocus() {
  RaiseOwnedWindows();
  CheckOwnedForAWhile();
}

void Window::CheckOwnedForAWhile() {
  ownedChecksLeft_ = (int)(kOwnedWindowsRecheckMs / kOwnedCheckMs);
  SetTimer(hwnd_, kOwnedCheckTimer, kOwnedCheckMs, nullptr);
}

void Window::OwnedCheckTick() {
  KeepOwnedAbove();
  if (--ownedChecksLeft_ <= 0 && !ShowsDialogBox()) KillTimer(hwnd_, kOwnedCheckTimer);
}

void Window::LostActivation() {
  // The window that took it may be a dialog box of the family, or follow one.
  HWND root = GetAncestor(hwnd_, GA_ROOTOWNER);
  Window* family = WindowFromHandle(root ? root : hwnd_);
  if (family && GetWindowThreadProcessId(family->hwnd_, nullptr) == GetCurrentThreadId())
    family->CheckOwnedForAWhile();
}

}  // namespace detail
}  // namespace fw
