// Panels, group boxes and colour-keyed common controls: a toolbar keyed onto the skin, group-box
// frames with their captions placed by alignment, a panel's tint and alpha, the full repaint and
// the children it skins, and a panel in transparent mode repainting a drop list whose selection
// changed.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "controls_test_env.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/header_family.h"
#include "skin/controls/panel_family.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/window_properties.h"
#include "test_support.h"

namespace {

using controltest::Blend;
using controltest::Brightness;
using controltest::ColorDistance;
using skin::GetIntProperty;

// Paints skinned panels, group boxes and toolbars in a host window and checks the result by
// reading pixels back. The fixture tests follow one path: create the control and its children,
// attach it, force a paint, then compare pixels with the captured background or with colours
// computed by Blend. Attaching stores an entry in the host window's record and marks the control
// with window properties, through which the fixture's lookups find that entry again. Children are
// created before the attach, so that it finds them. Two plain tests need no fixture: one checks
// how a group box is recognised, the other the caption arithmetic.
const COLORREF kWhite = RGB(255, 255, 255);

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// A plain container window class for panels.
const char* ContainerClass() {
  // The lambda runs on the first call only, so the class is registered once however many tests ask
  // for its name.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ContainerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    // A system colour index plus one stands for a brush in a window class. A container that keeps
    // its own painting is therefore erased in COLOR_BTNFACE, the colour a later test expects.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "PanelTestContainer";
    RegisterClassA(&wc);
    return "PanelTestContainer";
  }();
  return name;
}

class PanelsAndKeys : public controltest::HostedControlsTest {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    HostedControlsTest::SetUp();
  }
  void TearDown() override {
    // The mode is a global, so it is cleared here to keep a test that turns it on from changing
    // the ones that follow.
    skin::TransparentChildControls = 0;
    HostedControlsTest::TearDown();
  }
  // Uses the index that attaching left in the window's Hw_lbID property, so the panel must already
  // be attached. The reference points into the record itself and shows later changes to the entry.
  const skin::PanelEntry& PanelOf(HWND panel) {
    return record().Panels.At(static_cast<int>(GetIntProperty(panel, skin::prop::Hw_lbID)));
  }
  int PanelIndexOf(HWND panel) { return skin::FindPanelEntry(ownerIndex(), panel); }
  // The leftmost and rightmost columns holding a black pixel (caption text) in the rows.
  std::pair<int, int> DarkColumns(HWND control, int width, int top, int bottom) {
    // Both stay -1 when no pixel in the rows is exactly black; blended edge pixels of the text do
    // not count.
    int left = -1, right = -1;
    // Columns are scanned left to right: the first hit fixes left, and each later hit moves right
    // along. The break leaves only the current column's rows.
    for (int x = 0; x < width; ++x)
      for (int y = top; y < bottom; ++y)
        if (PixelAt(control, x, y) == RGB(0, 0, 0)) {
          if (left < 0) left = x;
          right = x;
          break;
        }
    return {left, right};
  }
};

// The button types 4 to 7 all contain the bit of value 4, so BS_RADIOBUTTON (4), BS_3STATE (5) and
// BS_AUTO3STATE (6) count as group boxes along with BS_GROUPBOX (7). BS_AUTOCHECKBOX (3) lacks the
// bit, and a Static with style 7 fails on its class.
TEST(GroupBoxes, GroupBoxIsAButtonWithTheBitFour) {
  const struct {
    const char* className;
    DWORD style;
    bool groupBox;
  } cases[] = {{"Button", BS_GROUPBOX, true},     {"Button", BS_RADIOBUTTON, true}, {"Button", BS_3STATE, true},
               {"Button", BS_AUTO3STATE, true},   {"Button", BS_PUSHBUTTON, false}, {"Button", BS_AUTOCHECKBOX, false},
               {"Static", 0x7, false}};
  HWND parent = CreateWindowExA(0, ContainerClass(), "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  for (const auto& c : cases) {
    HWND w = CreateWindowExA(0, c.className, "", WS_CHILD | c.style, 0, 0, 50, 20, parent, nullptr, nullptr, nullptr);
    EXPECT_EQ(skin::IsGroupBox(w), c.groupBox) << c.className << " " << c.style;
  }
  // Destroying the parent also destroys the child windows made in the loop.
  DestroyWindow(parent);
}

