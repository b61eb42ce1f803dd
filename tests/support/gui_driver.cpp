/*
 * Starts a program, finds its windows and controls, and reads or changes what they show through
 * window messages. Start stores a process handle and identifier; the identifier narrows the window
 * search, and the windows found are passed to the text, list and message box functions. Searches
 * run through one enumeration callback for top-level windows and one for descendants, with the
 * criteria and the result in a struct passed as the LPARAM. Texts are code page 936 for the caller
 * and UTF-16 in the messages. List view cells need memory in the window's own process, which
 * RemoteBuffer supplies.
 */
#include "gui_driver.h"

#include <commctrl.h>

#include <cstring>

namespace guidriver {

namespace {

std::wstring Wide(const std::string& text) {
  // MultiByteToWideChar fails on a length of 0, so empty text returns before the measuring call.
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(936, 0, text.data(), (int)text.size(), nullptr, 0);
  std::wstring w(n, L'\0');
  MultiByteToWideChar(936, 0, text.data(), (int)text.size(), &w[0], n);
  return w;
}

std::string Narrow(const wchar_t* text, int length) {
  // Also catches the -1 that list and combo boxes return on error; passed on, -1 would mean "up to
  // the terminator".
  if (length <= 0) return std::string();
  int n = WideCharToMultiByte(936, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string s(n, '\0');
  WideCharToMultiByte(936, 0, text, length, &s[0], n, nullptr, nullptr);
  return s;
}

// A non-null all switches the search to collecting: title and className are then ignored and found
// stays null.
struct FindTop {
  DWORD pid;
  const char* title;
  const char* className;
  std::vector<HWND>* all;
  HWND found;
};

// TRUE goes on to the next window, FALSE ends the search. The text is compared last because
// ReadText sends messages, which a hung window can delay.
BOOL CALLBACK FindTopProc(HWND hwnd, LPARAM param) {
  FindTop* f = reinterpret_cast<FindTop*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (f->pid && pid != f->pid) return TRUE;
  if (f->all) {
    f->all->push_back(hwnd);
    return TRUE;
  }
  if (f->className && ClassOf(hwnd) != f->className) return TRUE;
  if (f->title && ReadText(hwnd) != f->title) return TRUE;
  f->found = hwnd;
  return FALSE;
}

struct FindKid {
  const char* className;
  const char* text;
  int index;
  DWORD id;
  bool byId;
  HWND found;
};

BOOL CALLBACK FindKidProc(HWND hwnd, LPARAM param) {
  FindKid* f = reinterpret_cast<FindKid*>(param);
  if (f->byId) {
    if ((DWORD)GetWindowLongPtrA(hwnd, GWLP_ID) != f->id) return TRUE;
  } else {
    if (f->className && lstrcmpiA(ClassOf(hwnd).c_str(), f->className) != 0) return TRUE;
    if (f->text && ReadText(hwnd) != f->text) return TRUE;
    // Counts down only on windows that passed the filters. With index 2 the first two matches see
    // 2 and 1 and are skipped; the third sees 0 and is taken.
    if (f->index-- > 0) return TRUE;
  }
  f->found = hwnd;
  return FALSE;
}

// Memory for a message's buffer in the process that owns hwnd (or in this one).
class RemoteBuffer {
 public:
  // On failure address_ stays null, so callers check address() before using it. In this process
  // plain heap memory is enough.
  RemoteBuffer(HWND hwnd, size_t size) : size_(size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == GetCurrentProcessId()) {
      local_.resize(size);
      address_ = local_.data();
      return;
    }
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~RemoteBuffer() {
    if (process_) {
      // MEM_RELEASE requires size 0 and frees the whole reservation; it needs the process handle,
      // so that is closed afterwards.
      if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
      CloseHandle(process_);
    }
  }
  void* address() const { return address_; }
  bool Write(size_t offset, const void* data, size_t n) {
    if (!address_ || offset + n > size_) return false;
    // With address_ set, a null process_ means the buffer is local_.
    if (!process_) {
      memcpy(local_.data() + offset, data, n);
      return true;
    }
    SIZE_T done = 0;
    return WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, n, &done) && done == n;
  }
  bool Read(size_t offset, void* data, size_t n) {
    if (!address_ || offset + n > size_) return false;
    if (!process_) {
      memcpy(data, local_.data() + offset, n);
      return true;
    }
    SIZE_T done = 0;
    return ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, n, &done) && done == n;
  }

