/*
 * Gives every control its common life: creating and subclassing its window, keeping place,
 * visibility and tag, and turning window messages into events. A message enters at SubclassProc,
 * passes HandleMessage, which adds the repainting of transparent controls, and reaches Dispatch,
 * where the kind's OnMessage comes first, then the events, then the system's own handling.
 * Property calls likewise ask the kind before the common properties. Handlers can destroy the
 * window they are called from, so the code after a Raise checks the handle before it goes on.
 */
#include "core/control.h"

#include <windowsx.h>
#include <commctrl.h>

#include <cstdlib>

#include "core/paint_util.h"
#include "core/registry.h"
#include "core/window_object.h"

namespace fw {
namespace detail {

namespace {
constexpr UINT_PTR kSubclassId = 0x46574354;  // the framework's own subclass of every control window
}

Control::Control(Window* window, const ControlDef& def) : window_(window), def_(def) {
  tag_ = def.tag ? def.tag : "";
  shown_ = def.shown;
  disabled_ = def.disabled;
  rect_ = {def.x, def.y, def.x + def.w, def.y + def.h};
}

// The subclass holds a bare pointer to this object, so it must be removed while the window lives
// on, or the next message would reach freed memory. If the window went first, WM_NCDESTROY has
// already cleared hwnd_.
Control::~Control() {
  if (hwnd_) {
    RemoveWindowSubclass(hwnd_, SubclassProc, kSubclassId);
    SetControlHandle(hwnd_, nullptr);
  }
}

// Returns true for kinds without a window as well, and hwnd_ then stays null; the other methods
// must allow for that.
bool Control::Create(HWND parent) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (disabled_ ? WS_DISABLED : 0);
  hwnd_ = CreateHandle(parent, style);
  if (!hwnd_) return true;  // a kind without a window
  SetControlHandle(hwnd_, this);
  // The control identifier is the window's own identifier too, so that other processes (test
  // drivers) can find a control by it.
  SetWindowLongPtrA(hwnd_, GWLP_ID, (LONG_PTR)def_.id);
  // Installed after CreateHandle returns, so messages sent during the window's creation do not
  // pass through Dispatch.
  SetWindowSubclass(hwnd_, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  // Earlier definitions lie above later ones.
  // A new window comes last among its siblings already, unless a kind placed it otherwise.
  if (GetWindow(hwnd_, GW_HWNDNEXT))
    SetWindowPos(hwnd_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
  // The base style has no WS_VISIBLE, so the window normally appears only here, once its font and
  // its order among the siblings are set.
  ApplyVisibility();
  return true;
}

HFONT Control::font() {
  if (!font_) font_ = SharedFont(def_.font);
  return font_;
}

void Control::Invalidate(bool erase) {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, erase);
}

// A control is seen only when it is shown and its page is not hidden. The window's own style bit
// is compared, not IsWindowVisible, which would also answer false because of a hidden parent.
void Control::ApplyVisibility() {
  if (!hwnd_) return;
  bool visible = shown_ && !pageHidden_;
  bool now = (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
  if (visible != now) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void Control::SetShown(bool shown) {
  shown_ = shown;
  ApplyVisibility();
}

void Control::SetPageHidden(bool hidden) {
  pageHidden_ = hidden;
  ApplyVisibility();
}

// Asks the window for its real place, which may have changed without SetInt; rect_ serves only
// when there is no window.
RECT Control::PlaceInParent() const {
  if (!hwnd_) return rect_;
  RECT r;
  GetWindowRect(hwnd_, &r);
  MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The kind answers first and can so override a common property. A property that a kind holds only
// as text is converted at the end: "12" gives 12, and text without a leading number gives 0.
int Control::GetInt(int property) {
  int value = 0;
  if (GetKindInt(property, &value)) return value;
  RECT r = PlaceInParent();
  switch (property) {
    case prop::Left: return r.left;
    case prop::Top: return r.top;
    case prop::Width: return r.right - r.left;
    case prop::Height: return r.bottom - r.top;
    case prop::Tag: return atoi(tag_.c_str());
    case prop::Visible: return shown_ ? 1 : 0;
    case prop::Disabled: return disabled_ ? 1 : 0;
  }
  std::string text;
  if (GetKindString(property, &text)) return atoi(text.c_str());
  return 0;
}

void Control::SetInt(int property, int value) {
  if (SetKindInt(property, value)) return;
  switch (property) {
    case prop::Left:
    case prop::Top:
    case prop::Width:
    case prop::Height: {
      // Starts from the current place so that changing one side keeps the other three values.
      // Moving left from 10 to 30 at width 50 gives right 80, not a narrower control.
      RECT r = PlaceInParent();
      int x = r.left, y = r.top, w = r.right - r.left, h = r.bottom - r.top;
      if (property == prop::Left) x = value;
      if (property == prop::Top) y = value;
      if (property == prop::Width) w = value < 0 ? 0 : value;
      if (property == prop::Height) h = value < 0 ? 0 : value;
      rect_ = {x, y, x + w, y + h};
      if (hwnd_) {
        SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(hwnd_, nullptr, TRUE);
      }
      return;
    }
    case prop::Tag: tag_ = std::to_string(value); return;
    case prop::Visible: SetShown(value != 0); return;
    case prop::Disabled:
      disabled_ = value != 0;
      if (hwnd_) EnableWindow(hwnd_, !disabled_);
      return;
  }
  // The last resort is the kind's text setter, not SetString, which itself falls back to SetInt:
  // the two would call each other without end for an unknown property.
  SetKindString(property, std::to_string(value));
}

// Text comes before numbers, so a picture property gives its bytes here although GetInt gives
// their count.
std::string Control::GetString(int property) {
  std::string text;
  if (GetKindString(property, &text)) return text;
  if (property == prop::Tag) return tag_;
  // The test relies on the common properties having numbers in one run from Left to Disabled.
  if (property >= prop::Left && property <= prop::Disabled) return std::to_string(GetInt(property));
  int value = 0;
  if (GetKindInt(property, &value)) return std::to_string(value);
  return std::string();
}

// Tries text, the tag, bytes and finally a number; SetBytes tries bytes first and then comes here.
void Control::SetString(int property, const std::string& text) {
  if (SetKindString(property, text)) return;
  if (property == prop::Tag) {
    tag_ = text;
    return;
  }
  if (SetKindBytes(property, text)) return;
  SetInt(property, atoi(text.c_str()));
}

void Control::SetBytes(int property, const std::string& bytes) {
  if (SetKindBytes(property, bytes)) return;
  SetString(property, bytes);
}

void Control::PaintBackgroundFor(HDC dc, POINT origin) {
  if (hwnd_)
    PaintBehind(hwnd_, dc, origin);
}

int Control::Raise(int event, Event& e) {
  e.hwnd = hwnd_;
  return window_->Raise(id(), event, e);
}

// WM_NCDESTROY is the last message a window gets, so the ties are cut here. OnDestroy runs while
// hwnd_ is still set, and the message is passed on with the parameter because the member is null
// by then. The object itself is not deleted here.
LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR refData) {
  Control* self = reinterpret_cast<Control*>(refData);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, SubclassProc, kSubclassId);
    SetControlHandle(hwnd, nullptr);
    self->OnDestroy();
    self->hwnd_ = nullptr;
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return Dispatch(message, wParam, lParam);
  // What this control paints covers the transparent controls over it: they paint again after it.
  HWND hwnd = hwnd_;
  RECT dirty = {};
  // Read before dispatching, because painting empties the update region. The handle is copied for
  // the same reason of order: the window may be gone after Dispatch.
  bool any = GetUpdateRect(hwnd, &dirty, FALSE) != 0;
  LRESULT result = Dispatch(message, wParam, lParam);
  if (any && IsWindow(hwnd)) RefreshTransparentOver(hwnd, dirty);
  return result;
}

// Tracks a press for controls that hold the mouse, and tells Dispatch whether to raise the event.
// Only a move outside the client area during a hold gives false; releases count anywhere, so a
// press always can be ended.
bool Control::HoldMouse(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Before the press's handler runs: it may move the focus to another window.
      SetCapture(hwnd_);
      holding_ = GetCapture() == hwnd_;
      return true;
    case WM_LBUTTONUP:
      // Let go before the handler: it may open a modal window that needs the mouse.
      if (holding_ && GetCapture() == hwnd_) ReleaseCapture();
      holding_ = false;
      return true;
    case WM_MOUSEMOVE: {
      if (!holding_) return true;
      RECT client;
      GetClientRect(hwnd_, &client);
      POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      return PtInRect(&client, at) != 0;
    }
  }
  return true;
}

LRESULT Control::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = hwnd_;
  LRESULT result = 0;
  // The kind sees each message first, and one it handles raises no common event here.
  if (OnMessage(message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_SETCURSOR:
      if (def_.cursor != Cursor::Default && LOWORD(lParam) == HTCLIENT) {
        SetCursor(CursorFor(def_.cursor));
        return TRUE;
      }
      break;
    case WM_CAPTURECHANGED:
      // Comes when the capture is released or another window takes it, so a lost release cannot
      // leave the control holding.
      holding_ = false;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE: {
      // A move refused here is dropped entirely: no event, and no default handling.
      if (holdsOnPress_ && !HoldMouse(message, lParam)) return 0;
      int event = message == WM_LBUTTONDOWN   ? ev::LeftDown
                  : message == WM_LBUTTONUP   ? ev::LeftUp
                  : message == WM_LBUTTONDBLCLK ? ev::DoubleClick
                  : message == WM_RBUTTONDOWN ? ev::RightDown
                  : message == WM_RBUTTONUP   ? ev::RightUp
                                              : ev::MouseMove;
      Event e;
      e.x = GET_X_LPARAM(lParam);
      e.y = GET_Y_LPARAM(lParam);
      e.keys = (int)wParam;
      Raise(event, e);
      // After a handler has destroyed the window the members may no longer be used, so the local
      // handle is tested and the default handling is skipped.
      if (!IsWindow(hwnd)) return 0;
      // A handler that ran a loop of its own until the release (a move loop) has had it.
      if (holding_ && GetCapture() == hwnd && GetKeyState(VK_LBUTTON) >= 0) ReleaseCapture();
      break;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: {
      Event e;
      e.keyCode = (int)wParam;
      e.shift = ShiftState();
      Raise(message == WM_KEYDOWN ? ev::KeyDown : message == WM_KEYUP ? ev::KeyUp : ev::Char, e);
      if (!IsWindow(hwnd)) return 0;
      break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      Event e;
      Raise(message == WM_SETFOCUS ? ev::GotFocus : ev::LostFocus, e);
      if (!IsWindow(hwnd)) return 0;
      break;
    }
    case WM_SIZE:
      // The kind is told first, then the system control gets the message as well.
      OnResized();
      break;
    case WM_DROPFILES:
      if (window_->HandleDrop(hwnd_, reinterpret_cast<HDROP>(wParam))) return 0;
      break;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_DRAWITEM: {
      // A container passes on the notifications of the framework's controls inside it.
      HWND from = message == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam)->hwndFrom
                  : message == WM_DRAWITEM ? reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem
                                           : reinterpret_cast<HWND>(lParam);
      // Passes on only what comes from a direct child that is a framework control. A control's own
      // inner window, or a built-in scroll bar, whose lParam is 0, goes to the default handling.
      if (from && from != hwnd_ && GetParent(from) == hwnd_ && ControlFromHandle(from)) {
        LRESULT routed = 0;
        if (window_->RouteFromContainer(message, wParam, lParam, &routed)) return routed;
      }
      break;
    }
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace detail
}  // namespace fw
