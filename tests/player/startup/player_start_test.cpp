// The player's start-up in this process: MainWindow loaded from its definition with the globals,
// the engine control and the pictures of the real program; then the other windows, the idle
// screen, the grips, the drop target, the first activation and the local list file.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/media_engine.h"
#include "fw/list_view.h"
#include "fw/window.h"
#include "global_objects.h"
#include "gui_driver.h"
#include "handlers.h"
#include "main_window_without_update_check.h"
#include "media_engine_control.h"
#include "app/run_player.h"
#include "test_support.h"
#include "skin/window_table.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace {

using namespace player;

// What the first activation found: whether PictureSettingsWindow existed before it.
int g_firstActivations = 0;
// Stays false until the observed handler runs, so its value means something only once
// g_firstActivations is above zero.
bool g_settingsLoadedBeforeFirstActivation = false;

// Stands in for the real first-activation handler and then calls it. The flag has to be read
// before that call, or it would report what the handler itself loaded.
void ObservedFirstActivation(const fw::Event& e) {
  ++g_firstActivations;
  g_settingsLoadedBeforeFirstActivation = fw::IsWindowLoaded(kPictureSettingsWindow);
  OnMainWindowFirstActivated(e);
}

// Kept outside the fixture because the last test loads MainWindow from it again, long after
// SetUpTestSuite has returned.
fw::WindowDef g_observedMain;

class PlayerStart : public ::testing::Test {
 protected:
  // MainWindow's definition with its first-activation handler observed (and without the update
  // check, tested with the real program in tests/player/update_check).
  static void SetUpTestSuite() {
    // Static because the event list below is built from a pointer into this vector, and
    // g_observedMain outlives this function. Adding elements after that point could move the
    // storage.
    static std::vector<fw::EventBinding> events(kMainWindowDef.events.begin(), kMainWindowDef.events.end());
    // Both the control and the event must match, so the other bindings of MainWindow keep their
    // real handlers.
    for (fw::EventBinding& b : events)
      if (b.control == kMainWindowObject && b.event == fw::ev::FirstActivated) b.handler = ObservedFirstActivation;
    fw::WindowDef observed = kMainWindowDef;
    observed.events = fw::List<fw::EventBinding>(events.data(), events.size());
    static std::vector<fw::EventBinding> withoutCheck;
    g_observedMain = playertest::WithoutUpdateCheck(observed, &withoutCheck);
    // Must come before the window is loaded. The last test, which starts after the exit routine,
    // calls CreateGlobalObjects at this point instead.
    PreparePlayer();
    ASSERT_TRUE(fw::LoadWindow(g_observedMain));
  }
};

const fw::WindowId kTenWindows[] = {kMainWindow,    kControlBar,    kTitleBar,     kPlayListPanel,
                                    kOpenUrlWindow, kTorrentWindow, kOpenMenuPanel, kSearchWindow,
                                    kMessageOwnerWindow, kPictureSettingsWindow};

// Skips windows that have no handle, so the size of the result tells how many exist. Callers take
// it before the exit routine and assert the count, since a missing window would otherwise drop out
// of the later IsWindow checks unnoticed.
std::vector<HWND> PlayerWindowHandles() {
  std::vector<HWND> handles;
  for (fw::WindowId id : kTenWindows)
    if (HWND hwnd = fw::WindowHandle(id)) handles.push_back(hwnd);
  return handles;
}

// The exit routine leaves no player window behind before it frees what they read.
void ExpectWindowsGoneAndObjectsFreed(const std::vector<HWND>& handles) {
  for (HWND hwnd : handles) EXPECT_FALSE(IsWindow(hwnd));
  // Freeing is not enough: the pointers must be null again and the lists empty.
  EXPECT_EQ(skin::gWindowTable, nullptr);
  EXPECT_EQ(MainSeekBar, nullptr);
  EXPECT_EQ(MessageOwnerSkin, nullptr);
  EXPECT_TRUE(PictureCheckBoxes.empty());
  EXPECT_TRUE(LogoPictures.empty());
}

