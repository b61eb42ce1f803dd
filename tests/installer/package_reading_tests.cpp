// The data package as the installer reads it: header layouts of format versions 2 to 4, refused
// headers, packages cut off anywhere, lengths and counts beyond the file, and names that could
// leave their folder; the record walk that checks a package before anything is installed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "installer/package_reader.h"
#include "package_writer.h"
#include "test_support.h"

namespace {

using namespace installer;

PackageHeader SampleHeader(int version) {
  PackageHeader h;
  h.Magic = kPackageMagic;
  h.FormatVersion = version;
  h.ProductName = "\xA1\xA1 示例软件 ";  // full-width and plain blanks around it
  h.ReadmeText = "自述";
  h.LicenseText = "协议";
  h.UseGradient = 1;
  h.GradientMode = 2;
  h.GradientColor1 = 0x112233;
  h.GradientColor2 = 0x445566;
  h.GradientColor3 = 0x778899;
  h.BackgroundPicture = "BM-background";
  h.PlainColor = 0x00ABCDEF;
  h.ShowCaption = 1;
  h.PromotionPicture = "promotion";
  h.PromotionPosition = 8;
  h.Reserved1 = 7;
  h.SidePicture = "side";
  h.HeaderPicture = "header";
  h.Reserved2 = 9;
  h.Reserved3 = -3;
  h.MainShortcutInGroup = 1;
  h.Shortcuts = {{"Prog", "Prog", 0}, {"Prog\\App", "app.exe", 1}};
  h.DefaultInstallDir = " MyApp ";
  h.UnderProgramFiles = 1;
  h.SupportUninstall = 1;
  h.GroupShortcuts = 1;
  h.DesktopShortcut = 2;
  h.OfferRunAfterInstall = 1;
  return h;
}

std::string HeaderBytes(const PackageHeader& h) {
  PackageBytes out;
  WritePackageHeader(out, h);
  return out.bytes();
}

// A package file in a temporary folder, read back through the installer's reader.
class PackageFile : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = testsupport::MakeTempFolder("package_reading"); }
  void TearDown() override { testsupport::RemoveFolderTree(folder_); }

  HeaderResult ReadHeader(const std::string& bytes, PackageHeader* header, int64_t* end = nullptr,
                          bool* recordsGood = nullptr) {
    const std::string path = folder_ + "\\package.dat";
    EXPECT_TRUE(testsupport::WriteWholeFile(path, bytes));
    HANDLE file = OpenPackage(path);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    HeaderResult result;
    {
      PackageReader reader(file);
      result = ReadPackageHeader(reader, header);
      if (end) *end = reader.position();
      if (recordsGood) *recordsGood = result == HeaderResult::Ok && CheckPackageRecords(reader);
    }
    CloseHandle(file);
    return result;
  }

  bool RecordsGood(const std::string& records) {
    PackageHeader header;
    bool good = false;
    ReadHeader(HeaderBytes(SampleHeader(4)) + records, &header, nullptr, &good);
    return good;
  }

  std::string folder_;
};

TEST_F(PackageFile, EachFormatVersionLaysOutItsOwnFields) {
  struct Case {
    int version;
    size_t shortcuts;
    int mainShortcutInGroup;
  };
  // Versions 0 and below read like version 2.
  for (const Case& c : {Case{2, 0, 0}, Case{3, 2, 0}, Case{4, 2, 1}, Case{0, 0, 0}, Case{-1, 0, 0}}) {
    SCOPED_TRACE(c.version);
    PackageHeader written = SampleHeader(c.version);
    const std::string bytes = HeaderBytes(written);
    PackageHeader h;
    int64_t end = 0;
    ASSERT_EQ(ReadHeader(bytes + "records", &h, &end), HeaderResult::Ok);
    EXPECT_EQ(end, (int64_t)bytes.size());  // the records start right after the last header field
    EXPECT_EQ(h.FormatVersion, c.version);
    EXPECT_EQ(h.ProductName, "示例软件");
    EXPECT_EQ(h.DefaultInstallDir, "MyApp");
    EXPECT_EQ(h.ReadmeText, "自述");
    EXPECT_EQ(h.LicenseText, "协议");
    EXPECT_EQ(h.GradientMode, 2);
    EXPECT_EQ(h.GradientColor3, 0x778899);
    EXPECT_EQ(h.BackgroundPicture, "BM-background");
    EXPECT_EQ(h.PlainColor, 0x00ABCDEF);
    EXPECT_EQ(h.PromotionPosition, 8);
    EXPECT_EQ(h.SidePicture, "side");
    EXPECT_EQ(h.HeaderPicture, "header");
    EXPECT_EQ(h.Reserved3, -3);
    EXPECT_EQ(h.MainShortcutInGroup, c.mainShortcutInGroup);
    ASSERT_EQ(h.Shortcuts.size(), c.shortcuts);
    if (c.shortcuts) {
      EXPECT_EQ(h.Shortcuts[1].LinkPath, "Prog\\App");
      EXPECT_EQ(h.Shortcuts[1].Target, "app.exe");
      EXPECT_EQ(h.Shortcuts[1].IsShortcut, 1);
    }
    EXPECT_EQ(h.DesktopShortcut, 2);  // flags keep the value stored
    EXPECT_EQ(h.OfferRunAfterInstall, 1);
  }
}

