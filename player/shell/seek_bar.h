// SeekBar: the player's own seek bar, a thin horizontal track with a loaded part, a played part
// and a knob sprite, drawn on one drawing surface and driven by the raw mouse messages of that
// surface's window. A click beside the knob or a drag of the knob reports the new value to a
// callback; the timer and the seek keys set the value without calling it.
#pragma once
#include <windows.h>

#include <optional>

#include "fw/ids.h"

namespace player {

// The knob's left edge for a played part ending at playedPixels: centred on that end, but never
// left of the end near the start of the bar and never past the surface's right edge.
int SeekKnobLeft(double playedPixels, int knobWidth, int surfaceWidth);
// The knob's top edge: centred on the surface's height.
int SeekKnobTop(int knobHeight, int surfaceHeight);
// Pixels per unit of value: width / maximum, 0 when that is not finite (a maximum of 0).
double SeekPixelsPerUnit(int surfaceWidth, int maximum);
// The value under a surface x: truncate(maximum / width * x), 0 when not finite.
int SeekValueUnderX(int maximum, int surfaceWidth, int x);
// Top and bottom of the 4-pixel track, centred on the surface's height.
int SeekTrackTop(int surfaceHeight);
int SeekTrackBottom(int surfaceHeight);

class SeekBar {
 public:
  using SeekCallback = void (*)(int position);

  fw::WindowId SurfaceWindowId = 0;    // window of the drawing surface the bar is drawn on
  fw::ControlId SurfaceControlId = 0;  // that surface; its width and height are read when needed
  int Maximum = 0;                     // the value at the right end (media duration, ms)
  double PixelsPerUnit = 0;            // surface width / Maximum, as of the last SetMaximum/SetPosition
  double PlayedPixels = 0;             // right end of the played part, in pixels (not truncated)
  int Position = 0;                    // the current value (ms)
  int LoadedPixels = 0;                // right end of the loaded part, in pixels
  int LoadedPosition = 0;              // the value LoadedPixels stands for
  int Knob = 0;                        // sprite number of the knob on the surface
  int Dragging = 0;                    // 1 while the knob is being dragged
  COLORREF BarColor = 0;               // colour of the whole track
  SeekCallback OnSeek = nullptr;       // called with Position after a click or a drag step

  // Frees nothing: the knob sprite belongs to the surface.
  void Destroy() {}
  // A field-by-field copy.
  SeekBar Copy() const { return *this; }
  // Feeds one message of the surface's window; 1 when the bar consumed it.
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Red 75, green 200, blue 255 + offset.
  static COLORREF ShadeColor(int offset);
  // Puts the knob picture into the template, makes the knob sprite at (0, -10) and draws.
  void Create(fw::WindowId surfaceWindow, fw::ControlId surfaceControl, fw::WindowId templateWindow,
              fw::ControlId templateControl, COLORREF barColor, SeekCallback onSeek);
  // New maximum; the played part starts again at 0. Does not draw.
  void SetMaximum(int maximum);
  // Either value may be left out (std::nullopt); draws; never calls OnSeek.
  void SetPosition(std::optional<int> position, std::optional<int> loadedPosition = std::nullopt);
  void Draw();
  // Mouse move at (x, y): seeks while dragging; returns the value under x.
  int Drag(int x, int y);
  // Left button down at (x, y): on the knob toggles dragging, elsewhere seeks there; returns the
  // value under x.
  int Press(int x, int y);
  int GetPosition() const { return Position; }
  void EndDrag() {
    if (Dragging == 1) Dragging = 0;
  }
  int GetMaximum() const { return Maximum; }

 private:
  int SurfaceWidth() const;
  int SurfaceHeight() const;
  bool KnobContains(int x, int y) const;
};

}  // namespace player
