// The download thread: the new player program downloaded into "Vantiro.exe.tmp" (a partial file
// continued), checked to come from the trusted publisher, put in the old one's place once the
// running player has been stopped, and the offer to start it.
#pragma once

namespace updater {

// The name of the player's program file in the program folder, and what the temporary file adds.
extern const char kTargetProgramName[];
extern const char kPartialFileSuffix[];

// The thread's entry (started by DecideUpdate with no argument): runs DownloadUpdate.
void DownloadUpdateThread();

// Runs once per updater run, on the download thread. Nothing of the installed player is stopped or
// replaced unless the new program has arrived whole and verified; a failed or interrupted transfer
// leaves the partial file for the next run. Ends with the final question (Yes starts the new
// player and ends the updater, No closes the window) or the failure message (the window closes).
void DownloadUpdate();

}  // namespace updater
