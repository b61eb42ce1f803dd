// Cloud play and the download of the playing video in the player, against the local online
// services: the share-upload check, the offline-download cookie, probing the storage servers in
// order from their reply headers (HEAD, or one byte where HEAD is answered wrongly; a silent
// server given up after its time), the engine playing the clip with the cookie, a 5 GiB file
// played and sought through ranges after one left click on its row, the message when no server
// holds the file, previous and next, and downloads that are fresh, interrupted and resumed,
// refused, answered without the range, or named from outside.
#include <gtest/gtest.h>
#include <windows.h>

#include "engine/media_engine.h"
#include "fw/list_view.h"
#include "fw/window.h"
#include "global_objects.h"
#include "gui_driver.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "online/text_utils.h"
#include "online_gui_support.h"
#include "online_handlers.h"
#include "online_settings.h"
#include "storage_probe.h"
#include "test_support.h"
#include "windows/window_ids.h"

namespace {

using namespace player;
using onlinetest::DialogAnswerer;
using onlinetest::LoggedRequest;

const char kFixtureMagnet[] = "magnet:?xt=urn:btih:a59ff64122f4ec03e0a71fd1d0656b37ab7a1f88";
const char kDownloadFolderNotice[] = "下载目录在本程序安装目录！请自行查找\r\n BY:Orvelle";
const char kDownloadDone[] = "下载已完成！查看已下载请在视频列表单击已下载即可\r\n BY:Orvelle";
const char kDownloadFailed[] = "下载出错，请重新下载！\r\n BY:Orvelle";
// What the downloader sends as its agent, unlike the engine's own requests.
const char kDownloaderAgent[] = "Mozilla/4.0(compatible; MSIE 6.0";

// Rows of the fixture torrent's BT list.
enum Row { kHeldByServer3 = 0, kHeldByServer1 = 1, kUnavailable = 2, kHostileName = 3, kHeldByNone = 4, kLarge = 5 };
constexpr int kFixtureRows = 6;
constexpr int kLargeHolder = 4;  // the storage server that holds the large file

class CloudPlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    onlinetest::StartPlayer();
    CreateDirectoryA((fw::ProgramFolder() + "\\下载目录").c_str(), nullptr);
  }
  void SetUp() override {
    ASSERT_TRUE(services.Available()) << "the online services' control port is not set: run this program "
                                         "through tests/fakes/online_services.py run (ctest does)";
    ASSERT_TRUE(onlinetest::PlayerWindowsLoaded()) << "the player's windows could not be made";
    if (fw::RowCount(kPlayListPanel, kPlayListPanelBtList) != kFixtureRows) {
      fw::SetText(kTorrentWindow, kTorrentMagnetLinkBox, kFixtureMagnet);
      fw::RaiseEvent(kTorrentWindow, kTorrentPlayMagnetButton, fw::ev::Clicked);
      ASSERT_EQ(kFixtureRows, fw::RowCount(kPlayListPanel, kPlayListPanelBtList));
    }
    ASSERT_TRUE(services.Clear());
    answerer.Forget();
  }
  void TearDown() override {
    if (engine::IMediaEngine* engine = MediaEngine()) engine->Close();
  }

  // Chooses the row with one real left click on the BT list, its panel in front; returns once the
  // cloud play the click started has ended.
  bool ClickBtRow(int row) {
    fw::SetVisible(kPlayListPanel, kPlayListPanelObject, true);
    fw::RaiseEvent(kPlayListPanel, kPlayListPanelBtTab, fw::ev::Clicked);
    return onlinetest::ClickListRow(fw::ControlHandle(kPlayListPanel, kPlayListPanelBtList), row,
                                    [this] { return !services.Log("share").empty(); });
  }
  void ChooseRow(int row) {
    fw::SetProperty(kPlayListPanel, kPlayListPanelBtList, fw::prop::CurrentRow, row);
    fw::Event chosen;
    chosen.values[0] = row;
    fw::RaiseEvent(kPlayListPanel, kPlayListPanelBtList, fw::ev::RowChosen, chosen);
  }
  static std::string StorageBase(int n) {
    return online::NthLine(online::CurrentOnlineSettings().StorageServers, n);
  }
  // The requests of a storage server that did not come from the engine.
  std::vector<LoggedRequest> OwnRequests(int n) {
    std::vector<LoggedRequest> own;
    for (const LoggedRequest& r : services.Log("storage" + std::to_string(n)))
      if (r.agent.find("MediaEngine") == std::string::npos) own.push_back(r);
    return own;
  }
  std::vector<int> ServersWithRequests() {
    std::vector<int> servers;
    for (int n = 1; n <= 22; ++n)
      if (!services.Log("storage" + std::to_string(n)).empty()) servers.push_back(n);
    return servers;
  }
  // The methods and ranges of a server's requests that did not come from the engine, as
  // "HEAD" or "GET bytes=0-0", and the number of the file's bytes sent in reply to them.
  std::vector<std::string> OwnRequestLines(int n, long long* sent = nullptr) {
    std::vector<std::string> lines;
    for (const LoggedRequest& r : OwnRequests(n)) {
      lines.push_back(r.method + (r.range.empty() ? "" : " " + r.range));
      if (sent) *sent += r.sent;
    }
    return lines;
  }
  bool WaitForPlaying(DWORD milliseconds) {
    return guidriver::WaitFor(
        [] {
          engine::IMediaEngine* engine = MediaEngine();
          return engine && engine->GetState() == engine::kStatePlaying;
        },
        milliseconds);
  }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const DialogAnswerer::Box& box : answerer.Boxes()) texts.push_back(box.text);
    return texts;
  }
  void ClickDownload() { fw::RaiseEvent(kControlBar, kControlBarDownloadButton, fw::ev::Clicked); }
  static std::string DownloadPath(const std::string& name) { return fw::ProgramFolder() + "\\下载目录\\" + name; }

  onlinetest::Services services;
  DialogAnswerer answerer;
};

