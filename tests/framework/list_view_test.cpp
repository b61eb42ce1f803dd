// The list view's "row chosen" event from real input: a left click on a row chooses it, a double
// click chooses it once, Enter chooses the current row; a click beside the rows, a right click or
// a click of another kind of control chooses nothing.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "fw/fw.h"
#include "gui_driver.h"
#include "test_support.h"

namespace {

constexpr fw::WindowId kWin = 0x52019101;
constexpr fw::ObjectId kObj = 0x06019100;
constexpr fw::ControlId kList = 0x16019101;

std::vector<fw::Event> g_events;
void Record(const fw::Event& e) { g_events.push_back(e); }

// Choosing a row runs for a while, as cloud play does: a second click must not become a second
// choice because it was handled late.
void RecordSlowly(const fw::Event& e) {
  Record(e);
  testsupport::PumpMessagesFor(GetDoubleClickTime() + 200);
}

// The same for a handler that holds the thread without handling messages (a blocking request):
// the second click is handled after it, with the time it was made.
void RecordBlocking(const fw::Event& e) {
  Record(e);
  Sleep(GetDoubleClickTime() + 200);
}

std::vector<int> Events(int event) {
  std::vector<int> rows;
  for (const fw::Event& e : g_events)
    if (e.control == kList && e.event == event) rows.push_back(e.values[0]);
  return rows;
}

const fw::ColumnDef kColumns[] = {{"名称", 120}, {"路径", 120}};
const fw::ControlDef kControls[] = {
    {.id = kList, .kind = fw::Kind::ListView, .name = "超级列表框1", .x = 10, .y = 10, .w = 260, .h = 150,
     .columns = kColumns},
};
const fw::EventBinding kEvents[] = {
    {kList, fw::ev::RowChosen, Record},
    {kList, fw::ev::RowRightClicked, Record},
};
const fw::WindowDef kWindow = {.id = kWin, .object = kObj, .name = "ListWindow", .title = "列表测试窗口",
                               .x = 80, .y = 80, .w = 280, .h = 170, .shown = true, .frameless = true,
                               .controls = kControls, .events = kEvents};

class ListViewChoosing : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    ASSERT_TRUE(fw::LoadWindow(kWindow));
    for (const char* name : {"一.avi", "二.avi", "三.avi"}) fw::AddRow(kWin, kList, {name, "C:\\片"});
    list_ = fw::ControlHandle(kWin, kList);
    ASSERT_TRUE(guidriver::BringToFront(list_));
  }
  void TearDown() override {
    fw::SetHandler(kWin, kList, fw::ev::RowChosen, Record);
    fw::UnloadWindow(kWin);
    EXPECT_TRUE(testsupport::WaitUntil([] { return !fw::IsWindowLoaded(kWin); }, 3000));
  }
  POINT RowMiddle(int row) {
    RECT item = {LVIR_BOUNDS};
    SendMessageA(list_, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
    return {item.left + 30, (item.top + item.bottom) / 2};
  }
  // After the driver saw the input taken (and so handled) by this thread: what its handling
  // queued, so that a second choice it would make is there to be seen. The driver sends a press
  // at the place of the last one only past the double-click time.
  void HandleWhatIsQueued() { testsupport::PumpPendingMessages(); }
  HWND list_ = nullptr;
};

TEST_F(ListViewChoosing, ClicksAndKeysChooseEachRowOnce) {
  const struct {
    const char* what;
    int row;        // the row clicked
    bool twice;     // a double click
    fw::Handler handler;
    std::vector<int> chosen;
  } cases[] = {
      {"a single left click", 1, false, Record, {1}},
      {"a double click", 2, true, Record, {2}},
      {"a double click on a handler that handles messages meanwhile", 0, true, RecordSlowly, {0}},
      {"a double click on a handler that holds the thread", 1, true, RecordBlocking, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_events.clear();
    fw::SetHandler(kWin, kList, fw::ev::RowChosen, c.handler);
    const POINT at = RowMiddle(c.row);
    ASSERT_TRUE(c.twice ? guidriver::DoubleClick(list_, at.x, at.y) : guidriver::Click(list_, at.x, at.y));
    EXPECT_TRUE(testsupport::WaitUntil([] { return !Events(fw::ev::RowChosen).empty(); }, 2000));
    HandleWhatIsQueued();
    EXPECT_EQ(c.chosen, Events(fw::ev::RowChosen));
    EXPECT_EQ(c.row, fw::GetProperty(kWin, kList, fw::prop::CurrentRow));
  }

  // Two clicks on two rows, each its own choice.
  g_events.clear();
  fw::SetHandler(kWin, kList, fw::ev::RowChosen, Record);
  ASSERT_TRUE(guidriver::Click(list_, RowMiddle(0).x, RowMiddle(0).y));
  ASSERT_TRUE(guidriver::Click(list_, RowMiddle(1).x, RowMiddle(1).y));
  HandleWhatIsQueued();
  EXPECT_EQ((std::vector<int>{0, 1}), Events(fw::ev::RowChosen));

  // Enter chooses the current row.
  g_events.clear();
  fw::SetProperty(kWin, kList, fw::prop::CurrentRow, 2);
  guidriver::PressKey(VK_RETURN);
  EXPECT_TRUE(testsupport::WaitUntil([] { return !Events(fw::ev::RowChosen).empty(); }, 2000));
  EXPECT_EQ(std::vector<int>{2}, Events(fw::ev::RowChosen));
}

TEST_F(ListViewChoosing, ClicksBesideTheRowsAndRightClicksChooseNothing) {
  // Below the last row.
  RECT client;
  GetClientRect(list_, &client);
  ASSERT_TRUE(guidriver::Click(list_, 40, client.bottom - 10));
  HandleWhatIsQueued();
  EXPECT_TRUE(Events(fw::ev::RowChosen).empty());

  // A right click raises its own event only.
  const POINT at = RowMiddle(1);
  ASSERT_TRUE(guidriver::Click(list_, at.x, at.y, true));
  EXPECT_TRUE(testsupport::WaitUntil([] { return !Events(fw::ev::RowRightClicked).empty(); }, 2000));
  HandleWhatIsQueued();
  EXPECT_EQ(std::vector<int>{1}, Events(fw::ev::RowRightClicked));
  EXPECT_TRUE(Events(fw::ev::RowChosen).empty());
}

}  // namespace
