// A loaded framework window: its handle, controls, event bindings, menu state, timers and hot
// keys, and the window procedure that turns messages into events.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/control.h"
#include "fw/window_def.h"
#include "menu/menu_state.h"
#include "picture/picture_image.h"

namespace fw {
namespace detail {

class Window {
 public:
  static constexpr const char* kClassName = "VantiroFrameworkWindow";

  explicit Window(const WindowDef& def);
  ~Window();

  // Creates the window and its controls and raises Created; false when the window cannot be made.
  bool Load(HWND owner);

  WindowId id() const { return def_.id; }
  ObjectId object() const { return def_.object; }
  HWND hwnd() const { return hwnd_; }
  const WindowDef& def() const { return def_; }
  const std::string& title() const { return title_; }

  Control* FindControl(uint32_t id) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  Control* FindControlByName(const char* name) const;
  HWND ParentHandleFor(ControlId parent) const;

  // Window properties (addressed with the object id).
  int GetInt(int property);
  void SetInt(int property, int value);
  std::string GetString(int property);
  void SetString(int property, const std::string& text);
  void SetBytes(int property, const std::string& bytes);

  // Event bindings.
  void Bind(uint32_t control, int event, Handler handler);
  Handler Binding(uint32_t control, int event) const;
  // Raises an event; fills in window, control and event. Returns Event::result.
  int Raise(uint32_t control, int event, Event& e);
  bool loading() const { return loading_; }

  // Controls made at run time.
  ControlId Copy(Control* source);
  void Destroy(Control* control);

  // Timers of timer controls; returns the timer identifier used with SetTimer.
  UINT_PTR TimerIdFor(Control* timer);
  // Hot keys reported to a label.
  int AddHotKey(Control* label, UINT modifiers, UINT key);
  void RemoveHotKey(int id);
  // While a popup menu of the window is up its keys are the menu's: the hot keys are let go and
  // taken again afterwards (keeping their identifiers).
  void SuspendHotKeys();
  void ResumeHotKeys();
  // Drop targets: files dropped on hwnd raise the control's event.
  void AddDropTarget(HWND hwnd, Control* target);
  bool HandleDrop(HWND hwnd, HDROP drop);

  // Notifications that a container control passes on from a control inside it.
  bool RouteFromContainer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return RouteNotification(message, wParam, lParam, result);
  }

  MenuState& menu() { return menu_; }
  void RefreshMenuBar();

  // Paints the window's back colour and picture; origin = where the painted area's top-left lies in
  // the window's client coordinates.
  void PaintBackground(HDC dc, POINT origin);
  COLORREF backColor() const { return backColor_; }

  static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // Owned windows (owned_windows.cpp). The visible windows (with hiddenToo all) this one owns,
  // directly or through windows it owns, top-most first.
  std::vector<HWND> OwnedWindows(bool hiddenToo = false) const;
  // All of them to the top of the window order, in their own order (topmost with a topmost owner).
  void RaiseOwnedWindows();
  // Those found below this window go back above it; its dialog boxes above the others.
  void KeepOwnedAbove();
  // Whether a dialog box (a message box, a common dialog) of this window's family is shown.
  bool ShowsDialogBox() const;
  // The focus moved into this window: what it owns goes back on top, and is checked for a while.
  void TookFocus();
  // Always on top (property 29), the windows it owns with it, above it.
  void SetTopMost(bool topMost);
  // Activated: a shown window is noted as the thread's last active one; a hidden one (the owner
  // of the message boxes) hands the activation on to it, once the activation has settled.
  void NoteActivation();
  void HandOnActivation();
  // Deactivated: the top owner of the window's family checks the order of what it owns for a
  // while (what took the activation may be a box of the family, shown from any thread).
  void LostActivation();

  // The owned windows' check timer (timer controls count up from 100).
  static constexpr UINT_PTR kOwnedCheckTimer = 0xF0F1;
  static constexpr UINT kOwnedCheckMs = 25;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  void CreateControls();
  void ApplyPlacement(int placement);
  void RaiseMouse(int event, WPARAM wParam, LPARAM lParam);
  void RaiseKey(int event, WPARAM wParam);
  void SetIcon(const Bytes& icon);
  void GiveIcons();  // hands the icons to the window when they are pending
  void KeepOwnedAboveOwner();
  void KeepDialogBoxesAbove();
  void CheckOwnedForAWhile();
  void OwnedCheckTick();
  void Cleanup();

  WindowDef def_;
  std::string title_;
  HWND hwnd_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::pair<uint32_t, int>, Handler> bindings_;
  MenuState menu_;
  HMENU menuBar_ = nullptr;
  COLORREF backColor_ = 0;
  PictureImage picture_;
  HICON bigIcon_ = nullptr, smallIcon_ = nullptr;  // shared icons of the definition (not owned)
  bool iconsPending_ = false;                       // not yet handed to the hidden window
  int placement_ = 1;            // 1 normal, 2 minimised, 3 maximised (kept here, see README)
  RECT normalRect_ = {};         // the place before maximising
  bool dragAnywhere_ = false;
  bool loading_ = true;
  bool creating_ = false;        // inside CreateWindowExA: a failed creation is freed by Load's caller
  bool firstActivated_ = false;
  bool placingOwned_ = false;    // the owned windows are being placed
  int ownedChecksLeft_ = 0;      // checks of the owned windows' order still due after a focus change
  std::map<UINT_PTR, Control*> timers_;
  UINT_PTR nextTimerId_ = 100;
  struct HotKey {
    Control* label;
    UINT modifiers, key;
  };
  std::map<int, HotKey> hotKeys_;
  std::map<HWND, Control*> dropTargets_;
  ControlId nextCopyId_ = 0x16FF0001;
};

}  // namespace detail
}  // namespace fw
