// Track bars: a translucent rounded body, a thin shaded channel, a white thumb (a dot at rest, a
// disc under the mouse), the selection mark and a theme-coloured line up to the thumb.
#include <utility>

#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/range_family.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// Finds the track bars under a container, records each in the owner's TrackBars list and
// subclasses it, so that the window procedure here draws the bar in place of the control. A
// message is matched to its list entry first; without an entry it goes on unchanged. The entry
// supplies the style and the hover flag, while position, range, channel and thumb are asked of the
// control at each paint. The hover flag must therefore be set before a repaint. Indices run from
// 1, and 0 means none.
int FindTrackBarEntry(int ownerIndex, HWND bar) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->TrackBars.Count(); ++i)
    if (record->TrackBars.At(i).Handle == bar) return i;
  return 0;
}

int TickModeFromStyle(LONG style) {
  // TBS_NOTICKS is tested first, so it wins over a side flag set with it. The bottom or right side
  // has no bit to test (TBS_BOTTOM and TBS_RIGHT are 0), so it is what remains.
  if (style & TBS_NOTICKS) return 3;
  if (style & TBS_TOP) return 0;
  if (style & TBS_BOTH) return 2;
  return 1;
}

// A rectangle along the channel: `along` and `length` along it, `cross` and `thickness` across.
drawing::GraphicsPath ChannelRect(bool vertical, float along, float cross, float length, float thickness) {
  return vertical ? RectanglePath(cross, along, thickness, length) : RectanglePath(along, cross, length, thickness);
}

}  // namespace

// Returns the channel with left and right along it and top and bottom across it in both
// orientations, so the painter measures length and thickness one way. For a vertical bar {10, 8,
// 14, 108} becomes {8, 10, 108, 14}: start 8, length 100, thickness 4.
RECT TrackBarChannelRect(HWND bar, bool vertical) {
  RECT c{};
  SendMessageA(bar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&c));
  // A channel is longer than it is thick: a vertical one that comes back taller than wide is in
  // its true orientation.
  if (vertical && (c.bottom - c.top) > (c.right - c.left)) {
    std::swap(c.left, c.top);
    std::swap(c.right, c.bottom);
  }
  return c;
}

void AttachTrackBars(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ForEachChildOfClass(container, "msctls_trackbar32", [&](HWND bar) {
    // A track bar attached before keeps its one subclass.
    if (FindTrackBarEntry(ownerIndex, bar) > 0) return;
    const int index = TakeFamilySlot(record->TrackBars);
    const LONG style = StyleOf(bar);
    {
      TrackBarEntry& entry = record->TrackBars.At(index);
      entry.Handle = bar;
      entry.Vertical = (style & TBS_VERT) ? 1 : 0;
      entry.TickMode = TickModeFromStyle(style);
      entry.SelRange = (style & TBS_ENABLESELRANGE) ? 1 : 0;
    }
    WNDPROC previous = SubclassControl(bar, TrackBarWindowProcEntry);
    record->TrackBars.At(index).PrevProc = previous;
    SetFamilyProperties(bar, index, ownerIndex, previous);
  });
}

