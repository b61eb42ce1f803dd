// Edit box: the system "Edit" control with the definition's colours and font.
#include "controls/kinds.h"
#include "core/paint_util.h"

namespace fw {
namespace detail {

namespace {

class EditBox : public Control {
 public:
  // Defaults are resolved to system colours once, here, so GetKindInt reports a real colour and
  // not the default marker.
  EditBox(Window* window, const ControlDef& def) : Control(window, def) {
    textColor_ = OrDefault(def.textColor, GetSysColor(COLOR_WINDOWTEXT));
    backColor_ = OrDefault(def.backColor, GetSysColor(COLOR_WINDOW));
  }
  ~EditBox() override {
    if (brush_) DeleteObject(brush_);
  }

  HBRUSH OnCtlColor(HDC dc) override {
    SetTextColor(dc, textColor_);
    SetBkColor(dc, backColor_);
    // Made on first request and reused for later ones. The edit control only borrows the brush;
    // this object owns it and deletes it in the destructor, so backColor_ must not change once the
    // brush exists.
    if (!brush_) brush_ = CreateSolidBrush(backColor_);
    return brush_;
  }

 protected:
  HWND CreateHandle(HWND parent, DWORD baseStyle) override {
    DWORD style = baseStyle | WS_TABSTOP;
    unsigned s = def_.style;
    // Multi-line boxes take Enter as a line break and scroll down as text grows; single-line ones
    // scroll sideways.
    if (s & style::Multiline)
      style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    else
      style |= ES_AUTOHSCROLL;
    if (s & style::ReadOnly) style |= ES_READONLY;
    if (s & style::VScroll) style |= WS_VSCROLL;
    // In a multi-line box ES_AUTOHSCROLL also turns word wrap off, which gives the horizontal bar
    // something to scroll.
    if (s & style::HScroll) style |= WS_HSCROLL | ES_AUTOHSCROLL;
    if (s & style::Password) style |= ES_PASSWORD;
    DWORD exStyle = (s & style::Border) ? WS_EX_CLIENTEDGE : 0;
    HWND hwnd = CreateWindowExA(exStyle, "Edit", def_.text ? def_.text : "", style, def_.x, def_.y, def_.w, def_.h,
                                parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    // A limit of 0 means the largest the control allows, lifting the default cap on typed text.
    if (hwnd) SendMessageA(hwnd, EM_SETLIMITTEXT, 0, 0);
    return hwnd;
  }

  bool GetKindInt(int property, int* value) override {
    if (property == prop::TextColor) {
      *value = (int)textColor_;
      return true;
    }
    return false;
  }
  bool SetKindInt(int property, int value) override {
    if (property != prop::TextColor) return false;
    textColor_ = (COLORREF)value;
    Invalidate();
    return true;
  }
  // The text lives only in the window, so it is read back from there each time. The extra
  // character takes the terminator: for "abc" the buffer has 4 characters and is cut back to 3. A
  // failed read gives an empty string.
  bool GetKindString(int property, std::string* text) override {
    if (property != prop::Text) return false;
    int n = GetWindowTextLengthA(hwnd_);
    std::string s(n + 1, '\0');
    n = GetWindowTextA(hwnd_, &s[0], n + 1);
    s.resize(n > 0 ? n : 0);
    *text = s;
    return true;
  }
  bool SetKindString(int property, const std::string& text) override {
    if (property != prop::Text) return false;
    SetWindowTextA(hwnd_, text.c_str());
    return true;
  }

 private:
  COLORREF textColor_;
  COLORREF backColor_;
  HBRUSH brush_ = nullptr;
};

}  // namespace

std::unique_ptr<Control> MakeEditBox(Window* window, const ControlDef& def) {
  return std::make_unique<EditBox>(window, def);
}

}  // namespace detail
}  // namespace fw
