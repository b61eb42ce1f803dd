// Hover under the real mouse pointer: each family paints its hover look once when the mouse comes
// onto a control and again when it leaves, not on every move; the up-down control lights the half
// under the pointer and repaints when the pointer crosses into the other half.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>

#include "controls_test_env.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/window_properties.h"
#include "test_support.h"

namespace {

const COLORREF kMarker = RGB(255, 0, 0);

class FamilyHover : public controltest::HostedControlsTest {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    HostedControlsTest::SetUp();
    SetForegroundWindow(host());
  }
  void AttachAll() {
    skin::AttachPushButtons(ownerIndex(), host());
    skin::AttachCheckBoxes(ownerIndex(), host());
    skin::AttachEditBoxes(ownerIndex(), host());
    skin::AttachTrackBars(ownerIndex(), host());
    skin::AttachProgressBars(ownerIndex(), host());
    skin::AttachListControls(ownerIndex(), host());
    skin::AttachUpDowns(ownerIndex(), host());
    skin::AttachListHeaders(ownerIndex(), host());
  }
  static void Mark(HWND control, POINT at) {
    HDC dc = GetWindowDC(control);
    SetPixelV(dc, at.x, at.y, kMarker);
    ReleaseDC(control, dc);
  }
  bool Hovering(HWND control, int family) {
    const int index = static_cast<int>(skin::GetIntProperty(control, skin::prop::Hw_lbID));
    return record().HoverKind == family && record().HoverIndex == index;
  }
};

struct HoverCase {
  const char* name;
  HWND control;
  int family;
  POINT first, second;  // two client points inside the control (same item or half)
  POINT mark;           // a window point that the family's repaint covers
};

TEST_F(FamilyHover, EachFamilyRepaintsOncePerHoverChange) {
  HWND edit = Child("Edit", 10, 10, 120, 24, 0, "", nullptr, WS_EX_CLIENTEDGE);
  HWND combo = Child("ComboBox", 10, 50, 120, 200, CBS_DROPDOWNLIST);
  HWND track = Child("msctls_trackbar32", 10, 90, 160, 36, TBS_NOTICKS);
  HWND list = Child("ListBox", 190, 10, 120, 80, WS_BORDER | LBS_NOINTEGRALHEIGHT);
  HWND spin = Child("msctls_updown32", 190, 110, 20, 40, 0);
  HWND header = Child("SysHeader32", 10, 150, 160, 24, HDS_BUTTONS | HDS_HORZ);
  HDITEMA item{};
  item.mask = HDI_WIDTH | HDI_TEXT;
  item.cxy = 150;
  item.pszText = const_cast<char*>("名称");
  SendMessageA(header, HDM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  AttachAll();
  RECT c{};
  GetClientRect(combo, &c);
  const HoverCase cases[] = {
      {"edit", edit, skin::kHoverEditBoxes, {30, 10}, {60, 12}, {0, 12}},
      {"combo", combo, skin::kHoverComboBoxes, {20, c.bottom / 2}, {40, c.bottom / 2}, {0, c.bottom / 2}},
      {"track bar", track, skin::kHoverTrackBars, {140, 30}, {150, 31}, {1, 18}},
      {"list", list, skin::kHoverLists, {30, 30}, {50, 40}, {0, 40}},
      {"up-down", spin, skin::kHoverUpDowns, {10, 5}, {12, 8}, {0, 10}},
      {"header", header, skin::kHoverHeaders, {40, 10}, {60, 12}, {30, 20}},
  };
  for (HWND w : {edit, combo, track, list, spin, header}) controltest::PaintNow(w);
  for (const HoverCase& h : cases) {
    SCOPED_TRACE(h.name);
    ASSERT_TRUE(controltest::MoveMouseTo(h.control, h.first.x, h.first.y));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Hovering(h.control, h.family); }, 2000));
    testsupport::PumpPendingMessages();  // the paints the entry queued
    Mark(h.control, h.mark);
    // Moves within the control, each taken and handled, leave the marker alone.
    ASSERT_TRUE(controltest::MoveMouseTo(h.control, h.second.x, h.second.y));
    ASSERT_TRUE(controltest::MoveMouseTo(h.control, h.first.x, h.first.y));
    testsupport::PumpPendingMessages();
    EXPECT_EQ(PixelAt(h.control, h.mark.x, h.mark.y), kMarker);
    // Leaving paints the control anew.
    ASSERT_TRUE(controltest::MoveMouseTo(host(), 340, 240));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return PixelAt(h.control, h.mark.x, h.mark.y) != kMarker; }, 2000));
  }
}