TEST_F(PackageFile, CountedTextsEndAtTheirFirstZeroByteAndCountsBelowOneMeanNone) {
  PackageHeader written = SampleHeader(3);
  written.Shortcuts.clear();
  std::string bytes = HeaderBytes(written);
  // The read-me text "自述" stored as 6 bytes with a zero inside: "自述\0xx".
  const std::string readme = PackageBytes().Text("自述").bytes();
  size_t at = bytes.find(readme);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, readme.size(), PackageBytes().Text(std::string("自述\0xx", 7)).bytes());
  // A shortcut count of -5: no entries follow.
  const std::string zeroCount = PackageBytes().Int(0).Text(written.DefaultInstallDir).bytes();
  at = bytes.find(zeroCount);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 4, PackageBytes().Int(-5).bytes());
  PackageHeader h;
  ASSERT_EQ(ReadHeader(bytes, &h), HeaderResult::Ok);
  EXPECT_EQ(h.ReadmeText, "自述");
  EXPECT_TRUE(h.Shortcuts.empty());
  EXPECT_EQ(h.DefaultInstallDir, "MyApp");
}

TEST_F(PackageFile, WrongMagicNewerVersionOrShortStartIsRefused) {
  PackageHeader wrongMagic = SampleHeader(4);
  wrongMagic.Magic = 0x02BBF4F9;
  PackageHeader version5 = SampleHeader(5);
  PackageHeader h;
  EXPECT_EQ(ReadHeader(HeaderBytes(wrongMagic), &h), HeaderResult::Refused);
  EXPECT_EQ(ReadHeader(HeaderBytes(version5), &h), HeaderResult::Refused);
  EXPECT_EQ(ReadHeader(HeaderBytes(SampleHeader(4)).substr(0, 7), &h), HeaderResult::Refused);
  EXPECT_EQ(ReadHeader("", &h), HeaderResult::Refused);
}

TEST_F(PackageFile, AHeaderCutOffAnywhereIsNeverRead) {
  const std::string bytes = HeaderBytes(SampleHeader(4));
  for (size_t cut = 8; cut < bytes.size(); ++cut) {
    PackageHeader h;
    ASSERT_EQ(ReadHeader(bytes.substr(0, cut), &h), HeaderResult::Unreadable) << "cut at " << cut;
  }
}

TEST_F(PackageFile, LengthsAndCountsBeyondTheFileAreRefused) {
  PackageHeader written = SampleHeader(4);
  const std::string good = HeaderBytes(written);
  struct Case {
    const char* what;
    std::string find, replace;
  };
  const Case cases[] = {
      {"huge text length", PackageBytes().Text("自述").bytes(), PackageBytes().Int(0x7FFFFFFF).bytes()},
      {"negative text length", PackageBytes().Text("自述").bytes(), PackageBytes().Int(-2).bytes() + "自述"},
      {"huge picture length", PackageBytes().Bytes("side").bytes(), PackageBytes().Int(0x40000000).bytes()},
      {"huge shortcut count", PackageBytes().Int(2).ZeroText("Prog").bytes(),
       PackageBytes().Int(0x10000000).ZeroText("Prog").bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    size_t at = bytes.find(c.find);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, c.find.size(), c.replace);
    PackageHeader h;
    EXPECT_EQ(ReadHeader(bytes, &h), HeaderResult::Unreadable);
  }
}

