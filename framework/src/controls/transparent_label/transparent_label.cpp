// Transparent label: a text drawn over whatever lies behind it; with no text it paints nothing,
// so it can lie over another window (the video) and still take the mouse.
//
// The label does not hide what lies below it (WS_EX_TRANSPARENT: its parent and its siblings
// below paint under it as if it were not there). With a text it paints, through its buffer, what
// lies below (the parent's background, then the siblings below as they paint themselves) and its
// text over that; whatever repaints below it makes it paint again (RefreshTransparentOver).
#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/paint_util.h"
#include "core/registry.h"

namespace fw {
namespace detail {

namespace {

// Asks the parent to print its own surface at the label's place into dc (WM_PRINTCLIENT with dc's
// origin moved to the parent's client origin). A parent that draws itself outside the framework
// (a skinned window, whose skin lies in a surface of its own) answers nonzero; the framework's
// windows leave the message to the system, which answers 0. Only a window is asked: a control
// that holds the label prints its own face, not what lies below it.
bool ParentPrintsBehind(HWND hwnd, HDC dc) {
  HWND parent = GetParent(hwnd);
  if (!parent || !(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) || !WindowFromHandle(parent)) return false;
  POINT at{0, 0};
  MapWindowPoints(hwnd, parent, &at, 1);
  POINT before{};
  OffsetViewportOrgEx(dc, -at.x, -at.y, &before);
  const LRESULT printed = SendMessageA(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  SetViewportOrgEx(dc, before.x, before.y, nullptr);
  return printed != 0;
}

class TransparentLabel : public DrawnControl {
 public:
  TransparentLabel(Window* window, const ControlDef& def) : DrawnControl(window, def, "Static", true) {
    text_ = def.text ? def.text : "";
    textColor_ = OrDefault(def.textColor, RGB(255, 255, 255));
  }

  bool DrawsOverSiblings() override { return !text_.empty(); }

 protected:
  const char* InitialText() override { return text_.c_str(); }
  // A system static (so that the skin engine's static family can take it over) that tells its
  // parent about clicks.
  DWORD ExtraStyle() override { return SS_NOTIFY | SS_LEFT; }
  DWORD ExtraExStyle() override { return WS_EX_TRANSPARENT; }
  bool PaintsAnything() override { return !text_.empty(); }

  void Paint(HDC dc, const RECT& client) override {
    if (!ParentPrintsBehind(hwnd_, dc)) PaintBehind(hwnd_, dc);
    PaintSiblingsBelow(hwnd_, dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor_);
    HGDIOBJ old = SelectObject(dc, font());
    UINT flags = DT_NOPREFIX | ((def_.style & style::VCentre) ? (DT_SINGLELINE | DT_VCENTER) : DT_WORDBREAK);
    if (def_.style & style::Centre) flags |= DT_CENTER;
    if (def_.style & style::Right) flags |= DT_RIGHT;
    RECT r = client;
    DrawTextA(dc, text_.c_str(), (int)text_.size(), &r, flags);
    SelectObject(dc, old);
  }

  bool GetKindInt(int property, int* value) override {
    if (property != prop::TextColor) return false;
    *value = (int)textColor_;
    return true;
  }
  bool SetKindInt(int property, int value) override {
    if (property != prop::TextColor) return false;
    textColor_ = (COLORREF)value;
    Invalidate(false);
    return true;
  }
  bool GetKindString(int property, std::string* text) override {
    if (property != prop::Text) return false;
    *text = text_;
    return true;
  }
  bool SetKindString(int property, const std::string& text) override {
    if (property != prop::Text) return false;
    bool hadText = !text_.empty();
    text_ = text;
    // Straight to the window text: the static itself would paint the text its own way at once.
    if (hwnd_) DefWindowProcA(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text_.c_str()));
    if (hwnd_ && hadText && text_.empty()) {
      // Nothing will be painted: let the parent repaint what the old text covered.
      RECT r;
      GetWindowRect(hwnd_, &r);
      MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
      RedrawWindow(GetParent(hwnd_), &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    Invalidate(false);
    return true;
  }

 private:
  std::string text_;
  COLORREF textColor_;
};

}  // namespace

std::unique_ptr<Control> MakeTransparentLabel(Window* window, const ControlDef& def) {
  return std::make_unique<TransparentLabel>(window, def);
}

}  // namespace detail
}  // namespace fw
