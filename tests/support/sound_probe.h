// What the test run's sound device plays, as measured by sound_monitor.py (run the test
// program through it): levels of each channel and of two tones on each channel.
#pragma once

#include <windows.h>

#include <string>

namespace soundtest {

struct SoundLevels {
  bool measured = false;  // false when the monitor could not be asked
  double left = 0, right = 0;                // RMS level of each channel (full scale 32768)
  double toneALeft = 0, toneARight = 0;      // amplitude of the first tone asked for, per channel
  double toneBLeft = 0, toneBRight = 0;      // and of the second
  std::string Describe() const;
};

// True when the program runs under sound_monitor.py.
bool MonitorAvailable();

// Measures `milliseconds` of sound from now on, with the tones of `toneA` and `toneB` Hz.
SoundLevels Measure(int milliseconds, double toneA = 440, double toneB = 1000);

// Measures windows of `windowMs` (pumping this thread's messages between them) until
// done(levels) holds or `timeoutMs` has passed; returns the last levels.
template <class Done>
SoundLevels MeasureUntil(Done done, DWORD timeoutMs, int windowMs = 200, double toneA = 440,
                         double toneB = 1000) {
  const DWORD start = GetTickCount();
  SoundLevels levels;
  do {
    levels = Measure(windowMs, toneA, toneB);
    if (!levels.measured || done(levels)) break;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  } while (GetTickCount() - start < timeoutMs);
  return levels;
}

}  // namespace soundtest
