// The button family's attach of push buttons, its window procedure and the repaint dispatch.
#include <string>

#include "skin/controls/button_family.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

constexpr char kDefaultFontName[] = "宋体";
constexpr int kDefaultFontSize = 12;

// Fills owner as well as returning the entry. A non-null result means owner.Record is set too,
// which is why the window procedure can dereference it without another test.
ButtonEntry* ButtonEntryOf(HWND button, FamilyOwner& owner) {
  owner = OwnerOf(button);
  return owner.Record ? EntryAt(owner.Record->Buttons, owner.Index, button) : nullptr;
}

// Divides the family by paint route: these two types are painted in WM_PAINT by the window
// procedure, the others through the owner-draw request handled in DrawOwnerDrawButton.
bool PaintsItself(int type) { return type == kRadioButton || type == kCheckBox; }

// Paints a check box or radio button after the system procedure changed its state.
void RepaintCheckState(HWND button, int type) {
  if (type == kRadioButton) PaintRadioButton(button, kStatePressed);
  else PaintCheckBox(button, 0);
}

// The check box and radio painters take neither dc nor rect; they get the button's own DC and
// client area themselves. An unknown type draws nothing.
void PaintByType(int type, HWND button, HDC dc, uint32_t state, const RECT& rect) {
  switch (type) {
    case kPlainButton: PaintPlainButton(button, dc, state, rect); break;
    case kIconTextButton: PaintIconTextButton(button, dc, state, rect); break;
    case kImageButton: PaintImageButton(button, dc, state, rect); break;
    case kRadioButton: PaintRadioButton(button, state); break;
    case kCheckBox: PaintCheckBox(button, state); break;
    default: break;
  }
}

}  // namespace

// Works on the low type bits. Plain (0) and default (1) push buttons pass; check boxes (2, 3) fail
// the first test, types 4 to 7 the second, and auto radio buttons (9) the third.
bool IsPushButtonStyle(HWND button) {
  const uint32_t style = static_cast<uint32_t>(StyleOf(button));
  if (style & 0x2) return false;
  if (style & 0x4) return false;
  if ((style & 0x1) && (style & 0x8)) return false;
  return true;
}

void AttachPushButtons(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ForEachChildOfClass(container, "BUTTON", [&](HWND child) {
    const LONG style = StyleOf(child);
    if (IncludesBits(static_cast<uint32_t>(style), BS_OWNERDRAW) || !IsPushButtonStyle(child)) return;
    // Lets the attach run again over the same container without subclassing a button twice.
    if (FindButtonEntry(ownerIndex, child) > 0) return;
    const int index = TakeFamilySlot(record->Buttons);
    {
      // This reference ends with the block, and the entry is fetched by index again later, so none
      // is held across the window calls in between, which can send messages.
      ButtonEntry& entry = record->Buttons.At(index);
      entry.Handle = child;
      entry.Type = kPlainButton;
      entry.Text = GetWindowTextString(child);
    }
    // DrawOwnerDrawButton reads this index back and treats 0 or less as not attached.
    SetIntProperty(child, prop::Hw_lbID, index);
    SetIntProperty(child, prop::Hw_FuID, ownerIndex);
    WNDPROC previous = SubclassControl(child, ButtonWindowProcEntry);
    record->Buttons.At(index).PrevProc = previous;
    SetIntProperty(child, prop::Hw_hProc, reinterpret_cast<intptr_t>(previous));
    // From here on the system asks the parent to draw the button. The style value was read before
    // the subclassing, with the owner-draw type added to it.
    SetWindowLongA(child, GWL_STYLE, style | BS_OWNERDRAW);
    const ControlFont font = GetControlFont(child);
    ButtonEntry& entry = record->Buttons.At(index);
    // Name and size fall back separately, so a font with a name but a size of 0 keeps its name and
    // gets size 12.
    entry.FontName = font.Name.empty() ? kDefaultFontName : font.Name;
    entry.FontSize = font.Size == 0 ? kDefaultFontSize : font.Size;
    entry.FontStyle = font.Style;
  });
}

LRESULT CALLBACK ButtonWindowProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ButtonWindowProc(window, message, wParam, lParam);
}