TEST_F(CloudPlayTest, PlayingARowProbesTheServersInOrderAndPlaysFromTheFirstWithTheLength) {
  ChooseRow(kHeldByServer3);

  const std::vector<LoggedRequest> share = services.Log("share");
  ASSERT_EQ(1u, share.size());
  EXPECT_EQ("POST /upload/index.php/upload_c/checkExist", share[0].method + " " + share[0].target);
  EXPECT_EQ("torrent_para={\"uin\":\"716358\",\"hash\":\"a59ff64122f4ec03e0a71fd1d0656b37ab7a1f88\",\"taskname\":"
            "\"M\",\"data\":[{\"index\":0,\"filesize\":\"1\",\"filename\":\"M.mkv\"}]}",
            share[0].body);
  const std::vector<LoggedRequest> offline = services.Log("offline");
  ASSERT_EQ(1u, offline.size());
  EXPECT_EQ("hash=" + CloudFileHash + "&filename=System", offline[0].body);
  EXPECT_EQ(std::to_string(onlinetest::ClipBytes().size()), CloudFileSize);

  // Servers 1 and 2 do not hold the file; the third reports its length and is played.
  const std::vector<std::string> cookies = services.IssuedCookies();
  ASSERT_EQ(1u, cookies.size());
  EXPECT_EQ(cookies[0], CloudPlayCookie);
  EXPECT_EQ((std::vector<int>{1, 2, 3}), ServersWithRequests());
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::vector<LoggedRequest> probes = OwnRequests(n);
    ASSERT_EQ(1u, probes.size());
    // The length comes from the reply headers: no byte of the file is sent for a probe.
    EXPECT_EQ("HEAD", probes[0].method);
    EXPECT_EQ(0, probes[0].sent);
    EXPECT_EQ(0u, probes[0].target.find("/ftn_handler/"));
    EXPECT_NE(std::string::npos, probes[0].target.find("?compressed=0&dtype=1&fname=m.mkv"));
    EXPECT_NE(std::string::npos, probes[0].cookie.find("FTN5K=" + CloudPlayCookie));
  }
  const std::string played = StorageBase(3) + OwnRequests(3)[0].target;
  EXPECT_EQ(played, CloudPlayUrl);
  EXPECT_EQ(played, fw::GetText(kMainWindow, kMainAddressBox));
  EXPECT_EQ("第01集.avi", fw::GetText(kMainWindow, kMainTitleBox));

  // The engine plays the clip from that server, sending the cookie itself.
  engine::IMediaEngine* engine = MediaEngine();
  ASSERT_NE(nullptr, engine);
  EXPECT_EQ("FTN5K=" + CloudPlayCookie, engine->GetConfig(engine::kSettingHttpCookie));
  EXPECT_EQ("第01集.avi", engine->GetConfig(engine::kSettingOsdText));
  EXPECT_TRUE(WaitForPlaying(20000));
  int engineRequests = 0;
  for (const LoggedRequest& r : services.Log("storage3"))
    if (r.agent.find("MediaEngine") != std::string::npos) {
      ++engineRequests;
      EXPECT_EQ("FTN5K=" + CloudPlayCookie, r.cookie);
    }
  EXPECT_GT(engineRequests, 0);

  EXPECT_EQ("播放", fw::GetText(kControlBar, kControlBarStateBox));
  EXPECT_TRUE(fw::IsVisible(kControlBar, kControlBarDownloadButton));
  EXPECT_FALSE(fw::IsVisible(kPlayListPanel, kPlayListPanelObject));
  EXPECT_TRUE(fw::IsVisible(kMainWindow, kMainEngine));
  EXPECT_FALSE(fw::IsVisible(kMainWindow, kMainIdleScreen));
  EXPECT_TRUE(answerer.Boxes().empty());
}

