// Window definitions: plain data that a program declares as constants and hands to LoadWindow.
//
// Example (designated initialisers in declaration order):
//
//   const fw::ControlDef kMainControls[] = {
//     {.id = 0x16010002, .kind = fw::Kind::Label, .name = "标签1", .x = 8, .y = 8, .w = 80, .h = 24},
//   };
//   const fw::EventBinding kMainEvents[] = {
//     {0x06010000, fw::ev::Created, OnMainWindowCreated},
//   };
//   const fw::WindowDef kMainWindow = {
//     .id = 0x52010001, .object = 0x06010000, .name = "MainWindow", .title = "Vantiro",
//     .x = 50, .y = 50, .w = 1199, .h = 600, .shown = true, .backColor = RGB(2, 2, 2),
//     .frameless = true, .controls = kMainControls, .events = kMainEvents,
//   };
#pragma once
#include <windows.h>

#include <cstddef>

#include "fw/event.h"
#include "fw/ids.h"

namespace fw {

// A read-only array given by the definitions: built from a C array, or empty.
template <class T>
struct List {
  const T* items = nullptr;
  size_t count = 0;
  constexpr List() = default;
  constexpr List(const T* p, size_t n) : items(p), count(n) {}
  template <size_t N>
  constexpr List(const T (&array)[N]) : items(array), count(N) {}
  const T* begin() const { return items; }
  const T* end() const { return items + count; }
};

// Bytes carried by the program (pictures, icons): pointer and length. A definition's bytes, like its
// lists, stay where they are while a window made from it is loaded (a window's background picture
// is decoded from them when the window is first painted).
struct Bytes {
  const void* data = nullptr;
  size_t size = 0;
  constexpr Bytes() = default;
  constexpr Bytes(const void* p, size_t n) : data(p), size(n) {}
  template <size_t N>
  constexpr Bytes(const unsigned char (&array)[N]) : data(array), size(N) {}
  bool empty() const { return !data || !size; }
};

struct FontDef {
  const char* face = nullptr;  // nullptr = the framework's default ("宋体")
  int size = 0;                // pixels (character height); 0 = 12
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct ColumnDef {
  const char* caption = "";
  int width = 100;
};

// Default colour marker: the kind's own default.
constexpr COLORREF kDefaultColor = 0xFFFFFFFFu;

// Kind-specific style bits of ControlDef::style.
namespace style {
constexpr unsigned Multiline = 1u << 0;    // edit box
constexpr unsigned ReadOnly = 1u << 1;     // edit box
constexpr unsigned VScroll = 1u << 2;      // edit box, list view
constexpr unsigned HScroll = 1u << 3;      // edit box
constexpr unsigned Password = 1u << 4;     // edit box
constexpr unsigned Border = 1u << 5;       // label, picture box, canvas, edit box: a thin border
constexpr unsigned Vertical = 1u << 6;     // progress bar, slider bar
constexpr unsigned Stretch = 1u << 7;      // picture box, label picture: stretch the picture to the control
constexpr unsigned Centre = 1u << 8;       // label, transparent label: centred text (default left)
constexpr unsigned Right = 1u << 9;        // label, transparent label: right-aligned text
constexpr unsigned VCentre = 1u << 10;     // label, transparent label: vertically centred one-line text
constexpr unsigned NoHeader = 1u << 11;    // list view: no column header
constexpr unsigned GridLines = 1u << 12;   // list view
constexpr unsigned Save = 1u << 13;        // common dialog: save instead of open
}  // namespace style

struct ControlDef {
  ControlId id = 0;
  Kind kind = Kind::Label;
  const char* name = "";       // the definition's name (source in UTF-8, program text in code page 936)
  ControlId parent = 0;        // 0 = the window; else a container control (picture box, shape box, tab control)
  int x = 0, y = 0, w = 0, h = 0;
  bool shown = true;
  bool disabled = false;
  const char* tag = "";        // property 4
  Cursor cursor = Cursor::Default;
  const char* text = "";       // text/caption; timer: unused; common dialog: filter; hosted control: its
                               // registered class name; tab control: page captions separated by '|'
  Bytes picture;               // picture box, image button (normal), label background, surface background,
                               // sprite template, slider bar track
  Bytes picture2;              // image button hover/pressed; slider bar played part
  Bytes picture3;              // slider bar knob
  FontDef font;
  COLORREF textColor = kDefaultColor;
  COLORREF backColor = kDefaultColor;
  unsigned style = 0;          // style:: bits
  int interval = 0;            // timer: milliseconds (0 = stopped)
  int page = 0;                // a control whose parent is a tab control: its page (0-based)
  int minimum = 0, maximum = 100, value = 0;  // progress bar and slider bar range and start value
  int gradientMode = 0;        // label: property 20
  COLORREF gradient[3] = {0, 0, 0};  // label: properties 21-23
  List<ColumnDef> columns;     // list view
  const char* dialogTitle = "";  // common dialog
};

// Menu item flags.
namespace menu {
constexpr unsigned Hidden = 1u << 0;    // left out of the menu with everything under it
constexpr unsigned Disabled = 1u << 1;
constexpr unsigned Checked = 1u << 2;
}  // namespace menu

// One item of a window's menu, in menu order. Level 0 items are the menu's roots (a level 0 item
// that is not hidden appears on the window's menu bar); level 1 and 2 items belong to the last item
// of the level above. A caption "-" is a separator.
struct MenuItemDef {
  MenuId id = 0;
  int level = 0;
  unsigned flags = 0;          // menu:: bits
  const char* caption = "";
  Handler handler = nullptr;   // selection; Event::control is the item's MenuId
  const char* name = "";
};

// Binds one event of the window (control = the window's ObjectId), of a control or of a menu item
// to a handler.
struct EventBinding {
  uint32_t control = 0;
  int event = 0;
  Handler handler = nullptr;
};

struct WindowDef {
  WindowId id = 0;
  ObjectId object = kFirstWindowObject;
  const char* name = "";       // the definition's name
  const char* title = "";
  int x = 50, y = 50, w = 0, h = 0;
  bool shown = true;
  COLORREF backColor = kDefaultColor;   // kDefaultColor = the system's button face colour
  Bytes picture;               // background picture (property 11), stretched over the client area
  Bytes icon;                  // .ico bytes; empty = no icon of its own
  int alpha = 255;             // below 255: layered window with this alpha at load
  bool frameless = false;      // no caption and no border (a popup window)
  bool toolWindow = false;     // no task-bar button
  bool minimizeBox = true;     // captioned windows
  bool maximizeBox = false;
  bool resizable = false;      // sizing border
  bool topMost = false;
  bool dragAnywhere = false;   // property 27 at load
  List<ControlDef> controls;
  List<MenuItemDef> menu;
  List<EventBinding> events;
};

}  // namespace fw
