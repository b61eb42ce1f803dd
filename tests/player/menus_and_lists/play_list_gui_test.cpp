// The play-list panel, the open menu and the open-URL window in the player's own windows: the
// folder import, the tab buttons, the downloaded list, a chosen row playing, the drop-down's place
// and its buttons, and an address from a local HTTP server playing.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "fw/list_view.h"
#include "fw/window.h"
#include "gui_driver.h"
#include "handlers.h"
#include "media_patterns.h"
#include "player_in_process.h"
#include "test_support.h"
#include "windows/window_ids.h"

namespace {

using namespace player;
using playertest::Engine;
using playertest::WaitHere;
using playertest::WhileDriving;
using Rows = std::vector<std::pair<std::string, std::string>>;

constexpr fw::ControlId kBtList = kPlayListPanelBtList;
constexpr fw::ControlId kLocalList = kPlayListPanelLocalList;
constexpr fw::ControlId kDownloadedList = kPlayListPanelDownloadedList;

// Reads the first two columns, name and path, from row `from` to the end. The start row lets a
// test look at only the rows it added, as the local list keeps those of earlier tests; a start
// past the end gives no rows.
Rows ListRows(fw::ControlId list, int from = 0) {
  Rows rows;
  for (int row = from; row < fw::RowCount(kPlayListPanel, list); ++row)
    rows.emplace_back(fw::GetCell(kPlayListPanel, list, row, 0), fw::GetCell(kPlayListPanel, list, row, 1));
  return rows;
}

bool Shown(fw::WindowId window, uint32_t control) { return fw::IsVisible(window, control); }
// A window's own object is addressed like one of its controls, so the same visibility query serves
// both.
bool PanelShown(fw::WindowId window) { return Shown(window, fw::WindowObject(window)); }
HWND Handle(fw::WindowId window, uint32_t control) { return fw::ControlHandle(window, control); }

// A folder with empty files of the given names, removed at the end of the test.
class FileFolder {
 public:
  explicit FileFolder(const std::vector<std::string>& names, const std::string& path = std::string())
      : path_(path.empty() ? testsupport::MakeTempFolder("lists") : path) {
    // Fails when the folder already exists, which does no harm here, so the result is not checked.
    CreateDirectoryA(path_.c_str(), nullptr);
    for (const std::string& name : names) testsupport::WriteWholeFile(path_ + "\\" + name, "");
  }
  // Removes the whole tree, files a test wrote later included. With a path given by the caller,
  // whatever was in that folder before goes too.
  ~FileFolder() { testsupport::RemoveFolderTree(path_); }
  std::string WithSeparator() const { return path_ + "\\"; }

 private:
  std::string path_;
};

class PlayListsAndOpenMenu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { playertest::StartPlayer(); }
  // Choosing a row hides the panel, so each test shows it again instead of depending on the one
  // before.
  void SetUp() override { fw::SetVisible(kPlayListPanel, kPlayListPanelObject, true); }

  // Clicks a control of the player with the mouse and waits till its handler has run.
  static void ClickControl(fw::WindowId window, uint32_t control) {
    // Looked up on the window's own thread, before the driver thread starts. A failed assertion
    // leaves only this helper; the calling test goes on.
    HWND target = Handle(window, control);
    ASSERT_NE(target, nullptr);
    // Written by the driver thread and read here without a lock: WhileDriving joins that thread
    // before it returns.
    bool clicked = false;
    EXPECT_TRUE(WhileDriving([&] { clicked = guidriver::Click(target); }));
    EXPECT_TRUE(clicked);
  }
};

