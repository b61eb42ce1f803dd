// The memory device contexts that the skin engine hands out for captured control backgrounds,
// kept until they are released.
#pragma once
#include <windows.h>

#include <vector>

namespace skin {

struct MemoryDCEntry {
  HDC MemoryDC = nullptr;          // the key: at most one entry per DC
  HBITMAP MemoryBitmap = nullptr;  // the bitmap made for it
  HGDIOBJ OldObject = nullptr;     // what the DC held before MemoryBitmap was selected
};

struct MemoryDCTable {
  std::vector<MemoryDCEntry> Entries;  // position p is Entries[p - 1]
};

// The program's table, with the same lifetime as gWindowTable.
inline MemoryDCTable* gMemoryDCTable = nullptr;

}  // namespace skin
