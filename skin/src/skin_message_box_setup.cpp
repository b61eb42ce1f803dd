// The skinned message box's set-up: its window record, region, layered style, skinned controls
// and subclass.
#include <algorithm>
#include <memory>

#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/static_family.h"
#include "skin/skin_module.h"
#include "skin/skin_message_box.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"

namespace skin {

namespace {

constexpr int kCaptionHeight = 25;
constexpr int kCornerEllipse = 5;
constexpr int kCloseGlyphWidth = 38;
constexpr int kCloseGlyphHeight = 18;
constexpr int kButtonBandHeight = 22;
// The close button's place: its last 36 pixels of width at the box's top-right corner, 22 high.
constexpr int kCloseButtonWidth = 36;
constexpr char kCloseTip[] = "关闭";
// The room a widened box keeps from the edges of the screen's work area.
constexpr int kScreenMargin = 40;

bool HaveWindowTable() {
  WindowTableLock lock;
  return gWindowTable != nullptr;
}

// The record's fields for a message box (every other field keeps its initial value).
void FillMessageBoxRecord(WindowRecord& record, HWND dialog, int width) {
  record.Window = dialog;
  record.CaptionHeight = kCaptionHeight;
  record.HelpButton = 0;
  record.MainMenuButton = 0;
  record.MinimizeButton = 0;
  record.MaximizeButton = 0;
  record.CaptionActive = 1;
  record.CloseButton = 1;
  record.Resizable = 0;
  record.ShowCaptionText = 1;
  record.CaptionGloss = 0;
  record.CaptionTextColor = 0xFFFFFF;
  record.CaptionOutlineColor = 0x808080;
  record.CaptionFontName = "宋体";
  record.CaptionFontSize = 13;
  record.CaptionFontBold = 0;

  record.CaptionButtons.Clear();
  int bandSum = 0;
  CaptionButton close;
  close.Width = kCloseGlyphWidth;
  close.Height = kCloseGlyphHeight;
  close.Image = MessageBoxCloseGlyph();
  close.Kind = kCloseButton;
  close.Tip = kCloseTip;
  record.CaptionButtons.Append(close);
  bandSum += kCloseGlyphWidth;

  record.ButtonBandWidth = bandSum + (record.CaptionButtons.Count() - 1) + 3;
  record.ButtonBandHeight = kButtonBandHeight;
  record.ButtonBandX = width - 4 - record.ButtonBandWidth - 2;
  record.ButtonBandY = 0;
}

// Skins the dialog's direct children, family by family.
void AttachControlFamilies(int position, HWND dialog) {
  AttachPushButtons(position, dialog);
  AttachCheckBoxes(position, dialog);
  AttachEditBoxes(position, dialog);
  AttachTrackBars(position, dialog);
  AttachProgressBars(position, dialog);
  AttachListControls(position, dialog);
  AttachUpDowns(position, dialog);
  AttachListHeaders(position, dialog);
  AttachStatics(position, dialog);
  AttachToolbars(position, dialog);
}

RECT ChildRect(HWND dialog, HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void MoveChildBy(HWND dialog, HWND child, int dx, int dy) {
  const RECT r = ChildRect(dialog, child);
  SetWindowPos(child, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// How wide a text of the box can grow while the box stays within the work area of its screen.
int WidestText(HWND dialog, int textWidth) {
  MONITORINFO screen{sizeof screen};
  if (!GetMonitorInfoA(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &screen)) return textWidth;
  RECT frame{};
  GetWindowRect(dialog, &frame);
  const int around = (frame.right - frame.left) - textWidth;
  return (screen.rcWork.right - screen.rcWork.left) - around - kScreenMargin;
}

}  // namespace

void FitMessageBoxTexts(HWND dialog) {
  if (SkinChildControls == 0) return;
  ForEachChildOfClass(dialog, "Static", [&](HWND text) {
    const uint32_t type = static_cast<uint32_t>(StyleOf(text)) & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP) return;
    if (IsBlankText(GetWindowTextString(text))) return;
    const RECT place = ChildRect(dialog, text);
    const int width = place.right - place.left, height = place.bottom - place.top;
    const SIZE need = StaticTextExtent(text, StaticTextFont(text), width, WidestText(dialog, width));
    const int dx = std::max<int>(0, need.cx - width), dy = std::max<int>(0, need.cy - height);
    if (dx == 0 && dy == 0) return;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (child != text && ChildRect(dialog, child).top >= place.bottom) MoveChildBy(dialog, child, dx / 2, dy);
    SetWindowPos(text, nullptr, 0, 0, width + dx, height + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT frame{};
    GetWindowRect(dialog, &frame);
    MONITORINFO screen{sizeof screen};
    GetMonitorInfoA(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &screen);
    const int left = std::max<int>(screen.rcWork.left, frame.left - dx / 2);
    const int top = std::max<int>(screen.rcWork.top, frame.top - dy / 2);
    SetWindowPos(dialog, nullptr, left, top, frame.right - frame.left + dx, frame.bottom - frame.top + dy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  });
}

void SetLayeredStyle(HWND window, bool clickThrough) {
  LONG extended = GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_LAYERED;
  if (clickThrough) extended |= WS_EX_TRANSPARENT;
  SetWindowLongA(window, GWL_EXSTYLE, extended);
}

void LayoutMessageBoxCaption(int position) {
  WindowRecord* record;
  {
    WindowTableLock lock;
    record = RecordAt(position);
  }
  if (!record || !record->Window) return;
  const int width = WindowRectAtOrigin(record->Window).right;
  record->ButtonBandX = width - kCloseButtonWidth;
  for (CaptionButton& button : record->CaptionButtons)
    button.Rect = drawing::RectF{static_cast<float>(width - kCloseButtonWidth), 0.0f,
                                 static_cast<float>(kCloseButtonWidth), static_cast<float>(kButtonBandHeight)};
}

void AttachMessageBox(HWND dialog) {
  auto record = std::make_unique<WindowRecord>();
  if (!dialog || FindWindowRecord(dialog)) return;
  // Without a table (a program that has not made its global objects) the box stays as it is.
  if (!HaveWindowTable()) return;

  const RECT frame = WindowRectAtOrigin(dialog);
  SetWindowRgn(dialog, CreateRoundRectRgn(0, 0, frame.right + 1, frame.bottom + 1, kCornerEllipse, kCornerEllipse),
               TRUE);
  FillMessageBoxRecord(*record, dialog, frame.right);

  // Fully transparent until its first paint fades it in.
  const LONG extendedBefore = GetWindowLongA(dialog, GWL_EXSTYLE);
  SetLayeredStyle(dialog, false);
  SetLayeredWindowAttributes(dialog, 0, 0, LWA_ALPHA);

  WindowRecord* kept = record.get();
  const int position = AppendWindowRecord(std::move(record));
  if (position == 0) {
    // Not taken after all: the box goes back to the system's look rather than stay invisible.
    SetWindowLongA(dialog, GWL_EXSTYLE, extendedBefore);
    SetWindowRgn(dialog, nullptr, TRUE);
    return;
  }
  LayoutMessageBoxCaption(position);
  AttachControlFamilies(position, dialog);
  kept->Skinned = 1;
  kept->RepaintPending = 1;

  WNDPROC previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageBoxWindowProc)));
  SetIntProperty(dialog, prop::Hw_hProc, reinterpret_cast<intptr_t>(previous));
  SetIntProperty(dialog, prop::Hw_lbID, PositionOfRecord(kept));
}

}  // namespace skin
