// A top-level test window with a media engine filling its client area, and
// ways to read back what the engine painted.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/media_engine.h"

namespace enginetest {

// The generated media (tests/engine/make_test_media.py) by file name.
std::string MediaPath(const char* name);

// Rough colour names for checks on painted pixels: 'R', 'G', 'B', 'Y' (yellow),
// 'C' (cyan), 'M' (magenta), 'W' (white), 'K' (black), '?' for anything else.
char ColourName(COLORREF c);

// What a medium did from its open until the engine went idle (or the watch ran out).
struct PlaybackWatch {
  bool idle = false;          // state 0 reached
  long openResult = 1;        // the value of event 6; 1 when none came
  long duration = 0;          // the largest duration read
  long lastPosition = -1;     // the last position read before idle
  bool pastDuration = false;  // a position read beyond the duration
  DWORD longestStill = 0;     // the longest time playing with the position unchanged, ms
};

// A source that ends early either fails its open (event 6 with a failure,
// state 0) or opens (event 6 with 0), plays on to about `playableMs` (the time
// of the last frame it has), never past the duration, and ends in state 0 with
// the position held still for no more than `stillMs` while playing.
void ExpectEndsAsAtTheEnd(const PlaybackWatch& watch, long playableMs, DWORD stillMs);

class EngineHost {
 public:
  EngineHost(int width, int height);
  ~EngineHost();

  engine::IMediaEngine& engine() { return *engine_; }
  HWND engineWindow() const { return engineWindow_; }

  COLORREF Pixel(int x, int y);
  char ColourAt(int x, int y) { return ColourName(Pixel(x, y)); }
  // White pixels (all channels above 220) inside the rectangle.
  int CountWhite(int left, int top, int right, int bottom);

  // The frame number shown by the test clip played unturned in a 320 x 240
  // window, or -1 when the strip does not read as one.
  int FrameNumber();

  // Pumps messages until the engine's state is `state`; false on time-out.
  bool WaitForState(int state, DWORD milliseconds);
  // Pumps messages and reads state, position and duration until the engine is idle.
  PlaybackWatch WatchUntilIdle(DWORD milliseconds);
  // Pumps messages until FrameNumber() reads the same for a while; returns it.
  int WaitForSteadyFrame(DWORD milliseconds);

  // Every event the engine reported, in order.
  std::vector<std::pair<int, std::vector<long>>> events;

 private:
  HWND host_ = nullptr;
  HWND engineWindow_ = nullptr;
  engine::IMediaEngine* engine_ = nullptr;
};

}  // namespace enginetest
