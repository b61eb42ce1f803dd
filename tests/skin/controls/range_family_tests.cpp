// Progress bars, track bars and up-down controls painted by the skin over the captured background.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "controls_test_env.h"
#include "skin/controls/control_families.h"
#include "skin/controls/progress_family.h"
#include "skin/controls/range_family.h"
#include "skin/skin_module.h"

namespace {

using controltest::Blend;
using controltest::ColorDistance;

const COLORREF kTheme = RGB(0x22, 0xCA, 0xDD);

class RangeFamilies : public controltest::HostedControlsTest {};

int TealTint(COLORREF c) { return GetBValue(c) - GetRValue(c); }
bool IsDark(COLORREF c) { return controltest::Brightness(c) < 200; }

TEST_F(RangeFamilies, ProgressValueFillsFromTheLeftOrTheBottom) {
  HWND half = Child("msctls_progress32", 20, 20, 200, 20, 0);
  HWND full = Child("msctls_progress32", 20, 50, 200, 20, 0);
  HWND empty = Child("msctls_progress32", 20, 80, 200, 20, 0);
  HWND vertical = Child("msctls_progress32", 240, 20, 20, 80, PBS_VERTICAL);
  SendMessageA(half, PBM_SETRANGE32, 0, 100);
  SendMessageA(half, PBM_SETPOS, 50, 0);
  SendMessageA(full, PBM_SETRANGE32, 0, 100);
  SendMessageA(full, PBM_SETPOS, 100, 0);
  SendMessageA(empty, PBM_SETRANGE32, 5, 5);  // an empty range: nothing to divide by
  SendMessageA(vertical, PBM_SETRANGE32, 0, 100);
  SendMessageA(vertical, PBM_SETPOS, 25, 0);
  skin::AttachProgressBars(ownerIndex(), host());
  EXPECT_EQ(record().ProgressBars.Count(), 4);
  for (HWND bar : {half, full, empty, vertical}) controltest::PaintNow(bar);

  // 50 of 0..100 on 200: the value shape (1, 1, 97, 17) with its edge at x 98.
  EXPECT_GT(TealTint(PixelAt(half, 2, 10)), TealTint(PixelAt(half, 150, 10)) + 80);
  EXPECT_GT(TealTint(PixelAt(half, 97, 10)), TealTint(PixelAt(half, 100, 10)) + 80);
  EXPECT_LT(TealTint(PixelAt(half, 99, 10)), TealTint(PixelAt(half, 97, 10)) - 80);
  // The outline's rounded corners show the captured background.
  EXPECT_EQ(PixelAt(half, 0, 0), BackgroundAt(half, 0, 0));
  // At the high bound the value spans x 1 to w - 2.
  EXPECT_GT(TealTint(PixelAt(full, 197, 10)), TealTint(PixelAt(empty, 197, 10)) + 80);
  // No value part for an empty range: the same track as a bar at its low bound.
  EXPECT_LT(TealTint(PixelAt(empty, 50, 10)), TealTint(PixelAt(half, 50, 10)) - 80);
  // Vertical, 25 of 0..100 on 80: the value starts at y 61 and reaches down to the bottom.
  EXPECT_GT(TealTint(PixelAt(vertical, 10, 62)), TealTint(PixelAt(vertical, 10, 59)) + 80);
  EXPECT_GT(TealTint(PixelAt(vertical, 10, 77)), TealTint(PixelAt(vertical, 10, 30)) + 80);
}

TEST_F(RangeFamilies, ProgressBarMadeVerticalAfterAttachStaysHorizontal) {
  HWND bar = Child("msctls_progress32", 20, 20, 100, 100, 0);
  SendMessageA(bar, PBM_SETRANGE32, 0, 100);
  SendMessageA(bar, PBM_SETPOS, 50, 0);
  skin::AttachProgressBars(ownerIndex(), host());
  SetWindowLongA(bar, GWL_STYLE, GetWindowLongA(bar, GWL_STYLE) | PBS_VERTICAL);
  controltest::PaintNow(bar);
  // Filled on the left half (its gradient runs down to the theme colour), not on the lower half.
  EXPECT_GT(TealTint(PixelAt(bar, 20, 60)), TealTint(PixelAt(bar, 80, 60)) + 60);
  EXPECT_GT(TealTint(PixelAt(bar, 20, 90)), TealTint(PixelAt(bar, 80, 90)) + 80);
}

TEST_F(RangeFamilies, TrackBarsDrawTheirFilledLineAlongTheirOwnOrientation) {
  HWND horizontal = Child("msctls_trackbar32", 20, 20, 150, 40, 0);
  HWND vertical = Child("msctls_trackbar32", 200, 20, 40, 150, TBS_VERT);
  for (HWND bar : {horizontal, vertical}) {
    SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    SendMessageA(bar, TBM_SETPOS, TRUE, 60);
  }
  skin::AttachTrackBars(ownerIndex(), host());
  ASSERT_EQ(record().TrackBars.Count(), 2);
  EXPECT_EQ(record().TrackBars.At(2).Vertical, 1);
  for (HWND bar : {horizontal, vertical}) controltest::PaintNow(bar);

  for (HWND bar : {horizontal, vertical}) {
    const bool isVertical = bar == vertical;
    SCOPED_TRACE(isVertical ? "vertical" : "horizontal");
    const RECT c = skin::TrackBarChannelRect(bar, isVertical);
    RECT thumb{};
    SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const int along = (c.left + (isVertical ? thumb.top : thumb.left)) / 2;  // between start and thumb
    const int cross = c.top + 1;
    const COLORREF line = isVertical ? PixelAt(bar, cross, along) : PixelAt(bar, along, cross);
    EXPECT_LE(ColorDistance(line, kTheme), 60) << controltest::Hex(line);
    // Turned the other way the same point is no line.
    const COLORREF off = isVertical ? PixelAt(bar, along, cross) : PixelAt(bar, cross, along);
    EXPECT_GT(ColorDistance(off, kTheme), 60) << controltest::Hex(off);
  }
}

TEST_F(RangeFamilies, TrackBarBodyIsLeftOutInStyleZeroAndAnEmptyRangeDrawsNoSelection) {
  HWND bar = Child("msctls_trackbar32", 20, 20, 150, 40, TBS_ENABLESELRANGE);
  SendMessageA(bar, TBM_SETRANGEMAX, TRUE, 0);
  SendMessageA(bar, TBM_SETSEL, TRUE, MAKELPARAM(0, 0));
  skin::AttachTrackBars(ownerIndex(), host());
  controltest::PaintNow(bar);  // the selection mark is not scaled by a zero maximum
  EXPECT_NE(PixelAt(bar, 140, 35), BackgroundAt(bar, 140, 35));
  skin::TrackBarStyle = 0;
  controltest::PaintNow(bar);
  skin::TrackBarStyle = 1;
  EXPECT_EQ(PixelAt(bar, 140, 35), BackgroundAt(bar, 140, 35));
}

TEST_F(RangeFamilies, UpDownLightsTheHalfUnderTheMouse) {
  HWND vertical = Child("msctls_updown32", 20, 20, 20, 40, 0);
  HWND horizontal = Child("msctls_updown32", 80, 20, 40, 20, UDS_HORZ);
  skin::AttachUpDowns(ownerIndex(), host());
  const int owner = ownerIndex();
  const LPARAM top = MAKELPARAM(5, 5), bottom = MAKELPARAM(5, 30);
  auto tint = [&](int x, int y) { return TealTint(PixelAt(vertical, x, y)); };

  skin::PaintUpDown(owner, 1, 0, 0, top);
  const int restTop = tint(10, 12), restBottom = tint(10, 32);
  // At rest the top half starts from white at alpha 60, the bottom one from alpha 20.
  EXPECT_GT(controltest::Brightness(PixelAt(vertical, 10, 2)), controltest::Brightness(PixelAt(vertical, 10, 22)));
  // The arrows: the widest row of each triangle.
  EXPECT_TRUE(IsDark(PixelAt(vertical, 10, 11)));
  EXPECT_TRUE(IsDark(PixelAt(vertical, 10, 28)));

  skin::PaintUpDown(owner, 1, 1, 0, top);
  EXPECT_NE(tint(10, 12), restTop);
  EXPECT_EQ(tint(10, 32), restBottom);
  const int litTop = tint(10, 5);
  skin::PaintUpDown(owner, 1, 1, 0, bottom);
  EXPECT_NE(tint(10, 32), restBottom);
  EXPECT_EQ(tint(10, 12), restTop);
  // Pressed reverses the lit half's gradient.
  skin::PaintUpDown(owner, 1, 1, 1, top);
  EXPECT_GT(tint(10, 5), litTop + 20);
  // Not hovered: nothing is lit, pressed or not.
  skin::PaintUpDown(owner, 1, 0, 1, top);
  EXPECT_EQ(tint(10, 12), restTop);
  // Hovered but never clicked, painted from the entry: the first half (stored position 0).
  skin::PaintUpDown(owner, 1, 1, 0);
  EXPECT_NE(tint(10, 12), restTop);

  // The horizontal control splits at half its width with the left and right arrows.
  skin::PaintUpDown(owner, 2, 0, 0, 0);
  EXPECT_TRUE(IsDark(PixelAt(horizontal, 11, 10)));
  EXPECT_TRUE(IsDark(PixelAt(horizontal, 28, 10)));
  const int restRight = TealTint(PixelAt(horizontal, 32, 10));
  skin::PaintUpDown(owner, 2, 1, 0, MAKELPARAM(30, 5));
  EXPECT_NE(TealTint(PixelAt(horizontal, 32, 10)), restRight);
}

}  // namespace
