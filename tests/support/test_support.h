// Small helpers shared by the test programs.
#pragma once
#include <windows.h>
#include <string>

namespace testsupport {

// True when the program runs under wine (ntdll exports wine_get_version).
bool RunningUnderWine();

// Pumps the calling thread's messages for about the given time.
void PumpMessagesFor(DWORD milliseconds);

// Pumps messages until pred() holds or the time runs out; returns pred()'s last value.
template <class Pred>
bool WaitUntil(Pred pred, DWORD milliseconds) {
  DWORD start = GetTickCount();
  while (!pred()) {
    if (GetTickCount() - start > milliseconds) return pred();
    PumpMessagesFor(5);
  }
  return true;
}

// A fresh empty folder under the temp folder, named after the test; removed by the caller.
std::string MakeTempFolder(const char* tag);
void RemoveFolderTree(const std::string& path);

// Whole-file helpers for fixtures.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
std::string ReadWholeFile(const std::string& path);

// The source tree (VANTIRO_SOURCE) and build tree (VANTIRO_BUILD) as Windows paths.
std::string SourcePath(const char* relative);
std::string BuildPath(const char* relative);

}  // namespace testsupport
