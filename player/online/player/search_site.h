// The magnet search site: its addresses, its no-result marker and its result rows.
#pragma once
#include <string>
#include <vector>

namespace online {

class RegexMatcher;

// The keyword that empties the keyword box instead of being searched.
extern const char kClearedKeyword[];
// A result row of a page, exactly as the site writes it; groups: 1 the info hash, 2 the start of
// the title, 3 the rest of the title (the bracketed part is one character class).
extern const char kSearchRowPattern[];
extern const char kMagnetPrefix[];  // "magnet:?xt=urn:btih:"

// base + "/list/" + the keyword's UTF-8 bytes, every byte percent-encoded.
std::string SearchQueryUrl(const std::string& base, const std::string& keyword);
// base + "/list/" + encoded keyword + "/" + page + ".html".
std::string SearchPageUrl(const std::string& base, const std::string& keyword, int page);

// The keyword the site reports finding nothing for ("" when the page says no such thing).
std::string MissingKeyword(const std::string& page);

// The title of a row from its sub-matches 3, 4 and 5, the highlight tags taken out.
std::string ResultTitle(const std::string& subMatch3, const std::string& subMatch4, const std::string& subMatch5);

struct SearchResultRow {
  std::string MagnetLink;
  std::string Title;
};

// The rows of one result page (code page 936), matched with the worker's matcher.
std::vector<SearchResultRow> ReadResultRows(RegexMatcher& matcher, const std::string& page);

// The page count typed into the box: its leading decimal number, 0 when it starts with none.
int PageCount(const std::string& text);

}  // namespace online
