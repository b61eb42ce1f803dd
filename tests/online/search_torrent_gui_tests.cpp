// SearchWindow and TorrentWindow in the player, against the local online services: the search
// with its pages and summary, the keywords that make no request, the no-result message, choosing
// a result with a left click and copying it with a right click, and a torrent file or magnet link
// filling the BT list.
#include <gtest/gtest.h>
#include <windows.h>

#include "fw/clipboard.h"
#include "fw/list_view.h"
#include "fw/window.h"
#include "gui_driver.h"
#include "handlers.h"
#include "online_gui_support.h"
#include "test_support.h"
#include "windows/window_ids.h"

namespace {

using namespace player;
using onlinetest::DialogAnswerer;
using onlinetest::LoggedRequest;

const char kKeyword[] = "示例";
const char kKeywordPath[] = "/list/%E7%A4%BA%E4%BE%8B";
const char kFixtureMagnet[] = "magnet:?xt=urn:btih:a59ff64122f4ec03e0a71fd1d0656b37ab7a1f88";
const char kCompletionText[] =
    "已完成搜索！ 单击右键弹出操作菜单--请先单机上传磁链\r\n如您已安装迅雷软件\r\n右键菜单点击下载即可下载连接";

// The files of the fixture torrent as the information service lists them.
const struct {
  const char* name;
  const char* size;
  const char* index;
} kFixtureFiles[] = {
    {"第01集.avi", "0G", "0"}, {"第02集.avi", "0G", "1"}, {"第03集.avi", "0G", "2"},
    {"..\\..\\危险.avi", "0G", "3"}, {"第04集.mkv", "1.5G", "4"}, {"第05集.mkv", "5G", "5"},
};
constexpr int kFixtureFileCount = sizeof kFixtureFiles / sizeof kFixtureFiles[0];

class SearchAndTorrentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { onlinetest::StartPlayer(); }
  void SetUp() override {
    ASSERT_TRUE(services.Available()) << "the online services' control port is not set: run this program "
                                         "through tests/fakes/online_services.py run (ctest does)";
    ASSERT_TRUE(onlinetest::PlayerWindowsLoaded()) << "the player's windows could not be made";
    ASSERT_TRUE(services.Clear());
    answerer.Forget();
    fw::SetVisible(kSearchWindow, kSearchWindowObject, true);
  }

  // Types the keyword and clicks 搜索 with real input.
  void Search(const std::string& keyword, const std::string& pages = "2") {
    fw::SetText(kSearchWindow, kSearchKeywordBox, keyword);
    fw::SetText(kSearchWindow, kSearchPageCountBox, pages);
    HWND button = fw::ControlHandle(kSearchWindow, kSearchStartButton);
    EXPECT_TRUE(guidriver::Click(button));
  }
  std::vector<std::string> Targets(const std::string& server) {
    std::vector<std::string> targets;
    for (const LoggedRequest& r : services.Log(server)) targets.push_back(r.method + " " + r.target);
    return targets;
  }
  bool ListEnabled() { return fw::GetProperty(kSearchWindow, kSearchResultList, fw::prop::Disabled) == 0; }

  void ExpectFixtureFilesListed() {
    ASSERT_EQ(kFixtureFileCount, fw::RowCount(kPlayListPanel, kPlayListPanelBtList));
    ASSERT_EQ(kFixtureFileCount, fw::RowCount(kPlayListPanel, kPlayListPanelBtIndexList));
    for (int row = 0; row < kFixtureFileCount; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(kFixtureFiles[row].name, fw::GetCell(kPlayListPanel, kPlayListPanelBtList, row, 0));
      EXPECT_EQ(kFixtureFiles[row].size, fw::GetCell(kPlayListPanel, kPlayListPanelBtList, row, 1));
      EXPECT_EQ(kFixtureFiles[row].index, fw::GetCell(kPlayListPanel, kPlayListPanelBtIndexList, row, 0));
    }
    EXPECT_TRUE(fw::IsVisible(kMainWindow, kMainEngine));
    EXPECT_FALSE(fw::IsVisible(kMainWindow, kMainIdleScreen));
  }

  onlinetest::Services services;
  DialogAnswerer answerer;
};

// The title each row of the sample catalogue gets once its highlight tags are gone.
std::string ExpectedTitle(int row) {
  char text[64];
  if (row == 0) return "示例合集 全4集";
  if (row % 3 == 0)
    snprintf(text, sizeof text, "示例 第%02d部 高清版", row);
  else
    snprintf(text, sizeof text, "示例影片%02d.avi", row);
  return text;
}

