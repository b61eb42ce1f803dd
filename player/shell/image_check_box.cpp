/*
 * Keeps a check box's state and redraws it whole whenever the visible state changes. Mouse
 * messages enter through HandleMessage, which turns a press and a release into a toggle; Create,
 * SetChecked, SetHover and HoverOn lead to the same Draw. Draw composes the picture, frame and
 * text on the buffer canvas and ends with Present, which copies the result to the visible one.
 * Create must come first, because it makes the buffer and loads the pictures that Draw uses.
 */
#include "image_check_box.h"

#include "art/player_art.h"
#include "art_resources.h"
#include "fw/canvas.h"
#include "fw/window.h"
#include "real_to_int.h"

namespace player {

namespace {

// The state pictures, in the order of StatePictures.
const char* const kStatePictureNames[4] = {ART_CHECK_BOX_UNCHECKED, ART_CHECK_BOX_UNCHECKED_HOVER,
                                           ART_CHECK_BOX_CHECKED, ART_CHECK_BOX_CHECKED_HOVER};

constexpr int kPictureLeft = 2;
constexpr int kPictureTop = 2;
// The frame round the 14 x 14 picture: left, top, right, bottom.
constexpr int kFrame[4] = {2, 2, 16, 16};
// A COLORREF holds blue in its high byte and red in its low one, so this is cyan and the plain
// frame a deeper blue.
constexpr COLORREF kHoveredFrameColor = 0xFFFF00;
constexpr COLORREF kFrameColor = 0xFF8800;
// Two pixels to the right of the frame, whose right edge is at 16.
constexpr int kLeftAlignedTextLeft = 18;
// Halfway between the frame's top at 2 and its bottom at 16.
constexpr double kTextMiddle = 9;

constexpr UINT kMouseMove = 0x200;
constexpr UINT kLeftButtonDown = 0x201;
constexpr UINT kLeftButtonUp = 0x202;

// The index in StatePictures of the look to show.
int StatePictureIndex(int32_t checked, int32_t hovered) { return (checked ? 2 : 0) + (hovered ? 1 : 0); }

// Where the text starts for an alignment, on a buffer `width` wide.
int TextLeft(int32_t alignment, int width, int textWidth) {
  // For a width of 100 and a text of 40, centred gives 30 and right-aligned 60. Centring uses the
  // full width and leaves no room for the picture.
  switch (alignment) {
    case 0: return RealToInt(width / 2.0 - textWidth / 2.0);
    case 1: return kLeftAlignedTextLeft;
    case 2: return RealToInt(double(width) - textWidth);
    default: return 0;
  }
}

}  // namespace

void ImageCheckBox::Destroy() {
  std::string().swap(Text);
  StatePictures.fill(0);
}

ImageCheckBox ImageCheckBox::Copy() const { return *this; }

// No message handled here ends the hover; the owner does that with SetHover(0).
int32_t ImageCheckBox::HandleMessage(HWND, UINT message, WPARAM, LPARAM lParam) {
  const int32_t x = LOWORD(lParam), y = HIWORD(lParam);
  switch (message) {
    case kLeftButtonDown:
      Press(x, y);
      return 1;
    case kMouseMove:
      HoverOn(x, y);
      return 1;
    case kLeftButtonUp:
      if (Pressed == 1) {
        Pressed = 0;
        // Relies on Checked being 0 or 1. The box is redrawn before OnToggle runs, so the routine
        // receives the new state.
        Checked = 1 - Checked;
        Draw();
      }
      // A release after a press elsewhere toggles nothing but is reported all the same.
      if (OnToggle) OnToggle(GetHandle(), Checked);
      return 1;
    default:
      return 0;
  }
}

void ImageCheckBox::Create(fw::WindowId canvasWindow, fw::ControlId canvasControl, const std::string& text,
                           int32_t checked, int32_t alignment, ToggleRoutine onToggle) {
  OnToggle = onToggle;
  CanvasWindowId = canvasWindow;
  CanvasControlId = canvasControl;
  BufferWindowId = canvasWindow;
  BufferControlId = fw::CopyControl(canvasWindow, canvasControl);
  Text = text;
  Checked = checked;
  Alignment = alignment;
  for (size_t i = 0; i < StatePictures.size(); ++i) {
    const fw::Bytes picture = ArtPicture(kStatePictureNames[i]);
    // The handles belong to the buffer canvas, the one Draw paints them on.
    StatePictures[i] = fw::CanvasLoadPicture(BufferWindowId, BufferControlId, picture.data, picture.size);
  }
  Draw();
}

void ImageCheckBox::Draw() {
  const fw::WindowId w = BufferWindowId;
  const fw::ControlId c = BufferControlId;
  const int width = fw::GetProperty(w, c, fw::prop::Width);
  fw::CanvasClear(w, c);
  fw::CanvasDrawPicture(w, c, StatePictures[StatePictureIndex(Checked, Hovered)], kPictureLeft, kPictureTop);
  fw::SetProperty(w, c, fw::prop::CanvasFillStyle, 0);
  fw::SetProperty(w, c, fw::prop::CanvasLineColor, int(Hovered ? kHoveredFrameColor : kFrameColor));
  fw::CanvasRectangle(w, c, kFrame[0], kFrame[1], kFrame[2], kFrame[3]);
  const int left = TextLeft(Alignment, width, fw::CanvasTextWidth(w, c, Text));
  // A text 12 high starts at 9 - 6 = 3.
  const int top = RealToInt(kTextMiddle - fw::CanvasTextHeight(w, c, Text) / 2.0);
  fw::CanvasWriteText(w, c, left, top, Text);
  Present();
}

void ImageCheckBox::NoOp() {}

// Only marks the press, with no redraw, since the box has no pressed look; the release does the
// toggling.
void ImageCheckBox::Press(int32_t, int32_t) {
  if (Pressed == 0) Pressed = 1;
}

// A change made here does not call OnToggle, so the owner can set the box from inside its own
// routine without being called again.
void ImageCheckBox::SetChecked(int32_t checked) {
  if (checked == Checked) return;
  Checked = checked;
  Draw();
}

void ImageCheckBox::HoverOn(int32_t, int32_t) {
  if (Hovered) return;
  Hovered = 1;
  Draw();
}

void ImageCheckBox::SetHover(int32_t hovered) {
  if (hovered == Hovered) return;
  Hovered = hovered;
  Draw();
}

HWND ImageCheckBox::GetHandle() const { return fw::ControlHandle(CanvasWindowId, CanvasControlId); }

void ImageCheckBox::Present() { fw::CanvasCopyTo(BufferWindowId, BufferControlId, CanvasWindowId, CanvasControlId); }

int32_t ImageCheckBox::IsChecked() const { return Checked; }

}  // namespace player
