// The skin engine's window table: one record for every window and message box the skin dresses,
// addressed from 1 in the order the windows were attached. A skinned window carries its position
// in the property Hw_lbID, every skinned control the position of its owner's record in Hw_FuID
// (colour-keyed controls in Kj_FuID); removing a record renumbers them all.
//
// Threads: records are appended and removed on the thread that owns their window, which for a
// skinned message box may be a worker thread. The table and the position properties are guarded
// by one lock (WindowTableLock); a position is only good while that lock is held, so the look-ups
// below return record pointers, which stay valid on the window's own thread for as long as the
// window lives. Never hold the lock while waiting on another thread.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/drawing_object.h"
#include "skin/family_entries.h"
#include "skin/skin_list.h"
#include "skin/tool_tip.h"

namespace skin {

// A routine of the program run by a caption button (no arguments).
using CaptionButtonHandler = void (*)();

// The caption buttons' kinds.
enum CaptionButtonKind : int32_t {
  kCloseButton = 0,
  kMaximizeButton = 1,
  kMinimizeButton = 2,
  kMainMenuButton = 3,
  kHelpButton = 4,
  kCustomButton = 5,
};

struct CaptionButton {
  int32_t Width = 0;             // painted width: 26, the close button 38
  int32_t Height = 0;            // 18
  drawing::Bytes Image;          // PNG bytes of the glyph
  drawing::Bytes RestoreImage;   // maximise button: the glyph shown while maximised
  int32_t Kind = 0;              // CaptionButtonKind
  std::string Tip;               // tooltip text
  CaptionButtonHandler Handler = nullptr;  // what a custom button runs
  drawing::RectF Rect{};         // x, y, width, height in client coordinates (set by the layout)
};

// The caption button fading in or out.
struct FadeState {
  int32_t Button = 0;  // caption-button index, 0 none
  int32_t Step = 0;    // 0 to 8
};

struct WindowRecord {
  WindowRecord();