// The arguments are style, box width and caption width. Left is a fixed 10; centred is half the
// spare width, (201 - 40) / 2 = 80.5; right keeps a margin of 10, 200 - 40 - 10 = 150. A style
// without alignment bits is placed like right.
TEST(GroupBoxes, CaptionGoesLeftCentredOrRight) {
  EXPECT_FLOAT_EQ(skin::GroupBoxCaptionX(BS_GROUPBOX | BS_LEFT, 200, 40), 10);
  EXPECT_FLOAT_EQ(skin::GroupBoxCaptionX(BS_GROUPBOX | BS_CENTER, 200, 40), 80);
  EXPECT_FLOAT_EQ(skin::GroupBoxCaptionX(BS_GROUPBOX | BS_CENTER, 201, 40), 80.5f);
  EXPECT_FLOAT_EQ(skin::GroupBoxCaptionX(BS_GROUPBOX | BS_RIGHT, 200, 40), 150);
  EXPECT_FLOAT_EQ(skin::GroupBoxCaptionX(BS_GROUPBOX, 200, 40), 150);
}

TEST_F(PanelsAndKeys, GroupBoxCaptionsSitWhereTheirAlignmentSays) {
  const DWORD aligns[] = {BS_LEFT, BS_CENTER, 0};
  for (int i = 0; i < 3; ++i) {
    HWND box = Child("Button", 10, 10 + i * 70, 220, 60, BS_GROUPBOX | aligns[i], "分组框");
    // A tint of 0 leaves the skin unchanged inside the box, which lets the checks below compare
    // with the background exactly.
    skin::AttachPanel(box, 1, 0, 255, 0);
    const skin::PanelEntry& entry = PanelOf(box);
    ASSERT_EQ(entry.IsGroupBox, 1);
    ASSERT_FALSE(entry.FontName.empty());
    // Measured with the font stored in the entry, so that the expected position rests on the same
    // font data as the panel. A caption 36 wide, for example, would start at 10, 92 or 174 in this
    // box of 220.
    const int n = skin::MeasureTextWidth("分组框", entry.FontName, entry.FontSize, entry.FontStyle);
    const int x = static_cast<int>(skin::GroupBoxCaptionX(GetWindowLongA(box, GWL_STYLE), 220, n));
    controltest::PaintNow(box);
    SCOPED_TRACE("alignment " + std::to_string(aligns[i]) + " caption at " + std::to_string(x));
    const auto [left, right] = DarkColumns(box, 220, 1, entry.FontSize + 4);
    // The first inked column may lie a little inside the measured text, because glyphs have blank
    // space at their sides. The right end gets a wider allowance, the last quarter of the width.
    EXPECT_GE(left, x);
    EXPECT_LE(left, x + 4);
    EXPECT_LE(right, x + n);
    EXPECT_GE(right, x + n * 3 / 4);
    // The frame's top line runs beside the caption and is painted over under it.
    const int beside = aligns[i] == BS_LEFT ? 150 : 6;
    // Row 5 is where the frame's top line runs. Column 150 is to the right of a left-aligned
    // caption, and column 6 is to the left of the other two.
    EXPECT_NE(PixelAt(box, beside, 5), BackgroundAt(box, beside, 5));
    int clear = 0;
    // Glyph ink crosses this row too, so only some columns can match the background; a line
    // running through the caption would leave none.
    for (int cx = x; cx < x + n; ++cx) clear += PixelAt(box, cx, 5) == BackgroundAt(box, cx, 5);
    EXPECT_GT(clear, 0);
    // The frame's sides.
    EXPECT_NE(PixelAt(box, 0, 30), BackgroundAt(box, 0, 30));
    // The middle of the box stays bare skin: the frame is an outline, not a fill.
    EXPECT_EQ(PixelAt(box, 110, 30), BackgroundAt(box, 110, 30));
  }
}

