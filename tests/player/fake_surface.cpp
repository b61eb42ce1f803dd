/*
 * Implements the fw drawing, sprite and property calls on plain records in memory, which tests
 * read and change through the fake functions. All state sits in two maps keyed by window and
 * control, and looking up a key creates its record. A template has to receive its picture and
 * value before CreateSprite, which copies both into the new sprite. The maps outlive a single
 * test, so each test should begin with Reset.
 */
#include "fake_surface.h"

#include <cstdio>
#include <map>
#include <utility>

#include "fw/surface.h"
#include "fw/window.h"

namespace fake {

namespace {

using Key = std::pair<fw::WindowId, fw::ControlId>;
// Map nodes do not move, so a reference from Surface or Template stays good while other records
// are added, until Reset.
std::map<Key, SurfaceState> surfaces;
std::map<Key, TemplateState> templates;

// Leaves 0 by 0 when the bytes give no size.
void SizeOf(const std::string& bytes, int* width, int* height) {
  *width = *height = 0;
  // Unsigned bytes matter for the shifts below: a signed char of 0x80 or more would spread its
  // sign over the higher bits.
  const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // The letters follow one leading byte. Width and height are big-endian at offsets 16 and 20,
  // hence at least 24 bytes; 00 00 01 40 gives 320.
  if (bytes.size() >= 24 && bytes.compare(1, 3, "PNG") == 0) {
    *width = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    *height = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    return;
  }
  // "26x26 play" yields 26 and 26. "26x" would fill in only the width, so both are set back to 0.
  if (std::sscanf(bytes.c_str(), "%dx%d", width, height) != 2) *width = *height = 0;
}

}  // namespace

void Reset() {
  surfaces.clear();
  templates.clear();
}

SurfaceState& Surface(fw::WindowId window, fw::ControlId control) { return surfaces[{window, control}]; }
TemplateState& Template(fw::WindowId window, fw::ControlId control) { return templates[{window, control}]; }
SpriteState& Sprite(fw::WindowId window, fw::ControlId control, int number) {
  // Numbers start at 1. Unlike the fw calls, which ignore a bad number, at() throws for one; 0
  // becomes a huge index and throws too.
  return Surface(window, control).sprites.at(number - 1);
}

std::string Picture(int width, int height, const std::string& name) {
  return std::to_string(width) + "x" + std::to_string(height) + " " + name;
}

}  // namespace fake

namespace fw {

using fake::Surface;

int GetProperty(WindowId window, uint32_t control, int property) {
  fake::SurfaceState& s = Surface(window, control);
  switch (property) {
    case prop::Width: return s.width;
    case prop::Height: return s.height;
    case prop::SurfaceLineColor: return static_cast<int>(s.line);
    case prop::SurfaceFillColor: return static_cast<int>(s.fill);
  }
  return 0;
}

void SetProperty(WindowId window, uint32_t control, int property, int value) {
  // Handled before the surface lookup, which would otherwise create an empty surface under the
  // template's key.
  if (property == prop::SpriteTemplateValue) {
    fake::Template(window, control).value = value;
    return;
  }
  fake::SurfaceState& s = Surface(window, control);
  switch (property) {
    case prop::Width: s.width = value; break;
    case prop::Height: s.height = value; break;
    case prop::SurfaceLineColor: s.line = static_cast<COLORREF>(value); break;
    case prop::SurfaceFillColor: s.fill = static_cast<COLORREF>(value); break;
  }
}

void SetPicture(WindowId window, uint32_t control, int property, const void* data, size_t size) {
  // Null data stores an empty picture whatever the size says.
  if (property == prop::SpritePicture)
    fake::Template(window, control).picture.assign(static_cast<const char*>(data), data ? size : 0);
}

void SurfaceClear(WindowId window, ControlId surface) {
  fake::SurfaceState& s = Surface(window, surface);
  ++s.clears;
  // Only the rectangles go; sprites, colours and size stay.
  s.drawn.clear();
}

void SurfaceFillRect(WindowId window, ControlId surface, int left, int top, int right, int bottom) {
  fake::SurfaceState& s = Surface(window, surface);
  // The current colours are copied in, so changing them later does not recolour earlier
  // rectangles.
  s.drawn.push_back({s.line, s.fill, left, top, right, bottom});
}

int CreateSprite(WindowId window, ControlId surface, WindowId templateWindow, ControlId templateControl, int left,
                 int top, bool visible) {
  // A template never filled in is created here and gives an empty picture of size 0 by 0.
  const fake::TemplateState& t = fake::Template(templateWindow, templateControl);
  fake::SpriteState sprite;
  sprite.left = left;
  sprite.top = top;
  sprite.visible = visible;
  sprite.picture = t.picture;
  sprite.templateValue = t.value;
  fake::SizeOf(sprite.picture, &sprite.width, &sprite.height);
  fake::SurfaceState& s = Surface(window, surface);
  // Growing the vector can move its elements, so a reference from fake::Sprite may dangle once
  // another sprite is added to that surface.
  s.sprites.push_back(sprite);
  // The new count is also the new sprite's number: the first one gets 1.
  return static_cast<int>(s.sprites.size());
}

int GetSprite(WindowId window, ControlId surface, int sprite, SpriteField field) {
  fake::SurfaceState& s = Surface(window, surface);
  // The 0 for an unknown sprite looks the same as a real value of 0.
  if (sprite < 1 || sprite > static_cast<int>(s.sprites.size())) return 0;
  const fake::SpriteState& p = s.sprites[sprite - 1];
  switch (field) {
    case SpriteField::Left: return p.left;
    case SpriteField::Top: return p.top;
    case SpriteField::Width: return p.width;
    case SpriteField::Height: return p.height;
    case SpriteField::Visible: return p.visible ? 1 : 0;
  }
  return 0;
}

void MoveSprite(WindowId window, ControlId surface, int sprite, int left, int top) {
  fake::SurfaceState& s = Surface(window, surface);
  if (sprite < 1 || sprite > static_cast<int>(s.sprites.size())) return;
  s.sprites[sprite - 1].left = left;
  s.sprites[sprite - 1].top = top;
}

void SetSpritePicture(WindowId window, ControlId surface, int sprite, const void* data, size_t size) {
  fake::SurfaceState& s = Surface(window, surface);
  if (sprite < 1 || sprite > static_cast<int>(s.sprites.size())) return;
  fake::SpriteState& p = s.sprites[sprite - 1];
  p.picture.assign(static_cast<const char*>(data), data ? size : 0);
  // The size follows the new picture, while place and visibility are kept.
  fake::SizeOf(p.picture, &p.width, &p.height);
}

void ShowSprite(WindowId window, ControlId surface, int sprite, bool visible) {
  fake::SurfaceState& s = Surface(window, surface);
  if (sprite < 1 || sprite > static_cast<int>(s.sprites.size())) return;
  s.sprites[sprite - 1].visible = visible;
}

}  // namespace fw
