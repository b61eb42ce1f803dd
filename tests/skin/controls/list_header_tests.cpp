// List-like controls and list-view headers: which controls attach, the frame ring by state, the
// transparent painting over the veil (the tree view's key colour left out), the repaint while an
// arrow key is held, the mouse capture kept during a drag, and the header's hot and pressed items.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "controls_test_env.h"
#include "skin/controls/control_families.h"
#include "skin/controls/header_family.h"
#include "skin/controls/list_family.h"
#include "skin/skin_module.h"
#include "skin/window_properties.h"

namespace {

using controltest::Blend;
using controltest::ColorDistance;

const COLORREF kTheme = RGB(0x22, 0xCA, 0xDD);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kMarker = RGB(255, 0, 0);

// Entries in the family lists count from 1 in the order of attaching, and the tests pass these
// numbers to the painters directly.
class ListsAndHeaders : public controltest::HostedControlsTest {
 protected:
  void SetUp() override {
    // The date and IP address controls belong to classes of their own; unless these are registered
    // first, creating such a child fails.
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&init);
    HostedControlsTest::SetUp();
  }
  // The transparent flag is global to the skin, so a test that set it would otherwise change how
  // the next one attaches and paints.
  void TearDown() override {
    skin::TransparentChildControls = 0;
    HostedControlsTest::TearDown();
  }
  // 0 means the control has no entry, which is how the tests tell an attached control from one
  // passed over.
  int ListIndexOf(HWND control) {
    for (int i = 1; i <= record().ListControls.Count(); ++i)
      if (record().ListControls.At(i).Handle == control) return i;
    return 0;
  }
  static void Mark(HWND control, int x, int y) {
    HDC dc = GetWindowDC(control);
    SetPixelV(dc, x, y, kMarker);
    ReleaseDC(control, dc);
  }
  // Asks without erasing or validating, so the pending update region is still there for a later
  // check.
  static bool Invalidated(HWND control) { return GetUpdateRect(control, nullptr, FALSE) != FALSE; }
};

// With the veil at alpha 160, white alone puts 160 into each channel, so a veiled background sums
// to at least 480 and cannot pass for text.
bool IsDark(COLORREF c) { return controltest::Brightness(c) < 200; }