TEST_F(CloudPlayTest, FortyZerosFromTheShareServiceShowTheMessageAndProbeNothing) {
  ChooseRow(kUnavailable);
  ASSERT_TRUE(answerer.WaitForBoxes(1, 5000));
  EXPECT_EQ("提示", answerer.Boxes()[0].caption);
  EXPECT_EQ("暂时无法播放", answerer.Boxes()[0].text);
  EXPECT_EQ(fw::WindowHandle(kMessageOwnerWindow), answerer.Boxes()[0].owner);
  EXPECT_EQ(std::string(40, '0'), CloudFileHash);
  EXPECT_TRUE(ServersWithRequests().empty());
}

TEST_F(CloudPlayTest, AFileNoServerHoldsShowsTheMessageAndTheVideoThatPlaysKeepsItsTexts) {
  ChooseRow(kHeldByServer3);
  ASSERT_TRUE(WaitForPlaying(20000));
  const std::string url = CloudPlayUrl, address = fw::GetText(kMainWindow, kMainAddressBox);
  ASSERT_EQ("第01集.avi", fw::GetText(kMainWindow, kMainTitleBox));
  ASSERT_TRUE(fw::IsVisible(kControlBar, kControlBarDownloadButton));
  fw::SetVisible(kPlayListPanel, kPlayListPanelObject, true);
  ASSERT_TRUE(services.Clear());

  ChooseRow(kHeldByNone);
  for (int n = 1; n <= 22; ++n) EXPECT_EQ((std::vector<std::string>{"HEAD"}), OwnRequestLines(n)) << n;
  ASSERT_TRUE(answerer.WaitForBoxes(1, 5000));
  ASSERT_EQ(1u, answerer.Boxes().size());
  EXPECT_EQ("提示", answerer.Boxes()[0].caption);
  EXPECT_EQ("暂时无法播放", answerer.Boxes()[0].text);
  EXPECT_EQ(fw::WindowHandle(kMessageOwnerWindow), answerer.Boxes()[0].owner);

  // The first file plays on, and everything still names it.
  engine::IMediaEngine* engine = MediaEngine();
  EXPECT_EQ(engine::kStatePlaying, engine->GetState());
  EXPECT_EQ(url, CloudPlayUrl);
  EXPECT_EQ(address, fw::GetText(kMainWindow, kMainAddressBox));
  EXPECT_EQ("第01集.avi", fw::GetText(kMainWindow, kMainTitleBox));
  EXPECT_EQ("第01集.avi", engine->GetConfig(engine::kSettingOsdText));
  EXPECT_EQ("播放", fw::GetText(kControlBar, kControlBarStateBox));
  EXPECT_TRUE(fw::IsVisible(kControlBar, kControlBarDownloadButton));
  EXPECT_TRUE(fw::IsVisible(kPlayListPanel, kPlayListPanelObject));
}

