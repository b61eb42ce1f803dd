// ImageButtonBar: a row of picture buttons on one drawing surface. Each button is a sprite with
// three looks (normal, hover, pressed); the bar's owner feeds it the surface's mouse events, and a
// press and release on the same visible button calls the owner's callback with the button's
// 1-based number.
#pragma once
#include <string>
#include <vector>

#include "fw/ids.h"

namespace player {

// Where a hidden button's sprite is parked.
constexpr int kHiddenButtonPlace = -9999;

struct ImageButton {
  std::string NormalPicture;   // picture bytes of the normal look (an owned copy)
  std::string HoverPicture;    // picture bytes of the hover look
  std::string PressedPicture;  // picture bytes of the pressed look
  int Hovered = 0;             // 1 while the hover picture is shown
  int Pressed = 0;             // 1 from a left button down on the button until it comes up
  int Visible = 0;             // 1 when the button takes part in hit tests
  int Sprite = 0;              // the button's sprite number on the surface
  int Left = 0, Top = 0;       // the button's place on the surface
  int Width = 0, Height = 0;   // the sprite's size, read once when the sprite is made
};

// Whether (x, y) lies strictly inside the button's rectangle (its edges are outside) and the
// button is visible.
bool ImageButtonContains(const ImageButton& button, int x, int y);

class ImageButtonBar {
 public:
  using ClickCallback = void (*)(int number);

  std::vector<ImageButton> ButtonList;  // button n is ButtonList[n - 1], in the order added
  fw::WindowId SurfaceWindowId = 0;     // the drawing surface that carries the sprites
  fw::ControlId SurfaceControlId = 0;
  fw::WindowId TemplateWindowId = 0;    // the sprite template every button's sprite is made from
  fw::ControlId TemplateControlId = 0;
  int Ready = 0;                        // 1 after Init; AddButton adds nothing before
  ClickCallback OnClick = nullptr;      // called with the button number after a click

  // Frees the buttons and their pictures (the sprites belong to the surface).
  void Destroy() { std::vector<ImageButton>().swap(ButtonList); }
  // A deep copy: every button with its own pictures.
  ImageButtonBar Copy() const { return *this; }
  // Stores the surface, the template and the callback; keeps the buttons already added.
  void Init(fw::WindowId surfaceWindow, fw::ControlId surfaceControl, fw::WindowId templateWindow,
            fw::ControlId templateControl, ClickCallback onClick);
  // Appends a button with its sprite made at (left, top); a hidden one is parked off the surface.
  // templateValue goes into the template's property 14 before the sprite is made.
  void AddButton(const std::string& normal, const std::string& hover, const std::string& pressed, int left,
                 int top, int hidden = 0, int templateValue = 0);
  // Left button down: shows the pressed look of the button under the point; 1 on a button.
  int MouseDown(int x, int y);
  // The first visible button containing the point, 0 when none. With reset, every button scanned
  // before it (all of them when none is hit) returns to its normal look and loses its marks.
  int HitTest(int x, int y, int reset = 0);
  // Mouse move: hover look for the button under the point, normal look for those before it.
  int MouseMove(int x, int y);
  // Left button up: a pressed button under the point fires OnClick; 1 on a button.
  int MouseUp(int x, int y);
  void SetVisible(int number, int visible);
  void SetLeft(int number, int left);
  void SetTop(int number, int top);
  // Returns every button to its normal look (a move to a point on no button).
  void ClearHover();
  int Count() const { return static_cast<int>(ButtonList.size()); }

 private:
  ImageButton* Button(int number);
  void ShowPicture(const ImageButton& button, const std::string& picture);
};

}  // namespace player
