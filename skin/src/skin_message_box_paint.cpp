// The skinned message box's painting: the layers of the whole box, the close button, and the
// glowing caption title.
#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/font_family.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "drawing/pen.h"
#include "drawing/string_format.h"
#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/skin_message_box.h"
#include "skin/skin_module.h"
#include "skin/surface_bitmap.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"

namespace skin {

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;

// The veils over the skin picture.
constexpr int kTintAlpha = 220;
constexpr int kVeilAlpha = 100;
// The caption gloss: white at its top fading to faint black at kGlossEnd.
constexpr int kGlossTopAlpha = 100;
constexpr int kGlossBottomAlpha = 20;
constexpr float kGlossEnd = 30.0f;
constexpr float kGlossHeight = 26.0f;

constexpr int kIconPlace = 5;
constexpr int kIconSize = 17;
constexpr float kTitleLeft = kIconSize + 8;
constexpr float kTitleHeight = 30.0f;
constexpr char kTitleFont[] = "黑体";
constexpr float kTitleSize = 11.0f;
constexpr int kTitleGlowScale = 4;

struct Size {
  int width = 0;
  int height = 0;
};

Size WindowSize(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return Size{r.right - r.left, r.bottom - r.top};
}

WindowRecord* RecordAtTablePosition(int position) {
  WindowTableLock lock;
  return RecordAt(position);
}

void FillWith(drawing::Graphics& graphics, drawing::ARGB color, float x, float y, float width, float height) {
  drawing::SolidBrush brush;
  if (brush.Create(color)) graphics.FillRectangle(brush, x, y, width, height);
}

void StrokeRoundRect(drawing::Graphics& graphics, float x, float y, float width, float height, int radius,
                     drawing::ARGB color) {
  drawing::GraphicsPath path;
  drawing::Pen pen;
  if (!path.Create() || !pen.Create(color, 1.0f)) return;
  BuildRoundRectPath(path, x, y, width, height, radius);
  graphics.DrawPath(pen, path);
}

// Draws PNG bytes at (x, y) in the picture's own pixel size; nothing for bytes that do not decode.
void DrawPicture(drawing::Graphics& graphics, const drawing::Bytes& bytes, float x, float y) {
  if (bytes.empty()) return;
  drawing::Bitmap picture;
  if (!picture.LoadFromBytes(bytes)) return;
  graphics.DrawImageRect(picture, x, y, static_cast<float>(picture.GetWidth()),
                         static_cast<float>(picture.GetHeight()));
}

// What lies under everything else: the caption colour, the skin picture, the tint and the white
// veil over the whole box, and the gloss over its top `glossHeight` pixels.
void PaintBackdrop(drawing::Graphics& graphics, const Size& size, float glossHeight) {
  const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  graphics.Clear(ColorRefToArgb(CaptionColor, 255));
  DrawPicture(graphics, CaptionPicture, 0, 0);
  FillWith(graphics, ColorRefToArgb(CaptionColor, kTintAlpha), 0, 0, w, h);
  FillWith(graphics, ColorRefToArgb(kWhite, kVeilAlpha), 0, 0, w, h);
  drawing::LinearGradientBrush gloss;
  if (gloss.Create(drawing::PointF{0, 0}, drawing::PointF{0, kGlossEnd}, ColorRefToArgb(kWhite, kGlossTopAlpha),
                   ColorRefToArgb(kBlack, kGlossBottomAlpha)))
    graphics.FillRectangle(gloss, 0, 0, w, glossHeight);
}

// The red face of the hot close button, with its dark rim and light inner line.
void PaintHotFace(drawing::Graphics& graphics, int x, int y, int w, int h) {
  drawing::GraphicsPath face;
  if (!face.Create()) return;
  BuildRoundRectPath(face, static_cast<float>(x + 6), static_cast<float>(y + 2), static_cast<float>(w - 12),
                     static_cast<float>(h - 4), 5);
  drawing::LinearGradientBrush fill;
  if (fill.Create(drawing::PointF{static_cast<float>(x + 3), static_cast<float>(y + 2)},
                  drawing::PointF{static_cast<float>(x + 3), static_cast<float>(y + h - 2)},
                  ColorRefToArgb(kWhite, 10), ColorRefToArgb(kRed, 200)))
    graphics.FillPath(fill, face);
  drawing::Pen rim;
  if (rim.Create(ColorRefToArgb(kBlack, 100), 1.0f)) graphics.DrawPath(rim, face);
  StrokeRoundRect(graphics, static_cast<float>(x + 7), static_cast<float>(y + 3), static_cast<float>(w - 14),
                  static_cast<float>(h - 6), 3, ColorRefToArgb(kWhite, 130));
}

// The font family and string format of one glowing text, and the layout both are drawn in.
class GlowTextTools {
 public:
  GlowTextTools(const std::string& fontName, int style, float size, int align, int lineAlign, int scale, int w,
                int h)
      : style_(style), emSize_(static_cast<int32_t>(size)),
        layout_{0, static_cast<float>(scale) / 2, static_cast<float>(w), static_cast<float>(h)} {
    drawing::FontCollection installed;
    if (!family_.CreateFromName(fontName.c_str(), &installed)) return;
    if (!format_.Create(0, 0)) return;
    format_.SetAlign(align);
    format_.SetLineAlign(lineAlign);
    ready_ = true;
  }
  ~GlowTextTools() {
    if (format_.GetHandle()) format_.Delete();
    if (family_.GetHandle()) family_.Delete();
  }
  GlowTextTools(const GlowTextTools&) = delete;
  GlowTextTools& operator=(const GlowTextTools&) = delete;

