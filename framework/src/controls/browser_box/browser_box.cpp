// Browser box: a child window that hosts the system's WebBrowser control in place and navigates it
// to the address it is given (property 11). The control is made at the first address, so a box
// that is never given one costs nothing; where the system has no browser engine the box keeps the
// address and stays empty.
#include "controls/browser_box/web_browser_site.h"
#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/paint_util.h"

namespace fw {
namespace detail {

namespace {

class BrowserBox : public DrawnControl {
 public:
  BrowserBox(Window* window, const ControlDef& def) : DrawnControl(window, def, "VantiroBrowserBox") {}
  ~BrowserBox() override { CloseBrowser(); }

  void OnDestroy() override { CloseBrowser(); }

 protected:
  DWORD ExtraStyle() override { return WS_CLIPCHILDREN; }

  void Paint(HDC dc, const RECT& client) override {
    FillSolid(dc, client, def_.backColor == kDefaultColor ? RGB(255, 255, 255) : def_.backColor);
  }

  void OnResized() override {
    if (site_) site_->Resize();
  }

  bool GetKindString(int property, std::string* text) override {
    if (property != prop::BrowserAddress) return false;
    *text = address_;
    return true;
  }
  bool SetKindString(int property, const std::string& text) override {
    if (property != prop::BrowserAddress) return false;
    address_ = text;
    if (!site_ && hwnd_) site_ = WebBrowserSite::Create(hwnd_);
    if (site_) site_->Navigate(address_);
    return true;
  }

 private:
  void CloseBrowser() {
    if (site_) site_->Close();
    site_ = nullptr;
  }

  std::string address_;              // the last address given
  WebBrowserSite* site_ = nullptr;   // the hosted control's container, once there is one
};

}  // namespace

std::unique_ptr<Control> MakeBrowserBox(Window* window, const ControlDef& def) {
  return std::make_unique<BrowserBox>(window, def);
}

}  // namespace detail
}  // namespace fw
