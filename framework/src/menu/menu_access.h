// Menu item properties, addressed by MenuId within a window.
#pragma once
#include <string>

#include "core/window_object.h"

namespace fw {
namespace detail {

bool MenuGetInt(Window* window, MenuId id, int property, int* value);
bool MenuSetInt(Window* window, MenuId id, int property, int value);
bool MenuGetString(Window* window, MenuId id, int property, std::string* text);
bool MenuSetString(Window* window, MenuId id, int property, const std::string& text);

}  // namespace detail
}  // namespace fw
