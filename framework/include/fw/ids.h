// Identifiers, control kinds, property numbers and event numbers of the window framework.
#pragma once
#include <cstdint>

namespace fw {

// Identifiers come from the window definitions and are used by the handlers as constants.
using WindowId = uint32_t;   // 0x5201xxxx
using ObjectId = uint32_t;   // the window's own object: 0x06xxxxxx (0x06010000 for a program's first window)
using ControlId = uint32_t;  // 0x16xxxxxx; also accepts an ObjectId (the window) or a MenuId where noted
using MenuId = uint32_t;     // 0x26xxxxxx

constexpr ObjectId kFirstWindowObject = 0x06010000;

inline bool IsObjectId(uint32_t id) { return (id & 0xFF000000u) == 0x06000000u; }
inline bool IsControlId(uint32_t id) { return (id & 0xFF000000u) == 0x16000000u; }
inline bool IsMenuId(uint32_t id) { return (id & 0xFF000000u) == 0x26000000u; }

// Control kinds.
enum class Kind : int {
  Label,             // static text: text, back colour, gradient, background picture; hot-key receiver
  TransparentLabel,  // text without a background
  EditBox,           // "Edit"
  Button,            // standard push button
  CheckBox,          // standard check box (property 18 checked)
  RadioButton,       // standard auto radio button (property 18 checked)
  ImageButton,       // button drawn from two pictures (normal, hover/pressed)
  PictureBox,        // shows a picture; container
  ShapeBox,          // a frame; container
  TabControl,        // pages; controls on a page name it as parent and give their page number
  CommonDialog,      // file open/save dialog, no window
  Timer,             // periodic timer, no window
  ProgressBar,       // msctls_progress32, 0..100 by default
  SliderBar,         // slider drawn from pictures
  ListView,          // report-style list with columns
  DrawingSurface,    // drawing layer with sprites
  Sprite,            // sprite template: lends its picture to the sprites made from it; no window
  Canvas,            // persistent picture drawn by commands
  BalloonTip,        // balloon tool tips for other controls; no visible window of its own
  BrowserBox,        // keeps an address; no rendering
  DropTarget,        // files dropped on the window raise its event 3; no window
  HostedControl,     // a host window; the program's registered factory creates the real control
  ZipCompressor,     // inert component
};

// Mouse cursors a control may carry.
enum class Cursor : int { Default, Arrow, Hand, IBeam, SizeWE, SizeNS, SizeNWSE, SizeNESW, SizeAll, Wait, Cross };

// Property numbers. 0-6 hold for every kind with a place; the window itself is addressed with its
// ObjectId; the meaning of the other numbers depends on the kind.
namespace prop {
constexpr int Left = 0, Top = 1, Width = 2, Height = 3, Tag = 4, Visible = 5, Disabled = 6;

// Window (addressed with its ObjectId).
constexpr int WindowCaption = 8;        // text
constexpr int WindowBackColor = 10;     // COLORREF
constexpr int WindowPicture = 11;       // background picture bytes (empty = none); GetText returns the bytes
constexpr int WindowMinimizeBox = 17;   // 1 = has a minimise button
constexpr int WindowPlacement = 18;     // 1 normal (centred on the screen), 2 minimised, 3 maximised (work area)
constexpr int WindowDragAnywhere = 27;  // 1 = a press on the window's own client area drags it
constexpr int WindowTopMost = 29;       // 1 = always on top

// Label, transparent label, edit box, button, check box, radio button.
constexpr int Text = 8;
constexpr int ButtonCaption = 10;       // buttons: the same as Text
constexpr int TextColor = 16;           // labels, transparent labels, edit boxes: COLORREF of the text
constexpr int LabelBackColor = 17;      // COLORREF; -1 = the window's back colour
constexpr int LabelPicture = 18;        // label background picture bytes
constexpr int LabelGradientMode = 20;   // 0 none; 1 top to bottom, 2 left to right, 3 bottom to top, 4 right to left
constexpr int LabelGradient1 = 21, LabelGradient2 = 22, LabelGradient3 = 23;  // gradient colours
constexpr int Checked = 18;             // check box, radio button: 0 or 1

// Picture box, image button.
constexpr int Picture = 10;             // picture bytes (image button: the normal picture)
constexpr int Picture2 = 11;            // image button: the hover/pressed picture

// Common dialog.
constexpr int DialogType = 8;           // 0 open a file, 1 save a file
constexpr int DialogFileName = 10;      // text: the chosen path after the dialog
constexpr int DialogFilter = 11;        // "name|pattern|name|pattern"
constexpr int DialogTitle = 12;         // text

// Timer.
constexpr int TimerInterval = 8;        // milliseconds, 0 stops it

// Progress bar.
constexpr int ProgressPosition = 13;
// Slider bar.
constexpr int SliderPosition = 17;
constexpr int SliderMinimum = 18, SliderMaximum = 19;

// Tab control.
constexpr int CurrentPage = 12;

// List view.
constexpr int CurrentRow = 35;          // 0-based, -1 = none

// Drawing surface.
constexpr int SurfaceLineColor = 15, SurfaceFillColor = 17;
constexpr int SurfacePicture = 11;      // background picture of the surface

// Sprite template.
constexpr int SpritePicture = 11;       // picture bytes lent to new sprites
constexpr int SpriteTemplateValue = 14; // kept, has no effect

// Canvas.
constexpr int CanvasAutoRedraw = 12;    // 1 = keeps and repaints its picture (always so here)
constexpr int CanvasLineColor = 17;
constexpr int CanvasFillStyle = 18;     // 0 = outlines only, 1 = filled with the fill colour
constexpr int CanvasFillColor = 19;
constexpr int CanvasTextColor = 20;
constexpr int CanvasBackColor = 10;

// Browser box.
constexpr int BrowserAddress = 11;      // text; setting it "navigates" (kept only)

// Menu item (addressed with its MenuId).
constexpr int MenuCaption = 0, MenuChecked = 1, MenuDisabled = 2, MenuVisible = 3;
}  // namespace prop

// Event numbers.
namespace ev {
// Window events (bound with the window's ObjectId).
constexpr int Created = 0;          // after the window and its controls exist
constexpr int CanClose = 1;         // before it closes; the handler sets Event::result = 1 to refuse
constexpr int WillBeDestroyed = 2;  // WM_DESTROY
constexpr int Moved = 3;
constexpr int SizeChanged = 4;
constexpr int Activated = 5;
constexpr int Deactivated = 6;
constexpr int Idle = 7;             // the message queue has become empty
constexpr int FirstActivated = 8;

// Events of every kind with a window (x, y in the control's client coordinates; keys = MK_* state).
constexpr int LeftDown = -1, LeftUp = -2, DoubleClick = -3, RightDown = -4, RightUp = -5, MouseMove = -6;
constexpr int GotFocus = -7, LostFocus = -8, KeyDown = -9, KeyUp = -10, Char = -11;

// Kind events.
constexpr int Clicked = 0;            // button, image button, check box, radio button
constexpr int TimerFired = 0;         // timer
constexpr int HotKey = 0;             // label: values[0] = hot-key identifier, values[1] = its lParam
constexpr int SliderChanged = 0;      // slider bar: values[0] = position
constexpr int FileDropped = 3;        // drop target: text = path of the (first) dropped file
constexpr int RowChanged = 0;         // list view: values[0] = new current row
constexpr int RowChosen = 4;          // list view: left click or Enter on a row, values[0] = row
constexpr int RowRightClicked = 5;    // list view: values[0] = row
constexpr int SurfaceMouseMove = 7;   // drawing surface: x, y, keys
constexpr int PageChanged = 0;        // tab control: values[0] = page
}  // namespace ev

}  // namespace fw
