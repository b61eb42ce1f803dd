/*
 * Paints text buttons and follows the mouse over them, each button being a canvas copied from the
 * host canvas that Init stores, so Init has to precede AddButton. Hover, Press and Release find a
 * button by its canvas handle; DrawLook then picks the colour order and Draw paints each frame on
 * a temporary canvas before copying it to the button. The hovered look waits between frames and
 * lets other events run, so the list can change in the middle of a draw. CurrentFadeCanvas, shared
 * by all groups, lets a newer draw stop an older fade.
 */
#include "gradient_button_group.h"

#include "fw/canvas.h"
#include "fw/waits.h"
#include "fw/window.h"
#include "real_to_int.h"

namespace player {

// Draw leaves the handle here after destroying that canvas, so it serves for comparison and not
// for drawing.
HWND CurrentFadeCanvas = nullptr;

namespace {

constexpr int kGradientTopToBottom = 1;
constexpr DWORD kFadeFrameMs = 10;
constexpr int32_t kFadeStep = 10;
// The frame's colour: first towards second by 10, then towards third by 25.
constexpr int32_t kFrameBlendFirst = 10;
constexpr int32_t kFrameBlendSecond = 25;

// How a look is drawn: its frames, the blend of its first frame and the caption's shift.
struct LookFrames {
  int frames;
  int32_t firstBlend;
  int shift;
};

LookFrames FramesOf(int32_t look) {
  // The hovered fade loses kFadeStep a frame, so its ten frames blend at 150, 140 and so on down
  // to 60. The single-frame looks use 0, which gives the unmixed first and second colours. An
  // unknown look is drawn as the normal one.
  switch (look) {
    case kHoveredLook: return {10, 150, 0};
    case kPressedLook: return {1, 0, 2};
    default: return {1, 0, 0};
  }
}

// A COLORREF holds red in the lowest byte, so shifts 0, 8 and 16 give red, green and blue.
int Channel(COLORREF colour, int shift) { return int((colour >> shift) & 0xFF); }

HWND HandleOf(const GradientButton& button) {
  return fw::ControlHandle(button.ButtonWindowId, button.ButtonControlId);
}

}  // namespace

// Swapping with an empty vector also gives back its storage, which clear() need not do. The button
// canvases are not destroyed here; Remove does that for a single button.
void GradientButtonGroup::Destroy() { std::vector<GradientButton>().swap(GradientButtons); }

// Captions and colours are duplicated, but the ids are copied as plain values, so both groups then
// refer to the same canvases on screen.
GradientButtonGroup GradientButtonGroup::Copy() const { return *this; }

void GradientButtonGroup::Init(fw::WindowId hostWindow, fw::ControlId hostControl, ButtonRoutine onButton) {
  HostWindowId = hostWindow;
  HostControlId = hostControl;
  OnButton = onButton;
}

void GradientButtonGroup::AddButton(const std::string& caption, COLORREF first, COLORREF second, COLORREF third,
                                    int32_t left, int32_t top, int32_t width, int32_t height) {
  const fw::ControlId canvas = fw::CopyControl(HostWindowId, HostControlId);
  // When the copy fails no button is added, and the next successful one takes the number this one
  // would have had.
  if (!canvas) return;
  fw::SetProperty(HostWindowId, canvas, fw::prop::Left, left);
  fw::SetProperty(HostWindowId, canvas, fw::prop::Top, top);
  fw::SetProperty(HostWindowId, canvas, fw::prop::Width, width);
  fw::SetProperty(HostWindowId, canvas, fw::prop::Height, height);
  fw::SetVisible(HostWindowId, canvas, true);
  fw::SetProperty(HostWindowId, canvas, fw::prop::CanvasAutoRedraw, 1);
  GradientButton button;
  button.ButtonWindowId = HostWindowId;
  button.ButtonControlId = canvas;
  button.Caption = caption;
  button.Colors = {first, second, third};
  Draw(kNormalLook, button.Caption, button.ButtonWindowId, button.ButtonControlId, first, second, third);
  GradientButtons.push_back(button);
}

void GradientButtonGroup::Draw(int32_t look, const std::string& caption, fw::WindowId buttonWindow,
                               fw::ControlId buttonControl, COLORREF a, COLORREF b, COLORREF c) {
  const fw::WindowId w = HostWindowId;
  // Every draw has its own temporary canvas, so two overlapping draws never paint on the same one
  // and the button receives finished frames only.
  const fw::ControlId canvas = fw::CopyControl(w, HostControlId);
  if (!canvas) return;
  const int width = fw::GetProperty(buttonWindow, buttonControl, fw::prop::Width);
  const int height = fw::GetProperty(buttonWindow, buttonControl, fw::prop::Height);
  fw::SetProperty(w, canvas, fw::prop::Height, height);
  fw::SetProperty(w, canvas, fw::prop::Width, width);
  const LookFrames frames = FramesOf(look);
  const HWND own = fw::ControlHandle(w, canvas);
  // Claims the screen for this draw: an older fade still waiting finds another handle here and
  // stops.
  CurrentFadeCanvas = own;

  int32_t t = frames.firstBlend;
  // Stays the same through a fade, as it does not depend on t. For a channel with a = 0 and b = c
  // = 255, the first blend gives 10 and the second 10 × 230 / 255 + 25, cut to 34.
  const COLORREF frameColor = BlendColor(BlendColor(a, b, kFrameBlendFirst), c, kFrameBlendSecond);
  for (int frame = 0; frame < frames.frames; ++frame) {
    // The lower end is blended half as far as the upper one: 150 and 75 in the first hovered
    // frame, 60 and 30 in the last.
    fw::CanvasGradientRect(w, canvas, 0, 0, width, height, kGradientTopToBottom, BlendColor(a, b, t),
                           BlendColor(b, c, RealToInt(t / 2.0)));
    fw::SetProperty(w, canvas, fw::prop::CanvasFillStyle, 0);
    fw::SetProperty(w, canvas, fw::prop::CanvasLineColor, int(frameColor));
    fw::CanvasRectangle(w, canvas, 0, 0, width, height);
    const int textWidth = fw::CanvasTextWidth(w, canvas, caption);
    const int textHeight = fw::CanvasTextHeight(w, canvas, caption);
    // The shift moves the caption right and down: a 40-wide caption on a 100-wide button starts at
    // 30, or at 32 when pressed.
    fw::CanvasWriteText(w, canvas, RealToInt(width / 2.0 - textWidth / 2.0 + frames.shift),
                        RealToInt(frames.shift + height / 2.0 - textHeight / 2.0), caption);
    fw::CanvasCopyTo(w, canvas, buttonWindow, buttonControl);
    if (frames.frames > 1) {
      t -= kFadeStep;
      // Timer ticks and mouse events go on meanwhile; one of them may start a newer draw.
      fw::Wait(kFadeFrameMs);
    }
    // Checked after the wait, when a newer draw may have begun; going on would copy this older
    // look over the newer one.
    if (CurrentFadeCanvas != own) break;
  }
  // Reached after a break as well, so an interrupted fade also gives its canvas back.
  fw::DestroyControl(w, canvas);
}

void GradientButtonGroup::DrawLook(size_t index, int32_t look) {
  // Copies: the list may change while a fade waits.
  const GradientButton button = GradientButtons[index];
  const GradientColors& k = button.Colors;
  // Hovered and pressed looks get the first and third colours exchanged, so the gradient runs the
  // other way from the normal look.
  if (look == kNormalLook)
    Draw(look, button.Caption, button.ButtonWindowId, button.ButtonControlId, k.FirstColor, k.SecondColor,
         k.ThirdColor);
  else
    Draw(look, button.Caption, button.ButtonWindowId, button.ButtonControlId, k.ThirdColor, k.SecondColor,
         k.FirstColor);
}

void GradientButtonGroup::Press(HWND canvas) {
  for (size_t i = 0; i < GradientButtons.size(); ++i) {
    if (HandleOf(GradientButtons[i]) != canvas) continue;
    DrawLook(i, kPressedLook);
    return;
  }
}

void GradientButtonGroup::Release(HWND canvas) {
  // Preset to the value for a miss: with three buttons an unknown handle reports 4, which the
  // owner's routine must expect.
  int32_t number = int32_t(GradientButtons.size()) + 1;
  for (size_t i = 0; i < GradientButtons.size(); ++i) {
    if (HandleOf(GradientButtons[i]) != canvas) continue;
    // Fixed before the fade, so a button removed meanwhile does not change the number reported.
    // The routine itself runs once the fade has ended or been cut short.
    number = int32_t(i) + 1;
    DrawLook(i, kHoveredLook);
    break;
  }
  if (OnButton) OnButton(number);
}

HWND GradientButtonGroup::GetHandle(int32_t button) const {
  const GradientButton* b = Find(button);
  return b ? HandleOf(*b) : reinterpret_cast<HWND>(-1);
}

int32_t GradientButtonGroup::Hover(HWND canvas) {
  // By index: a redraw's fade lets other events run, which may change the list.
  for (size_t i = 0; i < GradientButtons.size(); ++i) {
    GradientButton& button = GradientButtons[i];
    const bool under = HandleOf(button) == canvas;
    if (under && !button.Hovered) {
      // Set before drawing, because another Hover can arrive during the fade and would otherwise
      // start it afresh. The reference must not be used after DrawLook, since the list may have
      // changed.
      button.Hovered = 1;
      DrawLook(i, kHoveredLook);
    } else if (!under && button.Hovered == 1) {
      button.Hovered = 0;
      DrawLook(i, kNormalLook);
    }
  }
  return int32_t(GradientButtons.size());
}

int32_t GradientButtonGroup::Remove(int32_t button) {
  const GradientButton* b = Find(button);
  if (!b) return 0;
  fw::DestroyControl(b->ButtonWindowId, b->ButtonControlId);
  // The canvas goes first, as b points into the list and is invalid after the erase. Removing
  // button 2 of 3 makes the old button 3 number 2.
  GradientButtons.erase(GradientButtons.begin() + (button - 1));
  return 1;
}

// Alpha 0 gives a and 255 gives b: 200 and 100 at alpha 51 give 160 + 20 = 180. Alpha belongs in
// 0..255, as the mask merely cuts to a byte and does not clamp.
COLORREF GradientButtonGroup::BlendColor(COLORREF a, COLORREF b, int32_t alpha) {
  COLORREF result = 0;
  for (int shift : {0, 8, 16}) {
    const double mixed = Channel(a, shift) * (255.0 - alpha) / 255.0 + Channel(b, shift) * double(alpha) / 255.0;
    result |= COLORREF(RealToInt(mixed) & 0xFF) << shift;
  }
  return result;
}

std::string GradientButtonGroup::GetText(int32_t button) const {
  const GradientButton* b = Find(button);
  return b ? b->Caption : std::string();
}

void GradientButtonGroup::SetText(int32_t button, const std::string& caption) {
  if (GradientButton* b = Find(button)) b->Caption = caption;
}

// An omitted colour keeps its old value; the optional type is needed because 0 is itself a colour,
// black.
void GradientButtonGroup::SetColors(int32_t button, std::optional<COLORREF> first, std::optional<COLORREF> second,
                                    std::optional<COLORREF> third) {
  GradientButton* b = Find(button);
  if (!b) return;
  if (first) b->Colors.FirstColor = *first;
  if (second) b->Colors.SecondColor = *second;
  if (third) b->Colors.ThirdColor = *third;
}

// Top comes before left here, the reverse of AddButton. The redraw also brings out a caption or
// colours stored earlier by SetText or SetColors.
void GradientButtonGroup::Move(int32_t button, std::optional<int32_t> top, std::optional<int32_t> left) {
  GradientButton* b = Find(button);
  if (!b) return;
  if (left) fw::SetProperty(b->ButtonWindowId, b->ButtonControlId, fw::prop::Left, *left);
  if (top) fw::SetProperty(b->ButtonWindowId, b->ButtonControlId, fw::prop::Top, *top);
  DrawLook(size_t(button - 1), kNormalLook);
}

// The lower bound is tested before the cast, so zero and negative numbers give null. The pointer
// is good until the list next changes.
GradientButton* GradientButtonGroup::Find(int32_t button) {
  return button >= 1 && size_t(button) <= GradientButtons.size() ? &GradientButtons[button - 1] : nullptr;
}

const GradientButton* GradientButtonGroup::Find(int32_t button) const {
  return button >= 1 && size_t(button) <= GradientButtons.size() ? &GradientButtons[button - 1] : nullptr;
}

}  // namespace player
