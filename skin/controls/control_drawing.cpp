/*
 * Wraps the drawing library's create, use and delete steps into single calls for paths, fills,
 * outlines and text. The path builders hand back a created path that the caller must delete, while
 * the fill and outline functions create and delete their own brush or pen. Text goes through
 * DrawStyledText, which turns a TextLook into a format, a font and a brush, and asks FittedSize
 * for a smaller font when a formatted single line is too wide.
 */
#include "skin/controls/control_drawing.h"

#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/pen.h"
#include "drawing/string_format.h"
#include "skin/painting_helpers.h"
#include "skin/window_properties.h"

namespace skin {

drawing::ARGB Argb(COLORREF color, int alpha) { return ColorRefToArgb(color, alpha); }

drawing::GraphicsPath RoundRectPath(float x, float y, float width, float height, int corner) {
  drawing::GraphicsPath path;
  path.Create();
  BuildRoundRectPath(path, x, y, width, height, corner);
  return path;
}

drawing::GraphicsPath RectanglePath(float x, float y, float width, float height) {
  drawing::GraphicsPath path;
  path.Create();
  path.AddRectangle(x, y, width, height);
  return path;
}

drawing::GraphicsPath EllipsePath(float x, float y, float width, float height) {
  drawing::GraphicsPath path;
  path.Create();
  path.AddEllipse(x, y, width, height);
  return path;
}

void FillPathSolid(drawing::Graphics& graphics, const drawing::GraphicsPath& path, drawing::ARGB color) {
  drawing::SolidBrush brush;
  brush.Create(color);
  graphics.FillPath(brush, path);
  brush.Delete();
}

// The two points set the line along which the colours blend; giving both the same x makes the
// blend run straight down.
void FillPathGradient(drawing::Graphics& graphics, const drawing::GraphicsPath& path, drawing::PointF from,
                      drawing::PointF to, drawing::ARGB color1, drawing::ARGB color2) {
  drawing::LinearGradientBrush brush;
  brush.Create(from, to, color1, color2);
  graphics.FillPath(brush, path);
  brush.Delete();
}

void OutlinePath(drawing::Graphics& graphics, const drawing::GraphicsPath& path, drawing::ARGB color,
                 float width) {
  drawing::Pen pen;
  pen.Create(color, width);
  graphics.DrawPath(pen, path);
  pen.Delete();
}

void FillRectSolid(drawing::Graphics& graphics, float x, float y, float width, float height, drawing::ARGB color) {
  drawing::SolidBrush brush;
  brush.Create(color);
  graphics.FillRectangle(brush, x, y, width, height);
  brush.Delete();
}

// The pen is centred on the rectangle's edges, so a one-pixel frame around a whole window is
// passed width - 1 and height - 1 to keep its far sides visible.
void OutlineRect(drawing::Graphics& graphics, float x, float y, float width, float height, drawing::ARGB color,
                 float penWidth) {
  drawing::Pen pen;
  pen.Create(color, penWidth);
  graphics.DrawRectangle(pen, x, y, width, height);
  pen.Delete();
}

constexpr int32_t kNoWrap = 0x1000;  // StringFormatFlagsNoWrap
constexpr float kSmallestFittedSize = 9.0f;

// The largest size, from the look's own down to kSmallestFittedSize, at which the text takes no
// more than the layout's width on one line.
float FittedSize(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
                 const TextLook& look, const drawing::StringFormat& format) {
  // From 12 the loop measures at 12, 11 and 10, and if none fits it returns 9 without measuring. A
  // look that starts at 9 or below is returned unchanged.
  float size = look.FontSize;
  for (; size > kSmallestFittedSize; size -= 1.0f) {
    drawing::Font font;
    // If the font cannot be created, the size reached so far is returned and the caller makes its
    // own attempt.
    if (!font.CreateFromFamilyName(look.FontName.c_str(), size, look.FontStyle, look.Unit)) break;
    drawing::RectF box{};
    // The very wide measuring box keeps the layout's width from limiting the result, so box.Width
    // is the natural width of the line.
    const bool measured =
        graphics.MeasureString(text.c_str(), font, drawing::RectF{0, 0, 100000.0f, layout.Height}, &format, box);
    font.Delete();
    if (!measured || box.Width <= layout.Width) break;
  }
  return size;
}

void DrawStyledText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
              const TextLook& look) {
  drawing::StringFormat format;
  if (look.WithFormat) {
    format.Create(look.SingleLine ? kNoWrap : 0, 0);
    format.SetAlign(look.Align);
    format.SetLineAlign(look.LineAlign);
    // A negative value means that the format keeps its default trimming.
    if (look.Trimming >= 0) format.SetTrimming(look.Trimming);
    if (look.HotkeyPrefix != 0) format.SetHotkeyPrefix(look.HotkeyPrefix);
  }
  const float size = look.WithFormat && look.SingleLine ? FittedSize(graphics, text, layout, look, format)
                                                         : look.FontSize;
  drawing::Font font;
  // When no font can be created nothing is drawn, but the format is still deleted below.
  if (font.CreateFromFamilyName(look.FontName.c_str(), size, look.FontStyle, look.Unit)) {
    drawing::SolidBrush brush;
    brush.Create(ColorRefToArgb(look.Color, 255));
    graphics.DrawString(text.c_str(), font, brush, layout, look.WithFormat ? &format : nullptr);
    brush.Delete();
    font.Delete();
  }
  if (look.WithFormat) format.Delete();
}

// The colour is stored on the window as a plain integer; AttachEditBox sets it to 0, which is
// black.
COLORREF TextColorOf(HWND control) { return static_cast<COLORREF>(GetIntProperty(control, prop::Kj_Ztys)); }

}  // namespace skin
