// Drawing surfaces and sprites. A drawing surface is a child window with its own drawing layer and
// a set of sprites, each a picture placed at a position over the layer. A sprite is made from a
// sprite template control (Kind::Sprite), which lends it the template's current picture (template
// property 11). Colours are COLORREF values; the surface's line and fill colours are its
// properties 15 and 17.
#pragma once
#include <string>

#include "fw/ids.h"

namespace fw {

// Erases what was drawn on the surface (to its back colour and picture); sprites stay.
void SurfaceClear(WindowId window, ControlId surface);
// A rectangle outlined in the line colour and filled in the fill colour (right and bottom excluded).
void SurfaceFillRect(WindowId window, ControlId surface, int left, int top, int right, int bottom);

// Creates a sprite with the template's current picture; returns its number (1, 2, ...), 0 on failure.
int CreateSprite(WindowId window, ControlId surface, WindowId templateWindow, ControlId templateControl,
                 int left, int top, bool visible = true);

enum class SpriteField { Left, Top, Width, Height, Visible };
int GetSprite(WindowId window, ControlId surface, int sprite, SpriteField field);
void MoveSprite(WindowId window, ControlId surface, int sprite, int left, int top);
// Replaces the sprite's picture (empty or undecodable bytes: the sprite shows nothing, size 0).
void SetSpritePicture(WindowId window, ControlId surface, int sprite, const void* data, size_t size);
inline void SetSpritePicture(WindowId window, ControlId surface, int sprite, const std::string& bytes) {
  SetSpritePicture(window, surface, sprite, bytes.data(), bytes.size());
}
void ShowSprite(WindowId window, ControlId surface, int sprite, bool visible);

}  // namespace fw
