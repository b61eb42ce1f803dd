/*
 * Opens files, addresses and folders through the shell, without waiting for what it starts.
 */
#include "fw/shell_open.h"

#include <windows.h>
#include <shellapi.h>

namespace fw {

bool ShellOpen(const std::string& target, const std::string& parameters) {
  HINSTANCE r = ShellExecuteA(nullptr, "open", target.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                              nullptr, SW_SHOWNORMAL);
  // ShellExecuteA reports success as a value above 32; smaller ones are error codes.
  return reinterpret_cast<INT_PTR>(r) > 32;
}

bool OpenFolderWindow(const std::string& folder) {
  HINSTANCE r = ShellExecuteA(nullptr, "explore", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  if (reinterpret_cast<INT_PTR>(r) > 32) return true;
  // Falls back to "open" when "explore" is refused.
  return ShellOpen(folder);
}

}  // namespace fw
