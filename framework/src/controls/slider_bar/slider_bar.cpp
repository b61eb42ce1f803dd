// Slider bar: a slider drawn from three pictures (the track, the played part left of the knob and
// the knob); property 17 is its position within the definition's range (0 to 100 when not given).
// Dragging or clicking raises event 0 with the new position; setting the position from a handler
// raises nothing.
#include <windowsx.h>

#include <algorithm>

#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/paint_util.h"
#include "picture/picture_image.h"

namespace fw {
namespace detail {

namespace {

constexpr int kPlainKnob = 8;  // knob size without a knob picture

// The value is the only record of where the knob is: KnobOffset turns it into pixels for painting,
// and MoveTo turns a mouse place back into a value. Both use the same travel, the bar's length
// less the knob's, so a change to one needs the matching change in the other.
class SliderBar : public DrawnControl {
 public:
  SliderBar(Window* window, const ControlDef& def) : DrawnControl(window, def, "VantiroSliderBar") {
    minimum_ = def.minimum;
    // A maximum not above the minimum is replaced before the clamp below, which needs ordered
    // bounds.
    maximum_ = def.maximum > def.minimum ? def.maximum : def.minimum + 100;
    value_ = std::clamp(def.value, minimum_, maximum_);
    track_.Load(def.picture.data, def.picture.size);
    played_.Load(def.picture2.data, def.picture2.size);
    knob_.Load(def.picture3.data, def.picture3.size);
  }

 protected:
  void Paint(HDC dc, const RECT& client) override {
    PaintBehind(hwnd_, dc);
    bool vertical = (def_.style & style::Vertical) != 0;
    int length = vertical ? client.bottom : client.right;
    int thickness = vertical ? client.right : client.bottom;
    int knobLength = KnobLength();
    int knobAt = KnobOffset(length);
    // The played part ends under the middle of the knob, so no gap shows at the knob's edge.
    int centre = knobAt + knobLength / 2;
    // Track and played part: the pictures at their own thickness, centred across the bar.
    if (!track_.empty()) {
      // A picture thicker than the bar is squeezed to the bar's thickness, which also keeps the
      // centring offset from going negative.
      int t = std::min(vertical ? track_.width() : track_.height(), thickness);
      int across = (thickness - t) / 2;
      if (vertical)
        track_.Draw(dc, across, 0, t, length);
      else
        track_.Draw(dc, 0, across, length, t);
    } else {
      RECT bar = vertical ? RECT{thickness / 2 - 2, 0, thickness / 2 + 2, length}
                          : RECT{0, thickness / 2 - 2, length, thickness / 2 + 2};
      FillSolid(dc, bar, RGB(90, 90, 90));
    }
    if (!played_.empty() && centre > 0) {
      int t = std::min(vertical ? played_.width() : played_.height(), thickness);
      int across = (thickness - t) / 2;
      // The source is cut in the same proportion as the bar: with a picture 200 wide, a bar 100
      // long and the centre at 25, the first 50 source pixels go into 25. The lower limits of 1
      // avoid an empty source part and a division by zero.
      int pw = played_.width(), ph = played_.height();
      if (vertical)
        played_.DrawPart(dc, across, 0, t, centre, 0, 0, pw, std::max(1, ph * centre / std::max(1, length)));
      else
        played_.DrawPart(dc, 0, across, centre, t, 0, 0, std::max(1, pw * centre / std::max(1, length)), ph);
    } else if (played_.empty() && track_.empty()) {
      // The plain played bar appears only when both pictures are absent; a track picture without a
      // played one is shown alone.
      RECT bar = vertical ? RECT{thickness / 2 - 2, 0, thickness / 2 + 2, centre}
                          : RECT{0, thickness / 2 - 2, centre, thickness / 2 + 2};
      FillSolid(dc, bar, RGB(0, 136, 255));
    }
    // Knob.
    if (!knob_.empty()) {
      int kx = vertical ? (thickness - knob_.width()) / 2 : knobAt;
      int ky = vertical ? knobAt : (thickness - knob_.height()) / 2;
      knob_.Draw(dc, kx, ky);
    } else {
      RECT knob = vertical ? RECT{0, knobAt, thickness, knobAt + kPlainKnob}
                           : RECT{knobAt, 0, knobAt + kPlainKnob, thickness};
      FillSolid(dc, knob, RGB(220, 220, 220));
    }
  }

