// The media engine as the control 播放器1 of MainWindow: a hosted control of the framework whose
// real window is the engine's.
#pragma once
#include "engine/media_engine.h"

namespace player {

// The hosted control class that 播放器1 names in its definition.
extern const char kMediaEngineControlClass[];

// Registers the class with the framework; MainWindow must not be loaded before this has run. The
// engine's events reach the control's bindings (event 1 state changed, event 6 open finished).
void RegisterMediaEngineControl();

// The engine addressed by EngineWindowId/EngineControlId; nullptr while there is none.
engine::IMediaEngine* MediaEngine();

}  // namespace player
