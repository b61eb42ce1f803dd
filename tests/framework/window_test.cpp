// Real windows built from a definition: controls, properties reaching the real controls, events
// from real input and timers reaching the bound handlers, menus, hot keys, drops, canvases,
// surfaces, hosted controls, placement and the end of the message loop.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "fw/fw.h"
#include "gui_driver.h"
#include "picture_fixtures.h"
#include "test_support.h"

namespace {

// kWin selects the window in framework calls. kObj stands where a control id would stand when the
// window's own properties and events are meant.
constexpr fw::WindowId kWin = 0x52019001;
constexpr fw::ObjectId kObj = 0x06019000;
// The values count up from the first one. The same numbers are the child window ids of the real
// controls, which the Z-order check reads back through GWLP_ID.
enum : fw::ControlId {
  kLabel = 0x16019001,
  kEdit,
  kOkButton,
  kOtherButton,
  kList,
  kTimer,
  kBox,
  kInnerLabel,
  kCheck,
  kProgress,
  kCanvas,
  kSurface,
  kSpriteTemplate,
  kDrop,
  kHosted,
  kSlider,
  kTransparent,
  kTab,
  kPageOne,
  kPageTwo,
};
// Events from menu items carry these ids in the event's control field, with 0 as the event number;
// CountEvents(kMenuFull, 0) counts choices of that item.
enum : fw::MenuId {
  kMenuRoot = 0x26019001,
  kMenuFull,
  kMenuHidden,
  kMenuHiddenChild,
  kMenuSeparator,
  kMenuRatio,
  kMenuRatio43,
  kMenuRatio169,
  kMenuExit,
};

// The log of events in the order they were handled, emptied by SetUp. Tests compare its first
// entries with the creation order, so handlers append and do not reorder.
std::vector<fw::Event> g_events;
// Starts as the wrong answer, so the check for an invisible window at creation fails if OnCreated
// did not run at all.
bool g_visibleAtCreation = true;
HWND g_labelAtCreation = nullptr;

void Record(const fw::Event& e) { g_events.push_back(e); }
// Samples the window's state while Created is being handled. By the time LoadWindow returns, the
// window is already shown and this state can no longer be observed.
void OnCreated(const fw::Event& e) {
  g_visibleAtCreation = IsWindowVisible(fw::WindowHandle(e.window)) != 0;
  g_labelAtCreation = fw::ControlHandle(e.window, kLabel);
  Record(e);
}
bool g_refuseClose = false;
int g_markerTicks = 0;
void CALLBACK CountMarkerTick(HWND, UINT, UINT_PTR, DWORD) { ++g_markerTicks; }
// Records first, so the copy in the log holds the event as it arrived. A result of 1 then tells
// the framework to keep the window open.
void OnCanClose(const fw::Event& e) {
  Record(e);
  if (g_refuseClose) e.result = 1;
}

int CountEvents(uint32_t control, int event) {
  int n = 0;
  for (const fw::Event& e : g_events)
    if (e.control == control && e.event == event) ++n;
  return n;
}
// Searches from the newest entry back and returns null when there is none. The pointer leads into
// g_events, so it holds good until the next event is appended; read it before handling more
// messages.
const fw::Event* LastEvent(uint32_t control, int event) {
  for (auto it = g_events.rbegin(); it != g_events.rend(); ++it)
    if (it->control == control && it->event == event) return &*it;
  return nullptr;
}

const fw::ColumnDef kColumns[] = {{"名称", 120}, {"路径", 200}};

// The order is part of the test, because earlier controls must lie above later ones. A control
// with a parent has its position relative to that container, and a page number ties it to one page
// of the tab control. Moving or resizing an entry also affects tests that click or read pixels at
// fixed points, such as (5, 375) in the window.
const fw::ControlDef kControls[] = {
    {.id = kLabel, .kind = fw::Kind::Label, .name = "标签1", .x = 10, .y = 10, .w = 100, .h = 20, .tag = "3",
     .text = "你好", .backColor = RGB(200, 0, 0)},
    {.id = kEdit, .kind = fw::Kind::EditBox, .name = "编辑框1", .x = 10, .y = 40, .w = 150, .h = 22, .text = "初始"},
    {.id = kOkButton, .kind = fw::Kind::Button, .name = "按钮1", .x = 10, .y = 70, .w = 80, .h = 24, .text = "确定"},
    {.id = kOtherButton, .kind = fw::Kind::Button, .name = "按钮2", .x = 100, .y = 70, .w = 80, .h = 24, .text = "取消"},
    {.id = kList, .kind = fw::Kind::ListView, .name = "超级列表框1", .x = 200, .y = 10, .w = 260, .h = 120,
     .columns = kColumns},
    {.id = kTimer, .kind = fw::Kind::Timer, .name = "时钟1"},
    {.id = kBox, .kind = fw::Kind::PictureBox, .name = "图片框1", .x = 10, .y = 140, .w = 120, .h = 80,
     .backColor = RGB(0, 0, 90)},
    {.id = kInnerLabel, .kind = fw::Kind::Label, .name = "标签2", .parent = kBox, .x = 5, .y = 5, .w = 40, .h = 16,
     .text = "里"},
    {.id = kCheck, .kind = fw::Kind::CheckBox, .name = "选择框1", .x = 200, .y = 140, .w = 100, .h = 20, .text = "选"},
    {.id = kProgress, .kind = fw::Kind::ProgressBar, .name = "进度条1", .x = 200, .y = 170, .w = 100, .h = 10},
    {.id = kCanvas, .kind = fw::Kind::Canvas, .name = "画板1", .x = 320, .y = 140, .w = 100, .h = 18,
     .font = {"宋体", 12}, .backColor = RGB(255, 255, 255)},
    {.id = kSurface, .kind = fw::Kind::DrawingSurface, .name = "动画框1", .x = 10, .y = 230, .w = 200, .h = 40},
    {.id = kSpriteTemplate, .kind = fw::Kind::Sprite, .name = "动画物体1", .w = 28, .h = 32, .shown = false},
    {.id = kDrop, .kind = fw::Kind::DropTarget, .name = "拖放对象1", .shown = false},
    {.id = kHosted, .kind = fw::Kind::HostedControl, .name = "宿主1", .x = 220, .y = 230, .w = 60, .h = 40,
     .text = "TestHostedControl"},
    {.id = kSlider, .kind = fw::Kind::SliderBar, .name = "滑块条1", .x = 300, .y = 230, .w = 100, .h = 20,
     .value = 40},
    {.id = kTransparent, .kind = fw::Kind::TransparentLabel, .name = "透明标签1", .x = 420, .y = 230, .w = 40,
     .h = 20},
    {.id = kTab, .kind = fw::Kind::TabControl, .name = "选择夹1", .x = 10, .y = 280, .w = 200, .h = 80,
     .text = "一|二"},
    {.id = kPageOne, .kind = fw::Kind::Label, .name = "页一", .parent = kTab, .x = 10, .y = 30, .w = 50, .h = 16,
     .page = 0},
    {.id = kPageTwo, .kind = fw::Kind::Label, .name = "页二", .parent = kTab, .x = 10, .y = 30, .w = 50, .h = 16,
     .page = 1},
};

// The second value is the nesting level: an item belongs to the nearest earlier item one level
// higher. So the two ratio items at level 2 form the submenu of kMenuRatio, and kMenuHiddenChild
// goes with the hidden kMenuHidden. The flags give the starting state that the menu tests check
// and then change.
const fw::MenuItemDef kMenu[] = {
    {kMenuRoot, 0, fw::menu::Hidden, "播放器操作"},
    {kMenuFull, 1, fw::menu::Checked, "全屏", Record},
    {kMenuHidden, 1, fw::menu::Hidden, "在最前"},
    {kMenuHiddenChild, 2, 0, "总在最前"},
    {kMenuSeparator, 1, 0, "-"},
    {kMenuRatio, 1, 0, "画面比例"},
    {kMenuRatio43, 2, fw::menu::Disabled, "4:3", Record},
    {kMenuRatio169, 2, 0, "16:9", Record},
    {kMenuExit, 1, 0, "退出", Record},
};

// An event without a row here is not logged unless a test binds it with SetHandler. CountEvents
// then gives 0 for it even if the user action took place. The window's own events are listed under
// kObj.
const fw::EventBinding kEvents[] = {
    {kObj, fw::ev::Created, OnCreated},
    {kObj, fw::ev::SizeChanged, Record},
    {kObj, fw::ev::Moved, Record},
    {kObj, fw::ev::CanClose, OnCanClose},
    {kObj, fw::ev::WillBeDestroyed, Record},
    {kObj, fw::ev::KeyDown, Record},
    {kObj, fw::ev::Activated, Record},
    {kObj, fw::ev::FirstActivated, Record},
    {kOkButton, fw::ev::Clicked, Record},
    {kOtherButton, fw::ev::Clicked, Record},
    {kLabel, fw::ev::LeftDown, Record},
    {kLabel, fw::ev::HotKey, Record},
    {kTimer, fw::ev::TimerFired, Record},
    {kList, fw::ev::RowChosen, Record},
    {kDrop, fw::ev::FileDropped, Record},
    {kCanvas, fw::ev::LeftDown, Record},
    {kSlider, fw::ev::SliderChanged, Record},
    {kSurface, fw::ev::SurfaceMouseMove, Record},
    {kTransparent, fw::ev::RightUp, Record},
    {kTransparent, fw::ev::DoubleClick, Record},
};

// With no frame, client coordinates cover the full 480 by 380 area. Tests depend on that when they
// use points near the lower edge, such as (470, 370).
const fw::WindowDef kWindow = {.id = kWin, .object = kObj, .name = "TestWindow", .title = "框架测试窗口",
                               .x = 60, .y = 60, .w = 480, .h = 380, .shown = true, .backColor = RGB(10, 20, 30),
                               .frameless = true, .controls = kControls, .menu = kMenu, .events = kEvents};

// The hosted control's factory: a static inside the host.
void* CreateTestHosted(HWND host, fw::WindowId, fw::ControlId) {
  // Made 10 by 10, smaller than its 60 by 40 host, so the test can tell that the framework resized
  // it. The returned handle is what HostedObject later gives back.
  HWND child = CreateWindowExA(0, "Static", "hosted", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, host, nullptr, nullptr, nullptr);
  return child;
}

// Loads a fresh kWindow before a test and unloads it afterwards, so changes to properties, rows,
// menu items and handlers do not reach the next test.
class FrameworkWindow : public ::testing::Test {
 protected:
  // Runs once, before the first window is loaded. The name must equal the text of kHosted in
  // kControls, which is how the definition refers to the factory.
  static void SetUpTestSuite() { fw::RegisterHostedControl("TestHostedControl", CreateTestHosted); }
  void SetUp() override {
    // Must come before LoadWindow: Created is raised during the load and is expected as the first
    // entry of the log.
    g_events.clear();
    g_refuseClose = false;
    ASSERT_TRUE(fw::LoadWindow(kWindow));
    hwnd_ = fw::WindowHandle(kWin);
    ASSERT_NE(nullptr, hwnd_);
    // Real mouse and keyboard input goes to the window in front, so the tests that click or press
    // keys depend on this.
    ASSERT_TRUE(guidriver::BringToFront(hwnd_));
  }
  void TearDown() override {
    // A test that stopped halfway may have left the refusal set; it must not affect the unload.
    g_refuseClose = false;
    fw::UnloadWindow(kWin);
    // The next test loads the same id, and loading a loaded window does nothing. Without this wait
    // it could go on with the old window.
    EXPECT_TRUE(testsupport::WaitUntil([] { return !fw::IsWindowLoaded(kWin); }, 3000));
  }
  // Null for a control without a window of its own, such as the timer.
  HWND Handle(fw::ControlId id) { return fw::ControlHandle(kWin, id); }
  HWND hwnd_ = nullptr;
};

TEST_F(FrameworkWindow, LoadsTheWindowAndItsControlsAsDefined) {
  EXPECT_TRUE(IsWindowVisible(hwnd_));
  EXPECT_EQ("框架测试窗口", guidriver::ReadText(hwnd_));
  RECT r;
  GetWindowRect(hwnd_, &r);
  EXPECT_EQ(60, r.left);
  EXPECT_EQ(480, r.right - r.left);

  // Position and size as given in kControls; for the inner label they are relative to the picture
  // box.
  struct Expect {
    fw::ControlId id;
    const char* className;
    int x, y, w, h;
  } controls[] = {
      {kLabel, "Static", 10, 10, 100, 20},       {kEdit, "Edit", 10, 40, 150, 22},
      {kOkButton, "Button", 10, 70, 80, 24},           {kList, "SysListView32", 200, 10, 260, 120},
      {kBox, "VantiroPictureBox", 10, 140, 120, 80},   {kInnerLabel, "Static", 5, 5, 40, 16},
      {kProgress, "msctls_progress32", 200, 170, 100, 10}, {kTab, "SysTabControl32", 10, 280, 200, 80},
  };
  for (const Expect& c : controls) {
    SCOPED_TRACE(c.className);
    HWND h = Handle(c.id);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(c.className, guidriver::ClassOf(h));
    EXPECT_EQ(h, guidriver::FindChildById(hwnd_, c.id));
    EXPECT_EQ(c.x, fw::GetProperty(kWin, c.id, fw::prop::Left));
    EXPECT_EQ(c.y, fw::GetProperty(kWin, c.id, fw::prop::Top));
    EXPECT_EQ(c.w, fw::GetProperty(kWin, c.id, fw::prop::Width));
    EXPECT_EQ(c.h, fw::GetProperty(kWin, c.id, fw::prop::Height));
  }
  // A control inside a container is a child of the container's window.
  EXPECT_EQ(Handle(kBox), GetParent(Handle(kInnerLabel)));
  // Controls without a window of their own.
  EXPECT_EQ(nullptr, Handle(kTimer));
  EXPECT_EQ(kLabel, fw::FindControlByName(kWin, "标签1"));
  EXPECT_EQ(3, fw::GetProperty(kWin, kLabel, fw::prop::Tag));
  // Earlier definitions lie above later ones: the window's own children in the definition's order.
  std::vector<uint32_t> expected, shown;
  for (const fw::ControlDef& def : kControls)
    if ((def.parent == 0 || def.parent == def.id) && Handle(def.id)) expected.push_back(def.id);
  // GW_CHILD gives the topmost child and GW_HWNDNEXT the next one below it, so the ids are
  // gathered from top to bottom.
  for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const uint32_t id = (uint32_t)GetWindowLongPtrA(child, GWLP_ID);
    // Children that do not come from the definition are passed over, so a helper window of the
    // framework would not upset the comparison.
    if (std::find(expected.begin(), expected.end(), id) != expected.end()) shown.push_back(id);
  }
  EXPECT_EQ(expected, shown);
  EXPECT_EQ(Handle(kLabel), GetWindow(hwnd_, GW_CHILD));

