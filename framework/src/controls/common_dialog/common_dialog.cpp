// Common dialog: the system's file open or save dialog; no window of its own.
#include <windows.h>
#include <commdlg.h>

#include "controls/kinds.h"
#include "core/access.h"
#include "fw/window.h"

namespace fw {
namespace detail {

namespace {

// Holds the settings of a file dialog and runs the system's open or save dialog from them when
// ShowFileDialog calls Show. Filter, title and type come from the definition and can be changed
// through properties before each showing. The chosen path is kept in fileName_, where it can be
// read afterwards and also serves as the suggestion for the next showing.
class CommonDialog : public Control {
 public:
  CommonDialog(Window* window, const ControlDef& def) : Control(window, def) {
    filter_ = def.text ? def.text : "";
    title_ = def.dialogTitle ? def.dialogTitle : "";
    type_ = (def.style & style::Save) ? 1 : 0;
  }

  // Shows the dialog; 1 when a file was chosen.
  int Show() {
    std::string filter = filter_;
    // The system wants null-separated strings ended by an empty one, so "Text|*.txt" becomes
    // "Text", null, "*.txt", null, null.
    for (char& c : filter)
      if (c == '|') c = '\0';
    filter.push_back('\0');
    filter.push_back('\0');
    char path[4096] = "";
    // The buffer is input and output: it offers the last file name and receives the chosen one. A
    // name over 4095 characters is cut.
    lstrcpynA(path, fileName_.c_str(), sizeof path);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = window_->hwnd();
    // Tests the member, because the local copy holds two nulls even when no filter is set.
    ofn.lpstrFilter = filter_.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                (type_ == 1 ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    BOOL chosen = type_ == 1 ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    // Cancelling and a failure of the dialog both end here, and the earlier file name is kept.
    if (!chosen) return 0;
    fileName_ = path;
    return 1;
  }

 protected:
  bool GetKindInt(int property, int* value) override {
    if (property != prop::DialogType) return false;
    *value = type_;
    return true;
  }
  bool SetKindInt(int property, int value) override {
    if (property != prop::DialogType) return false;
    // Only 1 means save; Show treats every other value as open.
    type_ = value;
    return true;
  }
  bool GetKindString(int property, std::string* text) override {
    switch (property) {
      case prop::DialogFileName: *text = fileName_; return true;
      case prop::DialogFilter: *text = filter_; return true;
      case prop::DialogTitle: *text = title_; return true;
    }
    return false;
  }
  bool SetKindString(int property, const std::string& text) override {
    switch (property) {
      case prop::DialogFileName: fileName_ = text; return true;
      case prop::DialogFilter: filter_ = text; return true;
      case prop::DialogTitle: title_ = text; return true;
      // The type is accepted as text too: "1" selects save, and text that is not a number gives 0,
      // open.
      case prop::DialogType: type_ = atoi(text.c_str()); return true;
    }
    return false;
  }

 private:
  int type_ = 0;           // 0 open, 1 save
  std::string fileName_;
  std::string filter_;     // "name|pattern|name|pattern"
  std::string title_;
};

}  // namespace

std::unique_ptr<Control> MakeCommonDialog(Window* window, const ControlDef& def) {
  return std::make_unique<CommonDialog>(window, def);
}

}  // namespace detail

int ShowFileDialog(WindowId window, ControlId dialog) {
  return detail::OnKind<detail::CommonDialog>(window, dialog, Kind::CommonDialog, 0,
                                              [](detail::Window*, detail::CommonDialog* d) { return d->Show(); });
}

}  // namespace fw
