// The shared painting helpers: colour conversion, the rounded path's radius clamp, the captured
// background of a control (on the window, in a tinted panel, a group box, outside any skinned
// window) and the memory-DC table that holds the captures.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "drawing/graphics_path.h"
#include "skin/memory_dc_table.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"
#include "skin_test_env.h"

namespace {

// A COLORREF holds red in its low byte and an ARGB holds blue there, so 0x00112233 with alpha 128
// becomes 0x80332211. The cases also pin that the colour's own top byte is dropped, that colour
// bits survive alpha 0, and that an alpha of 0x1FF ends as 0xFF.
TEST(ColorRefToArgb, PutsTheAlphaOnTopAndSwapsRedAndBlue) {
  const struct {
    COLORREF color;
    int alpha;
    drawing::ARGB expected;
  } cases[] = {
      {0x00112233, 128, 0x80332211}, {0x00112233, 255, 0xFF332211}, {0xFF112233, 255, 0xFF332211},
      {0x000000FF, 0, 0x00FF0000},   {0x00FFFFFF, 0x1FF, 0xFFFFFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(skin::ColorRefToArgb(c.color, c.alpha), c.expected) << std::hex << c.color;
  EXPECT_EQ(skin::ColorRefToArgb(0x00112233), 0xFF332211u) << "alpha 255 when none is given";
  int alpha = 0;
  // The way back splits the value: the alpha leaves through the pointer and the COLORREF's top
  // byte stays 0.
  EXPECT_EQ(skin::ArgbToColorRef(0x80332211, &alpha), 0x00112233u);
  EXPECT_EQ(alpha, 128);
}

// The path's first point shows which radius was really used, as it lies at 200 - radius / 2. So -5
// is raised to 1 and gives 199.5, while 250 is cut to 100 and gives 150.
TEST(BuildRoundRectPath, ClampsTheRadiusInto1To100) {
  // The first arc starts at the top middle of its box, half a radius left of the right edge.
  const struct {
    int radius;
    float firstX;
  } cases[] = {{0, 199.5f}, {-5, 199.5f}, {1, 199.5f}, {20, 190}, {100, 150}, {250, 150}};
  for (const auto& c : cases) {
    drawing::GraphicsPath path;
    ASSERT_TRUE(path.Create());
    EXPECT_TRUE(skin::BuildRoundRectPath(path, 0, 0, 200, 300, c.radius));
    std::vector<drawing::PointF> points;
    ASSERT_TRUE(path.GetPoints(points));
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points.front().X, c.firstX, 0.01) << "radius " << c.radius;
    EXPECT_NEAR(points.front().Y, 0, 0.01);
    path.Delete();
  }
}

// A skinned window with a rendered surface whose pixels are all different, so a capture taken
// from the wrong place shows at once.
class Capture : public skintest::SkinTablesTest {
 protected:
  // The order matters: the base class prepares the tables, the skin is initialised before it takes
  // the window, and PaintWindow must have rendered the surface before its bitmap can be fetched
  // from the window's property.
  void SetUp() override {
    skintest::SkinTablesTest::SetUp();
    skin_.Initialize();
    window_ = skintest::MakeTopWindow(320, 200, 50, 50);
    skin_.AttachWindow(window_);
    record_ = skin::RecordOfWindow(window_);
    ASSERT_NE(record_, nullptr);
    skin_.PaintWindow(skin::FindWindowRecord(window_), nullptr, false);
    // Opaque pixels written straight into the surface's DIB (GDI would leave their alpha at 0).
    DIBSECTION section{};
    ASSERT_NE(GetObjectA(GetPropA(window_, skin::prop::Ck_wtjbdx), sizeof section, &section), 0);
    auto* bits = static_cast<uint32_t*>(section.dsBm.bmBits);
    ASSERT_NE(bits, nullptr);
    // GDI may still hold batched drawing for this bitmap. Without the flush, the painting above
    // could land on top of the pixels written next.
    GdiFlush();
    // Red carries x, green y and blue a mix of both: (40, 60) becomes 0xFF283CCC. The bounds and
    // the row length of 320 repeat the size given to MakeTopWindow, so change them together.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x)
        bits[y * 320 + x] = 0xFF000000u | (uint32_t(x % 256) << 16) | (uint32_t(y) << 8) | uint32_t((x * 7 + y * 3) % 256);
  }
  // The window goes first, while the tables and the skin object behind its window procedure still
  // exist.
  void TearDown() override {
    DestroyWindow(window_);
    skintest::SkinTablesTest::TearDown();
  }
  // Expected colours are read back through the record's DC, so they are COLORREFs like those
  // GetPixel returns for a capture. The coordinates count from the window's top left.
  COLORREF Surface(int x, int y) { return GetPixel(record_->WindowDC, x, y); }
  // Writes the panel entry straight into the record instead of going through the skin's setters,
  // so a test controls exactly the colour, alpha and kind that the capture will see.
  int AddPanel(HWND panel, COLORREF color, uint8_t alpha, bool groupBox) {
    skin::PanelEntry entry;
    entry.Handle = panel;
    entry.Color = color;
    entry.Alpha = alpha;
    entry.IsGroupBox = groupBox ? 1 : 0;
    entry.OwnBackground = 1;
    return record_->Panels.Append(entry);
  }

  skin::SkinWindow skin_;
  HWND window_ = nullptr;
  skin::WindowRecord* record_ = nullptr;
};

// Mixes one channel with truncating integer division: alpha 0 gives under, 255 gives over, and
// under 100 with over 255 at alpha 128 gives 45340 / 255 = 177.
int Blend(int under, int over, int alpha) { return (under * (255 - alpha) + over * alpha) / 255; }

// Compares channel by channel because the real blending may round differently from Blend. The
// checks don't stop at the first failure, so one bad pixel reports every channel that is off.
void ExpectNear(COLORREF actual, COLORREF expected, int tolerance, const char* where) {
  EXPECT_LE(std::abs(GetRValue(actual) - GetRValue(expected)), tolerance) << where << std::hex << " " << actual;
  EXPECT_LE(std::abs(GetGValue(actual) - GetGValue(expected)), tolerance) << where << std::hex << " " << actual;
  EXPECT_LE(std::abs(GetBValue(actual) - GetBValue(expected)), tolerance) << where << std::hex << " " << actual;
}

TEST_F(Capture, AControlOnTheWindowGetsTheSkinUnderIt) {
  HWND button = skintest::MakeChild(window_, "BUTTON", 40, 60, 50, 20);
  // Counts are compared with this starting value, so the test doesn't depend on how many DCs the
  // table already holds.
  const int held = skin::MemoryDCCount();
  HDC dc = skin::CaptureBackground(button, RECT{0, 0, 50, 20});
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(skin::MemoryDCCount(), held + 1);
  for (int y = 0; y < 20; y += 3)
    for (int x = 0; x < 50; x += 7) ASSERT_EQ(GetPixel(dc, x, y), Surface(40 + x, 60 + y)) << x << "," << y;
  // A part of the control: the area's offset counts.
  HDC part = skin::CaptureBackground(button, RECT{10, 5, 30, 15});
  // The area starts at (10, 5) in a button at (40, 60), hence (50, 65). It is 20 by 10 pixels, so
  // its last pixel (19, 9) lies at (69, 74).
  EXPECT_EQ(GetPixel(part, 0, 0), Surface(50, 65));
  EXPECT_EQ(GetPixel(part, 19, 9), Surface(69, 74));
  EXPECT_EQ(skin::ReleaseMemoryDC(part), 1);
  EXPECT_EQ(skin::ReleaseMemoryDC(dc), 1);
  // The first release took the DC out of the table, so the second finds nothing to free and
  // reports 0.
  EXPECT_EQ(skin::ReleaseMemoryDC(dc), 0) << "released twice";
  EXPECT_EQ(skin::ReleaseMemoryDC(nullptr), 0);
  EXPECT_EQ(skin::MemoryDCCount(), held);
}

TEST_F(Capture, AControlInATintedPanelGetsTheSkinUnderThePanelsColour) {
  HWND panel = skintest::MakeChild(window_, "Static", 20, 30, 200, 120);
  HWND inside = skintest::MakeChild(panel, "BUTTON", 10, 15, 40, 20);
  AddPanel(panel, 0x00FF00, 128, false);
  HDC dc = skin::CaptureBackground(inside, RECT{0, 0, 40, 20});
  ASSERT_NE(dc, nullptr);
  for (int y = 0; y < 20; y += 6)
    for (int x = 0; x < 40; x += 9) {
      // The offsets add up through both parents: 20 + 10 across and 30 + 15 down. At x = y = 0 the
      // skin is (30, 45, 89), which half-covered with green becomes about (14, 150, 44).
      const COLORREF under = Surface(30 + x, 45 + y);
      ExpectNear(GetPixel(dc, x, y),
                 RGB(Blend(GetRValue(under), 0, 128), Blend(GetGValue(under), 255, 128), Blend(GetBValue(under), 0, 128)),
                 3, "tinted");
    }
  skin::ReleaseMemoryDC(dc);

  // The same panel without a colour: the skin alone.
  record_->Panels.At(2).Color = 0;
  // Colour 0 means no tint, even though the entry's alpha is still 128, so the pixel must match
  // the skin exactly. The button's pixel (5, 5) is (35, 50) on the window.
  dc = skin::CaptureBackground(inside, RECT{0, 0, 40, 20});
  EXPECT_EQ(GetPixel(dc, 5, 5), Surface(35, 50));
  skin::ReleaseMemoryDC(dc);
}

TEST_F(Capture, AColouredGroupBoxFillsOnlyItsRoundedFrameArea) {
  HWND group = skintest::MakeChild(window_, "BUTTON", 30, 40, 160, 100, BS_GROUPBOX);
  // As a COLORREF, 0x0000FF is pure red. Alpha 255 covers the skin completely, so the expected
  // colour needs no blending.
  AddPanel(group, 0x0000FF, 255, true);
  HDC dc = skin::CaptureBackground(group, RECT{0, 0, 160, 100});
  ASSERT_NE(dc, nullptr);
  // The samples keep to the middle column, x = 80, well away from the rounded corners.
  EXPECT_EQ(GetPixel(dc, 80, 2), Surface(110, 42)) << "above y = 5: untouched";
  ExpectNear(GetPixel(dc, 80, 50), RGB(255, 0, 0), 1, "inside: the colour");
  // The frame area is 6 rows shorter than the box and starts at y = 5: its last row is 98.
  ExpectNear(GetPixel(dc, 80, 97), RGB(255, 0, 0), 1, "near the bottom: the colour");
  EXPECT_EQ(GetPixel(dc, 80, 99), Surface(110, 139)) << "the last row: untouched";
  skin::ReleaseMemoryDC(dc);
}

// At exit the table's DCs still held are released with their bitmaps, not dropped as a list.
TEST_F(Capture, FreeingTheTableReleasesTheDCsStillHeld) {
  HWND button = skintest::MakeChild(window_, "BUTTON", 40, 60, 50, 20);
  HDC dc = skin::CaptureBackground(button, RECT{0, 0, 50, 20});
  ASSERT_NE(dc, nullptr);
  // The bitmap has to be fetched now, since a deleted DC can no longer name it.
  HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  ASSERT_NE(GetObjectType(bitmap), 0u);
  skin::FreeMemoryDCTable();
  EXPECT_EQ(skin::gMemoryDCTable, nullptr);
  // GetObjectType gives 0 for a dead handle. It is asked before any other GDI object is created,
  // because a new object could reuse the handle value.
  EXPECT_EQ(GetObjectType(dc), 0u) << "the DC was left";
  EXPECT_EQ(GetObjectType(bitmap), 0u) << "its bitmap was left";
  skin::gMemoryDCTable = new skin::MemoryDCTable();  // for the fixture's own tear-down
}

TEST_F(Capture, AControlOfAWindowThatIsNotSkinnedGetsNothing) {
  HWND plain = skintest::MakeTopWindow(100, 100, 600, 50);
  HWND button = skintest::MakeChild(plain, "BUTTON", 5, 5, 40, 20);
  const int held = skin::MemoryDCCount();
  // The window was never attached, so there is no surface to copy from. The unchanged count shows
  // that a refused capture leaves nothing for the caller to release.
  EXPECT_EQ(skin::CaptureBackground(button, RECT{0, 0, 40, 20}), nullptr);
  EXPECT_EQ(skin::MemoryDCCount(), held) << "a DC was left in the table";
  EXPECT_EQ(skin::MakeVeiledBackground(button), nullptr);
  DestroyWindow(plain);
}

TEST_F(Capture, TheVeiledBackgroundIsTheSkinUnderWhite) {
  HWND edit = skintest::MakeChild(window_, "Edit", 100, 100, 60, 24, WS_BORDER);
  // Finds where the client area starts inside the window, taking the border to be equally thick on
  // opposite sides. With a one-pixel border, 60 by 24 leaves 58 by 22, so both offsets are 1.
  const RECT framed = [&] {
    RECT w, c;
    GetWindowRect(edit, &w);
    GetClientRect(edit, &c);
    const int left = ((w.right - w.left) - c.right) / 2, top = ((w.bottom - w.top) - c.bottom) / 2;
    return RECT{left, top, left + c.right, top + c.bottom};
  }();
  HBITMAP veiled = skin::MakeVeiledBackground(edit);
  ASSERT_NE(veiled, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, veiled);
  // The bitmap covers the client area only, so the border offset is added: with a one-pixel
  // border, its pixel (3, 2) lies over (104, 103) of the surface.
  const COLORREF under = Surface(100 + framed.left + 3, 100 + framed.top + 2);
  ExpectNear(GetPixel(dc, 3, 2),
             RGB(Blend(GetRValue(under), 255, skin::VeilAlpha), Blend(GetGValue(under), 255, skin::VeilAlpha),
                 Blend(GetBValue(under), 255, skin::VeilAlpha)),
             3, "veiled");
  // The bitmap belongs to the caller and can't be deleted while it is selected into a DC, so the
  // old one goes back first.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(veiled);
}

}  // namespace