TEST_F(PanelsAndKeys, PanelTintAndAlphaShowOverTheSkin) {
  HWND panel = CreateWindowExA(0, ContainerClass(), "", WS_CHILD | WS_VISIBLE, 20, 20, 200, 120, host(), nullptr,
                               nullptr, nullptr);
  const COLORREF tint = RGB(0, 255, 0);
  skin::AttachPanel(panel, 1, tint, 128, 1);
  // The flag is pending after the attach, and the first paint clears it.
  EXPECT_EQ(PanelOf(panel).FullRepaint, 1);
  controltest::PaintNow(panel);
  EXPECT_EQ(PanelOf(panel).FullRepaint, 0);
  EXPECT_COLOR_NEAR(PixelAt(panel, 100, 60), Blend(tint, BackgroundAt(panel, 100, 60), 128), 3);
  // The soft double border.
  EXPECT_COLOR_NEAR(PixelAt(panel, 100, 119), Blend(0, Blend(tint, BackgroundAt(panel, 100, 119), 128), 40), 3);
  // The border is blended over the already tinted background, hence the nested Blend. The panel is
  // 120 high, so row 119 is the outer dark line and row 118 the inner light one.
  EXPECT_COLOR_NEAR(PixelAt(panel, 100, 118), Blend(kWhite, Blend(tint, BackgroundAt(panel, 100, 118), 128), 100), 3);
  // A new alpha shows at the next repaint.
  record().Panels.At(PanelIndexOf(panel)).Alpha = 40;
  // Only the entry was changed and nothing was attached again, so the paint must read Alpha from
  // the record each time.
  controltest::PaintNow(panel);
  EXPECT_COLOR_NEAR(PixelAt(panel, 100, 60), Blend(tint, BackgroundAt(panel, 100, 60), 40), 3);
  // A tint of 0 tints nothing, whatever the alpha.
  HWND plain = CreateWindowExA(0, ContainerClass(), "", WS_CHILD | WS_VISIBLE, 240, 20, 100, 100, host(), nullptr,
                               nullptr, nullptr);
  skin::AttachPanel(plain, 1, 0, 200, 0);
  controltest::PaintNow(plain);
  EXPECT_EQ(PixelAt(plain, 50, 50), BackgroundAt(plain, 50, 50));
}

TEST_F(PanelsAndKeys, FullRepaintShowsThePanelsSkinnedChildrenOverItsTint) {
  HWND panel = CreateWindowExA(0, ContainerClass(), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 240, 160,
                               host(), nullptr, nullptr, nullptr);
  HWND button = Child("BUTTON", 20, 20, 80, 24, BS_PUSHBUTTON, "确定", panel);
  HWND edit = Child("Edit", 20, 60, 120, 24, 0, "", panel, WS_EX_CLIENTEDGE);
  const COLORREF tint = RGB(0, 0, 255);
  skin::AttachPanel(panel, 1, tint, 100, 0);
  // The children joined the families of the window's record.
  EXPECT_EQ(GetIntProperty(button, skin::prop::Hw_FuID), ownerIndex());
  // The attach changes the button's type to owner-drawn, which makes Windows ask the parent panel
  // to draw it through WM_DRAWITEM.
  EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
  EXPECT_GT(skin::FindButtonEntry(ownerIndex(), button), 0);
  EXPECT_EQ(GetIntProperty(edit, skin::prop::Hw_FuID), ownerIndex());
  EXPECT_EQ(GetIntProperty(panel, skin::prop::Hw_FuID), ownerIndex());

  SetWindowPos(panel, nullptr, 0, 0, 250, 170, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(PanelOf(panel).FullRepaint, 1);
  // RDW_UPDATENOW paints before the call returns, so the flag and the pixels can be checked at
  // once.
  RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASE);
  EXPECT_EQ(PanelOf(panel).FullRepaint, 0);
  // The button is drawn by its family over the panel's tinted background.
  EXPECT_COLOR_NEAR(PixelAt(button, 0, 0), Blend(tint, BackgroundAt(button, 0, 0), 100), 3);
  // Column 79 is the right edge of the 80 wide button. Its dark border is blended last, over skin
  // and tint together.
  EXPECT_COLOR_NEAR(PixelAt(button, 79, 12), Blend(0, Blend(tint, BackgroundAt(button, 79, 12), 100), 120), 4);
  // This point lies clear of both children and shows the tint alone.
  EXPECT_COLOR_NEAR(PixelAt(panel, 200, 140), Blend(tint, BackgroundAt(panel, 200, 140), 100), 3);
  // The edit box's ring is the skin's.
  EXPECT_COLOR_NEAR(PixelAt(edit, 0, 12), Blend(0, kWhite, 80), 3);
  // A second attach does nothing.
  const int panels = record().Panels.Count();
  skin::AttachPanel(panel, 1, tint, 100, 0);
  EXPECT_EQ(record().Panels.Count(), panels);
}

