// The skinned window procedure driven by messages sent in order: the caption-button fades (the
// faces painted at each step compared with the same faces painted directly at that alpha), press
// and release on the close button, the button actions, the first WM_SIZE, the tracking sizes and
// the see-through brushes of transparent mode.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "drawing/graphics.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"
#include "skin_test_env.h"

namespace {

// A window whose own procedure notes the system commands it gets instead of acting on them.
std::vector<WPARAM> g_commands;
int g_nonClientDestroys = 0;

LRESULT CALLBACK CommandRecorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) ++g_nonClientDestroys;
  if (message == WM_SYSCOMMAND) {
    g_commands.push_back(wParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeRecordingWindow(DWORD style) {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = CommandRecorder;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SkinCommandRecorder";
    RegisterClassA(&wc);
    return "SkinCommandRecorder";
  }();
  return CreateWindowExA(0, name, "", WS_POPUP | WS_VISIBLE | style, 80, 80, 400, 300, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

class Procedure : public skintest::SkinTablesTest {
 protected:
  void SetUp() override {
    skintest::SkinTablesTest::SetUp();
    skin_.Initialize();
    skin_.DragRequests = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; };
    g_commands.clear();
    window_ = MakeRecordingWindow(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    skin_.AttachWindow(window_);
    skin_.PaintWindow(Position(), nullptr, false);
  }
  void TearDown() override {
    DestroyWindow(window_);
    skintest::SkinTablesTest::TearDown();
  }
  int Position() { return skin::FindWindowRecord(window_); }
  skin::WindowRecord& Record() { return *skin::RecordOfWindow(window_); }
  LPARAM Centre(int button) {
    const drawing::RectF& r = Record().CaptionButtons.At(button).Rect;
    return MAKELPARAM(static_cast<int>(r.X + r.Width / 2), static_cast<int>(r.Y + r.Height / 2));
  }
  std::vector<COLORREF> Face(int button) {
    const skin::CaptionButton& b = Record().CaptionButtons.At(button);
    std::vector<COLORREF> pixels;
    for (int y = static_cast<int>(b.Rect.Y); y < b.Rect.Y + b.Height; y += 2)
      for (int x = static_cast<int>(b.Rect.X - 1); x < b.Rect.X - 1 + b.Width; x += 2)
        pixels.push_back(GetPixel(Record().WindowDC, x, y));
    return pixels;
  }
  // The face of a button painted directly at each alpha of the fade, then put back to rest.
  std::map<int, std::vector<COLORREF>> References(int button) {
    std::map<int, std::vector<COLORREF>> faces;
    drawing::Graphics none;
    for (int alpha = 0; alpha <= 240; alpha += 30) {
      skin_.PaintCaptionButton(Position(), button, none, false, 0, alpha);
      faces[alpha] = Face(button);
    }
    skin_.PaintCaptionButton(Position(), button, none, false, 0, 0);
    return faces;
  }
  void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { SendMessageA(window_, message, wParam, lParam); }
  void Tick() { Send(WM_TIMER, reinterpret_cast<WPARAM>(window_)); }

  skin::SkinWindow skin_;
  HWND window_ = nullptr;
};

constexpr int kMinimize = 1, kMaximize = 2, kClose = 3;

TEST_F(Procedure, HoverFadesInAndOutStepByStep) {
  const auto minimize = References(kMinimize), close = References(kClose);
  ASSERT_NE(minimize.at(240), minimize.at(0));
  Send(WM_MOUSEHOVER);
  Send(WM_MOUSEMOVE, 0, Centre(kMinimize));
  EXPECT_EQ(Record().FadeTimerOn, 1);
  EXPECT_EQ(Record().HotCaptionButton, kMinimize);
  for (int step = 1; step <= 8; ++step) {
    Tick();
    EXPECT_EQ(Face(kMinimize), minimize.at(30 * step)) << "fade-in step " << step;
  }
  Tick();  // stays at 240 while hovered
  EXPECT_EQ(Face(kMinimize), minimize.at(240));

  // Onto the close button: minimise fades out while close fades in, on the same ticks.
  Send(WM_MOUSEMOVE, 0, Centre(kClose));
  for (int step = 1; step <= 8; ++step) {
    Tick();
    EXPECT_EQ(Face(kMinimize), minimize.at(240 - 30 * step)) << "fade-out step " << step;
    EXPECT_EQ(Face(kClose), close.at(30 * step)) << "fade-in step " << step;
  }
  // Leaving the window fades close out; the timer stops after the eighth step.
  Send(WM_MOUSELEAVE);
  EXPECT_EQ(Record().HotCaptionButton, 0);
  for (int step = 1; step <= 8; ++step) {
    EXPECT_EQ(Record().FadeTimerOn, 1) << "stopped early, before step " << step;
    Tick();
    EXPECT_EQ(Face(kClose), close.at(240 - 30 * step)) << "leave fade-out step " << step;
  }
  EXPECT_EQ(Record().FadeTimerOn, 0);
  EXPECT_EQ(Record().FadeOut.Button, 0);
  EXPECT_EQ(Record().FadeIn.Button, 0);
}

TEST_F(Procedure, ARunningFadeOutIsSnappedToRestWhenTheNextOneStarts) {
  const auto minimize = References(kMinimize);
  Send(WM_MOUSEHOVER);
  Send(WM_MOUSEMOVE, 0, Centre(kMinimize));
  for (int i = 0; i < 8; ++i) Tick();
  Send(WM_MOUSEMOVE, 0, Centre(kMaximize));
  Tick();
  Tick();  // minimise is half-way out
  EXPECT_EQ(Face(kMinimize), minimize.at(180));
  Send(WM_MOUSEMOVE, 0, Centre(kClose));  // maximise starts fading out: minimise snaps to rest
  EXPECT_EQ(Face(kMinimize), minimize.at(0));
  EXPECT_EQ(Record().FadeOut.Button, kMaximize);
  EXPECT_EQ(Record().FadeIn.Button, kClose);
}

TEST_F(Procedure, OutsideTheBandTheTimerStopsOnceNothingFades) {
  Send(WM_MOUSEHOVER);
  Send(WM_MOUSEMOVE, 0, Centre(kClose));
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(100, 150));
  EXPECT_EQ(Record().FadeTimerOn, 0);
  for (int i = 0; i < 8; ++i) Tick();
  EXPECT_EQ(Record().FadeOut.Button, 0) << "the fade-out ended and the state was cleared";
  EXPECT_EQ(Record().HotCaptionButton, 0);
}

TEST_F(Procedure, PressAndReleaseOnCloseSendsScClose) {
  Send(WM_MOUSEMOVE, 0, Centre(kClose));
  Send(WM_LBUTTONDOWN, MK_LBUTTON, Centre(kClose));
  EXPECT_EQ(skin_.HotButton, kClose);
  Send(WM_LBUTTONUP, 0, Centre(kClose));
  ASSERT_EQ(g_commands.size(), 1u);
  EXPECT_EQ(g_commands[0], static_cast<WPARAM>(SC_CLOSE));
  // Pressed, then moved off before the release: nothing.
  g_commands.clear();
  Send(WM_LBUTTONDOWN, MK_LBUTTON, Centre(kClose));
  Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 150));
  Send(WM_LBUTTONUP, 0, MAKELPARAM(100, 150));
  EXPECT_TRUE(g_commands.empty());
}

