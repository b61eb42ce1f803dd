// The open sequences in this process: MainWindow and the windows it loads come from their real
// definitions, 播放器1 is a recording engine. Each way of opening is run as the user reaches it
// (the definition's binding, the real file dialog, a real WM_DROPFILES) and checked for the engine
// calls in their order, what the windows showed when the engine was asked to open, and what they
// show afterwards.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "art/player_art.h"
#include "art_resources.h"
#include "file_dialog_driver.h"
#include "fw/list_view.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "open_sequence.h"
#include "recording_engine.h"
#include "app/run_player.h"
#include "test_support.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace {

using namespace player;
using opentest::Recorder;

constexpr DWORD kDialogTimeoutMs = 10000;

// ---- The player in this process ----

const fw::WindowDef* const kWindowsOfMainWindow[] = {
    &kControlBarDef,    &kTitleBarDef,       &kPlayListPanelDef, &kOpenUrlWindowDef,
    &kTorrentWindowDef, &kOpenMenuPanelDef,  &kSearchWindowDef,  &kMessageOwnerWindowDef,
};

// MainWindow's creation as in the program, without the start-up update check (which may end the
// process from its thread): the other windows, the start-up logo and the drop target.
void CreateMainWindowForTest(const fw::Event&) {
  EngineWindowId = kMainWindow;
  EngineControlId = kMainEngine;
  for (const fw::WindowDef* def : kWindowsOfMainWindow) fw::LoadWindow(*def, kMainWindow);
  const fw::Bytes logo = ArtPicture(ART_ENGINE_LOGO);
  // This call reaches the recording engine as well; SetUp makes the recorder forget it before a
  // test looks at the calls.
  MediaEngine()->SetCustomLogo(MakeLogoPicture(logo.data, logo.size));
  fw::RegisterDropTarget(kMainWindow, kMainDropTarget, fw::WindowHandle(kMainWindow));
}

// What the windows show of the playing item.
struct Screen {
  bool idlePicture;     // LOGO图片
  bool engine;          // 播放器1
  bool dropDown;        // 打开文件右边下拉按钮
  bool overlay;         // 透明标签1
  bool openUrlWindow;
  bool playListPanel;
  bool downloadButton;  // ControlBar's 音量按钮4
  std::string title;    // 编辑框4
  std::string address;  // 编辑框5
  std::string state;    // ControlBar's 编辑框1
};

// Both sides of a screen comparison go through this text, as does the snapshot taken at the
// engine's open, so a failure prints the whole screen in one line: "idle=1 engine=0 dropDown=1
// ...".
std::string Describe(const Screen& s) {
  auto flag = [](const char* name, bool on) { return std::string(name) + (on ? "=1 " : "=0 "); };
  return flag("idle", s.idlePicture) + flag("engine", s.engine) + flag("dropDown", s.dropDown) +
         flag("overlay", s.overlay) + flag("openUrl", s.openUrlWindow) + flag("playList", s.playListPanel) +
         flag("download", s.downloadButton) + "title=" + s.title + " address=" + s.address + " state=" + s.state;
}

// The values are matched to the fields of Screen by position: seven flags, then three texts. Two
// swapped flags would still compile, so a new field needs its reader at the same place here, and a
// line in ShowScreen and Describe.
Screen ReadScreen() {
  return {fw::IsVisible(kMainWindow, kMainIdleScreen),
          fw::IsVisible(kMainWindow, kMainEngine),
          fw::IsVisible(kMainWindow, kMainOpenDropDownButton),
          fw::IsVisible(kMainWindow, kMainVideoOverlay),
          fw::IsVisible(kOpenUrlWindow, kOpenUrlWindowObject),
          fw::IsVisible(kPlayListPanel, kPlayListPanelObject),
          fw::IsVisible(kControlBar, kControlBarDownloadButton),
          fw::GetText(kMainWindow, kMainTitleBox),
          fw::GetText(kMainWindow, kMainAddressBox),
          fw::GetText(kControlBar, kControlBarStateBox)};
}

