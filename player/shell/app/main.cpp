/*
 * Hands the program to RunPlayer, which ends it and never returns.
 */
#include <windows.h>

#include "app/run_player.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { player::RunPlayer(); }
