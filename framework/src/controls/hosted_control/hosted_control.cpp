// Hosted control: a host child window inside which a factory registered by the program (under the
// class name the definition's text gives) creates the real control. The framework keeps the first
// child of the host sized to it and knows nothing else of what it hosts.
#include <map>
#include <mutex>
#include <string>

#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/access.h"
#include "core/paint_util.h"
#include "fw/window.h"

namespace fw {
namespace detail {

namespace {

struct HostedClass {
  HostedFactory factory = nullptr;
  HostedDestroy destroy = nullptr;
};

std::mutex& ClassLock() {
  static std::mutex lock;
  return lock;
}
std::map<std::string, HostedClass>& Classes() {
  static std::map<std::string, HostedClass> classes;
  return classes;
}

class HostedControl : public DrawnControl {
 public:
  HostedControl(Window* window, const ControlDef& def) : DrawnControl(window, def, "VantiroHost") {}
  ~HostedControl() override { Release(); }

  void* object() const { return object_; }

  void OnDestroy() override { Release(); }

 protected:
  DWORD ExtraStyle() override { return WS_CLIPCHILDREN; }

  HWND CreateHandle(HWND parent, DWORD baseStyle) override {
    HWND hwnd = DrawnControl::CreateHandle(parent, baseStyle);
    if (!hwnd) return nullptr;
    HostedClass cls;
    {
      std::lock_guard<std::mutex> hold(ClassLock());
      auto it = Classes().find(def_.text ? def_.text : "");
      if (it != Classes().end()) cls = it->second;
    }
    if (cls.factory) {
      destroy_ = cls.destroy;
      object_ = cls.factory(hwnd, window_->id(), def_.id);
    }
    return hwnd;
  }

  void Paint(HDC dc, const RECT& client) override {
    FillSolid(dc, client, def_.backColor == kDefaultColor ? RGB(0, 0, 0) : def_.backColor);
  }

  void OnResized() override {
    RECT client;
    GetClientRect(hwnd_, &client);
    if (HWND child = GetWindow(hwnd_, GW_CHILD))
      SetWindowPos(child, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  void Release() {
    if (object_ && destroy_) destroy_(object_);
    object_ = nullptr;
  }

  void* object_ = nullptr;          // what the factory returned
  HostedDestroy destroy_ = nullptr;
};

}  // namespace

std::unique_ptr<Control> MakeHostedControl(Window* window, const ControlDef& def) {
  return std::make_unique<HostedControl>(window, def);
}

}  // namespace detail

void RegisterHostedControl(const char* className, HostedFactory factory, HostedDestroy destroy) {
  std::lock_guard<std::mutex> hold(detail::ClassLock());
  detail::Classes()[className ? className : ""] = {factory, destroy};
}

void* HostedObject(WindowId window, ControlId control) {
  return detail::OnKind<detail::HostedControl>(window, control, Kind::HostedControl, (void*)nullptr,
                                               [](detail::Window*, detail::HostedControl* h) { return h->object(); });
}

}  // namespace fw
