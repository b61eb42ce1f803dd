// Moving a skinned window by its caption and sizing it by its edges: a press starts the system's
// own move or size loop, and mouse moves show the sizing cursors over the edge zones.
#include "skin/painting_helpers.h"
#include "skin/skin_window.h"

namespace skin {

namespace {

constexpr int kCornerSize = 10;
constexpr int kBandTopRows = 3;  // the rows above the buttons stay free for the top edge
constexpr double kTolerance = 1e-7;

// One sizing zone: its cursor and the SC_SIZE edge code.
struct Zone {
  LPCSTR cursor;
  WPARAM edge;
};

// The first sizing zone the point lies in, tried in a fixed order (edges, then corners); null when
// none.
const Zone* ZoneAt(int x, int y, int width, int height, int border) {
  static const Zone kLeft{IDC_SIZEWE, WMSZ_LEFT}, kRight{IDC_SIZEWE, WMSZ_RIGHT}, kTop{IDC_SIZENS, WMSZ_TOP},
      kBottom{IDC_SIZENS, WMSZ_BOTTOM}, kTopLeft{IDC_SIZENWSE, WMSZ_TOPLEFT}, kTopRight{IDC_SIZENESW, WMSZ_TOPRIGHT},
      kBottomLeft{IDC_SIZENESW, WMSZ_BOTTOMLEFT}, kBottomRight{IDC_SIZENWSE, WMSZ_BOTTOMRIGHT};
  const double w = width, h = height, fx = x, fy = y;
  const auto atLeast = [](double value, double bound) { return value - bound > -kTolerance; };
  const auto below = [](double value, double bound) { return bound - value > kTolerance; };
  const bool midY = y > kCornerSize && below(fy, h - kCornerSize);
  const bool midX = x > kCornerSize && below(fx, w - kCornerSize);
  if (x <= border && midY) return &kLeft;
  if (atLeast(fx, w - border) && midY) return &kRight;
  if (midX && y <= border) return &kTop;
  if (midX && atLeast(fy, h - border)) return &kBottom;
  if (x <= kCornerSize && y <= kCornerSize) return &kTopLeft;
  if (atLeast(fx, w - kCornerSize) && y <= kCornerSize) return &kTopRight;
  if (x <= kCornerSize && atLeast(fy, h - kCornerSize)) return &kBottomLeft;
  if (atLeast(fx, w - kCornerSize) && atLeast(fy, h - kCornerSize)) return &kBottomRight;
  return nullptr;
}

}  // namespace

LRESULT SkinWindow::SendDragRequest(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DragRequests ? DragRequests(window, message, wParam, lParam) : SendMessageA(window, message, wParam, lParam);
}

LRESULT SkinWindow::BeginDragOrResize(int position, LPARAM lParam, const RECT& clientRect) {
  WindowRecord* record = RecordAt(position);
  return record ? BeginDragOrResize(*record, lParam, clientRect) : 0;
}

LRESULT SkinWindow::BeginDragOrResize(WindowRecord& record, LPARAM lParam, const RECT& client) {
  const int x = SignedLowWord(lParam), y = SignedHighWord(lParam);
  if (record.ButtonBandX <= x && x <= record.ButtonBandX + record.ButtonBandWidth && kBandTopRows <= y &&
      y <= record.ButtonBandHeight)
    return 0;
  if (!record.CaptionActive) return 0;
  const bool inCaption = y <= record.CaptionHeight;
  // A window that is not resizable is moved by its caption and never sized by its edges.
  if (!record.Resizable) return inCaption ? SendDragRequest(record.Window, WM_NCLBUTTONDOWN, HTCAPTION, 0) : 0;
  if (const Zone* zone = ZoneAt(x, y, client.right - client.left, client.bottom - client.top, BorderWidth)) {
    record.RepaintPending = 1;
    SetCursor(LoadCursorA(nullptr, zone->cursor));
    return SendDragRequest(record.Window, WM_SYSCOMMAND, SC_SIZE + zone->edge, 0);
  }
  return inCaption ? SendDragRequest(record.Window, WM_NCLBUTTONDOWN, HTCAPTION, 0) : 0;
}

void SkinWindow::SetResizeCursor(int position, LPARAM lParam, const RECT& clientRect) {
  if (WindowRecord* record = RecordAt(position)) SetResizeCursor(*record, lParam, clientRect);
}

void SkinWindow::SetResizeCursor(WindowRecord& record, LPARAM lParam, const RECT& client) {
  if (!record.Resizable) return;
  const Zone* zone = ZoneAt(SignedLowWord(lParam), SignedHighWord(lParam), client.right - client.left,
                            client.bottom - client.top, BorderWidth);
  if (zone) SetCursor(LoadCursorA(nullptr, zone->cursor));
}

}  // namespace skin