TEST_F(ListsAndHeaders, ListLikeControlsAttachByClassAndStyle) {
  // Must come before the attach, which sets the view's and the tree's background colours by it.
  skin::TransparentChildControls = 1;
  HWND list = Child("ListBox", 5, 5, 80, 60, WS_BORDER);
  HWND drawnList = Child("ListBox", 90, 5, 80, 60, LBS_OWNERDRAWFIXED);
  HWND simple = Child("ComboBox", 175, 5, 80, 90, CBS_SIMPLE);
  HWND dropDown = Child("ComboBox", 260, 5, 80, 90, CBS_DROPDOWN);
  HWND sorted = Child("SysListView32", 5, 100, 80, 60, LVS_REPORT | LVS_SORTASCENDING);
  HWND drawnView = Child("SysListView32", 90, 100, 80, 60, LVS_REPORT | LVS_OWNERDRAWFIXED);
  HWND tree = Child("SysTreeView32", 175, 100, 80, 60, 0);
  HWND ip = Child("SysIPAddress32", 5, 170, 120, 24, 0);
  HWND date = Child("SysDateTimePick32", 130, 170, 120, 24, 0);
  skin::AttachListControls(ownerIndex(), host());
  EXPECT_EQ(ListIndexOf(list), 1);
  EXPECT_GT(ListIndexOf(drawnList), 0);
  // A simple combo keeps its list as a visible child window, and it is that child which gets the
  // entry. A drop-down's list is no child of its combo.
  EXPECT_GT(ListIndexOf(FindWindowExA(simple, nullptr, "ComboLBox", nullptr)), 0);
  EXPECT_EQ(ListIndexOf(dropDown), 0);
  // The class alone does not decide: this sorted report view is passed over, while the owner-drawn
  // one of the same class is taken.
  EXPECT_EQ(ListIndexOf(sorted), 0);
  EXPECT_GT(ListIndexOf(drawnView), 0);
  EXPECT_GT(ListIndexOf(tree), 0);
  EXPECT_GT(ListIndexOf(ip), 0);
  EXPECT_GT(ListIndexOf(date), 0);
  // The two list boxes, the simple combo's list, the owner-drawn view, the tree, the IP address
  // and the date control make seven.
  EXPECT_EQ(record().ListControls.Count(), 7);
  EXPECT_EQ(skin::GetIntProperty(tree, skin::prop::Hw_FuID), ownerIndex());
  EXPECT_EQ(GetWindowLongPtrA(tree, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(skin::ListWindowProcEntry));
  // In transparent mode: no text background for the list view, the key colour behind the tree.
  EXPECT_EQ(SendMessageA(drawnView, LVM_GETTEXTBKCOLOR, 0, 0), static_cast<LRESULT>(CLR_NONE));
  EXPECT_EQ(SendMessageA(tree, TVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(255, 0, 255)));
  skin::AttachListControls(ownerIndex(), host());
  EXPECT_EQ(record().ListControls.Count(), 7);
}

TEST_F(ListsAndHeaders, FrameStylesThatGetAnOutline) {
  // WS_BORDER and WS_DLGFRAME are separate bits that together form WS_CAPTION, so a dialog frame
  // alone does not count as a border. The static edge and the sizing frame are likewise bits
  // outside the tested set.
  const struct {
    DWORD style, exStyle;
    bool frame;
  } cases[] = {{0, 0, false},
               {WS_BORDER, 0, true},
               {0, WS_EX_CLIENTEDGE, true},
               {0, WS_EX_WINDOWEDGE, true},
               {0, WS_EX_DLGMODALFRAME, true},
               {0, WS_EX_STATICEDGE, false},
               {WS_DLGFRAME, 0, false},
               {WS_THICKFRAME, 0, false}};
  for (const auto& c : cases) {
    HWND w = Child("ListBox", 5, 5, 80, 60, c.style, "", nullptr, c.exStyle);
    // The system may add edges of its own; the test is of the bits the window has.
    const bool has = (GetWindowLongA(w, GWL_STYLE) & WS_BORDER) ||
                     (GetWindowLongA(w, GWL_EXSTYLE) & (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME));
    EXPECT_EQ(skin::HasFrameStyle(w), has);
    if (c.exStyle == WS_EX_CLIENTEDGE || c.style == WS_BORDER) EXPECT_TRUE(c.frame);
    DestroyWindow(w);
  }
}

TEST_F(ListsAndHeaders, FrameRingFollowsHoverAndFocus) {
  HWND list = Child("ListBox", 20, 20, 120, 80, WS_BORDER | LBS_NOINTEGRALHEIGHT);
  HWND bare = Child("ListBox", 160, 20, 120, 80, LBS_NOINTEGRALHEIGHT);
  skin::AttachListControls(ownerIndex(), host());
  // Either state is enough for the theme colour, about (82, 213, 228). At rest the edge is black
  // at alpha 90 over white, so 165 in each channel.
  const struct {
    int hovered, focused;
    COLORREF edge;
  } cases[] = {{0, 0, Blend(0, kWhite, 90)}, {0, 1, Blend(kTheme, kWhite, 200)}, {1, 0, Blend(kTheme, kWhite, 200)},
               {1, 1, Blend(kTheme, kWhite, 200)}};
  for (const auto& c : cases) {
    // WS_BORDER gives a ring one pixel wide, so column 1 already belongs to the list. The mark
    // must outlive each paint below.
    Mark(list, 1, 40);  // inside the ring: the list's own
    skin::PaintListFrame(ownerIndex(), 1, c.hovered, c.focused);
    EXPECT_COLOR_NEAR(PixelAt(list, 0, 40), c.edge, 3);
    EXPECT_COLOR_NEAR(PixelAt(list, 60, 79), c.edge, 3);
    EXPECT_EQ(PixelAt(list, 1, 40), kMarker);
  }
  // Without a frame style nothing of the control is painted.
  Mark(bare, 0, 40);
  // The second list created has entry 2. Both states are on, so a ring painted in spite of the
  // missing frame style would be sure to replace the mark.
  skin::PaintListFrame(ownerIndex(), 2, 1, 1);
  EXPECT_EQ(PixelAt(bare, 0, 40), kMarker);
}

TEST_F(ListsAndHeaders, TreeViewItemsShowOverTheVeilWithTheKeyColourLeftOut) {
  skin::TransparentChildControls = 1;
  HWND tree = Child("SysTreeView32", 20, 20, 160, 120, 0, "", nullptr, WS_EX_CLIENTEDGE);
  for (const char* text : {"第一节点", "第二节点"}) {
    // Zeroed, so hParent is null and the item goes in at the root; TVI_LAST keeps the two in the
    // order given.
    TVINSERTSTRUCTA item{};
    item.hInsertAfter = TVI_LAST;
    item.item.mask = TVIF_TEXT;
    item.item.pszText = const_cast<char*>(text);
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  skin::AttachListControls(ownerIndex(), host());
  controltest::PaintNow(tree);
  // An empty part of the client area: the background under the white veil, no key colour.
  const COLORREF empty = PixelAt(tree, 120, 100);
  // The point lies below and right of the two short items. BackgroundAt gives the host's surface
  // behind it, so this checks both the place of the capture and the strength of the veil.
  EXPECT_COLOR_NEAR(empty, Blend(kWhite, BackgroundAt(tree, 120, 100), skin::VeilAlpha), 3);
  int dark = 0, magenta = 0;
  // The scan covers the rows of both items. Dark pixels prove that the text was carried over, and
  // a single magenta one would mean that the tree's key background came along with it.
  for (int y = 2; y < 40; ++y)
    for (int x = 2; x < 100; ++x) {
      const COLORREF c = PixelAt(tree, x, y);
      dark += IsDark(c);
      magenta += c == RGB(255, 0, 255);
    }
  EXPECT_GT(dark, 10);
  EXPECT_EQ(magenta, 0);
}

TEST_F(ListsAndHeaders, ListViewContentIsPaintedOverTheVeilInTransparentMode) {
  skin::TransparentChildControls = 1;
  HWND view = Child("SysListView32", 20, 20, 200, 120, LVS_LIST, "", nullptr, WS_EX_CLIENTEDGE);
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.pszText = const_cast<char*>("第一项");
  SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  skin::AttachListControls(ownerIndex(), host());
  controltest::PaintNow(view);
  // A point well away from the one item at the top left, where just the veiled background should
  // show.
  EXPECT_COLOR_NEAR(PixelAt(view, 150, 100), Blend(kWhite, BackgroundAt(view, 150, 100), skin::VeilAlpha), 3);
  int dark = 0;
  for (int y = 2; y < 24; ++y)
    for (int x = 2; x < 100; ++x) dark += IsDark(PixelAt(view, x, y));
  EXPECT_GT(dark, 10);
}

TEST_F(ListsAndHeaders, ArrowKeySelectionChangesRepaintInTransparentMode) {
  skin::TransparentChildControls = 1;
  HWND list = Child("ListBox", 20, 20, 160, 120, WS_BORDER | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY);
  for (const char* text : {"一", "二", "三"}) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  skin::AttachListControls(ownerIndex(), host());
  // Focus is set before the paint, so that whatever it queues is settled before the key checks
  // begin.
  SetFocus(list);
  controltest::PaintNow(list);

  // Empties the update region, so an invalid area found after the key press comes from that press.
  ValidateRect(list, nullptr);
  // A sent WM_KEYDOWN does not change the key state that GetKeyState reports. Whether an arrow key
  // counts as held must therefore follow from the messages themselves.
  SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(Invalidated(list));
  SendMessageA(list, WM_KEYUP, VK_DOWN, 0);
  // The framework's query repaints only while an arrow key is held.
  ValidateRect(list, nullptr);
  // With the key released, the query must leave the list alone, or each such query would cost a
  // repaint.
  SendMessageA(list, skin::kFrameworkQueryMessage, 0, 0);
  EXPECT_FALSE(Invalidated(list));
  SendMessageA(list, WM_KEYDOWN, VK_LEFT, 0);
  // The press itself may invalidate the list. Clearing that first leaves the query as the sole
  // cause of what is checked next.
  ValidateRect(list, nullptr);
  SendMessageA(list, skin::kFrameworkQueryMessage, 0, 0);
  EXPECT_TRUE(Invalidated(list));
  // Ends the held state that the press began.
  SendMessageA(list, WM_KEYUP, VK_LEFT, 0);
}

TEST_F(ListsAndHeaders, KeyReleaseDuringADragKeepsTheMouseCapture) {
  HWND list = Child("ListBox", 20, 20, 160, 120, WS_BORDER);
  skin::AttachListControls(ownerIndex(), host());
  BYTE keys[256] = {}, saved[256] = {};
  // The thread's key table is saved here and put back at the end, so the faked button state does
  // not reach later tests.
  GetKeyboardState(saved);
  memcpy(keys, saved, sizeof keys);
  // The high bit marks a key as down. SetKeyboardState makes GetKeyState see the left button as
  // held without any real mouse input.
  keys[VK_LBUTTON] = 0x80;
  SetKeyboardState(keys);
  SetCapture(list);
  // Releasing capture on a key-up would break off a drag in progress, so with the button down the
  // capture has to stay.
  SendMessageA(list, WM_KEYUP, VK_SHIFT, 0);
  EXPECT_EQ(GetCapture(), list);
  keys[VK_LBUTTON] = 0;
  SetKeyboardState(keys);
  // The same message with the button up does give the capture back; the button state alone makes
  // the difference.
  SendMessageA(list, WM_KEYUP, VK_SHIFT, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  SetKeyboardState(saved);
}


// Appends items of equal width: with 100, the first covers x 0 to 99 and the second 100 to 199. An
// icon needs both HDI_IMAGE, which makes iImage count, and HDF_IMAGE, which has it shown. The
// header does not take over the image list; the caller still has to destroy it.
void AddHeaderItems(HWND header, int count, int width, HIMAGELIST images = nullptr) {
  if (images) SendMessageA(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  for (int i = 0; i < count; ++i) {
    HDITEMA item{};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | (images ? HDI_IMAGE : 0);
    item.cxy = width;
    item.fmt = HDF_LEFT | HDF_STRING | (images ? HDF_IMAGE : 0);
    item.iImage = 0;
    item.pszText = const_cast<char*>("名称");
    SendMessageA(header, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
}

TEST_F(ListsAndHeaders, HeaderShowsItsHotAndPressedItems) {
  HWND header = Child("SysHeader32", 20, 20, 300, 24, HDS_BUTTONS | HDS_HORZ);
  AddHeaderItems(header, 2, 100);
  skin::AttachListHeaders(ownerIndex(), host());
  controltest::PaintNow(header);
  // Near the bottom edge and, at x 90 and 190, right of the left-aligned text, so the samples show
  // the background of the first and second item.
  const int y = 20;
  const COLORREF rest = PixelAt(header, 90, y);
  EXPECT_EQ(PixelAt(header, 190, y), rest);

  SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(50, 10));
  // Read without a PaintNow in between: the hot look has to be on the window by the time the move
  // message returns.
  const COLORREF hot = PixelAt(header, 90, y);
  EXPECT_NE(hot, rest);
  EXPECT_EQ(PixelAt(header, 190, y), rest);
  EXPECT_EQ(record().HoverKind, 9);

  SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 10));
  // The press is followed by a full repaint, so the pressed look must come from remembered state,
  // not from a one-time drawing.
  controltest::PaintNow(header);
  const COLORREF pressed = PixelAt(header, 90, y);
  EXPECT_NE(pressed, hot);
  // Dragging onto the other item does not move the hot look.
  SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 10));
  EXPECT_EQ(PixelAt(header, 190, y), rest);
  // Released over the second item, the first must drop its pressed look and not fall back to hot.
  SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(150, 10));
  controltest::PaintNow(header);
  EXPECT_EQ(PixelAt(header, 90, y), rest);
  // An edge zone is no item: the hot look goes.
  SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(50, 10));
  // The first item ends at 100 and its last live point is 95, so 98 hits neither item even though
  // the pointer is still on the header.
  SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(98, 10));
  EXPECT_EQ(PixelAt(header, 90, y), rest);
}

