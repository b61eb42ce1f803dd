/*
 * Tracks memory DCs with their bitmap and originally selected object, so that DC and bitmap are
 * freed together. One lock guards the table, while the GDI cleanup runs after an entry or the
 * whole table has been detached under it. Once the table is gone, registering does nothing and
 * releasing returns 0.
 */
#include "skin/memory_dc_table.h"

namespace skin {

namespace {

CRITICAL_SECTION& TableLock() {
  static CRITICAL_SECTION* section = [] {
    auto* s = new CRITICAL_SECTION;  // never destroyed: painters may run until the process ends
    InitializeCriticalSection(s);
    return s;
  }();
  return *section;
}

class Guard {
 public:
  Guard() { EnterCriticalSection(&TableLock()); }
  ~Guard() { LeaveCriticalSection(&TableLock()); }
};

void Release(const MemoryDCEntry& entry) {
  // GDI cannot delete a bitmap while a DC holds it, so the old object goes back first;
  // SelectObject returns what it displaced, and that is deleted.
  HGDIOBJ displaced = entry.OldObject ? SelectObject(entry.MemoryDC, entry.OldObject) : nullptr;
  if (displaced) DeleteObject(displaced);
  else if (entry.MemoryBitmap) DeleteObject(entry.MemoryBitmap);
  DeleteDC(entry.MemoryDC);
}

}  // namespace

void RegisterMemoryDC(HDC dc, HBITMAP bitmap, HGDIOBJ oldObject) {
  Guard guard;
  if (!gMemoryDCTable || !dc) return;
  for (MemoryDCEntry& entry : gMemoryDCTable->Entries) {
    if (entry.MemoryDC != dc) continue;
    entry.MemoryBitmap = bitmap;
    entry.OldObject = oldObject;
    return;
  }
  gMemoryDCTable->Entries.push_back(MemoryDCEntry{dc, bitmap, oldObject});
}

int ReleaseMemoryDC(HDC dc) {
  MemoryDCEntry found;
  {
    Guard guard;
    if (!gMemoryDCTable || !dc) return 0;
    auto& entries = gMemoryDCTable->Entries;
    auto it = entries.begin();
    while (it != entries.end() && it->MemoryDC != dc) ++it;
    if (it == entries.end()) return 0;
    found = *it;
    entries.erase(it);
  }
  Release(found);
  return 1;
}

int MemoryDCCount() {
  Guard guard;
  return gMemoryDCTable ? static_cast<int>(gMemoryDCTable->Entries.size()) : 0;
}

void FreeMemoryDCTable() {
  MemoryDCTable* table;
  {
    Guard guard;
    table = gMemoryDCTable;
    // Detached under the lock, so a second call finds null and frees nothing twice.
    gMemoryDCTable = nullptr;
  }
  if (!table) return;
  for (const MemoryDCEntry& entry : table->Entries) Release(entry);
  delete table;
}

}  // namespace skin
