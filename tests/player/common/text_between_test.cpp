/*
 * Feeds a table of texts and marker pairs to common::TextBetween and compares the text it returns,
 * with one more test for the default arguments. An empty result stands both for markers that are
 * missing and for markers with nothing between them, so the rows expecting "" do not tell these
 * apart. The rows with Chinese text or raw bytes depend on code page 936, where a lead byte and
 * the byte after it form one character.
 */
#include "common/text_between.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* what;
  std::string text, start, end;
  // Counted from 1, with 0 meaning the same as 1. In "xxxx[a]y[b]" the start marker begins at byte
  // 5, so 5 still finds it and 6 does not. A position may fall inside a character: in B0 5B
  // followed by "a]content|", position 2 is the byte 5B, which looks like "[", yet "[a]" must not
  // match there.
  int position;
  // Applies to both markers: with true, "</t>" passes over "</T>" and the result runs on to the
  // next exact match.
  bool caseSensitive;
  std::string expected;
};

// Positions count bytes of the code page 936 text; "中" is two bytes.
const Case kCases[] = {
    {"content between the markers", "abc[x]content[/x]def", "[x]", "[/x]", 1, false, "content"},
    {"first pair wins", "[a]1[b][a]2[b]", "[a]", "[b]", 1, false, "1"},
    {"adjacent markers", "[a][b]", "[a]", "[b]", 1, false, ""},
    {"end marker only before start", "x[/t]y[t]z", "[t]", "[/t]", 1, false, ""},
    {"start marker missing", "abc[/t]", "[t]", "[/t]", 1, false, ""},
    {"end marker missing", "[t]abc", "[t]", "[/t]", 1, false, ""},
    {"empty text", "", "[t]", "[/t]", 1, false, ""},
    {"empty start marker", "a[/t]", "", "[/t]", 1, false, ""},
    {"Chinese markers", "[版本]1.0.1.6[/版本][更新]说明[/更新]", "[更新]", "[/更新]", 1, false, "说明"},
    {"#引号 stands for a double quote", "<a href=\"x.mkv\">", "href=#引号", "#引号", 1, false, "x.mkv"},
    {"#引号 twice in a marker", "k=\"\"v\"\"", "#引号#引号", "#引号#引号", 1, false, "v"},
    {"#引号 in the text is plain text", "a#引号b\"c\"", "#引号", "#引号", 1, false, "c"},
    {"position 0 searches from the start", "[a]x[b]", "[a]", "[b]", 0, false, "x"},
    {"position on the start marker", "xxxx[a]y[b]", "[a]", "[b]", 5, false, "y"},
    {"position after the only start marker", "xxxx[a]y[b]", "[a]", "[b]", 6, false, ""},
    {"position skips the first pair", "[a]1[b][a]2[b]", "[a]", "[b]", 2, false, "2"},
    {"position beyond the text", "[a]x[b]", "[a]", "[b]", 100, false, ""},
    {"positions count bytes", "中[a]x[b]", "[a]", "[b]", 3, false, "x"},
    {"positions count bytes, one past", "中[a]x[b]", "[a]", "[b]", 4, false, ""},
    {"case ignored by default", "<TITLE>Hi</Title>", "<title>", "</TITLE>", 1, false, "Hi"},
    {"case counts when asked", "<TITLE>Hi</TITLE>", "<title>", "</title>", 1, true, ""},
    {"exact case when asked", "<TITLE>Hi</TITLE>", "<TITLE>", "</TITLE>", 1, true, "Hi"},
    {"end marker case counts when asked", "<t>Hi</T><t>x</t>", "<t>", "</t>", 1, true, "Hi</T><t>x"},
    // B0 41 and B0 61 are whole characters: their second bytes are no letters "A" and "a".
    {"no start match inside a character (B0 41)", "\xB0\x41" "Xa" "content|", "a", "|", 1, false, "content"},
    {"no start match inside a character (B0 61)", "\xB0\x61" "YA" "rest|", "a", "|", 1, false, "rest"},
    {"double-byte marker not case folded", "\xB0\x61" "1|" "\xB0\x41" "2|", "\xB0\x41", "|", 1, false, "2"},
    {"double-byte marker exact", "\xB0\x61" "1|", "\xB0\x61", "|", 1, false, "1"},
    {"no end match inside a character", "<t>a\xB0\x7Cz|", "<t>", "|", 1, false, "a\xB0\x7Cz"},
    {"start position on a trail byte", "\xB0\x5B" "a]content|", "[a]", "|", 2, false, ""},
};

class TextBetweenCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextBetweenCases, ReturnsTheTextBetweenTheMarkers) {
  const Case& c = GetParam();
  // The row's description is printed on failure, since the generated test names carry only an
  // index.
  EXPECT_EQ(common::TextBetween(c.text, c.start, c.end, c.position, c.caseSensitive), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, TextBetweenCases, ::testing::ValuesIn(kCases));

TEST(TextBetween, OptionalArgumentsSearchFromTheStartIgnoringCase) {
  // Each marker differs from the text in case, so this passes only if the default ignores case;
  // the start marker at the first byte shows that nothing is skipped.
  EXPECT_EQ(common::TextBetween("[VER]2[/ver]", "[ver]", "[/VER]"), "2");
}

}  // namespace
