// StringFormat properties, tab stops, digit substitution and character ranges.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "drawing/string_format.h"
#include "gdiplus_test_env.h"

namespace {

using namespace drawing;

TEST(StringFormatTest, CreatedWithoutArgumentsHasNoFlags) {
  StringFormat format;
  ASSERT_TRUE(format.Create());
  EXPECT_EQ(format.GetFlags(), 0);
  EXPECT_EQ(format.GetAlign(), StringAlignmentNear);
  StringFormat with_flags;
  // Two flag bits go in as one value, and both must come back, as 0x5000.
  ASSERT_TRUE(with_flags.Create(0x1000 | 0x4000));
  EXPECT_EQ(with_flags.GetFlags(), 0x1000 | 0x4000);
}

TEST(StringFormatTest, PropertiesAreReadBack) {
  StringFormat format;
  ASSERT_TRUE(format.Create());
  // One row per property. The closures hold the format by reference, so all rows set and read the
  // same object, and the name identifies a failing row.
  struct Property {
    const char* name;
    std::function<bool(int32_t)> set;
    std::function<int32_t()> get;
    int32_t value;
  };
  const Property properties[] = {
      {"flags", [&](int32_t v) { return format.SetFlags(v); }, [&] { return format.GetFlags(); }, 0x1000},
      {"align", [&](int32_t v) { return format.SetAlign(v); }, [&] { return format.GetAlign(); }, 1},
      {"line align", [&](int32_t v) { return format.SetLineAlign(v); }, [&] { return format.GetLineAlign(); }, 2},
      {"trimming", [&](int32_t v) { return format.SetTrimming(v); }, [&] { return format.GetTrimming(); }, 3},
      {"hot-key prefix", [&](int32_t v) { return format.SetHotkeyPrefix(v); },
       [&] { return format.GetHotkeyPrefix(); }, 1},
  };
  // Each value is read back right after it is set. Flags and alignment start at 0, so a setter
  // without effect would show.
  for (const Property& p : properties) {
    EXPECT_TRUE(p.set(p.value)) << p.name;
    EXPECT_EQ(p.get(), p.value) << p.name;
  }
}

TEST(StringFormatTest, TabStopsReplaceTheCallersArray) {
  StringFormat format;
  ASSERT_TRUE(format.Create());
  ASSERT_TRUE(format.SetTabStops(4, {10, 20, 30}));
  // Both outputs start with values the call has to replace: -99 becomes the first offset of 4, and
  // the single element gives way to the three stops. The returned count leaves the first offset
  // out.
  float first = -99;
  std::vector<float> stops = {1};
  EXPECT_EQ(format.GetTabStops(first, stops), 3);
  EXPECT_EQ(first, 4.0f);
  EXPECT_EQ(stops, (std::vector<float>{10, 20, 30}));

  StringFormat empty;
  float untouched = 7;
  std::vector<float> kept = {5, 6};
  // On failure the count is 0 and both outputs keep their values. The status tells this apart from
  // a format that has no stops.
  EXPECT_EQ(empty.GetTabStops(untouched, kept), 0);
  EXPECT_EQ(untouched, 7.0f);
  EXPECT_EQ(kept, (std::vector<float>{5, 6}));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(StringFormatTest, DigitSubstitutionWithTheLanguageLeftOut) {
  StringFormat format;
  ASSERT_TRUE(format.Create());
  ASSERT_TRUE(format.SetDigitSubstitution(2));
  int32_t substitute = -1;
  // Neither starting value is a possible right answer below, so the 0 for a language that was left
  // out must come from the call.
  uint16_t language = 0xFFFF;
  ASSERT_TRUE(format.GetDigitSubstitution(substitute, language));
  EXPECT_EQ(substitute, 2);
  EXPECT_EQ(language, 0);
  ASSERT_TRUE(format.SetDigitSubstitution(1, 0x0804));
  ASSERT_TRUE(format.GetDigitSubstitution(substitute, language));
  EXPECT_EQ(substitute, 1);
  EXPECT_EQ(language, 0x0804);
}

TEST(StringFormatTest, MeasurableCharacterRanges) {
  StringFormat format;
  ASSERT_TRUE(format.Create());
  EXPECT_EQ(format.GetMeasurableCharacterRangeCount(), 0);
  // Each pair is a start and a length: {0, 3} covers characters 0 to 2, {5, 2} covers 5 and 6.
  ASSERT_TRUE(format.SetMeasurableCharacterRanges({{0, 3}, {5, 2}}));
  EXPECT_EQ(format.GetMeasurableCharacterRangeCount(), 2);
}

TEST(StringFormatTest, GenericFormatsAndClones) {
  StringFormat typographic;
  ASSERT_TRUE(typographic.GetGenericTypographic());
  // A new format has flags of 0, so they must differ from 0 here for the comparison with the clone
  // to prove that anything was copied.
  EXPECT_NE(typographic.GetFlags(), 0);
  StringFormat clone;
  ASSERT_TRUE(typographic.Clone(clone));
  EXPECT_EQ(clone.GetFlags(), typographic.GetFlags());
  EXPECT_NE(clone.GetHandle(), typographic.GetHandle());
  StringFormat standard;
  ASSERT_TRUE(standard.GetGenericDefault());
  EXPECT_NE(standard.GetHandle(), nullptr);
}

TEST(StringFormatTest, EmptyFormatFailsWithoutTouchingItsArguments) {
  StringFormat empty;
  EXPECT_FALSE(empty.SetAlign(1));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(empty.GetMeasurableCharacterRangeCount(), 0);
  StringFormat target;
  EXPECT_FALSE(empty.Clone(target));
  EXPECT_EQ(target.GetHandle(), nullptr);
  // The marker shows that deleting an object without a handle answers false and leaves the stored
  // status as it was.
  SetLastStatus(Aborted);
  EXPECT_FALSE(empty.Delete());
  EXPECT_EQ(LastStatus(), Aborted);
}

}  // namespace
