// Loading windows from their definitions, finding them, and reading and writing properties.
//
// Every call may be made from any thread: a call from a thread other than the one that loaded the
// window is carried out on the window's own thread (sent, so it returns when done).
// Texts are code page 936 byte strings; an unknown window, control or property reads as 0 / "".
#pragma once
#include <windows.h>

#include <string>

#include "fw/event.h"
#include "fw/window_def.h"

namespace fw {

// Creates the window and its controls from the definition and raises its Created event (while
// loading); shows it when the definition says so. owner: a loaded window that owns this one, or 0.
// No modal loop. Loading a window that is already loaded does nothing and succeeds.
bool LoadWindow(const WindowDef& def, WindowId owner = 0);

// The program's catalogue of definitions: the program registers its windows' definitions once at
// start, and code below the definitions loads a window by its identifier alone. Registering a
// definition with the identifier of an earlier one replaces it.
void RegisterWindowDef(const WindowDef& def);
// Loads the registered definition of `window`; false when none is registered or loading fails.
bool LoadWindow(WindowId window, WindowId owner = 0);

// Destroys a loaded window (and the windows it owns). Takes effect once the running handler has
// returned to the message loop; works from any thread.
void UnloadWindow(WindowId window);

bool IsWindowLoaded(WindowId window);

// Window handles; nullptr when unknown. ControlHandle(window, objectId) is the window's handle.
HWND WindowHandle(WindowId window);
HWND ControlHandle(WindowId window, uint32_t control);

// The window and control a handle belongs to (control = the window's ObjectId for the window).
bool FindControlByHandle(HWND hwnd, WindowId* window, uint32_t* control);
// A control by its definition name (first match), 0 when none.
ControlId FindControlByName(WindowId window, const char* name);
// The window's ObjectId.
ObjectId WindowObject(WindowId window);

// Numeric and text properties (fw::prop numbers). control may be the window's ObjectId or a MenuId.
int GetProperty(WindowId window, uint32_t control, int property);
void SetProperty(WindowId window, uint32_t control, int property, int value);
std::string GetText(WindowId window, uint32_t control, int property = prop::Text);
void SetText(WindowId window, uint32_t control, int property, const std::string& text);
inline void SetText(WindowId window, uint32_t control, const std::string& text) {
  SetText(window, control, prop::Text, text);
}
// Picture properties take the picture bytes (PNG, JPEG or BMP); empty bytes remove the picture.
// Bytes that do not decode leave the control without a picture.
void SetPicture(WindowId window, uint32_t control, int property, const void* data, size_t size);
inline void SetPicture(WindowId window, uint32_t control, int property, const std::string& bytes) {
  SetPicture(window, control, property, bytes.data(), bytes.size());
}

// Shorthands for the common properties.
inline bool IsVisible(WindowId w, uint32_t c) { return GetProperty(w, c, prop::Visible) != 0; }
inline void SetVisible(WindowId w, uint32_t c, bool shown) { SetProperty(w, c, prop::Visible, shown ? 1 : 0); }

// Gives the keyboard focus to the window (control = its ObjectId or 0) or a control.
void Focus(WindowId window, uint32_t control = 0);

// Under wine without a window manager a window that takes the focus comes to lie over the windows
// it owns; the framework puts them back at once and looks again for this long afterwards (see
// README, "Under wine"). Input meant for an owned window is safe once the window order has kept
// still for longer.
constexpr unsigned kOwnedWindowsRecheckMs = 200;

// Event bindings can be changed at run time; a null handler removes the binding.
void SetHandler(WindowId window, uint32_t control, int event, Handler handler);
Handler GetHandler(WindowId window, uint32_t control, int event);
// Raises an event of a control as the framework does (used by hosted controls for their events).
// Returns the Event::result the handler left (0 when nothing is bound).
int RaiseEvent(WindowId window, uint32_t control, int event, Event params = Event());

// Copies a control (canvas and others): same kind, size, colours, font, pictures and event bindings,
// a new identifier, not shown. Returns the new identifier, 0 on failure.
ControlId CopyControl(WindowId window, ControlId source);
// Removes a control made by CopyControl or from the definition.
void DestroyControl(WindowId window, ControlId control);

// Common dialog: shows the dialog of the control (type, filter, file name properties); returns 1
// when a file was chosen (its path is then the file-name property), 0 otherwise.
int ShowFileDialog(WindowId window, ControlId dialog);

// Balloon tip: registers a tip text for a target control (any window). arg is kept, not used.
void AddBalloonTip(WindowId window, ControlId tip, WindowId targetWindow, ControlId target,
                   const std::string& text, int arg = -1);

// Drop target: files dropped on hwnd (normally the window's own handle) raise the drop target's
// FileDropped event with the path.
void RegisterDropTarget(WindowId window, ControlId dropTarget, HWND hwnd);

// Hosted controls: the program registers a factory under a class name; a HostedControl whose
// definition text is that name gets its real control created inside the host window by the
// factory, which returns an object pointer the program uses (HostedObject). The framework keeps
// the first child of the host window sized to the host.
using HostedFactory = void* (*)(HWND host, WindowId window, ControlId control);
using HostedDestroy = void (*)(void* object);
void RegisterHostedControl(const char* className, HostedFactory factory, HostedDestroy destroy = nullptr);
void* HostedObject(WindowId window, ControlId control);

// Screen and program places.
int ScreenWidth();
int ScreenHeight();
RECT WorkArea();
std::string ProgramFolder();      // the folder of the running program, no closing separator
std::string ProgramFileName();    // file name of the running program ("Vantiro.exe")
std::string CurrentDirectory();   // no closing separator

// The default back colour of windows and labels (the system's button face colour).
COLORREF DefaultBackColor();

}  // namespace fw
