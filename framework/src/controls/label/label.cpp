// Label: a system static text with a back colour, a three-colour gradient or a background picture.
// Labels are also the receivers of hot keys (see hot_keys.cpp).
#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/paint_util.h"
#include "core/window_object.h"
#include "picture/picture_image.h"

namespace fw {
namespace detail {

namespace {

// Keeps its own copy of the text, colours and picture, and paints from those rather than from the
// static control's state. Setters therefore change the member first and then invalidate.
class Label : public DrawnControl {
 public:
  // The last argument selects the system class, so painting arrives through
  // DrawnControl::OnMessage.
  Label(Window* window, const ControlDef& def) : DrawnControl(window, def, "Static", true) {
    text_ = def.text ? def.text : "";
    textColor_ = OrDefault(def.textColor, RGB(0, 0, 0));
    backColor_ = def.backColor;
    gradientMode_ = def.gradientMode;
    for (int i = 0; i < 3; ++i) gradient_[i] = def.gradient[i];
    picture_.Load(def.picture.data, def.picture.size);
  }

 protected:
  const char* InitialText() override { return text_.c_str(); }
  // A system static (so that the skin engine's static family can take it over) that tells its
  // parent about clicks.
  DWORD ExtraStyle() override { return SS_NOTIFY | SS_LEFT; }
  void Paint(HDC dc, const RECT& client) override {
    PaintOwnBackground(dc, client);
    if (text_.empty()) return;
    // Keeps the text from filling its own box over the gradient or picture just drawn.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor_);
    HGDIOBJ old = SelectObject(dc, font());
    // An ampersand is drawn as it is, not turned into an underline.
    UINT flags = DT_NOPREFIX;
    // DT_VCENTER works only together with DT_SINGLELINE, so a vertically centred label does not
    // wrap; other labels break at words.
    if (def_.style & style::VCentre)
      flags |= DT_SINGLELINE | DT_VCENTER;
    else
      flags |= DT_WORDBREAK;
    if (def_.style & style::Centre) flags |= DT_CENTER;
    if (def_.style & style::Right) flags |= DT_RIGHT;
    RECT r = client;
    DrawTextA(dc, text_.c_str(), (int)text_.size(), &r, flags);
    SelectObject(dc, old);
  }

  // Draws this label's background into another control's DC, where origin is the point of this
  // label that must land at that DC's origin. With origin (30, 10) the viewport moves by (-30,
  // -10), so label point (30, 10) falls on (0, 0). The old viewport is put back afterwards, since
  // the DC belongs to the caller.
  void PaintBackgroundFor(HDC dc, POINT origin) override {
    RECT client;
    GetClientRect(hwnd_, &client);
    POINT old;
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, &old);
    PaintOwnBackground(dc, client);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
  }

  bool GetKindInt(int property, int* value) override {
    switch (property) {
      case prop::TextColor: *value = (int)textColor_; return true;
      // A label without a back colour reports the window's, although it may really be showing
      // something else that lies behind it.
      case prop::LabelBackColor:
        *value = (int)(backColor_ == kDefaultColor ? window_->backColor() : backColor_);
        return true;
      case prop::LabelPicture: *value = (int)picture_.byteCount(); return true;
      case prop::LabelGradientMode: *value = gradientMode_; return true;
      case prop::LabelGradient1:
      case prop::LabelGradient2:
      // The subtraction gives index 0, 1 or 2, so the three gradient properties must keep
      // consecutive numbers in this order.
      case prop::LabelGradient3: *value = (int)gradient_[property - prop::LabelGradient1]; return true;
    }
    return false;
  }

  bool SetKindInt(int property, int value) override {
    switch (property) {
      case prop::TextColor: textColor_ = (COLORREF)value; break;
      case prop::LabelBackColor: backColor_ = (COLORREF)value; break;
      case prop::LabelGradientMode: gradientMode_ = value; break;
      case prop::LabelGradient1:
      case prop::LabelGradient2:
      case prop::LabelGradient3: gradient_[property - prop::LabelGradient1] = (COLORREF)value; break;
      // Unknown properties leave before the repaint below.
      default: return false;
    }
    Invalidate(false);
    return true;
  }

  bool GetKindString(int property, std::string* text) override {
    if (property == prop::Text) {
      *text = text_;
      return true;
    }
    if (property == prop::LabelPicture) {
      *text = picture_.bytes();
      return true;
    }
    return false;
  }

  bool SetKindString(int property, const std::string& text) override {
    if (property == prop::Text) {
      // Paint draws from text_, so it must be current before the window is invalidated. The window
      // text is only a copy kept in step.
      text_ = text;
    // Straight to the window text: the static itself would paint the text its own way at once.
    if (hwnd_) DefWindowProcA(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text_.c_str()));
      Invalidate(false);
      return true;
    }
    // Picture bytes may also arrive as a string; std::string carries zero bytes unharmed.
    if (property == prop::LabelPicture) return SetKindBytes(property, text);
    return false;
  }

  bool SetKindBytes(int property, const std::string& bytes) override {
    if (property != prop::LabelPicture) return false;
    picture_.Load(bytes);
    Invalidate(false);
    return true;
  }

 private:
  // The first background that applies wins: gradient, then picture, then plain colour, then
  // whatever lies behind the label. A gradient mode outside 1 to 4 counts as no gradient.
  void PaintOwnBackground(HDC dc, const RECT& client) {
    if (gradientMode_ >= 1 && gradientMode_ <= 4) {
      PaintGradient(dc, client);
    } else if (!picture_.empty()) {
      // The colour goes under the picture so that any parts the picture leaves uncovered have a
      // defined background.
      FillSolid(dc, client, backColor_ == kDefaultColor ? window_->backColor() : backColor_);
      picture_.Draw(dc, 0, 0, client.right, client.bottom);
    } else if (backColor_ != kDefaultColor) {
      FillSolid(dc, client, backColor_);
    } else {
      PaintBehind(hwnd_, dc);
    }
  }

  // Mode 1 top to bottom, 2 left to right, 3 bottom to top, 4 right to left: colour 1 to colour 2
  // over the first half, colour 2 to colour 3 over the second.
  void PaintGradient(HDC dc, const RECT& client) {
    bool vertical = gradientMode_ == 1 || gradientMode_ == 3;
    bool reversed = gradientMode_ == 3 || gradientMode_ == 4;
    // Reversing swaps the end colours and leaves the middle one. In mode 3 the top half runs from
    // colour 3 to colour 2 and the bottom half from colour 2 to colour 1, which read from the
    // bottom is 1, 2, 3.
    COLORREF a = reversed ? gradient_[2] : gradient_[0];
    COLORREF b = gradient_[1];
    COLORREF c = reversed ? gradient_[0] : gradient_[2];
    RECT first = client, second = client;
    if (vertical) {
      // Both halves share this edge, so there is no gap. A height of 101 splits at 50, and the odd
      // row goes to the second half.
      first.bottom = second.top = (client.top + client.bottom) / 2;
    } else {
      first.right = second.left = (client.left + client.right) / 2;
    }
    FillGradient(dc, first, a, b, vertical);
    FillGradient(dc, second, b, c, vertical);
  }

  std::string text_;
  COLORREF textColor_;
  COLORREF backColor_;     // kDefaultColor: shows what lies behind
  int gradientMode_;
  COLORREF gradient_[3];
  PictureImage picture_;
};

}  // namespace

std::unique_ptr<Control> MakeLabel(Window* window, const ControlDef& def) {
  return std::make_unique<Label>(window, def);
}

}  // namespace detail
}  // namespace fw
