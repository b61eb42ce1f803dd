// The icon-and-text button painter: a flat button with an icon and its caption, a light plate and
// frame while hovered or focused.
#include "drawing/brush.h"
#include "drawing/image.h"
#include "drawing/pen.h"
#include "skin/controls/button_family.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/family_frame.h"

namespace skin {

namespace {

// Paints an icon-and-text button in one pass over a copy of the background behind it.
// PaintIconTextButton finds the button's entry, lets PaintPlate lay down the look for the current
// state, places icon and caption by the entry's layout, and copies the result to the target. The
// plates are translucent, so the captured background shows through, and the order of drawing
// decides what lies on top.
void PaintPlate(drawing::Graphics& g, uint32_t state, float x, float y, float w, float h) {
  if (IncludesBits(state, kStateDisabled)) {
    drawing::GraphicsPath plate = RoundRectPath(x + 2, y + 2, w - 6, h - 6, 5);
    FillPathGradient(g, plate, {1, 1}, {1, h}, Argb(0x808080, 50), Argb(kWhite, 0));
    plate.Delete();
    return;
  }
  const bool hover = IncludesBits(state, kStateHover);
  if (hover) {
    drawing::GraphicsPath plate = RoundRectPath(x + 2, y + 1, w - 5, h - 4, 2);
    FillPathGradient(g, plate, {x + 1, y + 1}, {x + 1, y + h - 4}, Argb(kWhite, 50), Argb(kWhite, 40));
    plate.Delete();
    // The glow line along the bottom: bright in the middle, fading to both ends.
    drawing::GraphicsPath line;
    line.Create();
    line.AddLine(x + 1, h - 4, w - 1, h - 4);
    drawing::LinearGradientBrush glow;
    glow.Create({x + 1, y + 1}, {w - 1, y + 1}, Argb(kWhite, 10), Argb(kWhite, 255));
    // The blend peaks halfway along at 0.8 of the way to the second colour, so alpha climbs from
    // 10 to about 206 (10 + 0.8 * 245) and falls back to 10.
    glow.SetLinearBlend(0.5f, 0.8f);
    drawing::Pen pen;
    pen.CreateFromBrush(glow, 2.0f);
    g.DrawPath(pen, line);
    pen.Delete();
    glow.Delete();
    line.Delete();
  }
  // A hovered button gets this plate on top of the hover plate above; a focused one that is not
  // hovered gets only this plate and the two frames.
  if (hover || IncludesBits(state, kStateFocus)) {
    drawing::GraphicsPath plate = RoundRectPath(x + 2, y + 2, w - 5, h - 5, 2);
    FillPathGradient(g, plate, {2, 3}, {2, h}, Argb(kWhite, 60), Argb(kWhite, 50));
    plate.Delete();
    drawing::GraphicsPath outer = RoundRectPath(x, y, w - 2, h - 2, 5);
    OutlinePath(g, outer, Argb(kBlack, 60));
    outer.Delete();
    drawing::GraphicsPath inner = RoundRectPath(x + 1, y + 1, w - 4, h - 4, 5);
    OutlinePath(g, inner, Argb(kWhite, 120));
    inner.Delete();
  }
}

void DrawIcon(drawing::Graphics& g, const drawing::Bytes& bytes, float x, float y, float side) {
  // Without bytes, or with bytes that do not load as an image, no icon is drawn and the caller
  // carries on with the caption.
  if (bytes.empty()) return;
  drawing::Image icon;
  if (!icon.LoadFromBytes(bytes)) return;
  g.DrawImageRect(icon, x, y, side, side);
  icon.Dispose();
}

}  // namespace

void PaintIconTextButton(HWND button, HDC target, uint32_t state, const RECT& rect) {
  FamilyOwner owner = OwnerOf(button);
  // EntryAt also checks the handle, so a stale index that now belongs to another window gives null
  // and nothing is painted.
  const ButtonEntry* entry = owner.Record ? EntryAt(owner.Record->Buttons, owner.Index, button) : nullptr;
  if (!entry) return;
  BackgroundCanvas canvas(button, rect);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();
  const float x = static_cast<float>(rect.left), y = static_cast<float>(rect.top);
  const float w = static_cast<float>(RectWidth(rect)), h = static_cast<float>(RectHeight(rect));
  const RECT client = ClientRectOf(button);
  const float cw = static_cast<float>(client.right), ch = static_cast<float>(client.bottom);

  PaintPlate(g, state, x, y, w, h);

  TextLook look;
  look.FontName = entry->FontName;
  look.FontSize = static_cast<float>(entry->FontSize);
  look.FontStyle = entry->FontStyle;
  look.Unit = drawing::UnitPixel;
  look.Color = TextColorOf(button);
  look.HotkeyPrefix = kHideHotkeyPrefix;
  look.Align = 1;

  // A nonzero layout puts icon and caption side by side, or centres the caption alone when there
  // is no picture; zero puts the icon above the caption.
  if (entry->IconLayout != 0) {
    if (entry->Picture1.empty()) {
      look.LineAlign = 1;
      DrawStyledText(g, entry->Text, drawing::RectF{0, 0, w, h}, look);
    } else {
      look.Align = 0;
      look.LineAlign = 1;
      // The side is cut to whole pixels: a client height of 32 gives 25.6, so 25.
      const float s = static_cast<float>(static_cast<int>(ch * 0.8f));
      if (entry->Text.empty()) DrawIcon(g, entry->Picture1, (w - s) / 2, (h - s) / 2, s);
      else DrawIcon(g, entry->Picture1, 3, (h - s) / 2, s);
      // With s = 25 and a client width of 100 the caption starts at x = 30 and is 68 wide, ending
      // 2 pixels before the right edge.
      DrawStyledText(g, entry->Text, drawing::RectF{s + 5, 2, cw - s - 7, ch}, look);
    }
  } else {
    // The caption's line is set aside before scaling: height 60 and font size 12 leave 46, so the
    // icon is 36 wide, starts at y = 3, and the caption's layout begins at y = 41.
    const float s = static_cast<float>(static_cast<int>((h - entry->FontSize - 2) * 0.8f));
    DrawIcon(g, entry->Picture1, (w - s) / 2, h * 0.05f, s);
    look.Trimming = 3;
    DrawStyledText(g, entry->Text, drawing::RectF{0, s + h * 0.05f + 2, w, h - s}, look);
  }
  // CopyTo deletes the Graphics that g refers to, so all drawing has to come before it.
  canvas.CopyTo(target);
}

}  // namespace skin
