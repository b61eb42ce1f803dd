// Text buttons made of canvases: each button is a copy of one host canvas painted with a
// two-colour gradient, a thin frame and a centred caption, in a normal, a hovered (reached through
// a short fade) and a pressed look; a release calls the owner's routine with the button's 1-based
// number.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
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

// The looks Draw paints.
enum GradientLook : int32_t { kNormalLook = 1, kHoveredLook = 2, kPressedLook = 3 };

class GradientButtonGroup {
 public:
  using ButtonRoutine = void (*)(int32_t button);

  // Frees the captions, the colour records, the buttons and the list.
  void Destroy();
  // A deep copy.
  GradientButtonGroup Copy() const;
  // Keeps the host canvas every button canvas is copied from, and the owner's routine.
  void Init(fw::WindowId hostWindow, fw::ControlId hostControl, ButtonRoutine onButton);
  // A new button on a shown copy of the host canvas at left, top with the size given, drawn in
  // the normal look, numbered after the others.
  void AddButton(const std::string& caption, COLORREF first, COLORREF second, COLORREF third, int32_t left,
                 int32_t top, int32_t width, int32_t height);
  // Paints a look of the button canvas, through a drawing canvas of its own, with the colours in
  // the order the look takes them. The hovered look fades in over ten frames about 10 ms apart;
  // a newer Draw (of any button) ends an older fade after its current frame.
  void Draw(int32_t look, const std::string& caption, fw::WindowId buttonWindow, fw::ControlId buttonControl,
            COLORREF a, COLORREF b, COLORREF c);
  // The first button whose canvas has the handle is drawn pressed.
  void Press(HWND canvas);
  // The first button whose canvas has the handle is drawn hovered; then the owner's routine gets
  // its number, or count + 1 when no button has the handle.
  void Release(HWND canvas);
  // The canvas handle of button n; -1 (as a handle) outside 1..count.
  HWND GetHandle(int32_t button) const;
  // The button under the pointer (its canvas handle) takes the hovered look, every other one that
  // shows it goes back to the normal look. Returns the count of buttons.
  int32_t Hover(HWND canvas);
  // Destroys button n's canvas and removes it (later buttons move down one number): 1, or 0
  // outside 1..count.
  int32_t Remove(int32_t button);
  // Each of red, green and blue: truncate(a × (255 − alpha) / 255 + b × alpha / 255).
  static COLORREF BlendColor(COLORREF a, COLORREF b, int32_t alpha);
  // The caption of button n; "" outside 1..count.
  std::string GetText(int32_t button) const;
  // These store only (no redraw) and do nothing outside 1..count.
  void SetText(int32_t button, const std::string& caption);
  void SetColors(int32_t button, std::optional<COLORREF> first = std::nullopt,
                 std::optional<COLORREF> second = std::nullopt, std::optional<COLORREF> third = std::nullopt);
  // Places button n's canvas (each coordinate when given) and draws its normal look.
  void Move(int32_t button, std::optional<int32_t> top = std::nullopt, std::optional<int32_t> left = std::nullopt);

  std::vector<GradientButton> GradientButtons;  // button n is GradientButtons[n - 1]
  fw::WindowId HostWindowId = 0;                 // the canvas every button canvas is copied from
  fw::ControlId HostControlId = 0;
  ButtonRoutine OnButton = nullptr;              // called on every release

 private:
  GradientButton* Find(int32_t button);
  const GradientButton* Find(int32_t button) const;
  // Draws button n (1-based) in a look, with the colour order of that look.
  void DrawLook(size_t index, int32_t look);
};

// The drawing canvas of the most recent draw of any gradient button.
extern HWND CurrentFadeCanvas;

}  // namespace player
