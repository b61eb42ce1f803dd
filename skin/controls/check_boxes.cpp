// Check boxes and auto radio buttons: they keep their own styles and behaviour; the skin paints
// a 13 x 13 box picture with its mark, or a circle with a dot, and the caption.
#include "drawing/path_gradient_brush.h"
#include "skin/controls/button_family.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/control_pictures.h"
#include "skin/controls/family_frame.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// The hover glow of boxes and circles keeps this colour whatever the theme colour is.
constexpr COLORREF kHoverGlowColor = 0xDDCA22;
// The dot's rim: RGB (0, 128, 128).
constexpr COLORREF kDotColor = 0x808000;
// Used when the control's font cannot be read.
constexpr char kFallbackFontName[] = "宋体";
constexpr int kFallbackFontSize = 12;

// Null when the button has no owner record or matching entry; both painters then leave the button
// as it is.
const ButtonEntry* EntryOfButton(HWND button) {
  FamilyOwner owner = OwnerOf(button);
  return owner.Record ? EntryAt(owner.Record->Buttons, owner.Index, button) : nullptr;
}

// Asks the control each time instead of keeping a copy, so the mark cannot drift from the real
// state. An indeterminate box counts as not checked.
bool IsChecked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void DrawCaption(drawing::Graphics& g, HWND button, const ButtonEntry& entry, const drawing::RectF& layout) {
  TextLook look;
  look.FontName = entry.FontName;
  look.FontSize = static_cast<float>(entry.FontSize);
  look.FontStyle = entry.FontStyle;
  // The stored font size is taken as pixels, so 12 means 12 pixels whatever the screen resolution.
  look.Unit = drawing::UnitPixel;
  look.Color = TextColorOf(button);
  look.Align = 0;
  look.HotkeyPrefix = kHideHotkeyPrefix;
  look.LineAlign = 1;
  DrawStyledText(g, entry.Text, layout, look);
}

// A disabled control gets the button plate over its whole client area in place of the box or
// circle; the caller then draws the caption on top.
void PaintDisabled(drawing::Graphics& g, float x, float y, float w, float h) {
  drawing::GraphicsPath face = RoundRectPath(x, y, w - 1, h - 1, 5);
  PaintDisabledButtonPlate(g, face, x, y, w, h);
  face.Delete();
}

// Copies the finished canvas onto the button's own DC.
void ShowOnButton(HWND button, BackgroundCanvas& canvas) {
  // The painters are reached from WM_PAINT, from clicks and from hover repaints, so they fetch a
  // DC here rather than rely on one passed in. Unlike the one from BeginPaint, it is not clipped
  // to the update region.
  HDC dc = GetDC(button);
  canvas.CopyTo(dc);
  ReleaseDC(button, dc);
}

}  // namespace

// Types 2 and 3 pass, while 6 and 7 are dropped by the second test. The owner-draw type, 0xB, also
// has bit 2 without bit 4 and passes, so the attach has to rule it out separately.
bool IsCheckBoxStyle(HWND button) {
  const uint32_t style = static_cast<uint32_t>(StyleOf(button));
  return (style & 0x2) && !(style & 0x4);
}

void AttachCheckBoxes(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ForEachChildOfClass(container, "BUTTON", [&](HWND child) {
    const bool checkBox = IsCheckBoxStyle(child);
    if (!checkBox && !IsAutoRadioButton(child)) return;
    if (IncludesBits(static_cast<uint32_t>(StyleOf(child)), BS_OWNERDRAW)) return;
    // Skips a button that already has an entry, so running the attach again does not subclass it
    // twice.
    if (FindButtonEntry(ownerIndex, child) > 0) return;
    const int index = TakeFamilySlot(record->Buttons);
    {
      ButtonEntry& entry = record->Buttons.At(index);
      entry.Handle = child;
      entry.Text = GetWindowTextString(child);
      // The filter above lets only two kinds through, so whatever is not a check box here is an
      // auto radio button.
      entry.Type = checkBox ? kCheckBox : kRadioButton;
    }
    WNDPROC previous = SubclassControl(child, ButtonWindowProcEntry);
    record->Buttons.At(index).PrevProc = previous;
    // Comes after the subclassing because it needs the previous procedure. The button's style is
    // not touched, so the system goes on handling clicks and check changes.
    SetFamilyProperties(child, index, ownerIndex, previous);
    const ControlFont font = GetControlFont(child);
    // Fetched by index again instead of keeping the earlier reference across the subclassing and
    // font calls.
    ButtonEntry& entry = record->Buttons.At(index);
    entry.FontName = font.Name.empty() ? kFallbackFontName : font.Name;
    entry.FontSize = font.Size == 0 ? kFallbackFontSize : font.Size;
    entry.FontStyle = font.Style;
  });
}

