// MemoryStream, GUID texts, the encoder list and Image loading, disposing and
// saving through files and bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/image.h"
#include "drawing/image_formats.h"
#include "drawing/memory_stream.h"
#include "gdiplus_test_env.h"
#include "test_support.h"

namespace {

using namespace drawing;
using drawingtest::MakeBitmap;
using drawingtest::PixelOf;
using drawingtest::SetPixelOf;

const char kZeroGuid[] = "{00000000-0000-0000-0000-000000000000}";
// GDI+ identifies encoder parameters by GUID; this one is passed in text form to the JPEG encoder.
const char kQualityParameter[] = "{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}";

// A 16 x 8 opaque picture with a distinct colour in each quarter.
void MakeQuarters(Image& image) {
  // A fatal assertion in a helper leaves only the helper, so the calling test carries on with
  // whatever the image then holds.
  ASSERT_TRUE(MakeBitmap(image, 16, 8, 0xFF000000));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The left half is red above green and the right half blue above white, so a flipped or
      // mirrored picture would not match.
      ARGB color = x < 8 ? (y < 4 ? 0xFFFF0000 : 0xFF00FF00) : (y < 4 ? 0xFF0000FF : 0xFFFFFFFF);
      ASSERT_TRUE(SetPixelOf(image, x, y, color));
    }
  }
}

// Compares the four bytes of each colour separately, alpha included, and accepts a difference
// equal to the tolerance. The bytes are widened to int so that the subtraction can go below zero.
bool Near(ARGB a, ARGB b, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    int ca = (a >> shift) & 0xFF;
    int cb = (b >> shift) & 0xFF;
    if (std::abs(ca - cb) > tolerance) return false;
  }
  return true;
}

TEST(GuidTextTest, TextsAndGuidsConvertBothWays) {
  // The text begins with B96B3CAF, which is stored as AF 3C 6B B9; hence the values expected at
  // index 0 and index 3.
  GuidBytes png = TextToGuid(kImageFormatPng);
  EXPECT_EQ(png[0], 0xAF);  // first group stored little-endian
  EXPECT_EQ(png[3], 0xB9);
  EXPECT_EQ(GuidToText(png), kImageFormatPng);
  // The text form is upper case whatever was read.
  EXPECT_EQ(GuidToText(TextToGuid("{b96b3caf-0728-11d3-9d7b-0000f81ef32e}")), kImageFormatPng);
}

TEST(GuidTextTest, BadTextsGiveTheZeroGuid) {
  // Covers an empty text, missing braces, a text cut short, plain words and a null pointer. Each
  // must give the zero GUID, which still converts to a well-formed text.
  const char* bad[] = {"", "B96B3CAF-0728-11D3-9D7B-0000F81EF32E", "{B96B3CAF}", "not a guid", nullptr};
  for (const char* text : bad) {
    GuidBytes guid = TextToGuid(text);
    EXPECT_EQ(guid, GuidBytes{}) << (text ? text : "(null)");
    EXPECT_EQ(GuidToText(guid), kZeroGuid);
  }
  EXPECT_EQ(std::strlen(kZeroGuid), 38u);
}

TEST(EncoderTest, InstalledEncodersAreListedAndFoundByFormat) {
  // Starts with two entries to show that the call resizes the vector to the number of encoders and
  // does not just fill what is there.
  std::vector<EncoderInfo> encoders(2);
  int count = GetImageEncoders(encoders);
  ASSERT_GE(count, 4);
  ASSERT_EQ(encoders.size(), static_cast<size_t>(count));
  bool png_found = false;
  for (const EncoderInfo& info : encoders) {
    EXPECT_EQ(info.Clsid.size(), 38u);
    // The signature patterns lie end to end, SigCount of them with SigSize bytes each: two
    // patterns of four bytes make eight.
    EXPECT_EQ(info.SigPattern.size(), static_cast<size_t>(info.SigCount * info.SigSize));
    if (info.FormatID == kImageFormatPng) {
      png_found = true;
      EXPECT_EQ(info.MimeType, "image/png");
      EXPECT_EQ(FindEncoderClsid(kImageFormatPng), info.Clsid);
    }
  }
  EXPECT_TRUE(png_found);
  for (const char* format : {kImageFormatBmp, kImageFormatJpeg, kImageFormatTiff, kImageFormatGif}) {
    EXPECT_FALSE(FindEncoderClsid(format).empty()) << format;
  }
}

