#include "skin/skin_message_box.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "test_support.h"

namespace {

// Finds the open message box with the caption (any thread of this process).
HWND WaitForBox(const char* caption) {
  HWND box = nullptr;
  testsupport::WaitUntil([&] { return (box = FindWindowA("#32770", caption)) != nullptr && IsWindowVisible(box); },
                         10000);
  return box;
}

// Clicks the button with the dialog control id as a user would: the mouse moves to its middle,
// presses and releases. The position travels with each input (a separate SetCursorPos may not
// have arrived yet when the press does).
void ClickButton(HWND box, int id) {
  HWND button = GetDlgItem(box, id);
  ASSERT_NE(button, nullptr) << "no button " << id;
  RECT r;
  GetWindowRect(button, &r);
  const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input[3] = {};
  const DWORD flags[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 3; ++i) {
    input[i].type = INPUT_MOUSE;
    input[i].mi.dx = (x * 65535 + width / 2) / (width - 1);
    input[i].mi.dy = (y * 65535 + height / 2) / (height - 1);
    input[i].mi.dwFlags = flags[i] | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  }
  SendInput(3, input, sizeof(INPUT));
}

HWND MakeOwner() {
  return CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, nullptr, nullptr, nullptr,
                         nullptr);
}

struct Case {
  const char* what;
  UINT style;
  int button;  // dialog control id to click
  int expected;
};

const Case kCases[] = {
    {"Yes of a Yes/No box", MB_YESNO, IDYES, 5},
    {"No of a Yes/No box", MB_YESNO, IDNO, 6},
    {"OK of an information box", MB_ICONINFORMATION | MB_OK, IDOK, 0},
    {"OK of a warning box", MB_ICONWARNING | MB_OK, IDOK, 0},
    {"Cancel of an OK/Cancel box", MB_OKCANCEL, IDCANCEL, 1},
    {"Retry of a Retry/Cancel box", MB_RETRYCANCEL, IDRETRY, 3},
};

class AnsweredBox : public ::testing::TestWithParam<Case> {};

// The box runs on the test's own (user-interface) thread; a driver thread answers it.
TEST_P(AnsweredBox, OnTheUserInterfaceThread) {
  const Case& c = GetParam();
  HWND owner = MakeOwner();
  std::atomic<bool> sawBox{false};
  std::string seenText;
  HWND seenOwner = nullptr;
  std::thread driver([&] {
    HWND box = WaitForBox("提示信息");
    if (!box) return;
    sawBox = true;
    seenOwner = GetWindow(box, GW_OWNER);
    char text[256] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    seenText = text;
    ClickButton(box, c.button);
  });
  const int result = skin::ShowSkinMessageBox(owner, "第一行\r\n第二行", c.style, "提示信息");
  driver.join();
  EXPECT_TRUE(sawBox);
  EXPECT_EQ(result, c.expected) << c.what;
  EXPECT_EQ(seenOwner, owner);
  EXPECT_EQ(seenText, "第一行\r\n第二行");
  EXPECT_EQ(skin::MessageBoxHook, nullptr) << "the hook outlived the box";
  DestroyWindow(owner);
}

// The box runs on a worker thread (as the update check's and the search's messages do); the
// test's thread answers it.
TEST_P(AnsweredBox, OnAWorkerThread) {
  const Case& c = GetParam();
  int result = -100;
  HHOOK hookAfter = reinterpret_cast<HHOOK>(1);
  std::atomic<DWORD> workerId{0};
  std::thread worker([&] {
    workerId = GetCurrentThreadId();
    result = skin::ShowSkinMessageBox(nullptr, "来自工作线程", c.style, "工作线程消息");
    hookAfter = skin::MessageBoxHook;
  });
  HWND box = WaitForBox("工作线程消息");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(GetWindowThreadProcessId(box, nullptr), workerId.load());
  ClickButton(box, c.button);
  worker.join();
  EXPECT_EQ(result, c.expected) << c.what;
  EXPECT_EQ(hookAfter, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AnsweredBox, ::testing::ValuesIn(kCases));

TEST(ShowSkinMessageBox, BoxesOnTwoThreadsAtOnceKeepTheirOwnHooks) {
  int workerResult = -100;
  std::thread worker([&] { workerResult = skin::ShowSkinMessageBox(nullptr, "a", MB_YESNO, "线程甲"); });
  HWND first = WaitForBox("线程甲");
  ASSERT_NE(first, nullptr);
  int mainResult = -100;
  std::thread driver([&] {
    HWND second = WaitForBox("线程乙");
    if (second) ClickButton(second, IDNO);
    testsupport::WaitUntil([&] { return !IsWindow(second); }, 5000);
    ClickButton(first, IDYES);
  });
  mainResult = skin::ShowSkinMessageBox(nullptr, "b", MB_YESNO, "线程乙");
  EXPECT_EQ(skin::MessageBoxHook, nullptr);
  driver.join();
  worker.join();
  EXPECT_EQ(mainResult, 6);
  EXPECT_EQ(workerResult, 5);
}

TEST(ShowSkinMessageBox, GivesMinusOneWhenNoBoxCanBeShown) {
  // An owner that is no window: the system refuses the box.
  HWND bogus = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7FFF0));
  EXPECT_EQ(skin::ShowSkinMessageBox(bogus, "x", MB_OK, "y"), -1);
  EXPECT_EQ(skin::MessageBoxHook, nullptr);
}

}  // namespace