TEST_F(PlayListsAndOpenMenu, DropDownOpensTheMenuUnderTheOpenButtonAndAClickElsewhereHidesIt) {
  fw::SetVisible(kMainWindow, kMainOpenDropDownButton, true);
  // Hidden first, so that only the click can account for the panel being shown.
  fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, false);
  ClickControl(kMainWindow, kMainOpenDropDownButton);
  ASSERT_TRUE(PanelShown(kOpenMenuPanel));
  RECT panel{}, button{};
  // GetWindowRect gives screen coordinates for the panel and the button alike, so their edges
  // compare directly.
  GetWindowRect(fw::WindowHandle(kOpenMenuPanel), &panel);
  GetWindowRect(Handle(kMainWindow, kMainOpenFileButton), &button);
  EXPECT_EQ(panel.top, button.bottom) << "the panel's top edge lies at the open button's bottom edge";
  EXPECT_EQ(panel.left, button.left);
  // The sums, 352 and 545, fix the place on the screen as well, and hold only while the main
  // window has not been moved.
  EXPECT_EQ(panel.top, 50 - 2 + 266 + 38);
  EXPECT_EQ(panel.left, 50 + 495);

  // A click on the main window deactivates the panel.
  bool clicked = false;
  EXPECT_TRUE(WhileDriving([&] { clicked = guidriver::Click(fw::WindowHandle(kMainWindow), 20, 300); }));
  EXPECT_TRUE(clicked);
  // Polled for up to three seconds, as the panel need not be hidden yet when the click returns.
  EXPECT_TRUE(WaitHere([] { return !PanelShown(kOpenMenuPanel); }, 3000));
}

TEST_F(PlayListsAndOpenMenu, OpenMenuButtonsBringUpTheirWindows) {
  const struct {
    const char* button;
    fw::ControlId id;
    fw::WindowId opens;
  } cases[] = {
      {"打开BT文件按钮", kOpenMenuTorrentButton, kTorrentWindow},
      {"打开连接按钮1", kOpenMenuTorrentButton2, kTorrentWindow},
      {"打开连接按钮", kOpenMenuOpenUrlButton, kOpenUrlWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Both windows are hidden before each case, or one opened by the case before would satisfy or
    // spoil the checks.
    fw::SetVisible(kTorrentWindow, fw::WindowObject(kTorrentWindow), false);
    fw::SetVisible(kOpenUrlWindow, fw::WindowObject(kOpenUrlWindow), false);
    fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, true);
    ClickControl(kOpenMenuPanel, c.id);
    EXPECT_FALSE(PanelShown(kOpenMenuPanel));
    EXPECT_TRUE(PanelShown(c.opens));
    // Tests the other window of the two: for the URL button the torrent window must stay hidden,
    // for both torrent buttons the URL window.
    EXPECT_FALSE(PanelShown(c.opens == kTorrentWindow ? kOpenUrlWindow : kTorrentWindow));
  }
  // The last case leaves the URL window open, where it could cover the windows of later tests.
  fw::SetVisible(kTorrentWindow, fw::WindowObject(kTorrentWindow), false);
  fw::SetVisible(kOpenUrlWindow, fw::WindowObject(kOpenUrlWindow), false);
}