TEST_F(ListsAndHeaders, HeaderWithoutButtonsHasNoHotLook) {
  HWND header = Child("SysHeader32", 20, 20, 300, 24, HDS_HORZ);
  AddHeaderItems(header, 2, 100);
  skin::AttachListHeaders(ownerIndex(), host());
  controltest::PaintNow(header);
  const COLORREF rest = PixelAt(header, 90, 20);
  // The theme gradient over opaque white.
  EXPECT_NE(rest, kWhite);
  // The theme has far more blue (221) than red (34), so laid over white at any strength it leaves
  // blue ahead: at half strength about 238 against 144.
  EXPECT_GT(GetBValue(rest), GetRValue(rest));
  SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(50, 10));
  EXPECT_EQ(PixelAt(header, 90, 20), rest);
}

// Returns a list with one 16 x 16 icon of a single colour; the caller owns it and must destroy it.
HIMAGELIST SolidImageList(COLORREF color) {
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
  HDC screen = GetDC(nullptr);
  // Made from the screen DC: a fresh memory DC holds a one-pixel monochrome bitmap, and a bitmap
  // compatible with it would lose the colour.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(color);
  RECT r{0, 0, 16, 16};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  // The bitmap has to leave the DC before the image list can read it. The list takes its own copy,
  // so the bitmap can be deleted afterwards.
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  // The mask colour does not occur in the bitmap, so the whole icon stays opaque.
  ImageList_AddMasked(images, bitmap, RGB(1, 2, 3));
  DeleteObject(bitmap);
  return images;
}

