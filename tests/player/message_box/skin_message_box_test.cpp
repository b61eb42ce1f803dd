// ShowSkinMessageBox end to end with the skin running (module, window table): real message boxes
// on the user-interface thread and on worker threads, answered by real clicks. Each box opens
// skinned: its record in the window table, rounded, layered and faded in to alpha 250, every
// button owner-drawn (also the default one, whose style the system sets again after activation);
// its record leaves the table when it closes. The close button turns hot under the mouse, does
// nothing when pressed and closes the box when released; the caption drags the box.
#include "skin/skin_message_box.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "drawing/bitmap.h"
#include "drawing/graphics.h"
#include "gui_driver.h"
#include "skin/controls/control_families.h"
#include "skin/family_entries.h"
#include "skin/memory_dc_table.h"
#include "skin/skin_module.h"
#include "skin/window_table.h"
#include "test_support.h"

namespace {

constexpr DWORD kWaitMs = 10000;

class SkinEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    skin::InitSkinModule();
    skin::gWindowTable = new skin::WindowTable();
    skin::gMemoryDCTable = new skin::MemoryDCTable();
  }
  void TearDown() override {
    skin::FreeWindowTable();
    skin::FreeMemoryDCTable();
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SkinEnvironment);

BYTE LayeredAlpha(HWND box) {
  BYTE alpha = 0;
  DWORD flags = 0;
  COLORREF key = 0;
  if (!GetLayeredWindowAttributes(box, &key, &alpha, &flags)) return 0;
  return alpha;
}

// Finds the open message box with the caption (any thread of this process) once it has faded in.
HWND WaitForBox(const char* caption) {
  HWND box = nullptr;
  testsupport::WaitUntil(
      [&] { return (box = FindWindowA("#32770", caption)) != nullptr && IsWindowVisible(box) && LayeredAlpha(box) == 250; },
      kWaitMs);
  return box;
}

// What the skin made of an open box; empty when it is skinned as it should be.
std::string SkinnedFaults(HWND box) {
  std::string faults;
  if (!skin::FindWindowRecord(box)) faults += "no record; ";
  if (!(GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_LAYERED)) faults += "not layered; ";
  if (LayeredAlpha(box) != 250) faults += "alpha " + std::to_string(LayeredAlpha(box)) + "; ";
  RECT r{};
  GetWindowRect(box, &r);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(box, region) == ERROR) faults += "no region; ";
  else if (PtInRegion(region, 0, 0) || PtInRegion(region, r.right - r.left - 1, 0) ||
           !PtInRegion(region, (r.right - r.left) / 2, 0))
    faults += "corners not rounded; ";
  DeleteObject(region);
  int buttons = 0;
  for (HWND child = FindWindowExA(box, nullptr, "Button", nullptr); child;
       child = FindWindowExA(box, child, "Button", nullptr)) {
    ++buttons;
    if ((GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) != BS_OWNERDRAW) faults += "a button lost its skin; ";
  }
  if (buttons == 0) faults += "no buttons; ";
  return faults;
}

void MouseTo(int x, int y) { EXPECT_TRUE(guidriver::MoveMouseTo(POINT{x, y})); }

// A client point of the box for a screen point.
POINT InBox(HWND box, int x, int y) {
  POINT p{x, y};
  ScreenToClient(box, &p);
  return p;
}