void PaintRadioButton(HWND button, uint32_t state) {
  const ButtonEntry* entry = EntryOfButton(button);
  if (!entry) return;
  const RECT client = ClientRectOf(button);
  BackgroundCanvas canvas(button, client);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();
  const float x = static_cast<float>(client.left), y = static_cast<float>(client.top);
  const float w = static_cast<float>(RectWidth(client)), h = static_cast<float>(RectHeight(client));
  // Top of the 12-pixel circle, centred in the height: a control 20 high puts it at y + 4.
  const float cy = y + (h - 12) / 2;

  if (IncludesBits(state, kStateDisabled)) {
    PaintDisabled(g, x, y, w, h);
  } else {
    // Mode 4 is GDI+ antialiasing, without which the small circles would have jagged edges.
    g.SetSmoothingMode(4);
    drawing::GraphicsPath outer = EllipsePath(x + 2, cy, 12, 12);
    OutlinePath(g, outer, Argb(kBlack, 200));
    outer.Delete();
    // Shares its vertical centre with the outer circle: at a height of 20 the outer runs from 4 to
    // 16 and this one from 5.5 to 14.5, both centred on 10.
    drawing::GraphicsPath inner = EllipsePath(x + 3, y + (h - 11) / 2 + 1, 9, 9);
    OutlinePath(g, inner, Argb(kWhite, 255));
    FillPathSolid(g, inner, Argb(kWhite, 255));
    // Laid over the opaque white fill, this shade fades from the upper left to nothing at the
    // lower right and makes the circle look hollow.
    FillPathGradient(g, inner, {x + 3, cy + 1}, {x + 10, cy + 11}, Argb(kBlack, 100), Argb(kBlack, 0));
    if (IncludesBits(state, kStateHover)) {
      FillPathGradient(g, inner, {x + 3, cy + 1}, {x + 11, cy + 12}, Argb(ThemeColor, 100), Argb(kBlack, 0));
      DrawPathGlow(g, inner, 2, kHoverGlowColor, 30);
    }
    inner.Delete();
    if (IsChecked(button)) {
      // The dot has the same centre as the outer circle: at a height of 20 it covers 5 to 11
      // across and 7 to 13 down, centred on 8 and 10.
      drawing::GraphicsPath dot = EllipsePath(x + 5, cy + 3, 6, 6);
      drawing::PathGradientBrush shine;
      // The brush takes its shape from the dot's path, so the dot must exist first. The colour
      // runs from a translucent white centre to the solid rim colour.
      shine.CreateFromPath(dot);
      shine.SetCenterColor(Argb(kWhite, 100));
      shine.SetSurroundColors({Argb(kDotColor, 255)});
      OutlinePath(g, dot, Argb(kBlack, 200));
      g.FillPath(shine, dot);
      shine.Delete();
      dot.Delete();
    }
  }
  // The caption begins 18 pixels in, past the circle, which ends at x + 14. It is drawn in the
  // disabled state as well.
  DrawCaption(g, button, *entry, drawing::RectF{x + 18, 2, w, h});
  ShowOnButton(button, canvas);
}

void PaintCheckBox(HWND button, uint32_t state) {
  const ButtonEntry* entry = EntryOfButton(button);
  if (!entry) return;
  const RECT client = ClientRectOf(button);
  BackgroundCanvas canvas(button, client);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();
  const float x = static_cast<float>(client.left), y = static_cast<float>(client.top);
  const float w = static_cast<float>(RectWidth(client)), h = static_cast<float>(RectHeight(client));
  // The box sits on whole pixels so that its pictures stay sharp.
  const float by = static_cast<float>(client.top + (RectHeight(client) - 13) / 2);
  // Unlike by, this can be fractional: a height of 25 gives 6 for by and 6.5 here. It only places
  // the hover gradient, never the pictures.
  const float cy = y + (h - 12) / 2;

  if (IncludesBits(state, kStateDisabled)) {
    PaintDisabled(g, x, y, w, h);
  } else {
    DrawControlPicture(g, CheckBoxPicture(), x, by);
    // Uses the same origin as the box picture and must follow it, or the box would cover the mark.
    if (IsChecked(button)) DrawControlPicture(g, CheckMarkPicture(), x, by);
    if (IncludesBits(state, kStateHover)) {
      // The glow follows the 13 x 13 outline of the box picture, so a picture of another size
      // needs this changed with it.
      drawing::GraphicsPath box = RectanglePath(x, by, 13, 13);
      FillPathGradient(g, box, {x + 3, cy + 1}, {x + 11, cy + 12}, Argb(ThemeColor, 100), Argb(kBlack, 0));
      DrawPathGlow(g, box, 2, kHoverGlowColor, 30);
      box.Delete();
    }
  }
  // Starting at 17 and taking 19 off the width leaves two pixels free at the right: a control 100
  // wide has its caption between 17 and 98.
  DrawCaption(g, button, *entry, drawing::RectF{x + 17, 2, w - 19, h});
  ShowOnButton(button, canvas);
}

}  // namespace skin
