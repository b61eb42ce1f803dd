// The skin engine's window table: one record for every window and message box the skin dresses,
// addressed from 1 in the order the windows were attached.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

namespace skin {

struct WindowRecord {
  HWND Window = nullptr;  // the skinned window
};

struct WindowTable {
  std::vector<std::unique_ptr<WindowRecord>> Records;  // position p is Records[p - 1]
};

// The program's table: made by the program's global-object routine, freed by its exit routine
// once no skinned window is left. Null outside that span: a window procedure that finds no table
// has no record to use.
inline WindowTable* gWindowTable = nullptr;

}  // namespace skin
