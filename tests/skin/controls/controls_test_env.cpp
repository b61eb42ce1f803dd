/*
 * Hosts child controls on a real window whose background gives nearly every pixel a colour
 * computed from its position, so a test can work out what lies behind a control and compare it
 * with what shows. SetUp builds the host and registers it with the skin before a test adds
 * children. From then on HostProc passes the children's drawing and colour requests to the skin,
 * while the free functions move the mouse, force painting and compare colours.
 */
#include "controls_test_env.h"

#include <cstdio>
#include <vector>

#include "drawing/bitmap.h"
#include "drawing/graphics.h"
#include "drawing/image_formats.h"
#include "skin/controls/control_families.h"
#include "skin/controls/edit_family.h"
#include "skin/skin_module.h"
#include "skin/surface_bitmap.h"
#include "skin/window_properties.h"
#include "gui_driver.h"
#include "test_support.h"

namespace controltest {

namespace {

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM) {
    skin::DrawOwnerDrawButton(skin::FindWindowRecord(window), *reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    return TRUE;
  }
  // Nonzero counts as erased and nothing is drawn, so the picture MakeHost copied to the window
  // stays.
  if (message == WM_ERASEBKGND) return 1;
  // In transparent mode the control colours are answered as a skinned window answers them.
  if (skin::TransparentChildControls && skin::SkinChildControls) {
    HWND control = reinterpret_cast<HWND>(lParam);
    HDC dc = reinterpret_cast<HDC>(wParam);
    switch (message) {
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(skin::VeiledControlBrush(control, dc));
      case WM_CTLCOLORLISTBOX:
      case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(skin::HollowControlBrush(control, dc));
      default:
        break;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

const char* HostClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "ControlsTestHost";
    // Without this style a second quick press on the host itself would arrive as a plain
    // button-down.
    wc.style = CS_DBLCLKS;
    RegisterClassA(&wc);
    return "ControlsTestHost";
  }();
  return name;
}

}  // namespace

// Red and green hold the low bytes of x and y, and blue holds bit 8 of each, so codes are unique
// within 512 by 512 pixels. For example (300, 200) gives RGB(44, 200, 128).
COLORREF SurfaceCode(int x, int y) {
  return RGB(x & 0xFF, y & 0xFF, 0x40 + ((x >> 8) & 1) * 0x40 + ((y >> 8) & 1) * 0x20);
}

void HostedControlsTest::SetUp() {
  SkinTablesTest::SetUp();
  MakeHost();
}

void HostedControlsTest::TearDown() {
  if (host_) DestroyWindow(host_);
  host_ = nullptr;
  SkinTablesTest::TearDown();
}

// A repeated call replaces the host. The ASSERT lines leave only this method: a failure during
// SetUp skips the test body, but a test calling this directly runs on unless it checks.
void HostedControlsTest::MakeHost(int width, int height, int x, int y) {
  if (host_) DestroyWindow(host_);
  // A borderless popup has the same window and client origin, which BackgroundAt relies on.
  // WS_CLIPCHILDREN keeps drawing on the host off its children.
  host_ = CreateWindowExA(0, HostClass(), "宿主", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, x, y, width, height,
                          nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(host_);
  auto record = std::make_unique<skin::WindowRecord>();
  record->Window = host_;
  skin::SurfaceDC surface = skin::CreateSurfaceDC(width, height);
  ASSERT_TRUE(surface.bitmap);
  DIBSECTION section{};
  // GetObjectA fills a whole DIBSECTION only for a DIB section, so this also proves that the pixel
  // memory can be written directly.
  ASSERT_EQ(GetObjectA(surface.bitmap, sizeof section, &section), static_cast<int>(sizeof section));
  // Batched GDI drawing must finish before the bits are touched directly.
  GdiFlush();
  for (int row = 0; row < height; ++row) {
    auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(section.dsBm.bmBits) +
                                             static_cast<size_t>(row) * section.dsBm.bmWidthBytes);
    // The skin's surface bitmaps are top-down.
    const int y0 = row;
    for (int x0 = 0; x0 < width; ++x0) {
      const COLORREF c = SurfaceCode(x0, y0);
      // COLORREF keeps red in the low byte, the bitmap keeps blue there, so the channels are
      // swapped and alpha is set to opaque: RGB(44, 200, 128) becomes 0xFF2CC880.
      line[x0] = 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  }
  record->WindowDC = surface.dc;
  SetPropA(host_, skin::prop::Ck_Ycjdx, surface.previous);
  SetPropA(host_, skin::prop::Ck_wtjbdx, surface.bitmap);
  ASSERT_GT(skin::AppendWindowRecord(std::move(record)), 0);
  // The host shows its surface, as a skinned window does.
  HDC dc = GetDC(host_);
  BitBlt(dc, 0, 0, width, height, surface.dc, 0, 0, SRCCOPY);
  ReleaseDC(host_, dc);
}

// Needs a host that has a record, as the result is not checked. The lock covers only the lookup,
// not the caller's use of the reference.
skin::WindowRecord& HostedControlsTest::record() const {
  skin::WindowTableLock lock;
  return *skin::RecordAt(skin::FindWindowRecord(host_));
}

HWND HostedControlsTest::Child(const char* className, int x, int y, int width, int height, DWORD style,
                               const char* text, HWND parent, DWORD exStyle) {
  return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                         parent ? parent : host_, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// Coordinates count from the control's outer corner, borders included. It reads what shows now and
// forces no paint.
COLORREF HostedControlsTest::PixelAt(HWND control, int x, int y) {
  HDC dc = GetWindowDC(control);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(control, dc);
  return c;
}

// Subtracting the window corners cancels the host's screen position: for a child at (30, 40),
// point (0, 12) gives SurfaceCode(30, 52).
COLORREF HostedControlsTest::BackgroundAt(HWND control, int x, int y) const {
  RECT c{}, h{};
  GetWindowRect(control, &c);
  GetWindowRect(host_, &h);
  return SurfaceCode(c.left - h.left + x, c.top - h.top + y);
}

// The largest single channel difference, not a sum: differences of 2, 5 and 3 give 5.
int ColorDistance(COLORREF a, COLORREF b) {
  const int dr = abs(GetRValue(a) - GetRValue(b));
  const int dg = abs(GetGValue(a) - GetGValue(b));
  const int db = abs(GetBValue(a) - GetBValue(b));
  return dr > dg ? (dr > db ? dr : db) : (dg > db ? dg : db);
}

// Alpha runs from 0 (all under) to 255 (all over), and adding 127 rounds to nearest: 200 over 100
// at 128 gives 150.
COLORREF Blend(COLORREF over, COLORREF under, int alpha) {
  auto mix = [alpha](int o, int u) { return (o * alpha + u * (255 - alpha) + 127) / 255; };
  return RGB(mix(GetRValue(over), GetRValue(under)), mix(GetGValue(over), GetGValue(under)),
             mix(GetBValue(over), GetBValue(under)));
}

std::string Hex(COLORREF c) {
  char text[16];
  snprintf(text, sizeof text, "RGB(%u,%u,%u)", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

void PaintNow(HWND window) {
  // RDW_UPDATENOW makes the window paint before the call returns, so pixels can be read straight
  // after.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ERASE);
}

drawing::Bytes SolidPng(int width, int height, COLORREF color) {
  drawing::Bitmap bitmap;
  bitmap.Create(width, height);
  drawing::Graphics g;
  g.CreateFromImage(bitmap);
  g.Clear(0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
  g.Delete();
  const drawing::Bytes bytes = bitmap.SaveToBytes(drawing::kImageFormatPng);
  bitmap.Dispose();
  return bytes;
}

// Takes client coordinates, unlike PixelAt, so the two differ on a control with a border.
bool MoveMouseTo(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  return guidriver::MoveMouseTo(p, window);
}

bool ClickAt(HWND window, int x, int y, bool doubleClick) {
  if (!MoveMouseTo(window, x, y)) return false;
  return doubleClick ? guidriver::DoubleClick(window, x, y) : guidriver::Click(window, x, y);
}

}  // namespace controltest