TEST_F(Procedure, TheButtonsActOnTheirKinds) {
  skin_.OnCaptionButton(Position(), kMinimize);
  EXPECT_EQ(Record().Minimized, 1);
  skin_.OnCaptionButton(Position(), kMaximize);
  EXPECT_EQ(Record().Maximized, 1);
  EXPECT_EQ(Record().Minimized, 0);
  skin_.OnCaptionButton(Position(), kMaximize);
  EXPECT_EQ(Record().Maximized, 0);
  const std::vector<WPARAM> expected = {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE};
  EXPECT_EQ(g_commands, expected);
  g_commands.clear();
  skin_.OnCaptionButton(Position(), 0);
  skin_.OnCaptionButton(Position(), 4);
  EXPECT_TRUE(g_commands.empty()) << "indices outside the buttons act";
}

TEST_F(Procedure, TheMainMenuAndHelpButtonsRunTheirRoutines) {
  HWND window = MakeRecordingWindow(0);
  skin::AttachOptions options;
  options.helpButton = 1;
  options.mainMenuButton = 1;
  skin_.AttachWindow(window, options);
  static int menus = 0;
  menus = 0;
  const int position = skin::FindWindowRecord(window);
  skin_.OnCaptionButton(position, 1);  // help without a routine: nothing
  EXPECT_EQ(skin_.SetMainMenuHandler(window, [] { ++menus; }), skin::RecordAt(position)->MainMenuHandler);
  skin_.OnCaptionButton(position, 2);
  EXPECT_EQ(menus, 1);
  EXPECT_TRUE(g_commands.empty());
  DestroyWindow(window);
}

TEST_F(Procedure, TheFirstSizeOfTheProgramKeepsTheRepaintAndLaterOnesAskForIt) {
  skin::FirstSizePending = 1;
  Record().RepaintPending = 1;
  Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300));
  EXPECT_EQ(Record().RepaintPending, 0);
  EXPECT_EQ(skin::FirstSizePending, 0);
  Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300));
  EXPECT_EQ(Record().RepaintPending, 1);
}

TEST_F(Procedure, TheTrackingSizesComeFromTheRecordAndTheWorkArea) {
  MINMAXINFO info{};
  Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 200);
  EXPECT_EQ(info.ptMinTrackSize.y, 150);
  EXPECT_EQ(info.ptMaxTrackSize.x, GetSystemMetrics(SM_CXSCREEN));
  Record().Maximized = 1;
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, work.right - work.left);
  EXPECT_EQ(info.ptMaxTrackSize.y, work.bottom - work.top);
  EXPECT_GT(info.ptMaxTrackSize.y, 0);
}

