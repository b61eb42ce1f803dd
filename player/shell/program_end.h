// Ending the player: destroying its windows before the shared objects go, and ending its own
// process at once.
#pragma once

namespace player {

// Destroys every player window that still exists, so that none of them takes another message.
// On the windows' own thread it destroys them at once; from any other thread it asks that thread
// and waits a few seconds for it. Returns whether no player window is left.
bool DestroyPlayerWindows();

// Ends the player's own process (found by its process id) at once with exit code 0, without the
// exit routine.
[[noreturn]] void EndOwnProcess();

}  // namespace player
