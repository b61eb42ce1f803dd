// A check box drawn on a canvas: a state picture, a thin frame and a text, in four looks. Drawing
// goes to a hidden copy of the canvas, which is then copied onto the visible one in one step.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

#include "fw/ids.h"

namespace player {

class ImageCheckBox {
 public:
  // Frees Text and StatePictures (the pictures and the buffer canvas belong to the framework).
  void Destroy();
  // A copy with its own text and array.
  ImageCheckBox Copy() const;

  fw::WindowId BufferWindowId = 0;    // the hidden copy of the canvas that every drawing goes to
  fw::ControlId BufferControlId = 0;
  std::string Text;                   // the label
  int32_t Checked = 0;
  int32_t Alignment = 0;              // 0 centred, 1 at left 18, 2 right-aligned
  int32_t Hovered = 0;
  // Picture handles: unchecked, unchecked hovered, checked, checked hovered.
  std::array<int32_t, 4> StatePictures{};
  fw::WindowId CanvasWindowId = 0;    // the visible canvas
  fw::ControlId CanvasControlId = 0;
  int32_t Pressed = 0;                // the left button went down on the box
  void (*OnToggle)(HWND canvas, int32_t checked) = nullptr;
};

}  // namespace player