TEST_F(PackageFile, HostileNamesInTheHeaderAreRefused) {
  struct Case {
    const char* what;
    std::string product, link, target;
  };
  const Case cases[] = {
      {"product with a separator", "..\\..\\Run", "Prog", "Prog"},
      {"product of dots", "..", "Prog", "Prog"},
      {"empty product", "  ", "Prog", "Prog"},
      {"device product", "CON", "Prog", "Prog"},
      {"link leaving the Programs folder", "App", "..\\..\\Startup\\evil", "app.exe"},
      {"absolute link", "App", "C:\\evil", "app.exe"},
      {"target leaving the install folder", "App", "Prog\\App", "..\\..\\windows\\notepad.exe"},
      {"UNC target", "App", "Prog\\App", "\\\\server\\share\\x.exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PackageHeader written = SampleHeader(4);
    written.ProductName = c.product;
    written.Shortcuts[1].LinkPath = c.link;
    written.Shortcuts[1].Target = c.target;
    PackageHeader h;
    EXPECT_EQ(ReadHeader(HeaderBytes(written), &h), HeaderResult::Unreadable);
  }
}

TEST_F(PackageFile, TheRecordWalkAcceptsWholeRecordsAndRefusesBrokenOrHostileOnes) {
  PackageFileRecord program{2, "app.exe", "", 3, "abc"};
  PackageFileRecord copied{0, "copied.dat", "", -1, ""};
  PackageTreeRecord bin{0, 0, "bin", ""};
  PackageTreeRecord file{1, 1, "x.dll", "xyz"};
  auto records = [](std::vector<PackageFileRecord> files, std::vector<PackageTreeRecord> tree) {
    PackageBytes out;
    out.Int((int32_t)files.size());
    for (auto& f : files) WriteFileRecord(out, f);
    out.Int((int32_t)tree.size());
    for (auto& t : tree) WriteTreeRecord(out, t);
    return out.bytes();
  };
  EXPECT_TRUE(RecordsGood(records({program, copied}, {bin, file})));
  EXPECT_TRUE(RecordsGood(records({}, {})));
  EXPECT_TRUE(RecordsGood(PackageBytes().Int(-1).Int(0).bytes()));  // negative counts: no records

  struct Case {
    const char* what;
    std::string bytes;
  };
  PackageFileRecord climbing = program;
  climbing.Name = "..\\evil.exe";
  PackageFileRecord absolute = program;
  absolute.Name = "C:\\windows\\evil.exe";
  PackageFileRecord rooted = program;
  rooted.Name = "\\evil.exe";
  PackageFileRecord copiedClimbing = copied;
  copiedClimbing.Name = "..\\..\\secret.txt";
  PackageTreeRecord treeClimbing = bin;
  treeClimbing.Name = "..";
  PackageTreeRecord selfParent = file;
  selfParent.Parent = 2;
  PackageTreeRecord laterParent = bin;
  laterParent.Parent = 5;
  std::string whole = records({program}, {bin, file});
  const Case cases[] = {
      {"file name with ..", records({climbing}, {})},
      {"absolute file name", records({absolute}, {})},
      {"rooted file name", records({rooted}, {})},
      {"copied source with ..", records({copiedClimbing}, {})},
      {"tree name ..", records({}, {treeClimbing})},
      {"tree record naming itself as parent", records({}, {bin, selfParent})},
      {"tree record naming a later parent", records({}, {laterParent})},
      {"data longer than the file", PackageBytes().Int(1).Int(0).Text("a").Text("").Int(0x7FFFFFF0).bytes()},
      {"file count beyond the file", PackageBytes().Int(0x10000000).bytes()},
      {"tree data longer than the file", PackageBytes().Int(0).Int(1).Int(0).Int(1).Text("a").Int(100).bytes()},
      {"no tree section", records({program}, {}).substr(0, records({program}, {}).size() - 4)},
      {"cut inside the last record", whole.substr(0, whole.size() - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(RecordsGood(c.bytes));
  }
}

}  // namespace
