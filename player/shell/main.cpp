/*
 * The program's entry point, which hands the whole run to RunPlayer.
 */
#include <windows.h>

#include "run_player.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { player::RunPlayer(); }
