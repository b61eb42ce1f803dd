// Shape box: an etched frame (or a line when it is flat); other controls may lie inside it.
#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/paint_util.h"

namespace fw {
namespace detail {

namespace {

class ShapeBox : public DrawnControl {
 public:
  ShapeBox(Window* window, const ControlDef& def) : DrawnControl(window, def, "VantiroShapeBox") {}

 protected:
  DWORD ExtraStyle() override { return WS_CLIPCHILDREN; }

  void Paint(HDC dc, const RECT& client) override {
    if (def_.backColor != kDefaultColor)
      FillSolid(dc, client, def_.backColor);
    else
      PaintBehind(hwnd_, dc);
    RECT r = client;
    if (r.bottom - r.top <= 8) {
      // A flat box is a separator line across its middle.
      r.top = (r.top + r.bottom) / 2 - 1;
      r.bottom = r.top + 2;
    }
    DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
  }
};

}  // namespace

std::unique_ptr<Control> MakeShapeBox(Window* window, const ControlDef& def) {
  return std::make_unique<ShapeBox>(window, def);
}

}  // namespace detail
}  // namespace fw
