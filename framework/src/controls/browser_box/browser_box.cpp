// Browser box: keeps the address it is given (property 11); it renders nothing and opens nothing.
#include "controls/kinds.h"

namespace fw {
namespace detail {

namespace {

class BrowserBox : public Control {
 public:
  using Control::Control;

 protected:
  bool GetKindString(int property, std::string* text) override {
    if (property != prop::BrowserAddress) return false;
    *text = address_;
    return true;
  }
  bool SetKindString(int property, const std::string& text) override {
    if (property != prop::BrowserAddress) return false;
    address_ = text;
    return true;
  }

 private:
  std::string address_;
};

}  // namespace

std::unique_ptr<Control> MakeBrowserBox(Window* window, const ControlDef& def) {
  return std::make_unique<BrowserBox>(window, def);
}

}  // namespace detail
}  // namespace fw
