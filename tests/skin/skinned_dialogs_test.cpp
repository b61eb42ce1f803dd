// Vantiro.exe's skinned dialog windows under real input: the torrent window and the open-URL
// window from the open menu, the search window from the control bar's search button after its
// notice. The player runs beside the local update server; its start-up push message is answered
// first. Each opens skinned (its table position and previous procedure as properties, a rounded
// region, the caption icon, the title, the close glyph on the screen), is dragged by its caption
// and is closed by its close button. The message-owner window, never shown, is skinned too.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bar_layout.h"
#include "gui_driver.h"
#include "test_support.h"
#include "update_server_control.h"
#include "windows/window_ids.h"

namespace {

using namespace player;

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kWaitMs = 8000;

class SkinnedDialogs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::string(testsupport::MakeTempFolder("skinned_dialogs"));
    const std::string exe = *folder_ + "\\Vantiro.exe";
    ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(updateserver::WritePlayerSettings(*folder_));
    program_ = new guidriver::Program();
    ASSERT_TRUE(program_->Start(exe, "", *folder_));
    ASSERT_NE(program_->WaitForWindow("Vantiro", kStartTimeoutMs), nullptr);
    ASSERT_NE(updateserver::AnswerPushMessage(program_->pid()), "") << "no push message at start";
    ASSERT_TRUE(guidriver::WaitFor([] { return Control(kOpenMenuTorrentButton) != nullptr; }, kStartTimeoutMs));
    ASSERT_TRUE(guidriver::WaitFor([] { return Control(kSearchKeywordBox) != nullptr; }, kStartTimeoutMs));
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
    testsupport::RemoveFolderTree(*folder_);
    delete folder_;
  }

  // A control of any of the player's windows, and the top-level window holding it.
  static HWND Control(DWORD id) {
    for (HWND window : program_->TopWindows())
      if (HWND control = guidriver::FindChildById(window, id)) return control;
    return nullptr;
  }
  static HWND WindowOf(DWORD controlId) {
    HWND control = Control(controlId);
    return control ? GetAncestor(control, GA_ROOT) : nullptr;
  }

  // A real click on a control of the player, checked to reach it (the driver waits until the
  // control is in front at the point).
  static void ClickAt(HWND control, int x, int y) { EXPECT_TRUE(guidriver::Click(control, x, y)); }
  static void ClickControl(DWORD id) {
    HWND control = Control(id);
    ASSERT_NE(control, nullptr) << std::hex << id;
    ClickAt(control, -1, -1);
  }

  // Opens the search window as a user does: the control bar's search button, then OK on the notice.
  static void OpenSearchWindow() {
    HWND surface = Control(kControlBarButtonSurface);
    ASSERT_NE(surface, nullptr);
    RECT bar{};
    GetClientRect(GetAncestor(surface, GA_ROOT), &bar);
    const ControlBarLayout layout = LayoutControlBar(bar.right);
    ClickAt(surface, layout.searchButtonLeft + 29, 13 + 13);
    HWND notice = guidriver::WaitForMessageBox(program_->pid(), kWaitMs);
    ASSERT_NE(notice, nullptr) << "no notice";
    EXPECT_EQ(guidriver::ReadText(notice), "声明");
    ASSERT_TRUE(guidriver::AnswerMessageBox(notice, IDOK));
  }

  static guidriver::Program* program_;
  static std::string* folder_;
};

guidriver::Program* SkinnedDialogs::program_ = nullptr;
std::string* SkinnedDialogs::folder_ = nullptr;

// Pixels of the window's client area on the screen, as (x, y) in client coordinates.
COLORREF ClientPixel(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  return guidriver::ScreenPixel(p.x, p.y);
}

int CountPixels(HWND window, const RECT& area, const std::function<bool(COLORREF)>& test) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (test(ClientPixel(window, x, y))) ++count;
  return count;
}

bool Light(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }
bool Blue(COLORREF c) { return GetBValue(c) > GetRValue(c) + 60; }

// Presses at `from` (screen) on the window, moves to `to` in steps and releases, each input taken
// by the window's thread before the next: the points stay fixed on the screen while the window
// follows them.
void DragOnScreen(HWND window, POINT from, POINT to) {
  ScreenToClient(window, &from);
  ScreenToClient(window, &to);
  EXPECT_TRUE(guidriver::Drag(window, from.x, from.y, to.x, to.y)) << "the drag's input did not reach the dialog";
}

// A click checked to reach the window at the point.
void SlowClick(HWND window, int x, int y) { EXPECT_TRUE(guidriver::Click(window, x, y)); }

