// Canvases: child windows with their own persistent picture (auto redraw), drawn by commands.
// Colours are COLORREF; properties: 10 back colour, 17 line colour, 18 fill style (0 outlines
// only), 19 fill colour, 20 text colour; the font is the definition's.
#pragma once
#include <windows.h>

#include <string>

#include "fw/ids.h"

namespace fw {

// Erases the picture to the back colour.
void CanvasClear(WindowId window, ControlId canvas);
// Decodes picture bytes; returns a picture handle (> 0) kept until the program ends, 0 on failure.
int CanvasLoadPicture(WindowId window, ControlId canvas, const void* data, size_t size);
inline int CanvasLoadPicture(WindowId window, ControlId canvas, const std::string& bytes) {
  return CanvasLoadPicture(window, canvas, bytes.data(), bytes.size());
}
// Releases a picture handle early.
void CanvasFreePicture(int picture);
int PictureWidth(int picture);
int PictureHeight(int picture);
// Draws a loaded picture (with its alpha) at its natural size, or stretched to width x height when
// both are above 0. Handle 0 draws nothing.
void CanvasDrawPicture(WindowId window, ControlId canvas, int picture, int left, int top, int width = 0,
                       int height = 0);
// Rectangle outlined in the line colour, filled with the fill colour unless the fill style is 0.
void CanvasRectangle(WindowId window, ControlId canvas, int left, int top, int right, int bottom);
void CanvasLine(WindowId window, ControlId canvas, int x1, int y1, int x2, int y2);
// A rectangle filled with a two-colour gradient: mode 1 top to bottom, 2 left to right
// (colour1 at the top or left edge).
void CanvasGradientRect(WindowId window, ControlId canvas, int left, int top, int right, int bottom, int mode,
                        COLORREF colour1, COLORREF colour2);
int CanvasTextWidth(WindowId window, ControlId canvas, const std::string& text);
int CanvasTextHeight(WindowId window, ControlId canvas, const std::string& text);
// Writes text (transparently) in the text colour and font with its top-left corner at left, top.
void CanvasWriteText(WindowId window, ControlId canvas, int left, int top, const std::string& text);
// Copies the whole picture onto another canvas at 0, 0 in one step, and repaints it.
void CanvasCopyTo(WindowId window, ControlId canvas, WindowId targetWindow, ControlId targetCanvas);
// The memory DC that holds the canvas picture (a 32-bpp DIB of the canvas size), for drawing of the
// program's own; call CanvasRefresh afterwards to show it. nullptr when unknown.
HDC CanvasDC(WindowId window, ControlId canvas);
void CanvasRefresh(WindowId window, ControlId canvas);
// Reads one pixel of the canvas picture (COLORREF), for checks.
COLORREF CanvasPixel(WindowId window, ControlId canvas, int x, int y);

}  // namespace fw
