/*
 * Checks how media files are recognised, in three steps: the list of patterns and its order, the
 * comparison of one name with one pattern, and the search of a real folder. The folder import in
 * the play-list tests relies on the same list for the order of its rows.
 */
#include "media_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_support.h"

namespace {

// The order is not alphabetical: *.mp2v stands before *.mp2 and *.wma before *.wm, so sorting the
// list would fail here.
TEST(MediaPatterns, AreThe85KnownExtensionsInOrder) {
  const char* expected =
      "*.3g2 *.3gp *.3gp2 *.3gpp *.aac *.ac3 *.aif *.aifc *.aiff *.amr *.amv *.ape *.asf *.asp *.au *.avi *.bik "
      "*.csf *.dat *.divx *.evo *.f4v *.flv *.hlv *.ifo *.ivm *.m1v *.m2p *.m2t *.m2ts *.m2v *.m4b *.m4p *.m4v "
      "*.mag *.mid *.mkv *.mod *.mov *.movie *.mp2v *.mp2 *.mp3 *.mp4 *.mpa *.mpeg *.mpeg4 *.mpg *.mpv2 *.mts "
      "*.ogg *.ogm *.pmp *.pss *.pva *.qt *.ram *.rm *.rmvb *.rp *.rpm *.rt *.scm *.smi *.smil *.svx *.swf *.tga "
      "*.tod *.tp *.tpr *.ts *.vcd *.vob *.voc *.vp6 *.wav *.webm *.wma *.wm *.wmp *.wmv *.xlmv *.xv *.xvid";
  std::string joined;
  for (const std::string& p : player::MediaPatterns()) joined += (joined.empty() ? "" : " ") + p;
  EXPECT_EQ(joined, expected);
  EXPECT_EQ(player::MediaPatterns().size(), 85u);
}

struct Case {
  std::string name, pattern;
  bool matches;
};

// The star may stand for nothing, as in ".mkv", case is ignored, and the pattern must cover the
// name to its end, which rules out "a.mkvx".
const Case kCases[] = {
    {"a.mkv", "*.mkv", true},
    {"A.MKV", "*.mkv", true},
    {"电影.mkv", "*.mkv", true},
    {".mkv", "*.mkv", true},
    {"x.m2ts", "*.m2t", false},  // the short name X~1.M2T would match
    {"x.m2ts", "*.m2ts", true},
    {"x.movie", "*.mov", false},
    {"a.mkv.tmp", "*.mkv", false},
    {"mkv", "*.mkv", false},
    {"a.mkvx", "*.mkv", false},
    {"中.ts", "?.ts", true},  // "?" takes a whole double-byte character
    {"ab.ts", "?.ts", false},
    {"a.b.avi", "*.avi", true},
};

class FileNamePatternCases : public ::testing::TestWithParam<Case> {};

TEST_P(FileNamePatternCases, CompareTheLongName) {
  const Case& c = GetParam();
  EXPECT_EQ(player::FileNameMatchesPattern(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Table, FileNamePatternCases, ::testing::ValuesIn(kCases));

TEST(FindMatchingFiles, LeavesOutFilesFoundOnlyThroughTheirShortNames) {
  const std::string folder = testsupport::MakeTempFolder("patterns") + "\\";
  for (const char* name : {"x.m2ts", "y.m2t", "z.movie", "w.mov"}) testsupport::WriteWholeFile(folder + name, "x");
  // The names come back without the folder, and "x.m2ts" must be missing although its extension
  // begins with the same three letters.
  EXPECT_EQ(player::FindMatchingFiles(folder, "*.m2t"), std::vector<std::string>{"y.m2t"});
  EXPECT_EQ(player::FindMatchingFiles(folder, "*.m2ts"), std::vector<std::string>{"x.m2ts"});
  EXPECT_EQ(player::FindMatchingFiles(folder, "*.mov"), std::vector<std::string>{"w.mov"});
  EXPECT_TRUE(player::FindMatchingFiles(folder, "*.avi").empty());
  // The search needs the trailing separator, the removal gets the path without it.
  testsupport::RemoveFolderTree(folder.substr(0, folder.size() - 1));
}

}  // namespace
