// Font, FontFamily and FontCollection.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drawing/font.h"
#include "drawing/font_family.h"
#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "gdiplus_test_env.h"

namespace drawing {
namespace flat {
namespace {
// Creates fonts from family names, device contexts, font handles and logfonts, then checks what
// families report about themselves and how installed families are listed. A Graphics on the same
// device context turns a GDI+ font back into a logfont, so its height can be compared with the GDI
// value that went in. Destroying a FontFamily does not release the native family; that takes an
// explicit Delete. LastStatus is read directly after the call it belongs to, because the next call
// may replace it.
GDIPLUS_FLAT(Status, GdipNewInstalledFontCollection, (GpFontCollection * *collection));
}  // namespace
}  // namespace flat
}  // namespace drawing

namespace {

using namespace drawing;

const char kSongTi[] = "宋体";
// Must name a face that is not installed, as the tests rely on the lookup failing.
const char kMissingFace[] = "没有这种字体 Vt";

// A memory DC with a GDI font of the given height selected into it.
class FontDc {
 public:
  // The object selected before is kept, because the font has to be selected out again before it
  // can be deleted.
  explicit FontDc(int height) {
    dc_ = CreateCompatibleDC(nullptr);
    font_ = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, kSongTi);
    old_ = SelectObject(dc_, font_);
  }
  ~FontDc() {
    // The order matters: the font leaves the device context first, since a GDI object must not be
    // deleted while it is selected.
    SelectObject(dc_, old_);
    DeleteObject(font_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

// Converts the font back through the graphics, whose resolution the conversion needs. A failed
// read is reported as a test failure but does not stop the caller. Negative results are character
// heights, as in GDI.
LONG LogFontHeight(const Font& font, const Graphics& graphics) {
  LOGFONTA logfont{};
  EXPECT_TRUE(font.GetLogFontA(&graphics, &logfont));
  return logfont.lfHeight;
}

TEST(FontTest, FromAFamilyNameWithStyleAndUnitLeftOut) {
  Font font;
  ASSERT_TRUE(font.CreateFromFamilyName(kSongTi, 9));
  // The style the face itself brings (the test prefix maps this face to a bold
  // one) plus nothing asked for.
  FontFamily family;
  ASSERT_TRUE(family.CreateFromName(kSongTi));
  Font regular;
  // Spells out the values the shorter call leaves out, so the two fonts must agree if the defaults
  // are regular style and UnitWorld.
  ASSERT_TRUE(regular.Create(family, 9, FontStyleRegular, UnitWorld));
  EXPECT_EQ(font.GetStyle(), regular.GetStyle());
  // Bold is missing from the mask because the mapped face may bring it by itself.
  EXPECT_EQ(font.GetStyle() & (FontStyleItalic | FontStyleUnderline | FontStyleStrikeout), 0);
  EXPECT_EQ(font.GetUnit(), UnitWorld);
  family.Delete();
  EXPECT_EQ(font.GetSize(), 9.0f);

  Font bold;
  ASSERT_TRUE(bold.CreateFromFamilyNameW(L"\u5B8B\u4F53", 12, FontStyleBold | FontStyleItalic, UnitPixel));
  EXPECT_EQ(bold.GetStyle() & (FontStyleBold | FontStyleItalic), FontStyleBold | FontStyleItalic);
  EXPECT_EQ(bold.GetUnit(), UnitPixel);
  EXPECT_GT(bold.GetHeightGivenDPI(96), 12.0f);
}

TEST(FontTest, MissingOrEmptyFamilyNameLeavesNoFont) {
  for (const char* name : {kMissingFace, "", static_cast<const char*>(nullptr)}) {
    Font font;
    EXPECT_FALSE(font.CreateFromFamilyName(name, 9)) << (name ? name : "(null)");
    EXPECT_EQ(font.GetHandle(), nullptr);
    // FontFamily::CreateFromName leaves FontFamilyNotFound for the same missing face; creating a
    // font by name ends with InvalidParameter for all three names.
    EXPECT_EQ(LastStatus(), InvalidParameter);
  }
  Font font;
  EXPECT_EQ(font.GetSize(), 0.0f);
  EXPECT_EQ(font.GetStyle(), 0);
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(FontTest, FromTheDeviceContextsFont) {
  FontDc selected(-16);
  Graphics graphics;
  ASSERT_TRUE(graphics.CreateFromHDC(selected.dc()));
  Font from_dc, from_null_hfont, from_null_logfont, from_null_logfontw;
  ASSERT_TRUE(from_dc.CreateFromDC(selected.dc()));
  // A null font handle or logfont must fall back to the font selected in the device context, so
  // all four routes end at the height of -16.
  ASSERT_TRUE(from_null_hfont.CreateFromHFont(selected.dc(), nullptr));
  ASSERT_TRUE(from_null_logfont.CreateFromLogfontA(selected.dc(), nullptr));
  ASSERT_TRUE(from_null_logfontw.CreateFromLogfontW(selected.dc(), nullptr));
  for (Font* font : {&from_dc, &from_null_hfont, &from_null_logfont, &from_null_logfontw}) {
    EXPECT_EQ(LogFontHeight(*font, graphics), -16);
  }
}

TEST(FontTest, FromAFontHandleOrALogfont) {
  FontDc selected(-12);
  Graphics graphics;
  ASSERT_TRUE(graphics.CreateFromHDC(selected.dc()));
  HFONT larger = CreateFontA(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, kSongTi);
  Font from_handle;
  ASSERT_TRUE(from_handle.CreateFromHFont(selected.dc(), larger));
  // The larger font was never selected into the device context, so reading -24 and not -12 shows
  // that the handle passed in wins over the selected font.
  EXPECT_EQ(LogFontHeight(from_handle, graphics), -24);
  EXPECT_EQ(from_handle.GetStyle() & FontStyleBold, FontStyleBold);

  LOGFONTW logfont{};
  logfont.lfHeight = -20;
  logfont.lfCharSet = GB2312_CHARSET;
  std::wcscpy(logfont.lfFaceName, L"\u5B8B\u4F53");
  Font from_logfont;
  ASSERT_TRUE(from_logfont.CreateFromLogfontW(selected.dc(), &logfont));
  LOGFONTW read{};
  ASSERT_TRUE(from_logfont.GetLogFontW(&graphics, &read));
  EXPECT_EQ(read.lfHeight, -20);
  DeleteObject(larger);  // the handle stayed the caller's
  // The GDI+ font must go on working after the GDI font it was made from is deleted.
  EXPECT_EQ(from_handle.GetSize() > 0, true);
}

TEST(FontTest, DefaultGuiFont) {
  Font font;
  ASSERT_TRUE(font.CreateFromDefaultGuiFont());
  EXPECT_GT(font.GetSize(), 0.0f);
}

TEST(FontTest, CloneFamilyAndHeight) {
  drawingtest::Canvas canvas(4, 4);
  Font font;
  ASSERT_TRUE(font.CreateFromFamilyName(kSongTi, 20, FontStyleRegular, UnitPixel));
  Font clone;
  ASSERT_TRUE(font.Clone(clone));
  // Clone gives the target a native font of its own, where copying would share the handle. That is
  // why the clone still answers after font.Delete().
  EXPECT_NE(clone.GetHandle(), font.GetHandle());
  font.Delete();
  EXPECT_EQ(clone.GetSize(), 20.0f);
  EXPECT_GT(clone.GetHeight(&canvas.graphics()), 20.0f);

  FontFamily family;
  ASSERT_TRUE(clone.GetFamily(family));
  EXPECT_FALSE(family.GetFamilyName().empty());
  EXPECT_TRUE(family.Delete());

  Font empty;
  Font target;
  EXPECT_FALSE(empty.Clone(target));
  EXPECT_EQ(target.GetHandle(), nullptr);
}

TEST(FontFamilyTest, NameMetricsAndStyles) {
  FontFamily family;
  ASSERT_TRUE(family.CreateFromName(kSongTi));
  std::string name = family.GetFamilyName();
  EXPECT_FALSE(name.empty());
  Bytes wide = family.GetFamilyNameW();
  // The buffer has a fixed size whatever the name's length: 32 wide characters of 2 bytes each
  // make 64. Bytes 62 and 63 are the last character, so both must be 0 for the text to be
  // terminated.
  ASSERT_EQ(wide.size(), 64u);
  EXPECT_EQ(WideToAnsi(reinterpret_cast<const wchar_t*>(wide.data())), name);
  EXPECT_EQ(wide[62], 0);
  EXPECT_EQ(wide[63], 0);

  EXPECT_TRUE(family.IsStyleAvailable(FontStyleRegular));
  uint32_t em = family.GetEmHeight(FontStyleRegular);
  uint32_t ascent = family.GetCellAscent(FontStyleRegular);
  uint32_t descent = family.GetCellDescent(FontStyleRegular);
  EXPECT_GT(em, 0u);
  EXPECT_GT(ascent, 0u);
  EXPECT_GT(descent, 0u);
  EXPECT_GE(family.GetLineSpacing(FontStyleRegular), ascent);

  Font font;
  ASSERT_TRUE(font.Create(family, 10, FontStyleUnderline, UnitPoint));
  EXPECT_EQ(font.GetStyle() & (FontStyleUnderline | FontStyleItalic), FontStyleUnderline);
  EXPECT_EQ(font.GetUnit(), UnitPoint);
  EXPECT_TRUE(family.Delete());
}

TEST(FontFamilyTest, EmptyFamilyAnswersZero) {
  FontFamily family;
  EXPECT_EQ(family.GetFamilyName(), "");
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // The buffer keeps its full size even without a family, so reading the fixed length stays within
  // it.
  EXPECT_EQ(family.GetFamilyNameW().size(), 64u);
  EXPECT_EQ(family.GetEmHeight(0), 0u);
  EXPECT_EQ(family.GetCellAscent(0), 0u);
  EXPECT_EQ(family.GetCellDescent(0), 0u);
  EXPECT_EQ(family.GetLineSpacing(0), 0u);
  EXPECT_FALSE(family.IsStyleAvailable(0));
  EXPECT_FALSE(family.CreateFromName(kMissingFace));
  EXPECT_EQ(LastStatus(), FontFamilyNotFound);
  EXPECT_EQ(family.GetHandle(), nullptr);
  Font font;
  // The failed lookup left the family empty, and creating a font from it replaces
  // FontFamilyNotFound with InvalidParameter.
  EXPECT_FALSE(font.Create(family, 10));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(FontFamilyTest, DestroyingAFamilyLeavesTheNativeFamilyAlive) {
  FontFamily family;
  ASSERT_TRUE(family.CreateFromName(kSongTi));
  std::string name = family.GetFamilyName();
  {
    FontFamily other;
    // One object takes the raw handle and the other copies the wrapper. Both end with this scope,
    // and neither may delete the native family.
    other.SetHandle(family.GetHandle());
    FontFamily copy = family;
  }
  EXPECT_EQ(family.GetFamilyName(), name);
  EXPECT_EQ(LastStatus(), Ok);
  FontFamily clone;
  ASSERT_TRUE(family.Clone(clone));
  EXPECT_EQ(clone.GetFamilyName(), name);
  clone.Delete();
  family.Delete();
}

TEST(FontFamilyTest, GenericSansSerif) {
  FontFamily family;
  ASSERT_TRUE(family.GetGenericSansSerif());
  EXPECT_FALSE(family.GetFamilyName().empty());
}

TEST(FontCollectionTest, InstalledFamiliesAreHandedOut) {
  drawing::flat::GpFontCollection* installed = nullptr;
  ASSERT_EQ(drawing::flat::GdipNewInstalledFontCollection(&installed), Ok);
  FontCollection collection;
  collection.SetHandle(installed);
  int32_t count = collection.GetFamilyCount();
  ASSERT_GT(count, 0);

  // The vector starts too short to show that GetFamilyList resizes it to the number requested.
  // With 10 families installed, a request for 12 returns 10, gives the vector 12 elements and
  // leaves entries 10 and 11 empty.
  std::vector<FontFamily> families(1);
  EXPECT_EQ(collection.GetFamilyList(count + 2, families), count);
  ASSERT_EQ(families.size(), static_cast<size_t>(count + 2));
  EXPECT_FALSE(families[0].GetFamilyName().empty());
  EXPECT_EQ(families[count].GetHandle(), nullptr);
  EXPECT_EQ(families[count + 1].GetHandle(), nullptr);

  // An installed name found through the collection makes a family too.
  FontFamily by_name;
  EXPECT_TRUE(by_name.CreateFromName(families[0].GetFamilyName().c_str(), &collection));
  by_name.Delete();
}

TEST(FontCollectionTest, BadRequestsLeaveTheArrayAlone) {
  FontCollection empty;
  EXPECT_EQ(empty.GetFamilyCount(), 0);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  std::vector<FontFamily> families(3);
  families[0].GetGenericSansSerif();
  void* kept = families[0].GetHandle();
  // Clears the InvalidParameter left by GetFamilyCount, so the next check sees only what
  // GetFamilyList stores.
  SetLastStatus(Ok);
  // A request for zero families is refused before the vector is touched: it keeps its three
  // elements and the first handle. The request for two below gets further and resizes the vector
  // before it fails.
  EXPECT_EQ(empty.GetFamilyList(0, families), 0);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(families.size(), 3u);
  EXPECT_EQ(families[0].GetHandle(), kept);
  EXPECT_EQ(empty.GetFamilyList(2, families), 0);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(families.size(), 2u);  // replaced before GDI+ was asked
}

}  // namespace
