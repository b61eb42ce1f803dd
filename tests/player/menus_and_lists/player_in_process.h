// The player's windows in the test's own process (menus live only in the process that owns them,
// and the engine is reached directly), with a driver thread for the real input.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/media_engine.h"
#include "fw/window.h"

namespace playertest {

// Readies the player as its start routine does and loads MainWindow, which loads the other windows.
// With a factory, 播放器1 is made by it instead of the real engine. Once per test program.
void StartPlayer(fw::HostedFactory engineFactory = nullptr);

// The engine of 播放器1 (call it on the test's own thread only).
engine::IMediaEngine* Engine();

// Runs `drive` on a driver thread while this (the windows') thread keeps handling its messages;
// returns once the driver has ended and this thread is back in its message loop, or after the time.
bool WhileDriving(const std::function<void()>& drive, DWORD milliseconds = 20000);

// On the driver thread: chooses the item with the caption path from the open popup menu of this
// process by clicking it (submenus first), e.g. {"画面比例", "16:9"}. False when an item is missing.
bool ChooseMenuItem(const std::vector<std::string>& captions, DWORD milliseconds = 10000);

// On the driver thread: right-clicks the video overlay and chooses the items.
bool ChooseFromContextMenu(const std::vector<std::string>& captions);

// Waits until pred() holds, handling this thread's messages.
bool WaitHere(const std::function<bool()>& pred, DWORD milliseconds);

// A file of the generated test media (clip.avi ...), as a Windows path.
std::string MediaPath(const char* name);

}  // namespace playertest