// Clicks the button with the dialog control id as a user would: the mouse moves to its middle,
// presses and releases.
void ClickButton(HWND box, int id) {
  HWND button = GetDlgItem(box, id);
  ASSERT_NE(button, nullptr) << "no button " << id;
  guidriver::Click(button);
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
  std::string seenText, faults;
  HWND seenOwner = nullptr;
  std::thread driver([&] {
    HWND box = WaitForBox("提示信息");
    if (!box) return;
    sawBox = true;
    seenOwner = GetWindow(box, GW_OWNER);
    char text[256] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    seenText = text;
    faults = SkinnedFaults(box);
    ClickButton(box, c.button);
  });
  const int result = skin::ShowSkinMessageBox(owner, "第一行\r\n第二行", c.style, "提示信息");
  driver.join();
  EXPECT_TRUE(sawBox) << "no skinned box faded in";
  EXPECT_EQ(result, c.expected) << c.what;
  EXPECT_EQ("", faults);
  EXPECT_EQ(seenOwner, owner);
  EXPECT_EQ(seenText, "第一行\r\n第二行");
  EXPECT_EQ(skin::MessageBoxHook, nullptr) << "the hook outlived the box";
  EXPECT_EQ(0, skin::WindowTableCount()) << "the box's record outlived it";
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
  ASSERT_NE(box, nullptr) << "no skinned box faded in";
  EXPECT_EQ(GetWindowThreadProcessId(box, nullptr), workerId.load());
  EXPECT_EQ("", SkinnedFaults(box));
  ClickButton(box, c.button);
  worker.join();
  EXPECT_EQ(result, c.expected) << c.what;
  EXPECT_EQ(hookAfter, nullptr);
  EXPECT_EQ(0, skin::WindowTableCount());
}

INSTANTIATE_TEST_SUITE_P(Buttons, AnsweredBox, ::testing::ValuesIn(kCases));

TEST(ShowSkinMessageBox, BoxesOnTwoThreadsAtOnceAreEachSkinnedAndFadedIn) {
  int workerResult = -100;
  std::thread worker([&] { workerResult = skin::ShowSkinMessageBox(nullptr, "a", MB_YESNO, "线程甲"); });
  HWND first = WaitForBox("线程甲");
  ASSERT_NE(first, nullptr);
  int mainResult = -100;
  std::string firstFaults, secondFaults;
  int openTogether = 0;
  std::thread driver([&] {
    HWND second = WaitForBox("线程乙");
    if (second) {
      secondFaults = SkinnedFaults(second);
      firstFaults = SkinnedFaults(first);
      openTogether = skin::WindowTableCount();
      ClickButton(second, IDNO);
    }
    testsupport::WaitUntil([&] { return !IsWindow(second); }, 5000);
    ClickButton(first, IDYES);
  });
  mainResult = skin::ShowSkinMessageBox(nullptr, "b", MB_YESNO, "线程乙");
  EXPECT_EQ(skin::MessageBoxHook, nullptr);
  driver.join();
  worker.join();
  EXPECT_EQ(mainResult, 6);
  EXPECT_EQ(workerResult, 5);
  EXPECT_EQ("", firstFaults);
  EXPECT_EQ("", secondFaults);
  EXPECT_EQ(2, openTogether);
  EXPECT_EQ(0, skin::WindowTableCount());
}

// The close button with the mouse: hot (red) under it, normal over the caption, nothing on the
// press, the box closed on the release (as the system closes a box: Cancel).
TEST(ShowSkinMessageBox, CloseButtonUnderTheMouse) {
  int result = -100;
  std::thread worker([&] { result = skin::ShowSkinMessageBox(nullptr, "关闭按钮", MB_OKCANCEL, "关闭测试"); });
  HWND box = WaitForBox("关闭测试");
  ASSERT_NE(box, nullptr);
  skin::WindowRecord* record = skin::RecordOfWindow(box);
  ASSERT_NE(record, nullptr);
  RECT r{};
  GetWindowRect(box, &r);
  const int closeX = r.right - 36 + 17, closeY = r.top + 12;

  MouseTo(closeX, closeY);
  EXPECT_TRUE(guidriver::WaitFor([&] { return record->CloseHot == 1; }, 3000)) << "no hot close button";
  // On the screen once the box's thread has painted it.
  COLORREF face = 0;
  EXPECT_TRUE(guidriver::WaitFor(
      [&] {
        face = guidriver::ScreenPixel(r.right - 36 + 8, r.top + 15);
        return GetRValue(face) > GetGValue(face) + 60;
      },
      3000))
      << "the hot face is not red on the screen: " << std::hex << face;
  MouseTo(r.left + 100, r.top + 10);
  EXPECT_TRUE(guidriver::WaitFor([&] { return record->CloseHot == 0; }, 3000)) << "still hot over the caption";

  MouseTo(closeX, closeY);
  ASSERT_TRUE(guidriver::WaitFor([&] { return record->CloseHot == 1; }, 3000));
  const POINT close = InBox(box, closeX, closeY);
  ASSERT_TRUE(guidriver::Press(box, close.x, close.y));
  EXPECT_TRUE(IsWindow(box)) << "the press closed the box";
  EXPECT_TRUE(guidriver::Release(box, close.x, close.y));
  worker.join();
  EXPECT_EQ(1, result);
  EXPECT_FALSE(IsWindow(box));
}