TEST_F(PanelsAndKeys, PanelWithoutItsOwnBackgroundKeepsItsPaintingButSkinsItsChildren) {
  HWND panel = CreateWindowExA(0, ContainerClass(), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 240, 160,
                               host(), nullptr, nullptr, nullptr);
  HWND button = Child("BUTTON", 20, 20, 80, 24, BS_PUSHBUTTON, "确定", panel);
  // With the second argument 0 the panel gets no background from the skin, but its children are
  // still attached.
  skin::AttachPanel(panel, 0, 0, 0, 0);
  controltest::PaintNow(panel);
  EXPECT_EQ(PixelAt(panel, 200, 140), GetSysColor(COLOR_BTNFACE));
  // Its owner-drawn button is still drawn through the panel's WM_DRAWITEM.
  controltest::PaintNow(button);
  // The border is blended with the skin behind the button, not with the button-face colour the
  // panel itself shows.
  EXPECT_COLOR_NEAR(PixelAt(button, 79, 12), Blend(0, BackgroundAt(button, 79, 12), 120), 4);
}

// A translucent panel contains the skin behind it, so its pixels go stale when it moves; at alpha
// 255 nothing behind shows and no repaint is needed.
TEST_F(PanelsAndKeys, OpaquePanelIsNotInvalidatedWhenMovedTranslucentOneIs) {
  HWND opaque = CreateWindowExA(0, ContainerClass(), "", WS_CHILD | WS_VISIBLE, 20, 20, 100, 100, host(), nullptr,
                                nullptr, nullptr);
  HWND clear = CreateWindowExA(0, ContainerClass(), "", WS_CHILD | WS_VISIBLE, 140, 20, 100, 100, host(), nullptr,
                               nullptr, nullptr);
  skin::AttachPanel(opaque, 1, RGB(0, 255, 0), 255, 0);
  skin::AttachPanel(clear, 1, RGB(0, 255, 0), 100, 0);
  for (HWND p : {opaque, clear}) {
    // Painting first empties the update region left from creation. WM_MOVE is then sent directly,
    // without moving the window, so any new region comes from the panel's handling of the message.
    controltest::PaintNow(p);
    SendMessageA(p, WM_MOVE, 0, MAKELPARAM(30, 30));
  }
  EXPECT_FALSE(GetUpdateRect(opaque, nullptr, FALSE));
  EXPECT_TRUE(GetUpdateRect(clear, nullptr, FALSE));
}

