// A check box drawn on a canvas: a state picture, a thin frame and a text, in four looks. Drawing
// goes to a hidden copy of the canvas, which is then copied onto the visible one in one step.
// The owner subclasses the visible canvas and hands its mouse messages to HandleMessage; a left
// button release toggles the box and calls the owner's routine.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

#include "fw/ids.h"

namespace player {

class ImageCheckBox {
 public:
  using ToggleRoutine = void (*)(HWND canvas, int32_t checked);

  // Frees Text and StatePictures (the pictures and the buffer canvas belong to the framework).
  void Destroy();
  // A copy with its own text and array.
  ImageCheckBox Copy() const;
  // A mouse message of the visible canvas: 1 when the box handled it, 0 for the canvas's own
  // procedure. x is the low 16 bits of lParam, y the high 16 bits.
  int32_t HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Makes the box on the canvas: a hidden copy of it as the buffer, the four state pictures
  // loaded, then drawn.
  void Create(fw::WindowId canvasWindow, fw::ControlId canvasControl, const std::string& text = std::string(),
              int32_t checked = 0, int32_t alignment = 0, ToggleRoutine onToggle = nullptr);
  void Draw();
  void NoOp();
  // The left button went down on the box (the point is not used).
  void Press(int32_t x, int32_t y);
  // Store and draw when the value differs; nothing otherwise.
  void SetChecked(int32_t checked);
  // The mouse is over the box: hovered and drawn unless it is already (the point is not used).
  void HoverOn(int32_t x, int32_t y);
  void SetHover(int32_t hovered);
  // The window handle of the visible canvas.
  HWND GetHandle() const;
  // Copies the buffer's picture onto the visible canvas.
  void Present();
  int32_t IsChecked() const;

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
  ToggleRoutine OnToggle = nullptr;   // called on every left-button release
};

}  // namespace player
