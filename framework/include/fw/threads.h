// Starting threads.
#pragma once
#include <windows.h>

namespace fw {

using ThreadEntry = void (*)();
using ThreadEntryWithArg = void (*)(void* arg);

// Starts a thread running entry(); returns its handle (the caller closes it) or nullptr.
HANDLE StartThread(ThreadEntry entry);
HANDLE StartThread(ThreadEntryWithArg entry, void* arg);
// Starts a thread and closes its handle at once; returns whether it started.
bool StartDetachedThread(ThreadEntry entry);

}  // namespace fw
