// What lies over what, checked on the screen: transparent labels show the controls and the
// background picture below them and draw only their text; owned windows stay above their owner
// whatever moves the focus, and a press and release sent together reach an owned window.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fw/fw.h"
#include "gui_driver.h"
#include "picture_fixtures.h"
#include "test_support.h"

namespace {

using testsupport::PumpMessagesFor;
using testsupport::WaitUntil;

constexpr COLORREF kRed = RGB(220, 0, 0), kGreen = RGB(0, 200, 0), kBlue = RGB(0, 0, 200);
constexpr COLORREF kBackColour = RGB(10, 20, 30);

// ---- transparent labels ----

constexpr fw::WindowId kPaintWin = 0x52019101;
constexpr fw::ObjectId kPaintObj = 0x06019100;
enum : fw::ControlId {
  kEmptyOverlay = 0x16019101,  // no text, over the picture box's red half
  kTextOverPicture,            // text, over the picture box's green half
  kTextOverBackground,         // text, over the window's background picture only
  kTextOverSurface,            // text, over a drawing surface
  kPictureBox,
  kSurface,
};

// The picture box's picture: red on the left half, green on the right.
const std::string& BoxPicture() {
  static const std::string png =
      fixtures::MakePng(220, 110, [](int x, int) { return x < 110 ? fixtures::Argb(255, 220, 0, 0) : fixtures::Argb(255, 0, 200, 0); });
  return png;
}
const std::string& WindowPicture() {
  static const std::string png = fixtures::MakePng(8, 8, [](int, int) { return fixtures::Argb(255, 0, 0, 200); });
  return png;
}

int g_overlayDowns = 0;
void OnOverlayDown(const fw::Event&) { ++g_overlayDowns; }

std::vector<fw::ControlDef> PaintControls() {
  const fw::FontDef big{nullptr, 16};
  return {
      {.id = kEmptyOverlay, .kind = fw::Kind::TransparentLabel, .name = "透明标签1", .x = 20, .y = 20, .w = 80,
       .h = 60},
      {.id = kTextOverPicture, .kind = fw::Kind::TransparentLabel, .name = "透明标签2", .x = 120, .y = 20,
       .w = 90, .h = 40, .text = "透明文字", .font = big, .textColor = RGB(255, 255, 255)},
      {.id = kTextOverBackground, .kind = fw::Kind::TransparentLabel, .name = "透明标签3", .x = 20, .y = 140,
       .w = 100, .h = 40, .text = "背景文字", .font = big, .textColor = RGB(255, 255, 255)},
      {.id = kTextOverSurface, .kind = fw::Kind::TransparentLabel, .name = "透明标签4", .x = 240, .y = 20,
       .w = 50, .h = 30, .text = "面", .font = big, .textColor = RGB(255, 255, 255)},
      {.id = kPictureBox, .kind = fw::Kind::PictureBox, .name = "图片框1", .x = 0, .y = 0, .w = 220, .h = 110,
       .picture = fw::Bytes(BoxPicture().data(), BoxPicture().size())},
      {.id = kSurface, .kind = fw::Kind::DrawingSurface, .name = "动画框1", .x = 230, .y = 10, .w = 60, .h = 60,
       .backColor = kGreen},
  };
}

const fw::EventBinding kPaintEvents[] = {{kEmptyOverlay, fw::ev::LeftDown, OnOverlayDown}};

class TransparentLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    controls_ = PaintControls();
    def_ = {.id = kPaintWin, .object = kPaintObj, .name = "PaintWindow", .title = "透明测试", .x = 80, .y = 80,
            .w = 300, .h = 200, .shown = true, .backColor = kBackColour,
            .picture = fw::Bytes(WindowPicture().data(), WindowPicture().size()), .frameless = true,
            .controls = fw::List<fw::ControlDef>(controls_.data(), controls_.size()), .events = kPaintEvents};
    g_overlayDowns = 0;
    ASSERT_TRUE(fw::LoadWindow(def_));
    hwnd_ = fw::WindowHandle(kPaintWin);
    ASSERT_TRUE(guidriver::BringToFront(hwnd_));
    Repaint();
    ASSERT_TRUE(Shows([&] { return At(250, 150) == kBlue; })) << "the window is on the screen";
  }
  void TearDown() override {
    fw::UnloadWindow(kPaintWin);
    EXPECT_TRUE(WaitUntil([] { return !fw::IsWindowLoaded(kPaintWin); }, 3000));
  }
  void Repaint() { RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }
  // Waits until the screen shows what check() looks for (painting reaches the screen a little
  // after it is done).
  static bool Shows(const std::function<bool()>& check) { return WaitUntil(check, 3000); }
  // A pixel of the screen at a point of the window's client area.
  COLORREF At(int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd_, &p);
    return guidriver::ScreenPixel(p.x, p.y);
  }
  // The screen pixels of a control's rectangle, grabbed at once.
  std::vector<COLORREF> Grab(fw::ControlId id) {
    RECT r;
    GetWindowRect(fw::ControlHandle(kPaintWin, id), &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(mem, bitmap);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels.push_back(GetPixel(mem, x, y));
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return pixels;
  }
  static bool White(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }
  // Pixels of a control's rectangle that are text-white.
  int WhiteIn(fw::ControlId id) {
    int n = 0;
    for (COLORREF c : Grab(id)) n += White(c);
    return n;
  }
  // Pixels of the control's rectangle that are neither text-white nor `ground`. Text is drawn
  // without a background of its own, so its edges blend only with what lies below.
  int ForeignIn(fw::ControlId id, COLORREF ground) {
    int n = 0;
    for (COLORREF c : Grab(id)) n += !White(c) && !Blend(c, ground);
    return n;
  }
  // c lies between `ground` and white (an anti-aliased edge of white text over it).
  static bool Blend(COLORREF c, COLORREF ground) {
    int channels[3][2] = {{GetRValue(c), GetRValue(ground)}, {GetGValue(c), GetGValue(ground)},
                          {GetBValue(c), GetBValue(ground)}};
    for (auto& ch : channels)
      if (ch[0] < ch[1] - 2) return false;
    return true;
  }

  std::vector<fw::ControlDef> controls_;
  fw::WindowDef def_;
  HWND hwnd_ = nullptr;
};