  // Created ran with the controls made and before the window was shown; then one size event.
  ASSERT_FALSE(g_events.empty());
  EXPECT_EQ(fw::ev::Created, g_events[0].event);
  EXPECT_EQ(kObj, g_events[0].control);
  EXPECT_EQ(kWin, g_events[0].window);
  EXPECT_FALSE(g_visibleAtCreation);
  EXPECT_EQ(Handle(kLabel), g_labelAtCreation);
  // The next line reads the second entry, so the test must stop here if there is none.
  ASSERT_GE(g_events.size(), 2u);
  EXPECT_EQ(fw::ev::SizeChanged, g_events[1].event);
  EXPECT_EQ(1, CountEvents(kObj, fw::ev::Created));
  EXPECT_EQ(1, CountEvents(kObj, fw::ev::FirstActivated));
  // Loading a loaded window does nothing.
  EXPECT_TRUE(fw::LoadWindow(kWindow));
  EXPECT_EQ(hwnd_, fw::WindowHandle(kWin));
  EXPECT_EQ(1, CountEvents(kObj, fw::ev::Created));
}

TEST_F(FrameworkWindow, PropertyWritesReachTheRealControls) {
  fw::SetText(kWin, kEdit, fw::prop::Text, "播放");
  EXPECT_EQ("播放", guidriver::ReadText(Handle(kEdit)));
  // Changes the real control without the framework. GetText has to return this text, which shows
  // that it asks the control and does not answer from a stored copy.
  SetWindowTextA(Handle(kEdit), "手工");
  EXPECT_EQ("手工", fw::GetText(kWin, kEdit));

  fw::SetText(kWin, kOkButton, fw::prop::ButtonCaption, "完成(&F)");
  EXPECT_EQ("完成(&F)", guidriver::ReadText(Handle(kOkButton)));

  fw::SetText(kWin, kObj, fw::prop::WindowCaption, "新标题");
  EXPECT_EQ("新标题", guidriver::ReadText(hwnd_));

  fw::SetVisible(kWin, kEdit, false);
  EXPECT_FALSE(IsWindowVisible(Handle(kEdit)));
  EXPECT_EQ(0, fw::GetProperty(kWin, kEdit, fw::prop::Visible));
  fw::SetVisible(kWin, kEdit, true);
  EXPECT_TRUE(IsWindowVisible(Handle(kEdit)));

  // Hiding a container hides what is inside it; the inner control keeps its own flag.
  fw::SetVisible(kWin, kBox, false);
  EXPECT_FALSE(IsWindowVisible(Handle(kInnerLabel)));
  EXPECT_EQ(1, fw::GetProperty(kWin, kInnerLabel, fw::prop::Visible));
  fw::SetVisible(kWin, kBox, true);

  fw::SetProperty(kWin, kOkButton, fw::prop::Disabled, 1);
  EXPECT_FALSE(IsWindowEnabled(Handle(kOkButton)));
  fw::SetProperty(kWin, kOkButton, fw::prop::Disabled, 0);
  EXPECT_TRUE(IsWindowEnabled(Handle(kOkButton)));

  fw::SetProperty(kWin, kList, fw::prop::Left, 210);
  fw::SetProperty(kWin, kList, fw::prop::Width, 240);
  RECT r;
  GetWindowRect(Handle(kList), &r);
  // GetWindowRect gives screen coordinates, while Left counts from the window's client area. The
  // rectangle is converted as two points, its corners.
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(210, r.left);
  EXPECT_EQ(240, r.right - r.left);

  // For the window itself, Left is a screen coordinate, so it is compared with GetWindowRect
  // directly.
  fw::SetProperty(kWin, kObj, fw::prop::Left, 70);
  fw::SetProperty(kWin, kObj, fw::prop::Height, 390);
  GetWindowRect(hwnd_, &r);
  EXPECT_EQ(70, r.left);
  EXPECT_EQ(390, r.bottom - r.top);
  // Two writes follow each other and the number of move events they cause is left open, hence at
  // least one.
  EXPECT_GE(CountEvents(kObj, fw::ev::Moved), 1);

  fw::SetProperty(kWin, kProgress, fw::prop::ProgressPosition, 37);
  EXPECT_EQ(37, SendMessageA(Handle(kProgress), PBM_GETPOS, 0, 0));
  EXPECT_EQ(37, fw::GetProperty(kWin, kProgress, fw::prop::ProgressPosition));

  // Read back with the control's own message, so the framework's stored value cannot hide a write
  // that did not arrive.
  fw::SetProperty(kWin, kCheck, fw::prop::Checked, 1);
  EXPECT_EQ(BST_CHECKED, SendMessageA(Handle(kCheck), BM_GETCHECK, 0, 0));

  fw::SetProperty(kWin, kTimer, fw::prop::TimerInterval, 250);
  EXPECT_EQ(250, fw::GetProperty(kWin, kTimer, fw::prop::TimerInterval));

  fw::SetProperty(kWin, kSlider, fw::prop::SliderPosition, 73);
  EXPECT_EQ(73, fw::GetProperty(kWin, kSlider, fw::prop::SliderPosition));
  EXPECT_EQ(0, CountEvents(kSlider, fw::ev::SliderChanged)) << "a handler's write raises nothing";

  // Colours: the label's back colour is what it shows; the window's back colour shows around it.
  fw::SetProperty(kWin, kLabel, fw::prop::LabelBackColor, RGB(0, 160, 0));
  // With the text gone, the pixel in the middle of the 100 by 20 label shows the back colour and
  // not part of a character.
  fw::SetText(kWin, kLabel, fw::prop::Text, "");
  // RDW_UPDATENOW paints before the call returns; otherwise GetPixel could still read the old
  // colour.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  HDC dc = GetDC(Handle(kLabel));
  EXPECT_EQ(RGB(0, 160, 0), GetPixel(dc, 50, 10));
  ReleaseDC(Handle(kLabel), dc);
  fw::SetProperty(kWin, kObj, fw::prop::WindowBackColor, RGB(40, 50, 60));
  EXPECT_EQ((int)RGB(40, 50, 60), fw::GetProperty(kWin, kObj, fw::prop::WindowBackColor));
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  dc = GetDC(hwnd_);
  // A free spot: the controls start at x = 10 and the lowest one ends at y = 360, while the window
  // is now 390 high.
  EXPECT_EQ(RGB(40, 50, 60), GetPixel(dc, 5, 375));
  ReleaseDC(hwnd_, dc);

  // Tab pages: only the current page's controls show.
  EXPECT_TRUE(IsWindowVisible(Handle(kPageOne)));
  EXPECT_FALSE(IsWindowVisible(Handle(kPageTwo)));
  fw::SetProperty(kWin, kTab, fw::prop::CurrentPage, 1);
  EXPECT_FALSE(IsWindowVisible(Handle(kPageOne)));
  EXPECT_TRUE(IsWindowVisible(Handle(kPageTwo)));
  EXPECT_EQ(1, fw::GetProperty(kWin, kTab, fw::prop::CurrentPage));

  // Unknown windows, controls and properties read as nothing.
  EXPECT_EQ(0, fw::GetProperty(0x52019999, kLabel, fw::prop::Left));
  EXPECT_EQ("", fw::GetText(kWin, 0x16019999, fw::prop::Text));
}