TEST_F(ListsAndHeaders, HeaderDrawsTheIconsOfTheImageListItHasWhenPainting) {
  HWND header = Child("SysHeader32", 20, 20, 300, 24, HDS_BUTTONS | HDS_HORZ);
  HIMAGELIST first = SolidImageList(RGB(255, 0, 0));
  AddHeaderItems(header, 1, 150, first);
  skin::AttachListHeaders(ownerIndex(), host());
  // The owner replaces the image list and frees the one the header had when attached.
  HIMAGELIST second = SolidImageList(RGB(0, 0, 255));
  SendMessageA(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(second));
  // From here on the handle the header had at attach time is dead. Painting must ask the header
  // for its current list; a remembered handle would draw red icons or none.
  ImageList_Destroy(first);
  controltest::PaintNow(header);
  int blue = 0, red = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      const COLORREF c = PixelAt(header, x, y);
      blue += ColorDistance(c, RGB(0, 0, 255)) < 8;
      red += ColorDistance(c, RGB(255, 0, 0)) < 8;
    }
  // A full icon has 16 * 16 = 256 pixels; over 100 proves it was drawn while leaving room for
  // blending or clipping.
  EXPECT_GT(blue, 100);
  EXPECT_EQ(red, 0);
  // The header goes first, so no paint can reach for an image list that has been destroyed.
  DestroyWindow(header);
  ImageList_Destroy(second);
}

