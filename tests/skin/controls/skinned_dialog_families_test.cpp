// A skinned dialog holding one control of each family: after SkinWindow::AttachWindow (with a
// group box made a panel and a toolbar colour-keyed) every control runs its family's procedure
// and paints through it. The dialog is saved as a picture (skinned_dialog_families.bmp in the build
// folder) for a look by eye.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "skin/controls/button_family.h"
#include "skin/controls/control_families.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/header_family.h"
#include "skin/controls/list_family.h"
#include "skin/controls/panel_family.h"
#include "skin/controls/progress_family.h"
#include "skin/controls/range_family.h"
#include "skin/skin_window.h"
#include "skin/window_properties.h"
#include "skin_test_env.h"
#include "gui_driver.h"
#include "test_support.h"

namespace {

using skin::GetIntProperty;

// One test fills a bare popup with system controls, hands it to the skin, then checks which window
// procedure the controls ended up with and which owner number they carry. The controls are created
// and filled before the attach calls, and the checks wait until the window has been shown and its
// queued messages handled. The fixture shares dialog_ with the test: Add takes it as the default
// parent, so it must be set before the first Add. At the end, one pixel read before and after a
// change of tint shows the panel repainting.
LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// The static's initialiser runs once per process, so later calls reuse the class; registering the
// same name a second time would fail.
const char* DialogClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DialogProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour passed as a class brush needs 1 added, so that colour index 0 is not taken
    // for a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "FamiliesDialog";
    RegisterClassA(&wc);
    return "FamiliesDialog";
  }();
  return name;
}

