// List view: the system list view in report style with the definition's columns (two columns,
// name and path, when it gives none); property 35 is the current row. A left click on a row, or
// Enter, chooses the row (event 4); the second click of a double click chooses nothing more.
#include <windows.h>
#include <commctrl.h>

#include "controls/kinds.h"
#include "core/access.h"
#include "core/paint_util.h"
#include "fw/list_view.h"

namespace fw {
namespace detail {

namespace {

// The rows live in the system control; this object keeps only the colours and the last chosen
// click. Most methods are thin messages to hwnd_, which is why OnList checks that the handle
// exists before calling them.
class ListView : public Control {
 public:
  ListView(Window* window, const ControlDef& def) : Control(window, def) {
    textColor_ = def.textColor;
    backColor_ = def.backColor;
  }

  // Returns the index the row really got, or -1 on failure. A row outside 0 to the count is
  // appended: with 5 rows, both -1 and 9 insert at 5.
  int Insert(int row, const std::vector<std::string>& columns) {
    int count = Count();
    if (row < 0 || row > count) row = count;
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    // The item needs a first text even when no columns are given, so an empty one is used.
    std::string first = columns.empty() ? std::string() : columns[0];
    item.pszText = const_cast<char*>(first.c_str());
    int at = (int)SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (at < 0) return -1;
    // The first column came with the item itself; the rest are sub-items and can only be set once
    // the row exists.
    for (size_t c = 1; c < columns.size(); ++c) Set(at, (int)c, columns[c]);
    return at;
  }
  int Count() const { return (int)SendMessageA(hwnd_, LVM_GETITEMCOUNT, 0, 0); }
  // The list view has no count message for columns, so its header control is asked.
  int Columns() const {
    HWND header = reinterpret_cast<HWND>(SendMessageA(hwnd_, LVM_GETHEADER, 0, 0));
    return header ? (int)SendMessageA(header, HDM_GETITEMCOUNT, 0, 0) : 0;
  }
  // A row out of range gives an empty string. Cell text longer than 4095 characters is cut, as the
  // buffer also holds the terminator.
  std::string Get(int row, int column) const {
    if (row < 0 || row >= Count()) return std::string();
    char buffer[4096] = "";
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessageA(hwnd_, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return buffer;
  }
  void Set(int row, int column, const std::string& text) {
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(hwnd_, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
  }
  void Delete(int row) { SendMessageA(hwnd_, LVM_DELETEITEM, row, 0); }
  void DeleteAll() { SendMessageA(hwnd_, LVM_DELETEALLITEMS, 0, 0); }
  void AddColumn(const std::string& caption, int width) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(caption.c_str());
    column.cx = width;
    // The current count is the index after the last column, so the new one is appended.
    column.iSubItem = Columns();
    SendMessageA(hwnd_, LVM_INSERTCOLUMNA, column.iSubItem, reinterpret_cast<LPARAM>(&column));
  }

  // Each case returns false, even after raising an event, so a notification is observed here but
  // never consumed.
  bool OnNotify(NMHDR* header, LRESULT* result) override {
    switch (header->code) {
      case NM_CLICK:
      case NM_DBLCLK: {
        int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
        // A click that left the row unselected (Ctrl on the chosen row) chooses nothing.
        if (row < 0 || row != CurrentRow()) return false;
        // A double click arrives as NM_CLICK and then NM_DBLCLK. The first chooses the row and the
        // second is dropped here; if the second lands on a different row, it counts as a choice of
        // its own.
        if (SameDoubleClick(row, GetMessageTime())) return false;
        chosenRow_ = row;
        chosenAt_ = GetMessageTime();
        RaiseRow(ev::RowChosen, row);
        return false;
      }
      case NM_RCLICK: {
        int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
        if (row < 0) return false;
        RaiseRow(ev::RowRightClicked, row);
        return false;
      }
      case LVN_KEYDOWN:
        // Enter chooses the selected row without touching chosenRow_, so it has no effect on how
        // the next click is judged.
        if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_RETURN && CurrentRow() >= 0)
          RaiseRow(ev::RowChosen, CurrentRow());
        return false;
      case LVN_ITEMCHANGED: {
        auto* change = reinterpret_cast<NMLISTVIEW*>(header);
        // Only the step from unselected to selected counts. Moving from row 2 to row 5 reports a
        // change for both rows, but just row 5 raises the event; focus changes raise none.
        if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
            !(change->uOldState & LVIS_SELECTED))
          RaiseRow(ev::RowChanged, change->iItem);
        return false;
      }
    }
    (void)result;
    return false;
  }

