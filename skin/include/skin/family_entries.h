// The entries of a window record's control-family lists and of its status bar and docked
// children. Every family entry begins with the control's window handle (0 in a list's blank
// first entry); the skin engine relies on nothing else. A new entry has every field 0, as the
// blank entry does; the attach routines give the fields their values. The families extend their
// own entries.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

#include "drawing/drawing_object.h"
#include "skin/skin_list.h"
#include "skin/tool_tip.h"

namespace skin {

// A child stretched to the width of its window or panel when that is sized.
struct DockedChild {
  HWND Handle = nullptr;  // 0: a blank slot
  int32_t Top = 0;        // the child's y in the client area
};

// Push buttons, icon-and-text and image buttons, check boxes and radio buttons.
struct ButtonEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;  // the procedure before subclassing (also in Hw_hProc)
  int32_t Type = 0;            // 0 plain push button, 1 icon and text, 3 image, 4 radio, 5 check box
  drawing::Bytes Picture1;     // type 1: the icon; type 3: the first state picture
  drawing::Bytes Picture2;     // type 3: the second state picture
  drawing::Bytes Picture3;     // type 3: the third state picture
  drawing::Bytes Picture4;     // type 3: the fourth state picture
  int32_t IconLayout = 0;      // type 1: 0 icon above the caption, other: icon left of it
  std::string Text;            // the caption the painters draw
  int32_t Focused = 0;         // 1 between WM_SETFOCUS and WM_KILLFOCUS
  ToolTip Tip;                 // its window exists only once a tip text was given
  std::string FontName;        // caption font family
  int32_t FontSize = 0;        // caption em size in pixels
  int32_t FontStyle = 0;       // GDI+ font style bits
  int32_t Checked = 0;         // check boxes and radio buttons: the check state
};

struct EditEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;
  int32_t Focused = 0;     // 1 from WM_SETFOCUS to WM_KILLFOCUS
  int32_t ButtonDown = 0;  // 1 from WM_LBUTTONDOWN to WM_LBUTTONUP
};

struct ComboEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;
  int32_t Focused = 0;
};

// List boxes, list views, tree views, IP-address and date pickers, the lists of combo boxes.
struct ListEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;
  int32_t Focused = 0;
  int32_t Hovered = 0;
  int32_t ArrowKeyDown = 0;
};

struct TrackBarEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;
  int32_t Vertical = 0;  // TBS_VERT
  int32_t TickMode = 0;  // 0 top/left, 1 bottom/right, 2 both, 3 none
  int32_t Hovered = 0;
  int32_t SelRange = 0;  // TBS_ENABLESELRANGE
};

struct ProgressEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;
  int32_t Vertical = 0;  // PBS_VERTICAL when attached
};

struct UpDownEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;
  int32_t Hovered = 0;
  int32_t CursorHalf = 0;    // 0 top or left half, 1 bottom or right
  int32_t Pressed = 0;       // 1 from WM_LBUTTONDOWN to WM_LBUTTONUP
  int32_t Horizontal = 0;    // UDS_HORZ
  int32_t LastClickPos = 0;  // lParam of the latest button press or release
};

// List-view headers.
struct HeaderEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;
  int32_t MouseInside = 0;
  int32_t HotItem = 0;         // 1-based, 0 none
  int32_t PaintedHotItem = 0;
  int32_t HasButtons = 0;      // HDS_BUTTONS when attached
  int32_t PressedItem = 0;
  int32_t ButtonDown = 0;
  std::string FontName;
  int32_t FontStyle = 0;
  int32_t FontSize = 0;
  HIMAGELIST ImageList = nullptr;
};

// Common controls blitted onto the skin through a key colour.
struct ColorKeyEntry {
  HWND Handle = nullptr;
  WNDPROC PrevProc = nullptr;  // also in Kj_hProc
  COLORREF KeyColor = 0;
};

struct StaticEntry {
  HWND Handle = nullptr;
  int32_t ImageAlign = 0;  // 0 top-left, 1 right-bottom, 2 centred, 3 stretched
  int32_t Kind = 0;        // 1 text, 2 bitmap, 3 icon
  WNDPROC PrevProc = nullptr;
  std::string FontName;
  int32_t FontSize = 0;
  int32_t FontStyle = 0;
};

// Panels and group boxes. The background capture reads Handle, Color, Alpha, IsGroupBox and
// OwnBackground.
struct PanelEntry {
  HWND Handle = nullptr;
  COLORREF Color = 0;     // tint over the captured background; 0 none
  uint8_t Alpha = 0;      // alpha of the tint (255 opaque)
  int32_t Border = 0;     // a plain panel gets the soft double border
  WNDPROC PrevProc = nullptr;
  int32_t FullRepaint = 0;
  int32_t IsGroupBox = 0;
  int32_t OwnBackground = 0;  // 1: the skin paints the panel
  std::string FontName;       // group box caption font
  int32_t FontSize = 0;
  int32_t FontStyle = 0;
  SkinList<DockedChild> DockedChildren = OneBlankDockedSlot();

  static SkinList<DockedChild> OneBlankDockedSlot() {
    SkinList<DockedChild> list;
    list.ResetToOneBlank();
    return list;
  }
};

// One panel of a window's status bar.
struct StatusPanel {
  int32_t Width = 0;      // -1: the rest of the bar
  std::string Text;
  drawing::Bytes Image;   // shown before the text; empty: none
  COLORREF Color = 0;     // the text colour when the bar draws neither inverted nor outlined
};

}  // namespace skin