TEST_F(PlayListsAndOpenMenu, FolderImportListsEachFileOnceInPatternOrder) {
  // x.m2ts and z.movie have short names (X~1.M2T, Z~1.MOV) that the patterns *.m2t and *.mov match.
  FileFolder folder({"x.mkv", "y.avi", "x.m2ts", "b.m2t", "z.movie", "D.MP4", "电影.rmvb", "notes.txt", "a.mkv.tmp"});
  const std::string f = folder.WithSeparator();
  // Follows the patterns, not the names: *.avi comes before *.m2t, *.m2ts, *.mkv, *.movie, *.mp4
  // and *.rmvb. D.MP4 is found despite its capitals, while notes.txt and a.mkv.tmp match no
  // pattern.
  const Rows expected = {{"y.avi", f + "y.avi"},       {"b.m2t", f + "b.m2t"}, {"x.m2ts", f + "x.m2ts"},
                         {"x.mkv", f + "x.mkv"},       {"z.movie", f + "z.movie"}, {"D.MP4", f + "D.MP4"},
                         {"电影.rmvb", f + "电影.rmvb"}};
  // These three start out visible so that the checks below mean something: the import has to hide
  // the idle screen and the download button but keep the BT list.
  fw::SetVisible(kPlayListPanel, kBtList, true);
  fw::SetVisible(kMainWindow, kMainIdleScreen, true);
  fw::SetVisible(kControlBar, kControlBarDownloadButton, true);
  // Earlier tests may have left rows in the list, so everything is counted from here.
  const int before = fw::RowCount(kPlayListPanel, kLocalList);
  AddFolderMedia(f, MediaPatterns());
  Rows added = ListRows(kLocalList, before);
  // Within one pattern the file system's order holds; across patterns the pattern order.
  EXPECT_EQ(added, expected);

  EXPECT_TRUE(Shown(kPlayListPanel, kLocalList));
  EXPECT_TRUE(Shown(kPlayListPanel, kDownloadedList));
  EXPECT_TRUE(Shown(kPlayListPanel, kBtList)) << "the BT list is not hidden";
  EXPECT_FALSE(Shown(kMainWindow, kMainIdleScreen));
  EXPECT_TRUE(Shown(kMainWindow, kMainEngine));
  EXPECT_FALSE(PanelShown(kOpenMenuPanel));
  EXPECT_FALSE(Shown(kControlBar, kControlBarDownloadButton));

  // The list only grows: the same folder again lists its files again.
  AddFolderMedia(f, MediaPatterns());
  // The second import starts after the first one's seven rows, at before + 7, and must repeat them
  // in the same order.
  EXPECT_EQ(ListRows(kLocalList, before + static_cast<int>(expected.size())), expected);

  // An empty folder adds nothing; nothing at all with no folder or no patterns.
  FileFolder empty({});
  // One count covers all three calls: any row added by one of them would show in the comparison.
  const int count = fw::RowCount(kPlayListPanel, kLocalList);
  AddFolderMedia(empty.WithSeparator(), MediaPatterns());
  AddFolderMedia(std::string(), MediaPatterns());
  AddFolderMedia(f, {});
  EXPECT_EQ(fw::RowCount(kPlayListPanel, kLocalList), count);
}

TEST_F(PlayListsAndOpenMenu, CancelledFolderDialogChangesNothing) {
  const int rows = fw::RowCount(kPlayListPanel, kLocalList);
  const bool localShown = Shown(kPlayListPanel, kLocalList);
  fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, true);
  // Fetched before the driver starts, as the lambda runs on the other thread.
  HWND button = Handle(kOpenMenuPanel, kOpenMenuAddFolderButton);
  std::string prompt;
  bool answered = false;
  // The dialog keeps this thread busy until it is answered, so waiting for it, reading it and
  // cancelling it all have to happen on the driver thread.
  EXPECT_TRUE(WhileDriving([&] {
    if (!guidriver::Click(button)) return;
    HWND dialog = guidriver::WaitForMessageBox(GetCurrentProcessId(), 5000);
    if (!dialog) return;
    prompt = guidriver::ReadText(guidriver::FindChild(dialog, "Static", "选择文件夹"));
    answered = guidriver::AnswerMessageBox(dialog, IDCANCEL);
  }));
  EXPECT_EQ(prompt, "选择文件夹");
  EXPECT_TRUE(answered);
  // Cancelling must leave both the rows and the list's visibility as they were, though the import
  // would have shown the list.
  EXPECT_EQ(fw::RowCount(kPlayListPanel, kLocalList), rows);
  EXPECT_EQ(Shown(kPlayListPanel, kLocalList), localShown);
}

