// Progress bars: a faint outline, a track from translucent white to translucent black, and the
// value as a rounded bar shaded from white into the theme colour. The system procedure keeps the
// position and the range.
#include <cmath>

#include "drawing/brush.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/progress_family.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// Entries are numbered from 1, so 0 can mean "not found"; a missing record gives 0 as well. The
// lock is held for the whole search.
int FindProgressEntry(int ownerIndex, HWND bar) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->ProgressBars.Count(); ++i)
    if (record->ProgressBars.At(i).Handle == bar) return i;
  return 0;
}

// Converting an infinite or NaN double to int is undefined in C++, so those become 0. Others lose
// their fraction towards zero: 3.9 gives 3.
int Truncate(double value) { return std::isfinite(value) ? static_cast<int>(value) : 0; }

}  // namespace

// Scales the position to pixels. With extent 200, range 0 to 100 and position 25, the scale is 2
// and Filled is 50; a vertical bar also gets Top 150. A position below low makes Filled negative,
// which PaintProgressBar treats as nothing to draw.
ProgressGeometry ComputeProgressGeometry(int extent, int low, int high, int position, bool vertical) {
  ProgressGeometry result;
  // An empty (or reversed) range has no value part.
  if (high <= low) return result;
  // The cast keeps the division from being an integer one: 150 pixels over 100 steps must give
  // 1.5, not 1.
  const double scale = static_cast<double>(extent) / (high - low);
  result.Filled = Truncate(scale * (position - low));
  // Top is cut from the exact value, not from Filled, so the two need not add up to the extent:
  // 101 pixels at half the range give 50 and 50.
  if (vertical) result.Top = Truncate(extent - scale * (position - low));
  return result;
}

void AttachProgressBars(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ForEachChildOfClass(container, "msctls_progress32", [&](HWND bar) {
    // A bar attached before keeps its one subclass.
    if (FindProgressEntry(ownerIndex, bar) > 0) return;
    const int index = TakeFamilySlot(record->ProgressBars);
    record->ProgressBars.At(index).Handle = bar;
    record->ProgressBars.At(index).Vertical = (StyleOf(bar) & PBS_VERTICAL) ? 1 : 0;
    // The former procedure is known only once the subclass is in place, so it goes into the entry
    // and the window properties afterwards.
    WNDPROC previous = SubclassControl(bar, ProgressWindowProcEntry);
    record->ProgressBars.At(index).PrevProc = previous;
    SetFamilyProperties(bar, index, ownerIndex, previous);
  });
}

// Builds the whole bar off screen and copies it in one step, so no half-drawn state shows. Without
// a record, entry, window or ready canvas it leaves the screen as it is.
void PaintProgressBar(int ownerIndex, int entryIndex) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record || !record->ProgressBars.Has(entryIndex)) return;
  const ProgressEntry entry = record->ProgressBars.At(entryIndex);
  HWND bar = entry.Handle;
  if (!bar) return;
  const bool vertical = entry.Vertical != 0;
  const RECT window = WindowRectAtOrigin(bar);
  const float w = static_cast<float>(window.right), h = static_cast<float>(window.bottom);
  BackgroundCanvas canvas(bar, window);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();

  // One pixel less than the window each way keeps the right and bottom edges on its last column
  // and row: a width of 200 ends at x 199.
  drawing::GraphicsPath outline = RoundRectPath(0, 0, w - 1, h - 1, 5);
  OutlinePath(g, outline, Argb(kBlack, 50));
  outline.Delete();
  drawing::GraphicsPath track = RoundRectPath(1, 1, w - 2, h - 2, 1);
  // The shading runs across the bar, not along it: left to right when vertical, top to bottom when
  // horizontal.
  FillPathGradient(g, track, {0, 0}, vertical ? drawing::PointF{w - 1, 0} : drawing::PointF{0, h - 1},
                   Argb(kWhite, 160), Argb(kBlack, 30));
  track.Delete();

  PBRANGE range{};
  const int position = static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0));
  // The limits are read from the structure; the message's return value is not used.
  SendMessageA(bar, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
  const int extent = vertical ? window.bottom : window.right;
  const ProgressGeometry geometry = ComputeProgressGeometry(extent, range.iLow, range.iHigh, position, vertical);
  const float f = static_cast<float>(geometry.Filled);
  if (geometry.Filled > 0) {
    // A vertical value starts at Top and reaches down, so it grows from the bottom. With Top 150
    // and Filled 50 the shape runs from y 151 to 198, inside the track's edge.
    const float rx = 0, ry = vertical ? static_cast<float>(geometry.Top) : 0;
    const float rw = vertical ? w : f, rh = vertical ? f : h;
    const drawing::PointF from{0, ry};
    const drawing::PointF to = vertical ? drawing::PointF{w - 1, ry} : drawing::PointF{0, h - 1};
    drawing::GraphicsPath value = RoundRectPath(rx + 1, ry + 1, rw - 3, rh - 3, 3);
    FillPathGradient(g, value, from, to, Argb(kWhite, 90), Argb(ThemeColor, 255));
    OutlinePath(g, value, Argb(ThemeColor, 150));
    value.Delete();
  }
  canvas.EndDrawing();
  // The window DC has its origin at the window's corner, matching the rectangle the canvas was
  // made with.
  HDC dc = GetWindowDC(bar);
  canvas.CopyTo(dc);
  ReleaseDC(bar, dc);
}

LRESULT CALLBACK ProgressWindowProcEntry(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  return ProgressWindowProc(bar, message, wParam, lParam);
}

LRESULT ProgressWindowProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  const int ownerIndex = static_cast<int>(GetIntProperty(bar, prop::Hw_FuID));
  const int entryIndex = static_cast<int>(GetIntProperty(bar, prop::Hw_lbID));
  switch (message) {
    case WM_MOVE:
      PaintProgressBar(ownerIndex, entryIndex);
      break;
    case WM_ERASEBKGND:
      // Nothing is erased; returning 1 tells Windows the background is done, which avoids a flash
      // before the bar is painted.
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint and EndPaint serve to validate the update region, without which WM_PAINT would
      // keep coming. The drawing itself goes through the window DC in PaintProgressBar.
      BeginPaint(bar, &paint);
      PaintProgressBar(ownerIndex, entryIndex);
      EndPaint(bar, &paint);
      return DefWindowProcA(bar, WM_PAINT, wParam, lParam);
    }
    case WM_NCPAINT:
      PaintProgressBar(ownerIndex, entryIndex);
      return 1;
    default:
      break;
  }
  return CallPreviousProc(bar, message, wParam, lParam);
}

}  // namespace skin