  // The capture taken on the press keeps the moves coming when the mouse leaves the bar, and
  // owning it is what tells a drag from a mere passing over. The result is false in every case, so
  // no message is claimed as handled.
  bool OnClassMessage(UINT message, WPARAM, LPARAM lParam, LRESULT*) override {
    switch (message) {
      case WM_LBUTTONDOWN:
        SetCapture(hwnd_);
        MoveTo(lParam);
        break;
      case WM_MOUSEMOVE:
        if (GetCapture() == hwnd_) MoveTo(lParam);
        break;
      case WM_LBUTTONUP:
        if (GetCapture() == hwnd_) ReleaseCapture();
        break;
    }
    return false;
  }

  bool GetKindInt(int property, int* value) override {
    switch (property) {
      case prop::SliderPosition: *value = value_; return true;
      case prop::SliderMinimum: *value = minimum_; return true;
      case prop::SliderMaximum: *value = maximum_; return true;
    }
    return false;
  }
  bool SetKindInt(int property, int value) override {
    switch (property) {
      case prop::SliderPosition: value_ = std::clamp(value, minimum_, maximum_); break;
      case prop::SliderMinimum: minimum_ = value; break;
      case prop::SliderMaximum: maximum_ = value; break;
      default: return false;
    }
    // The bounds can be set one at a time and may cross for a moment. With a minimum of 10,
    // setting the maximum to 5 gives 11, and the position is then pulled into 10 to 11.
    if (maximum_ <= minimum_) maximum_ = minimum_ + 1;
    value_ = std::clamp(value_, minimum_, maximum_);
    Invalidate(false);
    return true;
  }

 private:
  int KnobLength() const {
    bool vertical = (def_.style & style::Vertical) != 0;
    if (knob_.empty()) return kPlainKnob;
    return vertical ? knob_.height() : knob_.width();
  }
  int KnobOffset(int length) const {
    int room = std::max(0, length - KnobLength());
    // With a bar 208 long and a knob of 8 the travel is 200, so value 25 of 0 to 100 lies at 50.
    // The product is taken in 64 bits because a wide range times the travel can exceed an int.
    return (int)((long long)(value_ - minimum_) * room / std::max(1, maximum_ - minimum_));
  }
  // Sets the value from a mouse place and raises the event if it changed.
  void MoveTo(LPARAM lParam) {
    RECT client;
    GetClientRect(hwnd_, &client);
    bool vertical = (def_.style & style::Vertical) != 0;
    int length = vertical ? client.bottom : client.right;
    // Half the knob is taken off so that its middle, not its edge, follows the mouse. The
    // coordinates are signed: during a drag they can be negative, and the clamp below brings them
    // to 0.
    int at = (vertical ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam)) - KnobLength() / 2;
    int room = std::max(1, length - KnobLength());
    at = std::clamp(at, 0, room);
    // Adding half the travel rounds to the nearest value: with a travel of 200 and a range of 0 to
    // 100, place 53 gives (5300 + 100) / 200 = 27.
    int value = minimum_ + (int)(((long long)at * (maximum_ - minimum_) + room / 2) / room);
    value = std::clamp(value, minimum_, maximum_);
    // Moves within the same value neither repaint nor raise the event again.
    if (value == value_) return;
    value_ = value;
    PaintNow();
    Event e;
    e.values[0] = value_;
    Raise(ev::SliderChanged, e);
  }

  int minimum_, maximum_, value_;
  PictureImage track_, played_, knob_;
};

}  // namespace

std::unique_ptr<Control> MakeSliderBar(Window* window, const ControlDef& def) {
  return std::make_unique<SliderBar>(window, def);
}

}  // namespace detail
}  // namespace fw
