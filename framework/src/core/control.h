// The base class of every control kind: the definition record, the common properties (place,
// tag, visibility, disabled state), the framework's subclass that raises the common mouse and key
// events, and the hooks the kinds override.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "fw/event.h"
#include "fw/window_def.h"

namespace fw {
namespace detail {

class Window;

class Control {
 public:
  Control(Window* window, const ControlDef& def);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Makes the control's window (if its kind has one) inside parent. Called once.
  bool Create(HWND parent);

  ControlId id() const { return def_.id; }
  Kind kind() const { return def_.kind; }
  const ControlDef& def() const { return def_; }
  Window* window() const { return window_; }
  HWND hwnd() const { return hwnd_; }
  ControlId parentId() const { return def_.parent; }

  // Properties: each kind answers its own numbers first, then the common ones apply.
  int GetInt(int property);
  void SetInt(int property, int value);
  std::string GetString(int property);
  void SetString(int property, const std::string& text);
  void SetBytes(int property, const std::string& bytes);

  // Own visibility flag (property 5) and whether a container hides it (tab pages).
  bool shown() const { return shown_; }
  void SetShown(bool shown);
  void SetPageHidden(bool hidden);

  // Notifications routed from the parent window.
  virtual bool OnCommand(WORD /*code*/) { return false; }
  virtual bool OnNotify(NMHDR* /*header*/, LRESULT* /*result*/) { return false; }
  virtual bool OnScroll(UINT /*message*/, WPARAM /*wParam*/) { return false; }
  // Colours of a standard control (edit boxes, buttons): a brush, or nullptr for the default.
  virtual HBRUSH OnCtlColor(HDC /*dc*/) { return nullptr; }
  virtual void OnTimerTick() {}
  // Paints what a child of this control shows behind itself; origin = where the child's area
  // starts in this control's client coordinates. The default looks through to the parent.
  virtual void PaintBackgroundFor(HDC dc, POINT origin);
  // True for a control that lets what lies below it show through (WS_EX_TRANSPARENT) and draws
  // something of its own over it, which it paints again when what lies below repaints.
  virtual bool DrawsOverSiblings() { return false; }
  // Takes over the current settings of the control it is copied from (CopyControl).
  virtual void CopyStateFrom(Control* /*source*/) {}
  // Called when the control is about to be destroyed with its window.
  virtual void OnDestroy() {}

  // Raises an event of this control (Event's window, control, event and hwnd are filled in).
  int Raise(int event, Event& e);

 protected:
  // Kinds with a window make it here (WS_CHILD; shown by the framework afterwards).
  virtual HWND CreateHandle(HWND /*parent*/, DWORD baseStyle) { (void)baseStyle; return nullptr; }
  virtual bool GetKindInt(int /*property*/, int* /*value*/) { return false; }
  virtual bool SetKindInt(int /*property*/, int /*value*/) { return false; }
  virtual bool GetKindString(int /*property*/, std::string* /*text*/) { return false; }
  virtual bool SetKindString(int /*property*/, const std::string& /*text*/) { return false; }
  virtual bool SetKindBytes(int /*property*/, const std::string& /*bytes*/) { return false; }
  // Messages seen by the framework's subclass before the common handling; return true (and set
  // *result) to consume one.
  virtual bool OnMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* /*result*/) {
    return false;
  }
  virtual void OnResized() {}
  // Kinds that act on a press and its release (picture buttons drawn on a surface) hold the mouse
  // from the press until the release, so that the release reaches them even when the press's
  // handler changes what lies under the pointer; while held, moves outside the control are not
  // passed on (as without the hold).
  void HoldMouseOnPress() { holdsOnPress_ = true; }
  // A font made from the definition (shared by the kind's drawing), created on first use.
  HFONT font();
  void Invalidate(bool erase = true);

  Window* window_;
  ControlDef def_;
  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR refData);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  // The hold of HoldMouseOnPress for a mouse message; false: the message is not passed on.
  bool HoldMouse(UINT message, LPARAM lParam);
  void ApplyVisibility();
  RECT PlaceInParent() const;

  std::string tag_;
  bool shown_ = true;
  bool pageHidden_ = false;
  bool disabled_ = false;
  RECT rect_ = {};          // place of a control without a window
  HFONT font_ = nullptr;    // the shared font of the definition (not owned)
  bool mouseTracked_ = false;
  bool holdsOnPress_ = false;  // HoldMouseOnPress was asked for
  bool holding_ = false;       // the mouse is held since a press
};

// Makes the control object of a definition's kind.
std::unique_ptr<Control> MakeControl(Window* window, const ControlDef& def);

}  // namespace detail
}  // namespace fw
