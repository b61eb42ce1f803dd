// Dressing a window: its record, caption buttons, tooltips, status bar and controls, and the
// process-wide skin settings (picture, colours, child-control options).
#include "caption_glyphs.h"
#include "drawing/graphics.h"
#include "drawing/image.h"
#include "drawing/image_formats.h"
#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/window_properties.h"

namespace skin {

namespace {

// A smaller caption height asked for in the options is raised to this.
constexpr int kSmallestCaptionHeight = 25;
constexpr int kBorderWidth = 3;
constexpr int kButtonWidth = 26;
constexpr int kCloseButtonWidth = 38;
constexpr int kButtonHeight = 18;
constexpr int kBandHeight = 22;
constexpr int kAverageSamples = 2000;
constexpr COLORREF kDefaultThemeColor = 0xDDCA22;
constexpr int kDefaultVeilAlpha = 160;

// The button's rectangle is left at its initial value here; only its look, kind and tip are filled
// in.
CaptionButton MakeButton(int width, const drawing::Bytes& image, int kind, const char* tip) {
  CaptionButton button;
  button.Width = width;
  button.Height = kButtonHeight;
  button.Image = image;
  button.Kind = kind;
  button.Tip = tip;
  return button;
}

// The window's own picture as its style keeps it: composed for styles 0 and 1, as given otherwise.
drawing::Bytes WindowPictureFor(const drawing::Bytes& bytes, int style, COLORREF color) {
  // Leaving the mode out fades the right edge, and the 0 passed for style 1 fades the left one.
  // Both also fade the bottom edge, over 30% of the picture's width.
  if (style == 0) return ComposeSkinPicture(bytes, std::nullopt, color);
  if (style == 1) return ComposeSkinPicture(bytes, std::nullopt, color, 0);
  return bytes;
}

// The visible skinned windows of the calling thread (a message box of another thread paints on
// its own thread).
std::vector<WindowRecord*> VisibleRecordsOfThisThread() {
  std::vector<WindowRecord*> records;
  WindowTableLock lock;
  const DWORD thread = GetCurrentThreadId();
  // Table positions count from 1; 0 is what a failed append returns.
  for (int p = 1; p <= WindowTableCount(); ++p) {
    WindowRecord* record = RecordAt(p);
    if (record && record->Window && IsWindowVisible(record->Window) &&
        GetWindowThreadProcessId(record->Window, nullptr) == thread)
      records.push_back(record);
  }
  return records;
}

}  // namespace

void InvalidateHeaders(int position) {
  // The handles are collected under the lock and the headers invalidated after it is released, so
  // the table is not held during the window calls.
  std::vector<HWND> headers;
  {
    WindowTableLock lock;
    WindowRecord* record = RecordAt(position);
    if (!record) return;
    for (const HeaderEntry& entry : record->ListHeaders)
      if (entry.Handle) headers.push_back(entry.Handle);
  }
  for (HWND header : headers) InvalidateRect(header, nullptr, FALSE);
}

void SkinWindow::AttachWindow(HWND window, const AttachOptions& options) {
  // A window that already has a record is left alone. Subclassing it again would store the skin's
  // own procedure as the previous one, and messages passed on would come back to it.
  if (!window || FindWindowRecord(window)) return;
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  RECT client{};
  GetClientRect(window, &client);
  BorderWidth = kBorderWidth;

  auto owned = std::make_unique<WindowRecord>();
  WindowRecord& record = *owned;
  record.Window = window;
  // A requested height of 20 becomes 25, while 30 stays 30.
  record.CaptionHeight = std::max(options.captionHeight, kSmallestCaptionHeight);
  record.HelpButton = options.helpButton;
  record.MainMenuButton = options.mainMenuButton;
  record.CaptionActive = options.captionActive;
  record.Resizable = options.resizable;
  record.ShowCaptionText = options.showCaptionText;
  record.CaptionGloss = options.captionGloss;
  // These two buttons follow the window's own style bits, the close button is always there, and
  // the help and main menu buttons come from the options.
  record.MinimizeButton = (style & WS_MINIMIZEBOX) ? 1 : 0;
  record.MaximizeButton = (style & WS_MAXIMIZEBOX) ? 1 : 0;
  record.CloseButton = 1;
  // Without a style of its own the window takes the process-wide one that SetSkinPicture last
  // stored.
  record.PictureStyle = options.pictureStyle.value_or(PictureStyle);
  record.MinTrackWidth = 200;
  record.MinTrackHeight = 150;
  // The largest tracking size is the primary screen's size at the moment of attaching; it is not
  // worked out again here if the screen changes.
  record.MaxTrackWidth = GetSystemMetrics(SM_CXSCREEN);
  record.MaxTrackHeight = GetSystemMetrics(SM_CYSCREEN);
  if (!options.pictureBytes.empty()) {
    // The colour comes first because the composed picture fades into it. Without picture bytes
    // both fields keep their initial values.
    record.PictureColor = AveragePictureColor(options.pictureBytes, kAverageSamples);
    record.WindowPicture = WindowPictureFor(options.pictureBytes, record.PictureStyle, record.PictureColor);
  }
  record.CaptionTextColor = 0xFFFFFF;
  record.CaptionOutlineColor = 0x808080;
  record.CaptionFontName = "宋体";
  record.CaptionFontSize = 12;
  record.CaptionFontBold = 1;

  // The order of the appends is the order of the list: help, main menu, minimize, maximize, close.
  // Buttons that are not wanted take no place and add no width.
  record.CaptionButtons.Clear();
  int sum = 0;
  if (record.HelpButton) {
    record.CaptionButtons.Append(MakeButton(kButtonWidth, HelpGlyph(), kHelpButton, "帮助"));
    sum += kButtonWidth;
  }
  if (record.MainMenuButton) {
    record.CaptionButtons.Append(MakeButton(kButtonWidth, MainMenuGlyph(), kMainMenuButton, "主菜单"));
    sum += kButtonWidth;
  }
  if (record.MinimizeButton) {
    record.CaptionButtons.Append(MakeButton(kButtonWidth, MinimizeGlyph(), kMinimizeButton, "最小化"));
    sum += kButtonWidth;
  }
  if (record.MaximizeButton) {
    CaptionButton maximize = MakeButton(kButtonWidth, MaximizeGlyph(), kMaximizeButton, "最大化");
    // The maximize button is the only one here given a second image.
    maximize.RestoreImage = RestoreGlyph();
    record.CaptionButtons.Append(maximize);
    sum += kButtonWidth;
  }
  record.CaptionButtons.Append(MakeButton(kCloseButtonWidth, CloseGlyph(), kCloseButton, "关闭"));
  sum += kCloseButtonWidth;
  // The button widths, one pixel between neighbours and 3 more. Minimize, maximize and close give
  // 26 + 26 + 38 = 90, then 90 + 2 + 3 = 95. In a client area 800 wide the band then starts at 800
  // - 3 - 95 - 2 = 700.
  record.ButtonBandWidth = sum + (record.CaptionButtons.Count() - 1) + 3;
  record.ButtonBandHeight = kBandHeight;
  record.ButtonBandX = client.right - BorderWidth - record.ButtonBandWidth - 2;
  record.ButtonBandY = 0;
  SetWindowLongA(window, GWL_STYLE, style | WS_SYSMENU);

  // From the append on, the record's position must not go stale while it is handed to the
  // layout and the families: a worker thread removing a message box would renumber meanwhile.
  WindowTableLock lock;
  // Only the ownership moves into the table; the record itself stays where it is, so the reference
  // above is still good. Position 0 means the record was not taken, and it must not be touched
  // after that.
  const int position = AppendWindowRecord(std::move(owned));
  if (!position) return;
  record.ToolTips.Create(window, false);
  for (int i = 1; i <= record.CaptionButtons.Count(); ++i) {
    const CaptionButton& button = record.CaptionButtons.At(i);
    const RECT r{static_cast<LONG>(button.Rect.X), static_cast<LONG>(button.Rect.Y),
                 static_cast<LONG>(button.Rect.X + button.Rect.Width),
                 static_cast<LONG>(button.Rect.Y + button.Rect.Height)};
    // A tool's number is its button's place in the list, counted from 1.
    record.ToolTips.AddTool(r, button.Tip, static_cast<UINT>(i));
  }
  LayoutCaptionButtons(record);
  if (options.statusBarHeight > 0) {
    // Stays empty when the options name no widths, which CreateStatusBar can tell apart from a
    // list with no panels in it.
    std::optional<std::vector<StatusPanel>> panels;
    if (options.statusPanelWidths) {
      panels.emplace();
      for (int width : *options.statusPanelWidths) {
        StatusPanel panel;
        panel.Width = width;
        panels->push_back(panel);
      }
    }
    CreateStatusBar(record, options.statusBarHeight, panels);
    record.StatusTextColor = 0;
    record.StatusOutlineColor = 0xFFFFFF;
    record.StatusFontName = "宋体";
    record.StatusFontSize = 12;
  }
  LayoutStatusBar(record);
  // The families find the window's record by its position, which the lock taken above keeps from
  // shifting. Statics and toolbars, which a message box also has skinned, are not among them.
  AttachPushButtons(position, window);
  AttachCheckBoxes(position, window);
  AttachEditBoxes(position, window);
  AttachTrackBars(position, window);
  AttachProgressBars(position, window);
  AttachListControls(position, window);
  AttachUpDowns(position, window);
  AttachListHeaders(position, window);
  // Both marks are set before the procedure is swapped, so the thunk does not meet a record that
  // is still being built.
  record.Skinned = 1;
  record.RepaintPending = 1;
  // GWL_WNDPROC belongs to 32-bit builds, where a LONG holds a whole address. The call returns the
  // procedure that was there before.
  auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongA(window, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<uintptr_t>(ProcThunk.Entry()))));
  record.OldWindowProc = previous;
  // The previous procedure is kept twice, in the record and as a window property, so it can also
  // be reached from the window handle alone.
  SetPropA(window, prop::Hw_hProc, reinterpret_cast<HANDLE>(previous));
  SetIntProperty(window, prop::Hw_lbID, position);
}

