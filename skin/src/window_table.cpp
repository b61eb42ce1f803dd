/*
 * Keeps the process's window records in gWindowTable and ties them to live windows through integer
 * properties. A position is a record's index counted from 1, and 0 stands for not found. Lookups
 * read a position from a window or control property, or search the records, and hand back a
 * position or a raw pointer into the table. Appending stamps the new window; removing shifts the
 * later records, so the properties are rewritten before the same lock is left. GDI objects and
 * tooltips of removed records are released after that, outside the lock.
 */
#include "skin/window_table.h"

#include "skin/window_properties.h"

namespace skin {

namespace {

// The table's lock. It lives for the whole process (the table itself may come and go), so a
// window procedure running late in the exit still finds it.
class TableLock {
 public:
  TableLock() { InitializeCriticalSection(&section_); }
  void Enter() { EnterCriticalSection(&section_); }
  void Leave() { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

TableLock& Lock() {
  static TableLock* lock = new TableLock();  // never destroyed: used until the process ends
  return *lock;
}

template <class Entry>
void RenumberOwner(const SkinList<Entry>& list, const char* property, int position) {
  // Entries without a handle are skipped; the record's constructor starts its lists with one blank
  // entry.
  for (const Entry& entry : list)
    if (entry.Handle) SetIntProperty(entry.Handle, property, position);
}

// Sets every position property anew: Hw_lbID on the windows, Hw_FuID on the family controls and
// panels, Kj_FuID on the colour-keyed controls. Runs under the lock.
void Renumber() {
  if (!gWindowTable) return;
  int position = 0;
  for (const auto& record : gWindowTable->Records) {
    ++position;
    if (record->Window) SetIntProperty(record->Window, prop::Hw_lbID, position);
    RenumberOwner(record->ListControls, prop::Hw_FuID, position);
    RenumberOwner(record->Buttons, prop::Hw_FuID, position);
    RenumberOwner(record->EditBoxes, prop::Hw_FuID, position);
    RenumberOwner(record->ComboBoxes, prop::Hw_FuID, position);
    RenumberOwner(record->ListHeaders, prop::Hw_FuID, position);
    RenumberOwner(record->UpDowns, prop::Hw_FuID, position);
    RenumberOwner(record->TrackBars, prop::Hw_FuID, position);
    RenumberOwner(record->ProgressBars, prop::Hw_FuID, position);
    RenumberOwner(record->Statics, prop::Hw_FuID, position);
    RenumberOwner(record->Panels, prop::Hw_FuID, position);
    RenumberOwner(record->ColorKeyControls, prop::Kj_FuID, position);
  }
}

template <class Entry>
void DeleteSeeThroughObjects(const SkinList<Entry>& list) {
  for (const Entry& entry : list) {
    if (!entry.Handle) continue;
    DeletePropertyObject(entry.Handle, prop::Kj_wtjb);
    DeletePropertyObject(entry.Handle, prop::Kj_dxjb);
  }
}

// Selects `old` back into dc, deletes dc and then `bitmap` (each only when it is there).
void ReleaseCache(HDC& dc, HBITMAP& old, HBITMAP& bitmap) {
  // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back first.
  // Nulling the references makes a second call do nothing.
  if (dc) {
    if (old) SelectObject(dc, old);
    DeleteDC(dc);
  }
  if (bitmap) DeleteObject(bitmap);
  dc = nullptr;
  old = nullptr;
  bitmap = nullptr;
}

}  // namespace

WindowRecord::WindowRecord() {
  StatusPanels.ResetToOneBlank();
  StatusPanelRects.ResetToOneBlank();
  Buttons.ResetToOneBlank();
  EditBoxes.ResetToOneBlank();
  ListControls.ResetToOneBlank();
  TrackBars.ResetToOneBlank();
  ProgressBars.ResetToOneBlank();
  ComboBoxes.ResetToOneBlank();
  UpDowns.ResetToOneBlank();
  ListHeaders.ResetToOneBlank();
  ColorKeyControls.ResetToOneBlank();
  Statics.ResetToOneBlank();
  Panels.ResetToOneBlank();
  DockedChildren.ResetToOneBlank();
}

// Critical sections are re-entrant for the thread that holds them, so a function here can call
// another that locks again, as AppendWindowRecord does with FindWindowRecord.
WindowTableLock::WindowTableLock() { Lock().Enter(); }
WindowTableLock::~WindowTableLock() { Lock().Leave(); }

int WindowTableCount() {
  WindowTableLock lock;
  return gWindowTable ? static_cast<int>(gWindowTable->Records.size()) : 0;
}

int FindWindowRecord(HWND window) {
  WindowTableLock lock;
  if (!gWindowTable || !window) return 0;
  int position = 0;
  for (const auto& record : gWindowTable->Records) {
    ++position;
    if (record->Window == window) return position;
  }
  return 0;
}

// Position 1 is Records[0]; 0 and numbers past the end give null. The lock ends on return, so a
// caller that needs the record to stay must hold its own WindowTableLock around the call and the
// use. Growing the table does not move a record, since the table holds pointers.
WindowRecord* RecordAt(int position) {
  WindowTableLock lock;
  if (!gWindowTable || position < 1 || position > static_cast<int>(gWindowTable->Records.size())) return nullptr;
  return gWindowTable->Records[static_cast<size_t>(position - 1)].get();
}

WindowRecord* RecordOfWindow(HWND window) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(static_cast<int>(GetIntProperty(window, prop::Hw_lbID)));
  // The property alone is not enough: a number that now belongs to another window's record gives
  // null here.
  return record && record->Window == window ? record : nullptr;
}

WindowRecord* OwnerRecordOfControl(HWND control) {
  WindowTableLock lock;
  return RecordAt(static_cast<int>(GetIntProperty(control, prop::Hw_FuID)));
}

WindowRecord* OwnerRecordOfColorKeyControl(HWND control) {
  WindowTableLock lock;
  return RecordAt(static_cast<int>(GetIntProperty(control, prop::Kj_FuID)));
}

int FindOwnerWindowRecord(HWND control) {
  if (!control) return 0;
  HWND root = GetAncestor(control, GA_ROOT);
  // The nearest recorded ancestor wins. Past the root, GetParent would give the owner of a
  // top-level window, so the walk ends once the root has been tested.
  for (HWND window = GetParent(control); window; window = GetParent(window)) {
    const int position = FindWindowRecord(window);
    if (position) return position;
    if (window == root) return 0;
  }
  return 0;
}

int PositionOfRecord(const WindowRecord* record) {
  WindowTableLock lock;
  if (!gWindowTable || !record) return 0;
  int position = 0;
  for (const auto& r : gWindowTable->Records) {
    ++position;
    if (r.get() == record) return position;
  }
  return 0;
}

int AppendWindowRecord(std::unique_ptr<WindowRecord> record) {
  WindowTableLock lock;
  // A null window passes the duplicate test, because FindWindowRecord answers 0 for it. On refusal
  // the record is destroyed with the parameter, so the caller has lost it either way.
  if (!gWindowTable || !record || FindWindowRecord(record->Window)) return 0;
  // Read before the move, which leaves `record` null.
  HWND window = record->Window;
  gWindowTable->Records.push_back(std::move(record));
  const int position = static_cast<int>(gWindowTable->Records.size());
  if (window) SetIntProperty(window, prop::Hw_lbID, position);
  return position;
}

void ReleaseSeeThroughObjects(WindowRecord& record) {
  // Every family whose controls get control-colour answers, and the window's own direct children
  // (the window procedure answers for those whether or not a family took them).
  DeleteSeeThroughObjects(record.EditBoxes);
  DeleteSeeThroughObjects(record.Statics);
  DeleteSeeThroughObjects(record.ComboBoxes);
  DeleteSeeThroughObjects(record.ListControls);
  DeleteSeeThroughObjects(record.Buttons);
  DeleteSeeThroughObjects(record.Panels);
  DeleteSeeThroughObjects(record.ColorKeyControls);
  if (!record.Window || !IsWindow(record.Window)) return;
  for (HWND child = FindWindowExA(record.Window, nullptr, nullptr, nullptr); child;
       child = FindWindowExA(record.Window, child, nullptr, nullptr)) {
    DeletePropertyObject(child, prop::Kj_wtjb);
    DeletePropertyObject(child, prop::Kj_dxjb);
  }
}

void ReleaseRecordResources(WindowRecord& record) {
  ReleaseSeeThroughObjects(record);
  if (record.WindowDC) {
    HWND window = record.Window;
    // The surface can be deleted once the DC no longer holds it: `first` goes back in, then the DC
    // goes, then the surface.
    HGDIOBJ first = window ? GetPropA(window, prop::Ck_Ycjdx) : nullptr;
    HGDIOBJ surface = window ? GetPropA(window, prop::Ck_wtjbdx) : nullptr;
    if (first) SelectObject(record.WindowDC, first);
    DeleteDC(record.WindowDC);
    if (surface) DeleteObject(surface);
    record.WindowDC = nullptr;
    if (window) {
      // Cleared so that a later read does not find handles of deleted objects.
      SetPropA(window, prop::Ck_Ycjdx, nullptr);
      SetPropA(window, prop::Ck_wtjbdx, nullptr);
    }
  }
  ReleaseCache(record.CaptionCacheDC, record.CaptionCacheOldBitmap, record.CaptionCacheBitmap);
  ReleaseCache(record.StatusCacheDC, record.StatusCacheOldBitmap, record.StatusCacheBitmap);
  // The tooltip controls of the caption and of the buttons (windows of this thread).
  if (record.ToolTips.TipWindow && IsWindow(record.ToolTips.TipWindow)) DestroyWindow(record.ToolTips.TipWindow);
  record.ToolTips.TipWindow = nullptr;
  for (ButtonEntry& button : record.Buttons) {
    if (button.Tip.TipWindow && IsWindow(button.Tip.TipWindow)) DestroyWindow(button.Tip.TipWindow);
    button.Tip.TipWindow = nullptr;
  }
}

void RemoveWindowRecord(HWND window) {
  std::unique_ptr<WindowRecord> removed;
  {
    WindowTableLock lock;
    if (gWindowTable) {
      auto& records = gWindowTable->Records;
      for (auto it = records.begin(); it != records.end(); ++it) {
        if ((*it)->Window != window) continue;
        removed = std::move(*it);
        // erase invalidates the iterator, so the loop must end here.
        records.erase(it);
        break;
      }
    }
    // With windows A, B and C at 1, 2 and 3, removing B moves C to 2. Left at 3, C's property
    // would point past the end and RecordOfWindow would find nothing, so the numbers change under
    // the same lock.
    Renumber();
  }
  // The record is out of the table: nobody else can reach it, so its objects go without the lock.
  if (removed) ReleaseRecordResources(*removed);
}

void FreeWindowTable() {
  std::unique_ptr<WindowTable> table;
  {
    WindowTableLock lock;
    table.reset(gWindowTable);
    // From here on lookups see a null table and answer 0 or null; a second call finds nothing to
    // free.
    gWindowTable = nullptr;
  }
  if (!table) return;
  for (auto& record : table->Records) ReleaseRecordResources(*record);
}

}  // namespace skin