TEST_F(FrameworkWindow, TranslucencyAndPlacementAreKept) {
  // A window whose translucency was not set reports full opacity.
  EXPECT_EQ(255, fw::GetWindowAlpha(kWin));
  EXPECT_TRUE(fw::SetWindowAlpha(kWin, 200));
  BYTE alpha = 0;
  DWORD flags = 0;
  // This call fails for a window that is not layered, so it also shows that SetWindowAlpha added
  // the layered style.
  ASSERT_TRUE(GetLayeredWindowAttributes(hwnd_, nullptr, &alpha, &flags));
  EXPECT_EQ(200, alpha);
  EXPECT_EQ(200, fw::GetWindowAlpha(kWin));

  RECT before;
  // The size is kept to check that going back to normal placement restores it. The position is not
  // kept, because normal placement centres the window.
  GetWindowRect(hwnd_, &before);
  fw::SetProperty(kWin, kObj, fw::prop::WindowPlacement, 3);
  RECT work = fw::WorkArea(), r;
  GetWindowRect(hwnd_, &r);
  // The frameless window must fill the work area, which leaves out the task bar, and not the whole
  // screen.
  EXPECT_EQ(work.right - work.left, r.right - r.left);
  EXPECT_EQ(work.bottom - work.top, r.bottom - r.top);
  // A move keeps the framework's maximised state.
  fw::SetProperty(kWin, kObj, fw::prop::Left, 0);
  EXPECT_EQ(3, fw::GetProperty(kWin, kObj, fw::prop::WindowPlacement));
  fw::SetProperty(kWin, kObj, fw::prop::WindowPlacement, 1);
  GetWindowRect(hwnd_, &r);
  EXPECT_EQ(1, fw::GetProperty(kWin, kObj, fw::prop::WindowPlacement));
  EXPECT_EQ(before.right - before.left, r.right - r.left);
  // On a screen 1920 wide, for example, the 480 wide window would stand at (1920 - 480) / 2 = 720.
  EXPECT_EQ((fw::ScreenWidth() - (r.right - r.left)) / 2, r.left) << "normal placement centres the window";
  fw::SetProperty(kWin, kObj, fw::prop::WindowTopMost, 1);
  EXPECT_TRUE(GetWindowLongA(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST);
  fw::SetProperty(kWin, kObj, fw::prop::WindowTopMost, 0);
}

int g_frameworkQueries = 0;
// Counts one message number and passes all messages on, so the list behaves as usual while it is
// watched. 0x8002 must stay the same as the number the framework sends.
LRESULT CALLBACK CountQueries(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == 0x8002) ++g_frameworkQueries;
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(FrameworkWindow, ListRowsAndSelection) {
  EXPECT_EQ(2, fw::ColumnCount(kWin, kList));
  EXPECT_EQ(0, fw::AddRow(kWin, kList, {"a.mkv", "C:\\下载目录\\a.mkv"}));
  EXPECT_EQ(1, fw::AddRow(kWin, kList, {"b.avi", "C:\\b.avi"}));
  // Inserting at 0 pushes the earlier rows down: a.mkv becomes row 1 and b.avi row 2, which the
  // checks below rely on.
  EXPECT_EQ(0, fw::InsertRow(kWin, kList, 0, {"首行", "C:\\first"}));
  HWND list = Handle(kList);
  EXPECT_EQ(3, fw::RowCount(kWin, kList));
  EXPECT_EQ(3, guidriver::ListViewRowCount(list));
  EXPECT_EQ("首行", guidriver::ListViewCell(list, 0, 0));
  EXPECT_EQ("C:\\下载目录\\a.mkv", guidriver::ListViewCell(list, 1, 1));
  EXPECT_EQ("b.avi", fw::GetCell(kWin, kList, 2, 0));
  // A row past the end reads as empty text.
  EXPECT_EQ("", fw::GetCell(kWin, kList, 7, 0));

  // Minus one means that no row is selected.
  EXPECT_EQ(-1, fw::GetProperty(kWin, kList, fw::prop::CurrentRow));
  // The list's notifications are routed with the framework's query to the list itself.
  g_frameworkQueries = 0;
  // The counter is attached just around one write of the selection, so what it counts comes from
  // the notifications of that change.
  SetWindowSubclass(list, CountQueries, 1, 0);
  fw::SetProperty(kWin, kList, fw::prop::CurrentRow, 2);
  RemoveWindowSubclass(list, CountQueries, 1);
  EXPECT_GT(g_frameworkQueries, 0);
  EXPECT_EQ(2, guidriver::ListViewSelectedRow(list));
  EXPECT_EQ(2, fw::GetProperty(kWin, kList, fw::prop::CurrentRow));

  // A real double click on a row raises "row chosen" with the row, and selects it.
  RECT item = {LVIR_BOUNDS};
  SendMessageA(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  // Twenty pixels from the left edge and half way down is inside the first column of row 1, which
  // is 120 wide.
  ASSERT_TRUE(guidriver::DoubleClick(list, item.left + 20, (item.top + item.bottom) / 2));
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kList, fw::ev::RowChosen) > 0; }, 2000));
  // Row 2 was selected before, so a result of 1 comes from the double click.
  EXPECT_EQ(1, LastEvent(kList, fw::ev::RowChosen)->values[0]);
  EXPECT_EQ(1, fw::GetProperty(kWin, kList, fw::prop::CurrentRow));

  fw::DeleteAllRows(kWin, kList);
  EXPECT_EQ(0, guidriver::ListViewRowCount(list));
}