TEST(EncoderTest, LookupIsExactAndLeavesTheStatusAlone) {
  SetLastStatus(Aborted);
  // The lookup compares the text as it stands, so the lower-case PNG identifier finds nothing,
  // although TextToGuid accepts it.
  EXPECT_EQ(FindEncoderClsid("{b96b3caf-0728-11d3-9d7b-0000f81ef32e}"), "");
  // This format describes a bitmap held in memory, and no encoder writes it.
  EXPECT_EQ(FindEncoderClsid(kImageFormatMemoryBmp), "");
  EXPECT_EQ(FindEncoderClsid(""), "");
  EXPECT_EQ(LastStatus(), Aborted);
}

TEST(MemoryStreamTest, OpensCopiesAndReadsBack) {
  struct Case {
    Bytes bytes;
    // Without a size the stream takes the length of the bytes; a larger size pads with zeros and a
    // smaller one cuts the data off.
    std::optional<size_t> size;
    Bytes expected;
  };
  const Case cases[] = {
      {{1, 2, 3}, std::nullopt, {1, 2, 3}},
      {{1, 2, 3}, 5, {1, 2, 3, 0, 0}},
      {{1, 2, 3, 4}, 2, {1, 2}},
      {{}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    MemoryStream stream;
    IStream* com = stream.Open(c.bytes, c.size);
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(stream.GetStream(), com);
    // Even the empty case must have a memory block behind its stream.
    EXPECT_NE(stream.GetHGlobal(), nullptr);
    // Windows may round a global block up, so the size must be the requested one and not that of
    // the allocation.
    EXPECT_EQ(stream.GetSize(), c.expected.size());
    EXPECT_EQ(stream.ReadAll(), c.expected);
  }
}

TEST(MemoryStreamTest, CloseIsIdempotentAndCopiesSeeIt) {
  MemoryStream stream;
  // Closing a stream that was never opened must do nothing.
  stream.Close();
  ASSERT_NE(stream.Open(Bytes{9, 8, 7}), nullptr);
  // Copies share one stream and one block, so both report the same handle.
  MemoryStream copy = stream;
  EXPECT_EQ(copy.GetHGlobal(), stream.GetHGlobal());
  // Re-opening one copy leaves the other's block alone.
  MemoryStream other = stream;
  // Open gives this object a block of its own and does not overwrite the one that stream and copy
  // share.
  ASSERT_NE(other.Open(Bytes{1}), nullptr);
  EXPECT_EQ(copy.ReadAll(), (Bytes{9, 8, 7}));
  stream.Close();
  stream.Close();
  // The shared stream was closed through the other object, so this copy is empty too, while other
  // keeps its separate block.
  EXPECT_EQ(copy.GetStream(), nullptr);
  EXPECT_EQ(copy.GetSize(), 0u);
  EXPECT_TRUE(copy.ReadAll().empty());
  EXPECT_EQ(other.ReadAll(), Bytes{1});
}

TEST(MemoryStreamTest, AttachTakesOverAStreamOnGlobalMemory) {
  // CreateStreamOnHGlobal needs a movable block, which has to be locked to get a pointer for
  // writing.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  ASSERT_NE(block, nullptr);
  std::memcpy(GlobalLock(block), "abcd", 4);
  GlobalUnlock(block);
  IStream* com = nullptr;
  // FALSE means that releasing the stream does not free the block, so whoever takes the stream
  // over has to free the memory as well.
  ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &com), S_OK);
  MemoryStream stream;
  EXPECT_TRUE(stream.Attach(com));
  EXPECT_EQ(stream.GetHGlobal(), block);
  EXPECT_EQ(stream.ReadAll(), (Bytes{'a', 'b', 'c', 'd'}));
  stream.Close();  // releases the stream and frees the block
  EXPECT_FALSE(MemoryStream().Attach(nullptr));
}

