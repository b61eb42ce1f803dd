// Shared by the control-family tests: a skinned host window whose rendered surface is
// coordinate-coded (every pixel tells where it lies), so that a control painted over a wrongly
// placed capture shows at once; pixel read-back from a control's window DC; colour comparisons.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "drawing/drawing_object.h"
#include "skin/window_table.h"
#include "skin_test_env.h"

namespace controltest {

// The colour of the host surface at (x, y) of the host's window.
COLORREF SurfaceCode(int x, int y);

// A top-level frameless host with a window record whose WindowDC holds the coordinate-coded
// surface. Its procedure hands WM_DRAWITEM to the owner-draw painter, as a skinned window does.
class HostedControlsTest : public skintest::SkinTablesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the host (client w x h at x, y); called by SetUp with the default size.
  void MakeHost(int width = 360, int height = 260, int x = 40, int y = 40);
  HWND host() const { return host_; }
  int ownerIndex() const { return skin::FindWindowRecord(host_); }
  skin::WindowRecord& record() const;

  // A child of the host (or of `parent`).
  HWND Child(const char* className, int x, int y, int width, int height, DWORD style = 0, const char* text = "",
             HWND parent = nullptr, DWORD exStyle = 0);

  // The pixel at (x, y) of the control's window, read from its window DC.
  static COLORREF PixelAt(HWND control, int x, int y);
  // The surface colour that lies behind (x, y) of the control's window.
  COLORREF BackgroundAt(HWND control, int x, int y) const;

  HWND host_ = nullptr;
};

// Per-channel distance (the largest of the three).
int ColorDistance(COLORREF a, COLORREF b);
// a drawn over b at the alpha, as straight alpha blending gives it.
COLORREF Blend(COLORREF over, COLORREF under, int alpha);
inline int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }
std::string Hex(COLORREF c);

#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                             \
  EXPECT_LE(::controltest::ColorDistance((actual), (expected)), (tolerance))                       \
      << "actual " << ::controltest::Hex(actual) << ", expected " << ::controltest::Hex(expected)

// Repaints the window now (invalidate, then the WM_PAINT sent synchronously).
void PaintNow(HWND window);

// A PNG of w x h pixels, all of one opaque colour (COLORREF).
drawing::Bytes SolidPng(int width, int height, COLORREF color);

// Moves the real mouse pointer to the client point of the window; true once the window's thread
// has taken (and handled) the move there.
bool MoveMouseTo(HWND window, int x, int y);
// A left click at the client point, moved to first: true once the window took the press and the
// release (the second press as a double click) and handled them.
bool ClickAt(HWND window, int x, int y, bool doubleClick = false);

}  // namespace controltest
