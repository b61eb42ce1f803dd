// The updater's frame: its start routine, its global objects and their exit routine, and the ends
// of the program.
#pragma once

namespace updater {

// The program: StartUpdater, then RunUpdateWindow; returns 0.
int RunUpdater();

// The framework's start-up, the global objects, the exit routine (FreeUpdaterGlobals) and the
// module initialisers.
void StartUpdater();
// Loads UpdateWindow (whose creation decides and may end the program) and runs the message loop
// until the program ends; returns 0.
int RunUpdateWindow();

// Creates UpdaterSkin and the skin's window and memory-DC tables.
void CreateUpdaterGlobals();
// The exit routine, run once on every way the program ends: the update window goes (on the
// interface thread, whose windows they are), then everything the globals hold, in their order.
void FreeUpdaterGlobals();

// Ends the updater with exit code 0 from any thread. On the interface thread the exit routine runs
// and the process ends at once; from another thread the interface thread is asked to end (its
// message loop stops, the exit routine runs there) and the call returns.
void EndUpdater();
// Closes the update window from any thread: its own thread destroys it, and with it the last
// window the program ends.
void CloseUpdateWindow();

}  // namespace updater
