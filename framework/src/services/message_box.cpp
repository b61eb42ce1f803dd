/*
 * Shows a message box and returns the button pressed; an empty title is replaced by the first
 * window's title, or else by a fixed caption.
 */
#include "fw/message_box.h"

#include "core/registry.h"
#include "core/window_object.h"

namespace fw {

int ShowMessageBox(const std::string& text, const std::string& title, UINT style, HWND owner) {
  std::string caption = title;
  if (caption.empty()) {
    detail::Window* first = detail::FirstWindow();
    caption = first && !first->title().empty() ? first->title() : "信息";
  }
  return MessageBoxA(owner, text.c_str(), caption.c_str(), style);
}

}  // namespace fw
