// What every skinned-control family shares: the hover bookkeeping in the owning window's record,
// the choice of a new entry in a family list, the Hw_ properties and the subclass, forwarding to
// the previous procedure, the control's font, and a memory canvas over the captured background.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "drawing/graphics.h"
#include "skin/skin_list.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"

namespace skin {

// The family codes kept in WindowRecord::HoverKind.
enum HoverFamily : int32_t {
  kHoverButtons = 0,
  kHoverEditBoxes = 1,
  kHoverTrackBars = 2,
  kHoverComboBoxes = 3,
  kHoverLists = 4,
  kHoverUpDowns = 8,
  kHoverHeaders = 9,
};

// The owner-draw item-state bits the button painters take, with the skin's own hover bit.
inline constexpr uint32_t kStatePressed = 0x1;    // ODS_SELECTED
inline constexpr uint32_t kStateDisabled = 0x4;   // ODS_DISABLED
inline constexpr uint32_t kStateFocus = 0x10;     // ODS_FOCUS
inline constexpr uint32_t kStateHover = 0x40;     // the mouse is over the control

// True when every bit of `bits` is set in `value` (value ORed with the bits equals value).
inline bool IncludesBits(uint32_t value, uint32_t bits) { return (value | bits) == value; }

inline LONG StyleOf(HWND window) { return GetWindowLongA(window, GWL_STYLE); }
inline LONG ExStyleOf(HWND window) { return GetWindowLongA(window, GWL_EXSTYLE); }

// The opaque colour that colour-keyed copies leave out.
inline constexpr COLORREF kKeyColor = RGB(255, 0, 255);
inline constexpr drawing::ARGB kKeyArgb = 0xFFFF00FF;

// A control's font as GDI+ sees it: empty name, size 0 and style 0 when it cannot be read.
struct ControlFont {
  std::string Name;  // family name (code page text)
  int Size = 0;      // em size, truncated to whole units
  int Style = 0;     // GDI+ font style bits
};
ControlFont GetControlFont(HWND control);

// The entry a newly attached control takes: the blank first entry while it is the only one,
// otherwise a new entry appended at the end.
template <class Entry>
int TakeFamilySlot(SkinList<Entry>& list) {
  if (list.Count() == 1 && list.At(1).Handle == nullptr) return 1;
  return list.Append();
}

// The entry of `control` in a family list, by index, or null when the index is outside the list
// or the entry belongs to another window.
template <class Entry>
Entry* EntryAt(SkinList<Entry>& list, int index, HWND control) {
  if (!list.Has(index)) return nullptr;
  Entry& entry = list.At(index);
  return entry.Handle == control ? &entry : nullptr;
}

// Calls visit(child) for every direct child of `parent` of the class, in Z order.
template <class Visit>
void ForEachChildOfClass(HWND parent, const char* className, Visit visit) {
  for (HWND child = FindWindowExA(parent, nullptr, className, nullptr); child;
       child = FindWindowExA(parent, child, className, nullptr))
    visit(child);
}

// Installs `procedure` as the control's window procedure and returns the one it replaced.
WNDPROC SubclassControl(HWND control, WNDPROC procedure);
// Sets Hw_lbID, Hw_FuID and Hw_hProc on an attached control.
void SetFamilyProperties(HWND control, int entryIndex, int ownerIndex, WNDPROC previous);
// The message handed to the procedure in Hw_hProc (DefWindowProcA when there is none).
LRESULT CallPreviousProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

// The control's entry index (Hw_lbID) and the record that owns it (Hw_FuID); record null when the
// position is outside the window table.
struct FamilyOwner {
  WindowRecord* Record = nullptr;
  int Index = 0;
};
FamilyOwner OwnerOf(HWND control);

// Hover protocol. On a mouse move: asks for a leave notice, records the control as the one under
// the mouse and answers whether it must be repainted in its hover look (another control or another
// family showed the hover look last). After that repaint MarkHoverShown records it as shown.
void RequestMouseLeave(HWND control);
bool NoteMouseOver(HWND control, WindowRecord& record, int entryIndex, int family);
inline void MarkHoverShown(WindowRecord& record, int family) {
  record.HoverIndex = record.PointedIndex;
  record.HoverKind = family;
}

// Integer and float rectangles.
inline int RectWidth(const RECT& r) { return r.right - r.left; }
inline int RectHeight(const RECT& r) { return r.bottom - r.top; }
RECT WindowRectAtOrigin(HWND window);
RECT ClientRectOf(HWND window);

// A memory DC holding the captured background of part of a control (CaptureBackground) with a
// Graphics drawing into it. Everything is released when the canvas goes.
class BackgroundCanvas {
 public:
  BackgroundCanvas(HWND control, const RECT& area);
  ~BackgroundCanvas();
  BackgroundCanvas(const BackgroundCanvas&) = delete;
  BackgroundCanvas& operator=(const BackgroundCanvas&) = delete;

  // False when no skinned window owns the control: nothing can be drawn or copied.
  bool Ready() const { return dc_ != nullptr; }
  HDC DC() const { return dc_; }
  drawing::Graphics& Graphics() { return graphics_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Deletes the Graphics, so that everything drawn has reached the DC.
  void EndDrawing();
  // Ends drawing and copies Width x Height to (x, y) of the target.
  void CopyTo(HDC target, int x = 0, int y = 0);
  // Ends drawing and copies Width x Height to (0, 0) of the target, leaving out every pixel of
  // the key colour.
  void CopyKeyedTo(HDC target, COLORREF key = kKeyColor);

 private:
  HDC dc_ = nullptr;
  drawing::Graphics graphics_;
  int width_ = 0;
  int height_ = 0;
};

// Clears the alpha byte of every pixel of the key colour in the 32-bpp bitmap selected into a
// memory DC, so that TransparentBlt leaves them out whoever wrote them (GDI+ writes them opaque,
// and TransparentBlt between two 32-bpp bitmaps keys only pixels with alpha 0 under wine).
void PrepareKeyColor(HDC memoryDC, COLORREF key);
// TransparentBlt with the key prepared in the source first (when the source is a memory DC).
BOOL KeyedBlt(HDC target, int x, int y, int width, int height, HDC source, int sx, int sy, COLORREF key);

}  // namespace skin

namespace skin {
// The record at a table position, looked up under the table's lock; null outside the table. The
// pointer stays good on the window's own thread while the window lives.
WindowRecord* RecordAtPosition(int position);
}  // namespace skin
