// Checks on a message box dressed by the skin, in any process of the wineserver: the player's and
// the updater's boxes wear the same dress.
#pragma once
#include <windows.h>

#include <string>

namespace testsupport {

// The box's layered-window alpha; 0 when it has none.
BYTE LayeredAlpha(HWND box);

// What is missing of the dress on an open box: layered, a region with rounded top corners, at
// least one button and every button owner-drawn. Empty when it is all there.
std::string SkinnedBoxFaults(HWND box);

}  // namespace testsupport