 private:
  size_t size_;
  HANDLE process_ = nullptr;
  // Valid in the process that owns the window, so for another process it must not be dereferenced
  // here. For a local buffer it points into local_, which must not be resized after construction.
  void* address_ = nullptr;
  std::vector<char> local_;
};

}  // namespace

// ---- programs ----

Program::~Program() {
  if (Running()) Terminate();
  if (process_) CloseHandle(process_);
}

bool Program::Start(const std::string& exePath, const std::string& arguments, const std::string& workingFolder) {
  std::string command = "\"" + exePath + "\"";
  if (!arguments.empty()) command += " " + arguments;
  std::string folder = workingFolder;
  // "C:\app\a.exe" gives "C:\app". A path without a slash leaves the folder empty, and the program
  // inherits this process's current folder.
  if (folder.empty()) {
    size_t slash = exePath.find_last_of("\\/");
    if (slash != std::string::npos) folder = exePath.substr(0, slash);
  }
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  // CreateProcess takes the command line as a writable, terminated buffer, hence the copy.
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.empty() ? nullptr : folder.c_str(),
                      &si, &pi))
    return false;
  CloseHandle(pi.hThread);
  process_ = pi.hProcess;
  pid_ = pi.dwProcessId;
  // The result is ignored: Start succeeds even if the program is not idle in time.
  WaitForInputIdle(process_, 10000);
  return true;
}

bool Program::Running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool Program::WaitForExit(DWORD milliseconds, DWORD* code) {
  if (!process_) return false;
  // Polls with a zero time-out inside WaitFor, so this thread's messages are still handled. *code
  // is left untouched if the program does not end in time.
  bool ended = WaitFor([&] { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }, milliseconds);
  if (ended && code) GetExitCodeProcess(process_, code);
  return ended;
}

void Program::Terminate(UINT code) {
  if (!process_) return;
  TerminateProcess(process_, code);
  // TerminateProcess only starts the ending; the wait lets Running() report false afterwards,
  // unless it takes over 5 s.
  WaitForSingleObject(process_, 5000);
}

HWND Program::WaitForWindow(const std::string& title, DWORD milliseconds, const char* className) const {
  HWND found = nullptr;
  // The title is always a criterion here: an empty one matches only windows whose text reads as
  // empty.
  WaitFor([&] { return (found = FindTopWindow(pid_, title.c_str(), className)) != nullptr; }, milliseconds);
  return found;
}

std::vector<HWND> Program::TopWindows() const {
  std::vector<HWND> all;
  FindTop f = {pid_, nullptr, nullptr, &all, nullptr};
  EnumWindows(FindTopProc, reinterpret_cast<LPARAM>(&f));
  return all;
}

// ---- finding ----

