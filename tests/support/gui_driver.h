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

// ---- real input ----
//
// Points are client coordinates of hwnd (x or y -1 = the middle). Every mouse input carries its
// position: each goes as an absolute move, and a press goes in one SendInput array with its
// release, as a touch-pad tap or a remote-desktop client sends them. Before a press the driver
// moves the pointer there and waits until
//   - the point shows hwnd or one of its children (WindowFromPoint),
//   - hwnd's top window is the foreground window (it brings it there; for a popup menu, the
//     menu's thread is in menu mode instead), and
//   - the order of the top-level windows has been still for longer than the framework's
//     re-placing of owned windows after an activation (kStillOrderMs).
// Then it waits until the thread of hwnd has taken the press and the release from its queue, as
// the input probe (input_probe.h) sees them, and returns whether the press went to hwnd (or a
// child) and the release stayed within hwnd's top window (a menu: within its thread). On a failure
// it writes to stderr the cursor, what lies under the point, the window order, the inputs the
// probe saw and the path of a screenshot.

// Longer than the framework's re-placing of owned windows after an activation.
extern const DWORD kStillOrderMs;

// Waits until the order and places of the visible top-level windows have kept still for
// kStillOrderMs; false when they do not within the time.
bool WaitForStillWindowOrder(DWORD milliseconds);
// Makes hwnd's top window the foreground window; true once it is.
bool BringToFront(HWND hwnd);
// Moves the pointer there (an absolute move); true once the cursor is at the point.
bool MoveMouse(HWND hwnd, int x, int y);
bool Click(HWND hwnd, int x = -1, int y = -1, bool right = false);
// Two presses, the second taken as a double click.
bool DoubleClick(HWND hwnd, int x = -1, int y = -1);
// A click sent once its target is ready, not yet confirmed: for a target whose thread is busy
// and takes it later. Taken() waits for it and answers as Click does.
class SentClick {
 public:
  bool Taken(DWORD milliseconds = 5000) const;

 private:
  friend SentClick SendClick(HWND hwnd, int x, int y);
  bool sent_ = false;
  HWND target_ = nullptr, top_ = nullptr;  // as they were when it was sent
  DWORD thread_ = 0;
  bool menu_ = false;
  POINT point_{};
  LONG before_ = 0;  // the probe's count of notes before the click
};
SentClick SendClick(HWND hwnd, int x = -1, int y = -1);
// Press at (fromX, fromY) of hwnd, moves in steps and the release at (toX, toY), both points
// fixed before the press (the window may move under the pointer). True when hwnd took the press
// and its thread the release (a press that starts the system's move or size loop hands the
// release to the window that loop moves).
bool Drag(HWND hwnd, int fromX, int fromY, int toX, int toY);
// A press and its release apart, for a test that looks at what happens in between. Press waits as
// Click does, sends the press alone and returns once hwnd took it and its thread is back at its
// messages (or runs a loop of its own that the press started). Release sends the release at the
// client point of hwnd (fixed as it is sent) and returns once hwnd's thread took it.
bool Press(HWND hwnd, int x = -1, int y = -1, bool right = false);
bool Release(HWND hwnd, int x = -1, int y = -1, bool right = false);
// Moves the pointer to a screen point (an absolute move); true once the cursor is there and, with
// a taker, once the taker's thread has taken the move (a window following a drag has followed it).
bool MoveMouseTo(POINT screen, HWND taker = nullptr);
// The release at a screen point, taken by hwnd's thread.
bool ReleaseAt(HWND hwnd, POINT screen, bool right = false);
// Keys go to the foreground window's thread. With a target, its top window is brought to the
// foreground first and the key must reach the target's thread. True when that thread took the
// key (as a key message or as the hot key it is registered for).
bool PressKey(WORD vk, HWND target = nullptr);
// A chord: all down in order, then up in reverse, in one SendInput array; checked as PressKey
// checks its last key.
bool PressKeys(const std::vector<WORD>& keys, HWND target = nullptr);
// Puts text on the clipboard and pastes it into the focused control (Ctrl+V).
bool PasteText(const std::string& text, HWND target = nullptr);

// The shown popup menu window of a process (pid 0 = any) once its thread is in menu mode, so
// that it takes the keys and presses meant for the menu; nullptr after the time-out.
HWND WaitForMenu(DWORD pid, DWORD milliseconds);

// How long an input waits for its target to be ready (10 s unless set); returns the old value.
// A test of the driver's failure reports sets a short one.
DWORD SetReadyTimeout(DWORD milliseconds);

// Writes to stderr what the input failure report shows (cursor, the window under the point,
// the window order, the probe's notes, a screenshot), for a test that finds an input without
// effect.
void ReportInput(const std::string& what, HWND target, POINT screenPoint);

// Message boxes: the "#32770" window of a process (pid 0 = any), its text, and an answer by
// button identifier (IDOK, IDYES...), sent to the box as the button's command; true once the
// box is gone.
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

// Screenshots (GetDC(NULL) and BitBlt) into a 24-bit BMP file; hwnd = nullptr takes the screen.
bool Screenshot(const std::string& path, HWND hwnd = nullptr);
// One pixel of the screen (COLORREF), for checks of what is shown.
COLORREF ScreenPixel(int x, int y);

}  // namespace guidriver
