// Small drawing steps the family painters repeat: fills and outlines of paths in one colour or a
// two-colour gradient, rounded rectangles, and text in a named font.
#pragma once
#include <windows.h>

#include <string>

#include "drawing/graphics.h"
#include "drawing/graphics_path.h"

namespace skin {

// ARGB of a COLORREF at an alpha (the skin's colours are COLORREFs with a separate alpha).
drawing::ARGB Argb(COLORREF color, int alpha);
inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kBlack = 0x000000;

// A new path holding the rounded rectangle (BuildRoundRectPath).
drawing::GraphicsPath RoundRectPath(float x, float y, float width, float height, int corner);
drawing::GraphicsPath RectanglePath(float x, float y, float width, float height);
drawing::GraphicsPath EllipsePath(float x, float y, float width, float height);

void FillPathSolid(drawing::Graphics& graphics, const drawing::GraphicsPath& path, drawing::ARGB color);
// A linear gradient from `from` (colour1) to `to` (colour2), tiled beyond them.
void FillPathGradient(drawing::Graphics& graphics, const drawing::GraphicsPath& path, drawing::PointF from,
                      drawing::PointF to, drawing::ARGB color1, drawing::ARGB color2);
void OutlinePath(drawing::Graphics& graphics, const drawing::GraphicsPath& path, drawing::ARGB color,
                 float width = 1.0f);
void FillRectSolid(drawing::Graphics& graphics, float x, float y, float width, float height, drawing::ARGB color);
void OutlineRect(drawing::Graphics& graphics, float x, float y, float width, float height, drawing::ARGB color,
                 float penWidth = 1.0f);

// Draws the text in the font (family name, em size in `unit`, style bits) with an opaque brush of
// the colour; a font that cannot be made draws nothing. Alignments are GDI+'s (0 near, 1 centre,
// 2 far); withFormat false passes no string format (GDI+'s default).
constexpr int kHideHotkeyPrefix = 2;  // HotkeyPrefixHide

struct TextLook {
  std::string FontName;
  float FontSize = 12;
  int FontStyle = 0;
  int Unit = 0;              // GDI+ unit of the size: 0 world, 2 pixel
  COLORREF Color = 0;
  int Align = 0;
  int LineAlign = 0;
  int Trimming = -1;         // -1: the format's own
  bool WithFormat = true;
  // The text stays on one line (StringFormatFlagsNoWrap), in a smaller size where the look's
  // own would run past the layout's width (down to 9).
  bool SingleLine = false;
  // How an '&' marks the next letter as the control's access key: 0 drawn as it stands, 2 the
  // mark left out (a button's "是(&Y)" reads "是(Y)", as a system button shows it until Alt is
  // pressed).
  int HotkeyPrefix = 0;
};
void DrawStyledText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
              const TextLook& look);

// The control's text colour (its Kj_Ztys property; 0, black, when absent).
COLORREF TextColorOf(HWND control);

}  // namespace skin
