/*
 * Supplies the skin tests' start-up, per-test tables and plain windows. The global environment
 * starts the skin module once before the first test, and the fixture then gives each test new
 * global tables. Top-level windows share one procedure that bumps two counters and leaves the
 * message handling to DefWindowProcA. The counters are not reset between tests, so a test must
 * compare with a value it read earlier.
 */
#include "skin_test_env.h"

#include <atomic>

#include "skin/memory_dc_table.h"
#include "skin/skin_module.h"
#include "skin/window_table.h"
#include "test_support.h"

namespace skintest {

namespace {

class ModuleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { skin::InitSkinModule(); }
};

// Registered during static initialisation, ahead of RUN_ALL_TESTS; GoogleTest owns and deletes the
// object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);

// Atomic because a driver thread may read the counts while the window's thread is inside a move or
// size loop.
std::atomic<int> g_sizeMoveLoops{0};
std::atomic<int> g_leftPresses{0};

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENTERSIZEMOVE) ++g_sizeMoveLoops;
  if (message == WM_LBUTTONDOWN) ++g_leftPresses;
  return DefWindowProcA(window, message, wParam, lParam);
}

const char* PlainClass() {
  // The static's initialiser runs once, so the class is registered on first use and not again.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "SkinTestWindow";
    wc.style = CS_DBLCLKS;
    RegisterClassA(&wc);
    return "SkinTestWindow";
  }();
  return name;
}

}  // namespace

void SkinTablesTest::SetUp() {
  skin::gWindowTable = new skin::WindowTable();
  skin::gMemoryDCTable = new skin::MemoryDCTable();
}

void SkinTablesTest::TearDown() {
  skin::FreeWindowTable();
  skin::FreeMemoryDCTable();
}

HWND MakeTopWindow(int width, int height, int x, int y, DWORD style) {
  RECT r{0, 0, width, height};
  // Grows the rectangle by the style's frame so the client area gets the requested size.
  AdjustWindowRectEx(&r, style, FALSE, 0);
  return CreateWindowExA(0, PlainClass(), "测试窗口", style, x, y, r.right - r.left, r.bottom - r.top, nullptr,
                         nullptr, GetModuleHandleA(nullptr), nullptr);
}

HWND MakeChild(HWND parent, const char* className, int x, int y, int width, int height, DWORD style,
               const char* text) {
  return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

int SizeMoveLoopsEntered() { return g_sizeMoveLoops.load(); }
int LeftPressesReceived() { return g_leftPresses.load(); }

}  // namespace skintest