TEST(ShowSkinMessageBox, TheCaptionDragsTheBox) {
  int result = -100;
  std::thread worker([&] { result = skin::ShowSkinMessageBox(nullptr, "拖动", MB_OK, "拖动测试"); });
  HWND box = WaitForBox("拖动测试");
  ASSERT_NE(box, nullptr);
  skin::WindowRecord* record = skin::RecordOfWindow(box);
  ASSERT_NE(record, nullptr);
  RECT before{};
  GetWindowRect(box, &before);
  const int x = before.left + 60, y = before.top + 12;
  const POINT grip = InBox(box, x, y);
  ASSERT_TRUE(guidriver::Press(box, grip.x, grip.y));
  EXPECT_TRUE(guidriver::WaitFor([&] { return record->CaptionPressed == 1; }, 3000)) << "the press missed the caption";
  EXPECT_EQ(before.left, record->DragRect.left);
  EXPECT_EQ(before.top, record->DragRect.top);
  // Each move taken by the box's thread before the next, as a hand moves the mouse.
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(guidriver::MoveMouseTo(POINT{x + 10 * i, y + 6 * i}, box));
  EXPECT_TRUE(guidriver::ReleaseAt(box, POINT{x + 50, y + 30}));
  RECT after{};
  EXPECT_TRUE(guidriver::WaitFor(
      [&] {
        GetWindowRect(box, &after);
        return after.left == before.left + 50 && after.top == before.top + 30;
      },
      3000))
      << "moved by " << after.left - before.left << ", " << after.top - before.top;
  ClickButton(box, IDOK);
  worker.join();
  EXPECT_EQ(0, result);
}

// Where the dark (text) pixels of a picture reach: the lowest row and the rightmost column.
struct Ink {
  int bottom = -1;
  int right = -1;
};
bool IsInk(COLORREF c) { return GetRValue(c) < 70 && GetGValue(c) < 70 && GetBValue(c) < 70; }

Ink InkOfWindow(HWND window) {
  Ink ink;
  RECT client{};
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x)
      if (IsInk(GetPixel(dc, x, y))) {
        ink.bottom = std::max(ink.bottom, y);
        ink.right = std::max(ink.right, x);
      }
  ReleaseDC(window, dc);
  return ink;
}

// The ink of the text drawn as the static family draws it, on white and without a height limit.
Ink InkOfWholeText(const std::string& text, const skin::StaticEntry& font, int clientWidth) {
  constexpr int kTall = 600;
  const int width = clientWidth + font.FontSize + 10;
  drawing::Bitmap picture;
  EXPECT_TRUE(picture.Create(width, kTall));
  drawing::Graphics g;
  g.CreateFromImage(picture);
  g.Clear(0xFFFFFFFF);
  skin::DrawOutlinedText(g, text, drawing::RectF{-2.0f, 2.0f, static_cast<float>(width), kTall - 4.0f}, 0x000000,
                         0xFFFFFF, 4, font.FontName.c_str(), font.FontStyle, static_cast<float>(font.FontSize), 0, 0);
  g.Delete();
  Ink ink;
  for (int y = 0; y < kTall; ++y)
    for (int x = 0; x < width; ++x) {
      const drawing::ARGB p = picture.GetPixel(x, y);
      if (IsInk(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF))) {
        ink.bottom = std::max(ink.bottom, y);
        ink.right = std::max(ink.right, x);
      }
    }
  picture.Dispose();
  return ink;
}

