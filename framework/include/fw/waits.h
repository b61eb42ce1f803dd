// Waiting without blocking the windows of the calling thread.
#pragma once
#include <windows.h>

namespace fw {

// Waits about `milliseconds` while the calling thread's window messages keep being processed.
void Wait(DWORD milliseconds);
// Processes every window message that is pending for the calling thread, once, and returns.
void ProcessPendingMessages();
// Waits for a handle (or the time-out) while processing messages; returns WaitForSingleObject's result.
DWORD WaitForObject(HANDLE handle, DWORD milliseconds);

}  // namespace fw
