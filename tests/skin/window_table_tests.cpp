// The window table: records for windows with children, removal with renumbering of every
// position property, the refusal of a second record, and appends from a worker thread racing
// removals on the test's thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "skin/skin_window.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"
#include "skin_test_env.h"

namespace {

skin::SkinWindow& Skin() {
  static skin::SkinWindow* object = [] {
    auto* s = new skin::SkinWindow();
    s->Initialize();
    return s;
  }();
  return *object;
}

using skin::GetIntProperty;

// One skinned window with a button, an edit box, a static and a colour-keyed control, entered in
// its record's family lists as the families' attach routines enter them (after the blank first
// entry, with their properties).
struct Dressed {
  HWND window = nullptr;
  HWND button = nullptr, edit = nullptr, label = nullptr, keyed = nullptr;
};

template <class Entry>
void AddEntry(skin::SkinList<Entry>& list, HWND control, int position, const char* ownerProperty,
              const char* indexProperty) {
  Entry entry;
  entry.Handle = control;
  const int index = list.Append(entry);
  skin::SetIntProperty(control, indexProperty, index);
  skin::SetIntProperty(control, ownerProperty, position);
}

Dressed Dress(int x) {
  Dressed d;
  d.window = skintest::MakeTopWindow(200, 120, x, 50);
  d.button = skintest::MakeChild(d.window, "BUTTON", 5, 5, 60, 20, BS_PUSHBUTTON, "确定");
  d.edit = skintest::MakeChild(d.window, "Edit", 5, 30, 60, 20);
  d.label = skintest::MakeChild(d.window, "Static", 5, 55, 60, 20, 0, "标签");
  d.keyed = skintest::MakeChild(d.window, "Static", 5, 80, 60, 20);
  Skin().AttachWindow(d.window);
  skin::WindowTableLock lock;
  skin::WindowRecord* raw = skin::RecordOfWindow(d.window);
  EXPECT_NE(raw, nullptr);
  if (!raw) return d;
  const int position = skin::FindWindowRecord(d.window);
  AddEntry(raw->Buttons, d.button, position, skin::prop::Hw_FuID, skin::prop::Hw_lbID);
  AddEntry(raw->EditBoxes, d.edit, position, skin::prop::Hw_FuID, skin::prop::Hw_lbID);
  AddEntry(raw->Statics, d.label, position, skin::prop::Hw_FuID, skin::prop::Hw_lbID);
  AddEntry(raw->ColorKeyControls, d.keyed, position, skin::prop::Kj_FuID, skin::prop::Kj_lbID);
  return d;
}

void ExpectPosition(const Dressed& d, int position) {
  EXPECT_EQ(GetIntProperty(d.window, skin::prop::Hw_lbID), position);
  EXPECT_EQ(GetIntProperty(d.button, skin::prop::Hw_FuID), position);
  EXPECT_EQ(GetIntProperty(d.edit, skin::prop::Hw_FuID), position);
  EXPECT_EQ(GetIntProperty(d.label, skin::prop::Hw_FuID), position);
  EXPECT_EQ(GetIntProperty(d.keyed, skin::prop::Kj_FuID), position);
  EXPECT_EQ(skin::FindWindowRecord(d.window), position);
  // The entry indices are the family's own and do not move.
  EXPECT_EQ(GetIntProperty(d.button, skin::prop::Hw_lbID), 2);
}

using WindowTable = skintest::SkinTablesTest;

TEST_F(WindowTable, NewRecordsStartEveryFamilyListWithOneBlankEntry) {
  skin::WindowRecord record;
  EXPECT_EQ(record.Buttons.Count(), 1);
  EXPECT_EQ(record.Buttons.At(1).Handle, nullptr);
  EXPECT_EQ(record.Panels.Count(), 1);
  EXPECT_EQ(record.Panels.At(1).DockedChildren.Count(), 1);
  EXPECT_EQ(record.DockedChildren.Count(), 1);
  EXPECT_EQ(record.StatusPanels.Count(), 1);
  EXPECT_EQ(record.CaptionButtons.Count(), 0);
}

struct RemovalCase {
  const char* what;
  std::vector<int> removed;    // which of the three windows are destroyed, in this order (0-based)
  std::vector<int> positions;  // the positions the three then hold (0: gone)
};

class Removal : public WindowTable, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, RenumbersEveryPositionProperty) {
  const RemovalCase& c = GetParam();
  Dressed d[3] = {Dress(20), Dress(240), Dress(460)};
  for (int i = 0; i < 3; ++i) ExpectPosition(d[i], i + 1);
  for (int i : c.removed) DestroyWindow(d[i].window);  // WM_NCDESTROY removes the record
  int left = 0;
  for (int i = 0; i < 3; ++i) {
    if (c.positions[i] == 0) continue;
    ++left;
    SCOPED_TRACE(c.what);
    ExpectPosition(d[i], c.positions[i]);
  }
  EXPECT_EQ(skin::WindowTableCount(), left);
  for (int i = 0; i < 3; ++i)
    if (IsWindow(d[i].window)) DestroyWindow(d[i].window);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Removal,
    ::testing::Values(RemovalCase{"the first goes", {0}, {0, 1, 2}}, RemovalCase{"the middle goes", {1}, {1, 0, 2}},
                      RemovalCase{"the last goes", {2}, {1, 2, 0}},
                      RemovalCase{"first, then the new first", {0, 1}, {0, 0, 1}},
                      RemovalCase{"all three, last first", {2, 1, 0}, {0, 0, 0}}));