TEST_F(TransparentLabels, ShowWhatLiesBelowAndDrawOnlyTheirText) {
  struct Case {
    const char* what;
    fw::ControlId label;
    POINT bare;  // a point of the label (window client coordinates) that its text does not cover
    COLORREF below;
    bool text;
  } cases[] = {
      {"empty label over the picture box", kEmptyOverlay, {60, 50}, kRed, false},
      {"text over the picture box", kTextOverPicture, {205, 55}, kGreen, true},
      {"text over the window's background picture", kTextOverBackground, {115, 175}, kBlue, true},
      {"text over a drawing surface", kTextOverSurface, {285, 45}, kGreen, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shows([&] { return At(c.bare.x, c.bare.y) == c.below && ForeignIn(c.label, c.below) == 0; });
    EXPECT_EQ(c.below, At(c.bare.x, c.bare.y));
    EXPECT_EQ(0, ForeignIn(c.label, c.below)) << "only the text is drawn over what lies below";
    if (c.text)
      EXPECT_GT(WhiteIn(c.label), 15) << "the text is drawn";
    else
      EXPECT_EQ(0, WhiteIn(c.label));
  }
  // Outside the picture box and the labels: the window's own background picture.
  EXPECT_EQ(kBlue, At(250, 150));
}

TEST_F(TransparentLabels, TextChangesAndHidingLeaveNoTrace) {
  fw::SetText(kPaintWin, kTextOverPicture, "另");
  Repaint();
  Shows([&] { return WhiteIn(kTextOverPicture) > 5 && ForeignIn(kTextOverPicture, kGreen) == 0; });
  EXPECT_GT(WhiteIn(kTextOverPicture), 5);
  EXPECT_EQ(0, ForeignIn(kTextOverPicture, kGreen));

  fw::SetText(kPaintWin, kTextOverPicture, "");
  Repaint();
  Shows([&] { return WhiteIn(kTextOverPicture) == 0 && ForeignIn(kTextOverPicture, kGreen) == 0; });
  EXPECT_EQ(0, WhiteIn(kTextOverPicture)) << "the old text is gone";
  EXPECT_EQ(0, ForeignIn(kTextOverPicture, kGreen));

  fw::SetVisible(kPaintWin, kTextOverBackground, false);
  Repaint();
  Shows([&] { return WhiteIn(kTextOverBackground) == 0 && ForeignIn(kTextOverBackground, kBlue) == 0; });
  EXPECT_EQ(0, WhiteIn(kTextOverBackground)) << "a hidden label leaves no text behind";
  EXPECT_EQ(0, ForeignIn(kTextOverBackground, kBlue));

  fw::SetProperty(kPaintWin, kTextOverBackground, fw::prop::Left, 150);
  fw::SetVisible(kPaintWin, kTextOverBackground, true);
  Repaint();
  Shows([&] { return WhiteIn(kTextOverBackground) > 15 && At(40, 160) == kBlue; });
  EXPECT_GT(WhiteIn(kTextOverBackground), 15) << "shown again in its new place";
  EXPECT_EQ(0, ForeignIn(kTextOverBackground, kBlue));
  EXPECT_EQ(kBlue, At(40, 160)) << "nothing left at the old place";
}

TEST_F(TransparentLabels, TextStaysOverASurfaceThatRepaints) {
  fw::SurfaceClear(kPaintWin, kSurface);
  Repaint();
  Shows([&] { return WhiteIn(kTextOverSurface) > 5 && ForeignIn(kTextOverSurface, kGreen) == 0; });
  EXPECT_GT(WhiteIn(kTextOverSurface), 5);
  EXPECT_EQ(0, ForeignIn(kTextOverSurface, kGreen));
}

// A window drawn outside the framework (as a skinned window is, from a surface of its own) that
// prints that surface for WM_PRINTCLIENT: every pixel tells where it lies in the client area.
WNDPROC g_frameworkProc = nullptr;
COLORREF SurfaceColour(int x, int y) { return RGB(40 + x % 200, 60 + y % 190, 90); }
LRESULT CALLBACK PrintingSurface(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PRINTCLIENT) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    RECT area{};
    GetClipBox(dc, &area);
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) SetPixel(dc, x, y, SurfaceColour(x, y));
    return 1;
  }
  return CallWindowProcA(g_frameworkProc, window, message, wParam, lParam);
}

