// The caption's icon and title: painted within the full repaint, or on their own when the title
// changes (WM_SETTEXT, SetCaptionFont), restoring their area from the caption cache first.
#include <vector>

#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/graphics.h"
#include "drawing/string_format.h"
#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"

namespace skin {

namespace {

// Draws the window's icon and its outlined title into the record's WindowDC. During a full repaint
// PaintCaption uses the caller's graphics and leaves showing the result to the caller. On its own
// it first restores the caption behind the title, then copies the finished strip to the window. In
// both cases DrawCaptionText does the lettering through DrawTextAt, with the halo beneath the
// text.
constexpr int kIconSize = 17;
constexpr int kTitleHeight = 32;

// Draws the text at each place with one font, format and brush, made and deleted here.
void DrawTextAt(drawing::Graphics& graphics, const std::string& text, drawing::ARGB color, const char* fontName,
                int fontStyle, float fontSize, int alignment, int lineAlignment, const std::vector<drawing::RectF>& places) {
  drawing::Font font;
  // UnitWorld makes the size count in the graphics' own units, so it is not converted from points.
  font.CreateFromFamilyName(fontName, fontSize, fontStyle, drawing::UnitWorld);
  drawing::StringFormat format;
  format.Create(0, 0);
  format.SetAlign(alignment);
  format.SetLineAlign(lineAlignment);
  drawing::SolidBrush brush;
  brush.Create(color);
  for (const drawing::RectF& place : places) graphics.DrawString(text.c_str(), font, brush, place, &format);
  brush.Delete();
  font.Delete();
  format.Delete();
}

}  // namespace

// The outline is four copies of the text, shifted right, left, down and up by haloOffset. For a
// layout at (30, 9) and an offset of 1 they start at (31, 9), (29, 9), (30, 10) and (30, 8).
void DrawCaptionText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
                     COLORREF textColor, COLORREF haloColor, int haloOffset, const char* fontName, int fontStyle,
                     float fontSize, int alignment, int lineAlignment) {
  const float d = static_cast<float>(haloOffset);
  const drawing::RectF halo[] = {MakeRect(layout.X + d, layout.Y, layout.Width, true, layout.Height, true),
                                 MakeRect(layout.X - d, layout.Y, layout.Width, true, layout.Height, true),
                                 MakeRect(layout.X, layout.Y + d, layout.Width, true, layout.Height, true),
                                 MakeRect(layout.X, layout.Y - d, layout.Width, true, layout.Height, true)};
  DrawTextAt(graphics, text, ColorRefToArgb(haloColor, 150), fontName, fontStyle, fontSize, alignment,
               lineAlignment, std::vector<drawing::RectF>(std::begin(halo), std::end(halo)));
  // Drawn last and fully opaque, so the halo shows only around the letters.
  DrawTextAt(graphics, text, ColorRefToArgb(textColor, 255), fontName, fontStyle, fontSize, alignment,
               lineAlignment, {layout});
}

void SkinWindow::PaintCaption(int position, drawing::Graphics& graphics, bool withinPaint,
                              std::optional<std::string> text) {
  if (WindowRecord* record = RecordAt(position))
    PaintCaption(*record, withinPaint ? &graphics : nullptr, text ? &*text : nullptr);
}

// A given graphics must draw on record.WindowDC, because the icon goes straight to that DC. A null
// text means the window's current title is read.
void SkinWindow::PaintCaption(WindowRecord& record, drawing::Graphics* given, const std::string* text) {
  if (!record.WindowDC) return;  // never painted: the full repaint will draw the caption
  RECT client{};
  GetClientRect(record.Window, &client);
  const int b = BorderWidth;
  // Example: a client width of 400, a button band of 100 and a border of 4 leave 400 - 100 - 10 -
  // 8 = 282 pixels.
  const int width = client.right - client.left - record.ButtonBandWidth - 10 - 2 * b;
  if (width <= 0) return;  // no room left of the caption buttons
  drawing::Graphics own;
  drawing::Graphics* graphics = given;
  if (!graphics) {
    own.CreateFromHDC(record.WindowDC);
    // Without this the new title would be drawn over the old one.
    RestoreCaptionArea(record, RECT{b + 6, b + 5, b + 6 + width, b + 37});
    graphics = &own;
  }
  // DrawIconEx bypasses the graphics, so earlier drawing is flushed to keep it from landing over
  // the icon.
  graphics->Flush();
  if (WindowIcon)
    DrawIconEx(record.WindowDC, b + 6, b + 2, WindowIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
  const std::string title = text ? *text : GetWindowTextString(record.Window);
  DrawCaptionText(*graphics, title,
                  drawing::RectF{static_cast<float>(b + 26), static_cast<float>(b + 5), static_cast<float>(width),
                                 static_cast<float>(kTitleHeight)},
                  record.CaptionTextColor, record.CaptionOutlineColor, 1, record.CaptionFontName.c_str(),
                  record.CaptionFontBold ? drawing::FontStyleBold : drawing::FontStyleRegular,
                  static_cast<float>(record.CaptionFontSize), 0, 0);
  if (!given) {
    // BitBlt reads the DC directly, so the text must have reached it by now.
    own.Flush();
    HDC dc = GetClippedWindowDC(record.Window);
    BitBlt(dc, b + 6, b + 3, width, kTitleHeight, record.WindowDC, b + 6, b + 3, SRCCOPY);
    own.Delete();
    ReleaseDC(record.Window, dc);
  }
}

}  // namespace skin
