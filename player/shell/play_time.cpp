/*
 * Splits a millisecond count into hours, minutes and seconds and joins two such texts for display.
 */
#include "play_time.h"

#include <cmath>

#include "real_to_int.h"

namespace player {

std::string FormatPlayTime(long milliseconds) {
  double ms = static_cast<double>(milliseconds);
  // Rounding down instead of toward zero keeps minutes and seconds from going negative: -1 gives
  // "-1:59:59".
  double hours = std::floor(ms / 3600000);
  double minutes = std::floor(ms / 60000 - hours * 60);
  int seconds = RealToInt(ms / 1000 - hours * 3600 - minutes * 60);
  return std::to_string(RealToInt(hours)) + ":" + std::to_string(RealToInt(minutes)) + ":" +
         std::to_string(seconds);
}

std::string FormatPlayTimes(long position, long duration) {
  return FormatPlayTime(position) + "\\" + FormatPlayTime(duration);
}

}  // namespace player
