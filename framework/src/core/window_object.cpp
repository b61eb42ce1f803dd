/*
 * Implements a top-level window that owns its controls and turns system messages into handler
 * calls. Load creates the window, then its icon, menu and controls, and after that lets events
 * through. From then on WndProc finds the object in the window's user data, and HandleMessage
 * offers a message to RouteNotification, for the child controls and the menu, before handling it
 * itself. Handlers sit in one map keyed by control and event, shared by the window, its controls
 * and its menu items. The object deletes itself at WM_NCDESTROY, so several paths test a saved
 * handle after a handler returns.
 */
#include "core/window_object.h"

#include <windowsx.h>
#include <shellapi.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "core/paint_util.h"
#include "core/registry.h"
#include "fw/translucency.h"
#include "fw/window.h"
#include "services/loop_state.h"

namespace fw {
namespace detail {

namespace {

constexpr UINT kFrameworkQuery = 0x8002;  // asks a notifying child for its framework object

bool RegisterWindowClass() {
  static bool done = false;
  if (done) return true;
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  // Without CS_DBLCLKS the system would send no WM_LBUTTONDBLCLK, and DoubleClick would not be
  // raised.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = Window::WndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = Window::kClassName;
  // An existing class counts as success. After another failure done stays false, so the next Load
  // tries again.
  done = RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return done;
}

// Picks the icon directory entry closest to the wanted size and makes an icon of it.
HICON IconFromBytes(const Bytes& bytes, int size) {
  const BYTE* p = static_cast<const BYTE*>(bytes.data);
  // The header is six bytes, little-endian: a zero word, type 1 for icons, and the entry count.
  // Other data gives no icon.
  if (bytes.size < 6 || p[0] || p[1] || p[2] != 1 || p[3]) return nullptr;
  int count = p[4] | (p[5] << 8);
  int best = -1, bestScore = 1 << 30;
  for (int i = 0; i < count; ++i) {
    size_t at = 6 + 16 * (size_t)i;
    // The count comes from the data itself, so a directory cut short ends the search at the last
    // whole entry.
    if (at + 16 > bytes.size) break;
    // A width byte of 0 stands for 256, which does not fit in a byte.
    int w = p[at] ? p[at] : 256;
    int bpp = p[at + 6] | (p[at + 7] << 8);
    // The lowest score wins: one pixel of width weighs 64, and colour depth decides between equal
    // widths. For size 32, a 32-pixel entry scores -32 at 32 bits and -8 at 8 bits, while a
    // 48-pixel one at 32 bits scores 16 * 64 - 32 = 992.
    int score = abs(w - size) * 64 - bpp;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  if (best < 0) return nullptr;
  size_t at = 6 + 16 * (size_t)best;
  DWORD length = p[at + 8] | (p[at + 9] << 8) | (p[at + 10] << 16) | ((DWORD)p[at + 11] << 24);
  DWORD offset = p[at + 12] | (p[at + 13] << 8) | (p[at + 14] << 16) | ((DWORD)p[at + 15] << 24);
  // Written as a subtraction because offset + length could wrap around in 32 bits and pass the
  // test.
  if (offset >= bytes.size || length > bytes.size - offset) return nullptr;
  return CreateIconFromResourceEx(const_cast<BYTE*>(p + offset), length, TRUE, 0x00030000, size, size,
                                  LR_DEFAULTCOLOR);
}

// The icon of these bytes at this size, made once and kept until the program ends: the windows of
// a program mostly carry the same icon.
HICON SharedIcon(const Bytes& bytes, int size) {
  struct Made {
    const void* data;
    size_t length;
    int size;
    HICON icon;
  };
  // The key is the address, length and size, not the contents, so the bytes must stay in place
  // unchanged. The icons belong to this list: a window that uses one must not destroy it. A failed
  // icon is not recorded and is tried again next time.
  static std::mutex lock;
  static std::vector<Made> made;
  std::lock_guard<std::mutex> hold(lock);
  for (const Made& m : made)
    if (m.data == bytes.data && m.length == bytes.size && m.size == size) return m.icon;
  HICON icon = IconFromBytes(bytes, size);
  if (icon) made.push_back({bytes.data, bytes.size, size, icon});
  return icon;
}

}  // namespace

// Title, back colour and dragging get members of their own because the property setters change
// them later. No system window exists until Load.
Window::Window(const WindowDef& def) : def_(def) {
  title_ = def.title ? def.title : "";
  backColor_ = OrDefault(def.backColor, GetSysColor(COLOR_BTNFACE));
  dragAnywhere_ = def.dragAnywhere;
}

Window::~Window() {
  if (menuBar_) DestroyMenu(menuBar_);
}

// False means that the class or the window could not be made, and the object is still the caller's
// to free. After success the object lives until its window is destroyed.
bool Window::Load(HWND owner) {
  if (!RegisterWindowClass()) return false;
  // WS_VISIBLE is left out, so the window stays hidden while its controls are made and Created
  // runs.
  DWORD style = WS_CLIPCHILDREN;
  if (def_.frameless) {
    style |= WS_POPUP;
  } else {
    style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    if (def_.minimizeBox) style |= WS_MINIMIZEBOX;
    if (def_.maximizeBox) style |= WS_MAXIMIZEBOX;
    if (def_.resizable) style |= WS_THICKFRAME;
  }
  DWORD exStyle = 0;
  if (def_.toolWindow) exStyle |= WS_EX_TOOLWINDOW;
  if (def_.topMost) exStyle |= WS_EX_TOPMOST;
  picture_.LoadOnFirstUse(def_.picture.data, def_.picture.size);
  menu_.Init(def_.menu);
  for (const EventBinding& b : def_.events)
    if (b.handler) bindings_[{b.control, b.event}] = b.handler;
  // Menu items use event 0, the key that RouteNotification raises for a menu command.
  for (const MenuItemDef& item : def_.menu)
    if (item.handler) bindings_[{item.id, 0}] = item.handler;

  // Messages already arrive inside CreateWindowExA. While this flag is set, WM_NCDESTROY leaves
  // the object alive, so the member write after the call is valid on failure too.
  creating_ = true;
  HWND hwnd = CreateWindowExA(exStyle, kClassName, title_.c_str(), style, def_.x, def_.y, def_.w, def_.h, owner,
                              nullptr, GetModuleHandleA(nullptr), this);
  creating_ = false;
  if (!hwnd) return false;
  // Registered before the controls are made and Created is raised, so that handlers can find the
  // window by its identifier.
  AddWindow(this);
  WatchFocusChanges();
  if (def_.alpha < 255) SetWindowAlpha(hwnd_, def_.alpha);
  SetIcon(def_.icon);
  RefreshMenuBar();
  CreateControls();

  // Raise drops events while loading_ is set, so creation runs no handlers. Created comes first,
  // then one SizeChanged in place of the size messages held back until now.
  loading_ = false;
  Event created;
  Raise(def_.object, ev::Created, created);
  // The handler may have destroyed the window and this object with it, so the local handle is
  // tested, not hwnd_. The result is still true: the window did load, and the caller has nothing
  // left to free.
  if (!IsWindow(hwnd)) return true;
  Event sized;
  Raise(def_.object, ev::SizeChanged, sized);
  if (def_.shown && IsWindow(hwnd) && !IsWindowVisible(hwnd)) {
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
  }
  return true;
}

void Window::SetIcon(const Bytes& icon) {
  if (icon.empty()) return;
  bigIcon_ = SharedIcon(icon, GetSystemMetrics(SM_CXICON));
  smallIcon_ = SharedIcon(icon, GetSystemMetrics(SM_CXSMICON));
  // A hidden window shows its icon nowhere: it gets it as it is first shown (handing an icon to
  // a top-level window costs wine's X11 driver several milliseconds).
  iconsPending_ = bigIcon_ || smallIcon_;
  if (IsWindowVisible(hwnd_)) GiveIcons();
}

void Window::GiveIcons() {
  if (!iconsPending_) return;
  // One showing can reach this method from both WM_SHOWWINDOW and WM_WINDOWPOSCHANGING. The first
  // call clears the flag and the second does nothing.
  iconsPending_ = false;
  if (bigIcon_) SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
  if (smallIcon_) SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

void Window::CreateControls() {
  const List<ControlDef>& defs = def_.controls;
  std::vector<bool> made(defs.count, false);
  auto known = [&](ControlId id) {
    for (size_t i = 0; i < defs.count; ++i)
      if (defs.items[i].id == id) return true;
    return false;
  };
  // Containers first where a child is listed before its parent; a missing parent means the window.
  bool progress = true;
  // Suppose control 5 with parent 9 is listed before 9. The first pass skips 5 and makes 9, the
  // second makes 5, and the third makes nothing and ends the loop. Parents that name each other
  // make no progress either, so the loop still ends, without them.
  while (progress) {
    progress = false;
    for (size_t i = 0; i < defs.count; ++i) {
      if (made[i]) continue;
      const ControlDef& def = defs.items[i];
      if (def.parent && def.parent != def.id && known(def.parent) && !FindControl(def.parent)) continue;
      std::unique_ptr<Control> control = MakeControl(this, def);
      // Marked even when MakeControl gives nothing, or the loop would try this definition again in
      // each pass and not end.
      made[i] = true;
      progress = true;
      if (!control) continue;
      Control* raw = control.get();
      // Stored before Create, so that FindControl already finds the control while its window is
      // being made.
      controls_.push_back(std::move(control));
      raw->Create(ParentHandleFor(def.parent));
    }
  }
  // Tab pages show the controls of the current page only.
  for (auto& control : controls_) {
    Control* parent = control->parentId() ? FindControl(control->parentId()) : nullptr;
    if (parent && parent->kind() == Kind::TabControl)
      control->SetPageHidden(control->def().page != parent->GetInt(prop::CurrentPage));
  }
}

// A parent of 0, an unknown one and one without a handle yet all give the window itself.
HWND Window::ParentHandleFor(ControlId parent) const {
  if (parent) {
    Control* container = FindControl(parent);
    if (container && container->hwnd()) return container->hwnd();
  }
  return hwnd_;
}

Control* Window::FindControl(uint32_t id) const {
  for (const auto& control : controls_)
    if (control->id() == id) return control.get();
  return nullptr;
}

// Case matters, unnamed controls are passed over, and of two controls with the same name the one
// made first is returned.
Control* Window::FindControlByName(const char* name) const {
  if (!name) return nullptr;
  for (const auto& control : controls_)
    if (control->def().name && lstrcmpA(control->def().name, name) == 0) return control.get();
  return nullptr;
}

// A null handler removes the binding; another one replaces what was bound to the same control and
// event.
void Window::Bind(uint32_t control, int event, Handler handler) {
  if (handler)
    bindings_[{control, event}] = handler;
  else
    bindings_.erase({control, event});
}

Handler Window::Binding(uint32_t control, int event) const {
  auto it = bindings_.find({control, event});
  return it == bindings_.end() ? nullptr : it->second;
}

// Calls the handler bound to this control and event, and returns the result it left in e. Without
// a handler, or while loading, the result is 0, which WM_CLOSE takes as leave to close.
int Window::Raise(uint32_t control, int event, Event& e) {
  if (loading_) return 0;
  // A copy is taken out of the map, so the handler may rebind its own event or destroy the window
  // while it runs. After the call just e is read, which belongs to the caller.
  Handler handler = Binding(control, event);
  if (!handler) return 0;
  e.window = def_.id;
  e.control = control;
  e.event = event;
  if (!e.hwnd) e.hwnd = control == def_.object ? hwnd_ : nullptr;
  handler(e);
  return e.result;
}

ControlId Window::Copy(Control* source) {
  if (!source) return 0;
  ControlDef def = source->def();
  // Identifiers in use are passed over, since FindControl returns the first match and would not
  // reach a second control with the same one.
  def.id = nextCopyId_++;
  while (FindControl(def.id)) def.id = nextCopyId_++;
  def.shown = false;
  // The source may have been moved or resized since it was made, so its present place is taken,
  // not the one in its definition.
  def.x = source->GetInt(prop::Left);
  def.y = source->GetInt(prop::Top);
  def.w = source->GetInt(prop::Width);
  def.h = source->GetInt(prop::Height);
  std::unique_ptr<Control> control = MakeControl(this, def);
  if (!control) return 0;
  Control* raw = control.get();
  controls_.push_back(std::move(control));
  raw->Create(source->hwnd() ? GetParent(source->hwnd()) : ParentHandleFor(def.parent));
  raw->CopyStateFrom(source);
  // Gathered first and added afterwards, so the map does not grow while it is being walked.
  std::vector<std::pair<int, Handler>> copied;
  for (const auto& binding : bindings_)
    if (binding.first.first == source->id()) copied.push_back({binding.first.second, binding.second});
  for (const auto& c : copied) bindings_[{def.id, c.first}] = c.second;
  return def.id;
}

// Timers, drop targets and hot keys hold plain pointers to the control, so their entries go first.
// A message that arrives later then finds no entry instead of a freed object.
void Window::Destroy(Control* control) {
  if (!control) return;
  ControlId id = control->id();
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->second == control) {
      KillTimer(hwnd_, it->first);
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = dropTargets_.begin(); it != dropTargets_.end();)
    it = it->second == control ? dropTargets_.erase(it) : std::next(it);
  for (auto it = hotKeys_.begin(); it != hotKeys_.end();) {
    if (it->second.label == control) {
      UnregisterHotKey(hwnd_, it->first);
      it = hotKeys_.erase(it);
    } else {
      ++it;
    }
  }
  // The system window goes while the object and its bindings still exist, because destroying it
  // sends messages that may need both.
  if (control->hwnd()) DestroyWindow(control->hwnd());
  for (auto it = bindings_.begin(); it != bindings_.end();)
    it = it->first.first == id ? bindings_.erase(it) : std::next(it);
  // This frees the object, so the caller's pointer is dead afterwards.
  controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                 [&](const std::unique_ptr<Control>& c) { return c.get() == control; }),
                  controls_.end());
}

// A timer control keeps one identifier however often this is called; WM_TIMER uses it to find the
// control again. The timer itself is not started here.
UINT_PTR Window::TimerIdFor(Control* timer) {
  for (const auto& t : timers_)
    if (t.second == timer) return t.first;
  UINT_PTR id = nextTimerId_++;
  timers_[id] = timer;
  return id;
}

// Returns the new identifier, or 0 on failure. With 0x0100 and 0x0101 in use it gives 0x0102; once
// 0x0100 is removed, the next call gives 0x0100 again.
int Window::AddHotKey(Control* label, UINT modifiers, UINT key) {
  // The lowest identifier this window does not use yet (identifiers are per window, below 0xC000).
  int id = 0x0100;
  while (hotKeys_.count(id)) ++id;
  if (id >= 0xC000) return 0;
  // Recorded after the system accepts it, so a combination that another program holds leaves no
  // entry behind.
  if (!RegisterHotKey(hwnd_, id, modifiers, key)) return 0;
  hotKeys_[id] = {label, modifiers, key};
  return id;
}

// The entries stay in the map, so that ResumeHotKeys can register the same combinations under the
// same identifiers.
void Window::SuspendHotKeys() {
  for (const auto& h : hotKeys_) UnregisterHotKey(hwnd_, h.first);
}

void Window::ResumeHotKeys() {
  for (const auto& h : hotKeys_) RegisterHotKey(hwnd_, h.first, h.second.modifiers, h.second.key);
}

void Window::RemoveHotKey(int id) {
  UnregisterHotKey(hwnd_, id);
  hotKeys_.erase(id);
}

void Window::AddDropTarget(HWND hwnd, Control* target) {
  dropTargets_[hwnd] = target;
  DragAcceptFiles(hwnd, TRUE);
}

// False means that hwnd is not a drop target, and the drop is left unfinished for default
// handling. Otherwise the drop is finished here, even when it holds no files.
bool Window::HandleDrop(HWND hwnd, HDROP drop) {
  auto it = dropTargets_.find(hwnd);
  if (it == dropTargets_.end()) return false;
  char path[MAX_PATH * 2] = "";
  // 0xFFFFFFFF asks for the number of files. Of several files the first is reported.
  UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  if (count) DragQueryFileA(drop, 0, path, sizeof path);
  // This frees the drop's memory, so the path is copied out beforehand.
  DragFinish(drop);
  if (!count) return true;
  Event e;
  e.text = path;
  it->second->Raise(ev::FileDropped, e);
  return true;
}

void Window::RefreshMenuBar() {
  HMENU bar = menu_.BuildBar();
  HMENU old = menuBar_;
  menuBar_ = bar;
  // With no new bar but an old one, SetMenu gets null and takes the old bar off. The old one is
  // destroyed after that, so the window does not hold a dead menu handle.
  if (!def_.frameless && (bar || old)) {
    SetMenu(hwnd_, bar);
    DrawMenuBar(hwnd_);
  }
  if (old) DestroyMenu(old);
}

void Window::PaintBackground(HDC dc, POINT origin) {
  RECT client;
  GetClientRect(hwnd_, &client);
  // Shifts the whole client area so that origin lands on the dc's (0, 0). For a 300 x 200 area and
  // origin (10, 20) the rectangle becomes (-10, -20) to (290, 180), and the picture drawn into it
  // lines up with the window's own.
  OffsetRect(&client, -origin.x, -origin.y);
  FillSolid(dc, client, backColor_);
  if (!picture_.empty())
    picture_.Draw(dc, client.left, client.top, client.right - client.left, client.bottom - client.top);
}

// ---- properties ----

int Window::GetInt(int property) {
  RECT r;
  // Screen coordinates of the whole window, frame included, so Width and Height are not those of
  // the client area.
  GetWindowRect(hwnd_, &r);
  LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
  switch (property) {
    case prop::Left: return r.left;
    case prop::Top: return r.top;
    case prop::Width: return r.right - r.left;
    case prop::Height: return r.bottom - r.top;
    case prop::Visible: return IsWindowVisible(hwnd_) ? 1 : 0;
    case prop::Disabled: return IsWindowEnabled(hwnd_) ? 0 : 1;
    case prop::WindowBackColor: return (int)backColor_;
    case prop::WindowPicture: return (int)picture_.byteCount();
    case prop::WindowMinimizeBox: return (style & WS_MINIMIZEBOX) ? 1 : 0;
    // Being minimized is asked of the system. The other placements come from placement_, because
    // ApplyPlacement fills the work area itself without the system's maximized state.
    case prop::WindowPlacement: return IsIconic(hwnd_) ? 2 : placement_;
    case prop::WindowDragAnywhere: return dragAnywhere_ ? 1 : 0;
    case prop::WindowTopMost: return (GetWindowLongA(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0;
    // GetString answers the caption itself, so the two do not call each other in a circle. A
    // caption of "12 files" reads as 12, one without a leading number as 0.
    case prop::WindowCaption: return atoi(GetString(property).c_str());
  }
  return 0;
}

void Window::SetInt(int property, int value) {
  RECT r;
  GetWindowRect(hwnd_, &r);
  switch (property) {
    case prop::Left:
    case prop::Top:
      SetWindowPos(hwnd_, nullptr, property == prop::Left ? value : r.left, property == prop::Top ? value : r.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return;
    case prop::Width:
    case prop::Height: {
      int w = property == prop::Width ? value : r.right - r.left;
      int h = property == prop::Height ? value : r.bottom - r.top;
      SetWindowPos(hwnd_, nullptr, 0, 0, std::max(0, w), std::max(0, h), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return;
    }
    case prop::Visible:
      // ShowWindow is called on a real change only, so setting the present state again causes no
      // show or activation messages.
      if ((value != 0) != (IsWindowVisible(hwnd_) != 0)) ShowWindow(hwnd_, value ? SW_SHOW : SW_HIDE);
      return;
    case prop::Disabled: EnableWindow(hwnd_, value == 0); return;
    case prop::WindowBackColor:
      backColor_ = (COLORREF)value;
      // The children are redrawn too, since some of them show the window's background behind their
      // own drawing.
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      return;
    case prop::WindowMinimizeBox: {
      LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
      style = value ? (style | WS_MINIMIZEBOX) : (style & ~WS_MINIMIZEBOX);
      SetWindowLongA(hwnd_, GWL_STYLE, style);
      // The system keeps frame styles cached; SWP_FRAMECHANGED makes the new style take effect.
      SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      return;
    }
    case prop::WindowPlacement: ApplyPlacement(value); return;
    case prop::WindowDragAnywhere: dragAnywhere_ = value != 0; return;
    case prop::WindowTopMost: SetTopMost(value != 0); return;
    case prop::WindowCaption: SetString(property, std::to_string(value)); return;
  }
}

void Window::ApplyPlacement(int placement) {
  // Minimizing leaves placement_ and normalRect_ alone, so the placement from before is still
  // known after a restore.
  if (placement == 2) {
    ShowWindow(hwnd_, SW_MINIMIZE);
    return;
  }
  // Restored before measuring, because the rectangle of a minimized window is not its real place
  // and size.
  if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
  RECT r;
  GetWindowRect(hwnd_, &r);
  if (placement == 3) {
    // Kept on the way into placement 3 only. Asking for 3 twice would otherwise store the filled
    // rectangle as the normal one.
    if (placement_ != 3) normalRect_ = r;
    placement_ = 3;
    RECT work = WorkArea();
    SetWindowPos(hwnd_, nullptr, work.left, work.top, work.right - work.left, work.bottom - work.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (placement == 1) {
    RECT normal = placement_ == 3 ? normalRect_ : r;
    placement_ = 1;
    int w = normal.right - normal.left, h = normal.bottom - normal.top;
    // An 800 x 600 window on a 1920 x 1080 screen goes to (560, 240).
    SetWindowPos(hwnd_, nullptr, (ScreenWidth() - w) / 2, (ScreenHeight() - h) / 2, w, h,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

std::string Window::GetString(int property) {
  if (property == prop::WindowCaption) {
    int n = GetWindowTextLengthA(hwnd_);
    // One byte more than the length for the closing zero. The length asked for may exceed what is
    // copied, so the text is cut to the count that GetWindowTextA returns.
    std::string text(n + 1, '\0');
    n = GetWindowTextA(hwnd_, &text[0], n + 1);
    text.resize(n > 0 ? n : 0);
    return text;
  }
  if (property == prop::WindowPicture) return picture_.bytes();
  return std::to_string(GetInt(property));
}

void Window::SetString(int property, const std::string& text) {
  if (property == prop::WindowCaption) {
    SetWindowTextA(hwnd_, text.c_str());
    title_ = text;
    return;
  }
  if (property == prop::WindowPicture) {
    SetBytes(property, text);
    return;
  }
  SetInt(property, atoi(text.c_str()));
}

void Window::SetBytes(int property, const std::string& bytes) {
  if (property != prop::WindowPicture) {
    SetString(property, bytes);
    return;
  }
  picture_.Load(bytes);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// ---- messages ----

void Window::RaiseMouse(int event, WPARAM wParam, LPARAM lParam) {
  Event e;
  // The macros keep the sign: during mouse capture a point left of the window is negative, and
  // LOWORD would turn -5 into 65531.
  e.x = GET_X_LPARAM(lParam);
  e.y = GET_Y_LPARAM(lParam);
  e.keys = (int)wParam;
  Raise(def_.object, event, e);
}

void Window::RaiseKey(int event, WPARAM wParam) {
  Event e;
  // For WM_CHAR this is a character code, for the other two key messages a virtual key.
  e.keyCode = (int)wParam;
  e.shift = ShiftState();
  Raise(def_.object, event, e);
}

// Controls send their notifications to the parent, so they arrive here and are handed back to the
// control's object. True means answered, with the answer in *result; false lets the message go on
// through HandleMessage to the default procedure.
bool Window::RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_COMMAND: {
      HWND child = reinterpret_cast<HWND>(lParam);
      if (!child) {
        // With no child, a high word of 0 marks a menu command and 1 an accelerator, which is not
        // handled here.
        if (HIWORD(wParam) != 0) return false;
        const MenuItemState* item = menu_.FindByCommand(LOWORD(wParam));
        if (!item) return false;
        Event e;
        Raise(item->id, 0, e);
        *result = 0;
        return true;
      }
      SendMessageA(child, kFrameworkQuery, 0, 0);
      Control* control = ControlFromHandle(child);
      if (control && control->OnCommand(HIWORD(wParam))) {
        *result = 0;
        return true;
      }
      return false;
    }
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      if (!header || !header->hwndFrom) return false;
      // Custom-draw notifications come while the control paints: no query then.
      if (header->code != (UINT)NM_CUSTOMDRAW) SendMessageA(header->hwndFrom, kFrameworkQuery, 0, 0);
      Control* control = ControlFromHandle(header->hwndFrom);
      return control && control->OnNotify(header, result);
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      HWND child = reinterpret_cast<HWND>(lParam);
      if (!child) return false;
      SendMessageA(child, kFrameworkQuery, 0, 0);
      Control* control = ControlFromHandle(child);
      if (control && control->OnScroll(message, wParam)) {
        *result = 0;
        return true;
      }
      return false;
    }
    case WM_DRAWITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM: {
      HWND child = message == WM_DRAWITEM      ? reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem
                   : message == WM_COMPAREITEM ? reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem
                                               : reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
      if (child) SendMessageA(child, kFrameworkQuery, 0, 0);
      return false;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      Control* control = ControlFromHandle(reinterpret_cast<HWND>(lParam));
      HBRUSH brush = control ? control->OnCtlColor(reinterpret_cast<HDC>(wParam)) : nullptr;
      // Without a brush the default colours apply. A returned brush is used by the system but not
      // deleted by it.
      if (!brush) return false;
      *result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
  }
  return false;
}

LRESULT CALLBACK Window::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE brings the pointer given to CreateWindowExA. Messages before it, and those after
  // Cleanup has cleared the user data, find no object and get default handling.
  if (message == WM_NCCREATE) {
    Window* created = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    created->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  Window* self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Saved because a handler may destroy the window and this object; code after a handler must use
  // this copy.
  HWND hwnd = hwnd_;
  // Registered messages get their numbers at run time, so they cannot be case labels in the switch
  // below.
  if (message == InvokeMessage()) {
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
  }
  if (message == UnloadMessage()) {
    DestroyWindow(hwnd);
    return 0;
  }
  if (message == HandOnActivationMessage()) {
    HandOnActivation();
    return 0;
  }
  LRESULT routed = 0;
  if (RouteNotification(message, wParam, lParam, &routed)) return routed;
  switch (message) {
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      PaintBackground(dc, POINT{0, 0});
      // The background covered the transparent controls there: they paint again over it.
      RECT dirty;
      if (GetClipBox(dc, &dirty) != NULLREGION) RefreshTransparentOver(hwnd, dirty);
      return 1;
    }
    case WM_MOVE:
      if (!loading_) {
        Event e;
        Raise(def_.object, ev::Moved, e);
      }
      break;
    case WM_SIZE:
      // Minimizing also sends WM_SIZE, but is not reported as a new size.
      if (!loading_ && wParam != SIZE_MINIMIZED) {
        Event e;
        Raise(def_.object, ev::SizeChanged, e);
      }
      break;
    case WM_SHOWWINDOW:
      if (wParam) GiveIcons();
      break;
    case WM_WINDOWPOSCHANGING:
      // SetWindowPos with SWP_SHOWWINDOW shows a window without sending WM_SHOWWINDOW, so the
      // icons are handed over here as well.
      if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) GiveIcons();
      break;
    case WM_WINDOWPOSCHANGED: {
      const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
      // Shown, the window's X window is mapped on top of everything; moved to the top of the
      // order (always on top, say), it is raised there.
      if (flags & SWP_SHOWWINDOW) {
        RaiseOwnedWindows();
        CheckOwnedForAWhile();
      } else if (!(flags & SWP_NOZORDER)) {
        KeepOwnedAbove();
        CheckOwnedForAWhile();
      }
      break;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) {
        KeepOwnedAbove();
        CheckOwnedForAWhile();
        NoteActivation();
      } else {
        LostActivation();
      }
      if (!loading_) {
        Event e;
        if (LOWORD(wParam) != WA_INACTIVE) {
          Raise(def_.object, ev::Activated, e);
          if (!firstActivated_ && IsWindow(hwnd)) {
            // Set before the event, since the handler may open a dialog and the window be
            // activated again while it still runs.
            firstActivated_ = true;
            Event first;
            Raise(def_.object, ev::FirstActivated, first);
          }
        } else {
          Raise(def_.object, ev::Deactivated, e);
        }
      }
      if (!IsWindow(hwnd)) return 0;
      break;
    case WM_CLOSE: {
      Event e;
      // A nonzero result from the handler keeps the window open.
      if (Raise(def_.object, ev::CanClose, e) != 0) return 0;
      if (IsWindow(hwnd)) DestroyWindow(hwnd);
      return 0;
    }
    case WM_TIMER: {
      if (wParam == kOwnedCheckTimer) {
        OwnedCheckTick();
        return 0;
      }
      auto it = timers_.find(wParam);
      // A WM_TIMER already queued when its timer was killed can still arrive; it finds no entry
      // here.
      if (it == timers_.end()) break;
      Event e;
      it->second->Raise(ev::TimerFired, e);
      return 0;
    }
    case WM_HOTKEY: {
      auto it = hotKeys_.find((int)wParam);
      if (it == hotKeys_.end()) break;
      Event e;
      e.values[0] = (int)wParam;
      e.values[1] = (int)lParam;
      it->second.label->Raise(ev::HotKey, e);
      return 0;
    }
    case WM_DROPFILES:
      if (HandleDrop(hwnd, reinterpret_cast<HDROP>(wParam))) return 0;
      break;
    case WM_LBUTTONDOWN:
      RaiseMouse(ev::LeftDown, wParam, lParam);
      if (dragAnywhere_ && IsWindow(hwnd)) {
        // The press has to be released from capture first. The window is then told that its
        // caption was pressed, which starts the system's own move loop, even in a window without a
        // caption.
        ReleaseCapture();
        SendMessageA(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
      }
      return 0;
    case WM_LBUTTONUP: RaiseMouse(ev::LeftUp, wParam, lParam); return 0;
    case WM_LBUTTONDBLCLK: RaiseMouse(ev::DoubleClick, wParam, lParam); return 0;
    case WM_RBUTTONDOWN: RaiseMouse(ev::RightDown, wParam, lParam); return 0;
    // Goes on to the default procedure, unlike the other buttons, because that is what turns the
    // release into WM_CONTEXTMENU.
    case WM_RBUTTONUP: RaiseMouse(ev::RightUp, wParam, lParam); break;
    case WM_MOUSEMOVE: RaiseMouse(ev::MouseMove, wParam, lParam); return 0;
    case WM_KEYDOWN: RaiseKey(ev::KeyDown, wParam); return 0;
    case WM_KEYUP: RaiseKey(ev::KeyUp, wParam); return 0;
    case WM_CHAR: RaiseKey(ev::Char, wParam); return 0;
    // The parent gets WM_DESTROY before its children do, so the handler can still read the
    // controls.
    case WM_DESTROY: {
      Event e;
      Raise(def_.object, ev::WillBeDestroyed, e);
      break;
    }
    case WM_NCDESTROY: {
      // Comes before the object is deleted, while the handle is still valid for removing timers,
      // hot keys and the menu.
      Cleanup();
      LRESULT r = DefWindowProcA(hwnd, message, wParam, lParam);
      if (creating_) {
        // The system gave up the window inside CreateWindowExA: Load reports the failure and its
        // caller frees this object, so it must not go twice.
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        return r;
      }
      // From here on no member may be used; the return value was taken beforehand.
      delete this;
      WindowGone();
      return r;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Window::Cleanup() {
  KillTimer(hwnd_, kOwnedCheckTimer);
  for (const auto& t : timers_) KillTimer(hwnd_, t.first);
  timers_.clear();
  for (const auto& h : hotKeys_) UnregisterHotKey(hwnd_, h.first);
  hotKeys_.clear();
  RemoveWindow(this);
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
  // A menu still attached is destroyed together with its window. Taken off here, it is left for
  // the destructor to free once.
  if (menuBar_ && GetMenu(hwnd_) == menuBar_) SetMenu(hwnd_, nullptr);
  controls_.clear();
}

}  // namespace detail
}  // namespace fw
