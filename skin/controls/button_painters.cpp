// The plain and image button painters, and the two path routines they share with the other
// button painters and the caption buttons.
#include <cmath>
#include <vector>

#include "drawing/brush.h"
#include "drawing/image.h"
#include "drawing/pen.h"
#include "skin/controls/button_family.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/family_frame.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// The glow of a focused plain button keeps this colour whatever the theme colour is.
constexpr COLORREF kFocusGlowColor = 0xDDCA22;

// Null means the button has no owner record or no matching entry. Both painters below return on
// that before they create a canvas.
const ButtonEntry* EntryOfButton(HWND button) {
  FamilyOwner owner = OwnerOf(button);
  return owner.Record ? EntryAt(owner.Record->Buttons, owner.Index, button) : nullptr;
}

}  // namespace

// The grey goes over the whole rectangle, not just the rounded face, so it also hides whatever the
// caller had drawn there, corners included. The check boxes and radio buttons use this plate too.
void PaintDisabledButtonPlate(drawing::Graphics& g, const drawing::GraphicsPath& face, float x, float y, float w, float h) {
  FillRectSolid(g, x, y, w, h, Argb(0xC0C0C0, 255));
  drawing::LinearGradientBrush sheen;
  sheen.Create({x, y}, {x, y + h}, Argb(kWhite, 50), Argb(kWhite, 50));
  // These three stops take the place of the two equal end colours given to Create. The faint dark
  // band peaks at 0.6 of the height, so at y + 12 for a plate 20 high.
  sheen.SetPresetBlend({Argb(kWhite, 50), Argb(kBlack, 10), Argb(kWhite, 50)}, {0.0f, 0.6f, 1.0f});
  g.FillPath(sheen, face);
  sheen.Delete();
  OutlinePath(g, face, Argb(kBlack, 80));
}

void DrawControlPicture(drawing::Graphics& graphics, const drawing::Bytes& bytes, float x, float y) {
  drawing::Image picture;
  if (!picture.LoadFromBytes(bytes)) return;
  // Passing the pixel width and height explicitly keeps the picture's stored resolution from
  // scaling it.
  graphics.DrawImageRect(picture, x, y, static_cast<float>(picture.GetWidth()),
                         static_cast<float>(picture.GetHeight()));
  picture.Dispose();
}

namespace {

// Builds the face in translucent layers, so the order matters: base shade, gloss on the top half,
// one of the hover, focus or normal edges, then the pressed tint over all of them.
void PaintEnabledFace(drawing::Graphics& g, const drawing::GraphicsPath& face, uint32_t state, float x, float y,
                      float w, float h) {
  FillPathGradient(g, face, {x, y}, {x, y + h - 1}, Argb(kWhite, 0), Argb(0x808080, 60));
  drawing::GraphicsPath gloss;
  gloss.Create();
  // The path takes whole pixels, so half of an odd height is cut down: 25 gives 12, while the
  // gradient below still runs to 12.5. The width less 1 matches the face.
  BuildTopRoundRectPath(gloss, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w) - 1,
                        static_cast<int>(h * 0.5f), 5);
  FillPathGradient(g, gloss, {x, y}, {x, y + h * 0.5f}, Argb(kWhite, 50), Argb(kWhite, 10));
  gloss.Delete();

  // Hover is tested before focus, so a focused button under the mouse shows the theme colours and
  // no focus glow.
  if (IncludesBits(state, kStateHover)) {
    FillPathGradient(g, face, {x, y}, {x, y + h - 1}, Argb(ThemeColor, 60), Argb(ThemeColor, 10));
    OutlinePath(g, face, Argb(ThemeColor, 255));
  } else if (IncludesBits(state, kStateFocus)) {
    // The glow comes before the outline so that the thin dark edge stays visible on top of it.
    DrawPathGlow(g, face, 3, kFocusGlowColor, 120);
    OutlinePath(g, face, Argb(kBlack, 70));
  } else {
    OutlinePath(g, face, Argb(kBlack, 120));
  }

