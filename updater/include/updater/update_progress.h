// The download's progress in the update window: the file size, the amount downloaded and the
// time used, the speed and the time left, the address, the caption and the progress bar.
#pragma once
#include <cstdint>
#include <string>

namespace updater {

// x rounded to 2 decimal places, halves away from zero.
double RoundToHundredths(double x);
// x in decimal with at most 13 significant digits in its shortest form: no exponent, no trailing
// zeros, no decimal point for a whole number ("1234.5", "0.25", "12").
std::string ShortDecimal(double x);

// What ShowUpdateProgress writes for one report of the download.
struct ProgressTexts {
  std::string SizeLine;   // 标签4: the file name and its size
  std::string DoneLine;   // 标签5: the amount downloaded and the time used
  std::string SpeedLine;  // 标签6: the speed, and the time left while there is a speed and a length
  int Percent = -1;       // 进度条1: 0 to 100; -1 when the length is unknown (the bar stays)
};

// The texts for a report of the download (the figures are DownloadFile's): `total` is the length
// of this response (0 when the reply gave none), `done` the bytes in the file (those kept from an
// earlier run included), `ms` the milliseconds since the transfer began, `received` the bytes of
// this transfer. The size shown counts the bytes kept from an earlier run, so a resumed download
// also ends at 100 and its time left at 0.
ProgressTexts FormatUpdateProgress(const std::string& programFileName, int64_t total, int64_t done, int64_t ms,
                                   int64_t received);

// DownloadFile's progress routine: hands the figures to ShowUpdateProgress.
void UpdateProgressCallback(int64_t total, int64_t done, int64_t ms, int64_t received);
// Writes the texts into the update window's labels, the address into 标签8, the caption and the bar.
void ShowUpdateProgress(int64_t total, int64_t done, int64_t ms, int64_t received);

}  // namespace updater