TEST_F(CloudPlayTest, AServerThatAnswersHeadWronglyIsAskedForOneByte) {
  const struct {
    const char* what;
    int headStatus;     // 0: HEAD is answered as it should be
    bool ignoresRange;  // the one-byte range is answered with the whole file
    std::vector<std::string> probes;
  } cases[] = {
      {"HEAD answered", 0, false, {"HEAD"}},
      {"HEAD refused", 405, false, {"HEAD", "GET bytes=0-0"}},
      {"HEAD answered without a length", 200, false, {"HEAD", "GET bytes=0-0"}},
      {"HEAD refused and the range ignored", 405, true, {"HEAD", "GET bytes=0-0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(services.Clear());
    if (c.headStatus) {
      ASSERT_TRUE(services.Fault("storage3", "head", c.headStatus));
    }
    if (c.ignoresRange) {
      ASSERT_TRUE(services.Fault("storage3", "ignore_range"));
    }
    fw::SetText(kMainWindow, kMainTitleBox, "");
    ChooseRow(kHeldByServer3);
    long long sent = 0;
    EXPECT_EQ(c.probes, OwnRequestLines(3, &sent));
    // One byte at most, unless the server sends the whole file whatever is asked.
    if (!c.ignoresRange) {
      EXPECT_LE(sent, 1);
    }
    EXPECT_EQ((std::vector<std::string>{"HEAD"}), OwnRequestLines(1));
    EXPECT_EQ(StorageBase(3), CloudPlayUrl.substr(0, StorageBase(3).size()));
    EXPECT_EQ("第01集.avi", fw::GetText(kMainWindow, kMainTitleBox));
    MediaEngine()->Close();
  }
  EXPECT_TRUE(answerer.Boxes().empty());
}

TEST_F(CloudPlayTest, ASilentServerIsGivenUpAfterItsTime) {
  // The first server takes the request and answers nothing for half a minute.
  ASSERT_TRUE(services.Fault("storage1", "silent", 30000));
  const DWORD start = GetTickCount();
  ChooseRow(kHeldByServer3);
  const DWORD took = GetTickCount() - start;
  EXPECT_GE(took, online::kDefaultProbeTimeoutMs - 100);
  EXPECT_LT(took, online::kDefaultProbeTimeoutMs + 10000);
  EXPECT_EQ(StorageBase(3), CloudPlayUrl.substr(0, StorageBase(3).size()));
  EXPECT_EQ("第01集.avi", fw::GetText(kMainWindow, kMainTitleBox));
}

TEST_F(CloudPlayTest, TheProbeLearnsTheLengthOfAFiveGigabyteFileWithoutItsBody) {
  // A cloud play of the large file leaves its access cookie in the system's store.
  ChooseRow(kLarge);
  ASSERT_EQ(StorageBase(kLargeHolder), CloudPlayUrl.substr(0, StorageBase(kLargeHolder).size()));
  MediaEngine()->Close();
  const std::string url = CloudPlayUrl;
  const struct {
    const char* what;
    int headStatus;
    std::vector<std::string> requests;
  } cases[] = {
      {"HEAD answered", 0, {"HEAD"}},
      {"HEAD refused", 405, {"HEAD", "GET bytes=0-0"}},
      {"HEAD answered without a length", 200, {"HEAD", "GET bytes=0-0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(services.Clear());
    if (c.headStatus) {
      ASSERT_TRUE(services.Fault("storage4", "head", c.headStatus));
    }
    // The probe gives up when the headers take longer than its time-out: a length returned
    // came with the headers.
    EXPECT_EQ(onlinetest::kLargeFileSize, online::RemoteContentLength(url));
    long long sent = 0;
    EXPECT_EQ(c.requests, OwnRequestLines(kLargeHolder, &sent));
    EXPECT_LE(sent, 1);
  }
}

TEST_F(CloudPlayTest, AFiveGigabyteRowPlaysAfterOneLeftClickAndSeeksThroughRanges) {
  const DWORD start = GetTickCount();
  ASSERT_TRUE(ClickBtRow(kLarge));
  EXPECT_EQ("第05集.mkv", fw::GetText(kMainWindow, kMainTitleBox));
  EXPECT_EQ(std::to_string(onlinetest::kLargeFileSize), CloudFileSize);
  EXPECT_EQ(1u, services.Log("share").size()) << "one click chooses the row once";
  long long probeBytes = 0;
  for (int n = 1; n <= kLargeHolder; ++n) EXPECT_EQ((std::vector<std::string>{"HEAD"}), OwnRequestLines(n, &probeBytes));
  EXPECT_EQ(0, probeBytes);
  ASSERT_TRUE(WaitForPlaying(30000));
  const DWORD playing = GetTickCount() - start;
  RecordProperty("click_to_playing_ms", int(playing));
  printf("the 5 GiB row plays %lu ms after the click\n", playing);
  EXPECT_LT(playing, 15000u);

  // The engine knows the whole length of the video (an hour or so), read from the file's head
  // and index, not from its body.
  engine::IMediaEngine* engine = MediaEngine();
  ASSERT_TRUE(guidriver::WaitFor([engine] { return engine->GetDuration() > 0; }, 10000));
  const long duration = engine->GetDuration();
  EXPECT_GT(duration, 3000 * 1000L);

  // Seeking to 90% plays from there, from ranges near that place in the file.
  const long target = duration / 10 * 9;
  engine->SetPosition(target);
  EXPECT_TRUE(guidriver::WaitFor(
      [engine, target] { return engine->GetState() == engine::kStatePlaying && engine->GetPosition() > target + 2000; },
      30000))
      << "position " << engine->GetPosition() << " of " << duration;
  EXPECT_LT(engine->GetPosition(), target + 60000);
  // (The file's index lies in its last bytes, read at the start: a range near 90% is the seek's.)
  long long sent = 0;
  int nearTarget = 0;
  for (const LoggedRequest& r : services.Log("storage" + std::to_string(kLargeHolder))) {
    sent += r.sent;
    const long long from = r.range.compare(0, 6, "bytes=") == 0 ? atoll(r.range.c_str() + 6) : -1;
    if (from > onlinetest::kLargeFileSize / 100 * 85 && from < onlinetest::kLargeFileSize / 100 * 95) ++nearTarget;
  }
  EXPECT_GT(nearTarget, 0);
  EXPECT_LT(sent, 256LL << 20) << "only the parts played are read";
}

TEST_F(CloudPlayTest, NoChosenRowAsksForAVideo) {
  ChooseRow(-1);
  ASSERT_TRUE(answerer.WaitForBoxes(1, 5000));
  EXPECT_EQ("提示信息", answerer.Boxes()[0].caption);
  EXPECT_EQ("请添加视频后再试", answerer.Boxes()[0].text);
  EXPECT_TRUE(services.Log("share").empty());
}

TEST_F(CloudPlayTest, PreviousAndNextMoveThroughTheList) {
  const struct {
    const char* what;
    int startRow;
    fw::ControlId button;
    int rowAfter;
    const char* title;  // nullptr: no row is left, the player asks for a video
  } steps[] = {
      {"next from the first", 0, kControlBarNextButton, 1, "第02集.avi"},
      {"previous from the second", 1, kControlBarPreviousButton, 0, "第01集.avi"},
      {"previous from the first", 0, kControlBarPreviousButton, -1, nullptr},
      {"next from the last", kFixtureRows - 1, kControlBarNextButton, -1, nullptr},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(services.Clear());
    answerer.Forget();
    fw::SetText(kMainWindow, kMainTitleBox, "");
    fw::SetProperty(kPlayListPanel, kPlayListPanelBtList, fw::prop::CurrentRow, step.startRow);
    fw::RaiseEvent(kControlBar, step.button, fw::ev::Clicked);
    EXPECT_EQ(step.rowAfter, fw::GetProperty(kPlayListPanel, kPlayListPanelBtList, fw::prop::CurrentRow));
    if (step.title) {
      EXPECT_EQ(step.title, fw::GetText(kMainWindow, kMainTitleBox));
      EXPECT_EQ(1u, services.Log("share").size());
      EXPECT_TRUE(answerer.Boxes().empty());
    } else {
      ASSERT_TRUE(answerer.WaitForBoxes(1, 5000));
      EXPECT_EQ("请添加视频后再试", answerer.Boxes()[0].text);
      EXPECT_TRUE(services.Log("share").empty());
    }
  }
}

TEST_F(CloudPlayTest, DownloadFreshThenInterruptedAndResumed) {
  const std::string clip = onlinetest::ClipBytes();
  ASSERT_GT(clip.size(), 200000u);
  const std::string target = DownloadPath("第01集.avi");
  DeleteFileA(target.c_str());
  DeleteFileA((target + ".tmp").c_str());
  ChooseRow(kHeldByServer3);
  ASSERT_EQ("第01集.avi", fw::GetText(kMainWindow, kMainTitleBox));

  ClickDownload();
  EXPECT_EQ((std::vector<std::string>{kDownloadFolderNotice, kDownloadDone}), BoxTexts());
  EXPECT_TRUE(testsupport::ReadWholeFile(target) == clip);
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((target + ".tmp").c_str()));
  EXPECT_EQ(0, fw::GetProperty(kControlBar, kControlBarDownloadProgress, fw::prop::ProgressPosition));
  EXPECT_FALSE(fw::IsVisible(kControlBar, kControlBarDownloadProgress));
  EXPECT_FALSE(fw::IsVisible(kControlBar, kControlBarDownloadButton));
  std::vector<LoggedRequest> own = OwnRequests(3);
  ASSERT_FALSE(own.empty());
  EXPECT_EQ("", own.back().range);
  EXPECT_EQ(0u, own.back().agent.find(kDownloaderAgent)) << own.back().agent;

  // The connection breaks half way: the partial file stays, the bar shows how far it got.
  ASSERT_TRUE(DeleteFileA(target.c_str()));
  fw::SetVisible(kControlBar, kControlBarDownloadButton, true);
  ASSERT_TRUE(services.Clear());
  answerer.Forget();
  ASSERT_TRUE(services.Fault("storage3", "reset_after", 250000, kDownloaderAgent));
  ClickDownload();
  EXPECT_EQ((std::vector<std::string>{kDownloadFolderNotice, "读文件出错!", kDownloadFailed}), BoxTexts());
  const std::string partial = testsupport::ReadWholeFile(target + ".tmp");
  ASSERT_GT(partial.size(), 0u);
  ASSERT_LT(partial.size(), clip.size());
  EXPECT_TRUE(partial == clip.substr(0, partial.size()));
  EXPECT_EQ(int(double(partial.size()) / double(clip.size()) * 100),
            fw::GetProperty(kControlBar, kControlBarDownloadProgress, fw::prop::ProgressPosition));
  EXPECT_TRUE(fw::IsVisible(kControlBar, kControlBarDownloadProgress));
  EXPECT_TRUE(fw::IsVisible(kControlBar, kControlBarDownloadButton));

  // The next click continues from the partial file's size.
  ASSERT_TRUE(services.Clear());
  answerer.Forget();
  ClickDownload();
  EXPECT_EQ((std::vector<std::string>{kDownloadFolderNotice, kDownloadDone}), BoxTexts());
  own = OwnRequests(3);
  ASSERT_FALSE(own.empty());
  EXPECT_EQ("bytes=" + std::to_string(partial.size()) + "-", own.back().range);
  EXPECT_TRUE(testsupport::ReadWholeFile(target) == clip);
}

TEST_F(CloudPlayTest, DownloadRefusedOrAnsweredWithoutTheRange) {
  const std::string clip = onlinetest::ClipBytes();
  const std::string target = DownloadPath("第02集.avi");
  DeleteFileA(target.c_str());
  DeleteFileA((target + ".tmp").c_str());
  ChooseRow(kHeldByServer1);
  ASSERT_EQ("第02集.avi", fw::GetText(kMainWindow, kMainTitleBox));

  // A 404 creates no partial file.
  ASSERT_TRUE(services.Fault("storage1", "status", 404, kDownloaderAgent));
  ClickDownload();
  EXPECT_EQ((std::vector<std::string>{kDownloadFolderNotice, "不能打开该URL!", kDownloadFailed}), BoxTexts());
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((target + ".tmp").c_str()));

  // A server that sends the whole file again: the partial bytes are replaced, not appended to.
  ASSERT_TRUE(services.Clear());
  answerer.Forget();
  ASSERT_TRUE(testsupport::WriteWholeFile(target + ".tmp", std::string(1000, 'x')));
  ASSERT_TRUE(services.Fault("storage1", "ignore_range", 0, kDownloaderAgent));
  ClickDownload();
  EXPECT_EQ((std::vector<std::string>{kDownloadFolderNotice, kDownloadDone}), BoxTexts());
  EXPECT_EQ("bytes=1000-", OwnRequests(1).back().range);
  EXPECT_TRUE(testsupport::ReadWholeFile(target) == clip);
}

TEST_F(CloudPlayTest, HostileFileNameIsSavedAsAPlainNameInTheDownloadFolder) {
  const std::string target = DownloadPath("危险.avi");
  const std::string outside = fw::ProgramFolder() + "\\..\\..\\危险.avi";
  DeleteFileA(target.c_str());
  ChooseRow(kHostileName);
  ASSERT_EQ("..\\..\\危险.avi", fw::GetText(kMainWindow, kMainTitleBox));
  ClickDownload();
  EXPECT_EQ((std::vector<std::string>{kDownloadFolderNotice, kDownloadDone}), BoxTexts());
  EXPECT_TRUE(testsupport::ReadWholeFile(target) == onlinetest::ClipBytes());
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(outside.c_str()));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((outside + ".tmp").c_str()));
}

}  // namespace