TEST_F(WindowTable, AnEmptiedTableGivesTheNextRecordPositionOne) {
  Dressed a = Dress(20);
  DestroyWindow(a.window);
  EXPECT_EQ(skin::WindowTableCount(), 0);
  Dressed b = Dress(240);
  EXPECT_EQ(skin::FindWindowRecord(b.window), 1);
  DestroyWindow(b.window);
}

TEST_F(WindowTable, ASecondAttachOfTheSameWindowIsRefused) {
  Dressed a = Dress(20);
  const LONG_PTR procedure = GetWindowLongA(a.window, GWL_WNDPROC);
  const HANDLE previous = GetPropA(a.window, skin::prop::Hw_hProc);
  Skin().AttachWindow(a.window);
  EXPECT_EQ(skin::WindowTableCount(), 1);
  EXPECT_EQ(GetWindowLongA(a.window, GWL_WNDPROC), procedure);
  EXPECT_EQ(GetPropA(a.window, skin::prop::Hw_hProc), previous) << "subclassed twice";
  auto again = std::make_unique<skin::WindowRecord>();
  again->Window = a.window;
  EXPECT_EQ(skin::AppendWindowRecord(std::move(again)), 0);
  EXPECT_EQ(skin::WindowTableCount(), 1);
  DestroyWindow(a.window);
}

// Brushes and bitmaps as the control-colour answers leave them on an edit box and a static, and the
// window's own surface: all released when the record goes, by removal or by the window's end.
TEST_F(WindowTable, RemovalReleasesTheSurfaceAndTheSeeThroughObjectsOfEveryFamily) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "window destroyed" : "record removed");
    Dressed a = Dress(20);
    HBRUSH editBrush = CreateSolidBrush(RGB(1, 2, 3));
    HBITMAP labelBitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    SetPropA(a.edit, skin::prop::Kj_dxjb, editBrush);
    SetPropA(a.label, skin::prop::Kj_wtjb, labelBitmap);
    SendMessageA(a.window, WM_PAINT, 0, 0);
    HGDIOBJ surface = GetPropA(a.window, skin::prop::Ck_wtjbdx);
    EXPECT_NE(surface, nullptr);
    if (destroy) {
      DestroyWindow(a.window);
    } else {
      skin::RemoveWindowRecord(a.window);
    }
    EXPECT_EQ(GetObjectType(editBrush), 0u) << "the edit box's brush was left";
    EXPECT_EQ(GetObjectType(labelBitmap), 0u) << "the static's bitmap was left";
    EXPECT_EQ(GetObjectType(surface), 0u) << "the window surface was left";
    EXPECT_EQ(skin::WindowTableCount(), 0);
    if (IsWindow(a.window)) DestroyWindow(a.window);
  }
}

TEST_F(WindowTable, RemovingAWindowWithoutARecordOnlyRenumbers) {
  Dressed a = Dress(20);
  skin::SetIntProperty(a.button, skin::prop::Hw_FuID, 7);  // spoiled
  HWND stranger = skintest::MakeTopWindow(50, 50);
  skin::RemoveWindowRecord(stranger);
  ExpectPosition(a, 1);
  DestroyWindow(stranger);
  DestroyWindow(a.window);
}

// A worker thread appends records (as message boxes of the update check and the search do) while
// this thread removes others: every record stays reachable through its window's position property.
TEST_F(WindowTable, AppendsFromAWorkerWhileThisThreadRemovesStayConsistent) {
  constexpr int kRounds = 150;
  std::vector<HWND> mine;
  for (int i = 0; i < kRounds; ++i) mine.push_back(skintest::MakeTopWindow(20, 20, 0, 0, WS_POPUP));
  for (HWND w : mine) {
    auto record = std::make_unique<skin::WindowRecord>();
    record->Window = w;
    ASSERT_GT(skin::AppendWindowRecord(std::move(record)), 0);
  }
  std::atomic<bool> start{false}, removalsDone{false};
  std::atomic<int> lostLookups{0}, badPositions{0}, finalCount{-1};
  std::thread worker([&] {
    std::vector<HWND> theirs;
    while (!start) Sleep(0);
    for (int i = 0; i < kRounds; ++i) {
      HWND w = skintest::MakeTopWindow(20, 20, 0, 0, WS_POPUP);
      theirs.push_back(w);
      auto record = std::make_unique<skin::WindowRecord>();
      record->Window = w;
      skin::AppendWindowRecord(std::move(record));
      // The look-up by property must always find the window's own record.
      skin::WindowRecord* found = skin::RecordOfWindow(w);
      if (!found || found->Window != w) ++lostLookups;
    }
    while (!removalsDone) Sleep(1);
    // Checked here: the worker's windows go when its thread ends.
    finalCount = skin::WindowTableCount();
    for (int p = 1; p <= finalCount; ++p) {
      skin::WindowRecord* record = skin::RecordAt(p);
      if (!record || GetIntProperty(record->Window, skin::prop::Hw_lbID) != p ||
          skin::RecordOfWindow(record->Window) != record)
        ++badPositions;
    }
    for (HWND w : theirs) {
      skin::RemoveWindowRecord(w);
      DestroyWindow(w);
    }
  });
  start = true;
  const DWORD began = GetTickCount();
  for (HWND w : mine) skin::RemoveWindowRecord(w);
  removalsDone = true;
  worker.join();
  EXPECT_LT(GetTickCount() - began, 20000u);
  EXPECT_EQ(lostLookups.load(), 0);
  EXPECT_EQ(finalCount.load(), kRounds);
  EXPECT_EQ(badPositions.load(), 0);
  EXPECT_EQ(skin::WindowTableCount(), 0);
  for (HWND w : mine) DestroyWindow(w);
}

}  // namespace