TEST_F(FrameworkWindow, RealClicksAndKeysReachTheBoundHandlersWithTheirSender) {
  ASSERT_TRUE(guidriver::Click(Handle(kOkButton)));
  ASSERT_TRUE(guidriver::Click(Handle(kOtherButton)));
  // The two clicks are made in order, so once the second has been handled, the count for the first
  // can be checked without a wait of its own.
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kOtherButton, fw::ev::Clicked) == 1; }, 2000));
  EXPECT_EQ(1, CountEvents(kOkButton, fw::ev::Clicked));
  const fw::Event* click = LastEvent(kOkButton, fw::ev::Clicked);
  EXPECT_EQ(kWin, click->window);
  // The sender is the control's own window and not the parent that gets the button's notification.
  EXPECT_EQ(Handle(kOkButton), click->hwnd);

  // An off-centre point, so swapped or untranslated coordinates would show: the event must give 17
  // and 9 relative to the label.
  ASSERT_TRUE(guidriver::Click(Handle(kLabel), 17, 9));
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kLabel, fw::ev::LeftDown) == 1; }, 2000));
  const fw::Event* down = LastEvent(kLabel, fw::ev::LeftDown);
  EXPECT_EQ(17, down->x);
  EXPECT_EQ(9, down->y);
  EXPECT_TRUE(down->keys & MK_LBUTTON);

  // The window under the pointer is the deepest control there, the transparent label included.
  ASSERT_TRUE(guidriver::MoveMouse(Handle(kTransparent), 5, 5));
  EXPECT_EQ(Handle(kTransparent), fw::WindowUnderCursor());
  // To the right of and below the controls, so the window itself is what lies under the pointer.
  ASSERT_TRUE(guidriver::MoveMouse(hwnd_, 470, 370));
  EXPECT_EQ(hwnd_, fw::WindowUnderCursor());
  ASSERT_TRUE(guidriver::MoveMouse(Handle(kInnerLabel), 2, 2));
  EXPECT_EQ(Handle(kInnerLabel), fw::WindowUnderCursor());

  // A right button released over a transparent label reaches it.
  ASSERT_TRUE(guidriver::Click(Handle(kTransparent), 5, 5, true));
  EXPECT_TRUE(testsupport::WaitUntil([] { return CountEvents(kTransparent, fw::ev::RightUp) == 1; }, 2000));
  ASSERT_TRUE(guidriver::DoubleClick(Handle(kTransparent), 5, 5));
  EXPECT_TRUE(testsupport::WaitUntil([] { return CountEvents(kTransparent, fw::ev::DoubleClick) == 1; }, 2000));

  // Mouse moves over a drawing surface raise its event 7.
  ASSERT_TRUE(guidriver::MoveMouse(Handle(kSurface), 30, 12));
  // The second move gives the last event a known position, x = 40, however many moves were
  // reported before it.
  ASSERT_TRUE(guidriver::MoveMouse(Handle(kSurface), 40, 15));
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kSurface, fw::ev::SurfaceMouseMove) > 0; }, 2000));
  EXPECT_EQ(40, LastEvent(kSurface, fw::ev::SurfaceMouseMove)->x);

  // A click near the slider's right end moves it there and reports the position.
  ASSERT_TRUE(guidriver::Click(Handle(kSlider), 98, 10));
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kSlider, fw::ev::SliderChanged) > 0; }, 2000));
  EXPECT_EQ(100, LastEvent(kSlider, fw::ev::SliderChanged)->values[0]);
  EXPECT_EQ(100, fw::GetProperty(kWin, kSlider, fw::prop::SliderPosition));

  // Keys on the focused window reach its key-down handler with the shift state.
  fw::Focus(kWin);
  ASSERT_TRUE(guidriver::PressKeys({VK_SHIFT, 'A'}, hwnd_));
  // Shift raises a key-down event of its own, so two are awaited. The last one is the A, with the
  // shift state set by the first.
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kObj, fw::ev::KeyDown) >= 2; }, 2000));
  const fw::Event* key = LastEvent(kObj, fw::ev::KeyDown);
  EXPECT_EQ('A', key->keyCode);
  EXPECT_EQ(1, key->shift);

  // One handler can be routed to further controls at run time.
  fw::SetHandler(kWin, kInnerLabel, fw::ev::LeftDown, fw::GetHandler(kWin, kLabel, fw::ev::LeftDown));
  ASSERT_TRUE(guidriver::Click(Handle(kInnerLabel), 3, 3));
  EXPECT_TRUE(testsupport::WaitUntil([] { return CountEvents(kInnerLabel, fw::ev::LeftDown) == 1; }, 2000));
}