// Works only on a window that is already attached and returns false otherwise.
bool SkinWindow::AddCaptionButton(HWND window, const drawing::Bytes& imageBytes, const std::string& tip,
                                  CaptionButtonHandler handler) {
  WindowRecord* record = RecordOfWindow(window);
  if (!record) return false;
  // The band grows by the button's 26 pixels and the one-pixel gap to its neighbour, in step with
  // the sum in AttachWindow: 95 becomes 122.
  record->ButtonBandWidth += kButtonWidth + 1;
  CaptionButton button = MakeButton(kButtonWidth, imageBytes, kCustomButton, "");
  button.Tip = tip;
  button.Handler = handler;
  // Going in at the front moves the other buttons up by one place: with three buttons before,
  // close goes from position 3 to 4.
  record->CaptionButtons.Prepend(button);
  record->ToolTips.AddTool(RECT{}, tip, static_cast<UINT>(record->CaptionButtons.Count()));
  LayoutCaptionButtons(*record);
  return true;
}

// An argument left out keeps the record's present value, so one property can be changed without
// knowing the others. The caption is painted at once, with the window's current text.
bool SkinWindow::SetCaptionFont(HWND window, std::optional<std::string> fontName, std::optional<int> fontSize,
                                std::optional<COLORREF> textColor, std::optional<COLORREF> outlineColor,
                                std::optional<int> bold) {
  WindowRecord* record = RecordOfWindow(window);
  if (!record) return false;
  if (fontName) record->CaptionFontName = *fontName;
  if (fontSize) record->CaptionFontSize = *fontSize;
  if (textColor) record->CaptionTextColor = *textColor;
  if (outlineColor) record->CaptionOutlineColor = *outlineColor;
  if (bold) record->CaptionFontBold = *bold;
  const std::string text = GetWindowTextString(window);
  PaintCaption(*record, nullptr, &text);
  return true;
}

