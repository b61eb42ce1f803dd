// Pomvrel.dll: a small window-skinning kit. SkinH_AttachEx(skin file, password) reads a ".SHE" skin
// (a ".SHE" line, then name=RRGGBB colours) and dresses the calling thread's push buttons (a
// vertical gradient with a border, lighter under the mouse, sunken when pressed) and message boxes
// (the skin's face colour): those there at the call and those made afterwards.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Colours of a skin.
struct Skin {
  // These values stay in force for a colour that the skin file leaves out.
  COLORREF face = RGB(242, 245, 249);
  COLORREF buttonTop = RGB(255, 255, 255);
  COLORREF buttonBottom = RGB(221, 230, 241);
  COLORREF buttonHotTop = RGB(255, 255, 255);
  COLORREF buttonHotBottom = RGB(201, 220, 243);
  COLORREF buttonBorder = RGB(111, 140, 176);
  COLORREF buttonDefaultBorder = RGB(47, 102, 179);
  COLORREF buttonText = RGB(28, 39, 54);
  COLORREF disabledText = RGB(160, 168, 180);
};

Skin g_skin;
// DialogProc hands this brush to the system again and again, so it is kept between messages and
// replaced only by a new attach.
HBRUSH g_faceBrush = nullptr;
HHOOK g_createHook = nullptr;
// The ids, together with the procedure, let Dress find out whether a window already carries the
// subclass.
constexpr UINT_PTR kButtonSubclass = 0x534B4E42;  // "SKNB"
constexpr UINT_PTR kDialogSubclass = 0x534B4E44;  // "SKND"

// One dressed push button.
struct ButtonState {
  bool hot = false;  // the mouse is over it
};

