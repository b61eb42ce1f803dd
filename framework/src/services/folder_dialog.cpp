/*
 * Shows the shell's folder picker and returns the chosen path, or empty text when nothing is
 * chosen. Trailing separators go, but three characters stay, so "C:\" remains a root.
 */
#include "fw/folder_dialog.h"

#include <shlobj.h>

#include "core/text_util.h"

namespace fw {

std::string BrowseForFolder(const std::string& prompt, HWND owner) {
  HRESULT init = CoInitialize(nullptr);
  BROWSEINFOA info = {};
  info.hwndOwner = owner;
  info.lpszTitle = prompt.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  std::string result;
  LPITEMIDLIST list = SHBrowseForFolderA(&info);
  if (list) {
    char path[MAX_PATH * 2] = "";
    if (SHGetPathFromIDListA(list, path)) result = path;
    CoTaskMemFree(list);
  }
  // S_FALSE also counts as success and needs its CoUninitialize; a failed CoInitialize must not
  // get one.
  if (SUCCEEDED(init)) CoUninitialize();
  while (result.size() > 3 && detail::EndsWithSeparator(result)) result.pop_back();
  return result;
}

}  // namespace fw