TEST_F(Procedure, TransparentModeAnswersControlColoursWithSeeThroughBrushes) {
  HWND edit = skintest::MakeChild(window_, "Edit", 20, 60, 100, 24, WS_BORDER);
  HWND list = skintest::MakeChild(window_, "ListBox", 20, 100, 100, 60);
  skin::SetIntProperty(edit, skin::prop::Kj_Ztys, RGB(1, 2, 3));
  HDC dc = GetDC(edit);
  // Opaque mode: the control colours go to the window's own procedure.
  EXPECT_EQ(SendMessageA(window_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)),
            DefWindowProcA(window_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
  skin_.SetOptions(1, 100);
  const LRESULT first = SendMessageA(window_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
  ASSERT_NE(first, 0);
  EXPECT_EQ(GetPropA(edit, skin::prop::Kj_dxjb), reinterpret_cast<HANDLE>(first));
  EXPECT_NE(GetPropA(edit, skin::prop::Kj_wtjb), nullptr);
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  const LRESULT second = SendMessageA(window_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
  EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)) == 0 || first == second, true)
      << "the previous brush was left";
  HDC listDc = GetDC(list);
  EXPECT_EQ(SendMessageA(window_, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(listDc), reinterpret_cast<LPARAM>(list)),
            reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)));
  ReleaseDC(list, listDc);
  ReleaseDC(edit, dc);
  skin_.SetOptions(1);
}

// A see-through child asks for what lies below it with WM_PRINTCLIENT into its own memory DC, its
// origin moved to the window's client origin: the window prints its rendered skin there, the
// pixels of its surface at the child's place, and says so; a window without a rendered surface
// leaves the message to its own procedure.
TEST_F(Procedure, PrintClientGivesTheRenderedSkinAtTheChildsPlace) {
  // Marks in the surface, so that a misplaced copy shows.
  HDC surface = Record().WindowDC;
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < 300; y += 3)
    for (int x = 0; x < 400; x += 7) SetPixel(surface, x, y, RGB(x % 256, y % 256, (x + y) % 256));
  const int placeX = 37, placeY = 81, width = 60, height = 20;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(dc, bitmap);
  ReleaseDC(nullptr, screen);
  SetViewportOrgEx(dc, -placeX, -placeY, nullptr);
  EXPECT_EQ(1, SendMessageA(window_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT));
  SetViewportOrgEx(dc, 0, 0, nullptr);
  int differing = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (GetPixel(dc, x, y) != GetPixel(surface, placeX + x, placeY + y)) ++differing;
  EXPECT_EQ(0, differing);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);

  HWND bare = MakeRecordingWindow(0);
  skin_.AttachWindow(bare);
  skin::WindowRecord* record = skin::RecordOfWindow(bare);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->WindowDC, nullptr) << "attached and not yet painted";
  HDC bareDc = GetDC(bare);
  EXPECT_EQ(0, SendMessageA(bare, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bareDc), PRF_CLIENT));
  ReleaseDC(bare, bareDc);
  DestroyWindow(bare);
}

TEST_F(Procedure, ATreeViewExpandingRepaintsOverTheSkin) {
  HWND tree = skintest::MakeChild(window_, WC_TREEVIEWA, 20, 60, 100, 100);
  ValidateRect(tree, nullptr);
  NMHDR header{tree, 0, static_cast<UINT>(TVN_ITEMEXPANDEDA)};
  Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(tree, &update, FALSE));
}

// The caption's tooltip watches the window through a subclass of its own: its end must not cut
// the window's own procedure off from the window's last message.
TEST_F(Procedure, TheWindowsOwnProcedureGetsItsLastMessage) {
  HWND window = MakeRecordingWindow(0);
  skin_.AttachWindow(window);
  HWND tip = skin::RecordOfWindow(window)->ToolTips.GetHandle();
  ASSERT_NE(tip, nullptr);
  g_nonClientDestroys = 0;
  DestroyWindow(window);
  EXPECT_EQ(g_nonClientDestroys, 1);
  EXPECT_FALSE(IsWindow(tip)) << "the tooltip outlived its window";
}

TEST_F(Procedure, AfterItsRecordIsGoneTheWindowStillReachesItsOwnProcedure) {
  const LPARAM overClose = Centre(kClose);
  skin::RemoveWindowRecord(window_);
  g_commands.clear();
  Send(WM_SYSCOMMAND, SC_MINIMIZE);
  EXPECT_EQ(g_commands.size(), 1u);
  Send(WM_MOUSEMOVE, 0, overClose);  // no record: nothing to do, nothing to crash on
  Send(WM_LBUTTONDOWN, MK_LBUTTON, overClose);
  Send(WM_LBUTTONUP, 0, overClose);
  EXPECT_EQ(g_commands.size(), 1u);
}

}  // namespace
