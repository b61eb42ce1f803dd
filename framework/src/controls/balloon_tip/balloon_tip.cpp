// Balloon tip: a tool-tip window in balloon style that shows a text for each registered control.
#include <windows.h>
#include <commctrl.h>

#include "controls/kinds.h"
#include "core/access.h"
#include "fw/window.h"

namespace fw {
namespace detail {

namespace {

class BalloonTip : public Control {
 public:
  using Control::Control;
  ~BalloonTip() override {
    if (tip_) DestroyWindow(tip_);
  }

  void Add(HWND target, const std::string& text) {
    if (!target) return;
    // The tool-tip window is made once and shared by later registrations; if creation fails, tip_
    // stays null and the next call tries again.
    if (!tip_) {
      INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
      InitCommonControlsEx(&icc);
      tip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_->hwnd(), nullptr,
                             GetModuleHandleA(nullptr), nullptr);
      if (!tip_) return;
      // Setting a maximum width lets a long text wrap at 300 pixels instead of running on in one
      // line.
      SendMessageA(tip_, TTM_SETMAXTIPWIDTH, 0, 300);
    }
    TTTOOLINFOA info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    // hwnd and uId together identify the tool: a target with a parent is registered under that
    // parent, one without under itself.
    info.hwnd = GetParent(target) ? GetParent(target) : target;
    info.uId = reinterpret_cast<UINT_PTR>(target);
    info.lpszText = const_cast<char*>(text.c_str());
    // Removing the same tool first makes a repeated call replace the text; on the first call there
    // is nothing to remove.
    SendMessageA(tip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  }

  HWND tip() const { return tip_; }

 private:
  HWND tip_ = nullptr;   // the tool-tip window (made at the first registration)
};

}  // namespace

std::unique_ptr<Control> MakeBalloonTip(Window* window, const ControlDef& def) {
  return std::make_unique<BalloonTip>(window, def);
}

}  // namespace detail

void AddBalloonTip(WindowId window, ControlId tip, WindowId targetWindow, ControlId target, const std::string& text,
                   int arg) {
  (void)arg;
  // An unknown target gives a null handle, on which Add returns before making a window.
  HWND targetHandle = ControlHandle(targetWindow, target);
  detail::OnKind<detail::BalloonTip>(window, tip, Kind::BalloonTip, 0, [&](detail::Window*, detail::BalloonTip* b) {
    b->Add(targetHandle, text);
    return 0;
  });
}

}  // namespace fw
