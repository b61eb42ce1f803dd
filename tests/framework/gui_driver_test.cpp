// The GUI test driver against a framework program started in the same wineserver: windows and
// controls found from outside, texts and list rows read across processes, real input checked to
// have reached its target, a message box answered, a screenshot, and the program's ends with its
// exit routine.
#include <gtest/gtest.h>
#include <windows.h>

#include "gui_driver.h"
#include "test_support.h"

namespace {

// These must equal the control ids in demo_program.cpp, since the tests find the controls by them.
constexpr DWORD kEdit = 0x16010002, kList = 0x16010003, kAsk = 0x16010004, kAnswer = 0x16010005, kEnd = 0x16010006;

// Gives each test its own run of the demo program and its own temporary folder, so texts,
// selection and exit lines start fresh.
class DemoProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testsupport::MakeTempFolder("guidriver");
    marker_ = folder_ + "\\marker.txt";
    // The marker path is the program's command line; its exit routine appends one "exit" line to
    // that file.
    ASSERT_TRUE(program_.Start(testsupport::BuildPath("tests/framework/framework_demo_program.exe"), marker_));
    window_ = program_.WaitForWindow("演示窗口", 10000);
    ASSERT_NE(nullptr, window_);
  }
  void TearDown() override {
    // The program goes first, so that it no longer uses the folder when that is removed.
    program_.Terminate();
    testsupport::RemoveFolderTree(folder_);
  }
  guidriver::Program program_;
  HWND window_ = nullptr;
  std::string folder_, marker_;
};

TEST_F(DemoProgram, ReadsAndWritesControlsOfAnotherProcess) {
  HWND edit = guidriver::FindChildById(window_, kEdit);
  ASSERT_NE(nullptr, edit);
  EXPECT_EQ("Edit", guidriver::ClassOf(edit));
  EXPECT_EQ(edit, guidriver::FindChild(window_, "Edit"));
  EXPECT_EQ("初始文本", guidriver::ReadText(edit));
  ASSERT_TRUE(guidriver::WriteText(edit, "磁力链接"));
  EXPECT_EQ("磁力链接", guidriver::ReadText(edit));

  HWND list = guidriver::FindChildById(window_, kList);
  ASSERT_NE(nullptr, list);
  // The program fills the list itself while its window is created, so the rows are waited for
  // before cells are read.
  EXPECT_TRUE(guidriver::WaitFor([&] { return guidriver::ListViewRowCount(list) == 2; }, 3000));
  EXPECT_EQ("第一行", guidriver::ListViewCell(list, 0, 0));
  EXPECT_EQ("C:\\二.avi", guidriver::ListViewCell(list, 1, 1));
  // No row is selected at first, so a selection seen after the click comes from that click.
  EXPECT_EQ(-1, guidriver::ListViewSelectedRow(list));
  EXPECT_TRUE(guidriver::Click(list, 30, 30));
  EXPECT_TRUE(guidriver::WaitFor([&] { return guidriver::ListViewSelectedRow(list) >= 0; }, 3000));
}

TEST_F(DemoProgram, KeysReachTheFocusedControlOfAnotherProcess) {
  HWND edit = guidriver::FindChildById(window_, kEdit);
  ASSERT_NE(nullptr, edit);
  ASSERT_TRUE(guidriver::Click(edit, 5, 5));
  // The click leaves the caret somewhere in the text; End moves it behind the last character, so
  // the X is appended.
  ASSERT_TRUE(guidriver::PressKey(VK_END, edit));
  ASSERT_TRUE(guidriver::PressKeys({VK_SHIFT, 'X'}, edit));
  EXPECT_TRUE(guidriver::WaitFor([&] { return guidriver::ReadText(edit) == "初始文本X"; }, 3000))
      << guidriver::ReadText(edit);
}

TEST_F(DemoProgram, ClickReportsAPressThatCannotReachItsTarget) {
  // A window of this process over the program's button: the point shows it, not the button.
  HWND ask = guidriver::FindChildById(window_, kAsk);
  RECT r{};
  GetWindowRect(ask, &r);
  // The cover reaches 5 pixels past the button on each side. SS_NOTIFY makes the static control
  // take the mouse; without it, it reports itself transparent to hit tests.
  HWND cover = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "cover", WS_POPUP | WS_VISIBLE | SS_NOTIFY, r.left - 5,
                               r.top - 5, r.right - r.left + 10, r.bottom - r.top + 10, nullptr, nullptr, nullptr,
                               nullptr);
  ASSERT_NE(nullptr, cover);
  // The click is meant to fail, so a short timeout saves waiting. The old value is put back
  // because the setting outlives this call.
  const DWORD old = guidriver::SetReadyTimeout(1500);
  EXPECT_FALSE(guidriver::Click(ask));
  guidriver::SetReadyTimeout(old);
  DestroyWindow(cover);
  EXPECT_EQ(nullptr, guidriver::WaitForMessageBox(program_.pid(), 300)) << "the press went nowhere near the button";
}

