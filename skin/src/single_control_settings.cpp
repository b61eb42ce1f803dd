// Settings the program makes for one control or window at a time: icon-and-text and image
// buttons, panels and their tint alpha, colour-keyed controls, text colours, docked children, and
// the caption-button band and caption colour read back.
#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/window_properties.h"

namespace skin {

namespace {

constexpr LONG kOwnerDrawStyle = 0xB;  // BS_OWNERDRAW

// The entry a button gets: its own when it is attached, else the blank first entry while it is
// the only one, else a new one at the end. *made tells whether the button was attached here.
int ChooseButtonEntry(WindowRecord& record, int windowIndex, HWND button, bool* made) {
  const int found = FindButtonEntry(windowIndex, button);
  *made = found == 0;
  if (found) return found;
  if (record.Buttons.Count() == 1 && !record.Buttons.At(1).Handle) return 1;
  return record.Buttons.Append(ButtonEntry());
}

// The part both button settings share: the entry filled by `fill`, the tip, the owner-draw style
// and, for a button attached here, its properties and subclass.
template <class Fill>
bool SetButtonKind(HWND button, const std::string& tip, Fill fill) {
  WindowTableLock lock;
  const int windowIndex = FindOwnerWindowRecord(button);
  WindowRecord* record = RecordAt(windowIndex);
  if (!record) return false;
  bool made = false;
  const int index = ChooseButtonEntry(*record, windowIndex, button, &made);
  ButtonEntry& entry = record->Buttons.At(index);
  entry.Handle = button;
  fill(entry);
  if (!tip.empty()) {
    if (!entry.Tip.GetHandle()) {
      entry.Tip.Create(button, false);
      RECT client{};
      GetClientRect(button, &client);
      entry.Tip.AddTool(client, tip, 1);
    } else {
      entry.Tip.SetToolText(1, tip);
    }
  }
  SetWindowLongA(button, GWL_STYLE, GetWindowLongA(button, GWL_STYLE) | kOwnerDrawStyle);
  if (made) {
    SetIntProperty(button, prop::Hw_FuID, windowIndex);
    SetIntProperty(button, prop::Hw_lbID, index);
    auto previous = reinterpret_cast<WNDPROC>(SetWindowLongA(
        button, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<uintptr_t>(&ButtonWindowProcEntry))));
    record->Buttons.At(index).PrevProc = previous;
    SetPropA(button, prop::Hw_hProc, reinterpret_cast<HANDLE>(previous));
  }
  return true;
}

}  // namespace

bool SkinWindow::SetIconButton(HWND button, const drawing::Bytes& picture, int iconLayout, const std::string& tip) {
  return SetButtonKind(button, tip, [&](ButtonEntry& entry) {
    entry.Type = 1;
    entry.Picture1 = picture;
    entry.IconLayout = iconLayout;
    entry.Text = GetWindowTextString(button);
  });
}

bool SkinWindow::SetImageButton(HWND button, const drawing::Bytes& normal, std::optional<drawing::Bytes> hover,
                                std::optional<drawing::Bytes> pressed, std::optional<drawing::Bytes> disabled,
                                std::optional<std::string> tip) {
  return SetButtonKind(button, tip.value_or(std::string()), [&](ButtonEntry& entry) {
    entry.Type = 3;
    entry.Picture1 = normal;
    entry.Picture2 = hover.value_or(drawing::Bytes());
    entry.Picture3 = pressed.value_or(drawing::Bytes());
    entry.Picture4 = disabled.value_or(drawing::Bytes());
  });
}

void SkinWindow::AttachPanel(HWND container, std::optional<int> ownBackground, COLORREF color,
                             std::optional<int> alpha, std::optional<int> border) {
  const int owner = FindOwnerWindowRecord(container);
  if (!owner || FindPanelEntry(owner, container) > 0) return;
  skin::AttachPanel(container, ownBackground.value_or(1), color, alpha.value_or(255) & 0xFF, border.value_or(0));
}

void SkinWindow::SetPanelAlpha(HWND panel, int alpha) {
  {
    WindowTableLock lock;
    WindowRecord* record = RecordAt(static_cast<int>(GetIntProperty(panel, prop::Hw_FuID)));
    const int index = static_cast<int>(GetIntProperty(panel, prop::Hw_lbID));
    if (!record || !record->Panels.Has(index)) return;
    PanelEntry& entry = record->Panels.At(index);
    if (entry.Handle != panel || entry.Color == 0) return;
    entry.Alpha = static_cast<uint8_t>(alpha & 0xFF);
  }
  InvalidateRect(panel, nullptr, FALSE);
}

RECT SkinWindow::GetCaptionButtonsRect(HWND window) {
  const WindowRecord* record = RecordAt(FindWindowRecord(window));
  if (!record) return RECT{};
  return RECT{record->ButtonBandX, record->ButtonBandY, record->ButtonBandX + record->ButtonBandWidth,
              record->ButtonBandY + record->ButtonBandHeight};
}

void SkinWindow::AttachColorKeyControls(HWND control, std::optional<COLORREF> keyColor, COLORREF panelColor,
                                        std::optional<int> panelAlpha) {
  if (!control || GetPropA(control, prop::Kj_hProc)) return;  // attached once: never subclassed twice
  AttachColorKeyControl(control, keyColor.value_or(GetSysColor(COLOR_BTNFACE)), panelColor, panelAlpha.value_or(0));
}

void SkinWindow::StretchDockedChildren(int position) {
  if (WindowRecord* record = RecordAt(position)) StretchDockedChildren(*record);
}

void SkinWindow::StretchDockedChildren(WindowRecord& record) {
  RECT client{};
  GetClientRect(record.Window, &client);
  for (const DockedChild& child : record.DockedChildren) {
    if (!child.Handle) continue;
    MoveWindow(child.Handle, 2, child.Top, client.right - 4, client.bottom - child.Top - record.StatusBarHeight - 3,
               TRUE);
  }
}

void SkinWindow::SetTextColor(HWND control, COLORREF color) {
  if (!control) return;
  if (GetClassNameText(control) == "ComboBox") {
    control = FindWindowExA(control, nullptr, "Edit", nullptr);
    if (!control) return;
  }
  SetIntProperty(control, prop::Kj_Ztys, static_cast<intptr_t>(color));
}

COLORREF SkinWindow::GetCaptionColor() const { return CaptionColor; }

}  // namespace skin