  // False when the font is not installed: the text's layers are left out.
  bool Ready() const { return ready_; }
  // The text's outline (em size truncated to whole pixels).
  bool BuildPath(drawing::GraphicsPath& path, const std::string& text) const {
    return ready_ && path.Create() && path.AddString(text.c_str(), family_, emSize_, layout_, style_, &format_);
  }
  // The text itself, in the same font, size and layout as its outline.
  void DrawText(drawing::Graphics& graphics, const std::string& text, drawing::ARGB color) const {
    drawing::Font font;
    drawing::SolidBrush brush;
    if (!ready_ || !font.Create(family_, static_cast<float>(emSize_), style_, drawing::UnitWorld) ||
        !brush.Create(color))
      return;
    graphics.DrawString(text.c_str(), font, brush, layout_, &format_);
    font.Delete();
  }

 private:
  drawing::FontFamily family_;
  drawing::StringFormat format_;
  int32_t style_;
  int32_t emSize_;
  drawing::RectF layout_;
  bool ready_ = false;
};

}  // namespace

HDC GetClippedWholeWindowDC(HWND window) {
  HDC dc = GetWindowDC(window);
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
       child = FindWindowExA(window, child, nullptr, nullptr)) {
    if (!IsWindowVisible(child)) continue;
    const RECT r = GetRectInParent(child);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
  return dc;
}

void DrawGlowText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& rect,
                  COLORREF textColor, COLORREF glowColor, int scale, const std::string& fontName, int style,
                  float size, int align, int lineAlign) {
  const int w = static_cast<int>(rect.Width), h = static_cast<int>(rect.Height);
  if (w <= 0 || h <= 0 || scale <= 0) return;
  const int sw = w / scale, sh = h / scale;

  drawing::Bitmap canvas;
  if (!canvas.Create(w, h)) return;
  drawing::Graphics g1;
  if (!g1.CreateFromImage(canvas)) return;
  g1.SetSmoothingMode(4);       // anti-alias
  g1.SetCompositingQuality(2);  // high quality
  g1.SetInterpolationMode(7);   // high-quality bicubic
  g1.SetPixelOffsetMode(3);     // none

  const GlowTextTools tools(fontName, style, size, align, lineAlign, scale, w, h);
  // The halo: the text filled and outlined in the glow colour ...
  {
    drawing::GraphicsPath path;
    if (tools.BuildPath(path, text)) {
      drawing::Pen pen;
      if (pen.Create(ColorRefToArgb(glowColor, 255), 1.0f)) g1.DrawPath(pen, path);
      drawing::SolidBrush brush;
      if (brush.Create(ColorRefToArgb(glowColor, 255))) g1.FillPath(brush, path);
    }
  }
  // ... blurred by drawing it `scale` times smaller and stretching it back.
  if (sw > 0 && sh > 0) {
    drawing::Bitmap small;
    if (small.Create(sw, sh)) {
      drawing::Graphics g2;
      if (g2.CreateFromImage(small)) {
        g2.SetPixelOffsetMode(3);
        g2.SetInterpolationMode(7);
        g2.DrawImageRect(canvas, 0, 0, static_cast<float>(sw), static_cast<float>(sh));
        g2.Delete();
      }
      g1.Clear(0);
      g1.DrawImageRect(small, 0, 0, static_cast<float>(w), static_cast<float>(h));
    }
  }
  // The text over a faint rim of the glow colour. The text is drawn as a string: filled as an
  // outline it loses its thin strokes where GDI+ draws without anti-aliasing (as under wine).
  {
    drawing::GraphicsPath path;
    if (tools.BuildPath(path, text)) {
      drawing::Pen rim;
      if (rim.Create(ColorRefToArgb(glowColor, 120), 2.0f)) g1.DrawPath(rim, path);
    }
    tools.DrawText(g1, text, ColorRefToArgb(textColor, 255));
  }
  g1.Delete();
  graphics.DrawImageRect(canvas, rect.X, rect.Y, static_cast<float>(w), static_cast<float>(h));
}

