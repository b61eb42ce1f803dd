// The skinned window procedure: painting from the cached skin, the caption (button hover fades
// on a 20 ms timer, presses and clicks, dragging and sizing, double-click maximise), see-through
// brushes for the child controls and the rendered skin for those that print what lies below them
// (WM_PRINTCLIENT), the maximised size, and the record's removal at the end. Every
// message it does not consume goes on to the window's previous procedure.
#include <shlwapi.h>

#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/window_properties.h"

namespace skin {

namespace {

// A fade runs through steps 1 to 8, giving alphas of 30, 60 and so on up to 240, which stays
// within 255; at 20 ms a step a whole fade takes about 160 ms.
constexpr UINT kFadeInterval = 20;
constexpr int kFadeSteps = 8;
constexpr int kFadeAlphaStep = 30;
constexpr int kTreeViewExpanding = -405;  // TVN_ITEMEXPANDINGA
constexpr int kTreeViewExpanded = -406;   // TVN_ITEMEXPANDEDA

// The previous procedure is read from a window property on each call, so this also serves a window
// without a record; when the property is missing, the system's default procedure answers.
LRESULT CallPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(window, prop::Hw_hProc));
  return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                  : DefWindowProcA(window, message, wParam, lParam);
}

// The window handle doubles as the timer id, so SetTimer, KillTimer and the WM_TIMER case agree on
// it with nothing stored.
UINT_PTR FadeTimerId(HWND window) { return reinterpret_cast<UINT_PTR>(window); }

RECT ClientRect(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r;
}

// Both ends count as inside and the left edge has two pixels of slack: a band at 300 that is 90
// wide accepts x from 298 to 390.
bool IsInButtonBand(const WindowRecord& record, LPARAM lParam) {
  const int x = SignedLowWord(lParam), y = SignedHighWord(lParam);
  return record.ButtonBandX - 2 <= x && x <= record.ButtonBandX + record.ButtonBandWidth &&
         y <= record.ButtonBandHeight && y >= 0;
}

bool SeeThroughWanted() { return SkinChildControls && TransparentChildControls; }

// Controls whose change notifications repaint them over the skin in transparent mode.
bool RepaintsOnCommand(const std::string& className, int code) {
  // The class is tested first because the codes repeat between classes: 4 is the loss of focus for
  // a combo box but the gain of focus for a list box.
  if (className == "Edit") return code == EN_VSCROLL || code == EN_HSCROLL || code == EN_CHANGE || code == EN_UPDATE;
  if (className == "ListBox") return code == LBN_SELCHANGE || code == LBN_SELCANCEL;
  if (className == "ComboBox") return code == CBN_KILLFOCUS || code == CBN_SELCHANGE;
  return false;
}

DWORD WINAPI FlushWorkingSetThread(void*) {
  // Passing -1 for both sizes asks the system to take as many pages as it can out of the working
  // set; they return when they are next touched.
  SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
  return 0;
}

// Prints the rendered skin, the window's surface, into a child's DC (WM_PRINTCLIENT): the part
// that the DC's clip box covers, in client coordinates. False while nothing has been rendered.
bool PrintSurface(const WindowRecord& record, HWND window, HDC dc) {
  if (!record.WindowDC || !dc) return false;
  RECT frame{};
  GetWindowRect(window, &frame);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  RECT area{};
  if (GetClipBox(dc, &area) == ERROR || IsRectEmpty(&area)) area = ClientRect(window);
  // The surface is addressed from the window's corner and the DC from the client corner, so the
  // source is shifted by the distance between the two, which is zero for a window without a frame.
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, record.WindowDC,
         area.left + client.x - frame.left, area.top + client.y - frame.top, SRCCOPY);
  return true;
}

}  // namespace

// The trim runs in the process itself, off the user-interface thread.
void FlushWorkingSet() { SHCreateThread(FlushWorkingSetThread, nullptr, 0, nullptr); }

