// Progress bar: the system progress bar; property 13 is its position within the definition's range
// (0 to 100 when not given).
#include <windows.h>
#include <commctrl.h>

#include "controls/kinds.h"

namespace fw {
namespace detail {

namespace {

// The position lives in the system control alone, so reading it gives the value after the control
// has limited it to its range.
class ProgressBar : public Control {
 public:
  using Control::Control;

 protected:
  HWND CreateHandle(HWND parent, DWORD baseStyle) override {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    DWORD style = baseStyle | ((def_.style & style::Vertical) ? PBS_VERTICAL : 0);
    HWND hwnd = CreateWindowExA(0, PROGRESS_CLASSA, "", style, def_.x, def_.y, def_.w, def_.h, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    if (!hwnd) return nullptr;
    // An empty or reversed range becomes 100 wide from the minimum: 20 to 0 turns into 20 to 120.
    int maximum = def_.maximum > def_.minimum ? def_.maximum : def_.minimum + 100;
    // The range goes first because the control limits a position to the range it has at that
    // moment: with its initial 0 to 100, a value of 150 meant for 0 to 200 would be cut to 100.
    SendMessageA(hwnd, PBM_SETRANGE32, def_.minimum, maximum);
    SendMessageA(hwnd, PBM_SETPOS, def_.value, 0);
    return hwnd;
  }

  bool GetKindInt(int property, int* value) override {
    if (property != prop::ProgressPosition) return false;
    *value = (int)SendMessageA(hwnd_, PBM_GETPOS, 0, 0);
    return true;
  }
  bool SetKindInt(int property, int value) override {
    if (property != prop::ProgressPosition) return false;
    SendMessageA(hwnd_, PBM_SETPOS, value, 0);
    return true;
  }
};

}  // namespace

std::unique_ptr<Control> MakeProgressBar(Window* window, const ControlDef& def) {
  return std::make_unique<ProgressBar>(window, def);
}

}  // namespace detail
}  // namespace fw
