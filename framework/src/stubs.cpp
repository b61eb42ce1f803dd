// Temporary definitions so that programs link while the framework is being filled in.
#include "fw/fw.h"

namespace fw {
// Fails without looking at the definition, in line with IsWindowLoaded and WindowHandle below,
// which report no window for any identifier.
bool LoadWindow(const WindowDef&, WindowId) { return false; }
void UnloadWindow(WindowId) {}
bool IsWindowLoaded(WindowId) { return false; }
HWND WindowHandle(WindowId) { return nullptr; }
HWND ControlHandle(WindowId, uint32_t) { return nullptr; }
// Leaves both outputs unwritten, so callers must test the result before reading them.
bool FindControlByHandle(HWND, WindowId*, uint32_t*) { return false; }
ControlId FindControlByName(WindowId, const char*) { return 0; }
ObjectId WindowObject(WindowId) { return 0; }
// Gives 0 even after SetProperty, which discards its value; GetText and SetText behave alike, with
// empty text.
int GetProperty(WindowId, uint32_t, int) { return 0; }
void SetProperty(WindowId, uint32_t, int, int) {}
std::string GetText(WindowId, uint32_t, int) { return std::string(); }
void SetText(WindowId, uint32_t, int, const std::string&) {}
void SetPicture(WindowId, uint32_t, int, const void*, size_t) {}
void Focus(WindowId, uint32_t) {}
void SetHandler(WindowId, uint32_t, int, Handler) {}
// Null even after SetHandler, which stores nothing; RaiseEvent likewise calls no handler and
// returns 0.
Handler GetHandler(WindowId, uint32_t, int) { return nullptr; }
int RaiseEvent(WindowId, uint32_t, int, Event) { return 0; }
ControlId CopyControl(WindowId, ControlId) { return 0; }
void DestroyControl(WindowId, ControlId) {}
int ShowFileDialog(WindowId, ControlId) { return 0; }
void AddBalloonTip(WindowId, ControlId, WindowId, ControlId, const std::string&, int) {}
void RegisterDropTarget(WindowId, ControlId, HWND) {}
// Neither callback is kept or called, so HostedObject has no object to return.
void RegisterHostedControl(const char*, HostedFactory, HostedDestroy) {}
void* HostedObject(WindowId, ControlId) { return nullptr; }
// This and ScreenHeight measure the primary screen only.
int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }
// Zero-initialised, so a failed query yields an empty rectangle, not random numbers.
RECT WorkArea() { RECT r{}; SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0); return r; }
// With this empty result, a bare file name appended to it is resolved against the current
// directory.
std::string ProgramFolder() { return std::string(); }
std::string ProgramFileName() { return std::string(); }
std::string CurrentDirectory() { return std::string(); }
COLORREF DefaultBackColor() { return GetSysColor(COLOR_BTNFACE); }

// -1 cannot be taken for a row index, whereas 0 could mean the first row.
int InsertRow(WindowId, ControlId, int, const std::vector<std::string>&) { return -1; }
int RowCount(WindowId, ControlId) { return 0; }
std::string GetCell(WindowId, ControlId, int, int) { return std::string(); }
void SetCell(WindowId, ControlId, int, int, const std::string&) {}
void DeleteRow(WindowId, ControlId, int) {}
void DeleteAllRows(WindowId, ControlId) {}
int ColumnCount(WindowId, ControlId) { return 0; }
// The column is dropped, so ColumnCount stays 0 afterwards.
void AddColumn(WindowId, ControlId, const std::string&, int) {}

MenuId PopupMenu(WindowId, MenuId, int, int) { return 0; }
HMENU BuildPopupMenu(WindowId, MenuId) { return nullptr; }
HMENU MenuBar(WindowId) { return nullptr; }

void SurfaceClear(WindowId, ControlId) {}
void SurfaceFillRect(WindowId, ControlId, int, int, int, int) {}
// Creates nothing; GetSprite then answers 0 for every field, and the other sprite calls ignore the
// number they are given.
int CreateSprite(WindowId, ControlId, WindowId, ControlId, int, int, bool) { return 0; }
int GetSprite(WindowId, ControlId, int, SpriteField) { return 0; }
void MoveSprite(WindowId, ControlId, int, int, int) {}
void SetSpritePicture(WindowId, ControlId, int, const void*, size_t) {}
void ShowSprite(WindowId, ControlId, int, bool) {}

