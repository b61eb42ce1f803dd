/*
 * Turns the engine's track names into menu captions: SplitNames cuts the list, then
 * AudioTrackCaptions puts one of two marks before each name.
 */
#include "audio_track_menu.h"

namespace player {

const char kCurrentTrackMark[] = " ● ";
const char kOtherTrackMark[] = "    ";

namespace {

std::vector<std::string> SplitNames(const std::string& names) {
  std::vector<std::string> items;
  // Otherwise an empty list would count as one track without a name.
  if (names.empty()) return items;
  size_t begin = 0;
  for (size_t at; (at = names.find(';', begin)) != std::string::npos; begin = at + 1)
    items.push_back(names.substr(begin, at - begin));
  // The rest is kept even when empty, so "a;" counts as two tracks.
  items.push_back(names.substr(begin));
  return items;
}

}  // namespace

std::vector<std::string> AudioTrackCaptions(const std::string& current, const std::string& names) {
  const std::vector<std::string> tracks = SplitNames(names);
  const size_t n = tracks.size();
  std::vector<std::string> captions;
  if (n < 1 || n > 5) return captions;
  for (size_t k = 0; k < n; ++k) {
    // From three tracks on, a number outside the list, such as "7", marks none.
    bool marked;
    if (n == 1)
      marked = true;
    else if (n == 2)
      marked = (k == 0) == (current == "0");
    else
      marked = current == std::to_string(k);
    captions.push_back((marked ? kCurrentTrackMark : kOtherTrackMark) + tracks[k]);
  }
  return captions;
}

}  // namespace player
