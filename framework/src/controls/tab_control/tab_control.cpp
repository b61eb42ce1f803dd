// Tab control: pages whose captions come from the definition text ("欢迎|协议|..."); the controls
// that name it as their parent show only on their own page (property 12 is the current page).
#include <windows.h>
#include <commctrl.h>

#include "controls/kinds.h"
#include "core/window_object.h"

namespace fw {
namespace detail {

namespace {

// The pages are not windows of their own: changing page hides or shows the controls that name this
// one as parent.
class TabControl : public Control {
 public:
  using Control::Control;

  // The system control has already moved its selection when this notification comes, so
  // CurrentPage reads the new page. The controls are switched before the event, and a handler
  // finds the new page in place.
  bool OnNotify(NMHDR* header, LRESULT* result) override {
    if (header->code != TCN_SELCHANGE) return false;
    ShowPage();
    Event e;
    e.values[0] = CurrentPage();
    Raise(ev::PageChanged, e);
    *result = 0;
    return true;
  }

 protected:
  HWND CreateHandle(HWND parent, DWORD baseStyle) override {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    HWND hwnd = CreateWindowExA(0, WC_TABCONTROLA, "", baseStyle | WS_CLIPCHILDREN | WS_TABSTOP, def_.x, def_.y,
                                def_.w, def_.h, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!hwnd) return nullptr;
    std::string captions = def_.text ? def_.text : "";
    size_t start = 0;
    int index = 0;
    // Splits at each bar, keeping empty captions: "A|B|" makes three pages, the last without a
    // caption. An empty text makes no page.
    while (start <= captions.size() && !captions.empty()) {
      size_t bar = captions.find('|', start);
      std::string caption = captions.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      TCITEMA item = {};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<char*>(caption.c_str());
      SendMessageA(hwnd, TCM_INSERTITEMA, index++, reinterpret_cast<LPARAM>(&item));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    return hwnd;
  }

  bool GetKindInt(int property, int* value) override {
    if (property != prop::CurrentPage) return false;
    *value = CurrentPage();
    return true;
  }
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so the controls are switched here, and PageChanged is
  // not raised.
  bool SetKindInt(int property, int value) override {
    if (property != prop::CurrentPage) return false;
    SendMessageA(hwnd_, TCM_SETCURSEL, value, 0);
    ShowPage();
    return true;
  }

 private:
  // The index counts from 0 and is -1 when no tab is selected.
  int CurrentPage() const { return hwnd_ ? (int)SendMessageA(hwnd_, TCM_GETCURSEL, 0, 0) : 0; }

  // Uses the page flag rather than the shown flag, so a control hidden through its Visible
  // property stays hidden when its page comes up.
  void ShowPage() {
    int page = CurrentPage();
    for (const auto& control : window_->controls())
      if (control->parentId() == id()) control->SetPageHidden(control->def().page != page);
  }
};

}  // namespace

std::unique_ptr<Control> MakeTabControl(Window* window, const ControlDef& def) {
  return std::make_unique<TabControl>(window, def);
}

}  // namespace detail
}  // namespace fw