// Writes the same ten controls that ReadScreen reads, so what one way of opening left behind does
// not leak into the next comparison.
void ShowScreen(const Screen& s) {
  fw::SetVisible(kMainWindow, kMainIdleScreen, s.idlePicture);
  fw::SetVisible(kMainWindow, kMainEngine, s.engine);
  fw::SetVisible(kMainWindow, kMainOpenDropDownButton, s.dropDown);
  fw::SetVisible(kMainWindow, kMainVideoOverlay, s.overlay);
  fw::SetVisible(kOpenUrlWindow, kOpenUrlWindowObject, s.openUrlWindow);
  fw::SetVisible(kPlayListPanel, kPlayListPanelObject, s.playListPanel);
  fw::SetVisible(kControlBar, kControlBarDownloadButton, s.downloadButton);
  fw::SetText(kMainWindow, kMainTitleBox, s.title);
  fw::SetText(kMainWindow, kMainAddressBox, s.address);
  fw::SetText(kControlBar, kControlBarStateBox, s.state);
}

// The idle screen before an open, with an earlier item's texts in the boxes and the windows that
// some sequences hide shown.
Screen Before(bool downloadButton) {
  // The old texts differ from any path or address opened here, and the state starts as "暂停", so a
  // box that a sequence fails to update is noticed.
  return {true, false, true, false, true, true, downloadButton, "早先的标题", "早先的地址", "暂停"};
}

// The windows' thread keeps handling messages: a thread timer of 100 ms counts its ticks.
int g_ticks = 0;
// The timer belongs to no window, so this runs only when the thread dispatches messages. A pause
// that merely slept would leave the count at zero.
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

// ---- Ways of opening ----

// Runs `open` on this thread while a driver thread answers the file dialog it shows.
void WithFileDialog(const std::function<void()>& open, const std::function<void(HWND)>& answer) {
  // The driver has to start first, because open() does not return while its modal dialog is up.
  // Without a dialog in time, answer is not called and what it should have filled in keeps its
  // initial values. The join before returning keeps the captured references valid for the thread.
  std::thread driver([&] {
    HWND dialog = opentest::WaitForFileDialog(GetCurrentProcessId(), kDialogTimeoutMs);
    if (dialog) answer(dialog);
  });
  open();
  driver.join();
}

void ChooseFile(HWND dialog, const std::string& path) { opentest::EnterInFileDialog(dialog, path); }

void ClickMediaFileButton() {
  fw::RaiseEvent(kOpenMenuPanel, kOpenMenuOpenFileButton, fw::ev::Clicked);
}

// A WM_DROPFILES handle for one path, as the shell hands it over.
HGLOBAL MakeDrop(const std::string& path) {
  // GHND zeroes the block. That leaves fWide at 0, which marks the path as ANSI, and makes the two
  // extra bytes the path's terminator and the empty string that ends the list. A path of 10 bytes
  // takes sizeof(DROPFILES) + 12.
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + path.size() + 2);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), path.c_str(), path.size());
  GlobalUnlock(memory);
  return memory;
}

void DropFile(const std::string& path) {
  // Sent from the window's own thread, so the handler has finished when this returns and the
  // recorded calls can be checked at once. The block is not freed here: it goes over to the
  // receiver of the drop.
  SendMessageA(fw::WindowHandle(kMainWindow), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(path)), 0);
}

void EnterUrl(const std::string& address) {
  // The address must be in the box before the click is raised, since the click itself carries no
  // text.
  fw::SetText(kOpenUrlWindow, kOpenUrlAddressBox, address);
  fw::RaiseEvent(kOpenUrlWindow, kOpenUrlPlayButton, fw::ev::Clicked);
}

// Fills a play list with two rows (name, path) and chooses the second.
void ChooseSecondRow(fw::ControlId list, const std::vector<std::string>& first, const std::vector<std::string>& second) {
  // Rows left by an earlier test would shift the indexes; after clearing, the second row added is
  // row 1, counted from zero.
  fw::DeleteAllRows(kPlayListPanel, list);
  fw::AddRow(kPlayListPanel, list, first);
  fw::AddRow(kPlayListPanel, list, second);
  fw::SetProperty(kPlayListPanel, list, fw::prop::CurrentRow, 1);
  fw::Event e;
  // The row number goes in the event as well as in the list's CurrentRow property, so both agree
  // whichever one a handler reads.
  e.values[0] = 1;
  fw::RaiseEvent(kPlayListPanel, list, fw::ev::RowChosen, e);
}

// ---- Expected engine calls ----

std::string CodecFolderCall() { return "SetConfig 2 " + fw::ProgramFolder() + "\\codecs\\"; }
// Nothing follows the equals sign because SetUp empties CloudPlayCookie. With the cookie "c00k1e"
// the same call ends in "FTN5K=c00k1e".
const char kNoCookieCall[] = "SetConfig 1105 FTN5K=";

