// The caption's geometry: the caption buttons made for a window's styles and options, the band
// widths, the buttons' rectangles and the strict hit test at their edges, the eight sizing zones
// of a press (recorded through the drag seam, since a real size loop blocks), the cursors, the
// double click, and the picture helpers behind the skin settings.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/image_formats.h"
#include "skin/skin_window.h"
#include "skin/window_table.h"
#include "skin_test_env.h"

namespace {

// These style bits bring the minimise and maximise buttons; a window dressed without them gets
// neither.
constexpr DWORD kBoxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Each test dresses real windows with its own skin_, then reads their records or sends them mouse
// messages. Windows are destroyed in TearDown, while skin_ still exists, because the fixture's
// members go only after TearDown has returned.
class Caption : public skintest::SkinTablesTest {
 protected:
  void SetUp() override {
    skintest::SkinTablesTest::SetUp();
    skin_.Initialize();
  }
  void TearDown() override {
    for (HWND w : windows_) DestroyWindow(w);
    skintest::SkinTablesTest::TearDown();
  }
  // The style has to be complete before AttachWindow, which makes the caption buttons from it. The
  // window is listed for TearDown before it is attached, so a failing attach leaves no window
  // behind.
  HWND Dress(const skin::AttachOptions& options, DWORD extraStyle = 0, int width = 400, int height = 300) {
    HWND window = skintest::MakeTopWindow(width, height, 60, 60, WS_POPUP | WS_VISIBLE | extraStyle);
    windows_.push_back(window);
    skin_.AttachWindow(window, options);
    return window;
  }
  // The window must already be attached: the record pointer is dereferenced unchecked.
  skin::WindowRecord& RecordOf(HWND window) { return *skin::RecordOfWindow(window); }
  int PositionOf(HWND window) { return skin::FindWindowRecord(window); }

  skin::SkinWindow skin_;
  std::vector<HWND> windows_;
};

skin::AttachOptions Options(int help, int mainMenu, int captionHeight = 0, int resizable = 1) {
  skin::AttachOptions options;
  options.helpButton = help;
  options.mainMenuButton = mainMenu;
  options.captionHeight = captionHeight;
  options.resizable = resizable;
  return options;
}

TEST_F(Caption, ButtonsAndBandFollowTheStylesAndOptions) {
  // `kinds` runs from left to right: 4 help, 3 main menu, 2 minimise, 1 maximise, 0 close. The
  // band is 41 wide for the close button plus 27 for each further one, so all five give 41 + 4 *
  // 27 = 149 and three give 95.
  const struct {
    const char* what;
    DWORD style;
    int help, mainMenu;
    std::vector<int> kinds;
    int bandWidth;
  } cases[] = {
      {"everything", kBoxes, 1, 1, {4, 3, 2, 1, 0}, 149},
      {"close alone", 0, 0, 0, {0}, 41},
      {"minimise, maximise, close", kBoxes, 0, 0, {2, 1, 0}, 95},
      {"main menu and close (the player's torrent window)", 0, 0, 1, {3, 0}, 68},
      {"maximise only", WS_MAXIMIZEBOX, 0, 0, {1, 0}, 68},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HWND window = Dress(Options(c.help, c.mainMenu), c.style);
    const skin::WindowRecord& record = RecordOf(window);
    ASSERT_EQ(record.CaptionButtons.Count(), static_cast<int>(c.kinds.size()));
    // CaptionButtons counts from 1, the expected kinds from 0.
    for (int i = 1; i <= record.CaptionButtons.Count(); ++i) {
      const skin::CaptionButton& button = record.CaptionButtons.At(i);
      EXPECT_EQ(button.Kind, c.kinds[i - 1]);
      EXPECT_EQ(button.Width, button.Kind == skin::kCloseButton ? 38 : 26);
      EXPECT_EQ(button.Height, 18);
      EXPECT_FALSE(button.Image.empty());
    }
    EXPECT_EQ(record.ButtonBandWidth, c.bandWidth);
    EXPECT_EQ(record.ButtonBandHeight, 22);
    // For all five buttons in the 400 wide window the band starts at 400 - 149 + 1 = 252.
    EXPECT_EQ(record.ButtonBandX, 400 - c.bandWidth + 1);
    // Dress does not ask for WS_SYSMENU, yet a dressed window must have it.
    EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU);
  }
}

