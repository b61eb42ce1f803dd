// Driving GUI programs from a test under wine: starting a program in the same wineserver, waiting
// for its windows, finding windows and controls, real input through SendInput, reading texts and
// list rows (also across processes), answering message boxes and taking screenshots.
// Every wait takes a time-out in milliseconds and pumps the calling thread's messages meanwhile.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace guidriver {

// A program started by the test. The destructor ends it if it still runs.
class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Starts exePath (a Windows path) with the argument text and working folder (empty = the
  // program's folder); waits until it is ready for input or 10 s pass.
  bool Start(const std::string& exePath, const std::string& arguments = std::string(),
             const std::string& workingFolder = std::string());
  DWORD pid() const { return pid_; }
  HANDLE process() const { return process_; }
  bool Running() const;
  // Waits for the program to end; its exit code goes to *code.
  bool WaitForExit(DWORD milliseconds, DWORD* code = nullptr);
  void Terminate(UINT code = 1);

  // A visible or hidden top-level window of the program with the title (and class, when given).
  HWND WaitForWindow(const std::string& title, DWORD milliseconds, const char* className = nullptr) const;
  std::vector<HWND> TopWindows() const;

 private:
  HANDLE process_ = nullptr;
  DWORD pid_ = 0;
};

// Top-level windows of a process (pid 0 = any) with the title and/or class (nullptr = any).
HWND FindTopWindow(DWORD pid, const char* title, const char* className = nullptr);
// A descendant window with the class and/or text (nullptr = any); the index-th match in
// enumeration order.
HWND FindChild(HWND parent, const char* className, const char* text = nullptr, int index = 0);
// A descendant with the control identifier (the framework makes a control's identifier its window
// identifier).
HWND FindChildById(HWND parent, DWORD id);
std::string ClassOf(HWND hwnd);

// Texts in code page 936, read with the W messages (valid across processes).
std::string ReadText(HWND hwnd);
bool WriteText(HWND hwnd, const std::string& text);  // WM_SETTEXT (W), for Chinese input

// List views (LVM_* with the item buffer placed in the owning process when needed), list boxes
// and combo boxes (the W messages).
int ListViewRowCount(HWND list);
std::string ListViewCell(HWND list, int row, int column);
int ListViewSelectedRow(HWND list);
int ListBoxCount(HWND list);
std::string ListBoxText(HWND list, int index);
int ComboCount(HWND combo);
std::string ComboText(HWND combo, int index);

// Real input. Points are client coordinates of hwnd (x or y -1 = the middle).
bool BringToFront(HWND hwnd);
void MoveMouse(HWND hwnd, int x, int y);
void Click(HWND hwnd, int x = -1, int y = -1, bool right = false);
void DoubleClick(HWND hwnd, int x = -1, int y = -1);
void Drag(HWND hwnd, int fromX, int fromY, int toX, int toY);
void MouseButton(bool down, bool right = false);
void KeyDown(WORD vk);
void KeyUp(WORD vk);
void PressKey(WORD vk);
void PressKeys(const std::vector<WORD>& keys);  // a chord: all down in order, then up in reverse
// Puts text on the clipboard and pastes it into the focused control (Ctrl+V).
void PasteText(const std::string& text);

// Message boxes: the "#32770" window of a process (pid 0 = any), its text, and an answer by
// button identifier (IDOK, IDYES...), pressed through the button itself.
HWND WaitForMessageBox(DWORD pid, DWORD milliseconds);
std::string MessageBoxText(HWND box);
bool AnswerMessageBox(HWND box, int buttonId);

// Pumps this thread's messages until pred() holds or the time runs out.
template <class Pred>
bool WaitFor(Pred pred, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    if (pred()) return true;
    if (GetTickCount() - start > milliseconds) return pred();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}
// Lets queued input and paint messages of other threads and processes be handled.
void Settle(DWORD milliseconds = 50);

// Screenshots (GetDC(NULL) and BitBlt) into a 24-bit BMP file; hwnd = nullptr takes the screen.
bool Screenshot(const std::string& path, HWND hwnd = nullptr);
// One pixel of the screen (COLORREF), for checks of what is shown.
COLORREF ScreenPixel(int x, int y);

}  // namespace guidriver