// The text call comes last of the five. For a chosen or dropped file it still carries the earlier
// title, as the title box is not yet updated then; for a play-list row it carries the path. Those
// sequences send setting 612 once more afterwards with the final text.
std::vector<std::string> TitleOsdCalls(const std::string& shown) {
  return {"SetConfig 602 1", "SetConfig 606 40", "SetConfig 607 20", "SetConfig 621 1", "SetConfig 612 " + shown};
}

// Joins the groups in the order given, so the expectation can be written by stages: for a media
// file 4 calls up to the open, 5 for the title and 1 for its final text make 10.
std::vector<std::string> Calls(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// One call per line lets a failed comparison show which call is missing, extra or out of place.
std::string Lines(const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& call : calls) text += call + "\n";
  return text;
}

// The main window and its recording engine are loaded once and shared by the tests, so screen
// contents, play lists and made pictures carry over from one test to the next. Only the cookie and
// the recorder are reset between them; a test that depends on anything else sets it itself.
class OpenSequence : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::string(testsupport::MakeTempFolder("open_sequence"));
    clip_ = new std::string(*folder_ + "\\片段 一.avi");
    ASSERT_TRUE(testsupport::WriteWholeFile(*clip_, "a clip for the dialog to find"));

    // The program's definition is constant, so its bindings are copied to exchange one handler.
    // The copies are static because they have to outlive this function along with the window
    // loaded from them.
    static std::vector<fw::EventBinding> events(kMainWindowDef.events.begin(), kMainWindowDef.events.end());
    for (fw::EventBinding& b : events)
      if (b.control == kMainWindowObject && b.event == fw::ev::Created) b.handler = CreateMainWindowForTest;
    static fw::WindowDef main = kMainWindowDef;
    main.events = fw::List<fw::EventBinding>(events.data(), events.size());
    PreparePlayer();
    // The engine's class must be registered before the main window is loaded, since loading
    // creates the control. The checks after it make sure that the player's engine and the recorder
    // are the same object.
    fw::RegisterHostedControl(kMediaEngineControlClass, opentest::MakeRecordingEngine);
    ASSERT_TRUE(fw::LoadWindow(main));
    ASSERT_NE(Recorder(), nullptr);
    ASSERT_EQ(MediaEngine(), Recorder());
    // Called while the engine is asked to open, this captures the screen in the middle of a
    // sequence, which could not be read once the sequence has returned.
    Recorder()->lookAtOpen = [] { return Describe(ReadScreen()); };
    testsupport::PumpPendingMessages();  // what loading the windows queued
  }
  static void TearDownTestSuite() {
    testsupport::RemoveFolderTree(*folder_);
    delete clip_;
    delete folder_;
  }

  void SetUp() override {
    // The cookie is a global that one test sets; left in place it would change the expected 1105
    // call of the tests that follow.
    CloudPlayCookie.clear();
    Recorder()->Forget();
  }

  static std::string* folder_;
  static std::string* clip_;
};

std::string* OpenSequence::folder_ = nullptr;
std::string* OpenSequence::clip_ = nullptr;

// One way of opening with its expectations. The clip's path is passed in because the temporary
// folder is known only at run time; rows that open something else ignore it.
struct Variant {
  const char* name;
  std::function<void(const std::string& clip)> open;
  bool downloadButtonBefore;
  // Given the clip's path: the engine calls, the windows when the engine is asked to open (empty:
  // it is not), the windows afterwards.
  std::function<std::vector<std::string>(const std::string&)> calls;
  // Null for the cancelled dialogs, where no open takes place and the snapshot is not compared.
  std::function<Screen(const std::string&)> atOpen;
  std::function<Screen(const std::string&)> after;
  bool focusesMainWindow;
  bool waits;  // ends with its 2000 ms pause
};

// The recording engine only notes the address, so nothing has to listen there. Its Chinese path is
// expected to arrive unchanged, not percent-encoded.
const char kUrl[] = "http://127.0.0.1:9/影片/片段.avi";
// Indexed by row, then column: [1][0] is the name of the second row and [1][1] its path. The first
// row is there so that opening the wrong one shows up.
const std::vector<std::string> kLocalRows[] = {{"第一个", "C:\\影片\\一.avi"}, {"第二个 名称", "D:\\影片\\二.mkv"}};
const std::vector<std::string> kDownloadedRows[] = {{"下载一", "E:\\下载\\一.avi"}, {"下载二", "E:\\下载\\二.webm"}};

