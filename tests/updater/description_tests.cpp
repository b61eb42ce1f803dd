// The update description's fields as the window and the download thread cut them, and the
// information text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "updater/update_description.h"

namespace {

using updater::CutDownloadFields;
using updater::CutWindowFields;

// One description and the four fields expected from it; name is printed when a check on the row
// fails.
struct FieldCase {
  const char* name;
  std::string text;
  std::string version;
  std::string address;
  std::string programFileName;
  std::string author;
};

// The window's cut adds ".exe" to the file name even when the field is missing, so rows without
// that field expect ".exe" alone. In the row with the unclosed version tag, the address behind it
// must still be found.
std::vector<FieldCase> FieldCases() {
  return {
      {"fields in any order, text around them ignored",
       "说明[mal]Orvelle[/mal]\r\n[地址]http://h/V.exe[/地址]xx[版本]1.2[/版本][文件名]Vantiro[/文件名]", "1.2",
       "http://h/V.exe", "Vantiro.exe", "Orvelle"},
      {"tags in another letter case are found", "[MAL]Or[/Mal][版本]3[/版本]", "3", "", ".exe", "Or"},
      {"only the first of two fields counts", "[版本]1[/版本][版本]2[/版本]", "1", "", ".exe", ""},
      {"a field without its closing tag is empty", "[版本]1.0.1.7[地址]a[/地址]", "", "a", ".exe", ""},
      {"spaces and line breaks inside stay", "[版本] 1.0\r\n[/版本]", " 1.0\r\n", "", ".exe", ""},
      {"every &nbsp; goes from the author, &NBSP; stays", "[mal]&nbsp;Or&nbsp;velle&NBSP;[/mal]", "", "", ".exe",
       "Orvelle&NBSP;"},
      {"an empty description", "", "", "", ".exe", ""},
  };
}

class WindowFieldsTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(WindowFieldsTest, Cut) {
  const FieldCase& c = GetParam();
  SCOPED_TRACE(c.name);
  const updater::WindowFields f = CutWindowFields(c.text);
  EXPECT_EQ(f.NewestVersion, c.version);
  EXPECT_EQ(f.DownloadAddress, c.address);
  EXPECT_EQ(f.ProgramFileName, c.programFileName);
  EXPECT_EQ(f.AuthorText, c.author);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, WindowFieldsTest, ::testing::ValuesIn(FieldCases()));

// A description with all the fields filled, shared by the tests of the window's cut, the
// download's cut and the information text.
const char kFull[] =
    "[版本]1.0.1.7[/版本][地址]http://u/Vantiro.exe[/地址][日介绍]修正若干问题[/日介绍][完整]http://u/setup.exe[/完整]"
    "[自动]真[/自动][是否完整]假[/是否完整][文件名]Vantiro[/文件名][当前版本]1.0.1.6[/当前版本][mal]Or&nbsp;velle[/mal]";

// Covers the fields the table above leaves out: change log, full package, the two flags and the
// current version.
TEST(WindowFieldsTest, EveryField) {
  const updater::WindowFields f = CutWindowFields(kFull);
  EXPECT_EQ(f.ChangeLog, "修正若干问题");
  EXPECT_EQ(f.FullPackageValue, "http://u/setup.exe");
  // The flags stay as the words in the text; turning them into true or false is left to
  // IsTrueFlag.
  EXPECT_EQ(f.AutoUpdate, "真");
  EXPECT_EQ(f.FullPackageRequired, "假");
  EXPECT_EQ(f.CurrentVersionText, "1.0.1.6");
  EXPECT_EQ(f.AuthorText, "Orvelle");
}

// The same text gives "Vantiro.exe" in the window's cut but "Vantiro" here, and an empty
// description gives an empty name instead of ".exe".
TEST(DownloadFieldsTest, FileNameStaysBare) {
  const updater::DownloadFields f = CutDownloadFields(kFull);
  EXPECT_EQ(f.NewestVersion, "1.0.1.7");
  EXPECT_EQ(f.DownloadAddress, "http://u/Vantiro.exe");
  EXPECT_EQ(f.FullPackageValue, "http://u/setup.exe");
  EXPECT_EQ(f.ProgramFileName, "Vantiro");
  EXPECT_EQ(CutDownloadFields("").ProgramFileName, "");
}

TEST(FlagTest, OnlyTheExactWordIsTrue) {
  EXPECT_TRUE(updater::IsTrueFlag("真"));
  // Spaces around the word are not trimmed, and the usual English or numeric forms count as false.
  for (const char* value : {"", "假", " 真", "真 ", "true", "1"}) EXPECT_FALSE(updater::IsTrueFlag(value)) << value;
}

// Lines end in CRLF except the last, and the file name appears with the ".exe" that the window's
// cut added.
TEST(InfoTextTest, Layout) {
  EXPECT_EQ(updater::UpdateInfoText(CutWindowFields(kFull)),
            "------------------------文件版本信息-----------------------\r\n"
            "文件名称：Vantiro.exe | 当前版本：1.0.1.6 | 最新版本：1.0.1.7\r\n"
            "------------------------ 更新日志 ------------------------\r\n"
            "修正若干问题\r\n"
            "更新地址-----------------------\r\n"
            "http://u/Vantiro.exe\r\n"
            "作者: Orvelle");
}

// The server is given without a slash at its end, the form ReadUpdaterSettings is expected to
// return.
TEST(DescriptionAddressTest, FixedPath) {
  EXPECT_EQ(updater::DescriptionAddress("http://127.0.0.1:8080"), "http://127.0.0.1:8080/shengji.txt");
}

}  // namespace