TEST_F(PanelsAndKeys, PanelInTransparentModeRepaintsADropListWhoseSelectionChanged) {
  skin::TransparentChildControls = 1;
  HWND panel = CreateWindowExA(0, ContainerClass(), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 240, 160,
                               host(), nullptr, nullptr, nullptr);
  HWND combo = Child("ComboBox", 20, 20, 150, 200, CBS_DROPDOWNLIST, "", panel);
  for (const char* text : {"第一项", "第二项"}) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // CB_SETCURSEL sends the parent no selection notification, unlike the key press below.
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  skin::AttachPanel(panel, 1, 0, 255, 0);
  controltest::PaintNow(panel);
  controltest::PaintNow(combo);
  // Leaves no pending update, so the region found after the key press can come only from the
  // selection change.
  ValidateRect(combo, nullptr);
  // The user picks the next item with the keyboard: the combo box tells the panel.
  SendMessageA(combo, WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  // Right after the key the list is only marked for repainting; the painting follows once messages
  // are processed, for which the wait allows two seconds.
  EXPECT_TRUE(GetUpdateRect(combo, nullptr, FALSE));
  EXPECT_TRUE(testsupport::WaitUntil([&] { return !GetUpdateRect(combo, nullptr, FALSE); }, 2000)) << "repainted";
}

TEST_F(PanelsAndKeys, ToolbarIsKeyedOntoTheSkin) {
  HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NODIVIDER, 10,
                                 10, 300, 40, host(), nullptr, nullptr, nullptr);
  // A toolbar made with CreateWindowEx must be told the size of TBBUTTON before buttons are added.
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBBUTTON button{};
  button.iBitmap = I_IMAGENONE;
  button.idCommand = 100;
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
  button.iString = reinterpret_cast<INT_PTR>("打开");
  SendMessageA(toolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
  skin::AttachToolbars(ownerIndex(), host());
  ASSERT_EQ(record().ColorKeyControls.At(1).Handle, toolbar);
  // Button face is what the toolbar fills its empty area with, so pixels of this colour are the
  // ones the skin replaces.
  EXPECT_EQ(record().ColorKeyControls.At(1).KeyColor, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(GetIntProperty(toolbar, skin::prop::Kj_FuID), ownerIndex());
  EXPECT_EQ(GetIntProperty(toolbar, skin::prop::Kj_lbID), 1);
  // A keyed control carries the Kj_ properties and must not have a panel's index as well.
  EXPECT_EQ(GetPropA(toolbar, skin::prop::Hw_lbID), nullptr);
  controltest::PaintNow(toolbar);
  // Where the toolbar has no buttons the skin shows; nowhere is the button-face colour left.
  EXPECT_EQ(PixelAt(toolbar, 280, 20), BackgroundAt(toolbar, 280, 20));
  EXPECT_EQ(PixelAt(toolbar, 200, 35), BackgroundAt(toolbar, 200, 35));
  // Samples every third column of every second row, 100 by 20 points, and one leftover button-face
  // pixel is enough to fail.
  int face = 0;
  for (int y = 0; y < 40; y += 2)
    for (int x = 0; x < 300; x += 3) face += PixelAt(toolbar, x, y) == GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(face, 0);
  // The button's text is the toolbar's own drawing.
  RECT r{};
  SendMessageA(toolbar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  int dark = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) dark += Brightness(PixelAt(toolbar, x, y)) < 100;
  EXPECT_GT(dark, 5);
  // A second attach adds nothing.
  skin::AttachToolbars(ownerIndex(), host());
  EXPECT_EQ(record().ColorKeyControls.Count(), 1);
}

// A child combo box sends the toolbar down the panel route instead of the colour key. The entry
// has no background, tint or alpha, so the toolbar keeps its own look while the combo box is
// skinned.
TEST_F(PanelsAndKeys, ToolbarWithAChildComboBecomesAPanelWhoseComboIsSkinned) {
  HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NODIVIDER, 10,
                                 10, 300, 40, host(), nullptr, nullptr, nullptr);
  HWND combo = Child("ComboBox", 100, 8, 150, 200, CBS_DROPDOWNLIST, "", toolbar);
  skin::AttachToolbars(ownerIndex(), host());
  const int panel = PanelIndexOf(toolbar);
  // Entries count from 1, so a result of 0 or less must stop the test before it is used as an
  // index.
  ASSERT_GT(panel, 0);
  EXPECT_EQ(record().Panels.At(panel).OwnBackground, 0);
  EXPECT_EQ(record().Panels.At(panel).Color, 0u);
  EXPECT_EQ(record().Panels.At(panel).Alpha, 0);
  EXPECT_EQ(GetWindowLongPtrA(toolbar, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(skin::PanelWindowProcEntry));
  EXPECT_EQ(GetIntProperty(combo, skin::prop::Hw_FuID), ownerIndex());
  EXPECT_GT(GetIntProperty(combo, skin::prop::Hw_lbID), 0);
}

TEST_F(PanelsAndKeys, HiddenPanelPaintsNothing) {
  HWND panel = CreateWindowExA(0, ContainerClass(), "", WS_CHILD | WS_VISIBLE, 20, 20, 100, 100, host(), nullptr,
                               nullptr, nullptr);
  skin::AttachPanel(panel, 1, RGB(0, 255, 0), 255, 0);
  controltest::PaintNow(panel);
  HDC dc = GetWindowDC(panel);
  // The red pixel is a marker: any paint by the panel would cover it with opaque green.
  SetPixelV(dc, 50, 50, RGB(255, 0, 0));
  ReleaseDC(panel, dc);
  // The message is sent without hiding the window, so its pixels stay readable. The marker must
  // survive FALSE and be painted over after TRUE.
  SendMessageA(panel, WM_SHOWWINDOW, FALSE, 0);
  EXPECT_EQ(PixelAt(panel, 50, 50), RGB(255, 0, 0));
  SendMessageA(panel, WM_SHOWWINDOW, TRUE, 0);
  EXPECT_COLOR_NEAR(PixelAt(panel, 50, 50), RGB(0, 255, 0), 2);
}

}  // namespace
