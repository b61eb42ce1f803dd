// The makers of the control kinds, one per folder.
#pragma once
#include <memory>

#include "core/control.h"

namespace fw {
namespace detail {

// The unique_ptr hands ownership to the caller. MakeLabel only builds the object from the
// definition; its window comes later, when CreateHandle runs.
std::unique_ptr<Control> MakeLabel(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeTransparentLabel(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeEditBox(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeButton(Window* window, const ControlDef& def);  // also check box, radio button
std::unique_ptr<Control> MakeImageButton(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakePictureBox(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeShapeBox(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeTabControl(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeCommonDialog(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeTimer(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeProgressBar(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeSliderBar(Window* window, const ControlDef& def);
// Columns are added along with the window, so until that exists the row and column functions
// return their fallback values.
std::unique_ptr<Control> MakeListView(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeDrawingSurface(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeSpriteTemplate(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeCanvas(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeBalloonTip(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeBrowserBox(Window* window, const ControlDef& def);
// The object made here has no behaviour of its own; RegisterDropTarget ties it to the window
// handle that receives the files.
std::unique_ptr<Control> MakeDropTarget(Window* window, const ControlDef& def);
// The factory is looked up by class name while the host window is being created, so
// RegisterHostedControl must have been called before then; otherwise the host stays empty.
std::unique_ptr<Control> MakeHostedControl(Window* window, const ControlDef& def);
std::unique_ptr<Control> MakeZipCompressor(Window* window, const ControlDef& def);

}  // namespace detail
}  // namespace fw
