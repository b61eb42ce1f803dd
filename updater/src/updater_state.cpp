/*
 * Holds what the updater's threads share: the state with its lock, the interface thread's id and
 * an ending flag that is never cleared.
 */
#include "updater/updater_state.h"

namespace updater {

UpdaterState State;
DWORD InterfaceThreadId = 0;

namespace {
volatile LONG g_ending = 0;
}

std::mutex& StateLock() {
  static std::mutex lock;
  return lock;
}

bool UpdaterEnding() { return g_ending != 0; }

void MarkUpdaterEnding() { InterlockedExchange(&g_ending, 1); }

}  // namespace updater
