/*
 * Turns a control definition into the control object for its kind, by passing the window and the
 * definition to the maker that matches def.kind.
 */
#include "controls/kinds.h"

namespace fw {
namespace detail {

std::unique_ptr<Control> MakeControl(Window* window, const ControlDef& def) {
  switch (def.kind) {
    case Kind::Label: return MakeLabel(window, def);
    case Kind::TransparentLabel: return MakeTransparentLabel(window, def);
    case Kind::EditBox: return MakeEditBox(window, def);
    // These three share one class, which reads the kind again to choose the window style and to
    // decide whether there is a check state.
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton: return MakeButton(window, def);
    case Kind::ImageButton: return MakeImageButton(window, def);
    case Kind::PictureBox: return MakePictureBox(window, def);
    case Kind::ShapeBox: return MakeShapeBox(window, def);
    case Kind::TabControl: return MakeTabControl(window, def);
    case Kind::CommonDialog: return MakeCommonDialog(window, def);
    case Kind::Timer: return MakeTimer(window, def);
    case Kind::ProgressBar: return MakeProgressBar(window, def);
    case Kind::SliderBar: return MakeSliderBar(window, def);
    case Kind::ListView: return MakeListView(window, def);
    case Kind::DrawingSurface: return MakeDrawingSurface(window, def);
    case Kind::Sprite: return MakeSpriteTemplate(window, def);
    case Kind::Canvas: return MakeCanvas(window, def);
    case Kind::BalloonTip: return MakeBalloonTip(window, def);
    case Kind::BrowserBox: return MakeBrowserBox(window, def);
    case Kind::DropTarget: return MakeDropTarget(window, def);
    case Kind::HostedControl: return MakeHostedControl(window, def);
    case Kind::ZipCompressor: return MakeZipCompressor(window, def);
  }
  // Reached for a kind without a case above, so callers have to expect nullptr, and a new kind
  // needs its own case here.
  return nullptr;
}

}  // namespace detail
}  // namespace fw