class SkinnedDialogFamilies : public skintest::SkinTablesTest {
 protected:
  void SetUp() override {
    // CreateWindowExA fails for a common control whose class is not registered. The IP address box
    // needs the Internet set and the date picker the date set; the bar set covers toolbar, track
    // bar and up-down.
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    SkinTablesTest::SetUp();
    skin_.Initialize();
  }
  void TearDown() override {
    // Destroying the dialog takes its child controls with it, and happens while skin_ still
    // exists, as members outlive TearDown.
    if (dialog_) DestroyWindow(dialog_);
    SkinTablesTest::TearDown();
  }
  // Positions count from the client area of the parent, so a control given a parent of its own is
  // placed relative to that parent and not to the dialog.
  HWND Add(const char* className, const char* text, DWORD style, int x, int y, int w, int h, HWND parent = nullptr,
           DWORD exStyle = 0) {
    return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h,
                           parent ? parent : dialog_, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  skin::SkinWindow skin_;
  HWND dialog_ = nullptr;
};

TEST_F(SkinnedDialogFamilies, EveryStandardControlIsPaintedByItsFamily) {
  // No control under the pointer: none shows its hover look in the picture.
  ASSERT_TRUE(guidriver::MoveMouseTo(POINT{1590, 990}));
  dialog_ = CreateWindowExA(0, DialogClass(), "控件一览", WS_POPUP | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 60, 60, 640,
                            470, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(dialog_);
  HWND button = Add("BUTTON", "确定", BS_PUSHBUTTON, 20, 40, 90, 28);
  HWND check = Add("BUTTON", "自动播放", BS_AUTOCHECKBOX, 130, 44, 100, 21);
  HWND radio = Add("BUTTON", "循环", BS_AUTORADIOBUTTON, 240, 44, 80, 21);
  HWND edit = Add("Edit", "http://127.0.0.1/clip.avi", ES_AUTOHSCROLL, 20, 82, 300, 24, nullptr, WS_EX_CLIENTEDGE);
  // For a combo box the height of 200 includes the opened list; the system sets the height of the
  // closed field itself.
  HWND dropList = Add("ComboBox", "", CBS_DROPDOWNLIST, 20, 120, 140, 200);
  HWND dropDown = Add("ComboBox", "", CBS_DROPDOWN, 180, 120, 140, 200);
  for (HWND combo : {dropList, dropDown})
    for (const char* text : {"标清", "高清", "超清"}) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // Indexes start at 0, so this shows the second string. The drop-down combo gets no selection and
  // its edit field stays empty.
  SendMessageA(dropList, CB_SETCURSEL, 1, 0);
  HWND track = Add("msctls_trackbar32", "", TBS_NOTICKS, 20, 160, 240, 30);
  SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
  SendMessageA(track, TBM_SETPOS, TRUE, 40);
  HWND spinBuddy = Add("Edit", "12", ES_NUMBER, 270, 162, 34, 24, nullptr, WS_EX_CLIENTEDGE);
  HWND spin = Add("msctls_updown32", "", UDS_ALIGNRIGHT | UDS_SETBUDDYINT, 304, 162, 18, 24);
  // The buddy is named by handle because UDS_AUTOBUDDY is not among the styles. With
  // UDS_ALIGNRIGHT the up-down then moves to the buddy's right edge and the buddy is narrowed to
  // make room.
  SendMessageA(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(spinBuddy), 0);
  HWND progress = Add("msctls_progress32", "", 0, 20, 202, 300, 18);
  SendMessageA(progress, PBM_SETRANGE32, 0, 100);
  SendMessageA(progress, PBM_SETPOS, 65, 0);
  // LBS_NOINTEGRALHEIGHT keeps the height at exactly 90; otherwise the list box would shrink to a
  // whole number of lines.
  HWND list = Add("ListBox", "", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 20, 232, 140, 90, nullptr, WS_EX_CLIENTEDGE);
  for (const char* text : {"第一集", "第二集", "第三集", "第四集", "第五集", "第六集"})
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  SendMessageA(list, LB_SETCURSEL, 1, 0);
  HWND tree = Add("SysTreeView32", "", TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS, 180, 232, 140, 90, nullptr,
                  WS_EX_CLIENTEDGE);
  for (const char* text : {"本地文件", "网络地址", "种子文件"}) {
    // The zeroed hParent makes each item a root, and TVI_LAST keeps the items in the order of the
    // loop.
    TVINSERTSTRUCTA item{};
    item.hInsertAfter = TVI_LAST;
    item.item.mask = TVIF_TEXT;
    item.item.pszText = const_cast<char*>(text);
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  // Report view is what gives the list view its header control, which the table of families looks
  // up below.
  HWND view = Add("SysListView32", "", LVS_REPORT, 340, 40, 280, 130, nullptr, WS_EX_CLIENTEDGE);
  const char* columns[] = {"名称", "大小"};
  for (int i = 0; i < 2; ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = i == 0 ? 160 : 80;
    column.pszText = const_cast<char*>(columns[i]);
    SendMessageA(view, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  for (const char* text : {"电影.avi", "预告片.mkv"}) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    // An index beyond the item count appends, so the two rows land at 0 and 1 in loop order.
    item.iItem = 99;
    item.pszText = const_cast<char*>(text);
    SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  HWND ip = Add("SysIPAddress32", "", 0, 340, 182, 140, 24);
  HWND date = Add("SysDateTimePick32", "", 0, 490, 182, 130, 24);
  HWND group = Add("BUTTON", "画面", BS_GROUPBOX | BS_LEFT, 340, 216, 280, 106);
  // Being a child of the group box, this check box at (16, 30) appears at (356, 246) in the
  // dialog.
  HWND inGroup = Add("BUTTON", "保持比例", BS_AUTOCHECKBOX, 16, 30, 110, 21, group);
  HWND inGroupButton = Add("BUTTON", "恢复默认", BS_PUSHBUTTON, 150, 60, 100, 28, group);
  // Without CCS_NORESIZE the toolbar would work out its own size and position and ignore the
  // rectangle given here.
  HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NODIVIDER |
                                 TBSTYLE_FLAT | TBSTYLE_LIST, 20, 336, 300, 30, dialog_, nullptr, nullptr, nullptr);
  // The toolbar must learn the structure size before any button is added, since CreateWindowExA
  // does not tell it which version of TBBUTTON the caller uses.
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBBUTTON buttons[2] = {};
  const char* labels[] = {"打开", "播放"};
  for (int i = 0; i < 2; ++i) {
    buttons[i].iBitmap = I_IMAGENONE;
    buttons[i].idCommand = 100 + i;
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
    buttons[i].iString = reinterpret_cast<INT_PTR>(labels[i]);
  }
  SendMessageA(toolbar, TB_ADDBUTTONSA, 2, reinterpret_cast<LPARAM>(buttons));
  HWND label = Add("Static", "静态文字（皮肤窗口不换静态控件）", SS_LEFT, 340, 340, 280, 20);

  // A coloured skin, so that what each control captures behind it shows.
  skin_.SetSkinPicture(std::nullopt, std::nullopt, RGB(96, 150, 200));
  skin::AttachOptions options;
  options.statusBarHeight = 22;
  skin_.AttachWindow(dialog_, options);
  // The group box and the toolbar get attach calls of their own, and the table below expects the
  // panel and colour-key procedures for them.
  skin_.AttachPanel(group, 1, RGB(255, 255, 255), 60, 0);
  skin_.AttachColorKeyControls(toolbar, std::nullopt, 0, 0);
  ShowWindow(dialog_, SW_SHOW);
  UpdateWindow(dialog_);
  testsupport::PumpPendingMessages();  // what showing it queued

  // Each control runs its family's procedure and belongs to the dialog's record.
  const int owner = skin::FindWindowRecord(dialog_);
  // A control without the owner property reads as 0, so an owner of 0 would let unattached
  // controls pass the comparison below.
  ASSERT_GT(owner, 0);
  // The header is created by the list view itself and has to be found by class name. A control
  // that could not be created has a null handle and fails the procedure check, because the system
  // returns 0 for it.
  const struct {
    const char* name;
    HWND control;
    WNDPROC procedure;
  } families[] = {
      {"push button", button, skin::ButtonWindowProcEntry},
      {"check box", check, skin::ButtonWindowProcEntry},
      {"radio button", radio, skin::ButtonWindowProcEntry},
      {"edit box", edit, skin::EditWindowProcEntry},
      {"drop list", dropList, skin::ComboWindowProcEntry},
      {"drop-down combo", dropDown, skin::ComboWindowProcEntry},
      {"track bar", track, skin::TrackBarWindowProcEntry},
      {"up-down", spin, skin::UpDownWindowProcEntry},
      {"progress bar", progress, skin::ProgressWindowProcEntry},
      {"list box", list, skin::ListWindowProcEntry},
      {"tree view", tree, skin::ListWindowProcEntry},
      {"list view", view, skin::ListWindowProcEntry},
      {"list-view header", FindWindowExA(view, nullptr, "SysHeader32", nullptr), skin::HeaderWindowProcEntry},
      {"IP address", ip, skin::ListWindowProcEntry},
      {"date picker", date, skin::ListWindowProcEntry},
      {"group box", group, skin::PanelWindowProcEntry},
      {"check box in the group box", inGroup, skin::ButtonWindowProcEntry},
      {"button in the group box", inGroupButton, skin::ButtonWindowProcEntry},
      {"toolbar", toolbar, skin::ColorKeyWindowProcEntry},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(GetWindowLongPtrA(f.control, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(f.procedure));
    // Colour-keyed controls keep the owner's number under a different property from the other
    // families.
    const char* ownerProperty = f.procedure == skin::ColorKeyWindowProcEntry ? skin::prop::Kj_FuID : skin::prop::Hw_FuID;
    EXPECT_EQ(GetIntProperty(f.control, ownerProperty), owner);
  }
  // Statics are dressed in message boxes only.
  EXPECT_EQ(GetPropA(label, skin::prop::Hw_FuID), nullptr);

  // The picture is taken before the alpha changes, so it shows the panel with its first tint.
  guidriver::Screenshot(testsupport::BuildPath("skinned_dialog_families.bmp"), dialog_);

  // The panel's tint alpha set through the skin object shows at its next paint.
  HDC dc = GetDC(group);
  // Pixel (200, 90) is bare panel: the button inside the group covers rows 60 to 87 and the check
  // box ends at row 50.
  const COLORREF before = GetPixel(dc, 200, 90);
  skin_.SetPanelAlpha(group, 200);
  // UpdateWindow paints only if part of the window is invalid, so the second reading depends on
  // SetPanelAlpha having invalidated the group.
  UpdateWindow(group);
  const COLORREF after = GetPixel(dc, 200, 90);
  ReleaseDC(group, dc);
  EXPECT_GT(GetRValue(after), GetRValue(before) + 40) << std::hex << before << " " << after;
}

}  // namespace
