/* A program that leaves a child of its own running, for the test of tools/wine/run_in_job.c.
 *   leaves_child_running.exe parent MARKER CODE  starts "child MARKER" and ends with exit code CODE
 *   leaves_child_running.exe waiting MARKER      starts "child MARKER" and waits for ever
 *   leaves_child_running.exe child MARKER        waits for ever
 * The child says "child running" on standard output once it runs; its parent goes on only then. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  char eventName[MAX_PATH];
  snprintf(eventName, sizeof eventName, "leaves_child_running_%s", argv[2]);
  if (strcmp(argv[1], "child") == 0) {
    HANDLE running = OpenEventA(EVENT_MODIFY_STATE, FALSE, eventName);
    printf("child running\n");
    fflush(stdout);
    if (running) SetEvent(running);
    Sleep(INFINITE);
    return 0;
  }
  HANDLE running = CreateEventA(NULL, TRUE, FALSE, eventName);
  char command[2 * MAX_PATH + 64];
  char self[MAX_PATH];
  GetModuleFileNameA(NULL, self, sizeof self);
  snprintf(command, sizeof command, "\"%s\" child %s", self, argv[2]);
  STARTUPINFOA si;
  PROCESS_INFORMATION pi;
  ZeroMemory(&si, sizeof si);
  si.cb = sizeof si;
  if (!CreateProcessA(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi)) return 3;
  if (WaitForSingleObject(running, 20000) != WAIT_OBJECT_0) return 4;
  if (strcmp(argv[1], "waiting") == 0) Sleep(INFINITE);
  return argc > 3 ? atoi(argv[3]) : 0;
}