// Over a window that prints its own surface, a label shows that surface at its place (not the
// framework's background), the siblings below it over the surface, and its text over both.
TEST_F(TransparentLabels, OverAWindowThatPrintsItsSurfaceTheyShowThatSurface) {
  g_frameworkProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PrintingSurface)));
  for (fw::ControlId id : {kTextOverBackground, kTextOverPicture})
    InvalidateRect(fw::ControlHandle(kPaintWin, id), nullptr, FALSE);
  Repaint();
  // The label over the background: the printed surface where its text is not (on the screen once
  // the window's surface has been flushed there).
  Shows([&] { return At(115, 175) == SurfaceColour(115, 175) && At(25, 176) == SurfaceColour(25, 176); });
  EXPECT_EQ(SurfaceColour(115, 175), At(115, 175));
  EXPECT_EQ(SurfaceColour(25, 176), At(25, 176));
  EXPECT_GT(WhiteIn(kTextOverBackground), 15) << "the text is drawn";
  // The label over the picture box: the picture box still lies between the surface and it.
  EXPECT_EQ(kGreen, At(205, 55));
  EXPECT_EQ(0, ForeignIn(kTextOverPicture, kGreen));
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_frameworkProc));
}

TEST_F(TransparentLabels, AnEmptyLabelStillTakesTheMouse) {
  HWND overlay = fw::ControlHandle(kPaintWin, kEmptyOverlay);
  ASSERT_TRUE(guidriver::MoveMouse(overlay, 30, 30));
  EXPECT_EQ(overlay, fw::WindowUnderCursor());
  ASSERT_TRUE(guidriver::Click(overlay, 30, 30));
  EXPECT_TRUE(WaitUntil([] { return g_overlayDowns == 1; }, 2000));
}

// ---- owned windows ----

constexpr fw::WindowId kOwnerWin = 0x52019201, kOwnedWin = 0x52019202, kSecondOwnedWin = 0x52019203,
                       kHiddenOwnedWin = 0x52019204;
constexpr fw::ObjectId kOwnerObj = 0x06019200, kOwnedObj = 0x06019201, kSecondOwnedObj = 0x06019202,
                       kHiddenOwnedObj = 0x06019203;
constexpr fw::ControlId kOwnerEdit = 0x16019201, kOwnerLabel = 0x16019202, kBarSurface = 0x16019203;

