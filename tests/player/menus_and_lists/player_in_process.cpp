/*
 * Runs the player's windows inside the test process and works their menus with the mouse.
 * StartPlayer comes first and loads the windows; after that a test passes its clicks to
 * WhileDriving, which runs them on a second thread while the calling thread waits. That split is
 * needed because an open menu or dialog holds up the thread that owns it. ChooseFromContextMenu
 * opens the popup and lets ChooseMenuItem walk down its levels.
 */
#include "player_in_process.h"

#include <atomic>
#include <thread>

#include "fw/window.h"
#include "gui_driver.h"
#include "main_window_without_update_check.h"
#include "media_engine_control.h"
#include "app/run_player.h"
#include "test_support.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace playertest {

void StartPlayer(fw::HostedFactory engineFactory) {
  player::PreparePlayer();
  // Has to precede LoadWindow, so that the engine control is created from this factory; without
  // one the registration made earlier stands.
  if (engineFactory) fw::RegisterHostedControl(player::kMediaEngineControlClass, engineFactory);
  fw::LoadWindow(MainWindowDefWithoutUpdateCheck());
  WaitHere([] { return fw::IsWindowLoaded(player::kMessageOwnerWindow); }, 10000);
  guidriver::WaitForStillWindowOrder(5000);
}

engine::IMediaEngine* Engine() { return player::MediaEngine(); }

bool WaitHere(const std::function<bool()>& pred, DWORD milliseconds) {
  return guidriver::WaitFor(pred, milliseconds);
}

bool WhileDriving(const std::function<void()>& drive, DWORD milliseconds) {
  std::atomic<bool> done{false};
  std::thread driver([&] {
    drive();
    done = true;
  });
  const bool finished = WaitHere([&] { return done.load(); }, milliseconds);
  // Joins even after a timeout, because the thread uses locals of this function; a drive function
  // that never ends therefore blocks here.
  driver.join();
  return finished;
}

namespace {

struct MenuWindows {
  DWORD pid;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectMenuWindow(HWND hwnd, LPARAM param) {
  auto* m = reinterpret_cast<MenuWindows*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == m->pid && IsWindowVisible(hwnd) && guidriver::ClassOf(hwnd) == "#32768") m->found.push_back(hwnd);
  // Goes on with the enumeration, as a submenu and its parent are separate windows open at the
  // same time.
  return TRUE;
}

std::vector<HWND> VisibleMenuWindows() {
  MenuWindows m{GetCurrentProcessId(), {}};
  EnumWindows(CollectMenuWindow, reinterpret_cast<LPARAM>(&m));
  return m.found;
}

HMENU MenuOf(HWND menuWindow) { return reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0)); }

int ItemPosition(HMENU menu, const std::string& caption) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
    if (caption == text) return i;
  }
  return -1;
}

// The shown popup window of the menu (any shown one holding the caption when menu is null).
HWND WaitForMenuWindow(HMENU menu, const std::string& caption, DWORD milliseconds) {
  HWND found = nullptr;
  guidriver::WaitFor(
      [&] {
        for (HWND w : VisibleMenuWindows()) {
          HMENU shown = MenuOf(w);
          if (menu ? shown == menu : ItemPosition(shown, caption) >= 0) {
            found = w;
            return true;
          }
        }
        return false;
      },
      milliseconds);
  return found;
}

}  // namespace

bool ChooseMenuItem(const std::vector<std::string>& captions, DWORD milliseconds) {
  // Null for the first level, where any popup holding the caption will do; after that it is the
  // submenu of the item just clicked. For {"画面比例", "16:9"} the second window is thus found by its
  // handle.
  HMENU menu = nullptr;
  for (const std::string& caption : captions) {
    HWND window = WaitForMenuWindow(menu, caption, milliseconds);
    if (!window) return false;
    menu = MenuOf(window);
    const int position = ItemPosition(menu, caption);
    if (position < 0) return false;
    RECT item{};
    if (!GetMenuItemRect(nullptr, menu, position, &item)) return false;
    POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    // GetMenuItemRect answers in screen coordinates, while the click takes a point inside the
    // window.
    ScreenToClient(window, &middle);
    if (!guidriver::Click(window, middle.x, middle.y)) return false;
    menu = GetSubMenu(menu, position);
  }
  // Choosing a final item closes the menus; if one stays open, the choice counts as failed.
  return guidriver::WaitFor([] { return VisibleMenuWindows().empty(); }, milliseconds);
}

bool ChooseFromContextMenu(const std::vector<std::string>& captions) {
  HWND overlay = fw::ControlHandle(player::kMainWindow, player::kMainVideoOverlay);
  return guidriver::Click(overlay, -1, -1, true) && ChooseMenuItem(captions);
}

std::string MediaPath(const char* name) {
  std::string path = testsupport::BuildPath((std::string("tests/player/menus_and_lists/media/") + name).c_str());
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

}  // namespace playertest