// The text has red first while a COLORREF keeps red in its lowest byte, so the parts are taken out
// and put together again: "2F66B3" gives RGB(47, 102, 179). strtoul stops at the line end, so the
// caller need not trim it.
COLORREF ParseColour(const char* rrggbb) {
  unsigned long v = strtoul(rrggbb, nullptr, 16);
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Overwrites the colours named in the file and leaves the others of *skin as they were. A file
// whose first line lacks the signature is refused before a colour is touched, so the caller keeps
// its defaults.
bool LoadSkin(const char* path, Skin* skin) {
  FILE* f = fopen(path, "rb");
  if (!f) return false;
  char line[256];
  bool first = true, good = false;
  while (fgets(line, sizeof line, f)) {
    if (first) {
      good = strncmp(line, ".SHE", 4) == 0;
      first = false;
      if (!good) break;
      continue;
    }
    char* eq = strchr(line, '=');
    // Lines without '=' and lines starting with ';' are passed over.
    if (!eq || line[0] == ';') continue;
    *eq = '\0';
    const char* name = line;
    COLORREF c = ParseColour(eq + 1);
    struct { const char* name; COLORREF* field; } fields[] = {
        {"face", &skin->face},
        {"button_top", &skin->buttonTop},
        {"button_bottom", &skin->buttonBottom},
        {"button_hot_top", &skin->buttonHotTop},
        {"button_hot_bottom", &skin->buttonHotBottom},
        {"button_border", &skin->buttonBorder},
        {"button_default_border", &skin->buttonDefaultBorder},
        {"button_text", &skin->buttonText},
        {"disabled_text", &skin->disabledText},
    };
    // Names must match exactly, with no blank before the '='. An unknown name changes nothing, and
    // of two lines with the same name the later wins.
    for (auto& field : fields)
      if (strcmp(name, field.name) == 0) *field.field = c;
  }
  fclose(f);
  return good;
}

// Mixes each channel so that step 0 gives exactly a and step steps - 1 exactly b. From 255 to 221
// in 11 steps, step 5 gives 255 + (-34 * 5) / 10 = 238. A single step returns a, which also avoids
// a division by zero.
COLORREF Blend(COLORREF a, COLORREF b, int step, int steps) {
  if (steps <= 1) return a;
  auto mix = [&](int x, int y) { return x + (y - x) * step / (steps - 1); };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

// Draws one-pixel rows, each with its own brush, freed at once so that a tall area does not pile
// up GDI objects. An empty height draws nothing.
void FillVertical(HDC dc, const RECT& r, COLORREF top, COLORREF bottom) {
  int height = r.bottom - r.top;
  for (int y = 0; y < height; ++y) {
    RECT row = {r.left, r.top + y, r.right, r.top + y + 1};
    HBRUSH brush = CreateSolidBrush(Blend(top, bottom, y, height));
    FillRect(dc, &row, brush);
    DeleteObject(brush);
  }
}

void Frame(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &r, brush);
  DeleteObject(brush);
}

// Check boxes, radio buttons, group boxes and owner-drawn buttons share the class "Button", so the
// type bits of the style decide as well.
bool IsPushButton(HWND hwnd) {
  char cls[16] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpiA(cls, "Button") != 0) return false;
  LONG type = GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool IsDialog(HWND hwnd) {
  char cls[16] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  return strcmp(cls, "#32770") == 0;
}

// Draws the whole button into a memory bitmap and copies it to the target in one go, so the
// half-drawn stages never show. The caller supplies the target, either a paint DC or the one from
// WM_PRINTCLIENT.
void PaintButton(HWND hwnd, HDC target, const ButtonState& state) {
  RECT client;
  GetClientRect(hwnd, &client);
  HDC dc = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
  // The old bitmap is kept to be selected back at the end, because a bitmap still selected into a
  // DC cannot be deleted.
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);

  // Pressed, enabled and default are asked from the window at each paint; the hot flag alone is
  // kept by the kit.
  const bool pressed = (SendMessageA(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  const bool isDefault = (GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  HBRUSH face = CreateSolidBrush(g_skin.face);
  FillRect(dc, &client, face);
  DeleteObject(face);
  RECT body = client;
  COLORREF top = state.hot && enabled ? g_skin.buttonHotTop : g_skin.buttonTop;
  COLORREF bottom = state.hot && enabled ? g_skin.buttonHotBottom : g_skin.buttonBottom;
  // Swapping the two colours turns the light side down, which makes the button look sunken; the
  // text moves by one pixel to match.
  if (pressed) FillVertical(dc, body, bottom, top);
  else FillVertical(dc, body, top, bottom);
  Frame(dc, body, isDefault && enabled ? g_skin.buttonDefaultBorder : g_skin.buttonBorder);

  char text[256] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, enabled ? g_skin.buttonText : g_skin.disabledText);
  RECT textRect = client;
  if (pressed) OffsetRect(&textRect, 1, 1);
  DrawTextA(dc, text, -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (GetFocus() == hwnd) {
    RECT focus = client;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
  if (oldFont) SelectObject(dc, oldFont);

  BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

void Repaint(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOERASE); }

// Paints in place of the button's own procedure but leaves clicks, keys and state to it. `data` is
// the ButtonState that Dress allocated, owned by this subclass until WM_NCDESTROY.
LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  ButtonState* state = reinterpret_cast<ButtonState*>(data);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
      HDC dc = BeginPaint(hwnd, &ps);
      PaintButton(hwnd, dc, *state);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintButton(hwnd, reinterpret_cast<HDC>(wParam), *state);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased: PaintButton covers the whole client area, and an erase
      // before it would flicker.
      return 1;
    case WM_MOUSEMOVE:
      // One leave request yields one WM_MOUSELEAVE, so it is made anew each time the mouse enters;
      // the flag keeps further moves from repainting.
      if (!state->hot) {
        state->hot = true;
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        Repaint(hwnd);
      }
      break;
    case WM_MOUSELEAVE:
      state->hot = false;
      Repaint(hwnd);
      break;
    case WM_NCDESTROY:
      // The window's last message: the subclass comes off and the state is freed here, and the
      // direct return keeps the code below from running for a dead window.
      RemoveWindowSubclass(hwnd, ButtonProc, kButtonSubclass);
      delete state;
      return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  // The standard procedure goes first, so the repaint below sees the new state and lands on top of
  // its drawing.
  LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  switch (message) {
    // The standard procedure paints these at once in its own look: paint the skin over it.
    case BM_SETSTATE: case BM_SETSTYLE: case BM_SETCHECK: case WM_ENABLE: case WM_SETTEXT: case WM_SETFOCUS:
    case WM_KILLFOCUS: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: case WM_KEYDOWN:
    case WM_KEYUP: case WM_UPDATEUISTATE: case WM_CAPTURECHANGED:
      // A click can run the program's own handler inside the call above, and that may have
      // destroyed the window and freed the state.
      if (IsWindow(hwnd)) Repaint(hwnd);
      break;
  }
  return result;
}

// Static texts get the same background colour as the brush returned for the dialog, so no
// differently coloured boxes show behind the words.
LRESULT CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wParam), g_skin.face);
      return reinterpret_cast<LRESULT>(g_faceBrush);
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, DialogProc, kDialogSubclass);
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// May be called repeatedly for one window. The lookup keeps a second ButtonState from replacing,
// and so leaking, the first; a button already dressed is just redrawn, which brings in the colours
// of a new skin.
void Dress(HWND hwnd) {
  DWORD_PTR data = 0;
  if (IsPushButton(hwnd)) {
    if (!GetWindowSubclass(hwnd, ButtonProc, kButtonSubclass, &data))
      SetWindowSubclass(hwnd, ButtonProc, kButtonSubclass, reinterpret_cast<DWORD_PTR>(new ButtonState()));
    InvalidateRect(hwnd, nullptr, FALSE);
  } else if (IsDialog(hwnd)) {
    if (!GetWindowSubclass(hwnd, DialogProc, kDialogSubclass, &data))
      SetWindowSubclass(hwnd, DialogProc, kDialogSubclass, 0);
  }
}

