// Finding and stopping the running player before its program file is replaced.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace updater {

// True when a process whose executable file name equals `name` runs: byte for byte with
// caseSensitive, else both compared in lower case.
bool IsProcessRunning(const std::string& name, bool caseSensitive = false);

// The processes whose program is the file `programPath` (compared as full paths, letter case
// ignored): those of another program of the same name elsewhere are not among them.
std::vector<DWORD> ProcessesOfProgram(const std::string& programPath);

// How long StopProgram gives a process to close after it was asked, and to end after it was
// terminated.
struct StopTimes {
  DWORD closeMs = 5000;
  DWORD terminateMs = 5000;
};

// Stops every process of the program at `programPath`: asks each to close (WM_CLOSE to its
// visible top-level windows that have no owner), waits, terminates the ones still running (exit
// code 0) and waits for them to end. Returns true when none of them runs any more.
bool StopProgram(const std::string& programPath, const StopTimes& times = StopTimes());

}  // namespace updater
