/*
 * Runs the installer and hands its result back as the exit code.
 */
#include <windows.h>

#include "installer/handlers.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return installer::RunInstaller(); }
