// The static family: kinds and image placements from the style bits, images drawn where their
// placement says, the halo text in black whatever the text colour, and statics with nothing of
// their own painted by their own procedure into the captured background.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "controls_test_env.h"
#include "skin/controls/control_families.h"
#include "skin/controls/static_family.h"
#include "skin/window_properties.h"

namespace {

using controltest::Brightness;
using skin::GetIntProperty;

// The tests place static controls on a host window, attach them all with AttachStatics, and then
// either look up their entries in the owner's record or paint them and read pixels back. Images
// and sizes are set before the attach, and painting comes after it. Pixels that a control should
// leave alone are compared with the captured background for exact equality, while drawn images are
// recognised by their red. Bitmaps made by the helpers are shared through objects_ and live until
// TearDown.
const COLORREF kRed = RGB(255, 0, 0);

class StaticFamily : public controltest::HostedControlsTest {
 protected:
  void TearDown() override {
    for (HGDIOBJ object : objects_) DeleteObject(object);
    HostedControlsTest::TearDown();
  }
  // Returns null for a control that was never attached. The result points into the record's own
  // list, so use it before anything changes that list.
  const skin::StaticEntry* EntryOf(HWND control) {
    for (const skin::StaticEntry& e : record().Statics)
      if (e.Handle == control) return &e;
    return nullptr;
  }
  // A w x h bitmap of one colour (kept until the test ends).
  HBITMAP SolidBitmap(int width, int height, COLORREF color) {
    HDC screen = GetDC(nullptr);
    // The bitmap is made to match the screen DC, because a new memory DC holds a monochrome bitmap
    // and one made to match it would lose the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(color);
    RECT r{0, 0, width, height};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    // The bitmap must leave this DC before another can select it, as a bitmap fits into only one
    // DC at a time.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    objects_.push_back(bitmap);
    return bitmap;
  }
  HICON SolidIcon(int size, COLORREF color) {
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = SolidBitmap(size, size, color);
    // Black in the mask means opaque, so the whole square shows the icon's colour.
    info.hbmMask = SolidBitmap(size, size, RGB(0, 0, 0));
    // CreateIconIndirect copies both bitmaps; the originals still belong to the fixture and are
    // deleted with objects_.
    HICON icon = CreateIconIndirect(&info);
    icons_.push_back(icon);
    return icon;
  }
  std::vector<HGDIOBJ> objects_;
  std::vector<HICON> icons_;
};

bool IsRed(COLORREF c) { return controltest::ColorDistance(c, kRed) <= 2; }

TEST(StaticText, BlankTextHasOnlySpaces) {
  struct Case {
    const char* text;
    bool blank;
  };
  // Empty text counts as blank, one-byte and full-width spaces may be mixed, and a tab counts as
  // text.
  const Case cases[] = {{"", true},           {" ", true},        {"\xA1\xA1", true},         {" \xA1\xA1  ", true},
                        {"\t", false},        {"a", false},       {"\xD6\xD0", false},        {" \xD6\xD0 ", false},
                        // 啊 (B0 A1) then a full-width space: the A1 A1 inside is no space.
                        {"\xB0\xA1\xA1\xA1", false}};
  for (const Case& c : cases) EXPECT_EQ(skin::IsBlankText(c.text), c.blank) << c.text;
}

TEST_F(StaticFamily, KindAndImagePlacementComeFromTheStyleBits) {
  struct Case {
    DWORD style;
    int kind;
    int align;
  };
  // When several placement bits are set, SS_REALSIZECONTROL (3) and SS_CENTERIMAGE (2) each win
  // over SS_RIGHTJUST (1). Text statics keep 0 even with SS_CENTERIMAGE, and frame, simple and
  // metafile styles are filed under the icon kind.
  const Case cases[] = {
      {SS_LEFT, skin::kTextStatic, 0},
      {SS_CENTER | SS_CENTERIMAGE, skin::kTextStatic, 0},
      {SS_RIGHT, skin::kTextStatic, 0},
      {SS_ETCHEDHORZ, skin::kTextStatic, 0},
      {SS_ICON, skin::kIconStatic, 0},
      {SS_ICON | SS_CENTERIMAGE, skin::kIconStatic, 2},
      {SS_ICON | SS_REALSIZECONTROL, skin::kIconStatic, 3},
      {SS_ICON | SS_RIGHTJUST, skin::kIconStatic, 1},
      {SS_ICON | SS_CENTERIMAGE | SS_RIGHTJUST, skin::kIconStatic, 2},
      {SS_BITMAP, skin::kBitmapStatic, 0},
      {SS_BITMAP | SS_RIGHTJUST, skin::kBitmapStatic, 1},
      {SS_BITMAP | SS_REALSIZECONTROL | SS_RIGHTJUST, skin::kBitmapStatic, 3},
      {SS_BLACKFRAME, skin::kIconStatic, 0},
      {SS_SIMPLE, skin::kIconStatic, 0},
      {SS_ENHMETAFILE, skin::kIconStatic, 0},
  };
  std::vector<HWND> statics;
  // Five statics go in a row, with steps of 60 and 40 that leave gaps between them: case 7 sits in
  // column 2 of row 1, at (125, 45).
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    statics.push_back(Child("Static", 5 + static_cast<int>(i % 5) * 60, 5 + static_cast<int>(i / 5) * 40, 50, 30,
                            cases[i].style, "文"));
  skin::AttachStatics(ownerIndex(), host());
  for (size_t i = 0; i < statics.size(); ++i) {
    SCOPED_TRACE("style " + std::to_string(cases[i].style));
    const skin::StaticEntry* entry = EntryOf(statics[i]);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Kind, cases[i].kind);
    EXPECT_EQ(entry->ImageAlign, cases[i].align);
    EXPECT_EQ(GetIntProperty(statics[i], skin::prop::Hw_FuID), ownerIndex());
    EXPECT_EQ(GetWindowLongPtrA(statics[i], GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(skin::StaticWindowProcEntry));
    // The font fields are expected for image statics too, not just for text.
    EXPECT_FALSE(entry->FontName.empty());
    EXPECT_GT(entry->FontSize, 0);
  }
  EXPECT_EQ(record().Statics.Count(), static_cast<int>(statics.size()));
  // Attaching the same host again must add no second entry, so the count stays at 15.
  skin::AttachStatics(ownerIndex(), host());
  EXPECT_EQ(record().Statics.Count(), static_cast<int>(statics.size()));
}

TEST_F(StaticFamily, BitmapsAreDrawnWhereTheirPlacementSays) {
  struct Case {
    DWORD style;
    int left, top;  // where the 10 x 10 bitmap lands in a 40 x 40 static; -1: stretched
  };
  // The free space is 40 - 10 = 30 pixels each way: all of it lies before a right-justified bitmap
  // and half of it, 15, before a centred one.
  const Case cases[] = {{SS_BITMAP, 0, 0},
                        {SS_BITMAP | SS_RIGHTJUST, 30, 30},
                        {SS_BITMAP | SS_CENTERIMAGE, 15, 15},
                        {SS_BITMAP | SS_REALSIZECONTROL, -1, -1}};
  std::vector<HWND> statics;
  for (size_t i = 0; i < 4; ++i) {
    HWND s = Child("Static", 10 + static_cast<int>(i) * 60, 20, 40, 40, cases[i].style);
    SendMessageA(s, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(SolidBitmap(10, 10, kRed)));
    // The system may have fitted the control to the bitmap.
    SetWindowPos(s, nullptr, 0, 0, 40, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    statics.push_back(s);
  }
  skin::AttachStatics(ownerIndex(), host());
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("style " + std::to_string(cases[i].style));
    controltest::PaintNow(statics[i]);
    // The two points together rule out the other placements: a bitmap at the top left misses (20,
    // 20), a centred one misses (0, 0), and one at the bottom right misses both.
    if (cases[i].left < 0) {
      EXPECT_TRUE(IsRed(PixelAt(statics[i], 0, 0)));
      EXPECT_TRUE(IsRed(PixelAt(statics[i], 20, 20)));
      continue;
    }
    const int l = cases[i].left, t = cases[i].top;
    EXPECT_TRUE(IsRed(PixelAt(statics[i], l, t))) << controltest::Hex(PixelAt(statics[i], l, t));
    EXPECT_TRUE(IsRed(PixelAt(statics[i], l + 9, t + 9)));
    // Outside the bitmap: the captured background, exactly.
    const int ox = l == 0 ? 20 : 5, oy = t == 0 ? 20 : 5;
    EXPECT_EQ(PixelAt(statics[i], ox, oy), BackgroundAt(statics[i], ox, oy));
  }
}

TEST_F(StaticFamily, IconsAreDrawnAtTheTopLeftOrStretched) {
  const int iconSize = GetSystemMetrics(SM_CXICON);
  // With 20 pixels to spare, a truly centred icon would start at 10 and leave (1, 1) as
  // background, so the probes below tell the corner from the centre.
  const int side = iconSize + 20;
  HWND centred = Child("Static", 10, 10, side, side, SS_ICON | SS_CENTERIMAGE | SS_REALSIZEIMAGE);
  HWND stretched = Child("Static", 120, 10, side, side, SS_ICON | SS_REALSIZECONTROL);
  for (HWND s : {centred, stretched}) {
    SendMessageA(s, STM_SETICON, reinterpret_cast<WPARAM>(SolidIcon(iconSize, kRed)), 0);
    SetWindowPos(s, nullptr, 0, 0, side, side, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  skin::AttachStatics(ownerIndex(), host());
  controltest::PaintNow(centred);
  controltest::PaintNow(stretched);
  // A centred icon shows at its natural size in the top-left corner.
  EXPECT_TRUE(IsRed(PixelAt(centred, 1, 1)));
  EXPECT_TRUE(IsRed(PixelAt(centred, iconSize - 2, iconSize - 2)));
  EXPECT_EQ(PixelAt(centred, side - 3, side - 3), BackgroundAt(centred, side - 3, side - 3));
  EXPECT_TRUE(IsRed(PixelAt(stretched, side - 3, side - 3)));
}

// Only pure black counts, so strokes blended with the halo or the background are left out.
bool IsBlack(COLORREF c) { return c == RGB(0, 0, 0); }

TEST_F(StaticFamily, TextIsBlackWithAWhiteHaloInWhateverColourAndAlignment) {
  HWND label = Child("Static", 20, 20, 220, 24, SS_CENTER, "确定要退出吗");
  skin::AttachStatics(ownerIndex(), host());
  // Red is set as the text colour so that the count of red pixels can show that it is ignored.
  skin::SetIntProperty(label, skin::prop::Kj_Ztys, kRed);
  controltest::PaintNow(label);
  int black = 0, red = 0, halo = 0, blackRight = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 220; ++x) {
      const COLORREF c = PixelAt(label, x, y);
      if (IsBlack(c)) {
        ++black;
        // Centred in 220 pixels, a text wider than 60 would pass x 140, since (220 + 60) / 2 =
        // 140; black beyond that column would mean the alignment was obeyed.
        if (x > 140) ++blackRight;
      }
      if (IsRed(c)) ++red;
      // The comparison uses the background at the same pixel, so a part of the background that is
      // bright anyway is not counted as halo.
      if (Brightness(c) > Brightness(BackgroundAt(label, x, y)) + 120) ++halo;
    }
  }
  EXPECT_GT(black, 20);
  EXPECT_EQ(red, 0);
  EXPECT_GT(halo, 20);
  // Drawn from the left although the style centres it.
  EXPECT_EQ(blackRight, 0);
  EXPECT_EQ(PixelAt(label, 215, 1), BackgroundAt(label, 215, 1));
}

TEST_F(StaticFamily, StaticWithNothingOfItsOwnIsPaintedByItsOwnProcedureIntoTheBackground) {
  // An etched frame: the system draws the frame, the captured background shows inside it.
  HWND line = Child("Static", 20, 60, 200, 30, SS_ETCHEDFRAME, "");
  // No image is ever sent to this bitmap static, so it has nothing to draw and its middle must
  // match the background.
  HWND image = Child("Static", 20, 90, 40, 40, SS_BITMAP | SS_CENTERIMAGE);
  skin::AttachStatics(ownerIndex(), host());
  controltest::PaintNow(line);
  controltest::PaintNow(image);
  EXPECT_EQ(PixelAt(line, 100, 15), BackgroundAt(line, 100, 15));
  // The top edge must differ from the background; if the system's procedure had not run, the frame
  // would be missing and the check inside it would still pass.
  EXPECT_NE(PixelAt(line, 100, 0), BackgroundAt(line, 100, 0));
  EXPECT_EQ(PixelAt(image, 20, 20), BackgroundAt(image, 20, 20));
}

}  // namespace