TEST_F(Caption, TheCaptionIsAtLeast25High) {
  // A height of 10 is raised to 25, while 110 is kept as given.
  EXPECT_EQ(RecordOf(Dress(Options(0, 0, 10))).CaptionHeight, 25);
  EXPECT_EQ(RecordOf(Dress(Options(0, 0, 110))).CaptionHeight, 110);
}

TEST_F(Caption, ButtonRectanglesAndTheStrictHitTest) {
  HWND window = Dress(Options(1, 1), kBoxes);
  const skin::WindowRecord& record = RecordOf(window);
  // Buttons stand 27 apart, 26 of width and a gap of 1: the first covers 254 to 280 and the second
  // starts at 281. The close button starts at 400 - 38 = 362, but its rectangle is 40 wide and so
  // ends at 402, beyond the window's edge.
  const float xs[] = {254, 281, 308, 335, 362};
  for (int i = 1; i <= 5; ++i) {
    const drawing::RectF& r = record.CaptionButtons.At(i).Rect;
    EXPECT_EQ(r.X, xs[i - 1]) << i;
    EXPECT_EQ(r.Y, 1);
    EXPECT_EQ(r.Width, i == 5 ? 40 : 26);
    EXPECT_EQ(r.Height, 18);
  }
  // A point hits only strictly inside a rectangle; 0 means no button. For the close button 362 and
  // 402 miss while 363 and 401 hit, and y must lie between 1 and 19. Both 280, the first button's
  // right edge, and 281, the second's left edge, therefore give 0.
  const struct {
    int x, y, button;
  } hits[] = {
      {363, 2, 5},   {362, 2, 0},   {363, 19, 0}, {401, 10, 5}, {402, 10, 0}, {255, 10, 1},
      {280, 10, 0},  {281, 10, 0},  {282, 10, 2}, {253, 10, 0}, {300, 1, 0},  {300, 2, 2},
      {300, 23, 0},  {100, 10, 0},
  };
  for (const auto& h : hits)
    EXPECT_EQ(skin_.CaptionButtonAt(PositionOf(window), h.x, h.y), h.button) << h.x << "," << h.y;
  // The result is the button's place counted from 1, not its kind: maximise is fourth of the five.
  // 0 says that the window has none.
  EXPECT_EQ(skin_.FindMaximizeButton(PositionOf(window)), 4);
  EXPECT_EQ(skin_.FindMaximizeButton(PositionOf(Dress(Options(0, 0)))), 0);
  const RECT band = skin_.GetCaptionButtonsRect(window);
  EXPECT_EQ(band.left, 252);
  EXPECT_EQ(band.right, 401);
  EXPECT_EQ(band.bottom, 22);
}

TEST_F(Caption, TheLayoutFollowsTheRightEdgeAndTheTooltips) {
  HWND window = Dress(Options(0, 0), kBoxes);
  // SetWindowPos sends the size messages before it returns, so the new layout can be read at once.
  SetWindowPos(window, nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
  const skin::WindowRecord& record = RecordOf(window);
  EXPECT_EQ(record.ButtonBandX, 500 - 95 + 1);
  EXPECT_EQ(record.CaptionButtons.At(3).Rect.X, 500 - 38);
  TOOLINFOA info{};
  // The size without the structure's later members, which older common controls accept too; they
  // can refuse the full size, and the query would fail.
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.hwnd = window;
  // A button's tooltip is registered under the button's place, here 3 for close. Its area must
  // equal the button's rectangle, 462 to 462 + 40 = 502.
  info.uId = 3;
  ASSERT_TRUE(SendMessageA(record.ToolTips.GetHandle(), TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)));
  EXPECT_EQ(info.rect.left, 462);
  EXPECT_EQ(info.rect.right, 502);
}

