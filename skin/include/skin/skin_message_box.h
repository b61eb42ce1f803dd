// The skinned message box: a standard message box that the skin engine dresses while it opens.
#pragma once
#include <windows.h>

#include <string>

namespace skin {

// The CBT hook of the message box being opened on the calling thread (0 when none). Each thread
// has its own, so boxes opened at the same time on different threads do not take each other's.
extern thread_local HHOOK MessageBoxHook;

// Shows a modal message box (MessageBoxExA style flags) owned by `owner`, on the calling thread,
// and returns the button that closed it as the platform's identifier minus 1: OK 0, Cancel 1,
// Abort 2, Retry 3, Ignore 4, Yes 5, No 6; -1 when no box could be shown. Texts are code page 936.
int ShowSkinMessageBox(HWND owner, const std::string& text, UINT style, const std::string& caption);

// Installs MessageBoxHook for the calling thread.
void InstallMessageBoxHook();
// Removes the calling thread's MessageBoxHook when it is installed (the box's first activation
// removes it; ShowSkinMessageBox removes it too once the box is gone).
void RemoveMessageBoxHook();

// The hook procedure: hands a message-box dialog ("#32770") that is about to be activated and is
// not yet skinned (no "Hw_hProc" property) to AttachMessageBox.
LRESULT CALLBACK MessageBoxHookProc(int code, WPARAM wParam, LPARAM lParam);

// Dresses one message-box dialog with the skin. For now the box keeps the system's look.
void AttachMessageBox(HWND dialog);

}  // namespace skin
