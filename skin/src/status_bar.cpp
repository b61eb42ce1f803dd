// The status bar along the bottom of a skinned window: its panels' places, and each panel
// painted over the skin with its picture and text.
#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/graphics.h"
#include "drawing/image.h"
#include "drawing/string_format.h"
#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"

namespace skin {

namespace {

constexpr int kTextBoxHeight = 12;  // the text is centred as if it were 12 pixels high

RECT ClientOf(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r;
}

// Each channel is mirrored on its own: RGB(200, 30, 0) becomes RGB(55, 225, 255).
COLORREF Complement(COLORREF color) {
  return RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

}  // namespace

void SkinWindow::CreateStatusBar(int position, int height, std::optional<std::vector<StatusPanel>> panels) {
  if (WindowRecord* record = RecordAt(position)) CreateStatusBar(*record, height, std::move(panels));
}

// Fills StatusPanelRects and StatusPanels in step, so that one 1-based index serves both; nothing
// is painted here. No panel list gives one panel over the whole bar, while an empty list gives a
// bar without panels.
void SkinWindow::CreateStatusBar(WindowRecord& record, int height, std::optional<std::vector<StatusPanel>> panels) {
  const RECT client = ClientOf(record.Window);
  const int b = BorderWidth;
  record.StatusBarHeight = height;
  // With a client height of 300, a border of 2 and a bar 20 high, the bar starts at 277, one pixel
  // clear of the border.
  const int y = client.bottom - b - height - 1;
  record.StatusBarRect = drawing::Rect{b, y, client.right - 2 * b, height};
  if (!panels) {
    record.StatusPanelRects.Clear();
    record.StatusPanelRects.Append(drawing::Rect{b, y, client.right - 2 * b, height});
    record.StatusPanels.Clear();
    StatusPanel whole;
    // A width of -1 means the rest of the bar, so LayoutStatusBar stretches this panel with the
    // window.
    whole.Width = -1;
    record.StatusPanels.Append(whole);
    return;
  }
  record.StatusPanelRects.Clear();
  record.StatusPanels.Clear();
  int x = b, previous = 0;
  for (const StatusPanel& given : *panels) {
    x += previous;
    // In a client 400 wide with a border of 2, panels of 100 and -1 give the second x 102 and
    // width 296. A panel placed after a -1 panel starts at the right border.
    const int width = given.Width == -1 ? client.right - b - x : given.Width;
    record.StatusPanelRects.Append(drawing::Rect{x, y, width, height});
    record.StatusPanels.Append(given);
    previous = width;
  }
}

void SkinWindow::LayoutStatusBar(int position) {
  if (WindowRecord* record = RecordAt(position)) LayoutStatusBar(*record);
}

// Moves the bar and its panels to the current client size without painting; the next PaintWindow
// rebuilds the status cache from the new rectangle.
void SkinWindow::LayoutStatusBar(WindowRecord& record) {
  const RECT client = ClientOf(record.Window);
  const int b = BorderWidth;
  record.StatusBarRect.X = b;
  record.StatusBarRect.Y = client.bottom - record.StatusBarHeight - b - 1;
  record.StatusBarRect.Width = client.right - 2 * b;
  int x = b, used = 0;
  for (int i = 1; i <= record.StatusPanelRects.Count(); ++i) {
    drawing::Rect& r = record.StatusPanelRects.At(i);
    r.Y = record.StatusBarRect.Y;
    r.X = x;
    // The panel itself keeps its -1 and only the rectangle gets the computed width, so it can be
    // stretched again at the next resize.
    if (record.StatusPanels.Has(i) && record.StatusPanels.At(i).Width == -1) r.Width = client.right - used - 2 * b;
    used += r.Width;
    x += r.Width;
  }
}

void SkinWindow::PaintStatusPanel(int position, drawing::Graphics& graphics, bool withinPaint, int panelIndex) {
  if (WindowRecord* record = RecordAt(position)) PaintStatusPanel(*record, withinPaint ? &graphics : nullptr, panelIndex);
}

// With a graphics given, the panel is drawn as part of a full repaint. With null it is redrawn
// alone: background restored from the cache, drawn into the surface, then copied to the screen.
void SkinWindow::PaintStatusPanel(WindowRecord& record, drawing::Graphics* given, int index) {
  if (!record.StatusPanelRects.Has(index) || !record.StatusPanels.Has(index) || !record.WindowDC) return;
  const drawing::Rect r = record.StatusPanelRects.At(index);
  const StatusPanel& panel = record.StatusPanels.At(index);
  const float x = static_cast<float>(r.X), y = static_cast<float>(r.Y), w = static_cast<float>(r.Width),
              h = static_cast<float>(r.Height);
  drawing::Graphics own;
  drawing::Graphics* graphics = given;
  if (!graphics) {
    own.CreateFromHDC(record.WindowDC);
    // The shade below is translucent, so without the clean background each redraw would lighten
    // the panel further and leave the old text showing.
    RestoreStatusArea(record, RECT{r.X, r.Y, r.X + r.Width, r.Y + r.Height});
    graphics = &own;
  }
  {
    drawing::LinearGradientBrush shade;
    shade.Create({x, y}, {x, y + h}, ColorRefToArgb(0xFFFFFF, 60), ColorRefToArgb(0xFFFFFF, 10));
    graphics->FillRectangle(shade, x, y, w, h);
    shade.Delete();
  }
  drawing::SolidBrush textBrush;
  // The inverse setting overrides the panel's own colour. This brush serves plain text only;
  // outlined text takes its colours from the record.
  textBrush.Create(ColorRefToArgb(record.StatusTextInverse ? Complement(CaptionColor) : panel.Color, 255));
  drawing::Font font;
  font.CreateFromFamilyName(record.StatusFontName.c_str(), static_cast<float>(record.StatusFontSize),
                            drawing::FontStyleRegular, drawing::UnitPixel);
  drawing::StringFormat format;
  format.Create(0, 0);
  format.SetAlign(0);
  // For a panel at 277 that is 20 high, the text starts at 281.
  const float textTop = y + (h - kTextBoxHeight) / 2;
  drawing::RectF textBox{x + 3, textTop, w, h};
  if (!panel.Image.empty()) {
    drawing::Image picture;
    if (picture.LoadFromBytes(panel.Image)) {
      const float iw = static_cast<float>(picture.GetWidth()), ih = static_cast<float>(picture.GetHeight());
      graphics->DrawImageRect(picture, x + 2, y + (h - ih) / 2, iw, ih);
      // The text moves right by the picture's width and its box shrinks to match: a 16-pixel
      // picture in a 100-pixel panel leaves 81. If the picture fails to load, the text keeps its
      // place at the left.
      textBox = drawing::RectF{x + iw + 3, textTop, w - iw - 3, h};
    }
    picture.Dispose();
  }
  if (record.StatusTextOutlined) {
    DrawOutlinedText(*graphics, panel.Text, textBox, record.StatusTextColor, record.StatusOutlineColor, 4,
                     record.StatusFontName.c_str(), 0, static_cast<float>(record.StatusFontSize), 0, 0);
  } else {
    graphics->DrawString(panel.Text.c_str(), font, textBrush, textBox, &format);
  }
  textBrush.Delete();
  font.Delete();
  format.Delete();
  if (!given) {
    // GDI+ may hold drawing back, so it is flushed before GDI copies the pixels.
    own.Flush();
    HDC dc = GetDC(record.Window);
    BitBlt(dc, r.X, r.Y, r.Width, r.Height, record.WindowDC, r.X, r.Y, SRCCOPY);
    own.Delete();
    ReleaseDC(record.Window, dc);
  }
}

// The text is always replaced, but the picture and colour only when given; an empty picture
// removes the current one. Before the first rendering the values are just stored, and the result
// is still true.
bool SkinWindow::SetStatusPanel(HWND window, int panelIndex, const std::string& text,
                                std::optional<drawing::Bytes> image, std::optional<COLORREF> textColor) {
  WindowRecord* record = RecordAt(FindWindowRecord(window));
  if (!record || !record->StatusPanels.Has(panelIndex)) return false;
  StatusPanel& panel = record->StatusPanels.At(panelIndex);
  panel.Text = text;
  if (image) panel.Image = *image;
  if (textColor) panel.Color = *textColor;
  PaintStatusPanel(*record, nullptr, panelIndex);
  return true;
}

// Omitted flags and colours go back to their defaults (inverse on, outline off, black text, white
// outline), while an omitted font name or size is kept. Nothing is repainted here.
bool SkinWindow::SetStatusBarStyle(HWND window, std::optional<int> invertText, std::optional<int> haloText,
                                   std::optional<COLORREF> textColor, std::optional<COLORREF> haloColor,
                                   std::optional<std::string> fontName, std::optional<int> fontSize) {
  WindowRecord* record = RecordOfWindow(window);
  if (!record) return false;
  record->StatusTextInverse = invertText.value_or(1);
  record->StatusTextOutlined = haloText.value_or(0);
  record->StatusTextColor = textColor.value_or(0);
  record->StatusOutlineColor = haloColor.value_or(0xFFFFFF);
  if (fontName) record->StatusFontName = *fontName;
  if (fontSize) record->StatusFontSize = *fontSize;
  return true;
}

}  // namespace skin