TEST_F(Caption, ACustomButtonComesFirstAndWidensTheBand) {
  HWND window = Dress(Options(0, 0));
  // Static, so that the lambda reaches it without a capture; set to 0 again because it keeps its
  // value when the test is repeated in one process.
  static int clicks = 0;
  clicks = 0;
  EXPECT_TRUE(skin_.AddCaptionButton(window, drawing::Bytes(), "自定义", [] { ++clicks; }));
  const skin::WindowRecord& record = RecordOf(window);
  ASSERT_EQ(record.CaptionButtons.Count(), 2);
  EXPECT_EQ(record.CaptionButtons.At(1).Kind, skin::kCustomButton);
  EXPECT_EQ(record.CaptionButtons.At(2).Kind, skin::kCloseButton);
  // The custom button adds the same 27 as a standard one.
  EXPECT_EQ(record.ButtonBandWidth, 41 + 27);
  skin_.OnCaptionButton(PositionOf(window), 1);
  EXPECT_EQ(clicks, 1);
  // This window is never attached, so it has no record to take a button and the call must return
  // false.
  HWND stranger = skintest::MakeTopWindow(100, 100);
  windows_.push_back(stranger);
  EXPECT_FALSE(skin_.AddCaptionButton(stranger, drawing::Bytes(), "x", nullptr));
}

// ---- Presses: what the window asks of the system, recorded instead of running a loop ----

struct Request {
  UINT message;
  WPARAM wParam;
};
// Global because RecordRequest is a plain function with no context argument to carry the list.
std::vector<Request> g_requests;

LRESULT RecordRequest(HWND, UINT message, WPARAM wParam, LPARAM) {
  g_requests.push_back(Request{message, wParam});
  return 0;
}

// Its value must differ from the size commands in the tables, which run from SC_SIZE + 1 to
// SC_SIZE + 8 (0xF001 to 0xF008).
constexpr WPARAM kCaptionMove = 0x7FFF;  // stands for WM_NCLBUTTONDOWN with HTCAPTION in the table
constexpr WPARAM kNothing = 0;

// Sends one press at a client point and reduces what was recorded to a single value. SendMessageA
// returns after the window has handled the press, so the list is complete by then. 0xFFFF stands
// for more than one request and 0xFFFE for an unexpected message; no table expects either, so both
// fail the comparison.
WPARAM PressAt(skin::SkinWindow& skin, HWND window, int x, int y) {
  g_requests.clear();
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  if (g_requests.empty()) return kNothing;
  if (g_requests.size() > 1) return 0xFFFF;
  const Request& r = g_requests.front();
  if (r.message == WM_NCLBUTTONDOWN && r.wParam == HTCAPTION) return kCaptionMove;
  return r.message == WM_SYSCOMMAND ? r.wParam : 0xFFFE;
}

TEST_F(Caption, APressStartsTheMoveOrTheSizeOfItsZone) {
  skin_.DragRequests = RecordRequest;
  HWND window = Dress(Options(0, 0), kBoxes);
  // Cleared first, so that the 1 expected at the end can only come from the presses.
  RecordOf(window).RepaintPending = 0;
  // The corners reach further in than the edges: 5 from the left is a corner at y 5 but nothing at
  // y 200. A corner also goes before the buttons, as (395, 2) lies inside the close button's
  // rectangle and still sizes. The band starts at 400 - 95 + 1 = 306, so a press at 320 does not
  // move the window.
  const struct {
    int x, y;
    WPARAM expected;
  } presses[] = {
      {2, 50, SC_SIZE + WMSZ_LEFT},        {5, 200, kNothing},
      {398, 150, SC_SIZE + WMSZ_RIGHT},    {200, 1, SC_SIZE + WMSZ_TOP},
      {200, 298, SC_SIZE + WMSZ_BOTTOM},   {5, 5, SC_SIZE + WMSZ_TOPLEFT},
      {395, 2, SC_SIZE + WMSZ_TOPRIGHT},   {5, 295, SC_SIZE + WMSZ_BOTTOMLEFT},
      {395, 295, SC_SIZE + WMSZ_BOTTOMRIGHT}, {100, 15, kCaptionMove},
      {380, 10, kNothing} /* on the close button */, {320, 3, kNothing} /* in the band */,
      {100, 100, kNothing},
  };
  for (const auto& p : presses) EXPECT_EQ(PressAt(skin_, window, p.x, p.y), p.expected) << p.x << "," << p.y;
  EXPECT_EQ(RecordOf(window).RepaintPending, 1) << "a size press marks the window for a full repaint";
}

