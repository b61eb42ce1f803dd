// What the message loop and the window table tell each other.
#pragma once

namespace fw {
namespace detail {

// Called when a framework window has been destroyed: ends a running message loop once no window
// is left.
void WindowGone();

}  // namespace detail
}  // namespace fw