BOOL CALLBACK DressChild(HWND hwnd, LPARAM) {
  Dress(hwnd);
  return TRUE;
}

// The thread enumeration yields no child windows, so these are walked here, at all depths.
// Returning TRUE keeps an enumeration going.
BOOL CALLBACK DressTopWindow(HWND hwnd, LPARAM) {
  Dress(hwnd);
  EnumChildWindows(hwnd, DressChild, 0);
  return TRUE;
}

// Windows made after the attach: dressed once their class procedure is in place.
LRESULT CALLBACK CreateHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    HWND hwnd = reinterpret_cast<HWND>(wParam);
    const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
    LONG type = cs->style & BS_TYPEMASK;
    char cls[16] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if ((lstrcmpiA(cls, "Button") == 0 && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) ||
        strcmp(cls, "#32770") == 0)
      Dress(hwnd);
  }
  // A non-zero result would stop the window from being created, so the answer of the next hook is
  // passed on unchanged.
  return CallNextHookEx(g_createHook, code, wParam, lParam);
}

}  // namespace

// Attaches the skin in `skinFile` to the calling thread's windows. The password of protected skins
// is not used: this kit's skins are plain. Returns 1 when the skin was read, 0 otherwise (the kit's
// built-in colours are used then).
extern "C" __declspec(dllexport) int __stdcall SkinH_AttachEx(const char* skinFile, const char* password) {
  (void)password;
  // Starts from the built-in colours, so a second attach keeps nothing of the earlier skin.
  Skin skin;
  bool loaded = skinFile && LoadSkin(skinFile, &skin);
  g_skin = skin;
  // Colours and brush are renewed before windows are dressed, since painting reads both. The hook
  // is set once and stays for later attaches.
  if (g_faceBrush) DeleteObject(g_faceBrush);
  g_faceBrush = CreateSolidBrush(g_skin.face);
  if (!g_createHook) g_createHook = SetWindowsHookExA(WH_CBT, CreateHook, nullptr, GetCurrentThreadId());
  EnumThreadWindows(GetCurrentThreadId(), DressTopWindow, 0);
  return loaded ? 1 : 0;
}