// A window of the same thread that a press's handler lays over the control it pressed, as a
// handler that activates another window does under wine without a window manager.
HWND g_cover = nullptr;
// Lays the cover over the sender with 5 pixels to spare on each side; a canvas of 100 by 18 gets a
// cover of 110 by 28. SWP_NOACTIVATE leaves the active window as it is, so the covering alone is
// tested.
void CoverThePressedControl(const fw::Event& e) {
  Record(e);
  RECT r{};
  GetWindowRect(e.hwnd, &r);
  SetWindowPos(g_cover, HWND_TOP, r.left - 5, r.top - 5, r.right - r.left + 10, r.bottom - r.top + 10,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

// The picture-button kinds act on a press and its release: the release of a tap (press and release
// in one input) reaches the pressed control although the press's handler put a window over it.
TEST_F(FrameworkWindow, APressedPictureControlTakesItsReleaseThoughItsPressCoveredIt) {
  g_cover = CreateWindowExA(WS_EX_TOOLWINDOW, "Static", "cover", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                            nullptr);
  ASSERT_NE(g_cover, nullptr);
  for (fw::ControlId control : {kCanvas, kSurface}) {
    SCOPED_TRACE(control == kCanvas ? "canvas" : "drawing surface");
    // Kept to be put back at the end of the round, because the same binding serves other uses of
    // the control.
    const fw::Handler down = fw::GetHandler(kWin, control, fw::ev::LeftDown);
    fw::SetHandler(kWin, control, fw::ev::LeftDown, CoverThePressedControl);
    fw::SetHandler(kWin, control, fw::ev::LeftUp, Record);
    // The release is counted from here, and exactly one more is expected: none would mean a lost
    // release, two a repeated one.
    const int ups = CountEvents(control, fw::ev::LeftUp);
    EXPECT_TRUE(guidriver::Click(Handle(control), 8, 8)) << "the release went elsewhere";
    EXPECT_TRUE(testsupport::WaitUntil([&] { return CountEvents(control, fw::ev::LeftUp) == ups + 1; }, 2000));
    EXPECT_TRUE(IsWindowVisible(g_cover)) << "the press's handler did not run";
    // The control must give the mouse up with the release; a capture left behind would send later
    // clicks to the wrong window.
    EXPECT_EQ(GetCapture(), nullptr) << "the mouse is still held after the release";
    // Hidden again, so in the second round a visible cover proves that the drawing surface's own
    // press handler ran.
    ShowWindow(g_cover, SW_HIDE);
    fw::SetHandler(kWin, control, fw::ev::LeftDown, down);
    fw::SetHandler(kWin, control, fw::ev::LeftUp, nullptr);
  }
  DestroyWindow(g_cover);
  g_cover = nullptr;
}

TEST_F(FrameworkWindow, TimerTicksReachTheHandlerUntilStopped) {
  // The definition gives no interval, so this write is what starts the timer; writing 0 below
  // stops it.
  fw::SetProperty(kWin, kTimer, fw::prop::TimerInterval, 1);
  // Several ticks show that the timer repeats and does not fire just once.
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kTimer, fw::ev::TimerFired) >= 5; }, 3000));
  const fw::Event* tick = LastEvent(kTimer, fw::ev::TimerFired);
  EXPECT_EQ(kWin, tick->window);
  fw::SetProperty(kWin, kTimer, fw::prop::TimerInterval, 0);
  const int stopped = CountEvents(kTimer, fw::ev::TimerFired);
  // A timer of the test's own, started now, ticks three times: the stopped one would have ticked
  // several times meanwhile.
  g_markerTicks = 0;
  // Without a window the system chooses the id, so the returned value is needed to stop the timer.
  // Three ticks take about 90 ms, during which the stopped timer would have fired again.
  const UINT_PTR marker = SetTimer(nullptr, 0, 30, CountMarkerTick);
  ASSERT_TRUE(testsupport::WaitUntil([] { return g_markerTicks >= 3; }, 3000));
  KillTimer(nullptr, marker);
  EXPECT_EQ(stopped, CountEvents(kTimer, fw::ev::TimerFired));
}

TEST_F(FrameworkWindow, MenusLeaveOutHiddenItemsAndShowTheirStates) {
  EXPECT_EQ(nullptr, fw::MenuBar(kWin)) << "a hidden root gives no menu bar";
  // The test owns the menu it gets and destroys it after use.
  HMENU menu = fw::BuildPopupMenu(kWin, kMenuRoot);
  ASSERT_NE(nullptr, menu);
  // 全屏, separator, 画面比例 (submenu), 退出: 在最前 and its item are left out.
  ASSERT_EQ(4, GetMenuItemCount(menu));
  char text[64];
  GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ("全屏", text);
  EXPECT_TRUE(GetMenuState(menu, 0, MF_BYPOSITION) & MF_CHECKED);
  EXPECT_TRUE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR);
  HMENU ratio = GetSubMenu(menu, 2);
  ASSERT_NE(nullptr, ratio);
  EXPECT_EQ(2, GetMenuItemCount(ratio));
  EXPECT_TRUE(GetMenuState(ratio, 0, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(ratio, 1, MF_BYPOSITION) & MF_GRAYED);
  DestroyMenu(menu);

  // Item properties: caption, checked, disabled, visible.
  fw::SetText(kWin, kMenuFull, fw::prop::MenuCaption, "退出全屏");
  fw::SetProperty(kWin, kMenuFull, fw::prop::MenuChecked, 0);
  fw::SetProperty(kWin, kMenuRatio43, fw::prop::MenuDisabled, 0);
  // Takes the last of the four entries away, which leaves three in the menu built next.
  fw::SetProperty(kWin, kMenuExit, fw::prop::MenuVisible, 0);
  EXPECT_EQ("退出全屏", fw::GetText(kWin, kMenuFull, fw::prop::MenuCaption));
  EXPECT_EQ(0, fw::GetProperty(kWin, kMenuExit, fw::prop::MenuVisible));
  // A menu already built is a snapshot. It has to be built again to show the changed captions and
  // states.
  menu = fw::BuildPopupMenu(kWin, kMenuRoot);
  ASSERT_EQ(3, GetMenuItemCount(menu));
  GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ("退出全屏", text);
  EXPECT_FALSE(GetMenuState(menu, 0, MF_BYPOSITION) & MF_CHECKED);
  // The ratio submenu is still at position 2, since the hidden entry came after it.
  EXPECT_FALSE(GetMenuState(GetSubMenu(menu, 2), 0, MF_BYPOSITION) & MF_GRAYED);
  // Choosing an item (its command reaching the window) runs its handler with its identifier.
  UINT command = GetMenuItemID(GetSubMenu(menu, 2), 1);
  DestroyMenu(menu);
  SendMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  EXPECT_EQ(1, CountEvents(kMenuRatio169, 0));
}

TEST_F(FrameworkWindow, PopupMenuRunsTheChosenItemsHandler) {
  // The window holds Down and Enter as hot keys: while the menu is up they are the menu's.
  const int down = fw::AddHotKey(kWin, kLabel, 0, VK_DOWN);
  const int enter = fw::AddHotKey(kWin, kLabel, 0, VK_RETURN);
  ASSERT_GT(down, 0);
  ASSERT_GT(enter, 0);
  // Choose the first item with the keyboard once the menu is up.
  bool keysTaken = false;
  // PopupMenu does not return until the menu closes, so the keys have to come from another thread.
  // It waits for the menu first; if none appears in 5 seconds it presses nothing and keysTaken
  // stays false.
  std::thread keys([&] {
    if (!guidriver::WaitForMenu(GetCurrentProcessId(), 5000)) return;
    keysTaken = guidriver::PressKey(VK_DOWN) && guidriver::PressKey(VK_RETURN);
  });
  fw::MenuId chosen = fw::PopupMenu(kWin, kMenuRoot, 100, 100);
  // keysTaken is written by the thread and may be read once it has ended.
  keys.join();
  EXPECT_TRUE(keysTaken);
  // Down marks the first entry and Enter chooses it. The hidden root itself is not an entry.
  EXPECT_EQ(kMenuFull, chosen);
  EXPECT_EQ(1, CountEvents(kMenuFull, 0));
  // Had the hot keys stayed active, the presses would have been reported here and the menu would
  // have been left without them.
  EXPECT_EQ(0, CountEvents(kLabel, fw::ev::HotKey));
  // Afterwards they are hot keys again.
  ASSERT_TRUE(guidriver::PressKey(VK_DOWN, hwnd_));
  EXPECT_TRUE(testsupport::WaitUntil([] { return CountEvents(kLabel, fw::ev::HotKey) == 1; }, 2000));
  // The keys are given back before the window goes, so they are plain keys again for later tests.
  fw::RemoveHotKey(kWin, down);
  fw::RemoveHotKey(kWin, enter);
}