void PaintTrackBar(int ownerIndex, int entryIndex) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record || !record->TrackBars.Has(entryIndex)) return;
  // A copy, because the messages sent to the bar below run its window procedure, and a reference
  // would dangle if the list grew meanwhile.
  const TrackBarEntry entry = record->TrackBars.At(entryIndex);
  HWND bar = entry.Handle;
  if (!bar) return;
  const bool vertical = entry.Vertical != 0;
  const RECT window = WindowRectAtOrigin(bar);
  const float W = static_cast<float>(window.right), H = static_cast<float>(window.bottom);
  BackgroundCanvas canvas(bar, window);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();

  const int pos = static_cast<int>(SendMessageA(bar, TBM_GETPOS, 0, 0));
  const int max = static_cast<int>(SendMessageA(bar, TBM_GETRANGEMAX, 0, 0));

  if (TrackBarStyle != 0) {
    drawing::GraphicsPath frame = RoundRectPath(0, 0, W - 1, H - 1, 5);
    OutlinePath(g, frame, Argb(kBlack, 30));
    frame.Delete();
    drawing::GraphicsPath body = RoundRectPath(1, 1, W - 2, H - 2, 3);
    FillPathGradient(g, body, {0, 0}, vertical ? drawing::PointF{W - 1, 0} : drawing::PointF{0, H - 1},
                     Argb(kWhite, 160), Argb(kBlack, 30));
    body.Delete();
  }

  const RECT c = TrackBarChannelRect(bar, vertical);
  const float start = static_cast<float>(c.left);
  const float L = static_cast<float>(c.right - c.left);
  const float D = static_cast<float>(c.bottom - c.top);
  // With a selection range a 4-pixel strip is centred across the channel: top 10 and D 10 give a =
  // 13 and t = 4.
  const float a = entry.SelRange ? c.top + (D - 4) / 2 : static_cast<float>(c.top);
  const float t = entry.SelRange ? 4 : D;
  {
    const float ox = vertical ? a : start, oy = vertical ? start : a;
    drawing::GraphicsPath channel = vertical ? RoundRectPath(a, start, t, L, 1) : RoundRectPath(start, a, L, t, 1);
    FillPathGradient(g, channel, {ox, oy}, vertical ? drawing::PointF{ox + t, oy} : drawing::PointF{ox, oy + t},
                     Argb(kBlack, 50), Argb(kBlack, 30));
    channel.Delete();
  }

  RECT thumb{};
  SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  const float thumbAlong = static_cast<float>(vertical ? thumb.top : thumb.left);
  {
    float size, along, cross;
    if (entry.Hovered == 1) {
      size = 11;
      // The 11-pixel disc begins 4 pixels before the strip, less the shift for the tick side: a =
      // 13 gives 11 for mode 0, 10 for mode 2 and 9 otherwise.
      cross = a - 4 + (entry.TickMode == 0 ? 2.0f : entry.TickMode == 2 ? 1.0f : 0.0f);
      along = thumbAlong;
    } else {
      size = 4;
      cross = a - 0.5f;
      // At the maximum the dot moves 8 pixels on: a thumb at 90 gives a dot from 98 to 102.
      along = thumbAlong + (pos == max ? 8.0f : 0.0f);
    }
    const float ex = vertical ? cross : along, ey = vertical ? along : cross;
    drawing::GraphicsPath disc = EllipsePath(ex, ey, size, size);
    FillPathSolid(g, disc, Argb(kWhite, 255));
    const float left = static_cast<float>(thumb.left);
    FillPathGradient(g, disc, {left, ey}, {left, ey + L}, Argb(kWhite, 0), Argb(kBlack, 90));
    OutlinePath(g, disc, Argb(kBlack, 50));
    disc.Delete();
  }

  // The selection mark is scaled by the range maximum; without a range there is nothing to mark.
  if (entry.SelRange && max != 0) {
    const float s0 = static_cast<float>(SendMessageA(bar, TBM_GETSELSTART, 0, 0));
    const float s1 = static_cast<float>(SendMessageA(bar, TBM_GETSELEND, 0, 0));
    // Float arithmetic keeps fractions of a step. With start 8, L 200 and max 100, a selection
    // from 25 to 75 gives p = 57 and e = 100.
    const float p = start + s0 * L / max - 1;
    const float e = (s1 - s0) * L / max;
    drawing::GraphicsPath mark = ChannelRect(vertical, p, a + 1, e, 1);
    OutlinePath(g, mark, Argb(kWhite, 160));
    mark.Delete();
  }

  // The line stops 1 pixel before the thumb's edge, or at the maximum runs on to meet the shifted
  // dot: start 8 and a thumb at 90 give 81, or 91 at the maximum.
  const float length = thumbAlong - start - 1 + (pos == max ? 10.0f : 0.0f);
  drawing::GraphicsPath filled = ChannelRect(vertical, start, a + 1, length, 1);
  OutlinePath(g, filled, Argb(ThemeColor, 200));
  filled.Delete();

  canvas.EndDrawing();
  // A window DC starts at the window's corner, as the canvas does; a client DC would shift the
  // picture by any border.
  HDC dc = GetWindowDC(bar);
  canvas.CopyTo(dc);
  ReleaseDC(bar, dc);
}

LRESULT CALLBACK TrackBarWindowProcEntry(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  return TrackBarWindowProc(bar, message, wParam, lParam);
}

LRESULT TrackBarWindowProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner = OwnerOf(bar);
  TrackBarEntry* entry = owner.Record ? EntryAt(owner.Record->TrackBars, owner.Index, bar) : nullptr;
  if (!entry) return CallPreviousProc(bar, message, wParam, lParam);
  WindowRecord& record = *owner.Record;
  const int position = static_cast<int>(GetIntProperty(bar, prop::Hw_FuID));
  switch (message) {
    case WM_MOUSEMOVE:
      if (NoteMouseOver(bar, record, owner.Index, kHoverTrackBars)) {
        entry->Hovered = 1;
        PaintTrackBar(position, owner.Index);
      }
      MarkHoverShown(record, kHoverTrackBars);
      break;
    case WM_MOUSELEAVE:
      record.HoverIndex = 0;
      entry->Hovered = 0;
      PaintTrackBar(position, owner.Index);
      break;
    case WM_MOVE:
      PaintTrackBar(position, owner.Index);
      break;
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint and EndPaint are here to validate the update region; the painter draws through
      // its own window DC, not paint.hdc.
      BeginPaint(bar, &paint);
      PaintTrackBar(position, owner.Index);
      EndPaint(bar, &paint);
      // Not the previous procedure, which would draw the system's bar over the skin.
      return DefWindowProcA(bar, WM_PAINT, wParam, lParam);
    }
    case WM_NCPAINT:
      PaintTrackBar(position, owner.Index);
      return 1;
    default:
      break;
  }
  return CallPreviousProc(bar, message, wParam, lParam);
}

}  // namespace skin