TEST_F(PlayListsAndOpenMenu, ResizingThePanelFitsTheDownloadedAndBtListsBelowTheTabs) {
  // Read before the resize, since this list is expected to keep its height while the other two
  // follow the panel.
  const int localHeight = fw::GetProperty(kPlayListPanel, kLocalList, fw::prop::Height);
  fw::SetProperty(kPlayListPanel, kPlayListPanelObject, fw::prop::Height, 400);
  // 400 less 30 leaves 370. There is no wait in between, so the lists must be fitted by the time
  // SetProperty returns.
  EXPECT_EQ(fw::GetProperty(kPlayListPanel, kDownloadedList, fw::prop::Height), 370);
  EXPECT_EQ(fw::GetProperty(kPlayListPanel, kBtList, fw::prop::Height), 370);
  EXPECT_EQ(fw::GetProperty(kPlayListPanel, kLocalList, fw::prop::Height), localHeight);
}

TEST_F(PlayListsAndOpenMenu, TabButtonsLeaveExactlyOneListShownAndRebuildTheDownloadedList) {
  // The tab's handler is given no path: it looks in this folder under the program's own, so the
  // files have to be put there.
  const std::string downloads = fw::ProgramFolder() + "\\下载目录";
  FileFolder folder({"a.mkv", "b.mp4", "c.mkvx"}, downloads);
  const struct {
    const char* tab;
    fw::ControlId button;
    fw::ControlId shows;
  } cases[] = {
      {"历史记录按钮1 (local)", kPlayListPanelLocalTab, kLocalList},
      {"播放队列按钮 (BT)", kPlayListPanelBtTab, kBtList},
      {"历史记录按钮 (downloaded)", kPlayListPanelDownloadedTab, kDownloadedList},
  };
  // The order matters little, as all three lists are checked after each click: the clicked tab's
  // list is shown and the other two are not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    ClickControl(kPlayListPanel, c.button);
    for (fw::ControlId list : {kLocalList, kBtList, kDownloadedList})
      EXPECT_EQ(Shown(kPlayListPanel, list), list == c.shows) << list;
  }
  // Only the .mkv file is listed: b.mp4 is left out although *.mp4 is among the media patterns,
  // and c.mkvx does not end in the right extension.
  EXPECT_EQ(ListRows(kDownloadedList), (Rows{{"a.mkv", downloads + "\\a.mkv"}}));

  // Rebuilt on every click.
  testsupport::WriteWholeFile(downloads + "\\d.mkv", "");
  ClickControl(kPlayListPanel, kPlayListPanelDownloadedTab);
  // Two rows show a rebuild. Had the click added to the old list, there would be three: the
  // earlier a.mkv, then a.mkv and d.mkv.
  EXPECT_EQ(ListRows(kDownloadedList).size(), 2u);
  EXPECT_FALSE(Shown(kControlBar, kControlBarDownloadButton));
  EXPECT_FALSE(Shown(kMainWindow, kMainIdleScreen));
}

// How often the local list's row handler ran, around the bound one.
int g_localRowsPlayed = 0;
// Keeps the bound handler while the counting one takes its place, so that the count changes
// nothing about what a click does.
fw::Handler g_playLocalItem = nullptr;
void CountedPlayLocalItem(const fw::Event& e) {
  ++g_localRowsPlayed;
  g_playLocalItem(e);
}