struct FormatCase {
  // Used both as the file extension and as the test name suffix, so it must be unique and made of
  // characters gtest allows in names.
  const char* name;
  const char* format;
  // Decides the comparison: exact pixels when true, Near with a tolerance when false.
  bool lossless;
};

class ImageRoundTripTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ImageRoundTripTest, BytesAndFilesLoadBackToTheSamePicture) {
  const FormatCase& c = GetParam();
  Image source;
  MakeQuarters(source);

  Image from_bytes;
  Bytes bytes = source.SaveToBytes(c.format);
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(from_bytes.LoadFromBytes(bytes));

  std::string path = drawingtest::TempFilePath((std::string("round_trip.") + c.name).c_str());
  ASSERT_TRUE(source.SaveToFile(path.c_str(), c.format));
  Image from_file;
  ASSERT_TRUE(from_file.LoadFromFile(path.c_str()));

  for (Image* loaded : {&from_bytes, &from_file}) {
    EXPECT_EQ(loaded->GetWidth(), 16u);
    EXPECT_EQ(loaded->GetHeight(), 8u);
    // The file extension proves nothing about the content; the raw format shows which encoder
    // really wrote the data.
    EXPECT_EQ(loaded->GetRawFormat(), c.format);
    // One point in each quarter, away from the borders where JPEG blends neighbouring colours. For
    // example, (12, 1) lies in the blue quarter.
    const int points[][2] = {{1, 1}, {12, 1}, {1, 6}, {12, 6}};
    for (const auto& p : points) {
      ARGB expected = PixelOf(source, p[0], p[1]);
      ARGB actual = PixelOf(*loaded, p[0], p[1]);
      if (c.lossless) {
        EXPECT_EQ(actual, expected) << c.name << " at " << p[0] << "," << p[1];
      } else {
        EXPECT_TRUE(Near(actual, expected, 48)) << c.name << std::hex << " " << actual << " vs " << expected;
      }
    }
  }
  // GDI+ keeps a file open for as long as the image loaded from it exists, so the image must go
  // before the file can be deleted.
  from_file.Dispose();
  DeleteFileA(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageRoundTripTest,
                         ::testing::Values(FormatCase{"bmp", kImageFormatBmp, true},
                                           FormatCase{"png", kImageFormatPng, true},
                                           FormatCase{"tif", kImageFormatTiff, true},
                                           FormatCase{"jpg", kImageFormatJpeg, false}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(ImageSaveTest, SaveToFileWithoutAFormatWritesBmp) {
  Image image;
  MakeQuarters(image);
  std::string path = drawingtest::TempFilePath("default.bmp");
  ASSERT_TRUE(image.SaveToFile(path.c_str()));
  std::string bytes = testsupport::ReadWholeFile(path);
  ASSERT_GE(bytes.size(), 2u);
  // Bitmap files begin with these two letters, which makes the default format visible without
  // decoding the file.
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  DeleteFileA(path.c_str());

  // Widens the path one char at a time, which is correct for ASCII paths only.
  std::wstring wide_path(path.begin(), path.end());
  ASSERT_TRUE(image.SaveToFileW(wide_path.c_str(), kImageFormatPng));
  // A PNG file starts with one non-text byte before the letters, so the comparison begins at index
  // 1.
  EXPECT_EQ(testsupport::ReadWholeFile(path).substr(1, 3), "PNG");
  DeleteFileA(path.c_str());
}

TEST(ImageSaveTest, SaveToBytesWithoutAFormatKeepsTheImagesOwnFormat) {
  Image source;
  MakeQuarters(source);
  // A bitmap made in memory has a raw format no encoder writes.
  EXPECT_EQ(source.GetRawFormat(), kImageFormatMemoryBmp);
  // With no format given, the image's own is used. No encoder matches it here, so the result is
  // empty.
  EXPECT_TRUE(source.SaveToBytes().empty());

  for (const char* format : {kImageFormatPng, kImageFormatJpeg}) {
    Image loaded;
    ASSERT_TRUE(loaded.LoadFromBytes(source.SaveToBytes(format)));
    // This image came from encoded data, so its raw format has an encoder and the save must give
    // the same format again.
    Bytes again = loaded.SaveToBytes();
    Image reloaded;
    ASSERT_TRUE(reloaded.LoadFromBytes(again));
    EXPECT_EQ(reloaded.GetRawFormat(), format);
    EXPECT_EQ(reloaded.GetWidth(), 16u);
  }
}

TEST(ImageSaveTest, SavedBytesEndWhereTheEncoderStopped) {
  Image source;
  MakeQuarters(source);
  Bytes bytes = source.SaveToBytes(kImageFormatPng);
  std::string path = drawingtest::TempFilePath("length.png");
  ASSERT_TRUE(source.SaveToFile(path.c_str(), kImageFormatPng));
  // The memory block behind a stream can be larger than what was written to it. The file length
  // shows where the encoder stopped, and the bytes must end there too.
  EXPECT_EQ(bytes.size(), testsupport::ReadWholeFile(path).size());
  DeleteFileA(path.c_str());
}

TEST(ImageSaveTest, UnknownFormatSavesNothingAndKeepsTheStatus) {
  Image image;
  MakeQuarters(image);
  std::string path = drawingtest::TempFilePath("lower.png");
  // The marker must survive both calls, since a format that is not found fails in the lookup and
  // records no status.
  SetLastStatus(WrongState);
  EXPECT_FALSE(image.SaveToFile(path.c_str(), "{b96b3caf-0728-11d3-9d7b-0000f81ef32e}"));
  EXPECT_TRUE(image.SaveToBytes("{b96b3caf-0728-11d3-9d7b-0000f81ef32e}").empty());
  EXPECT_EQ(LastStatus(), WrongState);
  // The lookup fails before the file is opened, so not even an empty file may be left behind.
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(ImageSaveTest, EncoderParametersArePassedAndCheckedAgainstTheirValues) {
  Image image;
  MakeQuarters(image);
  int32_t quality = 90;
  EncoderParameterList parameters;
  parameters.Count = 1;
  // One value of type 4, which takes four bytes; the buffer is sized to match and filled on the
  // next line.
  parameters.Parameters.push_back({kQualityParameter, 1, 4, Bytes(4)});
  std::memcpy(parameters.Parameters[0].Value.data(), &quality, 4);
  Bytes jpeg = image.SaveToBytes(kImageFormatJpeg, &parameters);
  EXPECT_FALSE(jpeg.empty());
  EXPECT_EQ(LastStatus(), Ok);

  // Two long values claimed, one held: refused before GDI+ could read past it.
  EncoderParameterList short_value = parameters;
  // Two values of four bytes need eight, but the buffer still holds four.
  short_value.Parameters[0].NumberOfValues = 2;
  EXPECT_TRUE(image.SaveToBytes(kImageFormatJpeg, &short_value).empty());
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EncoderParameterList miscounted = parameters;
  // Count claims three parameters while the list has one, which must be refused in the same way.
  miscounted.Count = 3;
  std::string path = drawingtest::TempFilePath("miscounted.jpg");
  EXPECT_FALSE(image.SaveToFile(path.c_str(), kImageFormatJpeg, &miscounted));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(ImageSaveTest, EncoderParameterListFollowsTheValueTypes) {
  Image image;
  MakeQuarters(image);
  EncoderParameterList list;
  // An arbitrary marker: a failed call must leave the list as it was, while a successful one
  // replaces the count.
  list.Count = 77;
  bool ok = image.GetEncoderParameterList(kImageFormatJpeg, list);
  EXPECT_EQ(LastStatus(), drawingtest::ExpectedStatus("GdipGetEncoderParameterListSize", Ok));
  if (!ok) {
    EXPECT_EQ(list.Count, 77);  // untouched
    return;
  }
  ASSERT_EQ(list.Parameters.size(), static_cast<size_t>(list.Count));
  // Bytes per value, indexed by the type number; entry 0 only fills the place before type 1. Three
  // values of type 3, for example, take 3 * 2 = 6 bytes.
  const size_t sizes[] = {0, 1, 1, 2, 4, 8, 8, 1, 16};
  for (const EncoderParameterEntry& entry : list.Parameters) {
    EXPECT_EQ(entry.Guid.size(), 38u);
    // Types without an entry in the table and parameters that carry no value are skipped. The
    // range check also keeps the index inside the array.
    if (entry.Type >= 1 && entry.Type <= 8 && !entry.Value.empty()) {
      EXPECT_EQ(entry.Value.size(), entry.NumberOfValues * sizes[entry.Type]);
    }
  }
}

TEST(ImageLoadTest, FailedLoadsLeaveTheObjectEmpty) {
  Image image;
  EXPECT_FALSE(image.LoadFromBytes(Bytes{}));
  EXPECT_EQ(image.GetHandle(), nullptr);
  // These bytes are not empty but match no picture format, so the failure comes from decoding and
  // must still leave a null handle.
  EXPECT_FALSE(image.LoadFromBytes(Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}));
  EXPECT_EQ(image.GetHandle(), nullptr);
  EXPECT_NE(LastStatus(), Ok);
  EXPECT_FALSE(image.LoadFromFile("C:\\no\\such\\picture.png"));
  EXPECT_EQ(image.GetHandle(), nullptr);
  EXPECT_EQ(image.GetWidth(), 0u);
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(ImageLoadTest, DisposeTwiceAndLoadingOverAPicture) {
  Image source;
  MakeQuarters(source);
  Bytes png = source.SaveToBytes(kImageFormatPng);

  Image image;
  ASSERT_TRUE(image.LoadFromBytes(png));
  Image copy = image;
  // Loading again disposes the old picture first, for every copy of it.
  ASSERT_TRUE(image.LoadFromBytes(source.SaveToBytes(kImageFormatBmp)));
  // This differs from MemoryStream, where re-opening one copy leaves the others alone.
  EXPECT_EQ(copy.GetHandle(), nullptr);
  EXPECT_EQ(image.GetRawFormat(), kImageFormatBmp);

  EXPECT_TRUE(image.Dispose());
  // The second Dispose finds nothing to release: it returns false and must leave this marker in
  // place.
  SetLastStatus(ObjectBusy);
  EXPECT_FALSE(image.Dispose());
  EXPECT_EQ(LastStatus(), ObjectBusy);
}

TEST(ImageLoadTest, ACopyOutlivesItsSourceWithTheSameBytes) {
  Image source;
  MakeQuarters(source);
  Image* first = new Image;
  ASSERT_TRUE(first->LoadFromBytes(source.SaveToBytes(kImageFormatPng)));
  Image copy = *first;
  // Copying an Image does not duplicate the picture; both objects refer to the same native one.
  EXPECT_EQ(copy.GetHandle(), first->GetHandle());
  delete first;  // the picture and its stream stay for the copy
  EXPECT_EQ(copy.GetWidth(), 16u);
  // GDI+ may go back to the source stream long after loading, so reading a pixel and saving again
  // both check that the stream is still alive.
  EXPECT_EQ(PixelOf(copy, 12, 6), 0xFFFFFFFFu);
  EXPECT_FALSE(copy.SaveToBytes(kImageFormatPng).empty());
}

TEST(ImageLoadTest, CloneHandsTheTargetItsOwnPicture) {
  Image source;
  MakeQuarters(source);
  Image clone;
  ASSERT_TRUE(source.Clone(clone));
  EXPECT_NE(clone.GetHandle(), source.GetHandle());
  // Disposing the source would empty a plain copy, but the clone has its own native picture and
  // keeps its size.
  source.Dispose();
  EXPECT_EQ(clone.GetWidth(), 16u);
  Image empty;
  Image target;
  // Cloning an empty image fails and must leave the target without a handle.
  EXPECT_FALSE(empty.Clone(target));
  EXPECT_EQ(target.GetHandle(), nullptr);
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

}  // namespace
