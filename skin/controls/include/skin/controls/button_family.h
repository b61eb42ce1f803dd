// The button family: push buttons (made owner-drawn), icon-and-text and image buttons, check boxes
// and auto radio buttons (painted from their own WM_PAINT), sharing one window procedure and the
// Buttons list of the owning window's record.
#pragma once
#include <windows.h>

#include <cstdint>

#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "skin/controls/control_families.h"

namespace skin {

// ButtonEntry::Type.
enum ButtonType : int32_t {
  kPlainButton = 0,
  kIconTextButton = 1,
  kImageButton = 3,
  kRadioButton = 4,
  kCheckBox = 5,
};

// BS_PUSHBUTTON, BS_DEFPUSHBUTTON and BS_USERBUTTON, whatever the higher style bits: not bit 0x2,
// not bit 0x4, not both 0x1 and 0x8.
bool IsPushButtonStyle(HWND button);
// Bit 0x2 set and bit 0x4 clear: BS_CHECKBOX, BS_AUTOCHECKBOX, BS_PUSHBOX, BS_OWNERDRAW.
bool IsCheckBoxStyle(HWND button);

LRESULT ButtonWindowProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
// Repaints the button now on its window DC by its entry's type; hover adds the hover bit.
void RepaintButton(HWND button, uint32_t state, bool hover);

// The painters. The rectangle is the one to paint (the client rectangle or the owner-draw item
// rectangle); the target DC stays the caller's.
void PaintPlainButton(HWND button, HDC target, uint32_t state, const RECT& rect);
void PaintImageButton(HWND button, HDC target, uint32_t state, const RECT& rect);
void PaintIconTextButton(HWND button, HDC target, uint32_t state, const RECT& rect);
// Check boxes and radio buttons paint on their own window DC.
void PaintRadioButton(HWND button, uint32_t state);
void PaintCheckBox(HWND button, uint32_t state);

// The opaque silver plate, sheen and soft border of a disabled button painter; `face` is the
// rounded rectangle (x, y, w - 1, h - 1, 5).
void PaintDisabledButtonPlate(drawing::Graphics& graphics, const drawing::GraphicsPath& face, float x, float y,
                              float width, float height);
// Draws one of the control pictures at its pixel size with its top-left corner at (x, y).
void DrawControlPicture(drawing::Graphics& graphics, const drawing::Bytes& picture, float x, float y);
// Strokes the path `count` times with pens 1, 2, ... count wide in the colour at the alpha.
void DrawPathGlow(drawing::Graphics& graphics, const drawing::GraphicsPath& path, int count, COLORREF color,
                  int alpha);

}  // namespace skin