RECT WindowRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }
int Distance(COLORREF a, COLORREF b) {
  return std::max({abs(GetRValue(a) - GetRValue(b)), abs(GetGValue(a) - GetGValue(b)), abs(GetBValue(a) - GetBValue(b))});
}
RECT ClientRectOfControl(HWND window, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// What a user reads in a dialog, on the screen: each label shows the skin around it (its bottom
// row, below its text, continues the skin just under the label) and its text dark enough to read
// on it; each edit box shows where to type: its frame ring darker than the skin around it. Empty
// when all is there.
std::string UnreadableContents(HWND window, std::initializer_list<DWORD> labels, std::initializer_list<DWORD> edits) {
  std::string faults;
  const auto name = [](DWORD id) {
    char text[16];
    snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(id));
    return std::string(text);
  };
  for (DWORD id : labels) {
    HWND label = guidriver::FindChildById(window, id);
    if (!label) {
      faults += name(id) + ": no label; ";
      continue;
    }
    const RECT r = ClientRectOfControl(window, label);
    int bars = 0;
    for (int x = r.left + 4; x < r.right - 4; x += (r.right - r.left) / 9)
      if (Distance(ClientPixel(window, x, r.bottom - 1), ClientPixel(window, x, r.bottom + 1)) > 12) ++bars;
    if (bars) faults += name(id) + ": the label does not show the skin behind it; ";
    const int skin = Brightness(ClientPixel(window, r.right - 2, r.bottom - 1));
    if (CountPixels(window, r, [&](COLORREF c) { return Brightness(c) < skin - 300; }) <= 30)
      faults += name(id) + ": no readable text; ";
  }
  for (DWORD id : edits) {
    HWND edit = guidriver::FindChildById(window, id);
    if (!edit) {
      faults += name(id) + ": no edit box; ";
      continue;
    }
    const RECT r = ClientRectOfControl(window, edit);
    const int middle = (r.left + r.right) / 2, halfway = (r.top + r.bottom) / 2;
    if (Brightness(ClientPixel(window, middle, r.top - 3)) - Brightness(ClientPixel(window, middle, r.top)) <= 60 ||
        Brightness(ClientPixel(window, r.left - 3, halfway)) - Brightness(ClientPixel(window, r.left, halfway)) <= 60)
      faults += name(id) + ": no frame ring; ";
  }
  return faults;
}

void ExpectReadableContents(HWND window, std::initializer_list<DWORD> labels, std::initializer_list<DWORD> edits) {
  std::string faults;
  guidriver::WaitFor([&] { return (faults = UnreadableContents(window, labels, edits)).empty(); }, kWaitMs);
  EXPECT_EQ("", faults);
}

// Waits until a grid of the window's pixels on the screen has kept still for 300 ms.
bool WaitForSteadyPicture(HWND window) {
  const auto sample = [&] {
    RECT client{};
    GetClientRect(window, &client);
    std::vector<COLORREF> pixels;
    for (int y = 2; y < client.bottom; y += 7)
      for (int x = 2; x < client.right; x += 7) pixels.push_back(ClientPixel(window, x, y));
    return pixels;
  };
  std::vector<COLORREF> last = sample();
  DWORD stillSince = GetTickCount();
  return guidriver::WaitFor(
      [&] {
        std::vector<COLORREF> now = sample();
        if (now != last) {
          last = now;
          stillSince = GetTickCount();
        }
        return GetTickCount() - stillSince >= 300;
      },
      kWaitMs);
}

