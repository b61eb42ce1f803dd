// The full repaint, read back from the window surface: the rounded region and the magenta
// corners outside it, the fill and border colours, the skin picture by placement style, a caption
// button's face at hover alpha 240 and clean again at 0, the title inside its rectangle, the
// status panels' places, and the repaint from the cache on WM_PAINT.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/image_formats.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"
#include "skin_test_env.h"

namespace {

constexpr COLORREF kFill = RGB(40, 90, 160);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr int kWidth = 400, kHeight = 300;

// A 100 x 40 PNG: its left half red, its right half blue (mirrored copies show blue first).
drawing::Bytes HalvesPicture() {
  drawing::Bitmap bitmap;
  bitmap.Create(100, 40);
  drawing::Graphics graphics;
  graphics.CreateFromImage(bitmap);
  drawing::SolidBrush red, blue;
  red.Create(0xFFFF0000);
  blue.Create(0xFF0000FF);
  graphics.FillRectangle(red, 0, 0, 50, 40);
  graphics.FillRectangle(blue, 50, 0, 50, 40);
  graphics.Delete();
  red.Delete();
  blue.Delete();
  return bitmap.SaveToBytes(drawing::kImageFormatPng);
}

bool Near(COLORREF a, COLORREF b, int tolerance = 3) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

COLORREF Blend(COLORREF under, COLORREF over, int alpha) {
  const auto mix = [alpha](int u, int o) { return (u * (255 - alpha) + o * alpha) / 255; };
  return RGB(mix(GetRValue(under), GetRValue(over)), mix(GetGValue(under), GetGValue(over)),
             mix(GetBValue(under), GetBValue(over)));
}

class Painting : public skintest::SkinTablesTest {
 protected:
  void SetUp() override {
    skintest::SkinTablesTest::SetUp();
    skin_.Initialize();
    skin_.SetSkinPicture(std::nullopt, std::nullopt, kFill);  // a colour alone: no skin picture
  }
  void TearDown() override {
    if (window_) DestroyWindow(window_);
    skin::CaptionPicture.clear();
    skintest::SkinTablesTest::TearDown();
  }
  // Attaches a fresh window and renders it without showing.
  void Dress(const skin::AttachOptions& options, DWORD style = WS_POPUP | WS_VISIBLE, int width = kWidth,
             int height = kHeight, const char* title = "") {
    if (window_) DestroyWindow(window_);
    window_ = skintest::MakeTopWindow(width, height, 60, 60, style);
    SetWindowTextA(window_, title);
    skin_.AttachWindow(window_, options);
    Paint();
  }
  void Paint() { skin_.PaintWindow(Position(), nullptr, false); }
  int Position() { return skin::FindWindowRecord(window_); }
  skin::WindowRecord& Record() { return *skin::RecordOfWindow(window_); }
  // Pixels read straight from the surface's DIB (GetPixel is slow under wine).
  COLORREF At(int x, int y) {
    DIBSECTION section{};
    GetObjectA(GetPropA(window_, skin::prop::Ck_wtjbdx), sizeof section, &section);
    GdiFlush();
    const auto* row = static_cast<const uint8_t*>(section.dsBm.bmBits) + y * section.dsBm.bmWidthBytes;
    const uint8_t* p = row + 4 * x;
    return RGB(p[2], p[1], p[0]);
  }
  std::vector<COLORREF> Box(int x, int y, int w, int h) {
    std::vector<COLORREF> pixels;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) pixels.push_back(At(i, j));
    return pixels;
  }

  skin::SkinWindow skin_;
  HWND window_ = nullptr;
};

TEST_F(Painting, TheCornersLieOutsideTheRoundedRegionAndStayMagenta) {
  Dress(skin::AttachOptions());
  EXPECT_EQ(At(0, 0), kMagenta);
  EXPECT_EQ(At(kWidth - 1, 0), kMagenta);
  EXPECT_EQ(At(0, kHeight - 1), kMagenta);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(window_, region), ERROR);
  EXPECT_FALSE(PtInRegion(region, 0, 0));
  EXPECT_FALSE(PtInRegion(region, kWidth - 1, kHeight - 1));
  EXPECT_TRUE(PtInRegion(region, kWidth / 2, kHeight / 2));
  EXPECT_TRUE(PtInRegion(region, kWidth / 2, 0));
  DeleteObject(region);
}