// A case that breaks hands the message on to CallPrevious after its own work; a case that returns
// ends it here. Code after the switch must not use the record, since WM_NCDESTROY removes it.
LRESULT SkinWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = RecordOfWindow(window);
  if (!record) return CallPrevious(window, message, wParam, lParam);
  switch (message) {
    case WM_SIZE:
      record->HotCaptionButton = 0;
      // FirstSizePending is not part of the record: the first WM_SIZE to arrive while it is set
      // clears it. Until then PaintWindow does not invalidate the attached controls.
      if (FirstSizePending) {
        record->RepaintPending = 0;
        FirstSizePending = 0;
      } else {
        record->RepaintPending = 1;
      }
      StretchDockedChildren(*record);
      break;
    case WM_SETTEXT:
      if (record->ShowCaptionText && record->CaptionActive) {
        // The window still holds its old text here, because the message reaches the previous
        // procedure only after the switch. The new text is therefore passed along, with a null
        // pointer counted as empty.
        const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        PaintCaption(*record, nullptr, &text);
      }
      break;
    case WM_PAINT:
      return OnPaint(*record, window, message, wParam, lParam);
    case WM_ERASEBKGND:
      // Returning 1 reports the background as erased, so it is not filled before OnPaint copies
      // the finished surface over it.
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;
    case WM_PRINTCLIENT:
      // A see-through child of the window asks for what lies below it.
      if (PrintSurface(*record, window, reinterpret_cast<HDC>(wParam))) return 1;
      break;
    case WM_SHOWWINDOW:
      if (wParam == 1) {
        // A show that ends a minimise only clears the flag, which lets OnPaint draw again; a show
        // in the normal state renders the surface at once.
        if (record->Minimized) {
          record->Minimized = 0;
        } else {
          PAINTSTRUCT paint;
          BeginPaint(window, &paint);
          PaintWindow(*record, true);
          EndPaint(window, &paint);
        }
      }
      break;
    case WM_QUIT:
      StopGdiplus(SkinGdiplusToken);
      break;
    case WM_QUERYOPEN:
      record->Minimized = 0;
      break;
    case WM_ACTIVATEAPP:
      if (wParam == 0) FlushWorkingSet();
      break;
    case WM_GETMINMAXINFO:
      // The previous procedure runs after this and can still change the limits.
      OnGetMinMaxInfo(*record, lParam);
      break;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      WindowTableLock lock;  // the position stays good while the button paints
      DrawOwnerDrawButton(PositionOfRecord(record), item);
      break;
    }
    case WM_WINDOWPOSCHANGED:
      // Default handling of this message is what sends WM_SIZE, so the layout is done before the
      // WM_SIZE case runs.
      OnWindowPosChanged(*record, window);
      break;
    case WM_NOTIFY: {
      const NMHDR header = *reinterpret_cast<const NMHDR*>(lParam);
      const int code = static_cast<int>(header.code);
      if (code == kTreeViewExpanding || code == kTreeViewExpanded) InvalidateRect(header.hwndFrom, nullptr, TRUE);
      break;
    }
    case WM_DESTROY:
      // The child windows still exist at this point, so the brushes and bitmaps that
      // SeeThroughBrush stored as their properties can still be reached.
      ReleaseSeeThroughObjects(*record);
      break;
    case WM_NCDESTROY:
      // The record pointer must not be used after this call; the timer needs only the window
      // handle.
      RemoveWindowRecord(window);
      KillTimer(window, FadeTimerId(window));
      break;
    case WM_COMMAND:
      // Menu and accelerator commands carry a zero lParam and have no control to repaint.
      if (SeeThroughWanted() && lParam) {
        HWND control = reinterpret_cast<HWND>(lParam);
        if (RepaintsOnCommand(GetClassNameText(control), HIWORD(wParam))) InvalidateRect(control, nullptr, TRUE);
      }
      break;
    case WM_SYSCOMMAND:
      // The flags change before the system acts on the command, so the WM_GETMINMAXINFO and
      // WM_SIZE messages it causes already see the new state.
      if (wParam == SC_MAXIMIZE) {
        record->Maximized = 1;
        record->RepaintPending = 1;
      } else if (wParam == SC_RESTORE) {
        // Maximized is left as it is here; the caption button's route clears it before sending
        // SC_RESTORE.
        record->RepaintPending = 1;
        record->Minimized = 0;
      } else if (wParam == SC_MINIMIZE) {
        record->RepaintPending = 1;
        record->Minimized = 1;
      }
      break;
    case WM_TIMER:
      // Other timer ids belong to the window's own code and go on untouched.
      if (wParam == FadeTimerId(window)) OnFadeTimer(*record, window);
      break;
    case WM_CTLCOLOREDIT: {
      HWND control = reinterpret_cast<HWND>(lParam);
      if (GetClassNameText(GetParent(control)) == "ComboBox") break;
      // A zero brush means that no background bitmap could be made; the previous procedure then
      // chooses the colours.
      if (SeeThroughWanted())
        if (LRESULT brush = SeeThroughBrush(control, reinterpret_cast<HDC>(wParam))) return brush;
      break;
    }
    case WM_CTLCOLORSTATIC:
      if (SeeThroughWanted())
        if (LRESULT brush = SeeThroughBrush(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
          return brush;
      break;
    case WM_CTLCOLORLISTBOX: {
      HWND control = reinterpret_cast<HWND>(lParam);
      // The exact class name keeps a combo box's drop-down list out of this, as its class is
      // ComboLBox.
      if (SkinChildControls && GetClassNameText(control) == "ListBox" && !IsOwnerDrawListBox(control) &&
          TransparentChildControls)
        return NullBrush(control, reinterpret_cast<HDC>(wParam));
      break;
    }
    case WM_CTLCOLORBTN:
      if (SeeThroughWanted()) return NullBrush(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
      break;
    case WM_MOUSEMOVE:
      OnMouseMove(*record, window, lParam);
      break;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(*record, window, lParam);
      break;
    case WM_LBUTTONUP:
      // The button comes from HotButton, set by the last move or press, and not from this
      // message's coordinates. It is 1-based and kept outside the record, hence the check against
      // this window's count.
      if (ButtonThunkAddress && HotButton >= 1 && HotButton <= record->CaptionButtons.Count() &&
          record->CaptionActive) {
        // The click may close the window: pass the button-up on only while the window lives.
        OnCaptionButton(*record, HotButton);
        if (!IsWindow(window)) return 0;
      }
      break;
    case WM_LBUTTONDBLCLK:
      if (SignedHighWord(lParam) <= record->CaptionHeight && record->Resizable) {
        // The double-click takes the same route as the maximise button, so it also restores a
        // maximised window; without such a button it does nothing here.
        const int maximize = FindMaximizeButton(PositionOfRecord(record));
        if (maximize > 0) OnCaptionButton(*record, maximize);
        if (!IsWindow(window)) return 0;
      }
      break;
    case WM_MOUSEHOVER:
      // Tracking counts as on only once the hover message arrives; until then each mouse move asks
      // for it again. OnFadeTimer reads the flag to tell that the pointer is still inside.
      record->MouseTracked = 1;
      break;
    case WM_MOUSELEAVE:
      OnMouseLeave(*record);
      break;
    default:
      break;
  }
  return CallPrevious(window, message, wParam, lParam);
}

LRESULT SkinWindow::OnPaint(WindowRecord& record, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PAINTSTRUCT paint;
  // BeginPaint is called even when minimised, because it validates the update region; without it
  // the system would keep sending WM_PAINT.
  BeginPaint(window, &paint);
  if (!record.Minimized) {
    // A window that was never rendered (its first WM_SIZE cleared the pending repaint before any
    // paint) is rendered now rather than copied from an empty surface.
    if (record.RepaintPending || !record.WindowDC) {
      PaintWindow(record, true);
      record.RepaintPending = 0;
    } else {
      RepaintFromCache(record, paint.hdc);
    }
  }
  EndPaint(window, &paint);
  // The previous procedure is passed over, so it cannot paint over the skin.
  return DefWindowProcA(window, message, wParam, lParam);
}

void SkinWindow::OnGetMinMaxInfo(WindowRecord& record, LPARAM lParam) {
  MINMAXINFO info = *reinterpret_cast<MINMAXINFO*>(lParam);
  info.ptMinTrackSize = POINT{record.MinTrackWidth, record.MinTrackHeight};
  if (record.Maximized) {
    // The work area of the window's monitor: right for a taskbar on any side (and under wine,
    // whose taskbar window has no size).
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(record.Window, MONITOR_DEFAULTTONEAREST), &monitor);
    // On a 1920 by 1080 monitor with a 40-pixel taskbar along the bottom, this gives 1920 by 1040.
    info.ptMaxTrackSize =
        POINT{monitor.rcWork.right - monitor.rcWork.left, monitor.rcWork.bottom - monitor.rcWork.top};
  } else {
    info.ptMaxTrackSize = POINT{record.MaxTrackWidth, record.MaxTrackHeight};
  }
  *reinterpret_cast<MINMAXINFO*>(lParam) = info;
}