// The fixture loads MainWindow alone, so these eight must come from its creation.
// PictureSettingsWindow is left out because it waits for the first activation.
TEST_F(PlayerStart, CreationLoadsTheOtherWindows) {
  const struct {
    const char* name;
    fw::WindowId window;
    fw::ObjectId object;
    bool shown;
  } cases[] = {
      {"ControlBar", kControlBar, kControlBarObject, true},
      {"TitleBar", kTitleBar, kTitleBarObject, true},
      {"PlayListPanel", kPlayListPanel, kPlayListPanelObject, true},
      {"OpenUrlWindow", kOpenUrlWindow, kOpenUrlWindowObject, false},
      {"TorrentWindow", kTorrentWindow, kTorrentWindowObject, false},
      {"OpenMenuPanel", kOpenMenuPanel, kOpenMenuPanelObject, false},
      {"SearchWindow", kSearchWindow, kSearchWindowObject, false},
      {"MessageOwnerWindow", kMessageOwnerWindow, kMessageOwnerWindowObject, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(fw::IsWindowLoaded(c.window));
    EXPECT_EQ(IsWindowVisible(fw::WindowHandle(c.window)) != 0, c.shown);
    // Owned, not child, windows: Windows keeps them above their owner and destroys them along with
    // it.
    EXPECT_EQ(GetWindow(fw::WindowHandle(c.window), GW_OWNER), fw::WindowHandle(kMainWindow));
  }
}

TEST_F(PlayerStart, IdleScreen) {
  EXPECT_TRUE(fw::IsVisible(kMainWindow, kMainIdleScreen));
  EXPECT_TRUE(fw::IsVisible(kMainWindow, kMainOpenDropDownButton));
  EXPECT_FALSE(fw::IsVisible(kMainWindow, kMainEngine));
  // RGB gives an unsigned COLORREF and the property is compared as int, hence the cast. RGB(2, 2,
  // 2) is 2 + 2*256 + 2*65536 = 131586.
  EXPECT_EQ(fw::GetProperty(kMainWindow, kMainWindowObject, fw::prop::WindowBackColor), (int)RGB(2, 2, 2));
}

TEST_F(PlayerStart, EngineHasTheCodecFolderAndALogo) {
  engine::IMediaEngine* engine = MediaEngine();
  ASSERT_NE(engine, nullptr);
  // Read back from the engine itself, which shows that the setting arrived there.
  EXPECT_EQ(engine->GetConfig(engine::kSettingCodecFolder), fw::ProgramFolder() + "\\codecs");
  ASSERT_EQ(LogoPictures.size(), 1u);
  EXPECT_NE(LogoPictures[0], nullptr) << "the embedded logo bitmap did not make a picture";
}

TEST_F(PlayerStart, AllEightGripsTakeTheBackColourAndResizeThroughOneHandler) {
  const fw::ControlId grips[] = {kMainGripTop,     kMainGripBottom,     kMainGripLeft,     kMainGripRight,
                                 kMainGripTopLeft, kMainGripBottomLeft, kMainGripTopRight, kMainGripBottomRight};
  for (fw::ControlId grip : grips) {
    SCOPED_TRACE(grip);
    // The same colour that IdleScreen expects of the window, so the grips do not stand out from
    // it.
    EXPECT_EQ(fw::GetProperty(kMainWindow, grip, fw::prop::LabelBackColor), (int)RGB(2, 2, 2));
    EXPECT_EQ(fw::GetHandler(kMainWindow, grip, fw::ev::LeftDown), &ResizeByGrip);
  }
}

std::string g_droppedPath;
void RecordDrop(const fw::Event& e) { g_droppedPath = e.text; }

// A WM_DROPFILES handle for one ANSI path, as the shell hands it over.
HGLOBAL MakeDrop(const std::string& path) {
  // GHND zero-fills the block, which leaves fWide at 0 for ANSI text. The two extra bytes end the
  // path and then the list: a 5-byte path needs 20 + 5 + 2 = 27 bytes.
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + path.size() + 2);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  // A byte offset from the start of the structure to the first path, not a pointer.
  drop->pFiles = sizeof(DROPFILES);
  memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), path.c_str(), path.size());
  GlobalUnlock(memory);
  // Not freed here: by the rules of WM_DROPFILES the receiver releases the handle with DragFinish.
  return memory;
}

TEST_F(PlayerStart, FilesDroppedOnTheWindowReachTheDropTarget) {
  const fw::Handler bound = fw::GetHandler(kMainWindow, kMainDropTarget, fw::ev::FileDropped);
  EXPECT_EQ(bound, &PlayDroppedFile);
  // The real handler is swapped for the recorder so that nothing gets played, and put back below
  // because all tests of the suite share this window.
  fw::SetHandler(kMainWindow, kMainDropTarget, fw::ev::FileDropped, RecordDrop);
  const std::string path = "C:\\影片\\片段.avi";
  // SendMessageA returns only after the message is handled, so the recorder has run before the
  // real handler is restored.
  SendMessageA(fw::WindowHandle(kMainWindow), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(path)), 0);
  fw::SetHandler(kMainWindow, kMainDropTarget, fw::ev::FileDropped, bound);
  EXPECT_EQ(g_droppedPath, path);
}

