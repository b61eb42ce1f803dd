// The captions of the audio-track items 音轨1 to 音轨5 of the popup menu.
#pragma once
#include <string>
#include <vector>

namespace player {

// The mark before the current track's name, and the blank before the others.
extern const char kCurrentTrackMark[];  // " ● "
extern const char kOtherTrackMark[];    // four spaces

// The captions of items 1 to n for the engine's track names (`names`, separated by ";") and
// current track (`current`, from "0"), where n is the number of names; empty when n is 0 or above 5,
// and then no item changes. With one track it is marked whatever `current` says; with two the
// second is marked unless `current` is "0"; with three to five the one whose number from "0"
// equals `current`.
std::vector<std::string> AudioTrackCaptions(const std::string& current, const std::string& names);

}  // namespace player
