// What lies over what, checked on the screen: transparent labels show the controls and the
// background picture below them and draw only their text.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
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
    guidriver::BringToFront(hwnd_);
    Settle();
  }
  void TearDown() override {
    fw::UnloadWindow(kPaintWin);
    EXPECT_TRUE(WaitUntil([] { return !fw::IsWindowLoaded(kPaintWin); }, 3000));
  }
  void Settle() {
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesFor(80);
  }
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
  Settle();
  EXPECT_GT(WhiteIn(kTextOverPicture), 5);
  EXPECT_EQ(0, ForeignIn(kTextOverPicture, kGreen));

  fw::SetText(kPaintWin, kTextOverPicture, "");
  Settle();
  EXPECT_EQ(0, WhiteIn(kTextOverPicture)) << "the old text is gone";
  EXPECT_EQ(0, ForeignIn(kTextOverPicture, kGreen));

  fw::SetVisible(kPaintWin, kTextOverBackground, false);
  Settle();
  EXPECT_EQ(0, WhiteIn(kTextOverBackground)) << "a hidden label leaves no text behind";
  EXPECT_EQ(0, ForeignIn(kTextOverBackground, kBlue));

  fw::SetProperty(kPaintWin, kTextOverBackground, fw::prop::Left, 150);
  fw::SetVisible(kPaintWin, kTextOverBackground, true);
  Settle();
  EXPECT_GT(WhiteIn(kTextOverBackground), 15) << "shown again in its new place";
  EXPECT_EQ(0, ForeignIn(kTextOverBackground, kBlue));
  EXPECT_EQ(kBlue, At(40, 160)) << "nothing left at the old place";
}

TEST_F(TransparentLabels, TextStaysOverASurfaceThatRepaints) {
  fw::SurfaceClear(kPaintWin, kSurface);
  Settle();
  EXPECT_GT(WhiteIn(kTextOverSurface), 5);
  EXPECT_EQ(0, ForeignIn(kTextOverSurface, kGreen));
}

TEST_F(TransparentLabels, AnEmptyLabelStillTakesTheMouse) {
  HWND overlay = fw::ControlHandle(kPaintWin, kEmptyOverlay);
  guidriver::MoveMouse(overlay, 30, 30);
  EXPECT_EQ(overlay, fw::WindowUnderCursor());
  guidriver::Click(overlay, 30, 30);
  EXPECT_TRUE(WaitUntil([] { return g_overlayDowns == 1; }, 2000));
}

}  // namespace
