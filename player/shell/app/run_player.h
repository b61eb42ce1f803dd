// The player's start routine.
#pragma once

namespace player {

// Readies everything MainWindow needs before it loads: the global objects, the exit routine, the
// module initialisers and the engine's control class.
void PreparePlayer();

// The program: prepares, loads MainWindow (which loads the other windows), runs the message loop
// and ends the program with exit code 0.
[[noreturn]] void RunPlayer();

}  // namespace player
