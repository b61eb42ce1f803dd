// Small helpers shared by the test programs.
#pragma once
#include <windows.h>
#include <string>

namespace testsupport {

// True when the program runs under wine (ntdll exports wine_get_version).
bool RunningUnderWine();

// Pumps the calling thread's messages for about the given time.
void PumpMessagesFor(DWORD milliseconds);

// Handles what is in the calling thread's queue now (sent, posted, input, paints), without waiting.
void PumpPendingMessages();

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

// For checks that something does NOT happen: pumps messages for the window of time and returns
// false as soon as pred() fails. Start the window only once the thing watched is known to be live
// (the position has moved, the program reached the point where it would act), so that a starved
// machine neither passes nor fails it by chance.
template <class Pred>
bool HoldsFor(Pred pred, DWORD milliseconds) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
    if (!pred()) return false;
    PumpMessagesFor(5);
  }
  return pred();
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