TEST_F(Caption, AWindowThatIsNotResizableMovesByItsCaptionAndIsNeverSized) {
  skin_.DragRequests = RecordRequest;
  HWND window = Dress(Options(0, 0, 110, 0));
  // With sizing off, the edge and corner points inside the 110 high caption move the window, and
  // those below it do nothing. The limit lies between y 109 and 111.
  const struct {
    int x, y;
    WPARAM expected;
  } presses[] = {
      {2, 50, kCaptionMove}, {5, 5, kCaptionMove}, {200, 1, kCaptionMove}, {200, 109, kCaptionMove},
      {2, 200, kNothing},    {200, 298, kNothing}, {395, 295, kNothing},   {200, 111, kNothing},
  };
  for (const auto& p : presses) EXPECT_EQ(PressAt(skin_, window, p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST_F(Caption, TheSizingCursorsShowOverTheEdgesOfAResizableWindowOnly) {
  HWND resizable = Dress(Options(0, 0));
  HWND fixed = Dress(Options(0, 0, 0, 0));
  const RECT client{0, 0, 400, 300};
  const struct {
    int x, y;
    LPCSTR cursor;
  } moves[] = {{1, 150, IDC_SIZEWE}, {200, 299, IDC_SIZENS}, {2, 2, IDC_SIZENWSE}, {398, 2, IDC_SIZENESW}};
  for (const auto& m : moves) {
    // Back to the arrow before each call, or a cursor left by the previous one could pass for the
    // result.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    skin_.SetResizeCursor(PositionOf(resizable), MAKELPARAM(m.x, m.y), client);
    // Handles can be compared because LoadCursorA returns the same shared handle for a system
    // cursor each time.
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, m.cursor)) << m.x << "," << m.y;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    skin_.SetResizeCursor(PositionOf(fixed), MAKELPARAM(m.x, m.y), client);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW)) << "fixed window at " << m.x << "," << m.y;
  }
}

TEST_F(Caption, ADoubleClickOnTheCaptionMaximisesOnlyAResizableWindow) {
  skin_.DragRequests = RecordRequest;
  // It has the maximise box too, so only the resizable option can make the difference.
  HWND fixed = Dress(Options(0, 0, 0, 0), kBoxes);
  SendMessageA(fixed, WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, 10));
  EXPECT_EQ(RecordOf(fixed).Maximized, 0);
  HWND resizable = Dress(Options(0, 0), kBoxes);
  SendMessageA(resizable, WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, 10));
  EXPECT_EQ(RecordOf(resizable).Maximized, 1);
  EXPECT_EQ(RecordOf(resizable).RepaintPending, 1);
  SendMessageA(resizable, WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, 10));
  EXPECT_EQ(RecordOf(resizable).Maximized, 0) << "a second double click restores";
}

// ---- The picture helpers ----

drawing::Bytes SolidPicture(int width, int height, drawing::ARGB color) {
  drawing::Bitmap bitmap;
  bitmap.Create(width, height);
  drawing::Graphics graphics;
  graphics.CreateFromImage(bitmap);
  graphics.Clear(color);
  // Drawing ends before the bitmap is encoded. PNG is lossless, so the tests can expect exact
  // colours.
  graphics.Delete();
  return bitmap.SaveToBytes(drawing::kImageFormatPng);
}