  // Kept apart from the chain above, so a press adds to the hover or focus look instead of
  // replacing it.
  if (IncludesBits(state, kStatePressed)) {
    // For an 80 x 24 button at the origin this spans 2 to 79 across and 2 to 23 down. It ends on
    // the face's right and bottom edges and leaves a strip free only at the left and top.
    drawing::GraphicsPath inset = RoundRectPath(x + 2, y + 2, w - 3, h - 3, 5);
    FillPathGradient(g, inset, {2, 2}, {2, h - 2}, Argb(ThemeColor, 60), Argb(kWhite, 100));
    inset.Delete();
  }
}

// Empty bytes count as no picture and are never handed to the loader. Callers dispose of the image
// only after a true result.
bool LoadPicture(drawing::Image& image, const drawing::Bytes& bytes) {
  return !bytes.empty() && image.LoadFromBytes(bytes);
}

// Draws a state picture at (2, 2): at its pixel size, or natural (by its stored resolution).
void DrawStatePicture(drawing::Graphics& g, const drawing::Bytes& bytes, bool natural) {
  drawing::Image picture;
  if (!LoadPicture(picture, bytes)) return;
  // In GDI+ the natural size depends on resolution: a picture 32 pixels wide stored at 192 dpi
  // comes out 16 pixels wide on a 96 dpi surface.
  if (natural) g.DrawImage(picture, 2, 2);
  else g.DrawImageRect(picture, 2, 2, static_cast<float>(picture.GetWidth()), static_cast<float>(picture.GetHeight()));
  picture.Dispose();
}

// The normal picture over a plate framed in the theme colour (hover and pressed without their own
// picture) or a dimmed plate (disabled without its picture).
void DrawPlatedPicture(drawing::Graphics& g, const drawing::Bytes& normal, float pw, float ph, int grow, int corner,
                       drawing::ARGB frame, drawing::ARGB top, drawing::ARGB bottom) {
  // The picture sits at (2, 2) on a plate that starts at (0, 0). For a 32 x 32 picture, a grow of
  // 3 gives a 35 x 35 plate with one pixel showing at the right and bottom; a grow of 2 ends flush
  // with the picture.
  drawing::GraphicsPath plate = RoundRectPath(0, 0, pw + grow, ph + grow, corner);
  OutlinePath(g, plate, frame);
  FillPathGradient(g, plate, {0, 0}, {0, ph + grow}, top, bottom);
  plate.Delete();
  DrawStatePicture(g, normal, false);
}

}  // namespace

// Adds to a path the caller has already created. The bottom is left open, which is enough for
// filling because GDI+ closes open figures when it fills them.
void BuildTopRoundRectPath(drawing::GraphicsPath& path, int x, int y, int width, int height, int corner) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float w = static_cast<float>(width), h = static_cast<float>(height), r = static_cast<float>(corner);
  path.AddLine(fx, fy + h, fx, fy + r);
  // The corner value is the size of the arc's box, so 5 gives a radius of 2.5. The line before
  // ends at fy + 5 and the arc starts at fy + 2.5; GDI+ joins the two with a straight piece.
  path.AddArc(fx, fy, r, r, 180, 90);
  path.AddLine(fx + r, fy, fx + w - r, fy);
  path.AddArc(fx + w - r, fy, r, r, 270, 90);
  path.AddLine(fx + w, fy + r, fx + w, fy + h);
}

void DrawPathGlow(drawing::Graphics& graphics, const drawing::GraphicsPath& path, int count, COLORREF color,
                  int alpha) {
  drawing::Pen pen;
  pen.Create(Argb(color, alpha), 1.0f);
  // Each pass is one pixel wider and translucent, so the coats add up along the path and thin out
  // away from it. With a count of 3 the middle gets three coats and the outermost rim one. A count
  // of 0 draws nothing.
  for (int i = 1; i <= count; ++i) {
    pen.SetWidth(static_cast<float>(i));
    graphics.DrawPath(pen, path);
  }
  pen.Delete();
}