void SkinWindow::OnWindowPosChanged(WindowRecord& record, HWND window) {
  if (record.MaximizeButton == 1) {
    const RECT client = ClientRect(window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    // A client area as large as the whole monitor marks a maximised window that covers the
    // taskbar. It is moved to the work area, for example from 1080 to 1040 high, and the nested
    // WM_WINDOWPOSCHANGED then no longer matches.
    if (client.right - client.left == screen.right - screen.left &&
        client.bottom - client.top == screen.bottom - screen.top) {
      record.Maximized = 1;
      const RECT& work = monitor.rcWork;
      SetWindowPos(window, nullptr, work.left, work.top, work.right - work.left, work.bottom - work.top,
                   SWP_NOZORDER | SWP_NOOWNERZORDER);
    }
  }
  // The layout comes after the possible resize, so it uses the final client size.
  LayoutCaptionButtons(record);
  if (record.StatusBarHeight > 0) LayoutStatusBar(record);
}

// Windows does not free a brush returned for a colour message, so brush and bitmap are kept as
// properties of the control, and the next request disposes of them before making new ones.
LRESULT SkinWindow::SeeThroughBrush(HWND control, HDC dc) {
  ::SetTextColor(dc, static_cast<COLORREF>(GetIntProperty(control, prop::Kj_Ztys)));
  SetBkMode(dc, TRANSPARENT);
  DeletePropertyObject(control, prop::Kj_dxjb);
  DeletePropertyObject(control, prop::Kj_wtjb);
  HBITMAP bitmap = MakeVeiledBackground(control);
  if (!bitmap) return 0;
  HBRUSH brush = CreatePatternBrush(bitmap);
  SetPropA(control, prop::Kj_dxjb, brush);
  SetPropA(control, prop::Kj_wtjb, bitmap);
  return reinterpret_cast<LRESULT>(brush);
}

LRESULT SkinWindow::NullBrush(HWND control, HDC dc) {
  ::SetTextColor(dc, static_cast<COLORREF>(GetIntProperty(control, prop::Kj_Ztys)));
  SetBkMode(dc, TRANSPARENT);
  DeletePropertyObject(control, prop::Kj_dxjb);
  // The stock brush takes the same property as a pattern brush, so either kind can replace the
  // other; deleting a stock object does no harm.
  HGDIOBJ brush = GetStockObject(NULL_BRUSH);
  SetPropA(control, prop::Kj_dxjb, brush);
  return reinterpret_cast<LRESULT>(brush);
}

void SkinWindow::OnMouseMove(WindowRecord& record, HWND window, LPARAM lParam) {
  const RECT client = ClientRect(window);
  if (!record.MouseTracked) {
    // The hover time of 1 ms brings WM_MOUSEHOVER almost at once, and that message sets
    // MouseTracked.
    TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, window, 1};
    TrackMouseEvent(&track);
  }
  if (!record.CaptionActive) return;
  if (IsInButtonBand(record, lParam)) {
    // Leaving the band clears the flag while the timer may still run for a fade-out; setting it
    // again with the same id replaces it rather than adding a second.
    if (!record.FadeTimerOn) {
      SetTimer(window, FadeTimerId(window), kFadeInterval, nullptr);
      record.FadeTimerOn = 1;
    }
  } else {
    record.FadeTimerOn = 0;  // the timer stops itself once the fade-out is over
  }
  HotButton = CaptionButtonAt(record, SignedLowWord(lParam), SignedHighWord(lParam));
  // There is one fade-out slot, so an unfinished fade is cut short by painting its button plain.
  // Moving from button 2 to 3 gives FadeOut {2, 0} and FadeIn {3, 0}; going on to 1 too early
  // paints 2 plain and starts fading 3.
  if (record.HotCaptionButton >= 1 && record.HotCaptionButton != HotButton) {
    if (record.FadeOut.Step < kFadeSteps) PaintCaptionButton(record, record.FadeOut.Button, nullptr, 0, 0);
    record.FadeOut = FadeState{record.HotCaptionButton, 0};
  }
  if (HotButton >= 1 && HotButton != record.HotCaptionButton) record.FadeIn = FadeState{HotButton, 0};
  // This comes last because both tests above compare with the old hot button.
  record.HotCaptionButton = HotButton;
  if (!record.Maximized) SetResizeCursor(record, lParam, client);
}