Screen FileOpening() {  // the windows at the open of the media-file and dropped-file sequences
  Screen s = Before(true);
  s.idlePicture = false;
  s.engine = true;
  return s;
}

// Once the open is done the path stands in both boxes, and the drop-down and download buttons are
// hidden.
Screen FilePlaying(const std::string& path) {
  Screen s = FileOpening();
  s.dropDown = false;
  s.downloadButton = false;
  s.title = s.address = path;
  s.state = "播放";
  return s;
}

// Unlike the file sequences, these have already hidden the drop-down button when the engine is
// asked to open, and they start with the download button hidden.
Screen ListOpening() {
  Screen s = Before(false);
  s.idlePicture = false;
  s.dropDown = false;
  s.engine = true;
  return s;
}

// The title box gets the path, not the row's name; the name is seen only in the last 612 call. The
// play list closes and the download button appears.
Screen ListPlaying(const std::string& path) {
  Screen s = ListOpening();
  s.playListPanel = false;
  s.downloadButton = true;
  s.title = s.address = path;
  s.state = "播放";
  return s;
}

// Rows do not build on each other, as the screen, focus and recorder are set anew before each.
// Expected screens start from Before() with the same download flag as the row's
// downloadButtonBefore, so the two must be changed together.
const Variant kVariants[] = {
    {"OpenMediaFile", [](const std::string& clip) {
       WithFileDialog(ClickMediaFileButton, [&](HWND dialog) { ChooseFile(dialog, clip); });
     },
     true,
     [](const std::string& clip) {
       return Calls({{"SetCustomLogo", CodecFolderCall(), kNoCookieCall, "Open " + clip},
                     TitleOsdCalls("早先的标题"), {"SetConfig 612 " + clip}});
     },
     [](const std::string&) { return FileOpening(); }, FilePlaying, true, false},
    {"PlayDroppedFile", DropFile, true,
     [](const std::string& clip) {
       return Calls({{"SetCustomLogo", CodecFolderCall(), kNoCookieCall, "Open " + clip},
                     TitleOsdCalls("早先的标题"), {"SetConfig 612 " + clip}});
     },
     [](const std::string&) { return FileOpening(); }, FilePlaying, true, false},
    {"PlayEnteredUrl", [](const std::string&) { EnterUrl(kUrl); }, true,
     [](const std::string&) {
       // Here the codec folder is set before the logo, the reverse of the other full sequences,
       // and no title calls follow the open.
       return std::vector<std::string>{CodecFolderCall(), "SetCustomLogo", kNoCookieCall, std::string("Open ") + kUrl};
     },
     [](const std::string&) {
       // The idle picture is still shown and the engine still hidden at this point; they change
       // places only after the open.
       Screen s = Before(true);
       s.dropDown = false;
       return s;
     },
     [](const std::string&) {
       // The boxes and the download button keep what they had.
       Screen s = Before(true);
       s.dropDown = s.idlePicture = s.openUrlWindow = false;
       s.engine = true;
       s.state = "播放";
       return s;
     },
     true, true},
    {"PlayLocalItem",
     [](const std::string&) { ChooseSecondRow(kPlayListPanelLocalList, kLocalRows[0], kLocalRows[1]); }, false,
     [](const std::string&) {
       const std::string path = kLocalRows[1][1];
       // The title calls first show the path and the last call replaces it with the name of the
       // chosen row.
       return Calls({{"SetCustomLogo", CodecFolderCall(), kNoCookieCall, "Open " + path}, TitleOsdCalls(path),
                     {"SetConfig 612 " + kLocalRows[1][0]}});
     },
     [](const std::string&) { return ListOpening(); },
     [](const std::string&) { return ListPlaying(kLocalRows[1][1]); }, true, true},
    {"PlayDownloadedItem",
     [](const std::string&) { ChooseSecondRow(kPlayListPanelDownloadedList, kDownloadedRows[0], kDownloadedRows[1]); },
     false,
     [](const std::string&) {
       const std::string path = kDownloadedRows[1][1];
       return Calls({{"SetCustomLogo", CodecFolderCall(), kNoCookieCall, "Open " + path}, TitleOsdCalls(path),
                     {"SetConfig 612 " + kDownloadedRows[1][0]}});
     },
     [](const std::string&) { return ListOpening(); },
     [](const std::string&) { return ListPlaying(kDownloadedRows[1][1]); }, true, true},
    {"OpenAnyFile", [](const std::string& clip) {
       // The handler is called directly instead of through a button. It makes a single engine
       // call: no logo, codec folder, cookie or title.
       WithFileDialog([] { OpenAnyFile(fw::Event()); }, [&](HWND dialog) { ChooseFile(dialog, clip); });
     },
     true, [](const std::string& clip) { return std::vector<std::string>{"Open " + clip}; },
     [](const std::string&) {
       Screen s = Before(true);
       s.engine = true;
       return s;
     },
     [](const std::string&) {
       Screen s = Before(true);
       // The idle picture stays visible along with the engine, and the boxes and the state keep
       // their earlier texts.
       s.engine = s.overlay = true;
       return s;
     },
     false, false},
    {"OpenMediaFile cancelled", [](const std::string&) {
       // A cancelled dialog must leave no trace: no engine call and the screen exactly as it was
       // before.
       WithFileDialog(ClickMediaFileButton, opentest::CancelFileDialog);
     },
     true, [](const std::string&) { return std::vector<std::string>{}; }, nullptr,
     [](const std::string&) { return Before(true); }, false, false},
    {"OpenAnyFile cancelled", [](const std::string&) {
       WithFileDialog([] { OpenAnyFile(fw::Event()); }, opentest::CancelFileDialog);
     },
     true, [](const std::string&) { return std::vector<std::string>{}; }, nullptr,
     [](const std::string&) { return Before(true); }, false, false},
};

