// Small queries that the skin engine and the families share.
#include <cmath>

#include "skin/controls/control_families.h"
#include "skin/painting_helpers.h"
#include "skin/window_table.h"

namespace skin {

namespace {
constexpr int kScrollBarWidth = 17;
}  // namespace

int IsAutoRadioButton(HWND button) {
  // Button types are numbers, not separate flags, so the masked value must be compared whole:
  // BS_OWNERDRAW, 11, also contains the bits of BS_AUTORADIOBUTTON, 9.
  return (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON ? 1 : 0;
}

int IsOwnerDrawListBox(HWND window) {
  // The class is checked first because the low style bits mean something else in other window
  // classes.
  if (GetClassNameText(window) != "ListBox") return 0;
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) ? 1 : 0;
}

int FindButtonEntry(int ownerIndex, HWND button) {
  // The lock is held for the whole search. Entries count from 1, which leaves 0 free to mean not
  // found.
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->Buttons.Count(); ++i)
    if (record->Buttons.At(i).Handle == button) return i;
  return 0;
}

RECT GetFramedClientRect(HWND control) {
  RECT window{}, client{};
  GetWindowRect(control, &window);
  GetClientRect(control, &client);
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  const int clientWidth = client.right - client.left;
  const int clientHeight = client.bottom - client.top;
  // The client area with its scroll bars is centred in the window; the result is the client area
  // alone.
  const int withBarsWidth = clientWidth + ((style & WS_VSCROLL) ? kScrollBarWidth : 0);
  const int withBarsHeight = clientHeight + ((style & WS_HSCROLL) ? kScrollBarWidth : 0);
  const int windowWidth = window.right - window.left;
  const int windowHeight = window.bottom - window.top;
  RECT r;
  // A 200 by 100 window with a 179 by 96 client and a vertical bar counts as 196 wide with the
  // bar, so left and top are 2, right is 181 and bottom is 98.
  r.left = static_cast<LONG>(std::floor((windowWidth - withBarsWidth) / 2.0));
  r.top = static_cast<LONG>(std::floor((windowHeight - withBarsHeight) / 2.0));
  r.right = r.left + clientWidth;
  r.bottom = r.top + clientHeight;
  return r;
}

std::string GetWindowTextString(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int read = GetWindowTextA(window, &text[0], length + 1);
  // The reported length can exceed what is really copied, so the string is cut to the count read;
  // a failed read gives an empty string.
  text.resize(read > 0 ? static_cast<size_t>(read) : 0);
  return text;
}

drawing::RectF MakeRect(float x, float y, float width, bool, float height, bool) {
  return drawing::RectF{x, y, width, height};
}

}  // namespace skin