// The fade-in alpha climbs from 30 to 240 while the fade-out alpha falls from 210 to 0, and both
// can run in the same tick.
void SkinWindow::OnFadeTimer(WindowRecord& record, HWND window) {
  if (record.FadeIn.Button >= 1 && record.FadeIn.Step < kFadeSteps) {
    ++record.FadeIn.Step;
    PaintCaptionButton(record, record.FadeIn.Button, nullptr, 0, kFadeAlphaStep * record.FadeIn.Step);
  }
  if (record.FadeOut.Button >= 1 && record.FadeOut.Step < kFadeSteps) {
    ++record.FadeOut.Step;
    PaintCaptionButton(record, record.FadeOut.Button, nullptr, 0,
                       kFadeAlphaStep * kFadeSteps - kFadeAlphaStep * record.FadeOut.Step);
  }
  const bool fadeOutOver = record.FadeOut.Step >= kFadeSteps || record.FadeOut.Button == 0;
  // The timer lives on while the pointer stays in the band, even with both fades done. Once it has
  // left, the fade-out gets its remaining ticks before the timer is killed and the states are
  // cleared.
  if (!(record.MouseTracked && record.FadeTimerOn) && fadeOutOver) {
    record.FadeTimerOn = 0;
    KillTimer(window, FadeTimerId(window));
    record.HotCaptionButton = 0;
    record.FadeIn = FadeState{};
    record.FadeOut = FadeState{};
  }
}