TEST_F(OpenSequence, EachWayOfOpeningCallsTheEngineInItsOrderAndShowsItsTexts) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    ShowScreen(Before(v.downloadButtonBefore));
    // Puts the focus away from the main window, so that finding it there afterwards proves that
    // the sequence moved it.
    fw::Focus(kOpenUrlWindow, kOpenUrlAddressBox);
    Recorder()->Forget();
    g_ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, CountTick);
    const DWORD start = GetTickCount();
    v.open(*clip_);
    const DWORD elapsed = GetTickCount() - start;
    KillTimer(nullptr, timer);

    EXPECT_EQ(Lines(v.calls(*clip_)), Lines(Recorder()->calls));
    if (v.atOpen) { EXPECT_EQ(Describe(v.atOpen(*clip_)), Recorder()->seenAtOpen); }
    EXPECT_EQ(Describe(v.after(*clip_)), Describe(ReadScreen()));
    if (v.focusesMainWindow) { EXPECT_EQ(GetFocus(), fw::WindowHandle(kMainWindow)); }
    if (v.waits) {
      // Slightly under the 2000 ms pause, because GetTickCount advances in steps of about 10 to 16
      // ms.
      EXPECT_GE(elapsed, 1990u);
      // A 2000 ms pause has room for about 20 ticks of 100 ms; asking for half tolerates a slow
      // machine but not a blocked thread.
      EXPECT_GE(g_ticks, 10) << "messages were not handled during the pause";
    }
  }
}

// The media extensions, in the order the media-file dialog names them.
const char* const kMediaExtensions[] = {
    "3g2", "3gp", "3gp2", "3gpp", "aac",  "ac3",  "aif",  "aifc", "aiff", "amr",   "amv",  "ape",   "asf",
    "asp", "au",  "avi",  "bik",  "csf",  "dat",  "divx", "evo",  "f4v",  "flv",   "hlv",  "ifo",   "ivm",
    "m1v", "m2p", "m2t",  "m2ts", "m2v",  "m4b",  "m4p",  "m4v",  "mag",  "mid",   "mkv",  "mod",   "mov",
    "movie", "mp2v", "mp2", "mp3", "mp4", "mpa",  "mpeg", "mpeg4", "mpg", "mpv2",  "mts",  "ogg",   "ogm",
    "pmp", "pss", "pva",  "qt",   "ram",  "rm",   "rmvb", "rp",   "rpm",  "rt",    "scm",  "smi",   "smil",
    "svx", "swf", "tga",  "tod",  "tp",   "tpr",  "ts",   "vcd",  "vob",  "voc",   "vp6",  "wav",   "webm",
    "wma", "wm",  "wmp",  "wmv",  "xlmv", "xv",   "xvid"};
// The listing test counts on this number for its folder: 85 media files, and 87 with the two
// others.
static_assert(sizeof kMediaExtensions / sizeof *kMediaExtensions == 85, "85 media extensions");