  HWND Window = nullptr;           // the skinned window
  int32_t CaptionHeight = 0;       // the caption strip at the top of the client area (>= 25)
  int32_t HelpButton = 0;          // a help caption button is made
  int32_t MainMenuButton = 0;      // a main-menu caption button is made
  int32_t MinimizeButton = 0;      // the style has WS_MINIMIZEBOX
  int32_t MaximizeButton = 0;      // the style has WS_MAXIMIZEBOX
  int32_t CloseButton = 0;         // a close caption button is made (always 1)
  int32_t ShowCaptionText = 0;     // the caption icon and text are painted
  int32_t CaptionGloss = 0;        // a white gradient is laid over the caption strip
  WNDPROC OldWindowProc = nullptr;  // the procedure the skin replaced (also in Hw_hProc)
  drawing::Bytes WindowPicture;    // the window's own composed picture (PNG), empty: none
  int32_t PictureStyle = 0;        // placement of the skin picture (0 ... 4)
  COLORREF PictureColor = 0;       // average colour of the window's own picture
  SkinList<CaptionButton> CaptionButtons;  // left to right, from 1
  int32_t ButtonBandX = 0;         // the caption-button band in client coordinates
  int32_t ButtonBandY = 0;
  int32_t ButtonBandWidth = 0;
  int32_t ButtonBandHeight = 0;
  HBITMAP CaptionCacheOldBitmap = nullptr;  // what CaptionCacheDC held before
  HBITMAP CaptionCacheBitmap = nullptr;     // the bitmap selected into CaptionCacheDC
  HBITMAP StatusCacheOldBitmap = nullptr;
  HBITMAP StatusCacheBitmap = nullptr;
  int32_t Maximized = 0;           // maximised through the skin
  int32_t Minimized = 0;           // minimised; painting is skipped
  int32_t MinTrackWidth = 0;       // smallest tracking size (200 x 150)
  int32_t MinTrackHeight = 0;
  int32_t MaxTrackWidth = 0;       // largest tracking size (the screen when attached)
  int32_t MaxTrackHeight = 0;
  int32_t Resizable = 0;           // the edges size the window, a caption double click maximises
  int32_t CaptionActive = 0;       // dragging, caption-button hover, press and click are on
  COLORREF CaptionTextColor = 0;   // 0xFFFFFF
  COLORREF CaptionOutlineColor = 0;  // the halo round the caption text (0x808080)
  std::string CaptionFontName;     // "宋体"
  int32_t CaptionFontSize = 0;     // 12
  int32_t CaptionFontBold = 0;     // 1
  int32_t HotCaptionButton = 0;    // the caption button shown as hovered, 0 none
  int32_t HoverKind = 0;           // family of the child shown as hovered (0 button, 1 edit, 2 track
                                   // bar, 3 combo, 4 list, 8 up-down, 9 header)
  HWND HoverParent = nullptr;      // parent of the hovered child
  CaptionButtonHandler HelpHandler = nullptr;      // run by the help button
  CaptionButtonHandler MainMenuHandler = nullptr;  // run by the main-menu button
  ToolTip ToolTips;                // one tool per caption button, id = the button's index
  int32_t StatusBarHeight = 0;     // 0: no status bar
  drawing::Rect StatusBarRect{};   // x, y, width, height in client coordinates
  SkinList<StatusPanel> StatusPanels;
  SkinList<drawing::Rect> StatusPanelRects;  // one per panel
  int32_t StatusTextInverse = 0;   // panel text in the inverse of the caption colour
  int32_t StatusTextOutlined = 0;  // panel text drawn outlined
  COLORREF StatusTextColor = 0;    // outlined panel text (0)
  COLORREF StatusOutlineColor = 0;  // its outline (0xFFFFFF)
  std::string StatusFontName;      // "宋体"
  int32_t StatusFontSize = 0;      // 12
  SkinList<ButtonEntry> Buttons;
  SkinList<EditEntry> EditBoxes;
  SkinList<ListEntry> ListControls;
  SkinList<TrackBarEntry> TrackBars;
  SkinList<ProgressEntry> ProgressBars;
  SkinList<ComboEntry> ComboBoxes;
  SkinList<UpDownEntry> UpDowns;
  SkinList<HeaderEntry> ListHeaders;
  SkinList<ColorKeyEntry> ColorKeyControls;
  SkinList<StaticEntry> Statics;
  int32_t RepaintPending = 0;      // the next WM_PAINT renders the whole window anew
  HDC WindowDC = nullptr;          // the window's rendered skin (bitmap in Ck_wtjbdx)
  HDC CaptionCacheDC = nullptr;    // the caption strip before caption text and buttons
  HDC StatusCacheDC = nullptr;     // the status bar before its panels
  int32_t HoverIndex = 0;          // entry index of the child shown as hovered
  int32_t PointedIndex = 0;        // entry index of the child under the mouse
  SkinList<PanelEntry> Panels;
  int32_t Skinned = 0;             // 1 once the window is fully attached
  SkinList<DockedChild> DockedChildren;
  int32_t MouseTracked = 0;        // the mouse is inside and leave/hover tracking is on
  FadeState FadeIn;                // the caption button fading in
  FadeState FadeOut;               // the caption button fading out
  int32_t FadeTimerOn = 0;         // the 20 ms fade timer runs
  RECT DragRect{};                 // a message box's window rectangle when its caption was pressed
  int32_t CloseHot = 0;            // a message box's close button is shown hot
  int32_t CaptionPressed = 0;      // the left button is down on a message box's caption
};

struct WindowTable {
  std::vector<std::unique_ptr<WindowRecord>> Records;  // position p is Records[p - 1]
};

// The program's table: made by the program's global-object routine, freed by its exit routine
// (FreeWindowTable) once no skinned window is left. Null outside that span: every look-up then
// finds nothing.
inline WindowTable* gWindowTable = nullptr;

// Holds the table's lock (recursive) for its scope.
class WindowTableLock {
 public:
  WindowTableLock();
  ~WindowTableLock();
  WindowTableLock(const WindowTableLock&) = delete;
  WindowTableLock& operator=(const WindowTableLock&) = delete;
};

// The number of records (0 without a table).
int WindowTableCount();
// The position of the first record whose Window is `window`, 0 when there is none.
int FindWindowRecord(HWND window);
// The record at `position`, null outside 1 ... count. Positions are only good under the lock.
WindowRecord* RecordAt(int position);
// The record of a skinned window, through its Hw_lbID (checked against the record's Window);
// null when the window has none.
WindowRecord* RecordOfWindow(HWND window);
// The record that owns a skinned control, through its Hw_FuID (Kj_FuID for colour-keyed ones);
// null when the position is outside the table.
WindowRecord* OwnerRecordOfControl(HWND control);
WindowRecord* OwnerRecordOfColorKeyControl(HWND control);
// The position of the record of the nearest ancestor of `control` (its parent, that one's
// parent, ...) that has one; 0 once the root window was checked without a match.
int FindOwnerWindowRecord(HWND control);
// The position `record` holds now, 0 when it is not in the table.
int PositionOfRecord(const WindowRecord* record);

// Appends the record and sets Hw_lbID on its window, both under the lock; returns the new
// position, or 0 (record dropped) when the window already has a record or there is no table.
int AppendWindowRecord(std::unique_ptr<WindowRecord> record);
// Frees the record of the window (its memory DCs and bitmaps, the see-through brushes and bitmaps
// of its controls, its tooltip control) and renumbers Hw_lbID, Hw_FuID and Kj_FuID of every
// remaining window and control. A window without a record only renumbers. The removed window
// keeps its own properties, so its last messages still reach its previous procedure.
void RemoveWindowRecord(HWND window);
// Frees every record as RemoveWindowRecord does, then the table itself (the exit routine).
void FreeWindowTable();
// Releases the GDI objects and the tooltip control that a record owns (no table access).
void ReleaseRecordResources(WindowRecord& record);
// Deletes the brushes and bitmaps that the control-colour answers left on the record's controls
// (Kj_dxjb, Kj_wtjb). The skinned window procedure does it on WM_DESTROY, while the children
// still exist: by WM_NCDESTROY the system has destroyed them with their properties.
void ReleaseSeeThroughObjects(WindowRecord& record);

}  // namespace skin
