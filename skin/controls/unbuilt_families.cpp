// The control families that are not built yet: their attach routines attach nothing, so the
// controls keep their system look. Each family replaces its routines here with its own file.
#include "skin/controls/control_families.h"
#include "skin/window_properties.h"

namespace skin {

void AttachToolbars(int, HWND) {}
void AttachColorKeyControl(HWND, std::optional<COLORREF>, COLORREF, int) {}
void AttachPanel(HWND, int, COLORREF, int, int) {}

}  // namespace skin
