#include "updater/update_progress.h"

#include <cmath>
#include <cstdio>

#include "fw/window.h"
#include "updater/updater_state.h"
#include "windows/update_window_ids.h"

namespace updater {

namespace {

constexpr int kSignificantDigits = 13;
constexpr double kSmallestSpeed = 0.0000001;
constexpr char kDownloadCaption[] = "软件自动更新";

// Whole numbers written in decimal, negative ones with their sign.
std::string Whole(int64_t value) { return std::to_string(value); }

// What the progress last wrote into the window. A text or position that has not changed since is
// not written again: a write repaints the control (the caption its haloed title), and most of
// the figures stay the same from one piece of the download to the next.
struct ShownProgress {
  std::string texts[5];
  int percent = -1;
};

void WriteIfChanged(std::string& shown, fw::ControlId control, int property, const std::string& text) {
  if (shown == text) return;
  shown = text;
  fw::SetText(kUpdateWindow, control, property, text);
}

}  // namespace

double RoundToHundredths(double x) {
  const double scaled = std::floor(std::fabs(x) * 100.0 + 0.5) / 100.0;
  return x < 0 ? -scaled : scaled;
}

std::string ShortDecimal(double x) {
  if (!std::isfinite(x)) return "0";
  // The 13 significant digits and the decimal exponent of the first.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, x);
  std::string text = buffer;
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return "0";

  std::string out;
  if (exponent < 0) {
    out = "0." + std::string(size_t(-exponent - 1), '0') + digits;
  } else if (size_t(exponent) + 1 >= digits.size()) {
    out = digits + std::string(size_t(exponent) + 1 - digits.size(), '0');
  } else {
    out = digits.substr(0, size_t(exponent) + 1) + "." + digits.substr(size_t(exponent) + 1);
  }
  return negative ? "-" + out : out;
}

ProgressTexts FormatUpdateProgress(const std::string& programFileName, int64_t total, int64_t done, int64_t ms,
                                   int64_t received) {
  // The length of the whole file: this response's length and the bytes kept before it.
  const int64_t kept = done - received;
  const int64_t whole = total > 0 ? total + (kept > 0 ? kept : 0) : 0;

  ProgressTexts t;
  t.SizeLine = programFileName + "      |      文件大小:" + ShortDecimal(RoundToHundredths(whole / 1024.0)) + "KB\r\n";
  t.DoneLine = ShortDecimal(RoundToHundredths(done / 1024.0)) + "KB           |      所用时间:" + Whole(ms / 1000) +
               "秒\r\n";
  const double speed = ms > 0 ? RoundToHundredths(double(received) * 1000.0 / 1024.0 / double(ms)) : 0.0;
  t.SpeedLine = ShortDecimal(speed) + "KB/s";
  if (speed > kSmallestSpeed && whole > 0) {
    int64_t remaining = int64_t(double(whole - done) / 1024.0 / speed);
    if (remaining < 0) remaining = 0;
    t.SpeedLine += "        |       剩余时间:" + Whole(remaining / 3600) + "时" + Whole((remaining / 60) % 60) + "分" +
                   Whole(remaining % 60) + "秒";
  }
  if (whole > 0) {
    const double percent = std::floor(double(done) / double(whole) * 100.0);
    t.Percent = percent < 0 ? 0 : percent > 100 ? 100 : int(percent);
  }
  return t;
}

void UpdateProgressCallback(int64_t total, int64_t done, int64_t ms, int64_t received) {
  ShowUpdateProgress(total, done, ms, received);
}

void ShowUpdateProgress(int64_t total, int64_t done, int64_t ms, int64_t received) {
  if (UpdaterEnding()) return;
  std::string fileName, address;
  {
    std::lock_guard<std::mutex> hold(StateLock());
    fileName = State.ProgramFileName;
    address = State.DownloadAddress;
  }
  const ProgressTexts t = FormatUpdateProgress(fileName, total, done, ms, received);
  // Only the download thread reports progress, once per run.
  static ShownProgress shown;
  WriteIfChanged(shown.texts[0], kSizeLabel, fw::prop::Text, t.SizeLine);
  WriteIfChanged(shown.texts[1], kDoneLabel, fw::prop::Text, t.DoneLine);
  WriteIfChanged(shown.texts[2], kSpeedLabel, fw::prop::Text, t.SpeedLine);
  WriteIfChanged(shown.texts[3], kAddressLabel, fw::prop::Text, address);
  WriteIfChanged(shown.texts[4], kUpdateWindowObject, fw::prop::WindowCaption, kDownloadCaption);
  if (t.Percent >= 0 && t.Percent != shown.percent) {
    shown.percent = t.Percent;
    fw::SetProperty(kUpdateWindow, kProgressBar, fw::prop::ProgressPosition, t.Percent);
  }
}

}  // namespace updater
