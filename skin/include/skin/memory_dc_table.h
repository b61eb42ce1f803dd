// The memory device contexts that the skin hands out for captured control backgrounds, kept in a
// table until their users release them. Guarded by a lock of its own: painters of several threads
// (skinned message boxes) register and release at the same time.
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

// Records the DC with its bitmap and displaced object; an entry for the DC is updated in place.
void RegisterMemoryDC(HDC dc, HBITMAP bitmap, HGDIOBJ oldObject);
// Selects the old object back, deletes what that displaced (normally the bitmap), deletes the DC
// and drops the entry: 1. A DC that is 0 or not in the table: 0, nothing touched.
int ReleaseMemoryDC(HDC dc);
// The number of DCs held now.
int MemoryDCCount();
// Releases every DC still held, then frees the table (the exit routine).
void FreeMemoryDCTable();

}  // namespace skin
