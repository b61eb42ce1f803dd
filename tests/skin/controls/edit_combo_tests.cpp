// Edit and combo boxes: the attach of both (and of a combo's edit part in transparent mode), the
// edit's border ring and frame line by state, the ring surviving WM_NCPAINT while the system draws
// only the scroll bars, and combo boxes painted by the skin with their edit part keyed out.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls_test_env.h"
#include "skin/controls/control_families.h"
#include "skin/controls/edit_family.h"
#include "skin/skin_module.h"
#include "skin/window_properties.h"

namespace {

using controltest::Blend;
using skin::GetIntProperty;

// The accent that the expected frame colours below are mixed from. Over white it gives about (99,
// 218, 231) at alpha 180 and about (82, 213, 228) at alpha 200.
const COLORREF kTheme = RGB(0x22, 0xCA, 0xDD);
const COLORREF kWhite = RGB(255, 255, 255);
// Pure red matches none of the frame or face colours expected below, so a marked pixel that still
// reads red was not painted over.
const COLORREF kMarker = RGB(255, 0, 0);

class EditAndCombo : public controltest::HostedControlsTest {
 protected:
  // Both values are globals of the skin and outlive a test. Without the reset, a test that turned
  // transparent mode on would change what the next one sees; 160 is also the veil alpha the
  // transparent ring test counts on.
  void TearDown() override {
    skin::TransparentChildControls = 0;
    skin::VeilAlpha = 160;
    HostedControlsTest::TearDown();
  }
  // One call takes in both families: edit boxes land in record().EditBoxes, combo boxes in
  // record().ComboBoxes. The controls must exist before it runs.
  void Attach() { skin::AttachEditBoxes(ownerIndex(), host()); }
  // Writes straight to the window DC, whose origin is the window's corner, border included.
  // Nothing is invalidated, so the mark causes no repaint of its own.
  static void Mark(HWND control, int x, int y) {
    HDC dc = GetWindowDC(control);
    SetPixelV(dc, x, y, kMarker);
    ReleaseDC(control, dc);
  }
};

TEST_F(EditAndCombo, EditAndComboBoxesAttachOnceWithTheirProperties) {
  HWND edit = Child("Edit", 10, 10, 120, 24, 0, "文字", nullptr, WS_EX_CLIENTEDGE);
  HWND combo = Child("ComboBox", 10, 50, 120, 200, CBS_DROPDOWN);
  HWND list = Child("ComboBox", 10, 90, 120, 200, CBS_DROPDOWNLIST);
  SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("第一项"));
  SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("第二项"));
  // Selected before the attach, since it is the attach that copies the item's text. The index
  // counts from 0, so 1 is the second item.
  SendMessageA(list, CB_SETCURSEL, 1, 0);
  Attach();
  // One, not two: the drop-down combo's inner edit window is left out. Entries count from 1, and
  // Hw_lbID holds the same number.
  EXPECT_EQ(record().EditBoxes.Count(), 1);
  EXPECT_EQ(record().EditBoxes.At(1).Handle, edit);
  EXPECT_EQ(GetIntProperty(edit, skin::prop::Hw_lbID), 1);
  EXPECT_EQ(GetIntProperty(edit, skin::prop::Hw_FuID), ownerIndex());
  EXPECT_NE(GetPropA(edit, skin::prop::Hw_hProc), nullptr);
  EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(skin::EditWindowProcEntry));
  ASSERT_EQ(record().ComboBoxes.Count(), 2);
  EXPECT_EQ(record().ComboBoxes.At(1).Handle, combo);
  EXPECT_EQ(GetIntProperty(list, skin::prop::Hw_lbID), 2);
  EXPECT_EQ(GetPropA(combo, skin::prop::Kj_Ztys), nullptr);
  // The selected item's text became the drop list's window text.
  char text[32] = {};
  GetWindowTextA(list, text, sizeof text);
  EXPECT_STREQ(text, "第二项");
  // Without transparent mode the edit part of the combo box is not attached.
  EXPECT_EQ(skin::FindEditEntry(ownerIndex(), FindWindowExA(combo, nullptr, "Edit", nullptr)), 0);
  // A second attach must recognise the windows it already holds; entering them again would show
  // here as higher counts.
  Attach();
  EXPECT_EQ(record().EditBoxes.Count(), 1);
  EXPECT_EQ(record().ComboBoxes.Count(), 2);
  EXPECT_EQ(GetWindowLongPtrA(combo, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(skin::ComboWindowProcEntry));
}

TEST_F(EditAndCombo, ComboEditPartIsAttachedInTransparentMode) {
  // Set before the attach, which decides by this flag whether the combo's edit part gets an entry.
  skin::TransparentChildControls = 1;
  HWND combo = Child("ComboBox", 10, 50, 120, 200, CBS_DROPDOWN);
  Attach();
  HWND inner = FindWindowExA(combo, nullptr, "Edit", nullptr);
  ASSERT_NE(inner, nullptr);
  EXPECT_GT(skin::FindEditEntry(ownerIndex(), inner), 0);
  EXPECT_EQ(GetIntProperty(inner, skin::prop::Kj_Ztys), 0);
}

