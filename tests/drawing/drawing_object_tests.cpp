// The conventions every drawing class shares: handles and copies, Delete, the
// kept status, texts at the GDI+ boundary and the by-name binding.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/drawing_object.h"
#include "drawing/gdiplus_flat.h"
#include "drawing/string_format.h"
#include "gdiplus_test_env.h"

namespace drawing {
namespace flat {
namespace {
// Checks how StringFormat shares, replaces and deletes its native object, how texts cross between
// ANSI and wide form, and how flat functions are bound by name. Results are read both from return
// values and from the status kept for LastStatus. That status is shared between calls, so a test
// seeds it with SetLastStatus or reads it right after the call it is about. The bindings declared
// first give one name that resolves and two that do not, so both outcomes can be called.
GDIPLUS_FLAT(Status, GdipNoSuchFunctionAnywhere, (int value));
GDIPLUS_FLAT(void*, GdipNoSuchAllocator, (size_t size));
GDIPLUS_FLAT(Status, GdipGetStringFormatAlign, (const GpStringFormat* format, int32_t* align));
}  // namespace
}  // namespace flat
}  // namespace drawing

namespace {

using namespace drawing;

TEST(DrawingObjectTest, NewObjectIsEmptyAndCopiesShareTheNativeObject) {
  StringFormat format;
  EXPECT_EQ(format.GetHandle(), nullptr);
  ASSERT_TRUE(format.Create());
  ASSERT_NE(format.GetHandle(), nullptr);
  {
    StringFormat copy(format);
    EXPECT_EQ(copy.GetHandle(), format.GetHandle());
  }
  // The copy went without deleting the native format the source still uses.
  EXPECT_TRUE(format.SetAlign(StringAlignmentFar));
  EXPECT_EQ(format.GetAlign(), StringAlignmentFar);
}

TEST(DrawingObjectTest, DeleteThroughOneCopyEmptiesEveryCopy) {
  StringFormat format;
  ASSERT_TRUE(format.Create());
  StringFormat copy = format;
  StringFormat assigned;
  // Assignment has to join the same shared handle as copy construction, so that the one Delete
  // below is seen by all three objects.
  assigned = copy;
  EXPECT_TRUE(copy.Delete());
  EXPECT_EQ(format.GetHandle(), nullptr);
  EXPECT_EQ(assigned.GetHandle(), nullptr);
  // Nothing is deleted twice: the others have nothing left to delete.
  SetLastStatus(Aborted);
  EXPECT_FALSE(format.Delete());
  // Aborted acts as a marker: finding it unchanged shows that deleting an empty object returns
  // false without storing a status.
  EXPECT_EQ(LastStatus(), Aborted);
}

TEST(DrawingObjectTest, CreatingAgainLeavesTheObjectWithTheNewHandle) {
  StringFormat format;
  ASSERT_TRUE(format.Create());
  void* first = format.GetHandle();
  StringFormat keeper = format;  // keeps the first native format reachable for its deletion
  ASSERT_TRUE(format.Create(0x1000));
  // A second Create detaches the object from its copies instead of changing the handle they share,
  // so keeper still has the first one.
  EXPECT_NE(format.GetHandle(), first);
  EXPECT_EQ(keeper.GetHandle(), first);
  EXPECT_EQ(format.GetFlags(), 0x1000);
}

TEST(DrawingObjectTest, EmptyObjectsAnswerWithInvalidParameterAndZero) {
  StringFormat format;
  SetLastStatus(Ok);
  // Zero is also a valid alignment, so only LastStatus tells a failed read from a real answer.
  EXPECT_EQ(format.GetAlign(), 0);
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_FALSE(format.SetAlign(StringAlignmentCenter));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  SetLastStatus(WrongState);
  EXPECT_FALSE(format.Delete());
  EXPECT_EQ(LastStatus(), WrongState);
}

TEST(DrawingObjectTest, ResultComesFromTheCallNotFromTheSharedStatus) {
  StringFormat format;
  ASSERT_TRUE(format.Create());
  // KeepStatus answers with the status it is given and stores it.
  EXPECT_TRUE(KeepStatus(Ok));
  EXPECT_FALSE(KeepStatus(OutOfMemory));
  EXPECT_EQ(LastStatus(), OutOfMemory);
  EXPECT_TRUE(format.SetTrimming(3));
  EXPECT_EQ(LastStatus(), Ok);
}

TEST(DrawingObjectTest, AllocAndFreeGoThroughGdiplus) {
  void* block = DrawingObject::Alloc(60);
  ASSERT_NE(block, nullptr);
  std::memset(block, 0xAB, 60);
  DrawingObject::Free(block);
}

TEST(TextConversionTest, AbsentAndEmptyTextsReachGdiplusDifferently) {
  std::vector<wchar_t> absent = AnsiToWide(nullptr);
  EXPECT_TRUE(absent.empty());
  EXPECT_EQ(WideArg(absent), nullptr);
  EXPECT_EQ(WideLength(WideArg(absent)), 0);

  std::vector<wchar_t> empty = AnsiToWide("");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0], L'\0');
  EXPECT_NE(WideArg(empty), nullptr);
  EXPECT_EQ(WideLength(WideArg(empty)), 0);
}

