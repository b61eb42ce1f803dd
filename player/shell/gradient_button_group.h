// Text buttons made of canvases: each button is a copy of one host canvas painted with a
// two-colour gradient, a thin frame and a centred caption, in a normal, a hovered and a pressed
// look; a release calls the owner's callback with the button's 1-based number.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fw/ids.h"

namespace player {

struct GradientColors {
  COLORREF FirstColor = 0;
  COLORREF SecondColor = 0;
  COLORREF ThirdColor = 0;
};

struct GradientButton {
  fw::WindowId ButtonWindowId = 0;    // the button's own canvas
  fw::ControlId ButtonControlId = 0;
  std::string Caption;
  GradientColors Colors;
  int32_t Hovered = 0;                // the hovered look is shown
};

class GradientButtonGroup {
 public:
  // Frees the captions, the colour records, the buttons and the list.
  void Destroy();
  // A deep copy.
  GradientButtonGroup Copy() const;

  std::vector<GradientButton> GradientButtons;  // button n is GradientButtons[n - 1]
  fw::WindowId HostWindowId = 0;                 // the canvas every button canvas is copied from
  fw::ControlId HostControlId = 0;
  void (*OnButton)(int32_t button) = nullptr;    // called on every release
};

// The drawing canvas of the most recent draw of any gradient button.
extern HWND CurrentFadeCanvas;

}  // namespace player
