/*
 * Finds a process's open dialog among the top-level windows and works it through window messages.
 * The search comes first: the handle it yields is what the other functions take, and those that
 * need a child control look it up afresh, so nothing is kept between calls. Commands that may
 * close or refill the dialog are posted, while a filter change and the item count are sent and so
 * are handled on return.
 */
#include "file_dialog_driver.h"

#include <commctrl.h>

#include "gui_driver.h"

namespace opentest {

namespace {

// Control identifiers of the explorer-style open dialog.
constexpr int kFileNameBox = 0x47C;   // cmb13 (a ComboBoxEx with the edit inside)
constexpr int kFileTypeList = 0x470;  // cmb1
constexpr int kFolderView = 0x461;    // lst2: the shell view, with its list view inside

struct Search {
  DWORD pid;
  HWND found;
};

BOOL CALLBACK FindFileDialog(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == s->pid && IsWindowVisible(hwnd) && guidriver::ClassOf(hwnd) == "#32770" &&
      GetDlgItem(hwnd, kFileNameBox)) {
    s->found = hwnd;
    // FALSE ends the enumeration at the first match; EnumWindows then returns FALSE too, so
    // success is read from found instead.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND WaitForFileDialog(DWORD pid, DWORD milliseconds) {
  Search s{pid, nullptr};
  guidriver::WaitFor(
      [&] {
        EnumWindows(FindFileDialog, reinterpret_cast<LPARAM>(&s));
        return s.found != nullptr;
      },
      milliseconds);
  return s.found;
}

bool EnterInFileDialog(HWND dialog, const std::string& text) {
  HWND box = GetDlgItem(dialog, kFileNameBox);
  if (!box || !guidriver::WriteText(box, text)) return false;
  return PostMessageW(dialog, WM_COMMAND, IDOK, 0) != 0;
}

void CancelFileDialog(HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }

std::vector<std::string> FileTypeCaptions(HWND dialog) {
  std::vector<std::string> captions;
  HWND list = GetDlgItem(dialog, kFileTypeList);
  const int count = guidriver::ComboCount(list);
  for (int i = 0; i < count; ++i) captions.push_back(guidriver::ComboText(list, i));
  return captions;
}

bool ChooseFileType(HWND dialog, int position) {
  HWND list = GetDlgItem(dialog, kFileTypeList);
  // CB_SETCURSEL returns the new index, or CB_ERR for a position outside the list. It does not
  // notify the parent, hence the two commands below.
  if (!list || SendMessageW(list, CB_SETCURSEL, position, 0) != position) return false;
  // wine's dialog takes the new filter at CBN_SELENDOK, Windows' at CBN_SELCHANGE.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeList, CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  return true;
}

int ListedFileCount(HWND dialog) {
  HWND view = GetDlgItem(dialog, kFolderView);
  HWND list = view ? FindWindowExW(view, nullptr, L"SysListView32", nullptr) : nullptr;
  return list ? static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)) : -1;
}

}  // namespace opentest
