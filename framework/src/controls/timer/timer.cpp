// Timer: a periodic timer of the window; property 8 is the interval (0 stops it); each tick raises
// event 0. (Under wine a 1 ms timer ticks about every 10 ms.)
#include "controls/kinds.h"
#include "core/window_object.h"

namespace fw {
namespace detail {

namespace {

class Timer : public Control {
 public:
  Timer(Window* window, const ControlDef& def) : Control(window, def) {}
  ~Timer() override { Stop(); }

 protected:
  HWND CreateHandle(HWND, DWORD) override {
    Start(def_.interval);
    return nullptr;
  }

  bool GetKindInt(int property, int* value) override {
    if (property != prop::TimerInterval) return false;
    *value = interval_;
    return true;
  }
  bool SetKindInt(int property, int value) override {
    if (property != prop::TimerInterval) return false;
    Start(value);
    return true;
  }
  bool GetKindString(int property, std::string* text) override {
    if (property != prop::TimerInterval) return false;
    *text = std::to_string(interval_);
    return true;
  }

 private:
  void Start(int interval) {
    Stop();
    interval_ = interval > 0 ? interval : 0;
    if (!interval_) return;
    UINT_PTR id = window_->TimerIdFor(this);
    if (SetTimer(window_->hwnd(), id, (UINT)interval_, nullptr)) timerId_ = id;
  }
  void Stop() {
    if (timerId_ && window_->hwnd()) KillTimer(window_->hwnd(), timerId_);
    timerId_ = 0;
  }

  int interval_ = 0;
  UINT_PTR timerId_ = 0;
};

}  // namespace

std::unique_ptr<Control> MakeTimer(Window* window, const ControlDef& def) {
  return std::make_unique<Timer>(window, def);
}

}  // namespace detail
}  // namespace fw
