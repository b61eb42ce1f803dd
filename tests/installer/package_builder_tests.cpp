// The package builder: a description file with every section, written as a package that the
// installer's reader takes back field for field; and descriptions it refuses.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "installer/package_reader.h"
#include "package_writer.h"
#include "test_support.h"

namespace {

using namespace installer;

// UTF-8 text (the test source is compiled to code page 936).
std::string Utf8(const std::string& cp936) {
  // Converts through UTF-16, as Windows has no direct call between two code pages. Each step first
  // asks for the size, then fills a string of that size. Explicit lengths keep a terminating null
  // out of the result: two Chinese characters take 4 bytes in code page 936, 2 wide characters and
  // 6 bytes in UTF-8.
  int n = MultiByteToWideChar(936, 0, cp936.data(), (int)cp936.size(), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(936, 0, cp936.data(), (int)cp936.size(), &wide[0], n);
  int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
  std::string out(m, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, &out[0], m, nullptr, nullptr);
  return out;
}

// Gives each test a fresh folder with the files that its description names by relative path. An
// ASSERT that fails in SetUp keeps the test body from running on a half-filled folder.
class Builder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testsupport::MakeTempFolder("package_builder");
    // The licence starts with a UTF-8 byte order mark, which must not appear in the text the
    // builder stores.
    ASSERT_TRUE(testsupport::WriteWholeFile(folder_ + "\\licence.txt", "\xEF\xBB\xBF" + Utf8("第一行\n第二行\n")));
    ASSERT_TRUE(testsupport::WriteWholeFile(folder_ + "\\side.bmp", "BMside"));
    ASSERT_TRUE(testsupport::WriteWholeFile(folder_ + "\\app.exe", "MZprogram"));
    ASSERT_TRUE(CreateDirectoryA((folder_ + "\\plugins").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((folder_ + "\\plugins\\sub").c_str(), nullptr));
    ASSERT_TRUE(testsupport::WriteWholeFile(folder_ + "\\plugins\\a.dll", "aaa"));
    ASSERT_TRUE(testsupport::WriteWholeFile(folder_ + "\\plugins\\sub\\b.dat", "bb"));
  }
  void TearDown() override { testsupport::RemoveFolderTree(folder_); }

  std::string folder_;
};

TEST_F(Builder, ADescriptionBecomesAPackageTheInstallerReads) {
  const std::string description = Utf8(
      "# comment\n"
      "[package]\n"
      "version = 3\n"
      "product = 示例软件\n"
      "readme = 一行\\n两行\n"
      "license_file = licence.txt\n"
      "gradient = 1, 102030, 405060, 708090\n"
      "side_picture = side.bmp\n"
      "promotion_position = 4\n"
      "default_dir = 示例\n"
      "support_uninstall = 1\n"
      "group_shortcuts = 1\n"
      "[shortcut]\n"
      "link = 示例\n"
      "target = 示例\n"
      "is_shortcut = 0\n"
      "[file]\n"
      "name = app.exe\n"
      "kind = 2\n"
      "source = app.exe\n"
      "[file]\n"
      "name = extra.ocx\n"
      "kind = 6\n"
      "register = extra#附加控件\n"
      "copy = 1\n"
      "[tree]\n"
      "folder = 插件\n"
      "source = plugins\n");
  PackageContents contents;
  std::string error;
  ASSERT_TRUE(ReadPackageDescription(description, folder_, &contents, &error)) << error;
  const PackageHeader& h = contents.header;
  EXPECT_EQ(h.FormatVersion, 3);
  EXPECT_EQ(h.ProductName, "示例软件");
  // The doubled backslash in the description literal reaches the parser as a backslash and an n,
  // which it turns into CR LF.
  EXPECT_EQ(h.ReadmeText, "一行\r\n两行");
  // Three changes are checked at once: the byte order mark is gone, the text is back in code page
  // 936, and each bare line feed has become CR LF.
  EXPECT_EQ(h.LicenseText, "第一行\r\n第二行\r\n");
  EXPECT_EQ(h.UseGradient, 1);
  EXPECT_EQ(h.GradientMode, 1);
  // Description colours are hex in red, green, blue order: 102030 becomes RGB(0x10, 0x20, 0x30),
  // stored as 0x302010. The leading 1 on the same line is the mode.
  EXPECT_EQ(h.GradientColor1, (int32_t)RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(h.SidePicture, "BMside");
  ASSERT_EQ(contents.files.size(), 2u);
  EXPECT_EQ(contents.files[0].Data, "MZprogram");
  // The second file has copy = 1 and no source, and -1 marks that it brings no data, which differs
  // from an empty file's length of 0.
  EXPECT_EQ(contents.files[1].DataLength, -1);
  EXPECT_EQ(contents.files[1].RegisterText, "extra#附加控件");
  // The folder, its file, its subfolder and the subfolder's file, each below its parent.
  ASSERT_EQ(contents.tree.size(), 4u);
  // Parent numbers count from 1 while the vector counts from 0: the top folder at index 0 is
  // parent 1, and sub at index 2 is parent 3 of b.dat.
  EXPECT_EQ(contents.tree[0].Name, "插件");
  EXPECT_EQ(contents.tree[1].Name, "a.dll");
  EXPECT_EQ(contents.tree[1].Parent, 1);
  EXPECT_EQ(contents.tree[2].Name, "sub");
  EXPECT_EQ(contents.tree[3].Parent, 3);
  EXPECT_EQ(contents.tree[3].Data, "bb");

  const std::string path = folder_ + "\\out.pkg";
  ASSERT_TRUE(testsupport::WriteWholeFile(path, WritePackage(contents)));
  HANDLE file = OpenPackage(path);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  PackageHeader read;
  bool recordsGood = false;
  {
    // The inner block ends the reader's life before the handle it reads from is closed. The header
    // has to be read first, since the records are checked with the same reader.
    PackageReader reader(file);
    ASSERT_EQ(ReadPackageHeader(reader, &read), HeaderResult::Ok);
    recordsGood = CheckPackageRecords(reader);
  }
  CloseHandle(file);
  EXPECT_TRUE(recordsGood);
  EXPECT_EQ(read.ProductName, "示例软件");
  EXPECT_EQ(read.PromotionPosition, 4);
  ASSERT_EQ(read.Shortcuts.size(), 1u);
  EXPECT_EQ(read.Shortcuts[0].LinkPath, "示例");
}

// The sample package of tools/run-installer.sh, over stand-ins for the player and the pictures.
TEST_F(Builder, TheSamplePackageDescriptionBuilds) {
  for (const char* name : {"vantiro.package.txt", "license.txt", "readme.txt"}) {
    std::string source = testsupport::SourcePath((std::string("installer\\sample\\") + name).c_str());
    ASSERT_TRUE(CopyFileA(source.c_str(), (folder_ + "\\" + name).c_str(), FALSE)) << source;
  }
  // Each file's content is its own name, so the later check on Data shows that the bytes came from
  // the right source.
  for (const char* name : {"Vantiro.exe", "side.png", "header.png", "promotion.png"})
    ASSERT_TRUE(testsupport::WriteWholeFile(folder_ + "\\" + name, name));
  PackageContents contents;
  std::string error;
  ASSERT_TRUE(ReadPackageDescription(testsupport::ReadWholeFile(folder_ + "\\vantiro.package.txt"), folder_, &contents,
                                     &error))
      << error;
  EXPECT_EQ(contents.header.ProductName, "Vantiro");
  EXPECT_EQ(contents.header.FormatVersion, 4);
  // Must stop the test when it fails, because the next lines index the first file.
  ASSERT_FALSE(contents.files.empty());
  EXPECT_EQ(contents.files[0].Kind, kMainProgramKind);
  EXPECT_EQ(contents.files[0].Data, "Vantiro.exe");
  EXPECT_FALSE(contents.header.LicenseText.empty());
  const std::string path = folder_ + "\\sample.pkg";
  ASSERT_TRUE(testsupport::WriteWholeFile(path, WritePackage(contents)));
  HANDLE file = OpenPackage(path);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  bool good = false;
  {
    PackageReader reader(file);
    PackageHeader read;
    // The && keeps the record check from running after a header that was not accepted. Collecting
    // the outcome in a bool lets the handle be closed before the result is judged.
    good = ReadPackageHeader(reader, &read) == HeaderResult::Ok && CheckPackageRecords(reader);
  }
  CloseHandle(file);
  EXPECT_TRUE(good);
}

TEST_F(Builder, BrokenDescriptionsAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"[package]\nversion = 4\n[nonsense]\n", "line 3"},
      {"[package]\ncolour = 1\n", "unknown key"},
      {"[file]\nname = a.exe\n", "needs a source"},
      {"[file]\nname = a.exe\nsource = missing.exe\n", "cannot read"},
      {"[shortcut]\nlink = a\n", "needs link and target"},
      {"version = 4\n", "before any section"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so neither records nor an error text carry over from the previous
    // row.
    PackageContents contents;
    std::string error;
    EXPECT_FALSE(ReadPackageDescription(c.text, folder_, &contents, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