void CanvasClear(WindowId, ControlId) {}
// The picture calls below accept any number, so this 0 can be passed on to them without a check.
int CanvasLoadPicture(WindowId, ControlId, const void*, size_t) { return 0; }
void CanvasFreePicture(int) {}
int PictureWidth(int) { return 0; }
int PictureHeight(int) { return 0; }
void CanvasDrawPicture(WindowId, ControlId, int, int, int, int, int) {}
void CanvasRectangle(WindowId, ControlId, int, int, int, int) {}
void CanvasLine(WindowId, ControlId, int, int, int, int) {}
void CanvasGradientRect(WindowId, ControlId, int, int, int, int, int, COLORREF, COLORREF) {}
int CanvasTextWidth(WindowId, ControlId, const std::string&) { return 0; }
int CanvasTextHeight(WindowId, ControlId, const std::string&) { return 0; }
void CanvasWriteText(WindowId, ControlId, int, int, const std::string&) {}
void CanvasCopyTo(WindowId, ControlId, WindowId, ControlId) {}
// Callers that draw for themselves must be ready for a null device context.
HDC CanvasDC(WindowId, ControlId) { return nullptr; }
void CanvasRefresh(WindowId, ControlId) {}
// 0 is also the COLORREF of black, so the result cannot be told from a black pixel.
COLORREF CanvasPixel(WindowId, ControlId, int, int) { return 0; }

// The routine is not kept, so EndProgram below exits without running it.
void SetExitRoutine(ExitRoutine) {}
// Returns at once, so a program that ends when its message loop does will end immediately with
// code 0.
int RunMessageLoop() { return 0; }
// Ends the process for real and does not return to the caller.
void EndProgram(int code) { ExitProcess(code); }
// Shows a real message box; an empty title is passed on as it is, with no other caption put in its
// place.
int ShowMessageBox(const std::string& text, const std::string& title, UINT style, HWND owner) {
  return MessageBoxA(owner, text.c_str(), title.c_str(), style);
}
// The entry never runs; null and the false of StartDetachedThread tell the caller so.
HANDLE StartThread(ThreadEntry) { return nullptr; }
HANDLE StartThread(ThreadEntryWithArg, void*) { return nullptr; }
bool StartDetachedThread(ThreadEntry) { return false; }
// Returns without pausing or dispatching messages, so a loop that polls with it runs at full
// speed.
void Wait(DWORD) {}
void ProcessPendingMessages() {}
// Blocks without dispatching messages: this thread's windows do not respond until h is signalled
// or ms runs out.
DWORD WaitForObject(HANDLE h, DWORD ms) { return WaitForSingleObject(h, ms); }
int AddHotKey(WindowId, ControlId, UINT, UINT) { return 0; }
void RemoveHotKey(WindowId, int) {}
// Calling it again with the same procedure and id only replaces the reference data.
bool SubclassWindow(HWND h, SUBCLASSPROC p, UINT_PTR id, DWORD_PTR ref) { return SetWindowSubclass(h, p, id, ref); }
bool RemoveSubclass(HWND h, SUBCLASSPROC p, UINT_PTR id) { return RemoveWindowSubclass(h, p, id); }
// Meant to be called from inside a subclass procedure, to pass the message to the next one in the
// chain.
LRESULT DefaultSubclassProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefSubclassProc(h, m, w, l); }
std::string ReadInternetFile(const std::string&) { return std::string(); }
// Looks the same to callers as a pattern that matches nothing.
std::vector<std::string> FindFiles(const std::string&, bool) { return {}; }
bool FileExists(const std::string&) { return false; }
bool FolderExists(const std::string&) { return false; }
std::string BrowseForFolder(const std::string&, HWND) { return std::string(); }
bool ShellOpen(const std::string&, const std::string&) { return false; }
bool OpenFolderWindow(const std::string&) { return false; }
// Hands back the caller's fallback, as for a key that does not exist.
std::string ReadIniText(const std::string&, const std::string&, const std::string&, const std::string& f) { return f; }
bool WriteIniText(const std::string&, const std::string&, const std::string&, const std::string&) { return false; }
// Clearing ok lets callers tell this empty result from an empty file; ok may be null.
std::string ReadWholeFile(const std::string&, bool* ok) { if (ok) *ok = false; return std::string(); }
bool WriteWholeFile(const std::string&, const std::string&) { return false; }
bool SetClipboardText(const std::string&) { return false; }
std::string GetClipboardText() { return std::string(); }
HWND WindowUnderCursor() { return nullptr; }
bool SetWindowAlpha(HWND, int) { return false; }
bool SetWindowAlpha(WindowId, int) { return false; }
// -1 lies outside the 0 to 255 range, so it is not mistaken for a fully transparent window.
int GetWindowAlpha(HWND) { return -1; }
int GetWindowAlpha(WindowId) { return -1; }
PictureFormat DetectPictureFormat(const void*, size_t) { return PictureFormat::Unknown; }
// out must not be null; it is reset so that no earlier picture remains in it after the failure.
bool DecodePicture(const void*, size_t, DecodedPicture* out) { *out = DecodedPicture(); return false; }
// The size outputs stay untouched, so callers should set them beforehand, as PictureImage does
// with 0; its Load turns the null into false.
HBITMAP DecodePictureToBitmap(const void*, size_t, AlphaMode, int*, int*) { return nullptr; }
HBITMAP MakeBitmap(const DecodedPicture&, AlphaMode) { return nullptr; }
// Empty text is also what a torrent without an info dictionary gives.
std::string TorrentInfoHash(const std::string&) { return std::string(); }
}  // namespace fw
