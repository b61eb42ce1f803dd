// installer.exe refuses what it cannot or must not install: command lines without exactly one
// package, missing or locked packages, broken headers, packages cut short, lengths beyond the file
// and names that would reach outside their folder. Each ends with its message box before anything
// is installed, and leaves the package where it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "installer_driver.h"
#include "test_support.h"

namespace {

using namespace installer;
using namespace installertest;

constexpr char kPackageError[] = "读取或解析数据文件失败!";

class Refused : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = new SetupFolder("installer_refused");
    installDir_ = folder_->path() + "\\install";
  }
  void TearDown() override { delete folder_; }

  // A sound package: a file record and a tree with a file.
  PackageContents Sound() const {
    PackageContents contents = BasicPackage(4, installDir_);
    contents.header.Shortcuts = {{"Prog", "Prog", 0}};
    contents.header.GroupShortcuts = 1;
    contents.files = {PackageFileRecord{kMainProgramKind, "app.exe", "", 2, "MZ"}};
    contents.tree = {{0, 0, "bin", ""}, {1, 1, "x.dll", "xdll"}};
    return contents;
  }

  // Runs the installer with the argument text; expects the error box with the text, answers it,
  // and expects the program to end with exit code 0 having installed nothing.
  void ExpectRefusal(const std::string& arguments, const std::string& message) {
    Installer run;
    ASSERT_TRUE(run.Start(*folder_, arguments));
    HWND box = run.WaitForMessageBox(10000);
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(guidriver::ReadText(box), "错误");
    EXPECT_EQ(guidriver::MessageBoxText(box), message);
    for (HWND top : run.program().TopWindows())
      EXPECT_EQ(guidriver::FindChildById(top, kWizardPages), nullptr) << "no wizard behind the error";
    ASSERT_TRUE(run.Answer(box, IDOK));
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(&code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(Exists(installDir_));
  }

  void ExpectPackageRefused(const std::string& bytes) {
    const std::string package = folder_->WriteFile("data.pkg", bytes);
    ASSERT_NO_FATAL_FAILURE(ExpectRefusal("\"" + package + "\"", kPackageError));
    EXPECT_TRUE(Exists(package)) << "only a package that passed its checks is deleted";
  }

  SetupFolder* folder_ = nullptr;
  std::string installDir_;
};

TEST_F(Refused, CommandLinesWithoutExactlyOneExistingPackage) {
  const std::string package = folder_->WritePackage(Sound());
  ASSERT_NO_FATAL_FAILURE(ExpectRefusal("", "命令行错误!"));
  ASSERT_NO_FATAL_FAILURE(ExpectRefusal("\"" + package + "\" second", "命令行错误!"));
  ASSERT_NO_FATAL_FAILURE(ExpectRefusal("\"" + folder_->path() + "\\missing.pkg\"", "数据文件名不存在!"));
  // A package another program holds without sharing cannot be opened.
  HANDLE locked = CreateFileA(package.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  ASSERT_NO_FATAL_FAILURE(ExpectRefusal("\"" + package + "\"", "打开数据文件失败!"));
  CloseHandle(locked);
  EXPECT_TRUE(Exists(package));
}

TEST_F(Refused, BrokenHeadersAndPackagesCutShort) {
  const std::string sound = WritePackage(Sound());
  PackageContents wrongMagic = Sound();
  wrongMagic.header.Magic = 0x12345678;
  PackageContents version5 = Sound();
  version5.header.FormatVersion = 5;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"wrong magic", WritePackage(wrongMagic)},
      {"version 5", WritePackage(version5)},
      {"seven bytes", sound.substr(0, 7)},
      {"cut inside the product name", sound.substr(0, 14)},
      {"cut inside the last tree record's data", sound.substr(0, sound.size() - 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(ExpectPackageRefused(c.bytes));
  }
}

TEST_F(Refused, HugeLengthsAndCounts) {
  const std::string sound = WritePackage(Sound());
  struct Case {
    const char* what;
    std::string find, replace;
  };
  const Case cases[] = {
      {"product name longer than the file", PackageBytes().Text(kProduct).bytes(), PackageBytes().Int(0x7FFFFFFF).bytes()},
      {"file data longer than the file", PackageBytes().Text("").Int(2).Raw("MZ").bytes(),
       PackageBytes().Text("").Int(0x7FFFFFF0).Raw("MZ").bytes()},
      {"tree count beyond the file", PackageBytes().Int(2).Int(0).Int(0).Text("bin").bytes(),
       PackageBytes().Int(0x20000000).Int(0).Int(0).Text("bin").bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = sound;
    size_t at = bytes.find(c.find);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, c.find.size(), c.replace);
    ASSERT_NO_FATAL_FAILURE(ExpectPackageRefused(bytes));
  }
}

TEST_F(Refused, NamesReachingOutsideTheirFolders) {
  const std::string outside = folder_->path() + "\\evil.txt";
  struct Case {
    const char* what;
    void (*change)(PackageContents*, const std::string& outside);
  };
  const Case cases[] = {
      {"file name with ..", [](PackageContents* c, const std::string&) { c->files[0].Name = "..\\evil.txt"; }},
      {"absolute file name", [](PackageContents* c, const std::string& o) { c->files[0].Name = o; }},
      {"copied source with ..",
       [](PackageContents* c, const std::string&) { c->files.push_back({0, "..\\..\\secret.txt", "", -1, ""}); }},
      {"tree name with ..", [](PackageContents* c, const std::string&) { c->tree[1].Name = "..\\..\\evil.txt"; }},
      {"tree parent that is no earlier record", [](PackageContents* c, const std::string&) { c->tree[0].Parent = 1; }},
      {"shortcut leaving the Programs folder",
       [](PackageContents* c, const std::string&) { c->header.Shortcuts.push_back({"..\\..\\evil", "app.exe", 1}); }},
      {"shortcut target leaving the install folder",
       [](PackageContents* c, const std::string&) { c->header.Shortcuts.push_back({"Prog\\x", "..\\..\\x.exe", 1}); }},
      {"product name with separators", [](PackageContents* c, const std::string&) { c->header.ProductName = "..\\..\\evil"; }},
      {"device name", [](PackageContents* c, const std::string&) { c->files[0].Name = "CON"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PackageContents contents = Sound();
    c.change(&contents, outside);
    ASSERT_NO_FATAL_FAILURE(ExpectPackageRefused(WritePackage(contents)));
    EXPECT_FALSE(Exists(outside));
  }
}

}  // namespace