TEST_F(ListsAndHeaders, ListViewHeadersLastItemStretchesToTheListsRightEdge) {
  HWND view = Child("SysListView32", 20, 20, 300, 120, LVS_REPORT);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH | LVCF_TEXT;
  column.cx = 100;
  column.pszText = const_cast<char*>("名称");
  SendMessageA(view, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  skin::AttachListHeaders(ownerIndex(), host());
  HWND header = FindWindowExA(view, nullptr, "SysHeader32", nullptr);
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(record().ListHeaders.At(1).Handle, header);
  EXPECT_FALSE(record().ListHeaders.At(1).FontName.empty());
  controltest::PaintNow(header);
  RECT r{};
  SendMessageA(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  // Two rows above the bottom, below the text, so the samples compare plain background.
  const int y = r.bottom - 2;
  // Base and gradient run on past the item; the separator stays at the item's own edge.
  EXPECT_EQ(PixelAt(header, 200, y), PixelAt(header, 60, y));
  // The item is 100 wide, so x 99 is its last column and carries the separator; x 200 above lies
  // well past it.
  EXPECT_NE(PixelAt(header, 99, y), PixelAt(header, 60, y));
  RECT client{};
  GetClientRect(view, &client);
  // The header starts at the list's left edge, so the list's last client column can be read at the
  // same x in the header.
  EXPECT_EQ(PixelAt(header, client.right - 1, y), PixelAt(header, 60, y));
}

}  // namespace
