// Geometry of the families: the framed client rectangle and the inner rectangle with and without
// scroll bars, the scroll-bar region, the header's items with their dead zones, the up-down
// halves, the progress value, and the track-bar channel as the painter takes it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "controls_test_env.h"
#include "skin/controls/control_families.h"
#include "drawing/graphics.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/header_family.h"
#include "skin/controls/list_family.h"
#include "skin/controls/progress_family.h"
#include "skin/controls/range_family.h"
#include "skin/surface_bitmap.h"

namespace {

class FamilyGeometry : public controltest::HostedControlsTest {};

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

TEST_F(FamilyGeometry, FramedClientAndInnerRectanglesCountTheScrollBars) {
  const int vs = GetSystemMetrics(SM_CXVSCROLL), hs = GetSystemMetrics(SM_CYHSCROLL);
  struct Case {
    const char* className;
    DWORD style;
    DWORD exStyle;
    int border;  // width of the frame on each side
    bool vertical, horizontal;
  };
  const Case cases[] = {
      {"Edit", 0, 0, 0, false, false},
      {"ListBox", WS_BORDER | LBS_NOINTEGRALHEIGHT, 0, 1, false, false},
      {"Edit", 0, WS_EX_CLIENTEDGE, 2, false, false},
      {"Edit", WS_VSCROLL | ES_MULTILINE, WS_EX_CLIENTEDGE, 2, true, false},
      {"Edit", WS_HSCROLL | ES_MULTILINE, WS_EX_CLIENTEDGE, 2, false, true},
      {"Edit", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, WS_EX_CLIENTEDGE, 2, true, true},
      {"ListBox", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " style " + std::to_string(c.style) + " ex " + std::to_string(c.exStyle));
    HWND box = Child(c.className, 10, 10, 150, 100, c.style, "", nullptr, c.exStyle);
    RECT client{};
    GetClientRect(box, &client);
    const RECT framed = skin::GetFramedClientRect(box);
    // The client area in window coordinates, centred as if each scroll bar were 17 wide.
    const int cw = client.right + (c.vertical ? 17 : 0), ch = client.bottom + (c.horizontal ? 17 : 0);
    EXPECT_EQ(framed.left, (150 - cw) / 2);
    EXPECT_EQ(framed.top, (100 - ch) / 2);
    EXPECT_EQ(Width(framed), client.right);
    EXPECT_EQ(Height(framed), client.bottom);
    // The inner rectangle takes the scroll bars at their reported sizes.
    const RECT inner = skin::GetInnerRect(box);
    EXPECT_EQ(inner.left, c.border);
    EXPECT_EQ(inner.top, c.border);
    EXPECT_EQ(Width(inner), client.right + (c.vertical ? vs : 0));
    EXPECT_EQ(Height(inner), client.bottom + (c.horizontal ? hs : 0));
    EXPECT_EQ(inner.right, 150 - c.border);
    EXPECT_EQ(inner.bottom, 100 - c.border);
    DestroyWindow(box);
  }
}

TEST_F(FamilyGeometry, ScrollBarRegionCoversBothBarsAndTheCornerBetween) {
  HWND both = Child("Edit", 10, 10, 150, 100, WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, "", nullptr, WS_EX_CLIENTEDGE);
  HWND none = Child("Edit", 10, 120, 150, 24, 0, "", nullptr, WS_EX_CLIENTEDGE);
  EXPECT_EQ(skin::GetScrollBarRegion(none), nullptr);
  HRGN region = skin::GetScrollBarRegion(both);
  ASSERT_NE(region, nullptr);
  RECT w{};
  GetWindowRect(both, &w);
  const int vs = GetSystemMetrics(SM_CXVSCROLL), hs = GetSystemMetrics(SM_CYHSCROLL);
  // Screen points: in the vertical bar, in the horizontal bar, in the corner box, in the client.
  EXPECT_TRUE(PtInRegion(region, w.right - 3 - vs / 2, w.top + 20));
  EXPECT_TRUE(PtInRegion(region, w.left + 20, w.bottom - 3 - hs / 2));
  EXPECT_TRUE(PtInRegion(region, w.right - 3 - vs / 2, w.bottom - 3 - hs / 2));
  EXPECT_FALSE(PtInRegion(region, w.left + 20, w.top + 20));
  EXPECT_FALSE(PtInRegion(region, w.left, w.top + 20));
  DeleteObject(region);
}

TEST_F(FamilyGeometry, HeaderItemsLeaveFivePixelDeadZonesAtTheirEdges) {
  HWND header = Child("SysHeader32", 10, 10, 300, 24, HDS_BUTTONS);
  for (int i = 0; i < 2; ++i) {
    HDITEMA item{};
    item.mask = HDI_WIDTH | HDI_TEXT;
    item.cxy = 100;
    item.pszText = const_cast<char*>("列");
    SendMessageA(header, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  skin::AttachListHeaders(ownerIndex(), host());
  const int owner = ownerIndex();
  const struct {
    int x, item;
  } cases[] = {{0, 0}, {4, 0}, {5, 1}, {50, 1}, {95, 1}, {96, 0}, {104, 0}, {105, 2}, {195, 2}, {196, 0},
               {250, 0}, {-20, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(skin::HeaderItemAt(owner, 1, MAKELPARAM(static_cast<WORD>(c.x), 7)), c.item) << "x " << c.x;
}

TEST_F(FamilyGeometry, UpDownHalvesSplitAtHalfTheHeightOrWidth) {
  Child("msctls_updown32", 10, 10, 20, 41, 0);
  Child("msctls_updown32", 50, 10, 40, 20, UDS_HORZ);
  skin::AttachUpDowns(ownerIndex(), host());
  const int owner = ownerIndex();
  const struct {
    int entry, x, y, half;
  } cases[] = {
      // Vertical, 41 high: S = 20; a point on the line belongs to the first half.
      {1, 5, 0, 0}, {1, 5, 19, 0}, {1, 5, 20, 0}, {1, 5, 21, 1}, {1, 5, 40, 1}, {1, 5, -3, 0},
      // Horizontal, 40 wide: R = 20.
      {2, 0, 5, 0}, {2, 20, 5, 0}, {2, 21, 5, 1}, {2, 39, 5, 1}, {2, -1, 5, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(skin::UpDownHalfAt(owner, c.entry, MAKELPARAM(static_cast<WORD>(c.x), static_cast<WORD>(c.y))), c.half)
        << "entry " << c.entry << " at " << c.x << "," << c.y;
}

TEST(ProgressGeometry, FilledLengthAndTopAlongTheBar) {
  const struct {
    int extent, low, high, position;
    bool vertical;
    int filled, top;
  } cases[] = {
      {200, 0, 100, 50, false, 100, 0},  {200, 0, 100, 100, false, 200, 0}, {200, 0, 100, 0, false, 0, 0},
      {80, 0, 100, 25, true, 20, 60},    {80, 0, 100, 100, true, 80, 0},    {200, 50, 150, 100, false, 100, 0},
      {200, 0, 3, 1, false, 66, 0},
      // An empty or reversed range fills nothing.
      {200, 5, 5, 5, false, 0, 0},       {80, 7, 7, 7, true, 0, 0},         {200, 100, 0, 50, false, 0, 0},
  };
  for (const auto& c : cases) {
    const skin::ProgressGeometry g = skin::ComputeProgressGeometry(c.extent, c.low, c.high, c.position, c.vertical);
    EXPECT_EQ(g.Filled, c.filled) << c.low << ".." << c.high << " at " << c.position;
    EXPECT_EQ(g.Top, c.top) << c.low << ".." << c.high << " at " << c.position;
  }
}

TEST_F(FamilyGeometry, VerticalTrackBarChannelRunsAlongItsLeftAndRight) {
  HWND horizontal = Child("msctls_trackbar32", 10, 10, 200, 30, 0);
  HWND vertical = Child("msctls_trackbar32", 250, 10, 30, 200, TBS_VERT);
  const RECT h = skin::TrackBarChannelRect(horizontal, false);
  const RECT v = skin::TrackBarChannelRect(vertical, true);
  // Both come back in the horizontal form: long from left to right, thin from top to bottom.
  EXPECT_GT(Width(h), 150);
  EXPECT_LT(Height(h), 10);
  EXPECT_GT(Width(v), 150);
  EXPECT_LT(Height(v), 10);
  // For the vertical bar left..right is its vertical extent inside the 200-pixel height.
  EXPECT_GE(v.left, 0);
  EXPECT_LE(v.right, 200);
}

TEST(KeyedCopy, LeavesOutTheKeyColourWhoeverWroteIt) {
  skin::SurfaceDC source = skin::CreateSurfaceDC(8, 1), target = skin::CreateSurfaceDC(8, 1);
  ASSERT_TRUE(source.bitmap && target.bitmap);
  // GDI+ writes the key opaque (alpha 255), GDI with alpha 0; both must be left out.
  {
    drawing::Graphics g;
    g.CreateFromHDC(source.dc);
    g.Clear(skin::kKeyArgb);
    g.Delete();
  }
  SetPixelV(source.dc, 1, 0, RGB(255, 0, 255));
  SetPixelV(source.dc, 2, 0, RGB(10, 20, 30));
  HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
  RECT all{0, 0, 8, 1};
  FillRect(target.dc, &all, green);
  DeleteObject(green);
  skin::KeyedBlt(target.dc, 0, 0, 8, 1, source.dc, 0, 0, skin::kKeyColor);
  EXPECT_EQ(GetPixel(target.dc, 0, 0), RGB(0, 200, 0));
  EXPECT_EQ(GetPixel(target.dc, 1, 0), RGB(0, 200, 0));
  EXPECT_EQ(GetPixel(target.dc, 2, 0), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(target.dc, 7, 0), RGB(0, 200, 0));
  for (skin::SurfaceDC* s : {&source, &target}) {
    SelectObject(s->dc, s->previous);
    DeleteObject(s->bitmap);
    DeleteDC(s->dc);
  }
}

}  // namespace
