// The time texts of the control bar's time label.
#pragma once
#include <string>

namespace player {

// Hours, minutes and seconds of a time in milliseconds as "h:m:s" in decimal, without leading
// zeros: 3725000 gives "1:2:5", 59999 gives "0:0:59".
std::string FormatPlayTime(long milliseconds);

// The time label's text: the position, "\", the duration.
std::string FormatPlayTimes(long position, long duration);

}  // namespace player