int SkinWindow::SetWindowPicture(HWND window, const drawing::Bytes& pictureBytes, std::optional<int> pictureStyle) {
  if (pictureBytes.empty()) return 0;
  WindowRecord* record = RecordOfWindow(window);
  if (!record) return 0;
  // The style has to be stored before the picture is composed, since WindowPictureFor goes by it.
  // Without a new style the record's present one is used again.
  if (pictureStyle) record->PictureStyle = *pictureStyle;
  record->PictureColor = AveragePictureColor(pictureBytes, kAverageSamples);
  record->WindowPicture = WindowPictureFor(pictureBytes, record->PictureStyle, record->PictureColor);
  record->RepaintPending = 1;
  InvalidateRect(window, nullptr, FALSE);
  return 1;
}

void SkinWindow::SetSkinPicture(std::optional<std::string> fileName, std::optional<drawing::Bytes> pictureBytes,
                                std::optional<COLORREF> captionColor, std::optional<int32_t> themeColor,
                                std::optional<int> pictureStyle) {
  // A theme colour of -1 means the theme takes the caption colour, which is not known until
  // further down. A missing theme colour gives the default instead.
  const bool themeFollowsCaption = themeColor && *themeColor == -1;
  if (!themeFollowsCaption) ThemeColor = themeColor ? static_cast<COLORREF>(*themeColor) : kDefaultThemeColor;
  // With no picture and no caption colour only ThemeColor can have changed, and nothing is
  // repainted. With -1 as well, not even that changes.
  if (!fileName && !pictureBytes && !captionColor) return;
  if (fileName || pictureBytes) {
    const drawing::Bytes bytes = pictureBytes.value_or(drawing::Bytes());
    const char* file = fileName ? fileName->c_str() : nullptr;
    // When both a file and bytes are given the file is used, here and in each branch below.
    const COLORREF pictureColor = AveragePictureColor(bytes, kAverageSamples, 0, 0, file);
    // A caption colour from the caller wins over the picture's average.
    CaptionColor = captionColor.value_or(pictureColor);
    if (themeFollowsCaption) ThemeColor = CaptionColor;
    // A missing style becomes 4, which keeps the picture as it is; only 0 and 1 compose it.
    PictureStyle = pictureStyle.value_or(4);
    if (PictureStyle == 0) {
      CaptionPicture = ComposeSkinPicture(bytes, std::nullopt, CaptionColor, std::nullopt, file);
    } else if (PictureStyle == 1) {
      CaptionPicture = ComposeSkinPicture(bytes, std::nullopt, CaptionColor, 0, file);
    } else if (file) {
      drawing::Image image;
      image.LoadFromFile(file);
      // Saved as PNG bytes, so CaptionPicture does not depend on the file afterwards.
      CaptionPicture = image.SaveToBytes(drawing::kImageFormatPng);
    } else {
      CaptionPicture = bytes;
    }
  } else {
    // Only a caption colour was given, as the early return above ensures, so it can be read
    // without a test. The old picture goes, leaving the plain colour.
    CaptionPicture.clear();
    CaptionColor = *captionColor;
    if (themeFollowsCaption) ThemeColor = CaptionColor;
  }
  for (WindowRecord* record : VisibleRecordsOfThisThread()) {
    PaintWindow(*record, false);
    InvalidateRect(record->Window, nullptr, FALSE);
    InvalidateVisibleChildren(record->Window);
    // The position is looked up at this moment because removing another record can renumber the
    // table.
    InvalidateHeaders(PositionOfRecord(record));
  }
}

void SkinWindow::SetOptions(int skinChildControls, std::optional<int> veilAlpha, std::optional<int> trackBarStyle) {
  SkinChildControls = skinChildControls;
  VeilAlpha = veilAlpha.value_or(kDefaultVeilAlpha);
  // Passing a veil alpha at all, even 160 or 0, turns transparent child controls on; leaving it
  // out turns them off and sets the alpha to 160. Nothing is repainted here.
  TransparentChildControls = veilAlpha ? 1 : 0;
  TrackBarStyle = trackBarStyle.value_or(1);
}

}  // namespace skin
