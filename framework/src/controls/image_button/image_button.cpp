// Image button: drawn from two pictures (the normal one, and the one shown while the mouse is over
// it or presses it); a press and release over it raises event 0.
#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/paint_util.h"
#include "picture/picture_image.h"

namespace fw {
namespace detail {

namespace {

// Hover and press are kept as two flags that Paint reads, so each change of a flag that should
// show is followed by Invalidate.
class ImageButton : public DrawnControl {
 public:
  ImageButton(Window* window, const ControlDef& def) : DrawnControl(window, def, "VantiroImageButton") {
    normal_.Load(def.picture.data, def.picture.size);
    active_.Load(def.picture2.data, def.picture2.size);
  }

 protected:
  void Paint(HDC dc, const RECT& client) override {
    PaintBehind(hwnd_, dc);
    // Without a second picture the normal one stays in use for hover and press.
    const PictureImage& picture = (hovered_ || pressed_) && !active_.empty() ? active_ : normal_;
    if (def_.style & style::Stretch)
      picture.Draw(dc, 0, 0, client.right, client.bottom);
    else
      picture.Draw(dc, 0, 0);
  }

  bool OnClassMessage(UINT message, WPARAM, LPARAM lParam, LRESULT* result) override {
    switch (message) {
      case WM_MOUSEMOVE:
        if (!hovered_) {
          hovered_ = true;
          // Leave tracking is one-shot: Windows sends a single WM_MOUSELEAVE per request. The
          // hovered_ flag makes the request once per entry, and the leave message resets it for
          // the next.
          TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd_, 0};
          TrackMouseEvent(&track);
          Invalidate(false);
        }
        break;
      case WM_MOUSELEAVE:
        hovered_ = false;
        Invalidate(false);
        break;
      case WM_LBUTTONDOWN:
      // The class has CS_DBLCLKS, so the second press of a quick pair arrives as a double click;
      // unless it counted as a press, its release would raise nothing.
      case WM_LBUTTONDBLCLK:
        pressed_ = true;
        // Capture brings the release here even when the mouse has left the button.
        SetCapture(hwnd_);
        Invalidate(false);
        break;
      case WM_LBUTTONUP: {
        // Saved first, because ReleaseCapture sends WM_CAPTURECHANGED at once, and that clears
        // pressed_.
        bool was = pressed_;
        pressed_ = false;
        if (GetCapture() == hwnd_) ReleaseCapture();
        Invalidate(false);
        RECT client;
        GetClientRect(hwnd_, &client);
        // The casts keep the sign. A release 5 pixels left of the button has a low word of 65531,
        // which becomes -5 and so falls outside the client area.
        POINT at = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        if (was && PtInRect(&client, at)) {
          Event e;
          Raise(ev::Clicked, e);
        }
        break;
      }
      // Losing the capture to another window cancels the press, so a later release raises no
      // event.
      case WM_CAPTURECHANGED:
        pressed_ = false;
        break;
    }
    (void)result;
    return false;
  }

  bool GetKindInt(int property, int* value) override {
    // As an integer, a picture property reads as its size in bytes; the bytes themselves come from
    // GetKindString.
    if (property == prop::Picture) *value = (int)normal_.byteCount();
    else if (property == prop::Picture2) *value = (int)active_.byteCount();
    else return false;
    return true;
  }
  bool GetKindString(int property, std::string* text) override {
    if (property == prop::Picture) *text = normal_.bytes();
    else if (property == prop::Picture2) *text = active_.bytes();
    else return false;
    return true;
  }
  bool SetKindBytes(int property, const std::string& bytes) override {
    if (property == prop::Picture) normal_.Load(bytes);
    else if (property == prop::Picture2) active_.Load(bytes);
    else return false;
    Invalidate(false);
    return true;
  }

 private:
  PictureImage normal_;
  PictureImage active_;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace

std::unique_ptr<Control> MakeImageButton(Window* window, const ControlDef& def) {
  return std::make_unique<ImageButton>(window, def);
}

}  // namespace detail
}  // namespace fw