TEST_F(SearchAndTorrentTest, ThreePagesOfTenRowsAreListedAndSummed) {
  Search(kKeyword, "3");
  ASSERT_TRUE(answerer.WaitForBoxes(1, 20000));
  EXPECT_EQ("提示信息", answerer.Boxes()[0].caption);
  EXPECT_EQ(kCompletionText, answerer.Boxes()[0].text);
  EXPECT_EQ((std::vector<std::string>{std::string("GET ") + kKeywordPath,
                                      std::string("POST ") + kKeywordPath + "/1.html",
                                      std::string("POST ") + kKeywordPath + "/2.html",
                                      std::string("POST ") + kKeywordPath + "/3.html"}),
            Targets("search"));
  ASSERT_EQ(30, fw::RowCount(kSearchWindow, kSearchResultList));
  for (int row = 0; row < 30; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(std::to_string(row), fw::GetCell(kSearchWindow, kSearchResultList, row, 0));
    const std::string title = fw::GetCell(kSearchWindow, kSearchResultList, row, 1);
    EXPECT_EQ(ExpectedTitle(row), title);
    EXPECT_EQ(std::string::npos, title.find("span"));
    EXPECT_EQ(0u, fw::GetCell(kSearchWindow, kSearchResultList, row, 2).find("magnet:?xt=urn:btih:"));
    EXPECT_EQ(60u, fw::GetCell(kSearchWindow, kSearchResultList, row, 2).size());
    EXPECT_EQ("左键开始播放", fw::GetCell(kSearchWindow, kSearchResultList, row, 3));
    EXPECT_EQ("右键复制链接", fw::GetCell(kSearchWindow, kSearchResultList, row, 4));
  }
  EXPECT_EQ(kFixtureMagnet, fw::GetCell(kSearchWindow, kSearchResultList, 0, 2));
  EXPECT_EQ("共找到 30 个内容。", fw::GetText(kSearchWindow, kSearchSummaryLabel));
  // The list is enabled once the completion box is closed.
  EXPECT_TRUE(guidriver::WaitFor([this] { return ListEnabled(); }, 5000));

  // A right click on a row copies its link, and chooses nothing.
  HWND list = fw::ControlHandle(kSearchWindow, kSearchResultList);
  const std::string link = fw::GetCell(kSearchWindow, kSearchResultList, 4, 2);
  fw::SetClipboardText("");
  EXPECT_TRUE(onlinetest::ClickListRow(list, 4, [&] { return fw::GetClipboardText() == link; }, true));
  EXPECT_TRUE(fw::IsVisible(kSearchWindow, kSearchWindowObject));
  EXPECT_TRUE(Targets("info").empty());

  // One left click on row 0 hands its link to the BT list and closes the window.
  // (The list chooses while it handles the click, all of which the driver saw taken: a second
  // choice would have been made by now.)
  EXPECT_TRUE(onlinetest::ClickListRow(list, 0, [] { return !fw::IsVisible(kSearchWindow, kSearchWindowObject); }));
  EXPECT_EQ(kFixtureMagnet, fw::GetText(kMainWindow, kMainMagnetLinkBox));
  EXPECT_FALSE(fw::IsVisible(kSearchWindow, kSearchWindowObject));
  EXPECT_FALSE(fw::IsVisible(kPlayListPanel, kPlayListPanelDownloadedList));
  ExpectFixtureFilesListed();
  EXPECT_EQ(std::vector<std::string>{"GET /req_subBT/info_hash/a59ff64122f4ec03e0a71fd1d0656b37ab7a1f88/req_num/1000/"
                                     "req_offset/0"},
            Targets("info"));
}

TEST_F(SearchAndTorrentTest, PlaceholderAndEmptyKeywordsMakeNoRequest) {
  // The placeholder is cleared by the click's handler itself, which starts nothing else.
  Search("Vantiro云点播--By:Kessamir");
  EXPECT_TRUE(guidriver::WaitFor([] { return fw::GetText(kSearchWindow, kSearchKeywordBox).empty(); }, 5000));
  EXPECT_FALSE(ListEnabled());
  EXPECT_TRUE(answerer.Boxes().empty());

  Search("");
  ASSERT_TRUE(answerer.WaitForBoxes(1, 5000));
  EXPECT_EQ("尊敬的用户：", answerer.Boxes()[0].caption);
  EXPECT_EQ("请输入关键词后再试！", answerer.Boxes()[0].text);
  EXPECT_FALSE(ListEnabled());
  // The box came from the click's handler, with no search behind it.
  EXPECT_TRUE(Targets("search").empty());
}

