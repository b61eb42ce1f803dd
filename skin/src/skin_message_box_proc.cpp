// The skinned message box's window procedure, its hit test and its fade-in.
#include <shlwapi.h>

#include "drawing/graphics.h"
#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/skin_message_box.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"

namespace skin {

FadeThreadStarter MessageBoxFadeStarter = nullptr;

namespace {

// Set on a box once its first paint has started the fade-in; the box's own flag, so that boxes
// open at the same time (on different threads, or one over another) each fade in once.
constexpr char kFadeStartedProperty[] = "Hw_Fade";

constexpr int kFadeSteps = 5;
constexpr int kFadeStepAlpha = 50;
constexpr DWORD kFadeStepMs = 40;
constexpr BYTE kFullyVisible = 255;

// The close button's hot area and the caption strip, from the box's window rectangle.
constexpr int kCloseRightMargin = 5;
constexpr int kCloseTop = 3;
constexpr int kCloseBottom = 20;
constexpr int kCaptionStrip = 25;

constexpr int kCloseButton = 1;
constexpr int kCornerEllipse = 5;

LRESULT CallPreviousProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(window, prop::Hw_hProc));
  return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                  : DefDlgProcA(window, message, wParam, lParam);
}

// The box's table position. Only good under the table's lock: a box closing on another thread
// renumbers the records behind it.
int PositionOf(HWND window) { return static_cast<int>(GetIntProperty(window, prop::Hw_lbID)); }

bool SetLayeredAlpha(HWND window, BYTE alpha) {
  return SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA) != FALSE;
}

DWORD WINAPI FadeThreadProc(void* window) {
  FadeInMessageBox(static_cast<HWND>(window));
  return 0;
}

void PaintCloseButton(HWND window, bool hot) {
  WindowTableLock lock;
  drawing::Graphics graphics;
  PaintMessageBoxButton(PositionOf(window), kCloseButton, graphics, false, hot);
}

// ---- Message groups ----

LRESULT OnPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!MessageBoxFadeStarted(window)) FitMessageBoxTexts(window);
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  PaintMessageBox(window);
  EndPaint(window, &paint);
  if (!MessageBoxFadeStarted(window)) {
    SetIntProperty(window, kFadeStartedProperty, 1);
    const FadeThreadStarter start = MessageBoxFadeStarter ? MessageBoxFadeStarter : &StartFadeThread;
    // A modal box must not stay invisible: without its fade it shows at once.
    if (!start(window)) SetLayeredAlpha(window, kFullyVisible);
  }
  // The previous procedure does not see WM_PAINT.
  return DefWindowProcA(window, message, wParam, lParam);
}

void OnSize(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  SetWindowRgn(window, CreateRoundRectRgn(0, 0, r.right - r.left + 1, r.bottom - r.top + 1, kCornerEllipse,
                                          kCornerEllipse),
               TRUE);
  WindowTableLock lock;
  LayoutMessageBoxCaption(PositionOf(window));
}

// Shows the close button hot while the mouse is over it, normal again once it is elsewhere in
// the box's non-client area. Returns true when the message is consumed.
bool OnNonClientMouseMove(WindowRecord& record, HWND window, WPARAM hit) {
  if (hit == HTCLOSE) {
    if (record.CloseHot == 0) {
      PaintCloseButton(window, true);
      record.CloseHot = 1;
    }
    return true;
  }
  if (record.CloseHot == 1) {
    PaintCloseButton(window, false);
    record.CloseHot = 0;
  }
  return false;
}

}  // namespace

bool StartFadeThread(HWND window) { return SHCreateThread(&FadeThreadProc, window, 0, nullptr) != FALSE; }

bool MessageBoxFadeStarted(HWND window) { return GetIntProperty(window, kFadeStartedProperty) != 0; }

void FadeInMessageBox(HWND window, FadeStepSetter setAlpha) {
  if (!setAlpha) setAlpha = &SetLayeredAlpha;
  for (int i = 1; i <= kFadeSteps; ++i) {
    Sleep(kFadeStepMs);
    if (setAlpha(window, static_cast<BYTE>(kFadeStepAlpha * i))) continue;
    // A closed box ends its fade here; one that is still open must not stay half visible.
    if (IsWindow(window)) setAlpha(window, kFullyVisible);
    return;
  }
}

LRESULT MessageBoxHitTest(HWND window, LPARAM lParam) {
  const int x = SignedLowWord(lParam), y = SignedHighWord(lParam);
  RECT r{};
  GetWindowRect(window, &r);
  WindowRecord* record = RecordOfWindow(window);
  const int closeLeft = r.left + (record ? record->ButtonBandX : 0);
  if (closeLeft < x && x < r.right - kCloseRightMargin && r.top + kCloseTop < y && y <= r.top + kCloseBottom)
    return HTCLOSE;
  if (y > r.top + kCaptionStrip) return HTCLIENT;
  return HTCAPTION;
}

LRESULT CALLBACK MessageBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = RecordOfWindow(window);
  if (!record) return CallPreviousProc(window, message, wParam, lParam);

  switch (message) {
    case WM_DESTROY:
      // While the children still exist: their control-colour brushes and bitmaps go with them.
      ReleaseSeeThroughObjects(*record);
      break;
    case WM_NCDESTROY:
      RemovePropA(window, kFadeStartedProperty);
      RemoveWindowRecord(window);
      break;
    case WM_CHANGEUISTATE:
      if (LOWORD(wParam) == UIS_INITIALIZE) return 0;
      break;
    case WM_ACTIVATE:
      // The box is open: its hook has done its work (later activations find it gone).
      RemoveMessageBoxHook();
      break;
    case WM_SIZE:
      OnSize(window);
      break;
    case WM_PAINT:
      return OnPaint(window, message, wParam, lParam);
    case WM_NCPAINT:
      return 0;
    case WM_NCACTIVATE:
      return 1;
    case WM_NCHITTEST:
      return MessageBoxHitTest(window, lParam);
    case WM_NCLBUTTONDOWN:
      if (wParam == HTCLOSE) return 0;
      if (wParam == HTCAPTION) {
        GetWindowRect(window, &record->DragRect);
        record->CaptionPressed = 1;
      }
      break;
    case WM_NCMOUSEMOVE:
      if (OnNonClientMouseMove(*record, window, wParam)) return 0;
      break;
    case WM_NCLBUTTONUP:
      record->CaptionPressed = 0;
      if (wParam == HTCLOSE) {
        SendMessageA(window, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_DRAWITEM:
      if (lParam) {
        const DRAWITEMSTRUCT item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        WindowTableLock lock;
        DrawOwnerDrawButton(PositionOf(window), item);
      }
      break;
    default:
      break;
  }
  return CallPreviousProc(window, message, wParam, lParam);
}

}  // namespace skin