TEST_F(Painting, FillsWithTheCaptionColourInsideTheDoubleBorder) {
  Dress(skin::AttachOptions());
  EXPECT_EQ(At(kWidth / 2, kHeight / 2), kFill);
  // The outer line is black at 180, the inner one white at 180, along the bottom edge.
  const COLORREF dark = Blend(kFill, RGB(0, 0, 0), 180), light = Blend(kFill, RGB(255, 255, 255), 180);
  bool sawDark = false, sawLight = false;
  for (int y = kHeight - 3; y < kHeight; ++y) {
    sawDark = sawDark || Near(At(kWidth / 2, y), dark);
    sawLight = sawLight || Near(At(kWidth / 2, y), light);
  }
  EXPECT_TRUE(sawDark) << "no outer line";
  EXPECT_TRUE(sawLight) << "no inner line";

  // Without an active caption there is no border.
  skin::AttachOptions inactive;
  inactive.captionActive = 0;
  Dress(inactive);
  for (int y = kHeight - 3; y < kHeight - 1; ++y) EXPECT_EQ(At(kWidth / 2, y), kFill);
}

TEST_F(Painting, TheCaptionGlossBrightensTheCaptionStripOnly) {
  skin::AttachOptions options;
  options.captionGloss = 1;
  options.captionHeight = 60;
  Dress(options);
  const COLORREF top = At(kWidth / 2 - 60, 4), middle = At(kWidth / 2 - 60, 30), below = At(kWidth / 2, 100);
  EXPECT_GT(GetRValue(top), GetRValue(middle));
  EXPECT_GT(GetRValue(middle), GetRValue(kFill));
  EXPECT_EQ(below, kFill);
}

struct PlacementCase {
  int style;
  const char* what;
  struct Probe {
    int x, y;
    COLORREF color;
  } probes[4];
};

const PlacementCase kPlacements[] = {
    // Styles 0 and 1 show the picture composed: its right (style 0) or left (style 1) 30 columns
    // and its bottom 30 rows fade into the caption colour, so the probes stay clear of those.
    {0, "top left", {{10, 5, RGB(255, 0, 0)}, {60, 5, RGB(0, 0, 255)}, {150, 20, kFill}, {10, 60, kFill}}},
    {1, "right", {{340, 5, RGB(255, 0, 0)}, {390, 5, RGB(0, 0, 255)}, {200, 20, kFill}, {310, 60, kFill}}},
    {2, "centred", {{160, 150, RGB(255, 0, 0)}, {240, 150, RGB(0, 0, 255)}, {100, 150, kFill}, {200, 200, kFill}}},
    {3, "stretched", {{100, 150, RGB(255, 0, 0)}, {300, 150, RGB(0, 0, 255)}, {100, 290, RGB(255, 0, 0)}, {300, 8, RGB(0, 0, 255)}}},
    // Tiles from the left, every second one mirrored: plain, mirrored, plain, mirrored.
    {4, "tiled", {{10, 20, RGB(255, 0, 0)}, {110, 20, RGB(0, 0, 255)}, {160, 20, RGB(255, 0, 0)}, {310, 20, RGB(0, 0, 255)}}},
    {7, "unknown style", {{10, 20, kFill}, {60, 20, kFill}, {310, 20, kFill}, {200, 150, kFill}}},
};

class Placement : public Painting, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, PutsTheSkinPictureWhereItsStyleSays) {
  const PlacementCase& c = GetParam();
  skin_.SetSkinPicture(std::nullopt, HalvesPicture(), kFill, std::nullopt, c.style);
  skin::AttachOptions options;
  options.captionActive = 0;  // no border, caption or buttons over the picture
  Dress(options);
  for (const auto& probe : c.probes)
    EXPECT_TRUE(Near(At(probe.x, probe.y), probe.color, 2))
        << c.what << " at " << probe.x << "," << probe.y << ": " << std::hex << At(probe.x, probe.y);
}

INSTANTIATE_TEST_SUITE_P(Styles, Placement, ::testing::ValuesIn(kPlacements));

TEST_F(Painting, AWindowsOwnPictureTakesItsOwnStyleAndColour) {
  skin_.SetSkinPicture(std::nullopt, HalvesPicture(), kFill, std::nullopt, 0);
  skin::AttachOptions options;
  options.captionActive = 0;
  options.pictureBytes = HalvesPicture();
  options.pictureStyle = 3;
  Dress(options);
  EXPECT_TRUE(Near(At(100, 150), RGB(255, 0, 0), 2));
  EXPECT_TRUE(Near(At(300, 150), RGB(0, 0, 255), 2));
  // Its average colour is about half red, half blue.
  const COLORREF average = Record().PictureColor;
  EXPECT_NEAR(GetRValue(average), 127, 30);
  EXPECT_NEAR(GetBValue(average), 127, 30);
  EXPECT_EQ(GetGValue(average), 0);
}

