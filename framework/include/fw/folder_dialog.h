// The shell's folder dialog.
#pragma once
#include <windows.h>

#include <string>

namespace fw {

// Asks for a folder; returns its path without a closing separator, "" when cancelled.
std::string BrowseForFolder(const std::string& prompt, HWND owner = nullptr);

}  // namespace fw
