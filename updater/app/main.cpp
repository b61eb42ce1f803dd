#include <windows.h>

#include "fw/program.h"
#include "updater/updater_program.h"

// The exit routine has run by the time the window's loop returns; the process ends here, whatever
// the download thread is doing.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { fw::EndProgram(updater::RunUpdater()); }