TEST_F(Painting, ACaptionButtonFaceShowsAtHoverAlpha240AndIsCleanAt0) {
  Dress(skin::AttachOptions(), WS_POPUP | WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  skin::WindowRecord& record = Record();
  ASSERT_EQ(record.CaptionButtons.Count(), 3);
  for (int b = 1; b <= 3; ++b) {
    SCOPED_TRACE(b);
    const skin::CaptionButton& button = record.CaptionButtons.At(b);
    const int x = static_cast<int>(button.Rect.X - 1), y = static_cast<int>(button.Rect.Y);
    const std::vector<COLORREF> resting = Box(x, y, button.Width, button.Height);
    drawing::Graphics none;
    skin_.PaintCaptionButton(Position(), b, none, false, 0, 240);
    const COLORREF face = At(x + 3, y + 3);  // clear of the glyph
    const COLORREF before = resting[3 * button.Width + 3];
    if (button.Kind == skin::kCloseButton) {
      EXPECT_GT(GetRValue(face), GetRValue(before) + 60) << "the close face is red";
    } else {
      // The theme colour 0xDDCA22: blue and green rise, red hardly.
      EXPECT_GT(GetBValue(face), GetBValue(before) + 20);
      EXPECT_GT(GetGValue(face), GetGValue(before) + 40);
    }
    EXPECT_NE(Box(x, y, button.Width, button.Height), resting);
    skin_.PaintCaptionButton(Position(), b, none, false, 0, 0);
    EXPECT_EQ(Box(x, y, button.Width, button.Height), resting) << "alpha 0 is not the resting look";
  }
}

TEST_F(Painting, ThePressedLookDiffersAndTheRestingLookComesBack) {
  Dress(skin::AttachOptions());
  const skin::CaptionButton button = Record().CaptionButtons.At(1);
  const int x = static_cast<int>(button.Rect.X - 1), y = static_cast<int>(button.Rect.Y);
  const std::vector<COLORREF> resting = Box(x, y, button.Width, button.Height);
  drawing::Graphics none;
  skin_.PaintCaptionButton(Position(), 1, none, false, 1);
  EXPECT_GT(GetRValue(At(x + 3, y + 2)), GetRValue(resting[2 * button.Width + 3]) + 60) << "pressed close is red";
  skin_.PaintCaptionButton(Position(), 1, none, false);
  EXPECT_EQ(Box(x, y, button.Width, button.Height), resting);
  skin_.PaintCaptionButton(Position(), 0, none, false);  // button 0 paints nothing
  EXPECT_EQ(Box(x, y, button.Width, button.Height), resting);
}

TEST_F(Painting, TheTitleIsDrawnInsideItsRectangle) {
  Dress(skin::AttachOptions(), WS_POPUP | WS_VISIBLE, kWidth, kHeight, "");
  const std::vector<COLORREF> untitled = Box(0, 0, kWidth, 60);
  Dress(skin::AttachOptions(), WS_POPUP | WS_VISIBLE, kWidth, kHeight, "资源搜索标题");
  const std::vector<COLORREF> titled = Box(0, 0, kWidth, 60);
  // The layout rectangle is (29, 8) sized (client width - band width - 16) x 32; the halo may
  // reach one pixel beyond it.
  const int bandWidth = Record().ButtonBandWidth;
  const RECT allowed{29 - 1, 8 - 1, 29 + kWidth - bandWidth - 16 + 1, 8 + 32 + 1};
  int changed = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (titled[y * kWidth + x] == untitled[y * kWidth + x]) continue;
      ++changed;
      ASSERT_TRUE(x >= allowed.left && x < allowed.right && y >= allowed.top && y < allowed.bottom)
          << "title pixel outside its rectangle at " << x << "," << y;
    }
  EXPECT_GT(changed, 50) << "no title drawn";
}