void SkinWindow::OnLeftButtonDown(WindowRecord& record, HWND window, LPARAM lParam) {
  const RECT client = ClientRect(window);
  // This stops a running fade-in, whose next tick would paint over the pressed look.
  record.FadeIn.Button = 0;
  if (!record.CaptionActive) return;
  if (!record.Maximized && !record.Minimized) {
    BeginDragOrResize(record, lParam, client);
    // The move or size loop ran its own messages; the window may have gone meanwhile.
    if (RecordOfWindow(window) != &record) return;
  }
  HotButton = CaptionButtonAt(record, SignedLowWord(lParam), SignedHighWord(lParam));
  // Only the pressed look is drawn here; the button acts on WM_LBUTTONUP.
  if (HotButton >= 1) PaintCaptionButton(record, HotButton, nullptr, 1, 0);
}

void SkinWindow::OnMouseLeave(WindowRecord& record) {
  // Cleared before the early return, so the next move always asks for tracking again.
  record.MouseTracked = 0;
  if (record.HotCaptionButton <= 0 || !record.CaptionActive) return;
  if (record.FadeOut.Step < kFadeSteps && record.FadeIn.Step < kFadeSteps) {
    PaintCaptionButton(record, record.FadeOut.Button, nullptr, 0, 0);
    record.FadeIn = FadeState{};
  }
  // The hot button takes the fade-out slot at step 0, and the running timer fades it from 210
  // down.
  record.FadeOut = FadeState{record.HotCaptionButton, 0};
  record.HotCaptionButton = 0;
}

void SkinWindow::OnCaptionButton(int position, int button) {
  if (WindowRecord* record = RecordAt(position)) OnCaptionButton(*record, button);
}

void SkinWindow::OnCaptionButton(WindowRecord& record, int button) {
  if (button < 1 || button > record.CaptionButtons.Count()) return;
  HWND window = record.Window;
  const CaptionButton& pressed = record.CaptionButtons.At(button);
  CaptionButtonHandler routine = nullptr;
  switch (pressed.Kind) {
    case kCloseButton:
      // The window and its record may be gone when this returns, so the record is not touched
      // again.
      SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;
    case kMaximizeButton:
      record.RepaintPending = 1;
      record.Minimized = 0;
      // Maximized is switched before the message is sent, because OnGetMinMaxInfo picks the size
      // limit by it.
      if (record.Maximized) {
        record.Maximized = 0;
        SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
      } else {
        record.Maximized = 1;
        SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
      }
      return;
    case kMinimizeButton:
      record.Minimized = 1;
      SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      return;
    case kHelpButton:
      routine = record.HelpHandler;
      break;
    case kMainMenuButton:
      routine = record.MainMenuHandler;
      break;
    case kCustomButton:
      routine = pressed.Handler;
      break;
    default:
      break;
  }
  // The handler was copied to a local and runs last, so nothing of the record is needed if it
  // closes the window.
  if (routine) routine();
}

}  // namespace skin