void PaintMessageBox(HWND window) {
  // The position is passed on to the button painter: it must not change meanwhile.
  WindowTableLock lock;
  WindowRecord* record = RecordOfWindow(window);
  if (!record) return;
  const int position = static_cast<int>(GetIntProperty(window, prop::Hw_lbID));
  const Size size = WindowSize(window);

  // The box is rendered anew into a fresh surface each time.
  if (record->WindowDC) {
    HGDIOBJ first = GetPropA(window, prop::Ck_Ycjdx);
    if (first) SelectObject(record->WindowDC, first);
    DeleteDC(record->WindowDC);
    DeletePropertyObject(window, prop::Ck_wtjbdx);
    record->WindowDC = nullptr;
  }
  const SurfaceDC surface = CreateSurfaceDC(size.width, size.height);
  record->WindowDC = surface.dc;
  SetIntProperty(window, prop::Ck_Ycjdx, reinterpret_cast<intptr_t>(surface.previous));
  SetIntProperty(window, prop::Ck_wtjbdx, reinterpret_cast<intptr_t>(surface.bitmap));
  if (!surface.bitmap) return;

  drawing::Graphics graphics;
  if (graphics.CreateFromHDC(record->WindowDC)) {
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    PaintBackdrop(graphics, size, kGlossHeight);
    StrokeRoundRect(graphics, 0, 0, w - 1, h - 1, 5, ColorRefToArgb(kBlack, 120));
    StrokeRoundRect(graphics, 1, 1, w - 3, h - 3, 3, ColorRefToArgb(kWhite, 180));
    graphics.Flush();
    if (WindowIcon)
      DrawIconEx(record->WindowDC, kIconPlace, kIconPlace, WindowIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    DrawGlowText(graphics, GetWindowTextString(window), drawing::RectF{kTitleLeft, 0, w, kTitleHeight}, kBlack,
                 kWhite, kTitleGlowScale, kTitleFont, 0, kTitleSize, 0, 1);
    for (int i = 1; i <= record->CaptionButtons.Count(); ++i)
      PaintMessageBoxButton(position, i, graphics, true, false);
    graphics.Delete();
  }

  HDC dc = GetClippedWholeWindowDC(window);
  BitBlt(dc, 0, 0, size.width, size.height, record->WindowDC, 0, 0, SRCCOPY);
  ReleaseDC(window, dc);
}

void PaintMessageBoxButton(int position, int button, drawing::Graphics& graphics, bool cacheOnly, bool hot) {
  WindowRecord* record = RecordAtTablePosition(position);
  if (!record || !record->CaptionButtons.Has(button)) return;
  const CaptionButton& caption = record->CaptionButtons.At(button);
  const int x = static_cast<int>(caption.Rect.X), y = static_cast<int>(caption.Rect.Y);
  const int w = static_cast<int>(caption.Rect.Width), h = static_cast<int>(caption.Rect.Height);

  if (!cacheOnly) {
    // Nothing to draw on before the box's first paint.
    if (!record->WindowDC || !graphics.CreateFromHDC(record->WindowDC)) return;
    graphics.SetClipRectI(x, y + 2, w - 2, h);
    if (hot) PaintHotFace(graphics, x, y, w, h);
    else PaintBackdrop(graphics, WindowSize(record->Window), kGlossEnd);
  }
  DrawPicture(graphics, caption.Image, static_cast<float>(x), static_cast<float>(y + 3));
  if (cacheOnly) return;

  graphics.Delete();
  HDC dc = GetClippedWholeWindowDC(record->Window);
  BitBlt(dc, x, y, w, h, record->WindowDC, x, y, SRCCOPY);
  ReleaseDC(record->Window, dc);
}

}  // namespace skin
