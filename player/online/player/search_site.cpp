/*
 * Builds the search site's addresses and reads its pages by text markers and one row pattern.
 * ReadResultRows runs that pattern with the caller's matcher, then makes each row from the first
 * sub-match, which completes the magnet link, and the later ones, which ResultTitle joins and
 * strips of highlight tags.
 */
#include "search_site.h"

#include "common/text_between.h"
#include "online/regex_matcher.h"
#include "online/text_encoding.h"
#include "online/text_utils.h"

namespace online {

const char kClearedKeyword[] = "Vantiro云点播--By:Kessamir";
// The parentheses inside the square brackets are plain members of the character class and open no
// groups.
const char kSearchRowPattern[] =
    "<div class=\"T1\"> <a name='file_title' target=\"_blank\" href=\"/filmkey/(.*?)\">(.*?) "
    "[<span class=\"mhl\">(.*?)</span><span class=\"mhl\">(.*?)</span><span class=\"mhl\">(.*?)</span>]"
    "(.*?)</a></div>";
const char kMagnetPrefix[] = "magnet:?xt=urn:btih:";

std::string SearchQueryUrl(const std::string& base, const std::string& keyword) {
  return base + "/list/" + UrlEncode(keyword, false, true);
}

std::string SearchPageUrl(const std::string& base, const std::string& keyword, int page) {
  return SearchQueryUrl(base, keyword) + "/" + std::to_string(page) + ".html";
}

std::string MissingKeyword(const std::string& page) {
  return common::TextBetween(page, "没有找到有关", "的结果");
}

std::string ResultTitle(const std::string& subMatch3, const std::string& subMatch4, const std::string& subMatch5) {
  // The class in the row pattern consumes one character, which can break a highlight tag. Taking
  // "<" leaves "span class=..."; when the blank inside the tag matches instead, "c" is taken and
  // "lass=..." remains. The whole tag is listed before these pieces.
  return ReplaceTexts(subMatch3 + subMatch4 + subMatch5, {{"<span class=\"mhl\">", ""},
                                                          {"</span>", ""},
                                                          {"span class=\"mhl\">", ""},
                                                          {"lass=\"mhl\">", ""}});
}

std::vector<SearchResultRow> ReadResultRows(RegexMatcher& matcher, const std::string& page) {
  std::vector<SearchResultRow> rows;
  matcher.Execute(kSearchRowPattern, page);
  const int count = matcher.MatchCount();
  for (int j = 1; j <= count; ++j) {
    SearchResultRow row;
    row.Title = ResultTitle(matcher.SubMatch(j, 3), matcher.SubMatch(j, 4), matcher.SubMatch(j, 5));
    // InfoHashOfMagnet later takes this same prefix off again.
    row.MagnetLink = kMagnetPrefix + matcher.SubMatch(j, 1);
    rows.push_back(row);
  }
  return rows;
}

int PageCount(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping past a million keeps the value at 10000009 or less, so the cast to int cannot
    // overflow.
    if (value > 1000000) break;
  }
  // "12 pages" gives 12, and "-3" gives 0, so the caller's page loop does not run.
  return negative ? 0 : int(value);
}

}  // namespace online
