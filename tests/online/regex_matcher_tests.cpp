// RegexMatcher over the system's VBScript.RegExp object.
#include <gtest/gtest.h>

#include <thread>

#include "online/regex_matcher.h"

using namespace online;

namespace {

// Exercises the cycle of RegexMatcher: Execute runs a pattern over a text and keeps the matches,
// then the counting, reading and replacing calls work on that kept result. Matches and sub-matches
// are numbered from 1, and a number out of range gives an empty string instead of an error. The
// later tests cover option flags, byte positions, a rejected pattern, copies and another thread.
TEST(RegexMatcher, MatchesAndSubMatchesByNumber) {
  RegexMatcher m;
  EXPECT_EQ("", m.GetPattern());
  EXPECT_EQ(0, m.MatchCount());
  EXPECT_EQ("", m.Match(1));
  ASSERT_TRUE(m.Execute("a(b)", "xabyab"));
  EXPECT_EQ("a(b)", m.GetPattern());
  EXPECT_EQ(2, m.MatchCount());
  EXPECT_EQ("ab", m.Match(2));
  EXPECT_EQ("b", m.SubMatch(1, 1));
  EXPECT_EQ(1, m.SubMatchCount());
  // Beyond the collection or the sub-matches: "".
  EXPECT_EQ("", m.Match(3));
  EXPECT_EQ("", m.Match(0));
  EXPECT_EQ("", m.SubMatch(1, 2));
  EXPECT_EQ("", m.SubMatch(3, 1));
  // Replace reuses the last pattern and text: xabyab becomes x-y-, and $1 puts back the group's b.
  EXPECT_EQ("x-y-", m.Replace("-"));
  EXPECT_EQ("xbyb", m.Replace("$1"));
}

TEST(RegexMatcher, OptionsCaseMultilineGlobalAndQuoteMacro) {
  RegexMatcher m;
  ASSERT_TRUE(m.Execute("ab", "xABy", true));
  EXPECT_EQ(0, m.MatchCount());
  ASSERT_TRUE(m.Execute("ab", "xABy"));
  EXPECT_EQ(1, m.MatchCount());
  EXPECT_EQ("AB", m.Match(1));

  // \w does not take the carriage return, so finding both words needs $ to hold before the \r of a
  // CRLF pair.
  ASSERT_TRUE(m.Execute("^\\w+$", "one\r\ntwo"));
  EXPECT_EQ(2, m.MatchCount()) << "^ and $ match at line ends by default";
  ASSERT_TRUE(m.Execute("^\\w+$", "one\ntwo", false, false));
  EXPECT_EQ(0, m.MatchCount());
  ASSERT_TRUE(m.Execute("o", "foo", false, true, false));
  EXPECT_EQ(1, m.MatchCount()) << "not global: first match only";

  // With the last flag set, #引号 in the pattern stands for a double quote, so this searches for
  // ="(\w+)".
  ASSERT_TRUE(m.Execute("=#引号(\\w+)#引号", "k=\"v1\"", false, true, true, true));
  EXPECT_EQ("=\"v1\"", m.Match(1));
  EXPECT_EQ("v1", m.SubMatch(1, 1));
  ASSERT_TRUE(m.Execute("#引号", "k=\"v1\""));
  EXPECT_EQ(0, m.MatchCount()) << "without quoteMacro the text stands for itself";
}

TEST(RegexMatcher, BracketedListIsOneCharacterClass) {
  RegexMatcher m;
  // Inside the brackets the parentheses are plain characters, not a group, so the class also takes
  // ( and ) between x and z.
  ASSERT_TRUE(m.Execute("x[<span>(y)]z", "x(z xsz x)z xyz"));
  EXPECT_EQ(4, m.MatchCount());
  EXPECT_EQ(0, m.SubMatchCount());
}

TEST(RegexMatcher, RejectedPatternGivesNoMatches) {
  RegexMatcher m;
  ASSERT_TRUE(m.Execute("a", "a"));
  // The unclosed group makes Execute fail, and the match of the earlier run must go too.
  EXPECT_FALSE(m.Execute("a(", "a("));
  EXPECT_EQ(0, m.MatchCount());
  EXPECT_EQ("", m.Match(1));
}

TEST(RegexMatcher, ChineseTextAndBytePositions) {
  RegexMatcher m;
  // "中中aa": two double-byte characters, then two matches of "a" at bytes 4 and 5.
  const std::string text = "中中aa";
  ASSERT_TRUE(m.Execute("a", text));
  ASSERT_EQ(2, m.MatchCount());
  int64_t position = 0;
  EXPECT_EQ("a", m.Match(1, &position));
  // RegExp itself counts UTF-16 characters, which would give 2; positions here are bytes, and each
  // 中 takes two.
  EXPECT_EQ(4, position);
  EXPECT_EQ("a", m.Match(2, &position));
  EXPECT_EQ(5, position);
  EXPECT_EQ("", m.Match(3, &position));
  EXPECT_EQ(-1, position);

  ASSERT_TRUE(m.Execute("名称：(.+?)，大小：(\\d+)", "文件名称：电影.mkv，大小：1024"));
  EXPECT_EQ("电影.mkv", m.SubMatch(1, 1, &position));
  // A sub-match's position counts from the start of the text, not of the match: five double-byte
  // characters give 10.
  EXPECT_EQ(std::string("文件名称：").size(), size_t(position));
  EXPECT_EQ("1024", m.SubMatch(1, 2, &position));
  EXPECT_EQ(std::string("文件名称：电影.mkv，大小：").size(), size_t(position));
  EXPECT_EQ("名称：电影.mkv，大小：1024", m.Match(1, &position));
  EXPECT_EQ(4, position);
}

TEST(RegexMatcher, MagnetSearchRowPattern) {
  const std::string pattern =
      "<div class=\"T1\"> <a name='file_title' target=\"_blank\" href=\"/filmkey/(.*?)\">(.*?) [<span "
      "class=\"mhl\">(.*?)</span><span class=\"mhl\">(.*?)</span><span class=\"mhl\">(.*?)</span>](.*?)</a></div>";
  ASSERT_EQ(189u, pattern.size());
  const std::string rows =
      "<li><div class=\"T1\"> <a name='file_title' target=\"_blank\" "
      "href=\"/filmkey/0123456789ABCDEF0123456789ABCDEF01234567\">海底 <span class=\"mhl\">两万</span>里 "
      "<span class=\"mhl\">高清</span> 1080P</a></div></li>\r\n"
      "<li><div class=\"T1\"> <a name='file_title' target=\"_blank\" "
      "href=\"/filmkey/89abcdef89abcdef89abcdef89abcdef89abcdef\">Sintel (2010)</a></div></li>\r\n"
      // No space followed by a character of the class: not a row.
      "<li><div class=\"T1\"> <a name='file_title' target=\"_blank\" "
      "href=\"/filmkey/ffffffffffffffffffffffffffffffffffffffff\">Big Buck Bunny</a></div></li>\r\n";
  RegexMatcher m;
  ASSERT_TRUE(m.Execute(pattern, rows));
  ASSERT_EQ(2, m.MatchCount());
  // Six groups are written, but three stand inside the square brackets and so belong to a
  // character class.
  EXPECT_EQ(3, m.SubMatchCount());
  EXPECT_EQ("0123456789ABCDEF0123456789ABCDEF01234567", m.SubMatch(1, 1));
  EXPECT_EQ("海底", m.SubMatch(1, 2));
  // The class takes one character after the space, here the <, so the third group starts at span.
  // In the second row it takes the ( of (2010).
  EXPECT_EQ("span class=\"mhl\">两万</span>里 <span class=\"mhl\">高清</span> 1080P", m.SubMatch(1, 3));
  EXPECT_EQ("", m.SubMatch(1, 4));
  EXPECT_EQ("", m.SubMatch(1, 5));
  EXPECT_EQ("89abcdef89abcdef89abcdef89abcdef89abcdef", m.SubMatch(2, 1));
  EXPECT_EQ("Sintel", m.SubMatch(2, 2));
  EXPECT_EQ("2010)", m.SubMatch(2, 3));
}

TEST(RegexMatcher, CopySharesTheMatchesAndOutlivesTheOriginal) {
  std::unique_ptr<RegexMatcher> copy;
  {
    RegexMatcher m;
    ASSERT_TRUE(m.Execute("(\\d)", "a1b2"));
    copy = m.Copy();
  }
  // m is gone by now; the copy needs its pattern and text too, since Replace below uses them.
  EXPECT_EQ(2, copy->MatchCount());
  EXPECT_EQ("2", copy->SubMatch(2, 1));
  EXPECT_EQ("(\\d)", copy->GetPattern());
  EXPECT_EQ("a#b#", copy->Replace("#"));
}

TEST(RegexMatcher, WorksOnAWorkerThread) {
  int count = -1;
  std::string sub;
  // COM is initialised per thread and this worker makes no such call, so RegexMatcher must work
  // without the caller preparing the thread.
  std::thread worker([&] {
    RegexMatcher m;
    if (m.Execute("(\\w+)@", "x@ y@")) {
      count = m.MatchCount();
      sub = m.SubMatch(2, 1);
    }
  });
  worker.join();
  EXPECT_EQ(2, count);
  EXPECT_EQ("y", sub);
}

}  // namespace
