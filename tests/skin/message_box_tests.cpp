// The skinned message box on a dialog of its own ("#32770", 300 x 150, a text and a push
// button), driven by the messages the system sends a box: the set-up's record, region, layered
// style and subclass; no second set-up; the hit-test table; the close button's hot state; the
// painted layers read back from the box's surface; resizing; the fade-in and its failures; the
// record's removal.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/image_formats.h"
#include "skin/controls/static_family.h"
#include "skin/skin_message_box.h"
#include "skin/skin_module.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"
#include "skin_test_env.h"
#include "test_support.h"

namespace {

using skin::GetIntProperty;

constexpr int kWidth = 300;
constexpr int kHeight = 150;
constexpr COLORREF kCaptionColor = RGB(40, 80, 160);
constexpr int kTextId = 0xFFFF;

// The body's colour: the caption colour under the white veil of alpha 100.
int Veiled(int channel) { return channel * 155 / 255 + 100; }

int Sum(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }
bool IsDark(COLORREF c) { return GetRValue(c) < 70 && GetGValue(c) < 70 && GetBValue(c) < 70; }
bool IsRedFace(COLORREF c) { return GetRValue(c) > GetGValue(c) + 60 && GetRValue(c) > GetBValue(c) + 60; }

void ExpectNear(COLORREF actual, int r, int g, int b, const char* what) {
  EXPECT_NEAR(GetRValue(actual), r, 3) << what;
  EXPECT_NEAR(GetGValue(actual), g, 3) << what;
  EXPECT_NEAR(GetBValue(actual), b, 3) << what;
}

struct Calls {
  std::atomic<int> starts{0};
};
Calls* gCalls = nullptr;
bool CountingStarter(HWND) {
  ++gCalls->starts;
  return true;
}
bool FailingStarter(HWND) {
  ++gCalls->starts;
  return false;
}

class MessageBoxTest : public skintest::SkinTablesTest {
 protected:
  void SetUp() override {
    SkinTablesTest::SetUp();
    savedColor_ = skin::CaptionColor;
    savedPicture_ = skin::CaptionPicture;
    skin::CaptionColor = kCaptionColor;
    skin::CaptionPicture.clear();
    calls_ = std::make_unique<Calls>();
    gCalls = calls_.get();
  }
  void TearDown() override {
    if (box_ && IsWindow(box_)) DestroyWindow(box_);
    skin::MessageBoxFadeStarter = nullptr;
    skin::CaptionColor = savedColor_;
    skin::CaptionPicture = savedPicture_;
    gCalls = nullptr;
    SkinTablesTest::TearDown();
  }