TEST(SkinPictures, TheAverageColourIsThePicturesMeanAndBlackForNoPicture) {
  // The result has red in its low byte, as a COLORREF has, under an opaque top byte: ARGB 10 20 30
  // comes back as 30 20 10.
  EXPECT_EQ(skin::AveragePictureColor(SolidPicture(64, 32, 0xFF102030), 2000), 0xFF302010u);
  // Only the bottom-right corner sampled: a picture white but for that corner.
  drawing::Bitmap bitmap;
  bitmap.Create(100, 100);
  drawing::Graphics graphics;
  graphics.CreateFromImage(bitmap);
  graphics.Clear(0xFFFFFFFF);
  drawing::SolidBrush red;
  red.Create(0xFFFF0000);
  // Exactly the sampled corner, 10 wide and 20 high from (90, 80); one white sample would raise
  // green and blue above 0.
  graphics.FillRectangle(red, 90, 80, 10, 20);
  graphics.Delete();
  red.Delete();
  EXPECT_EQ(skin::AveragePictureColor(bitmap.SaveToBytes(drawing::kImageFormatPng), 500, 10, 20), 0xFF0000FFu);
  // Nothing to divide by: no picture, no pixels, no samples.
  EXPECT_EQ(skin::AveragePictureColor(drawing::Bytes{1, 2, 3}, 2000), 0xFF000000u);
  EXPECT_EQ(skin::AveragePictureColor(drawing::Bytes(), 2000), 0xFF000000u);
  // A valid white picture with no samples gives black, not white.
  EXPECT_EQ(skin::AveragePictureColor(SolidPicture(8, 8, 0xFFFFFFFF), 0), 0xFF000000u);
}

TEST(SkinPictures, TheComposedPictureFadesItsRightAndBottomIntoTheColour) {
  // 400 x 100 in mode 1: a band of 120 at the right; the bottom band of 120 covers all rows.
  const drawing::Bytes composed = skin::ComposeSkinPicture(SolidPicture(400, 100, 0xFFFFFFFF), std::nullopt, 0x0000FF);
  drawing::Bitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromBytes(composed));
  EXPECT_EQ(bitmap.GetWidth(), 400u);
  EXPECT_EQ(bitmap.GetHeight(), 100u);
  const auto red = [&](int x, int y) { return (bitmap.GetPixel(x, y) >> 16) & 0xFF; };
  // Green shows the fade: the colour 0x0000FF is red in COLORREF order, so from white to it green
  // falls from 255 towards 0 while red stays at 255.
  const auto green = [&](int x, int y) { return (bitmap.GetPixel(x, y) >> 8) & 0xFF; };
  EXPECT_EQ(red(10, 0), 255u);
  EXPECT_LT(green(10, 99), 30u) << "the bottom row is the colour";
  EXPECT_LT(green(10, 60), green(10, 20)) << "the fade reaches above the picture's middle";
  EXPECT_LT(green(399, 5), 30u) << "the right edge is the colour";
  // The right band starts at 400 - 120 = 280, so x 200 lies outside it; the top row is read
  // because the bottom fade is weakest there.
  EXPECT_GT(green(200, 0), green(399, 0) + 100) << "left of the right band";
  // Mode 0 fades the left instead.
  drawing::Bitmap left;
  ASSERT_TRUE(left.LoadFromBytes(skin::ComposeSkinPicture(SolidPicture(400, 100, 0xFFFFFFFF), std::nullopt, 0x0000FF, 0)));
  EXPECT_LT((left.GetPixel(0, 5) >> 8) & 0xFF, 30u);
  EXPECT_GT((left.GetPixel(399, 0) >> 8) & 0xFF, ((left.GetPixel(0, 0) >> 8) & 0xFF) + 100);
  EXPECT_TRUE(skin::ComposeSkinPicture(drawing::Bytes{9, 9}, std::nullopt, 0).empty()) << "no picture";
}

}  // namespace
