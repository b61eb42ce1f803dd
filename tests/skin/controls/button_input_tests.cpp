// The button family under real mouse input: the hover look painted once per entry, the focus
// look after leaving, one click for a double click, a check box's new state at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "controls_test_env.h"
#include "skin/controls/button_family.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/window_properties.h"
#include "test_support.h"

namespace {

using controltest::Blend;

const COLORREF kTheme = RGB(0x22, 0xCA, 0xDD);
const COLORREF kMarker = RGB(255, 0, 0);

int gClicks = 0;
WNDPROC gHostProc = nullptr;

LRESULT CALLBACK CountingHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) ++gClicks;
  return CallWindowProcA(gHostProc, window, message, wParam, lParam);
}

class ButtonInput : public controltest::HostedControlsTest {
 protected:
  void SetUp() override {
    HostedControlsTest::SetUp();
    gClicks = 0;
    gHostProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(host(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingHostProc)));
    SetForegroundWindow(host());
  }
  void Attach() {
    skin::AttachPushButtons(ownerIndex(), host());
    skin::AttachCheckBoxes(ownerIndex(), host());
  }
  int ColorDistanceToTheme(HWND button) { return controltest::ColorDistance(PixelAt(button, 0, 12), kTheme); }
  // Paints a marker pixel over the control: it stays until the control repaints.
  static void Mark(HWND control, int x, int y) {
    HDC dc = GetWindowDC(control);
    SetPixelV(dc, x, y, kMarker);
    ReleaseDC(control, dc);
  }
};

TEST_F(ButtonInput, HoverLookIsPaintedOncePerEntry) {
  HWND a = Child("BUTTON", 30, 40, 80, 24, BS_PUSHBUTTON, "甲");
  HWND b = Child("BUTTON", 150, 40, 80, 24, BS_PUSHBUTTON, "乙");
  Attach();
  controltest::PaintNow(a);
  controltest::PaintNow(b);
  ASSERT_TRUE(controltest::MoveMouseTo(a, 20, 12));
  ASSERT_TRUE(testsupport::WaitUntil([&] { return ColorDistanceToTheme(a) <= 2; }, 2000));
  // Moves within the button (each handled before the check) do not repaint it.
  Mark(a, 0, 12);
  ASSERT_TRUE(controltest::MoveMouseTo(a, 30, 10));
  ASSERT_TRUE(controltest::MoveMouseTo(a, 40, 14));
  testsupport::PumpPendingMessages();
  EXPECT_EQ(PixelAt(a, 0, 12), kMarker);
  // Leaving paints the normal look; coming back the hover look again.
  ASSERT_TRUE(controltest::MoveMouseTo(b, 20, 12));
  ASSERT_TRUE(testsupport::WaitUntil([&] { return ColorDistanceToTheme(b) <= 2; }, 2000));
  EXPECT_NE(PixelAt(a, 0, 12), kMarker);
  EXPECT_GT(controltest::ColorDistance(PixelAt(a, 0, 12), kTheme), 40);
  ASSERT_TRUE(controltest::MoveMouseTo(a, 20, 12));
  EXPECT_TRUE(testsupport::WaitUntil([&] { return ColorDistanceToTheme(a) <= 2; }, 2000));
}

TEST_F(ButtonInput, LeavingAFocusedButtonPaintsTheFocusLook) {
  HWND a = Child("BUTTON", 30, 40, 80, 24, BS_PUSHBUTTON, "甲");
  Attach();
  SetFocus(a);
  ASSERT_TRUE(controltest::MoveMouseTo(a, 20, 12));
  ASSERT_TRUE(controltest::MoveMouseTo(host(), 300, 200));
  ASSERT_TRUE(testsupport::WaitUntil([&] { return record().HoverIndex == 0; }, 2000));
  // The focus glow in the glow colour 0xDDCA22 is at the edge.
  auto glows = [&] {
    const COLORREF edge = PixelAt(a, 79, 12);
    return GetBValue(edge) - GetRValue(edge) > 60;
  };
  EXPECT_TRUE(testsupport::WaitUntil(glows, 2000)) << controltest::Hex(PixelAt(a, 79, 12));
}

TEST_F(ButtonInput, DoubleClickGivesOneClick) {
  HWND a = Child("BUTTON", 30, 40, 80, 24, BS_PUSHBUTTON, "甲");
  Attach();
  // Both presses handled (the second as a double click): one click.
  ASSERT_TRUE(controltest::ClickAt(a, 20, 12, true));
  testsupport::PumpPendingMessages();
  EXPECT_EQ(gClicks, 1);
  // A later press at the same place (the driver sends it past the double-click time) clicks again.
  ASSERT_TRUE(controltest::MoveMouseTo(host(), 300, 200));
  ASSERT_TRUE(controltest::ClickAt(a, 20, 12));
  EXPECT_TRUE(testsupport::WaitUntil([] { return gClicks == 2; }, 2000));
}

// The box area as it shows now.
std::vector<COLORREF> BoxPixels(HWND check) {
  std::vector<COLORREF> pixels;
  HDC dc = GetWindowDC(check);
  for (int y = 4; y < 17; ++y)
    for (int x = 0; x < 13; ++x) pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(check, dc);
  return pixels;
}

TEST_F(ButtonInput, CheckBoxShowsItsNewStateRightAfterAClick) {
  HWND check = Child("BUTTON", 30, 40, 90, 21, BS_AUTOCHECKBOX, "选项");
  Attach();
  controltest::PaintNow(check);
  for (const int expected : {BST_CHECKED, BST_UNCHECKED}) {
    SCOPED_TRACE(expected);
    // Right after the click: once the press and the release have been handled and what they
    // queued has run, the box shows its new state.
    ASSERT_TRUE(controltest::ClickAt(check, 40, 10));
    testsupport::PumpPendingMessages();
    ASSERT_EQ(expected, SendMessageA(check, BM_GETCHECK, 0, 0));
    const std::vector<COLORREF> shown = BoxPixels(check);
    // What shows is the skin's box in the new state, not the system's drawing of the change: in its
    // hover look when a move after the release has marked it as under the mouse again, else in
    // its plain look.
    skin::PaintCheckBox(check, record().HoverIndex != 0 ? skin::kStateHover : 0);
    EXPECT_EQ(shown, BoxPixels(check));
    skin::PaintCheckBox(check, 0);
    EXPECT_EQ(PixelAt(check, 5, 11) == RGB(36, 110, 117), expected == BST_CHECKED);
    // The pointer leaves; the driver sends the next press past the double-click time.
    ASSERT_TRUE(controltest::MoveMouseTo(host(), 300, 200));
  }
}

}  // namespace
