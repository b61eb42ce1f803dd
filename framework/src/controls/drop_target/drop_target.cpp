// Drop target: files dropped on the window it is registered on raise its event 3 with the path of
// the first dropped file.
#include "controls/kinds.h"
#include "core/access.h"
#include "fw/window.h"

namespace fw {
namespace detail {

namespace {

class DropTarget : public Control {
 public:
  using Control::Control;
};

}  // namespace

std::unique_ptr<Control> MakeDropTarget(Window* window, const ControlDef& def) {
  return std::make_unique<DropTarget>(window, def);
}

}  // namespace detail

void RegisterDropTarget(WindowId window, ControlId dropTarget, HWND hwnd) {
  detail::DoOnControl(window, dropTarget, [&](detail::Window* w, detail::Control* c) {
    if (c->kind() == Kind::DropTarget && hwnd) w->AddDropTarget(hwnd, c);
  });
}

}  // namespace fw