int gSetTexts = 0;
WNDPROC gComboProc = nullptr;
// Put under the combo before the attach, so a WM_SETTEXT that the attach causes is counted here
// and then passed on to the class's own procedure.
LRESULT CALLBACK CountSetText(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) ++gSetTexts;
  return CallWindowProcA(gComboProc, window, message, wParam, lParam);
}

// An owner-drawn combo without CBS_HASSTRINGS stores a bare value per item, and asking for its
// text yields that value, not characters. The attach must therefore leave the window text alone in
// the third case and set it once in the other two.
TEST_F(EditAndCombo, SelectedItemTextIsReadOnlyFromCombosThatHoldStrings) {
  const struct {
    DWORD style;
    int setTexts;
  } cases[] = {{CBS_DROPDOWNLIST, 1},
               {CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 1},
               {CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 0}};
  for (const auto& c : cases) {
    HWND combo = Child("ComboBox", 10, 50, 120, 200, c.style);
    // & binds tighter than ||, so this reads "has strings, or is not owner-drawn". The third style
    // fails both halves and gets a number as its item.
    if (c.style & CBS_HASSTRINGS || !(c.style & CBS_OWNERDRAWFIXED))
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("项"));
    else
      SendMessageA(combo, CB_ADDSTRING, 0, 0x12345678);  // item data, no text
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    // Zeroed after the combo is filled and just before the attach, so the count belongs to this
    // case's attach.
    gSetTexts = 0;
    gComboProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountSetText)));
    Attach();
    EXPECT_EQ(gSetTexts, c.setTexts) << "style " << c.style;
    // Destroyed while gComboProc still holds this combo's procedure; its last messages pass
    // through CountSetText too.
    DestroyWindow(combo);
  }
}

