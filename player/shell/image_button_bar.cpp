/*
 * Turns mouse coordinates on a surface into button looks and clicks. MouseMove, MouseDown and
 * MouseUp find their button through HitTest, which works on the stored rectangles and not on the
 * sprites, then change that button's marks and picture. A click needs MouseDown to set Pressed and
 * MouseUp to find it still set; a move that resets the button in between cancels it. Init must run
 * before AddButton, since each sprite is made on the surface and from the template that Init
 * stores.
 */
#include "image_button_bar.h"

#include "fw/surface.h"
#include "fw/window.h"

namespace player {

namespace {

// A point that lies on no button.
constexpr int kNowhereX = -100000, kNowhereY = -1000000;

}  // namespace

// With Left 10 and Width 20, x from 11 to 29 hits, while 10 and 30 miss.
bool ImageButtonContains(const ImageButton& button, int x, int y) {
  return button.Left < x && x < button.Left + button.Width && button.Top < y && y < button.Top + button.Height &&
         button.Visible == 1;
}

// A number outside 1 to Count() gives nullptr, which covers HitTest's 0 for no button. The pointer
// must not be kept across AddButton, whose push_back may move the elements.
ImageButton* ImageButtonBar::Button(int number) {
  if (number < 1 || number > Count()) return nullptr;
  return &ButtonList[number - 1];
}

void ImageButtonBar::ShowPicture(const ImageButton& button, const std::string& picture) {
  fw::SetSpritePicture(SurfaceWindowId, SurfaceControlId, button.Sprite, picture);
}

void ImageButtonBar::Init(fw::WindowId surfaceWindow, fw::ControlId surfaceControl, fw::WindowId templateWindow,
                          fw::ControlId templateControl, ClickCallback onClick) {
  SurfaceWindowId = surfaceWindow;
  SurfaceControlId = surfaceControl;
  TemplateWindowId = templateWindow;
  TemplateControlId = templateControl;
  OnClick = onClick;
  Ready = 1;
}

void ImageButtonBar::AddButton(const std::string& normal, const std::string& hover, const std::string& pressed,
                               int left, int top, int hidden, int templateValue) {
  if (!Ready) return;
  ImageButton button;
  button.NormalPicture = normal;
  button.HoverPicture = hover;
  button.PressedPicture = pressed;
  button.Left = left;
  button.Top = top;
  button.Visible = 1 - hidden;

  // The template lends its current picture to the sprite made from it.
  fw::SetProperty(TemplateWindowId, TemplateControlId, fw::prop::SpriteTemplateValue, templateValue);
  fw::SetPicture(TemplateWindowId, TemplateControlId, fw::prop::SpritePicture, normal);
  button.Sprite = fw::CreateSprite(SurfaceWindowId, SurfaceControlId, TemplateWindowId, TemplateControlId, left, top,
                                   button.Visible == 1);
  // The size comes from the normal picture and is not read again when ShowPicture changes the
  // look, so the hit area stays the same in all three looks.
  button.Width = fw::GetSprite(SurfaceWindowId, SurfaceControlId, button.Sprite, fw::SpriteField::Width);
  button.Height = fw::GetSprite(SurfaceWindowId, SurfaceControlId, button.Sprite, fw::SpriteField::Height);
  // Left and Top keep the intended place, from which SetVisible later brings the sprite back.
  if (hidden) fw::MoveSprite(SurfaceWindowId, SurfaceControlId, button.Sprite, kHiddenButtonPlace, kHiddenButtonPlace);
  ButtonList.push_back(std::move(button));
}

int ImageButtonBar::HitTest(int x, int y, int reset) {
  for (int n = 1; n <= Count(); ++n) {
    ImageButton& button = ButtonList[n - 1];
    // Where rectangles overlap, the button added first wins.
    if (ImageButtonContains(button, x, y)) return n;
    if (reset) {
      button.Hovered = 0;
      button.Pressed = 0;
      ShowPicture(button, button.NormalPicture);
    }
  }
  return 0;
}

int ImageButtonBar::MouseMove(int x, int y) {
  ImageButton* button = Button(HitTest(x, y, 1));
  if (!button) return 0;
  // A button already hovered or pressed keeps its picture, so moving within it during a press
  // leaves the pressed look in place.
  if (button->Hovered || button->Pressed) return 1;
  button->Hovered = 1;
  ShowPicture(*button, button->HoverPicture);
  return 1;
}

int ImageButtonBar::MouseDown(int x, int y) {
  ImageButton* button = Button(HitTest(x, y));
  if (!button) return 0;
  ShowPicture(*button, button->PressedPicture);
  button->Pressed = 1;
  return 1;
}

int ImageButtonBar::MouseUp(int x, int y) {
  int number = HitTest(x, y);
  ImageButton* button = Button(number);
  if (!button) return 0;
  if (!button->Pressed) return 1;
  ShowPicture(*button, button->HoverPicture);
  // Cleared before the callback runs, so the owner's routine finds the button already released.
  button->Pressed = 0;
  if (OnClick) OnClick(number);
  return 1;
}

void ImageButtonBar::SetVisible(int number, int visible) {
  ImageButton* button = Button(number);
  if (!button) return;
  button->Visible = visible;
  fw::ShowSprite(SurfaceWindowId, SurfaceControlId, button->Sprite, visible != 0);
  if (visible)
    fw::MoveSprite(SurfaceWindowId, SurfaceControlId, button->Sprite, button->Left, button->Top);
  else
    fw::MoveSprite(SurfaceWindowId, SurfaceControlId, button->Sprite, kHiddenButtonPlace, kHiddenButtonPlace);
}

void ImageButtonBar::SetLeft(int number, int left) {
  ImageButton* button = Button(number);
  if (!button) return;
  button->Left = left;
  fw::MoveSprite(SurfaceWindowId, SurfaceControlId, button->Sprite, left, button->Top);
}

void ImageButtonBar::SetTop(int number, int top) {
  ImageButton* button = Button(number);
  if (!button) return;
  button->Top = top;
  fw::MoveSprite(SurfaceWindowId, SurfaceControlId, button->Sprite, button->Left, top);
}

// With no button hit, the resetting scan reaches the whole list and clears Pressed too, so a press
// still pending gives no click.
void ImageButtonBar::ClearHover() { MouseMove(kNowhereX, kNowhereY); }

}  // namespace player
