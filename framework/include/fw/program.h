// Program life: the message loop, the exit routine and ending the program.
#pragma once

namespace fw {

using ExitRoutine = void (*)();

// The routine that runs once when the program ends: at the end of the message loop and on every
// EndProgram, from whichever thread ends it.
void SetExitRoutine(ExitRoutine routine);

// Runs the message loop of the calling thread until EndProgram is called or no loaded window is
// left; runs the exit routine and returns the exit code (0 when the last window went away).
int RunMessageLoop();

// Ends the program at once with the exit code, from any thread: runs the exit routine (once) and
// ends the process.
[[noreturn]] void EndProgram(int exitCode = 0);

}  // namespace fw
