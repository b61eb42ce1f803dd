// The installer's text helpers over code page 936 bytes: trimming, path parts, the command line,
// the name checks of package names, containment in a folder, and the default install directory.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/handlers.h"
#include "installer/package_names.h"

namespace {

using namespace installer;

// "乗" is 81 5C: its trail byte is a backslash.
constexpr char kTrailBackslash[] = "\x81\x5C";

// Blanks inside the text stay, and a text of nothing but blanks becomes empty. The byte cases need
// trimming by whole characters: in B0 A1 A1 A1 the last pair goes and B0 A1 remains, whereas
// dropping single A1 bytes would leave a lone B0.
TEST(Texts, TrimDropsPlainAndFullWidthBlanksOnlyAtTheEnds) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"  产品  ", "产品"},
      {"\xA1\xA1产品\xA1\xA1 ", "产品"},
      {" 产 品 ", "产 品"},
      {"   ", ""},
      {"", ""},
      // B0 A1 ("啊") ends in A1 but is not a full-width blank; neither is A1 A1 split across characters.
      {"\xB0\xA1\xA1\xA1", "\xB0\xA1"},
      {"x\xB0\xA1", "x\xB0\xA1"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimText(c.in), c.out) << c.in;
}

// A name without a backslash is returned whole by both functions. The trail case ends in the bytes
// 5C 81 5C, where only the first 5C separates; a plain byte search for the last backslash would
// give an empty file name.
TEST(Texts, PathPartsSplitAtTheLastRealBackslash) {
  EXPECT_EQ(FileNamePart("Prog\\ 卸载文件 "), " 卸载文件 ");
  EXPECT_EQ(FolderPart("Prog\\Sub\\App"), "Prog\\Sub");
  EXPECT_EQ(FileNamePart("App"), "App");
  EXPECT_EQ(FolderPart("App"), "App");
  const std::string trail = std::string("Prog\\") + kTrailBackslash;
  EXPECT_EQ(FileNamePart(trail), kTrailBackslash);
  EXPECT_EQ(FolderPart(trail), "Prog");
  EXPECT_FALSE(EndsWithBackslash(trail));
  EXPECT_TRUE(EndsWithBackslash("D:\\Apps\\"));
}

TEST(Texts, CommandLineArgumentsFollowTheProgramName) {
  struct Case {
    std::string line;
    std::vector<std::string> arguments;
  };
  // The \x01 literal is split from the "b" after it because a hex escape takes every hex digit
  // that follows, so b would become part of the number. The row expects both the tab and the
  // control byte to separate arguments. An unclosed quote runs to the end of the line.
  const Case cases[] = {
      {"installer.exe data.pkg", {"data.pkg"}},
      {"\"C:\\My Setup\\installer.exe\" \"D:\\with blank\\data.pkg\"", {"D:\\with blank\\data.pkg"}},
      {"installer.exe", {}},
      {"installer.exe   ", {}},
      {"installer.exe a b", {"a", "b"}},
      {"installer.exe\ta\x01" "b", {"a", "b"}},
      {"installer.exe D:\\with blank.pkg", {"D:\\with", "blank.pkg"}},
      {std::string("installer.exe \"") + kTrailBackslash + "\"", {kTrailBackslash}},
      {"installer.exe \"unclosed quote", {"unclosed quote"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitArguments(c.line), c.arguments) << c.line;
}

// These come close to the refused names: COM10, lpt and CONFIG.SYS only resemble devices, and the
// dots in a..b are not a parent step.
TEST(Names, RelativeNamesThatStayInsideTheirFolderPass) {
  for (const std::string& name : std::vector<std::string>{"app.exe", "bin\\plugins\\x.dll", "bin/x.dll", "程序\\说明.txt", "Prog\\ 卸载文件 ", ".hidden",
        "a..b", std::string("dir\\") + kTrailBackslash + ".txt", "CONFIG.SYS", "COM10", "lpt"})
    EXPECT_TRUE(IsSafeRelativePath(name)) << name;
}

// Windows ignores trailing dots and blanks in a name, so "..." and "aux " are refused along with
// the plain forms. A device name stays reserved with an extension, as in con.txt, and a colon can
// name a drive or a stream.
TEST(Names, NamesThatCouldLeaveTheirFolderFail) {
  for (const std::string& name : std::vector<std::string>{"", "..", "..\\evil.exe", "bin\\..\\..\\evil.exe", "bin/../../evil", ".", "bin\\.\\x", "...", ". .",
        "C:\\windows\\x.exe", "C:x.exe", "\\x.exe", "/x.exe", "\\\\server\\share\\x", "\\\\?\\C:\\x",
        "bin\\\\x", "bin\\", "CON", "con.txt", "bin\\NUL", "aux ", "COM1.log", "LPT9", "CONOUT$",
        "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a\tb", "file.txt:stream"})
    EXPECT_FALSE(IsSafeRelativePath(name)) << name;
}

TEST(Names, AProductNameIsOnePart) {
  EXPECT_TRUE(IsSafeSingleName("示例软件 2.0"));
  EXPECT_FALSE(IsSafeSingleName("Vendor\\App"));
  EXPECT_FALSE(IsSafeSingleName("Vendor/App"));
  EXPECT_FALSE(IsSafeSingleName(".."));
  EXPECT_FALSE(IsSafeSingleName(""));
}

// The .. case starts with the folder's text but resolves to C:\Apps\x.dll, outside it. The folder
// with the 2 appended shares the prefix without being inside, so the match must end at a
// separator. Letter case is ignored, and a folder does not lie under itself.
TEST(Names, ContainmentIsCheckedOnTheCanonicalPath) {
  EXPECT_TRUE(LiesUnder("C:\\Apps\\产品\\", "C:\\Apps\\产品\\bin\\x.dll"));
  EXPECT_TRUE(LiesUnder("C:\\Apps\\产品", "c:\\apps\\产品\\x.dll"));
  EXPECT_TRUE(LiesUnder("C:\\", "C:\\x.dll"));
  EXPECT_FALSE(LiesUnder("C:\\Apps\\产品\\", "C:\\Apps\\产品\\..\\x.dll"));
  EXPECT_FALSE(LiesUnder("C:\\Apps\\产品\\", "C:\\Apps\\产品2\\x.dll"));
  EXPECT_FALSE(LiesUnder("C:\\Apps\\产品\\", "C:\\Apps\\产品\\"));
  EXPECT_FALSE(LiesUnder("C:\\Apps\\", "D:\\Apps\\x"));
}

TEST(DefaultDirectory, ProgramFilesAndDriveRules) {
  char windows[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, sizeof windows);
  // The Program Files rows expect the drive that holds Windows, read at run time, while the other
  // rooted rows expect c: on every machine.
  const std::string drive(1, windows[0]);
  struct Case {
    std::string in;
    bool underProgramFiles;
    std::string out;
  };
  // The flag matters only for a name without a leading backslash or drive, including the empty
  // one; the other inputs give the same result either way.
  const Case cases[] = {
      {"MyApp", true, drive + ":\\Program Files\\MyApp"},
      {"MyApp", false, "c:\\MyApp"},
      {"\\MyApp", true, "c:\\MyApp"},
      {"\\MyApp", false, "c:\\MyApp"},
      {"D:\\Apps\\MyApp", true, "D:\\Apps\\MyApp"},
      {"D:\\Apps\\MyApp", false, "D:\\Apps\\MyApp"},
      {"", true, drive + ":\\Program Files\\"},
      {"", false, "c:\\"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DefaultInstallDirectory(c.in, c.underProgramFiles), c.out) << c.in << " " << c.underProgramFiles;
}

}  // namespace