  // A hidden dialog shaped like a message box, with its text (room enough for its line: the box
  // keeps its size) and its OK button.
  HWND MakeBox(const char* title = "提示信息") {
    box_ = CreateWindowExA(WS_EX_DLGMODALFRAME, "#32770", title, WS_POPUP | WS_CAPTION | WS_SYSMENU, 120, 90, kWidth,
                           kHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    text_ = CreateWindowExA(0, "Static", "消息正文", WS_CHILD | WS_VISIBLE | SS_LEFT, 60, 40, 200, 30, box_,
                            reinterpret_cast<HMENU>(kTextId), nullptr, nullptr);
    ok_ = CreateWindowExA(0, "BUTTON", "确定", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 110, 90, 80, 24, box_,
                          reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
    return box_;
  }

  // Shows the set-up box and lets it paint (the fade is recorded, not run, unless asked).
  void ShowAndPaint(bool realFade = false) {
    if (!realFade) skin::MessageBoxFadeStarter = &CountingStarter;
    ShowWindow(box_, SW_SHOWNOACTIVATE);
    UpdateWindow(box_);
    testsupport::PumpPendingMessages();  // what showing it queued
  }

  skin::WindowRecord* Record() { return skin::RecordOfWindow(box_); }
  COLORREF Surface(int x, int y) { return GetPixel(Record()->WindowDC, x, y); }
  BYTE Alpha() {
    BYTE alpha = 0;
    DWORD flags = 0;
    COLORREF key = 0;
    GetLayeredWindowAttributes(box_, &key, &alpha, &flags);
    return alpha;
  }
  LRESULT HitAt(int dx, int dy) {
    RECT r;
    GetWindowRect(box_, &r);
    return SendMessageA(box_, WM_NCHITTEST, 0, MAKELPARAM(r.left + dx, r.top + dy));
  }

  HWND box_ = nullptr, text_ = nullptr, ok_ = nullptr;
  std::unique_ptr<Calls> calls_;
  COLORREF savedColor_ = 0;
  drawing::Bytes savedPicture_;
};

TEST_F(MessageBoxTest, SetUpMakesTheRecordRegionLayeredStyleAndSubclass) {
  MakeBox();
  const WNDPROC dialogProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(box_, GWLP_WNDPROC));
  skin::AttachMessageBox(box_);

  ASSERT_EQ(1, skin::WindowTableCount());
  skin::WindowRecord* record = Record();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(1, GetIntProperty(box_, skin::prop::Hw_lbID));
  EXPECT_EQ(reinterpret_cast<intptr_t>(dialogProc), GetIntProperty(box_, skin::prop::Hw_hProc));
  EXPECT_EQ(reinterpret_cast<LONG_PTR>(&skin::MessageBoxWindowProc), GetWindowLongPtrA(box_, GWLP_WNDPROC));
  EXPECT_EQ(nullptr, record->OldWindowProc);

  EXPECT_EQ(25, record->CaptionHeight);
  EXPECT_EQ(1, record->CloseButton);
  EXPECT_EQ(1, record->CaptionActive);
  EXPECT_EQ(0, record->Resizable);
  EXPECT_EQ(1, record->ShowCaptionText);
  EXPECT_EQ(0, record->MinimizeButton + record->MaximizeButton + record->HelpButton + record->MainMenuButton);
  EXPECT_EQ("宋体", record->CaptionFontName);
  EXPECT_EQ(13, record->CaptionFontSize);
  EXPECT_EQ(0, record->CaptionFontBold);
  EXPECT_EQ(41, record->ButtonBandWidth);
  EXPECT_EQ(22, record->ButtonBandHeight);
  EXPECT_EQ(kWidth - 36, record->ButtonBandX);
  EXPECT_EQ(1, record->Skinned);
  EXPECT_EQ(1, record->RepaintPending);
  EXPECT_EQ(nullptr, record->ToolTips.TipWindow) << "the message box shows no tips";
  ASSERT_EQ(1, record->CaptionButtons.Count());
  const skin::CaptionButton& close = record->CaptionButtons.At(1);
  EXPECT_EQ(skin::kCloseButton, close.Kind);
  EXPECT_EQ(38, close.Width);
  EXPECT_EQ(18, close.Height);
  EXPECT_EQ("关闭", close.Tip);
  EXPECT_EQ(skin::MessageBoxCloseGlyph(), close.Image);
  EXPECT_FLOAT_EQ(kWidth - 36, close.Rect.X);
  EXPECT_FLOAT_EQ(0, close.Rect.Y);
  EXPECT_FLOAT_EQ(36, close.Rect.Width);
  EXPECT_FLOAT_EQ(22, close.Rect.Height);

  // Layered, not click-through, and fully transparent until it fades in.
  const LONG extended = GetWindowLongA(box_, GWL_EXSTYLE);
  EXPECT_TRUE(extended & WS_EX_LAYERED);
  EXPECT_FALSE(extended & WS_EX_TRANSPARENT);
  EXPECT_EQ(0, Alpha());

  // Rounded corners: the corner pixels are outside the region, the edges' middles inside.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, GetWindowRgn(box_, region));
  EXPECT_FALSE(PtInRegion(region, 0, 0));
  EXPECT_FALSE(PtInRegion(region, kWidth - 1, 0));
  EXPECT_FALSE(PtInRegion(region, 0, kHeight - 1));
  EXPECT_TRUE(PtInRegion(region, kWidth / 2, 0));
  EXPECT_TRUE(PtInRegion(region, kWidth - 1, kHeight / 2));
  EXPECT_TRUE(PtInRegion(region, kWidth / 2, kHeight - 1));
  DeleteObject(region);

  // The text and the button went to their families; the button is owner-drawn.
  ASSERT_EQ(1, record->Statics.Count());
  EXPECT_EQ(text_, record->Statics.At(1).Handle);
  ASSERT_EQ(1, record->Buttons.Count());
  EXPECT_EQ(ok_, record->Buttons.At(1).Handle);
  EXPECT_EQ(BS_OWNERDRAW, GetWindowLongA(ok_, GWL_STYLE) & BS_TYPEMASK);
  EXPECT_EQ(1, GetIntProperty(ok_, skin::prop::Hw_FuID));
}

TEST_F(MessageBoxTest, NoSecondSetUpAndOnlyDialogsGoThroughTheHook) {
  MakeBox();
  // Through the hook, as the system activates the box: once, then never again.
  skin::MessageBoxHookProc(HCBT_ACTIVATE, reinterpret_cast<WPARAM>(box_), 0);
  ASSERT_EQ(1, skin::WindowTableCount());
  const intptr_t previous = GetIntProperty(box_, skin::prop::Hw_hProc);
  skin::MessageBoxHookProc(HCBT_ACTIVATE, reinterpret_cast<WPARAM>(box_), 0);
  skin::AttachMessageBox(box_);
  EXPECT_EQ(1, skin::WindowTableCount());
  EXPECT_EQ(previous, GetIntProperty(box_, skin::prop::Hw_hProc)) << "the subclass was installed twice";
  EXPECT_EQ(reinterpret_cast<LONG_PTR>(&skin::MessageBoxWindowProc), GetWindowLongPtrA(box_, GWLP_WNDPROC));

  // A dialog that carries Hw_hProc (skinned by someone else) and a window of another class.
  HWND other = CreateWindowExA(0, "#32770", "其他", WS_POPUP, 0, 0, 100, 80, nullptr, nullptr, nullptr, nullptr);
  skin::SetIntProperty(other, skin::prop::Hw_hProc, 1);
  skin::MessageBoxHookProc(HCBT_ACTIVATE, reinterpret_cast<WPARAM>(other), 0);
  HWND plain = skintest::MakeTopWindow(100, 80);
  skin::MessageBoxHookProc(HCBT_ACTIVATE, reinterpret_cast<WPARAM>(plain), 0);
  EXPECT_EQ(1, skin::WindowTableCount());
  EXPECT_FALSE(GetWindowLongA(other, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_FALSE(GetWindowLongA(plain, GWL_EXSTYLE) & WS_EX_LAYERED);
  RemovePropA(other, skin::prop::Hw_hProc);
  DestroyWindow(other);
  DestroyWindow(plain);
}

TEST_F(MessageBoxTest, WithoutAWindowTableTheBoxKeepsTheSystemLook) {
  MakeBox();
  skin::FreeWindowTable();
  skin::AttachMessageBox(box_);
  EXPECT_FALSE(GetWindowLongA(box_, GWL_EXSTYLE) & WS_EX_LAYERED) << "an unskinned box must not turn invisible";
  EXPECT_EQ(0, GetIntProperty(box_, skin::prop::Hw_hProc));
  skin::gWindowTable = new skin::WindowTable();
}

TEST_F(MessageBoxTest, HitTestOfA300By150Box) {
  MakeBox();
  skin::AttachMessageBox(box_);
  const struct {
    int dx, dy;
    LRESULT expected;
  } cases[] = {
      {265, 4, HTCLOSE},   {264, 4, HTCAPTION},  {294, 4, HTCLOSE},    {295, 4, HTCAPTION},
      {280, 3, HTCAPTION}, {280, 20, HTCLOSE},   {280, 21, HTCAPTION}, {280, 25, HTCAPTION},
      {280, 26, HTCLIENT}, {0, 0, HTCAPTION},    {150, 12, HTCAPTION}, {150, 25, HTCAPTION},
      {150, 26, HTCLIENT}, {5, 140, HTCLIENT},   {299, 149, HTCLIENT},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, HitAt(c.dx, c.dy)) << "at (" << c.dx << ", " << c.dy << ")";
}

TEST_F(MessageBoxTest, PaintsTheLayersIntoItsSurfaceAndOnTheWindow) {
  MakeBox("标题");
  skin::AttachMessageBox(box_);
  ShowAndPaint();
  skin::WindowRecord* record = Record();
  ASSERT_NE(record->WindowDC, nullptr);
  HBITMAP surface = reinterpret_cast<HBITMAP>(GetPropA(box_, skin::prop::Ck_wtjbdx));
  ASSERT_NE(surface, nullptr);
  BITMAP info{};
  ASSERT_TRUE(GetObjectA(surface, sizeof info, &info));
  EXPECT_EQ(kWidth, info.bmWidth);
  EXPECT_EQ(kHeight, info.bmHeight);

  // The body: caption colour, its tint and the white veil.
  const COLORREF body = Surface(150, 130);
  ExpectNear(body, Veiled(40), Veiled(80), Veiled(160), "body");
  // The gloss lightens the top of the caption strip and ends above y 26.
  EXPECT_GT(Sum(Surface(150, 4)), Sum(body) + 20);
  ExpectNear(Surface(150, 27), Veiled(40), Veiled(80), Veiled(160), "below the gloss");
  // The border: a dark outer line, a light inner one.
  EXPECT_LT(Sum(Surface(150, kHeight - 1)), Sum(body) - 60);
  EXPECT_LT(Sum(Surface(0, 75)), Sum(body) - 60);
  EXPECT_GT(Sum(Surface(1, 75)), Sum(body) + 40);
  EXPECT_GT(Sum(Surface(150, kHeight - 2)), Sum(body) + 40);

  // The title: black strokes from 25 pixels in, centred in the top 30 rows, with a light halo.
  int left = kWidth, top = kHeight, bottom = -1;
  bool halo = false;
  for (int y = 2; y < 30; ++y)
    for (int x = 2; x < kWidth - 40; ++x) {
      const COLORREF c = Surface(x, y);
      if (IsDark(c)) {
        left = std::min(left, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
      if (Sum(c) > 3 * 235) halo = true;
    }
  EXPECT_GE(left, 25);
  EXPECT_LE(left, 33);
  ASSERT_GE(bottom, 0) << "no title drawn";
  EXPECT_NEAR((top + bottom) / 2.0, 15.0, 4.0);
  EXPECT_TRUE(halo);

  // The close glyph at the top right: its cross's middle is dark, the face around it not red.
  EXPECT_TRUE(IsDark(Surface(kWidth - 36 + 18, 11)));
  EXPECT_FALSE(IsRedFace(Surface(kWidth - 36 + 8, 15)));

  // What reached the window is the surface, except where the children are.
  HDC window = GetWindowDC(box_);
  EXPECT_EQ(Surface(20, 130), GetPixel(window, 20, 130));
  EXPECT_EQ(Surface(150, 4), GetPixel(window, 150, 4));
  ReleaseDC(box_, window);
}

TEST_F(MessageBoxTest, TheSkinPictureLiesUnderTheTint) {
  drawing::Bitmap green;
  ASSERT_TRUE(green.Create(40, 40));
  {
    drawing::Graphics g;
    ASSERT_TRUE(g.CreateFromImage(green));
    g.Clear(0xFF00FF00);
    g.Delete();
  }
  skin::CaptionPicture = green.SaveToBytes(drawing::kImageFormatPng);
  ASSERT_FALSE(skin::CaptionPicture.empty());
  MakeBox();
  skin::AttachMessageBox(box_);
  ShowAndPaint();
  // Green under the tint of alpha 220 and the veil: a little greener than the body, no more.
  const COLORREF over = Surface(10, 35), body = Surface(150, 130);
  EXPECT_GT(GetGValue(over), GetGValue(body) + 10);
  EXPECT_LT(GetRValue(over), GetRValue(body));
  ExpectNear(over, (40 * 220 / 255) * 155 / 255 + 100, ((255 * 35 + 80 * 220) / 255) * 155 / 255 + 100,
             (160 * 220 / 255) * 155 / 255 + 100, "picture under the veils");
}

TEST_F(MessageBoxTest, CloseButtonTurnsHotOnceAndNormalAgainOverTheCaption) {
  MakeBox();
  skin::AttachMessageBox(box_);
  ShowAndPaint();
  const int faceX = kWidth - 36 + 8, faceY = 15;
  const COLORREF normal = Surface(faceX, faceY);
  ASSERT_FALSE(IsRedFace(normal));

  EXPECT_EQ(0, SendMessageA(box_, WM_NCMOUSEMOVE, HTCLOSE, 0));
  EXPECT_EQ(1, Record()->CloseHot);
  EXPECT_TRUE(IsRedFace(Surface(faceX, faceY)));
  HDC window = GetWindowDC(box_);
  EXPECT_TRUE(IsRedFace(GetPixel(window, faceX, faceY))) << "the hot button was not copied to the window";
  ReleaseDC(box_, window);
  EXPECT_TRUE(IsDark(Surface(kWidth - 36 + 18, 11))) << "the glyph is drawn over the hot face";

  // Still over the button: no second paint (a mark left on the surface stays).
  SetPixel(Record()->WindowDC, faceX + 2, faceY, RGB(0, 255, 0));
  SendMessageA(box_, WM_NCMOUSEMOVE, HTCLOSE, 0);
  EXPECT_EQ(RGB(0, 255, 0), Surface(faceX + 2, faceY));

  // Onto the caption: normal again, the same pixels as before.
  SendMessageA(box_, WM_NCMOUSEMOVE, HTCAPTION, 0);
  EXPECT_EQ(0, Record()->CloseHot);
  EXPECT_EQ(normal, Surface(faceX, faceY));
  EXPECT_EQ(normal, Surface(faceX + 2, faceY));
  // The box's inner border beside the button is left as it was.
  ExpectNear(Surface(kWidth - 2, 10), GetRValue(Surface(1, 10)), GetGValue(Surface(1, 10)),
             GetBValue(Surface(1, 10)), "right inner border");

  // A press on the button is swallowed; the caption press is recorded.
  EXPECT_EQ(0, SendMessageA(box_, WM_NCLBUTTONDOWN, HTCLOSE, 0));
  EXPECT_TRUE(IsWindow(box_));
  EXPECT_EQ(0, Record()->CaptionPressed);
}

TEST_F(MessageBoxTest, ResizingKeepsTheCornersRoundAndMovesTheCloseButton) {
  MakeBox();
  skin::AttachMessageBox(box_);
  ShowAndPaint();
  SetWindowPos(box_, nullptr, 0, 0, 400, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, GetWindowRgn(box_, region));
  RECT box{};
  GetRgnBox(region, &box);
  EXPECT_EQ(400, box.right);
  EXPECT_EQ(200, box.bottom);
  EXPECT_FALSE(PtInRegion(region, 399, 0));
  EXPECT_FALSE(PtInRegion(region, 399, 199));
  EXPECT_TRUE(PtInRegion(region, 399, 100));
  DeleteObject(region);
  EXPECT_EQ(364, Record()->ButtonBandX);
  EXPECT_FLOAT_EQ(364, Record()->CaptionButtons.At(1).Rect.X);
  EXPECT_EQ(HTCLOSE, HitAt(366, 4));
  EXPECT_EQ(HTCAPTION, HitAt(300, 4));
  UpdateWindow(box_);
  EXPECT_TRUE(IsDark(Surface(364 + 18, 11))) << "the glyph follows the corner";
}

// A text laid out for a smaller font than the one it is drawn in: before the first paint the
// static grows to hold every line and its widest line, the button below moves down by as much and
// across by half as much, and the box grows about its centre, its corners round, its close button
// at the new corner. The box's next paints change nothing more.
TEST_F(MessageBoxTest, ATextTooSmallForItsDrawingFontGrowsWithTheBoxBeforeTheFirstPaint) {
  MakeBox();
  const std::string text = "第一行\r\n第二行是最长的一行，比正文原有的宽度更宽一些\r\n第三行";
  SetWindowTextA(text_, text.c_str());
  skin::AttachMessageBox(box_);
  RECT boxBefore{};
  GetWindowRect(box_, &boxBefore);
  ShowAndPaint();

  RECT textRect{}, okRect{}, boxAfter{};
  GetClientRect(text_, &textRect);
  const SIZE need = skin::StaticTextExtent(text_, skin::StaticTextFont(text_), 0, 10000);
  EXPECT_GE(textRect.bottom, need.cy) << "every line";
  EXPECT_GE(textRect.right, need.cx) << "the widest line";
  const int dx = textRect.right - 200, dy = textRect.bottom - 30;
  EXPECT_GT(dx, 0);
  EXPECT_GT(dy, 0);
  GetWindowRect(ok_, &okRect);
  MapWindowPoints(nullptr, box_, reinterpret_cast<POINT*>(&okRect), 2);
  EXPECT_EQ(90 + dy, okRect.top);
  EXPECT_EQ(110 + dx / 2, okRect.left);
  GetWindowRect(box_, &boxAfter);
  EXPECT_EQ(kWidth + dx, boxAfter.right - boxAfter.left);
  EXPECT_EQ(kHeight + dy, boxAfter.bottom - boxAfter.top);
  EXPECT_EQ(boxBefore.left - dx / 2, boxAfter.left);
  EXPECT_EQ(boxBefore.top - dy / 2, boxAfter.top);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, GetWindowRgn(box_, region));
  RECT rounded{};
  GetRgnBox(region, &rounded);
  EXPECT_EQ(kWidth + dx, rounded.right);
  EXPECT_EQ(kHeight + dy, rounded.bottom);
  DeleteObject(region);
  EXPECT_EQ(kWidth + dx - 36, Record()->ButtonBandX);

  InvalidateRect(box_, nullptr, TRUE);
  UpdateWindow(box_);
  RECT again{};
  GetWindowRect(box_, &again);
  EXPECT_TRUE(EqualRect(&again, &boxAfter)) << "a later paint resized the box";
}

TEST_F(MessageBoxTest, FirstPaintFadesInToTwoHundredFifty) {
  MakeBox();
  skin::AttachMessageBox(box_);
  ASSERT_EQ(0, Alpha());
  EXPECT_FALSE(skin::MessageBoxFadeStarted(box_));
  ShowAndPaint(true);
  EXPECT_TRUE(skin::MessageBoxFadeStarted(box_));
  EXPECT_TRUE(testsupport::WaitUntil([&] { return Alpha() == 250; }, 3000)) << "alpha " << int(Alpha());
}

TEST_F(MessageBoxTest, LaterPaintsStartNoSecondFade) {
  MakeBox();
  skin::AttachMessageBox(box_);
  ShowAndPaint();
  ASSERT_EQ(1, calls_->starts.load());
  for (int i = 0; i < 3; ++i) {
    InvalidateRect(box_, nullptr, TRUE);
    UpdateWindow(box_);
  }
  EXPECT_EQ(1, calls_->starts.load());
}

TEST_F(MessageBoxTest, ABoxWhoseFadeCannotStartShowsAtOnce) {
  MakeBox();
  skin::AttachMessageBox(box_);
  skin::MessageBoxFadeStarter = &FailingStarter;
  ShowWindow(box_, SW_SHOWNOACTIVATE);
  UpdateWindow(box_);
  EXPECT_EQ(1, calls_->starts.load());
  EXPECT_EQ(255, Alpha());
}

std::vector<int>* gSteps = nullptr;
bool FailAtThirdStep(HWND window, BYTE alpha) {
  gSteps->push_back(alpha);
  if (gSteps->size() == 3) return false;
  return SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA) != FALSE;
}
bool RecordStep(HWND window, BYTE alpha) {
  gSteps->push_back(alpha);
  return SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA) != FALSE;
}

TEST_F(MessageBoxTest, AnInterruptedFadeEndsFullyVisibleAndAClosedBoxEndsIt) {
  std::vector<int> steps;
  gSteps = &steps;
  MakeBox();
  skin::AttachMessageBox(box_);
  skin::FadeInMessageBox(box_, &FailAtThirdStep);
  EXPECT_EQ((std::vector<int>{50, 100, 150, 255}), steps);
  EXPECT_EQ(255, Alpha());

  steps.clear();
  skin::FadeInMessageBox(box_, &RecordStep);
  EXPECT_EQ((std::vector<int>{50, 100, 150, 200, 250}), steps);
  EXPECT_EQ(250, Alpha());

  steps.clear();
  DestroyWindow(box_);
  skin::FadeInMessageBox(box_, &RecordStep);
  EXPECT_EQ((std::vector<int>{50}), steps) << "a closed box's fade stops at its first step";
  gSteps = nullptr;
}

TEST_F(MessageBoxTest, DestroyingTheBoxRemovesItsRecordAndItsSurface) {
  // A skinned window before it keeps its position.
  HWND before = skintest::MakeTopWindow(120, 80);
  auto first = std::make_unique<skin::WindowRecord>();
  first->Window = before;
  ASSERT_EQ(1, skin::AppendWindowRecord(std::move(first)));
  MakeBox();
  skin::AttachMessageBox(box_);
  EXPECT_EQ(2, GetIntProperty(box_, skin::prop::Hw_lbID));
  ShowAndPaint();
  HGDIOBJ surface = GetPropA(box_, skin::prop::Ck_wtjbdx);
  ASSERT_EQ(OBJ_BITMAP, GetObjectType(surface));
  // A second paint replaces the surface and frees the first.
  InvalidateRect(box_, nullptr, TRUE);
  UpdateWindow(box_);
  HGDIOBJ second = GetPropA(box_, skin::prop::Ck_wtjbdx);
  EXPECT_NE(surface, second);
  EXPECT_EQ(0u, GetObjectType(surface));

  DestroyWindow(box_);
  EXPECT_EQ(1, skin::WindowTableCount());
  EXPECT_EQ(1, skin::FindWindowRecord(before));
  EXPECT_EQ(1, GetIntProperty(before, skin::prop::Hw_lbID));
  EXPECT_EQ(0u, GetObjectType(second)) << "the surface outlived the box";
  DestroyWindow(before);
}

}  // namespace
