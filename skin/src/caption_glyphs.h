// The glyphs of the caption buttons: help, main menu, minimise, maximise and restore 26x18,
// close 38x18, PNG bytes.
#pragma once
#include "drawing/drawing_object.h"

namespace skin {

const drawing::Bytes& HelpGlyph();
const drawing::Bytes& MainMenuGlyph();
const drawing::Bytes& MinimizeGlyph();
const drawing::Bytes& MaximizeGlyph();
const drawing::Bytes& RestoreGlyph();
const drawing::Bytes& CloseGlyph();

}  // namespace skin
