// The skinned message box's set-up: its window record, region, layered style, skinned controls
// and subclass.
#include <memory>

#include "skin/controls/control_families.h"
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

RECT WindowRectAtOrigin(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return RECT{0, 0, r.right - r.left, r.bottom - r.top};
}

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

}  // namespace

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
