// A stand-in for the framework's drawing surfaces, sprite templates and size properties, linked
// in place of the framework so the widget classes can be tested without windows. It keeps what
// the classes drew and where their sprites are.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "fw/ids.h"

namespace fake {

struct FilledRect {
  COLORREF line, fill;
  int left, top, right, bottom;
};

struct SpriteState {
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  std::string picture;
  int templateValue = 0;  // the template's property 14 when the sprite was made
};

struct SurfaceState {
  int width = 0, height = 0;
  COLORREF line = 0, fill = 0;
  int clears = 0;                    // how often the drawing was cleared
  std::vector<FilledRect> drawn;     // filled rectangles since the last clear
  std::vector<SpriteState> sprites;  // sprite n is sprites[n - 1]
};

struct TemplateState {
  std::string picture;
  int value = 0;
};

// Forgets every surface and template.
void Reset();
// The surface (window, control) with its size; made on first use.
SurfaceState& Surface(fw::WindowId window, fw::ControlId control);
TemplateState& Template(fw::WindowId window, fw::ControlId control);
SpriteState& Sprite(fw::WindowId window, fw::ControlId control, int number);

// A picture the fake sizes without decoding: "WxH" followed by any name ("26x26 play").
// Real PNG bytes are sized from their header.
std::string Picture(int width, int height, const std::string& name);

}  // namespace fake