int TealTint(COLORREF c) { return GetBValue(c) - GetRValue(c); }

TEST_F(FamilyHover, UpDownHalvesLightUnderTheMouse) {
  HWND spin = Child("msctls_updown32", 40, 40, 20, 40, 0);
  AttachAll();
  controltest::PaintNow(spin);
  const int restTop = TealTint(PixelAt(spin, 10, 12)), restBottom = TealTint(PixelAt(spin, 10, 32));
  ASSERT_TRUE(controltest::MoveMouseTo(spin, 10, 6));
  ASSERT_TRUE(testsupport::WaitUntil([&] { return TealTint(PixelAt(spin, 10, 12)) != restTop; }, 2000));
  EXPECT_EQ(TealTint(PixelAt(spin, 10, 32)), restBottom);
  // Within the same half nothing repaints; crossing into the other half repaints once.
  Mark(spin, POINT{0, 10});
  ASSERT_TRUE(controltest::MoveMouseTo(spin, 12, 9));
  testsupport::PumpPendingMessages();
  EXPECT_EQ(PixelAt(spin, 0, 10), kMarker);
  ASSERT_TRUE(controltest::MoveMouseTo(spin, 10, 30));
  ASSERT_TRUE(testsupport::WaitUntil([&] { return TealTint(PixelAt(spin, 10, 32)) != restBottom; }, 2000));
  EXPECT_EQ(TealTint(PixelAt(spin, 10, 12)), restTop);
  EXPECT_NE(PixelAt(spin, 0, 10), kMarker);
  // Leaving lights nothing.
  ASSERT_TRUE(controltest::MoveMouseTo(host(), 300, 200));
  ASSERT_TRUE(testsupport::WaitUntil([&] { return TealTint(PixelAt(spin, 10, 32)) == restBottom; }, 2000));
  EXPECT_EQ(TealTint(PixelAt(spin, 10, 12)), restTop);
}

TEST_F(FamilyHover, AnotherFamilysHoverAtTheSameIndexStillRepaints) {
  // Both controls take entry 1 of their family lists.
  HWND edit = Child("Edit", 10, 10, 120, 24, 0, "", nullptr, WS_EX_CLIENTEDGE);
  HWND button = Child("BUTTON", 10, 60, 120, 24, BS_PUSHBUTTON, "确定");
  AttachAll();
  ASSERT_EQ(skin::GetIntProperty(edit, skin::prop::Hw_lbID), 1);
  ASSERT_EQ(skin::GetIntProperty(button, skin::prop::Hw_lbID), 1);
  controltest::PaintNow(button);
  ASSERT_TRUE(controltest::MoveMouseTo(edit, 30, 10));
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Hovering(edit, skin::kHoverEditBoxes); }, 2000));
  Mark(button, POINT{0, 12});
  ASSERT_TRUE(controltest::MoveMouseTo(button, 30, 12));
  // The button shows its hover look (the edit box's leave notice may clear the shared index after).
  EXPECT_TRUE(testsupport::WaitUntil([&] { return PixelAt(button, 0, 12) != kMarker; }, 2000));
  EXPECT_LE(controltest::ColorDistance(PixelAt(button, 0, 12), RGB(0x22, 0xCA, 0xDD)), 2);
}

}  // namespace
