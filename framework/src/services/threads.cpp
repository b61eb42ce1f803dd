/*
 * Starts threads for entries with or without an argument. A heap-allocated Start carries the entry
 * across, and exactly one side frees it: the new thread, or Begin when no thread starts.
 */
#include "fw/threads.h"

#include <process.h>

namespace fw {

namespace {
struct Start {
  ThreadEntry plain;
  ThreadEntryWithArg withArg;
  void* arg;
};

unsigned __stdcall ThreadMain(void* p) {
  // Copied and freed before the entry runs, so an entry that ends its thread itself leaks nothing.
  Start start = *static_cast<Start*>(p);
  delete static_cast<Start*>(p);
  if (start.plain)
    start.plain();
  else if (start.withArg)
    start.withArg(start.arg);
  return 0;
}

HANDLE Begin(Start* start) {
  uintptr_t handle = _beginthreadex(nullptr, 0, ThreadMain, start, 0, nullptr);
  if (!handle) {
    delete start;
    return nullptr;
  }
  // The caller owns this handle and must close it.
  return reinterpret_cast<HANDLE>(handle);
}
}  // namespace

HANDLE StartThread(ThreadEntry entry) {
  if (!entry) return nullptr;
  return Begin(new Start{entry, nullptr, nullptr});
}

HANDLE StartThread(ThreadEntryWithArg entry, void* arg) {
  if (!entry) return nullptr;
  return Begin(new Start{nullptr, entry, arg});
}

bool StartDetachedThread(ThreadEntry entry) {
  HANDLE h = StartThread(entry);
  if (!h) return false;
  // Closing the handle does not stop the thread.
  CloseHandle(h);
  return true;
}

}  // namespace fw