TEST_F(FrameworkWindow, HotKeysAreReportedToTheLabel) {
  int id = fw::AddHotKey(kWin, kLabel, 0, VK_F9);
  ASSERT_GT(id, 0);
  ASSERT_TRUE(guidriver::PressKey(VK_F9, hwnd_));
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kLabel, fw::ev::HotKey) == 1; }, 2000));
  // The event gives the number returned by AddHotKey, which tells several hot keys on one label
  // apart.
  EXPECT_EQ(id, LastEvent(kLabel, fw::ev::HotKey)->values[0]);
  // The second value has the layout of WM_HOTKEY's lParam, with the key code in the high word.
  EXPECT_EQ(VK_F9, HIWORD(LastEvent(kLabel, fw::ev::HotKey)->values[1]));
  fw::RemoveHotKey(kWin, id);
  // Taken by the window's thread as a plain key: no hot key any more.
  ASSERT_TRUE(guidriver::PressKey(VK_F9, hwnd_));
  EXPECT_EQ(1, CountEvents(kLabel, fw::ev::HotKey));
}

// Builds the memory block that a file drop carries: a DROPFILES header, then the path. The block
// is not freed here after posting, since it goes to the window with the message.
HGLOBAL MakeDrop(const std::string& path) {
  // The list of names ends with two NULs, one for the path and one for the list. The two extra
  // bytes in zeroed memory supply both.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + path.size() + 2);
  DROPFILES* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  // Marks the path as single-byte text, matching the bytes copied below.
  drop->fWide = FALSE;
  memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), path.c_str(), path.size());
  GlobalUnlock(memory);
  return memory;
}

TEST_F(FrameworkWindow, DroppedFilesRaiseTheDropTargetsEvent) {
  // The drop target has no place of its own in the window, so it is tied to the window that is to
  // accept files.
  fw::RegisterDropTarget(kWin, kDrop, hwnd_);
  EXPECT_TRUE(GetWindowLongA(hwnd_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  PostMessageA(hwnd_, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop("C:\\视频\\片.mkv")), 0);
  ASSERT_TRUE(testsupport::WaitUntil([] { return CountEvents(kDrop, fw::ev::FileDropped) == 1; }, 2000));
  EXPECT_EQ("C:\\视频\\片.mkv", LastEvent(kDrop, fw::ev::FileDropped)->text);
}

TEST_F(FrameworkWindow, CanvasDrawsAndCopiesInOneStep) {
  fw::SetProperty(kWin, kCanvas, fw::prop::CanvasLineColor, RGB(255, 136, 0));
  // Zero leaves shapes unfilled, which the check of the gradient inside the rectangle needs.
  fw::SetProperty(kWin, kCanvas, fw::prop::CanvasFillStyle, 0);
  // Makes a hidden canvas with the size and settings of the visible one, to be drawn on unseen and
  // then copied across in one step.
  fw::ControlId buffer = fw::CopyControl(kWin, kCanvas);
  ASSERT_NE(0u, buffer);
  EXPECT_FALSE(IsWindowVisible(fw::ControlHandle(kWin, buffer)));
  EXPECT_EQ(100, fw::GetProperty(kWin, buffer, fw::prop::Width));
  EXPECT_EQ((int)RGB(255, 136, 0), fw::GetProperty(kWin, buffer, fw::prop::CanvasLineColor));

  fw::CanvasClear(kWin, buffer);
  fw::CanvasGradientRect(kWin, buffer, 0, 0, 100, 18, 1, RGB(0, 0, 0), RGB(0, 0, 255));
  fw::CanvasRectangle(kWin, buffer, 2, 2, 16, 16);
  EXPECT_GT(fw::CanvasTextWidth(kWin, buffer, "画质增强"), fw::CanvasTextWidth(kWin, buffer, "画"));
  EXPECT_GT(fw::CanvasTextHeight(kWin, buffer, "画"), 8);
  // White is the canvas's back colour from the definition.
  EXPECT_EQ(RGB(255, 255, 255), fw::CanvasPixel(kWin, kCanvas, 2, 2)) << "nothing reaches the visible canvas yet";
  fw::CanvasCopyTo(kWin, buffer, kWin, kCanvas);
  EXPECT_EQ(RGB(255, 136, 0), fw::CanvasPixel(kWin, kCanvas, 2, 2));
  COLORREF inside = fw::CanvasPixel(kWin, kCanvas, 8, 8);
  EXPECT_EQ(0, GetRValue(inside));
  // The blue value also shows the direction. From top to bottom, row 8 of 18 has about 255 * 8 /
  // 18 = 113; from left to right, column 8 of 100 would have only about 20.
  EXPECT_GT(GetBValue(inside), 50) << "the gradient shows through an unfilled rectangle";
  HDC dc = GetDC(Handle(kCanvas));
  EXPECT_EQ(RGB(255, 136, 0), GetPixel(dc, 2, 2)) << "and it is on the screen";
  ReleaseDC(Handle(kCanvas), dc);

  // A copy raises the source's events with itself as the sender.
  fw::SetProperty(kWin, buffer, fw::prop::Top, 180);
  fw::SetVisible(kWin, buffer, true);
  ASSERT_TRUE(guidriver::Click(fw::ControlHandle(kWin, buffer), 50, 9));
  // Counted under the copy's id. The binding came with the copy, since kEvents knows just the
  // original.
  ASSERT_TRUE(testsupport::WaitUntil([&] { return CountEvents(buffer, fw::ev::LeftDown) == 1; }, 2000));
  fw::DestroyControl(kWin, buffer);
  EXPECT_EQ(nullptr, fw::ControlHandle(kWin, buffer));

  std::string png = fixtures::MakePng(14, 14, [](int, int) { return fixtures::Argb(255, 0, 255, 0); });
  int picture = fw::CanvasLoadPicture(kWin, kCanvas, png);
  ASSERT_GT(picture, 0);
  EXPECT_EQ(14, fw::PictureWidth(picture));
  fw::CanvasDrawPicture(kWin, kCanvas, picture, 50, 2);
  // The picture covers 14 pixels from (50, 2), so (55, 5) is well inside it.
  EXPECT_EQ(RGB(0, 255, 0), fw::CanvasPixel(kWin, kCanvas, 55, 5));
  // Zero is the answer for data that is no picture; valid picture numbers are greater.
  EXPECT_EQ(0, fw::CanvasLoadPicture(kWin, kCanvas, std::string("junk")));
}

TEST_F(FrameworkWindow, SurfaceSpritesTakeTheTemplatesPicture) {
  std::string knob = fixtures::MakePng(12, 12, [](int, int) { return fixtures::Argb(255, 255, 255, 0); });
  fw::SetPicture(kWin, kSpriteTemplate, fw::prop::SpritePicture, knob);
  int sprite = fw::CreateSprite(kWin, kSurface, kWin, kSpriteTemplate, 0, -10);
  // Sprite numbers start at 1, which leaves 0 free to report failure, as the last check here
  // shows.
  ASSERT_EQ(1, sprite);
  // The template is defined as 28 by 32, but the sprite takes the size of its 12 by 12 picture.
  EXPECT_EQ(12, fw::GetSprite(kWin, kSurface, sprite, fw::SpriteField::Width));
  EXPECT_EQ(-10, fw::GetSprite(kWin, kSurface, sprite, fw::SpriteField::Top));
  // The sprite now covers x from 100 to 111 and y from 14 to 25. The bar drawn below lies within
  // those rows, so the two overlap at (105, 20).
  fw::MoveSprite(kWin, kSurface, sprite, 100, 14);
  EXPECT_EQ(100, fw::GetSprite(kWin, kSurface, sprite, fw::SpriteField::Left));

  fw::SetProperty(kWin, kSurface, fw::prop::SurfaceLineColor, RGB(255, 136, 0));
  fw::SetProperty(kWin, kSurface, fw::prop::SurfaceFillColor, RGB(255, 136, 0));
  // Clears and draws after the sprite was placed; the sprite must still lie on top of the bar.
  fw::SurfaceClear(kWin, kSurface);
  fw::SurfaceFillRect(kWin, kSurface, 0, 18, 200, 22);
  HWND surface = Handle(kSurface);
  RedrawWindow(surface, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(surface);
  EXPECT_EQ(RGB(255, 136, 0), GetPixel(dc, 20, 20));   // the bar
  EXPECT_EQ(RGB(255, 255, 0), GetPixel(dc, 105, 20));  // the sprite over it
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 20, 5));        // the surface's back colour
  ReleaseDC(surface, dc);

  fw::ShowSprite(kWin, kSurface, sprite, false);
  fw::SetSpritePicture(kWin, kSurface, sprite, std::string("not a picture"));
  // A picture that cannot be decoded leaves the sprite with no size, and the old picture is not
  // kept.
  EXPECT_EQ(0, fw::GetSprite(kWin, kSurface, sprite, fw::SpriteField::Width));
  EXPECT_EQ(0, fw::CreateSprite(kWin, kSurface, kWin, kLabel, 0, 0)) << "a label is no sprite template";
}