 protected:
  HWND CreateHandle(HWND parent, DWORD baseStyle) override {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    // Registers the list view's window class, which must happen before the window is created.
    InitCommonControlsEx(&icc);
    // LVS_SHOWSELALWAYS keeps the selected row visible while another control has the focus.
    DWORD style = baseStyle | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    if (def_.style & style::NoHeader) style |= LVS_NOCOLUMNHEADER;
    DWORD exStyle = (def_.style & style::Border) ? WS_EX_CLIENTEDGE : 0;
    HWND hwnd = CreateWindowExA(exStyle, WC_LISTVIEWA, "", style, def_.x, def_.y, def_.w, def_.h, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    if (!hwnd) return nullptr;
    DWORD lvx = LVS_EX_FULLROWSELECT | ((def_.style & style::GridLines) ? LVS_EX_GRIDLINES : 0);
    // The first argument is a mask, so only the styles being switched on are touched.
    SendMessageA(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, lvx, lvx);
    if (textColor_ != kDefaultColor) SendMessageA(hwnd, LVM_SETTEXTCOLOR, 0, textColor_);
    // Two messages are needed: one colours the empty area, the other the background of the cell
    // texts.
    if (backColor_ != kDefaultColor) {
      SendMessageA(hwnd, LVM_SETBKCOLOR, 0, backColor_);
      SendMessageA(hwnd, LVM_SETTEXTBKCOLOR, 0, backColor_);
    }
    // Set before returning because AddColumn and Columns send their messages through hwnd_.
    hwnd_ = hwnd;
    if (def_.columns.count) {
      for (const ColumnDef& column : def_.columns) AddColumn(column.caption ? column.caption : "", column.width);
    } else {
      // The first column takes the width less 24, so 300 gives 276, while a control of 24 or less
      // uses its full width. The second has width 0: it is not visible but still holds text that
      // Get can read.
      AddColumn("", def_.w > 24 ? def_.w - 24 : def_.w);
      AddColumn("", 0);
    }
    return hwnd;
  }

  bool GetKindInt(int property, int* value) override {
    if (property != prop::CurrentRow) return false;
    *value = CurrentRow();
    return true;
  }
  bool SetKindInt(int property, int value) override {
    if (property != prop::CurrentRow) return false;
    LVITEMA item = {};
    // Only these two state bits are changed. Index -1 addresses all rows, so the old selection is
    // cleared first; a value out of range then simply leaves no row selected.
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    SendMessageA(hwnd_, LVM_SETITEMSTATE, (WPARAM)-1, reinterpret_cast<LPARAM>(&item));
    if (value >= 0 && value < Count()) {
      item.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageA(hwnd_, LVM_SETITEMSTATE, value, reinterpret_cast<LPARAM>(&item));
      SendMessageA(hwnd_, LVM_ENSUREVISIBLE, value, FALSE);
    }
    return true;
  }

 private:
  // Searching from -1 starts at the first row and includes it; the result is -1 when nothing is
  // selected.
  int CurrentRow() const { return (int)SendMessageA(hwnd_, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED); }
  // Whether a click on `row` at `time` (message time) is a further click of the double click whose
  // first click chose that row already. Message times are those of the input, so a handler that
  // takes long does not make two separate clicks one.
  bool SameDoubleClick(int row, LONG time) const {
    // With a double-click time of 500 ms, a click on the same row 300 ms after the choice is
    // dropped, and one after 600 ms chooses again.
    return chosenRow_ == row && DWORD(time - chosenAt_) <= GetDoubleClickTime();
  }
  void RaiseRow(int event, int row) {
    Event e;
    e.values[0] = row;
    Raise(event, e);
  }

  COLORREF textColor_, backColor_;
  int chosenRow_ = -1;  // the row the last click chose, -1 before any
  LONG chosenAt_ = 0;   // the message time of that click
};

// Common path of the public functions below: it finds the list by window and id and runs f on it.
// The fallback is returned when the list's window does not exist, so f can rely on a handle.
template <class R, class F>
R OnList(WindowId window, ControlId list, R fallback, F&& f) {
  return OnKind<ListView>(window, list, Kind::ListView, fallback,
                          [&](Window*, ListView* l) -> R { return l->hwnd() ? f(l) : fallback; });
}

}  // namespace

std::unique_ptr<Control> MakeListView(Window* window, const ControlDef& def) {
  return std::make_unique<ListView>(window, def);
}

}  // namespace detail

using detail::ListView;
using detail::OnList;

// The fallback matches Insert's own failure value, so callers see -1 in both cases.
int InsertRow(WindowId window, ControlId list, int row, const std::vector<std::string>& columns) {
  return OnList(window, list, -1, [&](ListView* l) { return l->Insert(row, columns); });
}
int RowCount(WindowId window, ControlId list) {
  return OnList(window, list, 0, [&](ListView* l) { return l->Count(); });
}
std::string GetCell(WindowId window, ControlId list, int row, int column) {
  return OnList(window, list, std::string(), [&](ListView* l) { return l->Get(row, column); });
}
void SetCell(WindowId window, ControlId list, int row, int column, const std::string& text) {
  // OnList needs a result type, so calls without a result return a 0 that is ignored.
  OnList(window, list, 0, [&](ListView* l) {
    l->Set(row, column, text);
    return 0;
  });
}
void DeleteRow(WindowId window, ControlId list, int row) {
  OnList(window, list, 0, [&](ListView* l) {
    l->Delete(row);
    return 0;
  });
}
void DeleteAllRows(WindowId window, ControlId list) {
  OnList(window, list, 0, [&](ListView* l) {
    l->DeleteAll();
    return 0;
  });
}
int ColumnCount(WindowId window, ControlId list) {
  return OnList(window, list, 0, [&](ListView* l) { return l->Columns(); });
}
// Adds only the column; rows already in the list show it empty until SetCell fills it.
void AddColumn(WindowId window, ControlId list, const std::string& caption, int width) {
  OnList(window, list, 0, [&](ListView* l) {
    l->AddColumn(caption, width);
    return 0;
  });
}

}  // namespace fw