std::string ClassOf(HWND hwnd) {
  char name[256] = "";
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

HWND FindTopWindow(DWORD pid, const char* title, const char* className) {
  FindTop f = {pid, title, className, nullptr, nullptr};
  // EnumWindows also returns FALSE when the callback stops it, so f.found alone tells the outcome.
  EnumWindows(FindTopProc, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

HWND FindChild(HWND parent, const char* className, const char* text, int index) {
  FindKid f = {className, text, index, 0, false, nullptr};
  EnumChildWindows(parent, FindKidProc, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

HWND FindChildById(HWND parent, DWORD id) {
  FindKid f = {nullptr, nullptr, 0, id, true, nullptr};
  EnumChildWindows(parent, FindKidProc, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

// ---- texts and lists ----

std::string ReadText(HWND hwnd) {
  DWORD_PTR length = 0;
  // The time-out keeps a hung window from blocking the test; a failure looks the same as an empty
  // text.
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return std::string();
  std::wstring buffer(length + 1, L'\0');
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&buffer[0]), SMTO_ABORTIFHUNG,
                           2000, &got))
    return std::string();
  return Narrow(buffer.c_str(), (int)got);
}

bool WriteText(HWND hwnd, const std::string& text) {
  std::wstring w = Wide(text);
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(w.c_str())) != 0;
}

int ListViewRowCount(HWND list) { return (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); }

std::string ListViewCell(HWND list, int row, int column) {
  const int chars = 2048;
  // The system does not translate list view message pointers between processes, so one block holds
  // the LVITEMW followed by room for 2048 characters.
  RemoteBuffer buffer(list, sizeof(LVITEMW) + chars * sizeof(wchar_t));
  if (!buffer.address()) return std::string();
  LVITEMW item = {};
  item.iSubItem = column;
  item.cchTextMax = chars;
  // Must be an address in the owning process, since the control writes the text through it.
  item.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(buffer.address()) + sizeof(LVITEMW));
  wchar_t zero = 0;
  buffer.Write(0, &item, sizeof item);
  buffer.Write(sizeof item, &zero, sizeof zero);
  int n = (int)SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(buffer.address()));
  if (n <= 0) return std::string();
  std::wstring text(n, L'\0');
  buffer.Read(sizeof item, &text[0], n * sizeof(wchar_t));
  return Narrow(text.c_str(), n);
}

// Starting at -1 searches from the first row; the result is -1 when no row is selected.
int ListViewSelectedRow(HWND list) { return (int)SendMessageW(list, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED); }

int ListBoxCount(HWND list) { return (int)SendMessageW(list, LB_GETCOUNT, 0, 0); }

std::string ListBoxText(HWND list, int index) {
  int n = (int)SendMessageW(list, LB_GETTEXTLEN, index, 0);
  if (n < 0) return std::string();
  // LB_GETTEXTLEN leaves out the terminator that LB_GETTEXT writes, hence the extra character.
  std::wstring text(n + 1, L'\0');
  n = (int)SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
  return Narrow(text.c_str(), n);
}

int ComboCount(HWND combo) { return (int)SendMessageW(combo, CB_GETCOUNT, 0, 0); }

std::string ComboText(HWND combo, int index) {
  int n = (int)SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
  if (n < 0) return std::string();
  std::wstring text(n + 1, L'\0');
  n = (int)SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
  return Narrow(text.c_str(), n);
}

// ---- message boxes ----

HWND WaitForMessageBox(DWORD pid, DWORD milliseconds) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        found = FindTopWindow(pid, nullptr, "#32770");
        return found && IsWindowVisible(found);
      },
      milliseconds);
  // After a time-out found may still hold a hidden dialog, so visibility is checked again.
  return found && IsWindowVisible(found) ? found : nullptr;
}

std::string MessageBoxText(HWND box) {
  HWND text = FindChildById(box, 0xFFFF);
  if (text) return ReadText(text);
  // Without that control, the first Static with a non-empty text is used; the loop ends when
  // FindChild runs out of them.
  for (int i = 0;; ++i) {
    HWND s = FindChild(box, "Static", nullptr, i);
    if (!s) return std::string();
    std::string t = ReadText(s);
    if (!t.empty()) return t;
  }
}

bool AnswerMessageBox(HWND box, int buttonId) {
  HWND button = FindChildById(box, (DWORD)buttonId);
  if (!button) return false;
  // Posted, not sent, so the call returns even if the command's handler opens another box.
  if (!PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button))) return false;
  return WaitFor([box] { return !IsWindow(box) || !IsWindowVisible(box); }, 5000);
}

// ---- screenshots ----

bool Screenshot(const std::string& path, HWND hwnd) {
  RECT r = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // The pixels come from the screen, so whatever covers the window is in the picture too.
  if (hwnd) GetWindowRect(hwnd, &r);
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;  // bottom-up, as BMP files store it
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // GDI may batch drawing; it must be finished before bits is read directly.
  GdiFlush();
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, stored as 16.
  DWORD stride = ((DWORD)w * 3 + 3) & ~3u;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  // A 24-bit image has no colour table, so the pixels follow the two headers directly.
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + stride * h;
  bi.bmiHeader.biSizeImage = stride * h;
  bool ok = false;
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f != INVALID_HANDLE_VALUE) {
    DWORD n = 0;
    ok = WriteFile(f, &file, sizeof file, &n, nullptr) && WriteFile(f, &bi.bmiHeader, sizeof bi.bmiHeader, &n, nullptr) &&
         WriteFile(f, bits, stride * h, &n, nullptr);
    CloseHandle(f);
  }
  // A bitmap cannot be deleted while selected into a device context, so the old one goes back
  // first.
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return ok;
}

COLORREF ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  // Gives CLR_INVALID for a point outside the screen.
  COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return c;
}

}  // namespace guidriver
