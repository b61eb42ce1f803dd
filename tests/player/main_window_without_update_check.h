// MainWindow's definition for the tests that run the player's windows in their own process: its
// creation does everything the real one does but start the update check, whose thread would show
// its message over the windows under test (the check itself is tested in tests/player/update_check).
#pragma once
#include <vector>

#include "fw/window_def.h"

namespace playertest {

// A copy of `main` (MainWindow's definition, or a copy of it) whose creation handler is
// PrepareMainWindow. The copy's bindings are kept in *events, which must outlive it.
fw::WindowDef WithoutUpdateCheck(const fw::WindowDef& main, std::vector<fw::EventBinding>* events);

// The same for MainWindow's own definition, kept for the whole program.
const fw::WindowDef& MainWindowDefWithoutUpdateCheck();

}  // namespace playertest