TEST(TextConversionTest, CodePageTextsRoundTrip) {
  struct Case {
    const char* ansi;
    const wchar_t* wide;
  };
  // The narrow literals are compared byte for byte with WideToAnsi's result, so they must be
  // compiled in the code page the conversion uses; the escaped wide ones do not depend on the
  // source encoding.
  const Case cases[] = {
      {"abc", L"abc"},
      {"播放器", L"\u64AD\u653E\u5668"},
      {"宋体 12", L"\u5B8B\u4F53 12"},
  };
  for (const Case& c : cases) {
    std::vector<wchar_t> wide = AnsiToWide(c.ansi);
    EXPECT_EQ(std::wstring(wide.data()), std::wstring(c.wide)) << c.ansi;
    EXPECT_EQ(wide.back(), L'\0');
    EXPECT_EQ(WideToAnsi(c.wide), std::string(c.ansi));
  }
  EXPECT_EQ(WideToAnsi(nullptr), "");
}

TEST(TextConversionTest, CharacterMissingFromTheCodePageBecomesTheDefaultCharacter) {
  // U+0E01 (Thai) has no code page 936 form.
  std::string ansi = WideToAnsi(L"a\u0E01b");
  // Three characters give three bytes, as the substitute takes one byte where a Chinese character
  // takes two.
  ASSERT_EQ(ansi.size(), 3u);
  EXPECT_EQ(ansi[0], 'a');
  EXPECT_EQ(ansi[1], '?');
  EXPECT_EQ(ansi[2], 'b');
}

TEST(FlatBindingTest, MissingExportAnswersNotImplementedInsteadOfCrashing) {
  EXPECT_FALSE(flat::GdipNoSuchFunctionAnywhere.Available());
  EXPECT_EQ(flat::GdipNoSuchFunctionAnywhere(1), NotImplemented);
  EXPECT_EQ(flat::GdipNoSuchAllocator(16), nullptr);
}

TEST(FlatBindingTest, BoundFunctionReachesGdiplus) {
  EXPECT_TRUE(flat::GdipGetStringFormatAlign.Available());
  // No alignment has the value -1, so the last check passes only if GDI+ wrote the result.
  int32_t align = -1;
  EXPECT_EQ(flat::GdipGetStringFormatAlign(nullptr, &align), InvalidParameter);
  StringFormat format;
  ASSERT_TRUE(format.Create());
  ASSERT_TRUE(format.SetAlign(StringAlignmentCenter));
  EXPECT_EQ(flat::GdipGetStringFormatAlign(format.NativeFormat(), &align), Ok);
  EXPECT_EQ(align, StringAlignmentCenter);
}

TEST(RecordLayoutTest, RecordsAreLaidOutAsGdiplusRecords) {
  RectF rect{1.5f, 2.5f, 10, 20};
  const float* fields = &rect.X;
  EXPECT_EQ(fields[0], 1.5f);
  EXPECT_EQ(fields[3], 20.0f);
  // Three 4-byte integers precede Height, 3 * 4 = 12; padding or a wider field type would move it.
  EXPECT_EQ(offsetof(Rect, Height), 12u);
  EXPECT_EQ(offsetof(PointF, Y), 4u);
}

}  // namespace