TEST_F(SearchAndTorrentTest, NoResultReplyShowsItsMessageAndFetchesNoPage) {
  fw::DeleteAllRows(kSearchWindow, kSearchResultList);
  fw::AddRow(kSearchWindow, kSearchResultList, {"0", "earlier", "magnet:?xt=urn:btih:1", "", ""});
  Search("无此资源");
  ASSERT_TRUE(answerer.WaitForBoxes(1, 10000));
  EXPECT_EQ("尊敬的用户：", answerer.Boxes()[0].caption);
  EXPECT_EQ("很抱歉, 没有找到有关  无此资源  的结果。\r\n              BY:Orvelle", answerer.Boxes()[0].text);
  // The box ends the search: its first page was the only request.
  EXPECT_EQ(std::vector<std::string>{"GET /list/%E6%97%A0%E6%AD%A4%E8%B5%84%E6%BA%90"}, Targets("search"));
  // The list keeps its earlier rows, disabled.
  EXPECT_EQ(1, fw::RowCount(kSearchWindow, kSearchResultList));
  EXPECT_FALSE(ListEnabled());
}

TEST_F(SearchAndTorrentTest, TorrentFileGivesItsMagnetLinkAndFillsTheBtList) {
  fw::DeleteAllRows(kPlayListPanel, kPlayListPanelBtList);
  fw::SetVisible(kTorrentWindow, kTorrentWindowObject, true);
  answerer.QueueFileAnswer(testsupport::SourcePath("tests/online/fixtures/multi.torrent"));
  fw::RaiseEvent(kTorrentWindow, kTorrentPlayFileButton, fw::ev::Clicked);
  EXPECT_EQ(kFixtureMagnet, fw::GetText(kTorrentWindow, kTorrentMagnetLinkBox));
  EXPECT_EQ(kFixtureMagnet, fw::GetText(kMainWindow, kMainMagnetLinkBox));
  EXPECT_EQ("文件信息处理完成!", fw::GetText(kTorrentWindow, kTorrentStatusLabel));
  EXPECT_FALSE(fw::IsVisible(kTorrentWindow, kTorrentWindowObject));
  ExpectFixtureFilesListed();

  // Cancelling the dialog the next time empties the link and leaves the lists.
  answerer.QueueFileAnswer("");
  fw::RaiseEvent(kTorrentWindow, kTorrentPlayFileButton, fw::ev::Clicked);
  EXPECT_EQ("", fw::GetText(kTorrentWindow, kTorrentMagnetLinkBox));
  EXPECT_EQ(kFixtureFileCount, fw::RowCount(kPlayListPanel, kPlayListPanelBtList));
  EXPECT_TRUE(answerer.Boxes().empty());
}

TEST_F(SearchAndTorrentTest, PartialTorrentFileChangesNothing) {
  const std::string folder = testsupport::MakeTempFolder("bad_torrent");
  const std::string whole = testsupport::ReadWholeFile(testsupport::SourcePath("tests/online/fixtures/single.torrent"));
  const std::string path = folder + "\\cut.torrent";
  ASSERT_TRUE(testsupport::WriteWholeFile(path, whole.substr(0, whole.size() / 2)));
  fw::SetText(kTorrentWindow, kTorrentMagnetLinkBox, "magnet:?xt=urn:btih:earlier");
  fw::SetText(kMainWindow, kMainMagnetLinkBox, "magnet:?xt=urn:btih:current");
  answerer.QueueFileAnswer(path);
  fw::RaiseEvent(kTorrentWindow, kTorrentPlayFileButton, fw::ev::Clicked);
  ASSERT_TRUE(answerer.WaitForBoxes(1, 5000));
  EXPECT_EQ("无法读取该种子文件，文件已损坏或不完整！", answerer.Boxes()[0].text);
  EXPECT_EQ("magnet:?xt=urn:btih:earlier", fw::GetText(kTorrentWindow, kTorrentMagnetLinkBox));
  EXPECT_EQ("magnet:?xt=urn:btih:current", fw::GetText(kMainWindow, kMainMagnetLinkBox));
  EXPECT_TRUE(Targets("info").empty());
  testsupport::RemoveFolderTree(folder);
}

TEST_F(SearchAndTorrentTest, TypedMagnetLinkOfAnUnknownTorrentEmptiesTheLists) {
  fw::SetVisible(kTorrentWindow, kTorrentWindowObject, true);
  fw::SetText(kTorrentWindow, kTorrentMagnetLinkBox, "MAGNET:?XT=URN:BTIH:0123456789abcdef0123456789abcdef01234567");
  fw::RaiseEvent(kTorrentWindow, kTorrentPlayMagnetButton, fw::ev::Clicked);
  EXPECT_EQ(std::vector<std::string>{"GET /req_subBT/info_hash/0123456789abcdef0123456789abcdef01234567/req_num/"
                                     "1000/req_offset/0"},
            Targets("info"));
  EXPECT_EQ(0, fw::RowCount(kPlayListPanel, kPlayListPanelBtList));
  EXPECT_EQ(0, fw::RowCount(kPlayListPanel, kPlayListPanelBtIndexList));
  EXPECT_EQ("文件信息处理完成!", fw::GetText(kTorrentWindow, kTorrentStatusLabel));
  EXPECT_FALSE(fw::IsVisible(kTorrentWindow, kTorrentWindowObject));
}

}  // namespace