TEST_F(PlayListsAndOpenMenu, ALeftClickOnALocalRowPlaysItAndADoubleClickPlaysItOnce) {
  const std::string folder = testsupport::MakeTempFolder("local_play");
  const std::string path = folder + "\\片段.avi";
  ASSERT_TRUE(CopyFileA(playertest::MediaPath("clip.avi").c_str(), path.c_str(), FALSE));
  AddFolderMedia(folder + "\\", MediaPatterns());
  // The import appends, so the clip is in the last row; the path check confirms it before anything
  // is clicked.
  const int row = fw::RowCount(kPlayListPanel, kLocalList) - 1;
  ASSERT_EQ(fw::GetCell(kPlayListPanel, kLocalList, row, 1), path);
  // Must be read before SetHandler replaces it, or the counting handler would end up calling
  // itself.
  g_playLocalItem = fw::GetHandler(kPlayListPanel, kLocalList, fw::ev::RowChosen);
  ASSERT_NE(g_playLocalItem, nullptr);
  fw::SetHandler(kPlayListPanel, kLocalList, fw::ev::RowChosen, CountedPlayLocalItem);

  const struct {
    const char* what;
    bool twice;
  } clicks[] = {{"a single left click", false}, {"a double click", true}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.what);
    // Stops the clip of the previous round, so that the playing state awaited below can only come
    // from this click.
    Engine()->Close();
    g_localRowsPlayed = 0;
    fw::SetVisible(kPlayListPanel, kPlayListPanelObject, true);
    ClickControl(kPlayListPanel, kPlayListPanelLocalTab);
    HWND list = Handle(kPlayListPanel, kLocalList);
    // LVM_GETITEMRECT takes the wanted part of the row from the left field, then overwrites the
    // whole rectangle with the answer.
    RECT item{LVIR_LABEL, 0, 0, 0};
    // Scrolls first: the rectangle of a row out of view would put the click outside the list.
    ASSERT_TRUE(SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE));
    ASSERT_TRUE(SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item)));
    // The driver brings the panel in front first: a first click into an inactive panel would
    // only activate it.
    const int x = (item.left + item.right) / 2, y = (item.top + item.bottom) / 2;
    bool clicked = false;
    EXPECT_TRUE(WhileDriving([&] {
      clicked = c.twice ? guidriver::DoubleClick(list, x, y) : guidriver::Click(list, x, y);
    }));
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(WaitHere([] { return Engine()->GetState() == engine::kStatePlaying; }, 15000));
    // The title box gets the full path from the row's second column, the on-screen text just the
    // file name.
    EXPECT_EQ(fw::GetText(kMainWindow, kMainTitleBox), path);
    EXPECT_EQ(Engine()->GetConfig(engine::kSettingOsdText), "片段.avi");
    EXPECT_FALSE(PanelShown(kPlayListPanel));
    // The list chooses while it handles the presses and releases, all of which this thread has
    // taken and handled by now: a second choice would have been counted.
    EXPECT_EQ(g_localRowsPlayed, 1);
  }
  // Later tests share this list, so the original handler goes back.
  fw::SetHandler(kPlayListPanel, kLocalList, fw::ev::RowChosen, g_playLocalItem);
  // Closed before the folder is removed, since Windows can refuse to delete a file that is still
  // open.
  Engine()->Close();
  testsupport::RemoveFolderTree(folder);
}

TEST_F(PlayListsAndOpenMenu, OpenUrlWindowPlaysAnAddressOfALocalServer) {
  const char* base = std::getenv("VANTIRO_MEDIA_URL");
  ASSERT_NE(nullptr, base) << "VANTIRO_MEDIA_URL is not set: run this program through serve_media_and_run.py "
                               "(ctest does)";
  // The file name is appended as it is, so the base address has to end with a slash.
  const std::string address = std::string(base) + "clip.avi";
  Engine()->Close();
  fw::SetVisible(kOpenMenuPanel, kOpenMenuPanelObject, true);
  ClickControl(kOpenMenuPanel, kOpenMenuOpenUrlButton);
  ASSERT_TRUE(PanelShown(kOpenUrlWindow));
  HWND edit = Handle(kOpenUrlWindow, kOpenUrlAddressBox);
  // Typed from the driver thread while this one waits, the same division of work as for a click.
  EXPECT_TRUE(WhileDriving([&] { guidriver::WriteText(edit, address); }));
  ClickControl(kOpenUrlWindow, kOpenUrlPlayButton);
  // Checked at once, because the window is hidden by the button's handler; playing takes longer
  // and is waited for.
  EXPECT_FALSE(PanelShown(kOpenUrlWindow));
  EXPECT_TRUE(WaitHere([] { return Engine()->GetState() == engine::kStatePlaying; }, 15000))
      << "state " << Engine()->GetState();
  EXPECT_TRUE(Shown(kMainWindow, kMainEngine));
  EXPECT_FALSE(Shown(kMainWindow, kMainIdleScreen));
}

}  // namespace
