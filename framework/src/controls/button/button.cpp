// Buttons: the system push button, check box and auto radio button; clicks raise event 0.
#include "controls/kinds.h"
#include "core/paint_util.h"
#include "core/window_object.h"

namespace fw {
namespace detail {

namespace {

// Wraps one system button window and lets kind() decide between push button, check box and auto
// radio button. A BN_CLICKED notification becomes the Clicked event in OnCommand, while text and
// check state are read from and written to the window itself rather than kept here. The only state
// of its own is the background brush that OnCtlColor hands out.
class Button : public Control {
 public:
  using Control::Control;
  ~Button() override {
    if (brush_) DeleteObject(brush_);
  }

  bool OnCommand(WORD code) override {
    if (code != BN_CLICKED) return false;
    Event e;
    Raise(ev::Clicked, e);
    return true;
  }

  // Check boxes and radio buttons take the colour of what lies behind them.
  HBRUSH OnCtlColor(HDC dc) override {
    if (kind() == Kind::Button) return nullptr;
    COLORREF back = OrDefault(def_.backColor, window_->backColor());
    SetBkColor(dc, back);
    SetTextColor(dc, OrDefault(def_.textColor, GetSysColor(COLOR_BTNTEXT)));
    // The system paints with the returned brush after this call, so it is kept and rebuilt only
    // when the colour changes. The null test matters for black: brushColor_ starts at 0, which
    // equals RGB(0, 0, 0).
    if (!brush_ || brushColor_ != back) {
      if (brush_) DeleteObject(brush_);
      brush_ = CreateSolidBrush(back);
      brushColor_ = back;
    }
    return brush_;
  }

 protected:
  HWND CreateHandle(HWND parent, DWORD baseStyle) override {
    DWORD style = baseStyle | WS_TABSTOP;
    if (kind() == Kind::CheckBox)
      style |= BS_AUTOCHECKBOX;
    else if (kind() == Kind::RadioButton)
      style |= BS_AUTORADIOBUTTON;
    else
      style |= BS_PUSHBUTTON;
    return CreateWindowExA(0, "Button", def_.text ? def_.text : "", style, def_.x, def_.y, def_.w, def_.h, parent,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
  }

  bool GetKindInt(int property, int* value) override {
    if (property == prop::Checked && kind() != Kind::Button) {
      *value = SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
      return true;
    }
    return false;
  }
  bool SetKindInt(int property, int value) override {
    if (property == prop::Checked && kind() != Kind::Button) {
      // BM_SETCHECK sends no BN_CLICKED, so a change made here does not raise Clicked.
      SendMessageA(hwnd_, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
      return true;
    }
    return false;
  }
  bool GetKindString(int property, std::string* text) override {
    if (property != prop::Text && property != prop::ButtonCaption) return false;
    char buffer[1024];
    // The buffer also holds the ending null, so a text longer than 1023 characters comes back cut.
    int n = GetWindowTextA(hwnd_, buffer, sizeof buffer);
    text->assign(buffer, n > 0 ? n : 0);
    return true;
  }
  bool SetKindString(int property, const std::string& text) override {
    if (property != prop::Text && property != prop::ButtonCaption) return false;
    SetWindowTextA(hwnd_, text.c_str());
    return true;
  }

 private:
  HBRUSH brush_ = nullptr;
  COLORREF brushColor_ = 0;
};

}  // namespace

std::unique_ptr<Control> MakeButton(Window* window, const ControlDef& def) {
  return std::make_unique<Button>(window, def);
}

}  // namespace detail
}  // namespace fw
