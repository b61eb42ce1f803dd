// Answering the system's file-open dialog of a process from a test's driver thread: find the
// dialog, type a path into its file-name box, switch its file-type list, read the files it lists.
// Works for this process and for another one (texts go through the W messages).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace opentest {

// The shown file dialog ("#32770" with a file-name box) of the process; nullptr after the time.
HWND WaitForFileDialog(DWORD pid, DWORD milliseconds);

// Types the text into the file-name box and presses the open button: a file is chosen, a folder
// is entered. Returns once the message is posted.
bool EnterInFileDialog(HWND dialog, const std::string& text);
// Presses the cancel button.
void CancelFileDialog(HWND dialog);

// The captions of the file-type list, and choosing one of them by position.
std::vector<std::string> FileTypeCaptions(HWND dialog);
bool ChooseFileType(HWND dialog, int position);

// The number of entries the dialog lists (only valid for a dialog of this process), -1 when none.
int ListedFileCount(HWND dialog);

}  // namespace opentest