TEST_F(OpenSequence, TheMediaFileDialogGetsTheMediaFilter) {
  std::string patterns;
  // The separator goes before each pattern but the first, giving "*.3g2;*.3gp;..." without a
  // trailing semicolon. The order counts, as the filter is compared as one text.
  for (const char* extension : kMediaExtensions) patterns += std::string(patterns.empty() ? "" : ";") + "*." + extension;
  WithFileDialog(ClickMediaFileButton, opentest::CancelFileDialog);
  EXPECT_EQ("所有媒体文件()|" + patterns + "|所有文件|*.*",
            fw::GetText(kMainWindow, kMainMediaFileDialog, fw::prop::DialogFilter));
}

// A folder with one file of each of the 85 media extensions and two others: the dialog's first
// file type lists the media files, its second every file.
TEST_F(OpenSequence, TheMediaFileDialogListsMediaFilesFirstAndEveryFileSecond) {
  // A folder of its own keeps the clip of the shared one out of the exact counts.
  const std::string folder = testsupport::MakeTempFolder("open_sequence_filter");
  for (const char* extension : kMediaExtensions)
    ASSERT_TRUE(testsupport::WriteWholeFile(folder + "\\clip." + extension, "x"));
  // The two other files cover an extension outside the list and a name with no extension.
  ASSERT_TRUE(testsupport::WriteWholeFile(folder + "\\说明.txt", "x"));
  ASSERT_TRUE(testsupport::WriteWholeFile(folder + "\\no_extension", "x"));

  std::vector<std::string> captions;
  // The values stay at -1 if no dialog is answered, which fails the checks below.
  int mediaListed = -1, allListed = -1;
  // The dialog refills its list some time after the message, so the count is polled for up to 5
  // seconds. The last count read is returned even when it is not the expected one, so a failure
  // shows the real number.
  auto listedAfterChange = [](HWND dialog, int expected) {
    int listed = -1;
    testsupport::WaitUntil([&] { return (listed = opentest::ListedFileCount(dialog)) == expected; }, 5000);
    return listed;
  };
  WithFileDialog(ClickMediaFileButton, [&](HWND dialog) {
    opentest::EnterInFileDialog(dialog, folder);  // a folder is entered, not chosen
    mediaListed = listedAfterChange(dialog, 85);
    captions = opentest::FileTypeCaptions(dialog);
    // Positions count from zero, so 1 is the second file type.
    opentest::ChooseFileType(dialog, 1);
    allListed = listedAfterChange(dialog, 87);
    // The dialog is still up after a folder was entered; without this, the click that opened it
    // would not return and the test would hang.
    opentest::CancelFileDialog(dialog);
  });
  testsupport::RemoveFolderTree(folder);
  EXPECT_EQ(85, mediaListed);
  EXPECT_EQ(87, allListed);
  EXPECT_EQ((std::vector<std::string>{"所有媒体文件()", "所有文件"}), captions);
  EXPECT_TRUE(Recorder()->calls.empty()) << "the cancelled dialog opened something";
}

TEST_F(OpenSequence, AfterCloudPlayTheCookieGoesWithEveryOpen) {
  // Set after SetUp has cleared it, and before the first open.
  CloudPlayCookie = "c00k1e";
  DropFile(*clip_);
  EnterUrl(kUrl);
  std::vector<std::string> cookies;
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. Two opens must give two such calls, so a cookie sent just once is noticed.
  for (const std::string& call : Recorder()->calls)
    if (call.rfind("SetConfig 1105 ", 0) == 0) cookies.push_back(call);
  EXPECT_EQ((std::vector<std::string>{"SetConfig 1105 FTN5K=c00k1e", "SetConfig 1105 FTN5K=c00k1e"}), cookies);
}

TEST_F(OpenSequence, TheDroppedPathGoesThroughItsBox) {
  // No such file is created; the recorder notes the path without reading it. The space and the
  // Chinese characters check that the path comes through whole.
  const std::string path = *folder_ + "\\拖 进来.mkv";
  const DWORD start = GetTickCount();
  DropFile(path);
  // The limit lies well below the 2000 ms pause of the other sequences, so a pause that slipped in
  // would exceed it.
  EXPECT_LT(GetTickCount() - start, 1500u) << "a drop does not pause";
  EXPECT_EQ(path, fw::GetText(kMainWindow, kMainDroppedPathBox));
  // Guards the index below: the open is the fourth call, after the logo, the codec folder and the
  // cookie.
  ASSERT_GE(Recorder()->calls.size(), 4u);
  EXPECT_EQ("Open " + path, Recorder()->calls[3]);
}