TEST_F(PlayerStart, FirstActivationLoadsThePictureSettingsHidden) {
  SetForegroundWindow(fw::WindowHandle(kMainWindow));
  // Waits for a count above zero, not for a change, because the window may already have been
  // activated during an earlier test.
  ASSERT_TRUE(guidriver::WaitFor([] { return g_firstActivations > 0; }, 5000));
  EXPECT_FALSE(g_settingsLoadedBeforeFirstActivation);
  ASSERT_TRUE(fw::IsWindowLoaded(kPictureSettingsWindow));
  HWND settings = fw::WindowHandle(kPictureSettingsWindow);
  EXPECT_FALSE(IsWindowVisible(settings));
  EXPECT_EQ(GetWindow(settings, GW_OWNER), fw::WindowHandle(kMainWindow));
}

// The list file that closing MainWindow writes, from the rows of the local list 播放队列列表框2.
TEST_F(PlayerStart, LocalListFile) {
  // Old content put in the file before each case. It tells an untouched file from one written
  // empty, and shows that saving replaces the content instead of appending to it.
  const std::string earlier = "earlier----";
  // Each row holds a name and a path. The file takes only the path, followed by "----", so paths A
  // and B give "A----B----" and an empty path still leaves its separator.
  const struct {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    bool written;
    std::string file;
  } cases[] = {
      {"empty list", {}, false, earlier},
      {"two rows", {{"A.avi", "A"}, {"B.mkv", "B"}}, true, "A----B----"},
      {"code page 936 paths", {{"片.avi", "D:\\视频\\片.avi"}, {"x", "E:\\新建文件夹\\x.mp4"}}, true,
       "D:\\视频\\片.avi----E:\\新建文件夹\\x.mp4----"},
      {"a row without a path", {{"name only", ""}}, true, "----"},
  };
  const std::string folder = testsupport::MakeTempFolder("local_list");
  const std::string file = folder + "\\本地记录.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list lives in the shared PlayListPanel, so rows of the case before must go first.
    fw::DeleteAllRows(kPlayListPanel, kPlayListPanelLocalList);
    for (const auto& row : c.rows) fw::AddRow(kPlayListPanel, kPlayListPanelLocalList, row);
    ASSERT_TRUE(testsupport::WriteWholeFile(file, earlier));
    EXPECT_EQ(SaveLocalListFile(folder), c.written);
    EXPECT_EQ(testsupport::ReadWholeFile(file), c.file);
  }
  fw::DeleteAllRows(kPlayListPanel, kPlayListPanelLocalList);
  testsupport::RemoveFolderTree(folder);
}

// Last: the exit routine, from another thread (as a program end from a thread of its own runs it)
// while this thread runs its loop, then on this thread (as the exit menu item does) with the windows loaded
// anew.
TEST_F(PlayerStart, ExitRoutineFromAnotherThreadHasTheWindowsDestroyedFirst) {
  const std::vector<HWND> handles = PlayerWindowHandles();
  // Ten only if PictureSettingsWindow is loaded too, so the first activation must have happened by
  // now.
  ASSERT_EQ(handles.size(), 10u);
  bool done = false;
  std::thread ending([&done] {
    FreeGlobalObjects();
    done = true;
  });
  // A window can be destroyed only by the thread that created it, so this thread has to keep
  // handling messages while the other one runs the exit routine.
  guidriver::WaitFor([&done] { return done; }, 10000);
  ending.join();
  ExpectWindowsGoneAndObjectsFreed(handles);
}

TEST_F(PlayerStart, ExitRoutineOnTheWindowsThreadDestroysThemFirst) {
  // The exit routine of the test before freed the global objects, and they must exist again before
  // MainWindow is loaded.
  CreateGlobalObjects();
  ASSERT_TRUE(fw::LoadWindow(g_observedMain));
  // Loaded directly, with MainWindow as its owner, instead of waiting for another activation to do
  // it.
  fw::LoadWindow(kPictureSettingsWindowDef, kMainWindow);
  const std::vector<HWND> handles = PlayerWindowHandles();
  ASSERT_EQ(handles.size(), 10u);
  FreeGlobalObjects();
  ExpectWindowsGoneAndObjectsFreed(handles);
}

}  // namespace
