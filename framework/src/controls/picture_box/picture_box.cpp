// Picture box: shows a picture (at its natural size from the top-left corner, or stretched) over
// its back colour; other controls may lie inside it.
#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/paint_util.h"
#include "core/window_object.h"
#include "picture/picture_image.h"

namespace fw {
namespace detail {

namespace {

// The face is built in PaintPicture, both when the box paints itself and when PaintBackgroundFor
// serves a control inside it, so the two cannot differ.
class PictureBox : public DrawnControl {
 public:
  PictureBox(Window* window, const ControlDef& def) : DrawnControl(window, def, "VantiroPictureBox") {
    picture_.Load(def.picture.data, def.picture.size);
  }

  // Draws the box's face into another control's dc. Shifting the viewport by -origin makes the
  // box's pixel (30, 20) land at (0, 0) when origin is (30, 20). The previous origin is put back
  // because the dc belongs to the caller.
  void PaintBackgroundFor(HDC dc, POINT origin) override {
    RECT client;
    GetClientRect(hwnd_, &client);
    POINT old;
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, &old);
    PaintPicture(dc, client);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
  }

 protected:
  DWORD ExtraStyle() override { return WS_CLIPCHILDREN; }
  DWORD ExtraExStyle() override { return (def_.style & style::Border) ? WS_EX_CLIENTEDGE : 0; }

  void Paint(HDC dc, const RECT& client) override { PaintPicture(dc, client); }

  // Read as a number, the picture gives its size in bytes; GetKindString gives the bytes
  // themselves.
  bool GetKindInt(int property, int* value) override {
    if (property != prop::Picture) return false;
    *value = (int)picture_.byteCount();
    return true;
  }
  bool GetKindString(int property, std::string* text) override {
    if (property != prop::Picture) return false;
    *text = picture_.bytes();
    return true;
  }
  bool SetKindBytes(int property, const std::string& bytes) override {
    if (property != prop::Picture) return false;
    picture_.Load(bytes);
    // Children are invalidated too, since they may show the old picture as their background. This
    // only marks the areas; the painting comes with a later WM_PAINT.
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return true;
  }

 private:
  void PaintPicture(HDC dc, const RECT& client) {
    if (def_.backColor != kDefaultColor)
      FillSolid(dc, client, def_.backColor);
    else
      PaintBehind(hwnd_, dc);
    if (def_.style & style::Stretch)
      picture_.Draw(dc, 0, 0, client.right, client.bottom);
    else
      picture_.Draw(dc, 0, 0);
  }

  PictureImage picture_;
};

}  // namespace

std::unique_ptr<Control> MakePictureBox(Window* window, const ControlDef& def) {
  return std::make_unique<PictureBox>(window, def);
}

}  // namespace detail
}  // namespace fw
