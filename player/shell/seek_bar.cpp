/*
 * Turns mouse messages and position updates from outside into a bar drawn on a surface whose size
 * is read when needed. Free functions convert between values and pixels; the class keeps the value
 * beside its pixel end and paints from the pixel fields. Create must run before drawing or hit
 * tests, since it stores the surface ids and the knob number, and SetMaximum before positions,
 * since it gives the scale its divisor.
 */
#include "seek_bar.h"

#include <windowsx.h>

#include <string>

#include "art/player_art.h"
#include "art_resources.h"
#include "fw/surface.h"
#include "fw/window.h"
#include "real_to_int.h"

namespace player {

namespace {

// Colour of the loaded part.
constexpr COLORREF kLoadedColor = 0xFF8800;
// Where the knob sprite is made before the first draw places it.
constexpr int kKnobStartLeft = 0, kKnobStartTop = -10;
// Slack of the right-edge test of the knob's place.
constexpr double kRightEdgeSlack = 0.0000001;

}  // namespace

// With a knob 20 wide on a surface of 300, a played end of 150 gives 140; 5 would give -5, so the
// knob starts at 5 instead; 295 would give 285 and is held at 280.
int SeekKnobLeft(double playedPixels, int knobWidth, int surfaceWidth) {
  int left = RealToInt(playedPixels - knobWidth / 2.0);
  if (left < 0) left = RealToInt(playedPixels);
  if (left - (surfaceWidth - knobWidth) > kRightEdgeSlack) left = surfaceWidth - knobWidth;
  return left;
}

int SeekKnobTop(int knobHeight, int surfaceHeight) {
  return RealToInt(surfaceHeight / 2.0 - knobHeight / 2.0);
}

// The cast makes this a floating-point division, so a maximum of 0 yields infinity or NaN, turned
// into 0 below, instead of an integer division by zero.
double SeekPixelsPerUnit(int surfaceWidth, int maximum) {
  double pixels = static_cast<double>(surfaceWidth) / maximum;
  return std::isfinite(pixels) ? pixels : 0.0;
}

int SeekValueUnderX(int maximum, int surfaceWidth, int x) {
  return RealToInt(static_cast<double>(maximum) / surfaceWidth * x);
}

// A height of 25 gives 10 and 14: from a height of 4 up both ends truncate alike, so the track
// stays 4 pixels thick.
int SeekTrackTop(int surfaceHeight) { return RealToInt(surfaceHeight / 2.0 - 2); }
int SeekTrackBottom(int surfaceHeight) { return RealToInt(surfaceHeight / 2.0 + 2); }

// COLORREF holds red in the low byte and blue in the third, so offsets from -255 to 0 keep blue
// within its byte.
COLORREF SeekBar::ShadeColor(int offset) {
  return static_cast<COLORREF>(75 + 200 * 256 + (255 + offset) * 65536);
}

int SeekBar::SurfaceWidth() const { return fw::GetProperty(SurfaceWindowId, SurfaceControlId, fw::prop::Width); }
int SeekBar::SurfaceHeight() const { return fw::GetProperty(SurfaceWindowId, SurfaceControlId, fw::prop::Height); }

// Asks the sprite for its place, so the test follows the knob where it was last put; the edges
// count as inside.
bool SeekBar::KnobContains(int x, int y) const {
  int left = fw::GetSprite(SurfaceWindowId, SurfaceControlId, Knob, fw::SpriteField::Left);
  int top = fw::GetSprite(SurfaceWindowId, SurfaceControlId, Knob, fw::SpriteField::Top);
  int width = fw::GetSprite(SurfaceWindowId, SurfaceControlId, Knob, fw::SpriteField::Width);
  int height = fw::GetSprite(SurfaceWindowId, SurfaceControlId, Knob, fw::SpriteField::Height);
  return left <= x && x <= left + width && top <= y && y <= top + height;
}

void SeekBar::Create(fw::WindowId surfaceWindow, fw::ControlId surfaceControl, fw::WindowId templateWindow,
                     fw::ControlId templateControl, COLORREF barColor, SeekCallback onSeek) {
  fw::Bytes knob = ArtPicture(ART_SEEK_KNOB);
  fw::SetPicture(templateWindow, templateControl, fw::prop::SpritePicture, knob.data, knob.size);
  Knob = fw::CreateSprite(surfaceWindow, surfaceControl, templateWindow, templateControl, kKnobStartLeft,
                          kKnobStartTop, true);
  SurfaceWindowId = surfaceWindow;
  SurfaceControlId = surfaceControl;
  BarColor = barColor;
  OnSeek = onSeek;
  Dragging = 0;
  Draw();
}

void SeekBar::SetMaximum(int maximum) {
  Maximum = maximum;
  PixelsPerUnit = SeekPixelsPerUnit(SurfaceWidth(), maximum);
  PlayedPixels = 0;
  Position = 0;
}

void SeekBar::SetPosition(std::optional<int> position, std::optional<int> loadedPosition) {
  if (position) {
    PixelsPerUnit = SeekPixelsPerUnit(SurfaceWidth(), Maximum);
    PlayedPixels = PixelsPerUnit * *position;
    Position = *position;
  }
  // Comes after the position, which refreshes the scale from the current width; a loaded value on
  // its own uses the stored scale.
  if (loadedPosition) {
    LoadedPixels = RealToInt(PixelsPerUnit * *loadedPosition);
    LoadedPosition = *loadedPosition;
  }
  Draw();
}

void SeekBar::Draw() {
  int width = SurfaceWidth();
  int height = SurfaceHeight();
  int top = SeekTrackTop(height), bottom = SeekTrackBottom(height);
  auto fill = [&](COLORREF colour, int right) {
    fw::SetProperty(SurfaceWindowId, SurfaceControlId, fw::prop::SurfaceLineColor, static_cast<int>(colour));
    fw::SetProperty(SurfaceWindowId, SurfaceControlId, fw::prop::SurfaceFillColor, static_cast<int>(colour));
    fw::SurfaceFillRect(SurfaceWindowId, SurfaceControlId, 0, top, right, bottom);
  };
  fw::SurfaceClear(SurfaceWindowId, SurfaceControlId);
  // The fills all start at x 0 and paint over one another, so the order matters: track, loaded
  // part, played part.
  fill(BarColor, width);
  fill(kLoadedColor, LoadedPixels);
  fill(ShadeColor(0), RealToInt(PlayedPixels));

  int knobWidth = fw::GetSprite(SurfaceWindowId, SurfaceControlId, Knob, fw::SpriteField::Width);
  int knobHeight = fw::GetSprite(SurfaceWindowId, SurfaceControlId, Knob, fw::SpriteField::Height);
  fw::MoveSprite(SurfaceWindowId, SurfaceControlId, Knob, SeekKnobLeft(PlayedPixels, knobWidth, width),
                 SeekKnobTop(knobHeight, height));
}

int SeekBar::Press(int x, int y) {
  int value = SeekValueUnderX(Maximum, SurfaceWidth(), x);
  if (KnobContains(x, y)) {
    Dragging = 1 - Dragging;
  } else {
    Position = value;
    // Takes x itself instead of converting the truncated value back, so the played part ends
    // exactly under the pointer.
    PlayedPixels = x;
    Draw();
    if (OnSeek) OnSeek(Position);
  }
  return value;
}

int SeekBar::Drag(int x, int y) {
  int value = SeekValueUnderX(Maximum, SurfaceWidth(), x);
  if (Dragging) {
    // SetPosition redraws without calling OnSeek, so the callback is made here, once for each move
    // of a drag.
    SetPosition(value);
    if (OnSeek) OnSeek(Position);
  }
  return value;
}

int SeekBar::HandleMessage(HWND, UINT message, WPARAM, LPARAM lParam) {
  // Signed: while the surface holds the mouse capture a point left of it is negative.
  int x = GET_X_LPARAM(lParam);
  int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      Press(x, y);
      return 1;
    case WM_MOUSEMOVE:
      Drag(x, y);
      return 1;
    case WM_LBUTTONUP:
      // A release that ends no drag is not consumed.
      if (!Dragging) return 0;
      Dragging = 0;
      return 1;
    default:
      return 0;
  }
}

}  // namespace player
