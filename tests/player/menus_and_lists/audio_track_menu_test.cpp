/*
 * Runs AudioTrackCaptions over a table of inputs and expected captions: the current track and the
 * semicolon-separated names go in as strings, one caption per name comes out, and an empty result
 * means the menu is to be left alone.
 */
#include "audio_track_menu.h"

#include <gtest/gtest.h>

namespace {

using Captions = std::vector<std::string>;

struct Case {
  const char* what;
  std::string current, names;
  Captions expected;
};

// With two tracks a current value of 3 still marks the second, but with three tracks a value of 7
// marks none, so the two-track rows must stay apart.
const Case kCases[] = {
    {"one track is marked whatever the current track", "3", "国语", {" ● 国语"}},
    {"one track, current 0", "0", "a", {" ● a"}},
    {"two tracks, current 0", "0", "a;b", {" ● a", "    b"}},
    {"two tracks, current 1", "1", "a;b", {"    a", " ● b"}},
    {"two tracks, current 3 marks the second", "3", "a;b", {"    a", " ● b"}},
    {"three tracks, current 1", "1", "a;b;c", {"    a", " ● b", "    c"}},
    {"three tracks, current beyond them marks none", "7", "a;b;c", {"    a", "    b", "    c"}},
    {"five tracks, current 4", "4", "a;b;c;d;e", {"    a", "    b", "    c", "    d", " ● e"}},
    {"six tracks change nothing", "0", "a;b;c;d;e;f", {}},
    {"no names change nothing", "0", "", {}},
    {"an empty name between separators counts", "1", "a;;c", {"    a", " ● ", "    c"}},
};

class AudioTrackCaptionCases : public ::testing::TestWithParam<Case> {};

TEST_P(AudioTrackCaptionCases, MarkTheCurrentTrack) {
  const Case& c = GetParam();
  EXPECT_EQ(player::AudioTrackCaptions(c.current, c.names), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, AudioTrackCaptionCases, ::testing::ValuesIn(kCases));

}  // namespace