TEST_F(EditAndCombo, EditFrameLineFollowsFocusAndHover) {
  HWND edit = Child("Edit", 20, 20, 120, 24, 0, "", nullptr, WS_EX_CLIENTEDGE);
  Attach();
  struct Case {
    int focused, hovered;
    COLORREF outer, second;  // pixels (0, 12) and (1, 12) of the 2-pixel ring
  };
  // Focus colours the outer line alone, hover colours both lines, and the two together look like
  // hover. At rest the outer line is black at alpha 80 over white: 255 * 175 / 255 = 175 in each
  // channel.
  const Case cases[] = {
      {0, 0, Blend(0, kWhite, 80), kWhite},
      {1, 0, Blend(kTheme, kWhite, 180), kWhite},
      {0, 1, Blend(kTheme, kWhite, 180), Blend(kTheme, kWhite, 180)},
      {1, 1, Blend(kTheme, kWhite, 180), Blend(kTheme, kWhite, 180)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("focused " + std::to_string(c.focused) + " hovered " + std::to_string(c.hovered));
    // The states are passed in, so the real focus and mouse position play no part.
    skin::PaintEditFrame(edit, c.focused, c.hovered);
    EXPECT_COLOR_NEAR(PixelAt(edit, 0, 12), c.outer, 3);
    EXPECT_COLOR_NEAR(PixelAt(edit, 1, 12), c.second, 3);
    // The bottom row (24 - 1 = 23) must match the left edge: the outer line runs round the box in
    // one colour.
    EXPECT_COLOR_NEAR(PixelAt(edit, 60, 23), c.outer, 3);
  }
}

TEST_F(EditAndCombo, TransparentModeVeilsTheRingOverTheCapturedBackground) {
  skin::TransparentChildControls = 1;
  HWND edit = Child("Edit", 20, 20, 120, 24, 0, "", nullptr, WS_EX_CLIENTEDGE);
  Attach();
  skin::PaintEditFrame(edit, 0, 0);
  // White at alpha 160 leaves 95/255 of what lies behind: a background channel of 100 gives 160 +
  // 37 = 197. As the surface is coordinate-coded, a capture taken from the wrong place changes
  // that remainder.
  EXPECT_COLOR_NEAR(PixelAt(edit, 1, 12), Blend(kWhite, BackgroundAt(edit, 1, 12), 160), 3);
  EXPECT_COLOR_NEAR(PixelAt(edit, 60, 1), Blend(kWhite, BackgroundAt(edit, 60, 1), 160), 3);
}

TEST_F(EditAndCombo, EditFrameSurvivesNonClientPaintWhileTheSystemDrawsOnlyTheScrollBars) {
  HWND edit = Child("Edit", 20, 20, 150, 80, WS_VSCROLL | ES_MULTILINE, "一\r\n二\r\n三\r\n四\r\n五\r\n六\r\n七",
                    nullptr, WS_EX_CLIENTEDGE);
  HWND plain = Child("Edit", 20, 120, 150, 24, 0, "", nullptr, WS_EX_CLIENTEDGE);
  Attach();
  const int vs = GetSystemMetrics(SM_CXVSCROLL);
  for (HWND box : {edit, plain}) {
    // A wParam of 1 stands for the whole window frame, in place of a region handle.
    SendMessageA(box, WM_NCPAINT, 1, 0);
    const int h = box == edit ? 80 : 24;
    EXPECT_COLOR_NEAR(PixelAt(box, 0, h / 2), Blend(0, kWhite, 80), 3);
    EXPECT_EQ(PixelAt(box, 1, h / 2), kWhite);
    EXPECT_EQ(PixelAt(box, 40, 1), kWhite);
  }
  // The scroll bar is the system's: marks on it are painted over, the ring stays the skin's.
  const int barLeft = 150 - 2 - vs;
  // With a 17-pixel bar the marks lie at x = 150 - 2 - 17 + 8 = 139. From y = 4 to 70 they stay
  // clear of the 2-pixel ring.
  for (int y = 4; y < 76; y += 6) Mark(edit, barLeft + vs / 2, y);
  SendMessageA(edit, WM_NCPAINT, 1, 0);
  for (int y = 4; y < 76; y += 6) EXPECT_NE(PixelAt(edit, barLeft + vs / 2, y), kMarker) << y;
  EXPECT_COLOR_NEAR(PixelAt(edit, 0, 40), Blend(0, kWhite, 80), 3);
  EXPECT_EQ(PixelAt(edit, 1, 40), kWhite);
}

TEST_F(EditAndCombo, DropDownComboShowsItsEditPartKeyedOntoTheSkin) {
  HWND combo = Child("ComboBox", 20, 20, 150, 200, CBS_DROPDOWN);
  Attach();
  RECT w{};
  // Measured, not taken from the creation size: the 200 passed there includes the dropped list,
  // while the closed combo is far lower.
  GetWindowRect(combo, &w);
  const int cw = w.right - w.left, ch = w.bottom - w.top;
  HWND inner = FindWindowExA(combo, nullptr, "Edit", nullptr);
  ASSERT_NE(inner, nullptr);
  RECT e{};
  GetWindowRect(inner, &e);
  const int ex = (e.left + e.right) / 2 - w.left, ey = (e.top + e.bottom) / 2 - w.top;
  // Whatever the edit part shows stays: the painter leaves its rectangle out.
  Mark(combo, ex, ey);
  skin::PaintComboBox(ownerIndex(), 1, false);
  EXPECT_EQ(PixelAt(combo, ex, ey), kMarker);
  // The rest is the skin's: white face, soft frame, drop button of width 18 at the right.
  EXPECT_COLOR_NEAR(PixelAt(combo, 0, ch / 2), Blend(0, kWhite, 80), 3);
  EXPECT_COLOR_NEAR(PixelAt(combo, ex, 1), kWhite, 1);
  // For a combo 150 wide the outline starts at 150 - 18 - 2 = 130.
  const int bx = cw - 18 - 2;
  EXPECT_COLOR_NEAR(PixelAt(combo, bx, ch / 2), Blend(0, kWhite, 80), 3);
  skin::PaintComboBox(ownerIndex(), 1, true);
  EXPECT_COLOR_NEAR(PixelAt(combo, 0, ch / 2), Blend(kTheme, kWhite, 200), 3);
  EXPECT_COLOR_NEAR(PixelAt(combo, bx, ch / 2), Blend(kTheme, kWhite, 200), 3);
}

// The threshold is on the sum of three channels, about 40 each. The soft frame (about 525) and the
// theme colour (457) lie far above it, so neither counts as text.
bool IsDark(COLORREF c) { return controltest::Brightness(c) < 120; }

TEST_F(EditAndCombo, DropListIsPaintedWholeWithItsText) {
  HWND combo = Child("ComboBox", 20, 20, 150, 200, CBS_DROPDOWNLIST);
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("第一项"));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  Attach();
  RECT w{};
  GetWindowRect(combo, &w);
  const int cw = w.right - w.left, ch = w.bottom - w.top;
  skin::PaintComboBox(ownerIndex(), 1, false);
  int dark = 0;
  // The range keeps clear of the frame and ends well left of the drop button, so dark pixels found
  // here come from the item's text.
  for (int y = 2; y < ch - 2; ++y)
    for (int x = 2; x < 60; ++x) dark += IsDark(PixelAt(combo, x, y));
  EXPECT_GT(dark, 10);
  // The drop button is 17 wide: its outline starts at w - 19.
  EXPECT_COLOR_NEAR(PixelAt(combo, cw - 19, ch / 2), Blend(0, kWhite, 80), 3);
  // One pixel further left is still face. In the drop-down combo above, the outline starts at this
  // very column.
  EXPECT_COLOR_NEAR(PixelAt(combo, cw - 20, ch / 2), kWhite, 1);
  // Focused without the mouse: theme-coloured frame, the button outline stays soft black.
  skin::PaintComboBox(ownerIndex(), 1, false, 1);
  // The fourth argument is the focus state. It recolours the outer frame, while the button outline
  // answers to hover.
  EXPECT_COLOR_NEAR(PixelAt(combo, 0, ch / 2), Blend(kTheme, kWhite, 200), 3);
  EXPECT_COLOR_NEAR(PixelAt(combo, cw - 19, ch / 2), Blend(0, kWhite, 80), 3);
}

}  // namespace
