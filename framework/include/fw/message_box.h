// The framework's plain message box.
#pragma once
#include <windows.h>

#include <string>

namespace fw {

// Shows a message box (MB_* style) with the text and title (empty title = the framework's default,
// the first loaded window's title or "信息"); owner may be nullptr. Returns the ID* of the button.
int ShowMessageBox(const std::string& text, const std::string& title = std::string(), UINT style = MB_OK,
                   HWND owner = nullptr);

}  // namespace fw