void PaintPlainButton(HWND button, HDC target, uint32_t state, const RECT& rect) {
  const ButtonEntry* entry = EntryOfButton(button);
  if (!entry) return;
  // Everything is drawn on this canvas and reaches the target only through CopyTo at the end, so
  // the early returns leave the target untouched.
  BackgroundCanvas canvas(button, rect);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();
  const float x = static_cast<float>(rect.left), y = static_cast<float>(rect.top);
  const float w = static_cast<float>(RectWidth(rect)), h = static_cast<float>(RectHeight(rect));

  // One pixel less each way keeps the right and bottom outline inside the rectangle: a button 80
  // wide has its last column at 79.
  drawing::GraphicsPath face = RoundRectPath(x, y, w - 1, h - 1, 5);
  FillPathSolid(g, face, Argb(kWhite, 120));
  if (IncludesBits(state, kStateDisabled)) PaintDisabledButtonPlate(g, face, x, y, w, h);
  else PaintEnabledFace(g, face, state, x, y, w, h);
  face.Delete();

  TextLook look;
  look.FontName = entry->FontName;
  look.FontSize = static_cast<float>(entry->FontSize);
  look.FontStyle = entry->FontStyle;
  look.Color = TextColorOf(button);
  look.Align = 1;
  look.LineAlign = 1;
  // As a system push button: the caption keeps to one line unless the button is multi-line, here
  // whole (the font GDI+ makes of the control's can be wider than the one it was sized for).
  look.HotkeyPrefix = kHideHotkeyPrefix;
  look.SingleLine = !IncludesBits(static_cast<uint32_t>(StyleOf(button)), BS_MULTILINE);
  // The box starts at 2 but keeps the full height, so the centred caption sits two pixels low: in
  // a button 24 high its middle is at 14, not 12.
  DrawStyledText(g, entry->Text, drawing::RectF{0, 2, w, h}, look);
  canvas.CopyTo(target);
}

// The states are tested in the order disabled, hover, pressed, and the first match decides the
// whole look, so a pressed button that also carries the hover bit shows its hover picture. Focus
// has no look of its own here.
void PaintImageButton(HWND button, HDC target, uint32_t state, const RECT& rect) {
  const ButtonEntry* entry = EntryOfButton(button);
  if (!entry) return;
  BackgroundCanvas canvas(button, rect);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();

  // The size of the normal picture is needed only for the substitute plates; it stays 0 when that
  // picture is empty or does not load.
  float pw = 0, ph = 0;
  {
    drawing::Image normal;
    if (LoadPicture(normal, entry->Picture1)) {
      pw = static_cast<float>(normal.GetWidth());
      ph = static_cast<float>(normal.GetHeight());
      normal.Dispose();
    }
  }
  if (IncludesBits(state, kStateDisabled)) {
    // The choice rests on whether bytes are present, not on whether they load. Bytes that fail to
    // load draw nothing and do not bring up the plate.
    if (!entry->Picture4.empty()) DrawStatePicture(g, entry->Picture4, true);
    else DrawPlatedPicture(g, entry->Picture1, pw, ph, 2, 5, Argb(kBlack, 80), Argb(kWhite, 60), Argb(kBlack, 100));
  } else if (IncludesBits(state, kStateHover)) {
    if (!entry->Picture2.empty()) DrawStatePicture(g, entry->Picture2, false);
    else DrawPlatedPicture(g, entry->Picture1, pw, ph, 3, 3, Argb(ThemeColor, 250), Argb(kWhite, 120), Argb(ThemeColor, 100));
  } else if (IncludesBits(state, kStatePressed)) {
    if (!entry->Picture3.empty()) DrawStatePicture(g, entry->Picture3, true);
    else DrawPlatedPicture(g, entry->Picture1, pw, ph, 3, 3, Argb(ThemeColor, 250), Argb(kBlack, 60), Argb(kWhite, 100));
  } else {
    DrawStatePicture(g, entry->Picture1, false);
  }
  canvas.CopyTo(target);
}

}  // namespace skin