// Looks the entry up anew for each message. A button without one is passed straight through; cases
// that end in break also go on to the previous procedure, and those that return keep the message
// from it.
LRESULT ButtonWindowProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner;
  ButtonEntry* entry = ButtonEntryOf(button, owner);
  if (!entry) return CallPreviousProc(button, message, wParam, lParam);
  WindowRecord& record = *owner.Record;
  const int type = entry->Type;

  switch (message) {
    case WM_MOUSEMOVE:
      if (NoteMouseOver(button, record, owner.Index, kHoverButtons)) {
        RepaintButton(button, 0, true);
        MarkHoverShown(record, kHoverButtons);
      }
      break;
    case WM_MOUSELEAVE:
      record.HoverIndex = 0;
      // Leaving takes away the hover look but must bring back the focus look, hence the Focused
      // flag kept by the two focus messages below.
      RepaintButton(button, entry->Focused == 1 ? kStateFocus : 0, false);
      break;
    case WM_MOVE:
      InvalidateRect(button, nullptr, TRUE);
      break;
    case WM_KEYDOWN:
      // Only the space bar goes on to the click handling; other keys leave for the previous
      // procedure.
      if (wParam != VK_SPACE) break;
      [[fallthrough]];
    case WM_LBUTTONDOWN:
    case BM_SETCHECK:
      if (PaintsItself(type)) {
        // The system must change the check state first, because the painters ask for it with
        // BM_GETCHECK. Returning 0 afterwards keeps the message from being passed on a second
        // time.
        CallPreviousProc(button, message, wParam, lParam);
        RepaintCheckState(button, type);
        return 0;
      }
      break;
    case WM_LBUTTONUP:
      record.HoverIndex = 0;
      break;
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkMode(dc, TRANSPARENT);
      // Returning here skips the previous procedure, so the system does not erase the background
      // itself.
      return static_cast<LRESULT>(SetTextColor(dc, TextColorOf(button)));
    }
    case WM_PAINT:
      if (PaintsItself(type)) {
        PAINTSTRUCT paint;
        // BeginPaint validates the update region; without it WM_PAINT would keep coming. The
        // painters draw through a DC of their own, not the one in paint.
        BeginPaint(button, &paint);
        if (type == kCheckBox) PaintCheckBox(button, 0);
        else PaintRadioButton(button, 0);
        EndPaint(button, &paint);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      entry->Focused = 1;
      break;
    case WM_KILLFOCUS:
      entry->Focused = 0;
      break;
    case WM_SETTEXT:
      // The painters draw this stored copy, so it has to follow each text change. A null pointer
      // becomes an empty caption.
      entry->Text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      break;
    case BM_SETSTYLE:
      // A push button once attached stays owner-drawn: the dialog manager moves the default-button
      // style from button to button with BM_SETSTYLE, which would otherwise take the owner-draw
      // type away again.
      if (!PaintsItself(type)) wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW;
      break;
    case WM_NCPAINT:
      return 1;
    case WM_LBUTTONDBLCLK:
      return 0;
    default:
      break;
  }
  return CallPreviousProc(button, message, wParam, lParam);
}

// Draws at once through a DC from GetDC, outside WM_PAINT, and leaves the update region as it is.
// The hover argument adds its bit to whatever state is passed.
void RepaintButton(HWND button, uint32_t state, bool hover) {
  FamilyOwner owner;
  ButtonEntry* entry = ButtonEntryOf(button, owner);
  if (!entry) return;
  const int type = entry->Type;
  HDC dc = GetDC(button);
  if (hover) state |= kStateHover;
  const RECT rect = ClientRectOf(button);
  PaintByType(type, button, dc, state, rect);
  ReleaseDC(button, dc);
}

void DrawOwnerDrawButton(int ownerIndex, const DRAWITEMSTRUCT& drawItem) {
  if (drawItem.CtlType != ODT_BUTTON) return;
  HWND button = drawItem.hwndItem;
  const int index = static_cast<int>(GetIntProperty(button, prop::Hw_lbID));
  if (index <= 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ButtonEntry* entry = EntryAt(record->Buttons, index, button);
  // Check boxes and radio buttons are refused here because WM_PAINT already covers them.
  if (!entry || PaintsItself(entry->Type)) return;
  // The system's itemState goes in unchanged, so the painters' state constants are tested directly
  // against the ODS_ bits.
  PaintByType(entry->Type, button, drawItem.hDC, drawItem.itemState, drawItem.rcItem);
}

}  // namespace skin