TEST_F(Painting, WmSetTextRepaintsTheTitleOnItsOwn) {
  Dress(skin::AttachOptions(), WS_POPUP | WS_VISIBLE, kWidth, kHeight, "甲");
  const std::vector<COLORREF> first = Box(0, 0, kWidth, 60);
  const int below = At(kWidth / 2, 150);
  SetWindowTextA(window_, "乙乙乙");
  EXPECT_NE(Box(0, 0, kWidth, 60), first);
  SetWindowTextA(window_, "甲");
  EXPECT_EQ(Box(0, 0, kWidth, 60), first) << "the title area was not restored from the cache";
  EXPECT_EQ(static_cast<int>(At(kWidth / 2, 150)), below);
}

TEST_F(Painting, StatusPanelsLieWhereTheirWidthsPutThem) {
  skin::AttachOptions options;
  options.statusBarHeight = 22;
  options.statusPanelWidths = std::vector<int>{120, -1, 80};
  Dress(options, WS_POPUP | WS_VISIBLE, 500, 300);
  skin::WindowRecord& record = Record();
  ASSERT_EQ(record.StatusPanelRects.Count(), 3);
  const int xs[] = {3, 123, 497}, widths[] = {120, 374, 80};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(record.StatusPanelRects.At(i).X, xs[i - 1]) << i;
    EXPECT_EQ(record.StatusPanelRects.At(i).Width, widths[i - 1]) << i;
    EXPECT_EQ(record.StatusPanelRects.At(i).Y, 300 - 22 - 3 - 1) << i;
  }
  // The panels' white shading lies over the bar only.
  const int barY = 300 - 22 - 3 - 1;
  EXPECT_GT(GetRValue(At(200, barY + 2)), GetRValue(kFill));
  EXPECT_EQ(At(200, barY - 5), kFill);
  // A panel's text, set later, repaints that panel alone.
  const std::vector<COLORREF> bar = Box(0, barY, 500, 22);
  EXPECT_TRUE(skin_.SetStatusPanel(window_, 2, "就绪", std::nullopt, RGB(255, 255, 255)));
  const std::vector<COLORREF> after = Box(0, barY, 500, 22);
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 500; ++x)
      if (x < 123 || x >= 497) {
        ASSERT_EQ(after[y * 500 + x], bar[y * 500 + x]) << "outside panel 2 at " << x;
      }
  EXPECT_NE(after, bar) << "no text drawn";
  EXPECT_FALSE(skin_.SetStatusPanel(window_, 4, "x"));
  // The window grows: the -1 panel widens, the last moves right.
  SetWindowPos(window_, nullptr, 0, 0, 600, 300, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(record.StatusPanelRects.At(2).Width, 474);
  EXPECT_EQ(record.StatusPanelRects.At(3).X, 597);
}

// The message-owner window is 2 x 0: nothing to render, and nothing drawn into a DC without a
// surface. A window too narrow for its title gets its caption without one.
TEST_F(Painting, AWindowWithoutHeightOrRoomForItsTitleIsPaintedSafely) {
  Dress(skin::AttachOptions(), WS_POPUP | WS_VISIBLE, 2, 0, "标题");
  EXPECT_EQ(GetPropA(window_, skin::prop::Ck_wtjbdx), nullptr);
  EXPECT_EQ(Record().RepaintPending, 0);
  SendMessageA(window_, WM_SHOWWINDOW, 1, 0);
  SetWindowTextA(window_, "新标题");
  Dress(skin::AttachOptions(), WS_POPUP | WS_VISIBLE, 50, 40, "很长的标题");
  EXPECT_NE(GetPropA(window_, skin::prop::Ck_wtjbdx), nullptr);
  SetWindowTextA(window_, "另一个标题");
  EXPECT_EQ(At(25, 20), At(25, 21)) << "a title was drawn where there is no room";
}

TEST_F(Painting, AFirstPaintRendersAndALaterOneCopiesTheSurface) {
  Dress(skin::AttachOptions());
  skin::WindowRecord& record = Record();
  record.RepaintPending = 1;
  SendMessageA(window_, WM_PAINT, 0, 0);
  EXPECT_EQ(record.RepaintPending, 0);
  HGDIOBJ surface = GetPropA(window_, skin::prop::Ck_wtjbdx);
  InvalidateRect(window_, nullptr, FALSE);
  SendMessageA(window_, WM_PAINT, 0, 0);
  EXPECT_EQ(GetPropA(window_, skin::prop::Ck_wtjbdx), surface) << "an uncovering paint rendered anew";
  record.Minimized = 1;
  record.RepaintPending = 1;
  SendMessageA(window_, WM_PAINT, 0, 0);
  EXPECT_EQ(record.RepaintPending, 1) << "a minimised window painted";
}

}  // namespace