TEST_F(FrameworkWindow, ASurfacesBackgroundPictureStretchesWithTheSurface) {
  // Left half yellow, right half cyan, stretched over the whole surface.
  std::string picture = fixtures::MakePng(20, 10, [](int x, int) {
    return x < 10 ? fixtures::Argb(255, 255, 255, 0) : fixtures::Argb(255, 0, 255, 255);
  });
  fw::SetPicture(kWin, kSurface, fw::prop::SurfacePicture, picture);
  HWND surface = Handle(kSurface);
  // Repaints before reading, so a pixel shows the surface's present state and not what was left on
  // the screen earlier.
  auto at = [&](int x, int y) {
    RedrawWindow(surface, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(surface);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(surface, dc);
    return c;
  };
  EXPECT_EQ(RGB(255, 255, 0), at(90, 20));
  EXPECT_EQ(RGB(0, 255, 255), at(110, 20));
  fw::SetProperty(kWin, kSurface, fw::prop::Width, 260);
  EXPECT_EQ(RGB(255, 255, 0), at(120, 20)) << "the picture fills the wider surface";
  EXPECT_EQ(RGB(0, 255, 255), at(140, 20));
  // Beyond the old width of 200, so this column is filled only if the picture was stretched again.
  EXPECT_EQ(RGB(0, 255, 255), at(255, 20));

  // A drawing on the surface stays where it was drawn when the surface grows.
  fw::SetProperty(kWin, kSurface, fw::prop::SurfaceLineColor, RGB(255, 136, 0));
  fw::SetProperty(kWin, kSurface, fw::prop::SurfaceFillColor, RGB(255, 136, 0));
  // Covers the top left corner, where the background is yellow, so orange at (10, 5) can come from
  // nothing but this drawing.
  fw::SurfaceFillRect(kWin, kSurface, 0, 0, 30, 10);
  fw::SetProperty(kWin, kSurface, fw::prop::Width, 280);
  EXPECT_EQ(RGB(255, 136, 0), at(10, 5));
  fw::SurfaceClear(kWin, kSurface);
  EXPECT_EQ(RGB(255, 255, 0), at(10, 5)) << "a clear shows the picture alone again";
  EXPECT_EQ(RGB(0, 255, 255), at(275, 20));
  fw::SetProperty(kWin, kSurface, fw::prop::Width, 200);
}

TEST_F(FrameworkWindow, HostedControlLivesInItsHost) {
  HWND child = static_cast<HWND>(fw::HostedObject(kWin, kHosted));
  ASSERT_NE(nullptr, child);
  EXPECT_EQ(Handle(kHosted), GetParent(child));
  // The host grows from 60 to 90 and the child has to follow. Its height of 40 is the host's, not
  // the 10 it was created with.
  fw::SetProperty(kWin, kHosted, fw::prop::Width, 90);
  RECT r;
  GetClientRect(child, &r);
  EXPECT_EQ(90, r.right);
  EXPECT_EQ(40, r.bottom);
}

TEST_F(FrameworkWindow, CallsFromOtherThreadsRunOnTheWindowsThread) {
  std::string read;
  int rows = 0;
  std::thread worker([&] {
    fw::SetText(kWin, kEdit, fw::prop::Text, "线程");
    fw::AddRow(kWin, kList, {"x", "y"});
    rows = fw::RowCount(kWin, kList);
    read = fw::GetText(kWin, kEdit);
  });
  // The worker's calls are carried out by this thread, so it has to go on handling messages until
  // they are done. Joining first would leave the worker waiting for a thread that waits for it.
  EXPECT_TRUE(testsupport::WaitUntil([&] { return !read.empty(); }, 3000));
  worker.join();
  EXPECT_EQ("线程", read);
  EXPECT_EQ(1, rows);
}

TEST_F(FrameworkWindow, CloseCanBeRefusedAndTheWindowGoesAway) {
  g_refuseClose = true;
  // SendMessage returns after the close request has been handled, so the outcome can be checked at
  // once.
  SendMessageA(hwnd_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(hwnd_));
  EXPECT_EQ(1, CountEvents(kObj, fw::ev::CanClose));
  g_refuseClose = false;
  SendMessageA(hwnd_, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(hwnd_));
  EXPECT_FALSE(fw::IsWindowLoaded(kWin));
  EXPECT_EQ(1, CountEvents(kObj, fw::ev::WillBeDestroyed));
  // The window stood at 60, so 0 shows that no old value is returned for a window that has gone.
  EXPECT_EQ(0, fw::GetProperty(kWin, kObj, fw::prop::Left));
}

// ---- the message loop ----

int g_exitRuns = 0;
void CountExit() { ++g_exitRuns; }
// Unloads the window from inside its own Created event, while LoadWindow is still at work. The
// load is still expected to report success.
void UnloadOnCreated(const fw::Event& e) { fw::UnloadWindow(e.window); }

// Destroys every window in the middle of its creation (as the system gives a window up when the
// display cannot make it).
// Right after, blocks of many sizes are filled with a pattern: memory freed by the destruction is
// taken by them, so an object freed a second time shows as a changed pattern.
HHOOK g_destroyHook = nullptr;
// Keeps the patterned blocks alive until they are checked; freeing them earlier would let the
// memory be reused and lose the evidence.
std::vector<std::string> g_patterned;
// A WH_CALLWNDPROC hook sees a sent message before the window procedure does, so the window is
// already destroyed when its WM_CREATE would arrive.
LRESULT CALLBACK DestroyDuringCreate(int code, WPARAM w, LPARAM l) {
  const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(l);
  if (code == HC_ACTION && msg->message == WM_CREATE) {
    DestroyWindow(msg->hwnd);
    // Makes 511 blocks, from 16 to 4096 bytes in steps of 8, so that some fit the sizes the
    // destruction has just freed.
    for (size_t size = 16; size <= 4096; size += 8) g_patterned.emplace_back(size, 'p');
  }
  return CallNextHookEx(g_destroyHook, code, w, l);
}

TEST(LoadWindow, AWindowGivenUpDuringItsCreationFailsAndIsFreedOnce) {
  const fw::WindowDef def = {.id = kWin, .object = kObj, .title = "given up", .w = 100, .h = 100,
                             .shown = false, .frameless = true};
  for (int i = 0; i < 10; ++i) {
    // Limited to this thread, and removed right after the load so that no later window is
    // destroyed by it.
    g_destroyHook = SetWindowsHookExA(WH_CALLWNDPROC, DestroyDuringCreate, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_destroyHook, nullptr);
    EXPECT_FALSE(fw::LoadWindow(def));
    UnhookWindowsHookEx(g_destroyHook);
    EXPECT_FALSE(fw::IsWindowLoaded(kWin));
    // An empty list means the hook met no WM_CREATE, and the checks after it would prove nothing.
    ASSERT_FALSE(g_patterned.empty()) << "the window was not given up during its creation";
    for (const std::string& block : g_patterned)
      ASSERT_EQ(block.find_first_not_of('p'), std::string::npos) << "memory freed twice, load " << i;
    ASSERT_EQ(_HEAPOK, _heapchk()) << "load " << i;
    g_patterned.clear();
  }
  // With the hook gone the same definition loads, so the failed attempts left nothing behind that
  // blocks the id.
  ASSERT_TRUE(fw::LoadWindow(def));
  EXPECT_TRUE(fw::IsWindowLoaded(kWin));
  // Destroyed directly, without UnloadWindow; the framework must still notice that the window has
  // gone.
  DestroyWindow(fw::WindowHandle(kWin));
  EXPECT_FALSE(fw::IsWindowLoaded(kWin));
}

int g_idleEvents = 0;
void CountIdle(const fw::Event& e) {
  // Two idle events leave the window open and the third ends the loop by unloading its last
  // window.
  if (++g_idleEvents == 3) fw::UnloadWindow(e.window);
  PostMessageA(fw::WindowHandle(e.window), WM_NULL, 0, 0);  // more work, so the queue empties again
}

// An icon file of one 16x16 32-bpp entry, all of one colour.
std::string OneEntryIcon(uint32_t argb) {
  std::string bits(16 * 16 * 4, '\0');
  // Writes the 32-bit value as it lies in memory: blue, green, red, alpha, the order an icon's
  // pixels have.
  for (int i = 0; i < 16 * 16; ++i) memcpy(&bits[i * 4], &argb, 4);
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = 16;
  header.biHeight = 32;  // the colour rows and the mask rows
  header.biPlanes = 1;
  header.biBitCount = 32;
  // One bit per pixel gives 2 bytes for a row of 16, padded to 4; zero bits leave the picture
  // opaque.
  const std::string mask(16 * 4, '\0');
  const std::string image = std::string(reinterpret_cast<const char*>(&header), sizeof header) + bits + mask;
  // The explicit length is needed because the text contains NULs.
  std::string file("\0\0\1\0\1\0", 6);
  const unsigned char entry[16] = {16, 16, 0, 0, 1, 0, 32, 0,
                                   (unsigned char)image.size(), (unsigned char)(image.size() >> 8), 0, 0, 22, 0, 0, 0};
  return file + std::string(reinterpret_cast<const char*>(entry), 16) + image;
}

// Windows made from definitions with the same icon and font share them: a hidden window has its
// icon once it is shown, and a window that goes leaves both usable by the one that stays.
TEST(SharedResources, IconsAndFontsOutliveTheWindowsThatShareThem) {
  // The definitions refer to these bytes by address, so the string has to stay in place while the
  // windows use them.
  static const std::string icon = OneEntryIcon(0xFF20C040u);
  static const fw::ControlDef controls[] = {
      {.id = 0x16019201, .kind = fw::Kind::EditBox, .name = "编辑框1", .x = 4, .y = 4, .w = 80, .h = 20,
       .font = {"宋体", 14, true}},
  };
  // Builds two definitions that differ in id and visibility alone, so the icon and font are the
  // same for both.
  auto def = [&](fw::WindowId id, bool shown) {
    return fw::WindowDef{.id = id, .object = 0x06019200, .name = "IconWindow", .title = "图标", .x = 60, .y = 60,
                         .w = 120, .h = 60, .shown = shown, .icon = fw::Bytes(icon.data(), icon.size()),
                         .controls = controls};
  };
  const fw::WindowDef shownDef = def(0x52019201, true), hiddenDef = def(0x52019202, false);
  ASSERT_TRUE(fw::LoadWindow(shownDef));
  ASSERT_TRUE(fw::LoadWindow(hiddenDef));
  HWND shownWindow = fw::WindowHandle(shownDef.id), hiddenWindow = fw::WindowHandle(hiddenDef.id);
  auto iconOf = [](HWND hwnd, WPARAM which) { return (HICON)SendMessageA(hwnd, WM_GETICON, which, 0); };
  ASSERT_NE(nullptr, iconOf(shownWindow, ICON_SMALL));
  ASSERT_NE(nullptr, iconOf(shownWindow, ICON_BIG));
  fw::SetVisible(hiddenDef.id, hiddenDef.object, true);
  ASSERT_TRUE(IsWindowVisible(hiddenWindow));
  EXPECT_EQ(iconOf(shownWindow, ICON_SMALL), iconOf(hiddenWindow, ICON_SMALL));
  EXPECT_EQ(iconOf(shownWindow, ICON_BIG), iconOf(hiddenWindow, ICON_BIG));
  // Taken before the first window goes, to test the same handle afterwards.
  const HICON small = iconOf(hiddenWindow, ICON_SMALL);
  HWND edit = fw::ControlHandle(hiddenDef.id, 0x16019201);
  const HFONT font = (HFONT)SendMessageA(edit, WM_GETFONT, 0, 0);
  ASSERT_NE(nullptr, font);
  EXPECT_EQ(font, (HFONT)SendMessageA(fw::ControlHandle(shownDef.id, 0x16019201), WM_GETFONT, 0, 0));

  // Unloads the window that was loaded first. If it alone owned the shared icon and font, the
  // handles used below would now be dead.
  fw::UnloadWindow(shownDef.id);
  ASSERT_TRUE(testsupport::WaitUntil([&] { return !fw::IsWindowLoaded(shownDef.id); }, 2000));
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(small, &info));
  // GetIconInfo creates new bitmaps, which the caller has to delete; the icon itself is not
  // touched.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  LOGFONTA logFont = {};
  // GetObject returns 0 for a deleted font, so the full size shows that the handle is still valid.
  ASSERT_EQ((int)sizeof logFont, GetObjectA(font, sizeof logFont, &logFont));
  // A negative height asks for a character height of 14 without the extra line spacing.
  EXPECT_EQ(-14, logFont.lfHeight);
  EXPECT_EQ(FW_BOLD, logFont.lfWeight);
  fw::UnloadWindow(hiddenDef.id);
  ASSERT_TRUE(testsupport::WaitUntil([&] { return !fw::IsWindowLoaded(hiddenDef.id); }, 2000));
}

