// The search site's addresses and result rows, and the information service's file list.
#include <gtest/gtest.h>

#include "bt_file_list.h"
#include "online/regex_matcher.h"
#include "search_site.h"

using namespace online;

namespace {

// A result row as the site writes it.
std::string Row(const std::string& hash, const std::string& titleHtml) {
  return "<div class=\"T1\"> <a name='file_title' target=\"_blank\" href=\"/filmkey/" + hash + "\">" + titleHtml +
         "</a></div>";
}

TEST(SearchSiteTest, RowPatternIsTheSitesOneLine) {
  EXPECT_EQ(189u, std::string(kSearchRowPattern).size());
}

TEST(SearchSiteTest, KeywordIsSentAsPercentEncodedUtf8) {
  // Letters and digits are encoded too: a is 0x61 and goes out as %61.
  EXPECT_EQ("http://s.test/list/%61%62%31", SearchQueryUrl("http://s.test", "ab1"));
  // 示例 in code page 936 goes out as its UTF-8 bytes.
  EXPECT_EQ("http://s.test/list/%E7%A4%BA%E4%BE%8B", SearchQueryUrl("http://s.test", "示例"));
  // The slash inside the keyword becomes %2F, so it cannot be taken for the one before the page
  // number.
  EXPECT_EQ("http://s.test/list/%61%20%2F/3.html", SearchPageUrl("http://s.test", "a /", 3));
}

TEST(SearchSiteTest, NoResultMarker) {
  EXPECT_EQ("xyz", MissingKeyword("<p>很抱歉，没有找到有关xyz的结果</p>"));
  EXPECT_EQ("", MissingKeyword("<p>找到 30 个结果</p>"));
  EXPECT_EQ("", MissingKeyword(""));
}

TEST(SearchSiteTest, RowsGiveMagnetLinksAndTitlesWithoutHighlightTags) {
  const std::string page =
      "<html>\r\n" +
      Row("aaaa000000000000000000000000000000000001",
          "资源 <span class=\"mhl\">Bunny</span> 第01集.avi") + "\r\n" +
      Row("bbbb000000000000000000000000000000000002",
          "合集 <span class=\"mhl\">Big</span>-<span class=\"mhl\">Buck</span> 高清") + "\r\n</html>";
  RegexMatcher matcher;
  std::vector<SearchResultRow> rows = ReadResultRows(matcher, page);
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("magnet:?xt=urn:btih:aaaa000000000000000000000000000000000001", rows[0].MagnetLink);
  // The word before the first space, 资源, is not part of the title; the text after it is, without
  // its tags.
  EXPECT_EQ("Bunny 第01集.avi", rows[0].Title);
  EXPECT_EQ("magnet:?xt=urn:btih:bbbb000000000000000000000000000000000002", rows[1].MagnetLink);
  EXPECT_EQ("Big-Buck 高清", rows[1].Title);
  // The matcher is reused, so rows of the page before must not show up again.
  EXPECT_TRUE(ReadResultRows(matcher, "").empty());
}

TEST(SearchSiteTest, TitleLosesEveryHighlightTagForm) {
  // The row pattern's character class swallows the opening <, so the first part can begin with a
  // tag that lacks it.
  EXPECT_EQ("ab", ResultTitle("span class=\"mhl\">a</span>", "", "<span class=\"mhl\">b</span>"));
  // When the title opens with a tag, the first space is the one inside it and the class takes the
  // c of class, leaving this remainder.
  EXPECT_EQ("x", ResultTitle("lass=\"mhl\">x", "", ""));
}

TEST(SearchSiteTest, PageCountIsTheLeadingNumber) {
  struct Case {
    const char* text;
    int pages;
  } cases[] = {{"3", 3}, {"2", 2}, {" 4", 4}, {"5页", 5}, {"", 0}, {"abc", 0}, {"-1", 0}};
  // Leading spaces and trailing text are ignored, and a negative number counts as 0.
  for (const Case& c : cases) EXPECT_EQ(c.pages, PageCount(c.text)) << c.text;
}

TEST(BtFileListTest, SizesInGigabytes) {
  struct Case {
    // One G is 1073741824 bytes, and sizes are rounded to two decimals with closing zeros dropped.
    // 0.005 G is 5368709.12 bytes, so 5368709 rounds down to 0G and 5368710 up to 0.01G.
    uint64_t bytes;
    const char* text;
  } cases[] = {
      {1073741824ull, "1G"},          {1610612736ull, "1.5G"},           {10485760ull, "0.01G"},
      {0, "0G"},                      {1342177280ull, "1.25G"},          {5368709ull, "0G"},
      {5368710ull, "0.01G"},          {1073741824ull * 5000, "5000G"},   {UINT64_MAX, "17179869184G"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, SizeInGigabytes(c.bytes)) << c.bytes;
  EXPECT_EQ("1.5G", SizeInGigabytes(std::string("1610612736")));
  EXPECT_EQ("0G", SizeInGigabytes(std::string("none")));
}

TEST(BtFileListTest, ReplyGivesNamesSizesAndIndexes) {
  // 第01集.avi as percent-encoded UTF-8.
  const std::string reply =
      "{\"ret\":0,\"list\":[{\"name\": \"%E7%AC%AC01%E9%9B%86.avi\", \"file_size\":1610612736, \"index\":3, "
      "\"kind\":1},{\"name\": \"b.mkv\", \"file_size\":10485760, \"index\":7, \"kind\":1}]}";
  std::vector<BtFileEntry> files = ReadFileList(reply);
  ASSERT_EQ(2u, files.size());
  EXPECT_EQ("第01集.avi", files[0].Name);
  EXPECT_EQ("1.5G", files[0].SizeText);
  // The index is the number from the reply kept as text, not the row's place in the list.
  EXPECT_EQ("3", files[0].Index);
  EXPECT_EQ("b.mkv", files[1].Name);
  EXPECT_EQ("0.01G", files[1].SizeText);
  EXPECT_EQ("7", files[1].Index);
}

TEST(BtFileListTest, RowsAreAsManyAsTheSmallestMatchCount) {
  const std::string reply =
      "[{\"name\": \"a\", \"file_size\":1, \"index\":0, \"k\":1},{\"name\": \"b\", \"index\":1, \"k\":1},"
      "{\"name\": \"c\", \"k\":1}]";
  // The reply holds three names, two indexes and one size, so just the first row can be completed.
  std::vector<BtFileEntry> files = ReadFileList(reply);
  ASSERT_EQ(1u, files.size());
  EXPECT_EQ("a", files[0].Name);
  EXPECT_TRUE(ReadFileList("").empty());
}

TEST(BtFileListTest, InfoHashAndItsAddress) {
  // The prefix is removed whatever its case, and a bare hash passes through unchanged.
  EXPECT_EQ("443b30", InfoHashOfMagnet("MAGNET:?XT=URN:BTIH:443b30"));
  EXPECT_EQ("443b30", InfoHashOfMagnet("443b30"));
  // Unlike a search keyword, the hash keeps its letters and digits unencoded.
  EXPECT_EQ("http://i.test/req_subBT/info_hash/443b30/req_num/1000/req_offset/0", FileListUrl("http://i.test", "443b30"));
  // Whatever is typed stays inside its path segment.
  EXPECT_EQ("http://i.test/req_subBT/info_hash/%2E%2E%2Fx%3Fy%26z/req_num/1000/req_offset/0",
            FileListUrl("http://i.test", "../x?y&z"));
}

}  // namespace
