// The caption buttons: their layout in the band at the right of the caption, the hit test, and
// their painting at rest, hovered (a face faded in by alpha) and pressed.
#include <cmath>

#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "drawing/image.h"
#include "drawing/pen.h"
#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"

namespace skin {

namespace {

// Lays out the caption buttons, finds the one under a point and paints them. LayoutCaptionButtons
// has to run first, because the hit test and the painting both read the Rect it stores in each
// button. Painting goes to the record's WindowDC in layers: restored caption, face, gloss, glyph,
// then separators; a pressed button takes a shorter path of its own. When the caller supplies no
// graphics, the finished box is then copied to the window by ShowBox. The overloads taking a
// position look up the record and do nothing, or return 0, when there is none.
constexpr int kButtonStep = 27;  // a button's width and the one-pixel gap
constexpr int kButtonWidth = 26;
// Only the hit and tooltip rectangle of the close button uses this width; painting uses the
// button's own Width.
constexpr int kCloseHitWidth = 40;
constexpr int kButtonHeight = 18;
constexpr int kBandHeight = 22;
constexpr float kTolerance = 1e-7f;
// A COLORREF keeps red in its lowest byte, so this is pure red and not blue.
constexpr COLORREF kRed = 0x0000FF;

int Trunc(float value) { return static_cast<int>(value); }

// Where button b is painted: its left edge, the band's top plus 1, its painted size.
struct ButtonBox {
  int x, y, w, h;
};
// The painted box starts one pixel left of the hit rectangle: a Rect.X of 303 is painted from x =
// 302.
ButtonBox BoxOf(const WindowRecord& record, const CaptionButton& button) {
  return ButtonBox{Trunc(button.Rect.X - 1), Trunc(static_cast<float>(record.ButtonBandY) + 1), button.Width,
                   button.Height};
}

const drawing::Bytes& GlyphOf(const WindowRecord& record, const CaptionButton& button) {
  // The restore image replaces the normal one only on the maximize button, and only while the
  // window is maximized.
  return button.Kind == kMaximizeButton && record.Maximized ? button.RestoreImage : button.Image;
}

void DrawGlyph(drawing::Graphics& graphics, const drawing::Bytes& bytes, int x, int y, int w, int h) {
  drawing::Image image;
  // An image that cannot be loaded draws nothing, which leaves the button's face without a glyph.
  if (image.LoadFromBytes(bytes))
    graphics.DrawImageRect(image, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                           static_cast<float>(h));
  image.Dispose();
}

void FillWithGradient(drawing::Graphics& graphics, const drawing::GraphicsPath& path, int x, int y, int h,
                      drawing::ARGB top, drawing::ARGB bottom) {
  drawing::LinearGradientBrush brush;
  brush.Create({static_cast<float>(x), static_cast<float>(y)}, {static_cast<float>(x), static_cast<float>(y + h)},
               top, bottom);
  graphics.FillPath(brush, path);
  brush.Delete();
}

void StrokeWithGradient(drawing::Graphics& graphics, const drawing::GraphicsPath& path, float x, float y0, float y1,
                        drawing::ARGB top, drawing::ARGB bottom) {
  drawing::LinearGradientBrush brush;
  brush.Create({x, y0}, {x, y1}, top, bottom);
  drawing::Pen pen;
  pen.CreateFromBrush(brush, 1);
  graphics.DrawPath(pen, path);
  // The pen was made from the brush, so it is deleted first.
  pen.Delete();
  brush.Delete();
}

// Copies the button's box from the surface to the window.
void ShowBox(const WindowRecord& record, const ButtonBox& box) {
  HDC dc = GetDC(record.Window);
  BitBlt(dc, box.x, box.y, box.w, box.h, record.WindowDC, box.x, box.y, SRCCOPY);
  ReleaseDC(record.Window, dc);
}

}  // namespace

// Runs from the bottom left up, along the top, round the corner and down to the bottom right. The
// figure stays open, so a stroke has no bottom line, while a fill closes it. The value c is the
// size of the arc's bounding box, so 5 gives a corner radius of 2.5.
void AddTopRightRoundPath(drawing::GraphicsPath& path, int x, int y, int w, int h, int c) {
  const auto f = [](int v) { return static_cast<float>(v); };
  path.AddLine(f(x), f(y + h), f(x), f(y));
  path.AddLine(f(x), f(y), f(x + w - c), f(y));
  path.AddArc(f(x + w - c), f(y), f(c), f(c), 270, 90);
  path.AddLine(f(x + w), f(y + c), f(x + w), f(y + h));
}

// ---- Layout and hit tests ----

void SkinWindow::LayoutCaptionButtons(int position) {
  if (WindowRecord* record = RecordAt(position)) LayoutCaptionButtons(*record);
}

void SkinWindow::LayoutCaptionButtons(WindowRecord& record) {
  if (record.Window) {
    RECT client{};
    GetClientRect(record.Window, &client);
    // Anchors the band to the right edge: a client width of 400 and a band width of 100 give 301.
    // Without a window the stored band position is kept.
    record.ButtonBandX = Trunc(static_cast<float>(client.right - client.left - record.ButtonBandWidth + 1));
    record.ButtonBandHeight = kBandHeight;
  }
  for (int i = 1; i <= record.CaptionButtons.Count(); ++i) {
    CaptionButton& button = record.CaptionButtons.At(i);
    // With the band at 301, the buttons start at 303, 330, 357 and so on. Only the last place
    // suits the close button, whose 40 pixel hit width exceeds the step of 27.
    button.Rect.X = static_cast<float>(Trunc(static_cast<float>(record.ButtonBandX) + 2) + kButtonStep * (i - 1));
    button.Rect.Y = static_cast<float>(Trunc(static_cast<float>(record.ButtonBandY) + 1));
    button.Rect.Width = static_cast<float>(button.Kind == kCloseButton ? kCloseHitWidth : kButtonWidth);
    button.Rect.Height = static_cast<float>(kButtonHeight);
    const RECT tool{Trunc(button.Rect.X), Trunc(button.Rect.Y), Trunc(button.Rect.X + button.Rect.Width),
                    Trunc(button.Rect.Y + button.Rect.Height)};
    // The tool's id is the button's 1-based index, and its rectangle equals the hit rectangle, so
    // both must change together.
    record.ToolTips.SetToolRect(static_cast<UINT>(i), tool);
    record.ToolTips.SetToolText(static_cast<UINT>(i), button.Tip);
  }
}

int SkinWindow::CaptionButtonAt(int position, int x, int y) {
  const WindowRecord* record = RecordAt(position);
  return record ? CaptionButtonAt(*record, x, y) : 0;
}

int SkinWindow::CaptionButtonAt(const WindowRecord& record, int x, int y) const {
  // A cheap rejection before the loop. There is no test against the right edge because the button
  // rectangles bound that side.
  if (x < record.ButtonBandX || y < record.ButtonBandY || y > record.ButtonBandY + record.ButtonBandHeight) return 0;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  for (int i = 1; i <= record.CaptionButtons.Count(); ++i) {
    const drawing::RectF& r = record.CaptionButtons.At(i).Rect;
    // The edges themselves do not count. For Rect.X 303 and width 26, x from 304 to 328 hits,
    // while 303 and 329 miss, so neighbouring buttons never both match.
    if (fx - r.X > kTolerance && r.X + r.Width - fx > kTolerance && fy - r.Y > kTolerance &&
        r.Y + r.Height - fy > kTolerance)
      return i;
  }
  return 0;
}

int SkinWindow::FindMaximizeButton(int position) {
  const WindowRecord* record = RecordAt(position);
  if (!record) return 0;
  for (int i = 1; i <= record->CaptionButtons.Count(); ++i)
    if (record->CaptionButtons.At(i).Kind == kMaximizeButton) return i;
  return 0;
}

// Returns the handler just stored, not the previous one. An empty result can therefore mean an
// unknown window or an empty handler.
CaptionButtonHandler SkinWindow::SetHelpHandler(HWND window, CaptionButtonHandler handler) {
  WindowRecord* record = RecordAt(FindWindowRecord(window));
  if (!record) return nullptr;
  record->HelpHandler = handler;
  return handler;
}

CaptionButtonHandler SkinWindow::SetMainMenuHandler(HWND window, CaptionButtonHandler handler) {
  WindowRecord* record = RecordAt(FindWindowRecord(window));
  if (!record) return nullptr;
  record->MainMenuHandler = handler;
  return handler;
}

// ---- Painting ----

void SkinWindow::PaintCaptionButton(int position, int button, drawing::Graphics& graphics, bool intoGiven,
                                    std::optional<int> pressed, std::optional<int> alpha) {
  if (WindowRecord* record = RecordAt(position))
    PaintCaptionButton(*record, button, intoGiven ? &graphics : nullptr, pressed.value_or(0), alpha.value_or(0));
}

void SkinWindow::PaintCaptionButton(WindowRecord& record, int b, drawing::Graphics* given, int pressed, int alpha) {
  if (b < 1 || b > record.CaptionButtons.Count() || !record.WindowDC) return;
  const CaptionButton& button = record.CaptionButtons.At(b);
  const ButtonBox box = BoxOf(record, button);

  // The pressed look ignores both given and alpha: it always paints through its own graphics and
  // shows the result at once.
  if (pressed) {
    drawing::Graphics graphics;
    graphics.CreateFromHDC(record.WindowDC);
    // Removes the earlier face first, since the fills below are partly transparent and would
    // otherwise build up over it.
    RestoreCaptionArea(record, RECT{box.x, box.y, box.x + box.w, box.y + box.h});
    drawing::GraphicsPath shape;
    shape.Create();
    if (button.Kind == kCloseButton) {
      AddTopRightRoundPath(shape, box.x, box.y, box.w, box.h, 5);
      FillWithGradient(graphics, shape, box.x, box.y, box.h, ColorRefToArgb(kRed, 255), ColorRefToArgb(0xFFFFFF, 30));
    } else {
      shape.AddRectangle(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                         static_cast<float>(box.h));
      FillWithGradient(graphics, shape, box.x, box.y, box.h, ColorRefToArgb(0, 80), ColorRefToArgb(0xFFFFFF, 5));
    }
    shape.Delete();
    // The glyph is drawn one pixel narrower than at rest, so it changes slightly when the button
    // goes down.
    DrawGlyph(graphics, GlyphOf(record, button), box.x, box.y, box.w - 1, box.h);
    graphics.Delete();
    ShowBox(record, box);
    return;
  }

  drawing::Graphics own;
  drawing::Graphics* graphics = given;
  if (!graphics) {
    own.CreateFromHDC(record.WindowDC);
    own.SetSmoothingMode(4);
    graphics = &own;
  }
  // Also needed at rest: with alpha 0 the coloured fills vanish, but the call still restores the
  // caption and so wipes a previous hover face.
  PaintCaptionButtonFace(*graphics, record, b, alpha);
  {
    drawing::LinearGradientBrush gloss;
    gloss.Create({static_cast<float>(box.x), static_cast<float>(box.y)},
                 {static_cast<float>(box.x), static_cast<float>(box.y + box.h)}, ColorRefToArgb(0xFFFFFF, 50),
                 ColorRefToArgb(0, 0));
    graphics->FillRectangle(gloss, static_cast<float>(box.x - 1), static_cast<float>(box.y),
                            static_cast<float>(box.w + 1), static_cast<float>(box.h - 1));
    gloss.Delete();
  }
  DrawGlyph(*graphics, GlyphOf(record, button), box.x, box.y, box.w, box.h);
  PaintButtonSeparator(record, b, *graphics);
  if (!given) {
    // Drawing may still be batched in the graphics, so it is flushed before ShowBox reads the same
    // DC with BitBlt.
    own.Flush();
    ShowBox(record, box);
    own.Delete();
  }
}

void SkinWindow::PaintCaptionButtonFace(drawing::Graphics& graphics, int position, int button, int alpha) {
  if (WindowRecord* record = RecordAt(position)) PaintCaptionButtonFace(graphics, *record, button, alpha);
}

void SkinWindow::PaintCaptionButtonFace(drawing::Graphics& graphics, WindowRecord& record, int b, int alpha) {
  if (b < 1 || b > record.CaptionButtons.Count()) return;
  const CaptionButton& button = record.CaptionButtons.At(b);
  const int x = Trunc(button.Rect.X - 1), y = Trunc(button.Rect.Y), w = button.Width, h = button.Height;
  // The restore works through the record and not through this graphics, so pending drawing has to
  // land first or it could appear on top of the restored caption.
  graphics.Flush();
  // Reaches one pixel past the face on both sides. For Rect.X 303 and Width 26 it clears columns
  // 301 to 328, which include the separators at 301 and 328; PaintCaptionButton redraws both
  // afterwards.
  RestoreCaptionArea(record, RECT{x - 1, y, x + w + 1, y + h + 1});
  const bool close = button.Kind == kCloseButton;

  drawing::GraphicsPath face;
  face.Create();
  BuildTopRoundRectPath(face, x, y, w, h, 1);
  // A faint dark shade under the colour: alpha 255 gives 51 at the top, fading to nothing at the
  // bottom. Any alpha below 5 divides to 0.
  FillWithGradient(graphics, face, x, y, h, ColorRefToArgb(0, alpha / 5), ColorRefToArgb(0xFFFFFF, 0));
  if (close) {
    drawing::GraphicsPath rounded;
    rounded.Create();
    AddTopRightRoundPath(rounded, x, y, w, h, 5);
    FillWithGradient(graphics, rounded, x, y, h, ColorRefToArgb(kRed, alpha), ColorRefToArgb(0xFFFFFF, 0));
    rounded.Delete();
  } else {
    FillWithGradient(graphics, face, x, y, h, ColorRefToArgb(ThemeColor, alpha), ColorRefToArgb(0xFFFFFF, 0));
  }
  face.Delete();

  drawing::GraphicsPath rim;
  rim.Create();
  // For a height of 18 the rim is 14 high. Its gradient still spans the full height, so the sides
  // are faint but not fully faded where they end.
  const int rimHeight = Trunc(static_cast<float>(h) * 0.8f);
  if (close) {
    AddTopRightRoundPath(rim, x, y, w - 1, rimHeight, 5);
  } else {
    BuildTopRoundRectPath(rim, x, y, w - 1, rimHeight, 1);
  }
  StrokeWithGradient(graphics, rim, static_cast<float>(x), static_cast<float>(y), static_cast<float>(y + h),
                     ColorRefToArgb(0xFFFFFF, Trunc(static_cast<float>(alpha) * 0.8f)), ColorRefToArgb(0xFFFFFF, 0));
  rim.Delete();
}

void SkinWindow::PaintButtonSeparator(int position, int button, drawing::Graphics& graphics) {
  if (WindowRecord* record = RecordAt(position)) PaintButtonSeparator(*record, button, graphics);
}

// Draws the line left of button b and also the one left of its right neighbour, because repainting
// b's face clears both.
void SkinWindow::PaintButtonSeparator(WindowRecord& record, int b, drawing::Graphics& graphics) {
  if (b < 1 || b > record.CaptionButtons.Count()) return;
  const float top = static_cast<float>(record.ButtonBandY);
  const float height = static_cast<float>(record.ButtonBandHeight);
  const auto line = [&](int index, int alpha) {
    const float xs = static_cast<float>(Trunc(record.CaptionButtons.At(index).Rect.X - 2));
    drawing::GraphicsPath path;
    path.Create();
    path.AddLine(xs, top + 1, xs, top + height - 4);
    StrokeWithGradient(graphics, path, xs, top, top + height - 3, ColorRefToArgb(0, alpha), ColorRefToArgb(0, 0));
    path.Delete();
  };
  // The first button's line is the stronger one, and a neighbour's line always gets 60, so
  // repainting any single button reproduces the same lines.
  line(b, b == 1 ? 100 : 60);
  if (b < record.CaptionButtons.Count()) line(b + 1, 60);
}

// Finds the buttons by counting back from the end, so it relies on the order minimize, maximize,
// close. With five buttons and both style bits set, these are 3, 4 and 5. An image that is not
// supplied keeps its current value.
int SkinWindow::SetCaptionButtonImages(HWND window, std::optional<drawing::Bytes> minimize,
                                       std::optional<drawing::Bytes> maximize, std::optional<drawing::Bytes> restore,
                                       std::optional<drawing::Bytes> close) {
  WindowRecord* record = RecordOfWindow(window);
  if (!record) return 0;
  const int n = record->CaptionButtons.Count();
  if (n <= 0) return 0;
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  const bool hasMin = style & WS_MINIMIZEBOX, hasMax = style & WS_MAXIMIZEBOX;
  const auto setMaximize = [&](int index) {
    // The style bits may promise more buttons than the list holds, so n - 1 or n - 2 can fall
    // below 1.
    if (!record->CaptionButtons.Has(index)) return;
    if (maximize) record->CaptionButtons.At(index).Image = *maximize;
    if (restore) record->CaptionButtons.At(index).RestoreImage = *restore;
  };
  const auto setMinimize = [&](int index) {
    if (record->CaptionButtons.Has(index) && minimize) record->CaptionButtons.At(index).Image = *minimize;
  };
  if (hasMin && hasMax) {
    setMaximize(n - 1);
    setMinimize(n - 2);
  } else if (hasMin) {
    setMinimize(n - 1);
  } else if (hasMax) {
    setMaximize(n - 1);
  }
  if (close) record->CaptionButtons.At(n).Image = *close;
  for (int i = 1; i <= n; ++i) PaintCaptionButton(*record, i, nullptr, 0, 0);
  return 1;
}

}  // namespace skin