struct TextCase {
  const char* what;
  const char* text;
};

// Texts the player shows, with several lines and long lines.
const TextCase kLongTexts[] = {
    {"about box",
     "Vantiro 视频播放器\r\nBy:Orvelle\r\n支持本地文件、网络地址与磁力链接播放\r\n讨论QQ群:213650478\r\n"
     "官方网站：http://www.vantiro.com"},
    {"push message", "欢迎使用 Vantiro 视频播放器！当前已是最新版本1.0.1.6。\r\n By:Orvelle"},
    {"download message", "下载已完成！查看已下载请在视频列表单击已下载即可\r\n BY:Orvelle"},
    {"one long line", "搜索功能仅供学习交流使用，请勿用于非法用途，由此产生的一切后果与本软件无关   www.vantiro.com "},
};

class WholeText : public ::testing::TestWithParam<TextCase> {};

// The text static of a box shows every line of its text in the font it is drawn with: its last
// line ends where the same text drawn without a height limit ends, above the static's bottom, and
// no line runs past its right edge; the button below stays below it and inside the box.
TEST_P(WholeText, EveryLineOfTheTextIsShown) {
  const TextCase& c = GetParam();
  int result = -100;
  std::thread worker([&] { result = skin::ShowSkinMessageBox(nullptr, c.text, MB_ICONINFORMATION | MB_OK, "全文"); });
  HWND box = WaitForBox("全文");
  ASSERT_NE(box, nullptr);
  HWND text = GetDlgItem(box, 0xFFFF);
  ASSERT_NE(text, nullptr);
  skin::StaticEntry font;
  {
    skin::WindowTableLock lock;
    skin::WindowRecord* record = skin::RecordOfWindow(box);
    ASSERT_NE(record, nullptr);
    for (int i = 1; i <= record->Statics.Count(); ++i)
      if (record->Statics.At(i).Handle == text) font = record->Statics.At(i);
  }
  ASSERT_EQ(font.Handle, text) << "the text is not skinned";
  RECT client{};
  GetClientRect(text, &client);
  const Ink whole = InkOfWholeText(c.text, font, client.right);
  ASSERT_GE(whole.bottom, 0);
  Ink shown;
  EXPECT_TRUE(testsupport::WaitUntil([&] { return (shown = InkOfWindow(text)).bottom >= whole.bottom - 1; }, 3000))
      << c.what << ": the text ends at row " << shown.bottom << " of " << client.bottom << ", drawn whole at "
      << whole.bottom;
  EXPECT_LT(whole.bottom, client.bottom - 1) << c.what << ": the last line reaches the static's bottom";
  EXPECT_LT(whole.right, client.right - 1) << c.what << ": a line runs past the static's right edge";

  RECT textRect{}, buttonRect{}, boxClient{};
  GetWindowRect(text, &textRect);
  GetWindowRect(GetDlgItem(box, IDOK), &buttonRect);
  GetClientRect(box, &boxClient);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&buttonRect), 2);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&textRect), 2);
  EXPECT_GE(buttonRect.top, textRect.bottom) << c.what;
  EXPECT_LE(buttonRect.bottom, boxClient.bottom) << c.what;
  EXPECT_LE(textRect.right, boxClient.right) << c.what;
  ClickButton(box, IDOK);
  worker.join();
  EXPECT_EQ(0, result);
}

INSTANTIATE_TEST_SUITE_P(PlayerTexts, WholeText, ::testing::ValuesIn(kLongTexts));

TEST(ShowSkinMessageBox, GivesMinusOneWhenNoBoxCanBeShown) {
  // An owner that is no window: the system refuses the box.
  HWND bogus = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7FFF0));
  EXPECT_EQ(skin::ShowSkinMessageBox(bogus, "x", MB_OK, "y"), -1);
  EXPECT_EQ(skin::MessageBoxHook, nullptr);
  EXPECT_EQ(0, skin::WindowTableCount());
}

}  // namespace