// What every skinned dialog shows, then the drag by the caption and the close by the button.
// A screenshot of each dialog as it opened is left in the build folder (tests/skin/NAME.bmp).
void ExpectSkinnedDialog(HWND window, bool titled, const char* name,
                         const std::function<void(HWND)>& contents = nullptr) {
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(guidriver::WaitFor([&] { return IsWindowVisible(window) != 0; }, kWaitMs)) << "the dialog did not show";
  guidriver::BringToFront(window);
  RECT client{};
  GetClientRect(window, &client);
  // A point of the caption strip (110 high) that no control covers; a click there makes the
  // window active as a user's first click does.
  POINT grip{-1, -1};
  for (int y = 12; y < 100 && grip.x < 0; y += 4)
    for (int x = 40; x < client.right - 90 && grip.x < 0; x += 8)
      if (ChildWindowFromPointEx(window, POINT{x, y}, CWP_SKIPINVISIBLE) == window) grip = POINT{x, y};
  ASSERT_GE(grip.x, 0) << "controls cover the whole caption";
  // Owned by the main window, the dialog comes to lie above it (the framework re-stacks owned
  // windows once the owner has been activated).
  POINT onScreen = grip;
  ClientToScreen(window, &onScreen);
  EXPECT_TRUE(guidriver::WaitFor([&] { return WindowFromPoint(onScreen) == window; }, kWaitMs))
      << "the dialog stays covered by " << WindowFromPoint(onScreen) << " \"" << guidriver::ReadText(WindowFromPoint(onScreen))
      << "\"";
  SlowClick(window, grip.x, grip.y);
  EXPECT_TRUE(guidriver::WaitFor([&] { return GetForegroundWindow() == window; }, kWaitMs))
      << "a click did not activate it: the foreground is " << GetForegroundWindow() << " \""
      << guidriver::ReadText(GetForegroundWindow()) << "\", the window " << window;

  EXPECT_TRUE(guidriver::WaitForStillWindowOrder(kWaitMs));
  EXPECT_GT(reinterpret_cast<intptr_t>(GetPropA(window, "Hw_lbID")), 0) << "no table position";
  EXPECT_NE(GetPropA(window, "Hw_hProc"), nullptr) << "not subclassed";
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(window, region), ERROR) << "no window region";
  EXPECT_FALSE(PtInRegion(region, 0, 0)) << "the corner is not rounded off";
  EXPECT_TRUE(PtInRegion(region, client.right / 2, client.bottom / 2));
  DeleteObject(region);
  // The caption: the icon (a blue mark) at (9, 5), the title from (29, 8), the close glyph.
  // Painted once the activation's repaint is through.
  EXPECT_TRUE(guidriver::WaitFor([&] { return CountPixels(window, RECT{9, 5, 26, 22}, Blue) > 20; }, kWaitMs))
      << "no caption icon";
  if (titled) {
    EXPECT_TRUE(guidriver::WaitFor([&] { return CountPixels(window, RECT{29, 8, 120, 24}, Light) > 20; }, kWaitMs))
        << "no title";
  }
  const int closeX = client.right - 38;
  EXPECT_TRUE(
      guidriver::WaitFor([&] { return CountPixels(window, RECT{closeX, 1, closeX + 38, 19}, Light) > 5; }, kWaitMs))
      << "no close glyph";
  guidriver::Screenshot(testsupport::BuildPath((std::string("tests/skin/") + name + ".bmp").c_str()));
  if (contents) {
    // Read once the dialog shows steadily (its fade-in done, its labels painted).
    EXPECT_TRUE(WaitForSteadyPicture(window)) << "the dialog's picture keeps changing";
    contents(window);
  }

  // Dragged by the caption.
  const RECT before = WindowRectOf(window);
  ClientToScreen(window, &grip);
  DragOnScreen(window, grip, POINT{grip.x + 80, grip.y + 40});
  EXPECT_TRUE(guidriver::WaitFor(
      [&] {
        const RECT now = WindowRectOf(window);
        return now.left == before.left + 80 && now.top == before.top + 40;
      },
      kWaitMs))
      << "the caption did not drag the window: from " << before.left << "," << before.top << " to "
      << WindowRectOf(window).left << "," << WindowRectOf(window).top;

  // Closed by the close button.
  POINT close{client.right - 19, 10};
  ClientToScreen(window, &close);
  HWND under = WindowFromPoint(close);
  SlowClick(window, client.right - 19, 10);
  EXPECT_TRUE(guidriver::WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); }, kWaitMs))
      << "the close button did not close the window; under the pointer: " << under << " ("
      << guidriver::ClassOf(under) << "), the window " << window;
}

TEST_F(SkinnedDialogs, TheTorrentWindowOpensSkinnedMovesAndCloses) {
  ClickControl(kMainOpenDropDownButton);
  ASSERT_TRUE(guidriver::WaitFor([] { return IsWindowVisible(WindowOf(kOpenMenuTorrentButton)) != 0; }, kWaitMs));
  ClickControl(kOpenMenuTorrentButton);
  ExpectSkinnedDialog(WindowOf(kTorrentMagnetLinkBox), false, "torrent_window", [](HWND window) {
    ExpectReadableContents(window, {kTorrentPromptLabel, kTorrentProtocolLabel, kTorrentExampleLabel},
                           {kTorrentMagnetLinkBox});
  });
}

TEST_F(SkinnedDialogs, TheOpenUrlWindowOpensSkinnedMovesAndCloses) {
  ClickControl(kMainOpenDropDownButton);
  ASSERT_TRUE(guidriver::WaitFor([] { return IsWindowVisible(WindowOf(kOpenMenuOpenUrlButton)) != 0; }, kWaitMs));
  ClickControl(kOpenMenuOpenUrlButton);
  ExpectSkinnedDialog(WindowOf(kOpenUrlAddressBox), false, "open_url_window", [](HWND window) {
    ExpectReadableContents(window, {kOpenUrlPromptLabel, kOpenUrlProtocolsLabel, kOpenUrlExampleLabel},
                           {kOpenUrlAddressBox});
  });
}

TEST_F(SkinnedDialogs, TheSearchWindowOpensSkinnedWithItsTitleMovesAndCloses) {
  OpenSearchWindow();
  HWND search = WindowOf(kSearchKeywordBox);
  ExpectSkinnedDialog(search, true, "search_window", [](HWND window) {
    ExpectReadableContents(window, {kSearchSummaryLabel}, {kSearchKeywordBox, kSearchPageCountBox});
  });
}

TEST_F(SkinnedDialogs, TheMessageOwnerWindowIsSkinnedThoughNeverShown) {
  HWND owner = nullptr;
  for (HWND window : program_->TopWindows()) {
    RECT r{};
    GetWindowRect(window, &r);
    if (r.right - r.left == 2 && r.bottom - r.top == 0 && GetPropA(window, "Hw_lbID")) owner = window;
  }
  ASSERT_NE(owner, nullptr) << "no skinned 2 x 0 window";
  EXPECT_NE(GetPropA(owner, "Hw_hProc"), nullptr);
  EXPECT_FALSE(IsWindowVisible(owner));
}

}  // namespace