TEST(MessageLoop, RaisesIdleEndsWithTheLastWindowAndRunsTheExitRoutineOnce) {
  const fw::EventBinding idleEvents[] = {{kObj, fw::ev::Idle, CountIdle}};
  // Never shown, so the loop gets its idle events without any input or painting from the user.
  const fw::WindowDef idleWindow = {.id = kWin, .object = kObj, .title = "idle", .w = 100, .h = 100,
                                    .shown = false, .frameless = true, .events = idleEvents};
  ASSERT_TRUE(fw::LoadWindow(idleWindow));
  fw::SetExitRoutine(CountExit);
  EXPECT_EQ(0, fw::RunMessageLoop());
  // At least three: the handler also posts a message on the third, so a further idle event may
  // come before the window is gone.
  EXPECT_GE(g_idleEvents, 3);
  EXPECT_FALSE(fw::IsWindowLoaded(kWin));
  EXPECT_EQ(1, g_exitRuns);

  // A second loop ends the same way; the exit routine has run already.
  const fw::EventBinding events[] = {{kObj, fw::ev::Created, UnloadOnCreated}};
  const fw::WindowDef window = {.id = kWin, .object = kObj, .title = "loop", .w = 100, .h = 100, .shown = true,
                                .frameless = true, .events = events};
  // The window asks for its own unload during this load; the loop then has to end instead of
  // waiting for a window that is going.
  ASSERT_TRUE(fw::LoadWindow(window));
  EXPECT_EQ(0, fw::RunMessageLoop());
  EXPECT_FALSE(fw::IsWindowLoaded(kWin));
  EXPECT_EQ(1, g_exitRuns);
}

}  // namespace
