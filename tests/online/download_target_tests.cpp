// The name a download is saved under: always a plain file name inside the download folder.
#include <gtest/gtest.h>

#include "download_target.h"

using namespace online;

namespace {

TEST(DownloadTargetTest, TitlesBecomePlainFileNames) {
  struct Case {
    const char* title;
    const char* name;
  } cases[] = {
      {"第01集.avi", "第01集.avi"},
      {"clip.avi", "clip.avi"},
      {"..\\..\\Windows\\evil.exe", "evil.exe"},
      {"../../etc/evil.avi", "evil.avi"},
      {"C:\\Windows\\system.ini", "system.ini"},
      {"C:evil.avi", "evil.avi"},
      {"\\\\server\\share\\x.avi", "x.avi"},
      {"..", kUnnamedDownload},
      {"a/..", kUnnamedDownload},
      {"", kUnnamedDownload},
      {"   ", kUnnamedDownload},
      {"clip.avi. . ", "clip.avi"},
      {"a<b>c\"d|e?f*g\x01h.avi", "a_b_c_d_e_f_g_h.avi"},
      {"CON", "_CON"},
      {"con.avi", "_con.avi"},
      {"LPT1.mkv", "_LPT1.mkv"},
      {"COM0.avi", "COM0.avi"},
      {"CONSOLE.avi", "CONSOLE.avi"},
      // 俓 ends in the byte 0x5C, the same as "\": it is one character, not a separator.
      {"俓俓.avi", "俓俓.avi"},
      {"目录\\俓.avi", "俓.avi"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, PlainFileName(c.title)) << c.title;
}

TEST(DownloadTargetTest, TargetLiesInTheDownloadFolder) {
  EXPECT_EQ("C:\\run\\下载目录\\evil.exe", DownloadTargetPath("C:\\run", "..\\..\\evil.exe"));
  EXPECT_EQ("C:\\run\\下载目录\\第01集.avi", DownloadTargetPath("C:\\run", "第01集.avi"));
}

}  // namespace