int g_ownedActivations = 0;
int g_barPresses = 0, g_barReleases = 0;
void OnOwnedActivated(const fw::Event&) { ++g_ownedActivations; }
// As the player's picture buttons do: the press hands the keys back to the owner at once.
void OnBarPress(const fw::Event&) {
  ++g_barPresses;
  fw::Focus(kOwnerWin);
}
void OnBarRelease(const fw::Event&) { ++g_barReleases; }

const fw::ControlDef kOwnerControls[] = {
    {.id = kOwnerEdit, .kind = fw::Kind::EditBox, .name = "编辑框1", .x = 10, .y = 10, .w = 60, .h = 20},
    {.id = kOwnerLabel, .kind = fw::Kind::Label, .name = "标签1", .x = 10, .y = 40, .w = 60, .h = 20},
};
const fw::ControlDef kBarControls[] = {
    {.id = kBarSurface, .kind = fw::Kind::DrawingSurface, .name = "动画框1", .x = 0, .y = 0, .w = 120, .h = 40,
     .backColor = kGreen},
};
const fw::EventBinding kOwnedEvents[] = {{kOwnedObj, fw::ev::Activated, OnOwnedActivated},
                                         {kSecondOwnedObj, fw::ev::Activated, OnOwnedActivated},
                                         {kBarSurface, fw::ev::LeftDown, OnBarPress},
                                         {kBarSurface, fw::ev::LeftUp, OnBarRelease}};

// The owner and, over it, a translucent bar with a picture-button surface, a second bar partly
// over the first, and a hidden panel, all frameless popups as the player's floating bars are.
const fw::WindowDef kOwner = {.id = kOwnerWin, .object = kOwnerObj, .name = "Owner", .title = "主窗口",
                              .x = 100, .y = 100, .w = 400, .h = 300, .backColor = kRed, .frameless = true,
                              .controls = kOwnerControls};
const fw::WindowDef kOwned = {.id = kOwnedWin, .object = kOwnedObj, .name = "Bar", .x = 150, .y = 300, .w = 300,
                              .h = 40, .backColor = kGreen, .alpha = 200, .frameless = true,
                              .controls = kBarControls, .events = kOwnedEvents};
const fw::WindowDef kSecondOwned = {.id = kSecondOwnedWin, .object = kSecondOwnedObj, .name = "Panel", .x = 400,
                                    .y = 150, .w = 80, .h = 200, .backColor = kBlue, .alpha = 160,
                                    .frameless = true, .events = kOwnedEvents};
const fw::WindowDef kHiddenOwned = {.id = kHiddenOwnedWin, .object = kHiddenOwnedObj, .name = "Hidden", .x = 120,
                                    .y = 120, .w = 60, .h = 60, .shown = false, .frameless = true};

class OwnedWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fw::LoadWindow(kOwner));
    ASSERT_TRUE(fw::LoadWindow(kOwned, kOwnerWin));
    ASSERT_TRUE(fw::LoadWindow(kSecondOwned, kOwnerWin));
    ASSERT_TRUE(fw::LoadWindow(kHiddenOwned, kOwnerWin));
    owner_ = fw::WindowHandle(kOwnerWin);
    owned_ = fw::WindowHandle(kOwnedWin);
    second_ = fw::WindowHandle(kSecondOwnedWin);
    hidden_ = fw::WindowHandle(kHiddenOwnedWin);
    ASSERT_EQ(owner_, GetWindow(owned_, GW_OWNER));
    ASSERT_TRUE(guidriver::WaitForStillWindowOrder(5000));
    g_ownedActivations = 0;  // shown windows are activated as they load
    g_barPresses = g_barReleases = 0;
  }
  void TearDown() override {
    for (fw::WindowId w : {kHiddenOwnedWin, kSecondOwnedWin, kOwnedWin, kOwnerWin}) fw::UnloadWindow(w);
    EXPECT_TRUE(WaitUntil([] { return !fw::IsWindowLoaded(kOwnerWin) && !fw::IsWindowLoaded(kOwnedWin); }, 3000));
  }
  // True when `upper` lies above `lower` in the z-order of the top-level windows.
  static bool Above(HWND upper, HWND lower) {
    for (HWND w = GetWindow(lower, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
      if (w == upper) return true;
    return false;
  }
  // The top-level window shown at a point of the screen.
  static HWND TopAt(int x, int y) { return GetAncestor(WindowFromPoint(POINT{x, y}), GA_ROOT); }
  // Once the window order has kept still (longer than the framework looks again after a focus
  // change): the owned windows lie above the owner, in the system's order and on the screen.
  // A click on an owned window brings it above the others it overlaps: then their own order is
  // not checked.
  void ExpectOwnedAbove(const char* after, bool ownOrderKept = true) {
    SCOPED_TRACE(after);
    EXPECT_TRUE(guidriver::WaitForStillWindowOrder(5000));
    EXPECT_TRUE(Above(owned_, owner_));
    EXPECT_TRUE(Above(second_, owner_));
    EXPECT_EQ(owned_, TopAt(200, 320)) << "the bar shows over the owner";
    EXPECT_EQ(second_, TopAt(460, 200)) << "the panel shows over the owner";
    EXPECT_EQ(owner_, TopAt(200, 200));
    // What the screen shows (translucency shows only with a compositor: the colours are plain).
    EXPECT_EQ(kGreen, guidriver::ScreenPixel(200, 320));
    EXPECT_EQ(kBlue, guidriver::ScreenPixel(460, 200));
    EXPECT_EQ(kRed, guidriver::ScreenPixel(200, 200));
    if (ownOrderKept) {
      EXPECT_TRUE(Above(second_, owned_)) << "the owned windows keep their own order";
      EXPECT_EQ(second_, TopAt(440, 320)) << "the panel shows over the bar";
      EXPECT_EQ(kBlue, guidriver::ScreenPixel(440, 320));
    }
    EXPECT_FALSE(IsWindowVisible(hidden_)) << "a hidden owned window stays hidden";
    EXPECT_EQ(0, g_ownedActivations) << "the owned windows are not activated";
  }
  static bool TopMost(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
  HWND owner_ = nullptr, owned_ = nullptr, second_ = nullptr, hidden_ = nullptr;
};

TEST_F(OwnedWindows, StayAboveTheirOwnerWhenItIsActivated) {
  ASSERT_TRUE(guidriver::BringToFront(owner_));
  ExpectOwnedAbove("activated");
  EXPECT_EQ(owner_, GetForegroundWindow());

  // Activated by a click on its own surface, as the user does.
  SetForegroundWindow(GetDesktopWindow());
  EXPECT_TRUE(guidriver::Click(owner_, 50, 150));
  ExpectOwnedAbove("clicked");
  EXPECT_EQ(owner_, GetForegroundWindow());
}

TEST_F(OwnedWindows, StayAboveTheirOwnerWhenTheFocusMovesWithinIt) {
  // Each focus change raises the owner's X window; no activation comes with it.
  ASSERT_TRUE(guidriver::BringToFront(owner_));
  ASSERT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  fw::Focus(kOwnerWin, kOwnerEdit);
  ExpectOwnedAbove("focus on the owner's edit box");
  fw::Focus(kOwnerWin);
  ExpectOwnedAbove("focus back on the owner");
  EXPECT_TRUE(guidriver::Click(fw::ControlHandle(kOwnerWin, kOwnerEdit), 5, 5));
  ExpectOwnedAbove("edit box clicked");
}

TEST_F(OwnedWindows, APressAndReleaseTogetherReachAnOwnedSurfaceWhosePressFocusesTheOwner) {
  // The press activates the bar, its handler the owner at once; the release that came with the
  // press still reaches the bar. Tried several times, as a tap is repeated.
  HWND surface = fw::ControlHandle(kOwnedWin, kBarSurface);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(guidriver::Click(surface, 60 + 15 * i, 20));
    EXPECT_EQ(i, g_barPresses);
    EXPECT_EQ(i, g_barReleases);
    EXPECT_EQ(owner_, GetForegroundWindow());
  }
  g_ownedActivations = 0;  // the presses activated the bar
  ExpectOwnedAbove("tapped", false);
}

TEST_F(OwnedWindows, StayAboveTheirOwnerWhenItIsRaised) {
  SetWindowPos(owner_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  ExpectOwnedAbove("raised");
}

TEST_F(OwnedWindows, AlwaysOnTopMakesTheOwnerTopmostWithItsOwnedWindowsAboveIt) {
  fw::SetProperty(kOwnerWin, kOwnerObj, fw::prop::WindowTopMost, 1);
  EXPECT_TRUE(TopMost(owner_));
  EXPECT_EQ(1, fw::GetProperty(kOwnerWin, kOwnerObj, fw::prop::WindowTopMost));
  EXPECT_TRUE(TopMost(owned_));
  EXPECT_TRUE(TopMost(second_));
  ExpectOwnedAbove("always on top");
  ASSERT_TRUE(guidriver::BringToFront(owner_));
  ExpectOwnedAbove("always on top, activated");

  fw::SetProperty(kOwnerWin, kOwnerObj, fw::prop::WindowTopMost, 0);
  EXPECT_FALSE(TopMost(owner_));
  EXPECT_FALSE(TopMost(owned_));
  EXPECT_FALSE(TopMost(second_));
  EXPECT_FALSE(TopMost(hidden_));
  ExpectOwnedAbove("not on top any more");
}

// A message box shown from a worker thread, owned by the hidden owned window (as the player's
// boxes are owned by its hidden message owner), lies above the owner and every window the owner
// has, for as long as it is up.
TEST_F(OwnedWindows, AMessageBoxOfAnotherThreadOwnedThroughAHiddenWindowStaysAboveTheOwnersWindows) {
  ASSERT_TRUE(guidriver::BringToFront(owner_));
  std::thread worker([this] { MessageBoxA(hidden_, "完成", "提示", MB_OK); });
  HWND box = guidriver::WaitForMessageBox(GetCurrentProcessId(), 5000);
  ASSERT_NE(nullptr, box);
  RECT r{};
  GetWindowRect(box, &r);
  const POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  auto boxOnTop = [&] { return Above(box, owner_) && Above(box, owned_) && Above(box, second_); };
  ASSERT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  EXPECT_TRUE(boxOnTop()) << "the box comes up above the owner and its bars";
  EXPECT_EQ(box, TopAt(middle.x, middle.y));
  // The focus goes back into the owner (its handlers do that), which raises the bars: the box
  // stays above them.
  fw::Focus(kOwnerWin, kOwnerEdit);
  fw::Focus(kOwnerWin);
  ASSERT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  EXPECT_TRUE(boxOnTop());
  EXPECT_EQ(box, TopAt(middle.x, middle.y));
  // A bar comes over the box and the owner is not told, as when wine puts a window whose X window
  // X exposed above the windows lying over it: the box goes back above the bar.
  SetWindowPos(owned_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  EXPECT_TRUE(Above(owned_, box));
  EXPECT_TRUE(WaitUntil(boxOnTop, 3000)) << "the box stays below the bar";
  EXPECT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  EXPECT_TRUE(boxOnTop());
  EXPECT_TRUE(Above(owned_, owner_));
  // Answered while it is the active window, as a user answers it.
  ASSERT_TRUE(guidriver::BringToFront(box));
  EXPECT_TRUE(guidriver::AnswerMessageBox(box, IDOK));
  worker.join();
  // The box gives the activation to its hidden owner, which hands it on to the window the user
  // was in: the keys go somewhere to be seen.
  EXPECT_TRUE(WaitUntil([this] { return GetActiveWindow() == owner_; }, 3000)) << GetActiveWindow();
}

TEST_F(OwnedWindows, KeepTheOwnersMaximisedPlacement) {
  fw::SetProperty(kOwnerWin, kOwnerObj, fw::prop::WindowPlacement, 3);
  RECT maximised;
  GetWindowRect(owner_, &maximised);
  ASSERT_TRUE(guidriver::BringToFront(owner_));
  EXPECT_TRUE(guidriver::WaitForStillWindowOrder(5000));
  EXPECT_EQ(3, fw::GetProperty(kOwnerWin, kOwnerObj, fw::prop::WindowPlacement));
  RECT now;
  GetWindowRect(owner_, &now);
  EXPECT_TRUE(EqualRect(&maximised, &now));
  EXPECT_TRUE(Above(owned_, owner_));
  fw::SetProperty(kOwnerWin, kOwnerObj, fw::prop::WindowPlacement, 1);
  RECT normal;
  GetWindowRect(owner_, &normal);
  EXPECT_EQ(400, normal.right - normal.left) << "the normal place comes back";
}

}  // namespace
