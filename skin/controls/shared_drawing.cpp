// Drawing routines shared by the families and the skin engine's caption.
#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "drawing/string_format.h"
#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"

namespace skin {

namespace {

// The font and format every outlined-text draw uses, made and deleted per draw.
struct TextTools {
  drawing::Font font;
  drawing::StringFormat format;
  // Both objects are made here and released in the destructor, so a TextTools must stay in scope
  // until its last draw.
  TextTools(const char* fontName, float fontSize, int fontStyle, int alignment, int lineAlignment) {
    font.CreateFromFamilyName(fontName, fontSize, fontStyle, drawing::UnitWorld);
    format.Create(0, 0);
    format.SetAlign(alignment);
    format.SetLineAlign(lineAlignment);
  }
  ~TextTools() {
    font.Delete();
    format.Delete();
  }
};

void DrawTextWith(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
                  drawing::ARGB color, const TextTools& tools) {
  drawing::SolidBrush brush;
  brush.Create(color);
  graphics.DrawString(text.c_str(), tools.font, brush, layout, &tools.format);
  brush.Delete();
}

}  // namespace

// Adds the left side upwards, the two top corners and the right side downwards. The bottom is left
// open, so the figure has square lower ends and no line of its own there.
void BuildTopRoundRectPath(drawing::GraphicsPath& path, int x, int y, int w, int h, int r) {
  const auto f = [](int v) { return static_cast<float>(v); };
  path.AddLine(f(x), f(y + h), f(x), f(y + r));
  // The arc's box is r wide and high, so the curve's radius is half of r: with r 8 it bends over 4
  // pixels. The path joins the gap between the side line and the arc with a straight piece.
  path.AddArc(f(x), f(y), f(r), f(r), 180, 90);
  path.AddLine(f(x + r), f(y), f(x + w - r), f(y));
  path.AddArc(f(x + w - r), f(y), f(r), f(r), 270, 90);
  path.AddLine(f(x + w), f(y + r), f(x + w), f(y + h));
}

// Makes a soft halo by drawing the text in the halo colour, shrinking it and stretching it back,
// which blurs it; the sharp text goes on top. Sizes are cut to whole pixels first.
void DrawOutlinedText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
                      COLORREF textColor, COLORREF haloColor, int scale, const char* fontName, int fontStyle,
                      float fontSize, int alignment, int lineAlignment) {
  const int w = static_cast<int>(layout.Width);
  const int h = static_cast<int>(layout.Height);
  const float c = static_cast<float>(scale);
  const float half = c / 2;
  // The scale is a divisor below, so zero or less draws nothing at all.
  if (scale <= 0) return;

  // 1. The text in the halo colour, full size.
  drawing::Bitmap halo;
  halo.Create(w, h);
  {
    drawing::Graphics g;
    g.CreateFromImage(halo);
    g.SetSmoothingMode(4);
    g.SetCompositingQuality(3);
    g.SetInterpolationMode(7);
    g.SetPixelOffsetMode(3);
    TextTools tools(fontName, fontSize, fontStyle, alignment, lineAlignment);
    // The text starts half the scale in, leaving room for the blur at the left and top. The final
    // placement takes that shift back.
    DrawTextWith(g, text, drawing::RectF{half, half, w + half, h + half}, ColorRefToArgb(haloColor), tools);
    g.Delete();
  }
  // 2. Reduced by the scale ...
  drawing::Bitmap small;
  // Whole-number division: a width of 203 at scale 4 gives a bitmap 50 pixels wide, while the
  // image is drawn 50.75 wide.
  small.Create(w / scale, h / scale);
  {
    drawing::Graphics g;
    g.CreateFromImage(small);
    g.SetInterpolationMode(7);
    g.SetCompositingQuality(2);
    g.SetPixelOffsetMode(3);
    g.DrawImageRect(halo, 0, 0, w / c, h / c);
    // The pixels are already in the small bitmap, so the same object can be released here and
    // created anew for the next step.
    halo.Dispose();
    g.Delete();
  }
  // 3. ... and stretched back: the soft part of the halo; 4. four faint strokes over it.
  halo.Create(w, h);
  {
    drawing::Graphics g;
    g.CreateFromImage(halo);
    g.SetCompositingQuality(3);
    g.SetInterpolationMode(7);
    g.SetSmoothingMode(4);
    g.DrawImageRect(small, 0, 0, static_cast<float>(w), static_cast<float>(h));
    small.Dispose();
    TextTools tools(fontName, fontSize, fontStyle, alignment, lineAlignment);
    // The strokes sit one pixel left, right, above and below a common point. Where all four
    // overlap, alpha 60 builds up to about two thirds coverage, so the halo is densest near the
    // letters.
    const drawing::ARGB faint = ColorRefToArgb(haloColor, 60);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    DrawTextWith(g, text, drawing::RectF{half - 1, 0.7f * c, fw, fh}, faint, tools);
    DrawTextWith(g, text, drawing::RectF{half + 1, 0.7f * c, fw, fh}, faint, tools);
    DrawTextWith(g, text, drawing::RectF{half, 0.7f * c - 1, fw, fh}, faint, tools);
    DrawTextWith(g, text, drawing::RectF{half, 0.7f * c + 1, fw, fh}, faint, tools);
    g.Delete();
  }
  // 5. The halo under the text proper.
  graphics.SetSmoothingMode(4);
  // At scale 4 the image moves 2 left and 2.4 up. The blurred text, drawn 2 in, lands 0.4 above
  // the layout's top, and the strokes, centred at 2.8, lie 0.4 below it.
  graphics.DrawImage(halo, layout.X - half, layout.Y - 0.6f * c);
  halo.Dispose();
  // The text comes last so that the halo cannot cover it.
  TextTools tools(fontName, fontSize, fontStyle, alignment, lineAlignment);
  DrawTextWith(graphics, text, drawing::RectF{layout.X, layout.Y, static_cast<float>(w), static_cast<float>(h)},
               ColorRefToArgb(textColor), tools);
}

}  // namespace skin
