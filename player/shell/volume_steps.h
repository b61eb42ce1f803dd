// The volume steps of the Up and Down keys. The engine's volume runs from 0 to 1000; below 100 a
// key moves it by 10, from 100 on by 100. Each step reports what it did through `show`, which
// puts the text on the video and starts the timer that removes it.
#pragma once
#include <functional>
#include <string>

#include "engine/media_engine.h"

namespace player {

using ShowFeedback = std::function<void(const std::string& text)>;

// Up: every test reads the volume afresh, so one press can pass through two of them (at 0 it
// reports "已静音" and at once raises the volume to 10). Returns the volume read back at the end.
int StepVolumeUp(engine::IMediaEngine& engine, const ShowFeedback& show);
// Down: the volume read once decides, and one press takes one step; above 1000 nothing changes.
// Returns the volume read back at the end.
int StepVolumeDown(engine::IMediaEngine& engine, const ShowFeedback& show);

}  // namespace player