TEST_F(OpenSequence, OneLogoPictureServesEveryOpen) {
  ASSERT_FALSE(LogoPictures.empty());
  // Counted after start-up has already made the logo, so the four opens must not add a picture.
  const size_t picturesAtStart = LogoPictures.size();
  DropFile(*clip_);
  EnterUrl(kUrl);
  DropFile(*clip_);
  ChooseSecondRow(kPlayListPanelLocalList, kLocalRows[0], kLocalRows[1]);
  EXPECT_EQ(picturesAtStart, LogoPictures.size());

  const std::vector<std::intptr_t>& logos = Recorder()->logos;
  // Two drops, one address and one list row each set the logo once. Equal handles show that they
  // share one bitmap.
  ASSERT_EQ(4u, logos.size());
  for (std::intptr_t logo : logos) EXPECT_EQ(logos[0], logo);
  BITMAP bitmap{};
  // GetObjectA returns 0 for a handle that is no longer a bitmap, so this also shows that the
  // shared picture was not deleted by one of the opens.
  ASSERT_NE(0, GetObjectA(reinterpret_cast<HBITMAP>(logos[0]), sizeof bitmap, &bitmap));
  EXPECT_EQ(1400, bitmap.bmWidth);
  EXPECT_EQ(749, bitmap.bmHeight);
}

// A 2x1 24-bit bottom-up BMP file.
std::string TinyBmp() {
  // The headers take 14 + 40 = 54 bytes. Two pixels of 3 bytes make 6, and a BMP row is padded to
  // a multiple of 4, hence 8 for the pixels and 62 for the file.
  std::string file(54 + 8, '\0');
  auto put = [&](size_t at, uint32_t value, int bytes) {
    // BMP numbers are little-endian: the file size 62 is stored as 3E 00 00 00.
    for (int i = 0; i < bytes; ++i) file[at + i] = char(value >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put(2, (uint32_t)file.size(), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, 2, 4);
  put(22, 1, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  // Pixels are stored blue, green, red, so the first byte alone makes the left pixel blue; the
  // zeroed rest is black.
  file[54] = char(0xFF);  // one blue pixel, one black
  return file;
}

TEST_F(OpenSequence, MakeLogoPictureMakesEachPictureOnce) {
  const fw::Bytes logo = ArtPicture(ART_ENGINE_LOGO);
  const std::string tiny = TinyBmp();
  // A separate buffer with equal contents: getting the same handle for it shows that pictures are
  // recognised by their bytes and not by their address.
  const std::string tinyCopy = tiny;  // the same bytes elsewhere
  const std::string notAPicture = "no picture in these bytes";
  const std::intptr_t logoAtStart = MakeLogoPicture(logo.data, logo.size);
  const size_t before = LogoPictures.size();

  const struct {
    const char* name;
    const void* data;
    size_t size;
    bool makes;
    // Totals run on from row to row, so the order of the cases matters. Input that makes no
    // picture is remembered too: the first bad bytes bring the total to 1 and their repeat leaves
    // it there, the tiny picture makes it 2 and the empty input 3.
    size_t picturesAfter;  // more than before
  } cases[] = {
      {"not a picture", notAPicture.data(), notAPicture.size(), false, 1},
      {"not a picture again", notAPicture.data(), notAPicture.size(), false, 1},
      {"a picture", tiny.data(), tiny.size(), true, 2},
      {"the same bytes elsewhere", tinyCopy.data(), tinyCopy.size(), true, 2},
      {"nothing", nullptr, 0, false, 3},
      {"the logo again", logo.data, logo.size, true, 3},
  };
  std::intptr_t tinyHandle = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::intptr_t handle = MakeLogoPicture(c.data, c.size);
    EXPECT_EQ(c.makes, handle != 0);
    EXPECT_EQ(before + c.picturesAfter, LogoPictures.size());
    // Kept from the row before the copy's, which compares its own handle with it.
    if (c.data == tiny.data()) tinyHandle = handle;
    if (c.data == tinyCopy.data()) { EXPECT_EQ(tinyHandle, handle); }
    if (c.data == logo.data) { EXPECT_EQ(logoAtStart, handle); }
  }
}

}  // namespace