TEST_F(DemoProgram, AnswersTheMessageBoxAClickBringsUp) {
  ASSERT_TRUE(guidriver::Click(guidriver::FindChildById(window_, kAsk)));
  HWND box = guidriver::WaitForMessageBox(program_.pid(), 5000);
  ASSERT_NE(nullptr, box);
  EXPECT_EQ("演示", guidriver::ReadText(box));
  EXPECT_EQ("你好，世界", guidriver::MessageBoxText(box));
  ASSERT_TRUE(guidriver::AnswerMessageBox(box, IDCANCEL));
  HWND answer = guidriver::FindChildById(window_, kAnswer);
  // IDCANCEL is 2, and the program writes the number its message box returned into the label.
  // Seeing "2" shows that the answer went through the program's own handler.
  EXPECT_TRUE(guidriver::WaitFor([&] { return guidriver::ReadText(answer) == "2"; }, 5000))
      << guidriver::ReadText(answer);
}

TEST_F(DemoProgram, TakesAScreenshotOfWhatIsShown) {
  ASSERT_TRUE(guidriver::BringToFront(window_));
  RECT client;
  GetClientRect(window_, &client);
  // ScreenPixel takes screen coordinates, so the client point is converted before it is used.
  POINT p = {client.right - 5, client.bottom - 5};
  ClientToScreen(window_, &p);
  // The window's back colour is on the screen below its controls.
  ASSERT_TRUE(guidriver::WaitFor([&] { return guidriver::ScreenPixel(p.x, p.y) == RGB(0, 96, 160); }, 3000));
  std::string path = folder_ + "\\screen.bmp";
  ASSERT_TRUE(guidriver::Screenshot(path));
  std::string bytes = testsupport::ReadWholeFile(path);
  // 54 bytes are the two BMP headers, 14 and 40; the pixels come after them. The width lies at
  // offset 18 and the height at 22.
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ("BM", bytes.substr(0, 2));
  int width = *reinterpret_cast<const int*>(&bytes[18]);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), width);
  // The file holds the screen: the back colour at the same point (rows bottom-up, 24 bits).
  const int height = *reinterpret_cast<const int*>(&bytes[22]);
  // BMP rows are padded to a multiple of 4 bytes: a width of 1366 needs 4098 bytes, which become
  // 4100.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
  // The bottom row is stored first, so in a screen 768 high the point y = 767 lies in row 0 and y
  // = 0 in row 767.
  const size_t at = 54 + static_cast<size_t>(height - 1 - p.y) * stride + static_cast<size_t>(p.x) * 3;
  ASSERT_LT(at + 2, bytes.size());
  // A pixel is stored as blue, green, red, hence the reversed indexes. The casts keep bytes above
  // 127 from turning negative.
  EXPECT_EQ(RGB(0, 96, 160), RGB((BYTE)bytes[at + 2], (BYTE)bytes[at + 1], (BYTE)bytes[at]));
  ASSERT_TRUE(guidriver::Screenshot(folder_ + "\\window.bmp", window_));
}

TEST_F(DemoProgram, EndsThroughEndProgramOrTheLastWindowRunningTheExitRoutineOnce) {
  ASSERT_TRUE(guidriver::Click(guidriver::FindChildById(window_, kEnd)));
  DWORD code = 0;
  ASSERT_TRUE(program_.WaitForExit(10000, &code));
  // The End button's handler calls EndProgram(7), so 7 shows that this path ended the program and
  // not a crash or Terminate.
  EXPECT_EQ(7u, code);
  EXPECT_EQ("exit\n", testsupport::ReadWholeFile(marker_));

  guidriver::Program second;
  // The second run gets the same marker file, so its line must follow the first one. A routine
  // that ran twice, or not at all, would change the count.
  ASSERT_TRUE(second.Start(testsupport::BuildPath("tests/framework/framework_demo_program.exe"), marker_));
  HWND window = second.WaitForWindow("演示窗口", 10000);
  ASSERT_NE(nullptr, window);
  // Closing the only window ends the message loop, whose result WinMain returns: 0 here, unlike
  // the 7 above.
  PostMessageA(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(second.WaitForExit(10000, &code));
  EXPECT_EQ(0u, code);
  EXPECT_EQ("exit\nexit\n", testsupport::ReadWholeFile(marker_));
}

}  // namespace
