// update.exe against the local update server, with a stand-in player running from the program
// folder: each description variant and each way the download can go, by the boxes the updater
// shows, whether and when the player is stopped, what ends up in the program folder, whether the
// new player starts, what was asked of the server, and the one run of the exit routine.
//
// The updater is update_probe.exe (update.exe recording its exit routine) copied as update.exe into
// a program folder of its own, with Vantiro.exe (the stand-in, running), config.ini and the
// settings; it is started from another current folder, which holds a decoy Vantiro.exe.
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_driver.h"
#include "skinned_box_checks.h"
#include "test_support.h"
#include "update_server_control.h"

namespace {

constexpr DWORD kStartMs = 20000;
constexpr DWORD kBoxMs = 30000;
constexpr DWORD kEndMs = 20000;
constexpr DWORD kStaysMs = 1500;

constexpr char kInstalledVersion[] = "1.0.1.6";
constexpr char kNewerVersion[] = "1.0.1.7";
constexpr char kStandInClass[] = "VantiroPlayerStandIn";
constexpr char kWindowTitle[] = "软件更新";
constexpr char kDownloadTitle[] = "软件自动更新";
// A port nothing listens on: the connection is refused.
constexpr char kUnreachableServer[] = "http://127.0.0.1:1";

constexpr char kConnectionFailed[] = " 更新服务器连接失败请重试！    \r\nBY:Orvelle";
constexpr char kFullPackage[] = "有重大更新！！请去官方网站下载完整版\r\nBY:Orvelle";
constexpr char kUpdated[] = "更新完成！是否启动新程序！\r\n选择是启动新程序\r\n选择否关闭退出程序\r\n   BY:Orvelle";
constexpr char kFailed[] = "更新出错，请重新更新！\r\n BY:Orvelle";
constexpr char kUrlNotOpened[] = "不能打开该URL!";
constexpr char kReadFailed[] = "读文件出错!";

// Control identifiers of UpdateWindow (the framework makes them the controls' window identifiers).
constexpr DWORD kProgressBar = 0x16011112;
constexpr DWORD kSizeLabel = 0x16013E29;
constexpr DWORD kDoneLabel = 0x16013E28;
constexpr DWORD kSpeedLabel = 0x16013E27;
constexpr DWORD kAddressLabel = 0x16013E25;
constexpr DWORD kInfoBox = 0x16011118;
constexpr DWORD kInstalledVersionBox = 0x16014F89;

constexpr char kMessageCaption[] = "提示信息";
constexpr BYTE kFadedInAlpha = 250;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Whether a process of the program file `path`, other than the process `known`, runs.
bool AnotherProcessOf(const std::string& path, DWORD known) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return true;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  bool found = false;
  for (BOOL more = Process32First(snapshot, &entry); more && !found; more = Process32Next(snapshot, &entry)) {
    if (entry.th32ProcessID == known) continue;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
    if (!process) continue;
    char image[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    found = QueryFullProcessImageNameA(process, 0, image, &size) && lstrcmpiA(image, path.c_str()) == 0;
    CloseHandle(process);
  }
  CloseHandle(snapshot);
  return found;
}

// The download's own failures come in the framework's plain box; the updater's messages in the
// skinned one.
bool IsPlainBoxText(const std::string& text) { return text == kUrlNotOpened || text == kReadFailed; }

using testsupport::LayeredAlpha;

// What is missing of the skin on an open box of the updater; empty when it is all there.
std::string SkinnedFaults(HWND box) {
  std::string faults;
  if (guidriver::ReadText(box) != kMessageCaption) faults += "caption \"" + guidriver::ReadText(box) + "\"; ";
  return faults + testsupport::SkinnedBoxFaults(box);
}

std::string Fixture(const char* name) {
  return testsupport::BuildPath((std::string("tests/updater/fixtures/") + name).c_str());
}

std::string FixtureBytes(const char* name) { return testsupport::ReadWholeFile(Fixture(name)); }

std::string TrustedThumbprint() {
  const std::string text = FixtureBytes("thumbprints.txt");
  const size_t at = text.find("trusted=");
  return at == std::string::npos ? std::string() : text.substr(at + 8, 40);
}

std::string ProgramAddress() { return updateserver::Address() + "/Vantiro.exe"; }

struct Flags {
  const char* automatic;
  const char* fullPackage;
};

std::string Description(const std::string& version, const std::string& address, Flags flags) {
  std::string text = "[版本]" + version + "[/版本]\r\n";
  if (!address.empty()) text += "[地址]" + address + "[/地址]\r\n";
  return text + "[日介绍]修正播放问题[/日介绍][完整]" + updateserver::Address() + "/setup.exe[/完整]\r\n[自动]" +
         flags.automatic + "[/自动][是否完整]" + flags.fullPackage +
         "[/是否完整]\r\n[文件名]Vantiro[/文件名][当前版本]" + kInstalledVersion + "[/当前版本][mal]Or&nbsp;velle[/mal]\r\n";
}

std::string AutomaticUpdate() { return Description(kNewerVersion, ProgramAddress(), {"真", "假"}); }

// The program requests the server had: their Range headers ("" for none), in order.
std::vector<std::string> ProgramRanges() {
  std::vector<std::string> ranges;
  for (const std::string& line : updateserver::RequestLog()) {
    std::vector<std::string> fields;
    size_t begin = 0;
    for (size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1)
      fields.push_back(line.substr(begin, tab - begin));
    fields.push_back(line.substr(begin));
    if (fields.size() > 3 && fields[1] == "/Vantiro.exe") ranges.push_back(fields[3]);
  }
  return ranges;
}

// Ends every stand-in player that still runs (the old one, a new one the updater started).
BOOL CALLBACK EndStandIn(HWND window, LPARAM) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, kStandInClass) != 0) return TRUE;
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }
  return TRUE;
}

class UpdaterRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(updateserver::Address(), "") << "run beside the update server (online_services.py run)";
    program_ = testsupport::MakeTempFolder("updater_program");
    current_ = testsupport::MakeTempFolder("updater_current");
    ASSERT_FALSE(program_.empty());
    ASSERT_FALSE(current_.empty());
    oldPlayer_ = FixtureBytes("unsigned.exe");
    newPlayer_ = FixtureBytes("signed.exe");
    ASSERT_FALSE(oldPlayer_.empty());
    ASSERT_FALSE(newPlayer_.empty());
    ASSERT_EQ(TrustedThumbprint().size(), 40u);
    ASSERT_TRUE(CopyFileA(testsupport::BuildPath("tests/updater/update_probe.exe").c_str(), Updater().c_str(), FALSE));
    ASSERT_TRUE(testsupport::WriteWholeFile(Player(), oldPlayer_));
    ASSERT_TRUE(testsupport::WriteWholeFile(current_ + "\\Vantiro.exe", oldPlayer_));
    ASSERT_TRUE(testsupport::WriteWholeFile(program_ + "\\config.ini",
                                            std::string("[配置]\r\n当前版本号=") + kInstalledVersion + "\r\n"));
    WriteSettings(updateserver::Address(), TrustedThumbprint());
    ASSERT_TRUE(updateserver::ServeProgram(newPlayer_));
    ASSERT_TRUE(updateserver::ClearLog());
  }

  void TearDown() override {
    updater_.Terminate();
    updater_.WaitForExit(5000);
    EnumWindows(EndStandIn, 0);
    player_.WaitForExit(5000);
    updateserver::ServeDefaultDescription();
    updateserver::ServeProgram("");
    updateserver::ClearLog();
    testsupport::RemoveFolderTree(program_);
    testsupport::RemoveFolderTree(current_);
  }

  void WriteSettings(const std::string& server, const std::string& thumbprint) {
    ASSERT_TRUE(updateserver::WritePlayerSettings(program_, server,
                                                  "[update]\r\nPublisherThumbprint=" + thumbprint + "\r\n"));
  }

  std::string Updater() const { return program_ + "\\update.exe"; }
  std::string Player() const { return program_ + "\\Vantiro.exe"; }
  std::string Partial() const { return Player() + ".tmp"; }

  // The old player runs from the program folder (its start record is removed once it is up).
  void StartPlayer() {
    ASSERT_TRUE(player_.Start(Player(), "", program_));
    ASSERT_NE(player_.WaitForWindow("Vantiro", kStartMs, kStandInClass), nullptr);
    ASSERT_TRUE(DeleteFileA((Player() + ".started").c_str()));
  }

  void StartUpdater() { ASSERT_TRUE(updater_.Start(Updater(), "", current_)); }

  // The next box of the updater with this text (other boxes of it are reported), skinned or plain
  // as its kind is, once it is fully shown; nullptr when none came in time.
  HWND WaitForBox(const std::string& text) {
    HWND box = nullptr;
    std::string shown;
    guidriver::WaitFor(
        [&] {
          box = guidriver::FindTopWindow(updater_.pid(), nullptr, "#32770");
          if (!box || !IsWindowVisible(box)) return false;
          shown = guidriver::MessageBoxText(box);
          return !shown.empty();
        },
        kBoxMs);
    EXPECT_EQ(shown, text);
    if (shown != text) return nullptr;
    if (IsPlainBoxText(text)) {
      EXPECT_FALSE(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_LAYERED) << text << ": not the plain box";
    } else {
      EXPECT_TRUE(guidriver::WaitFor([&] { return LayeredAlpha(box) == kFadedInAlpha; }, kBoxMs))
          << text << ": not faded in";
      EXPECT_EQ(SkinnedFaults(box), "") << text;
    }
    return box;
  }

  void Answer(HWND box, int button) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(guidriver::AnswerMessageBox(box, button));
    ASSERT_TRUE(guidriver::WaitFor([&] { return !IsWindow(box); }, kBoxMs));
  }

  void AnswerBox(const std::string& text, int button) { Answer(WaitForBox(text), button); }

  HWND UpdateWindow() const {
    HWND window = guidriver::FindTopWindow(updater_.pid(), kWindowTitle);
    return window ? window : guidriver::FindTopWindow(updater_.pid(), kDownloadTitle);
  }

  void ExpectEnds() {
    DWORD code = 1234;
    ASSERT_TRUE(updater_.WaitForExit(kEndMs, &code));
    EXPECT_EQ(code, 0u);
  }

  // The exit routine ran once and released everything; `before` is what it found of the download.
  void ExpectOneExit(const std::string& before) {
    const std::string exits = testsupport::ReadWholeFile(Updater() + ".exits");
    EXPECT_EQ(exits, "before " + before + "|skin=1|table=1 after skin=0|table=0|dcs=0|texts=0\n");
  }
  std::string DownloadState() const {
    return "url=" + ProgramAddress() + "|name=Vantiro.exe|target=" + Player();
  }

  void ExpectPlayerUntouched() {
    EXPECT_TRUE(player_.Running()) << "the player was stopped";
    EXPECT_FALSE(Exists(Player() + ".closed"));
    EXPECT_EQ(testsupport::ReadWholeFile(Player()), oldPlayer_) << "the player's program changed";
  }

  void ExpectNewPlayerInPlace() {
    DWORD code = 1234;
    EXPECT_TRUE(player_.WaitForExit(0, &code)) << "the old player still runs";
    EXPECT_EQ(testsupport::ReadWholeFile(Player()), newPlayer_);
    EXPECT_FALSE(Exists(Partial()));
  }

  // Whether the new player started, by its full path from the program folder; the current
  // folder's Vantiro.exe never runs.
  void ExpectNewPlayerStarted(bool started) {
    const std::string record = Player() + ".started";
    if (started) {
      ASSERT_TRUE(guidriver::WaitFor([&] { return Exists(record); }, kEndMs));
      EXPECT_EQ(testsupport::ReadWholeFile(record), "\n" + program_ + "\n" + Player() + "\n");
      EXPECT_TRUE(AnotherProcessOf(Player(), player_.pid())) << "the stand-in stays until asked to close";
    } else {
      // The updater has ended, so a player it started exists by now: the stand-in writes its
      // record as it starts and then stays until asked to close.
      EXPECT_FALSE(AnotherProcessOf(Player(), player_.pid())) << "a player started by the updater runs";
      EXPECT_FALSE(Exists(record));
    }
    EXPECT_FALSE(Exists(current_ + "\\Vantiro.exe.started"));
  }

  std::string program_, current_;
  std::string oldPlayer_, newPlayer_;
  guidriver::Program player_, updater_;
};

// ---- The decision ----

struct EndCase {
  const char* name;
  std::string (*description)();
  bool unreachable;
  std::vector<std::string> boxes;  // each answered with OK
};

class UpdaterEnds : public UpdaterRun, public ::testing::WithParamInterface<EndCase> {};

TEST_P(UpdaterEnds, WithoutTouchingThePlayer) {
  const EndCase& c = GetParam();
  SCOPED_TRACE(c.name);
  if (c.unreachable) WriteSettings(kUnreachableServer, TrustedThumbprint());
  ASSERT_TRUE(updateserver::ServeDescription(c.description()));
  StartPlayer();
  StartUpdater();
  for (const std::string& text : c.boxes) AnswerBox(text, IDOK);
  ExpectEnds();
  EXPECT_EQ(guidriver::FindTopWindow(updater_.pid(), nullptr, "#32770"), nullptr);
  ExpectPlayerUntouched();
  EXPECT_TRUE(ProgramRanges().empty()) << "the program was downloaded";
  EXPECT_FALSE(Exists(Partial()));
  ExpectOneExit("url=|name=|target=");
}

std::vector<EndCase> EndCases() {
  return {
      {"an unreachable server: the connection message", [] { return AutomaticUpdate(); }, true,
       {kConnectionFailed}},
      {"a description without [地址] (an error page): the connection message",
       [] { return Description(kNewerVersion, "", {"真", "假"}); }, false, {kConnectionFailed}},
      {"equal versions: the end at once, whatever the flags say",
       [] { return Description(kInstalledVersion, ProgramAddress(), {"真", "真"}); }, false, {}},
      {"a full package without an automatic update: its message",
       [] { return Description(kNewerVersion, ProgramAddress(), {"假", "真"}); }, false, {kFullPackage}},
  };
}

INSTANTIATE_TEST_SUITE_P(Decisions, UpdaterEnds, ::testing::ValuesIn(EndCases()),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(UpdaterRun, WithoutAnAutomaticUpdateTheWindowStaysWithItsInformation) {
  ASSERT_TRUE(updateserver::ServeDescription(Description(kNewerVersion, ProgramAddress(), {"假", "假"})));
  StartPlayer();
  StartUpdater();
  HWND window = nullptr;
  ASSERT_TRUE(guidriver::WaitFor([&] { return (window = UpdateWindow()) && IsWindowVisible(window); }, kStartMs));
  // The description read and shown is where the updater decides; from then on it stays, with no
  // message and no download.
  const std::string expectedInfo =
      "------------------------文件版本信息-----------------------\r\n文件名称：Vantiro.exe | 当前版本：" +
      std::string(kInstalledVersion) + " | 最新版本：" + kNewerVersion +
      "\r\n------------------------ 更新日志 ------------------------\r\n修正播放问题\r\n"
      "更新地址-----------------------\r\n" +
      ProgramAddress() + "\r\n作者: Orvelle";
  HWND infoBox = guidriver::FindChildById(window, kInfoBox);
  EXPECT_TRUE(guidriver::WaitFor([&] { return guidriver::ReadText(infoBox) == expectedInfo; }, kStartMs))
      << guidriver::ReadText(infoBox);
  EXPECT_TRUE(testsupport::HoldsFor(
      [&] { return updater_.Running() && !guidriver::FindTopWindow(updater_.pid(), nullptr, "#32770"); }, kStaysMs))
      << "the updater ended or showed a message";
  EXPECT_TRUE(ProgramRanges().empty());
  // Dressed by the skin: its region is a rounded rectangle.
  RECT frame{};
  GetWindowRect(window, &frame);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(window, region), ERROR) << "the window is not skinned";
  EXPECT_FALSE(PtInRegion(region, 0, 0));
  EXPECT_TRUE(PtInRegion(region, (frame.right - frame.left) / 2, 0));
  DeleteObject(region);
  EXPECT_EQ(guidriver::ReadText(guidriver::FindChildById(window, kAddressLabel)), ProgramAddress());
  EXPECT_EQ(guidriver::ReadText(guidriver::FindChildById(window, kInstalledVersionBox)), kInstalledVersion);

  // The user closes it: the updater ends.
  PostMessageA(window, WM_CLOSE, 0, 0);
  ExpectEnds();
  ExpectPlayerUntouched();
  ExpectOneExit("url=|name=|target=");
}

TEST_F(UpdaterRun, TheFullPackageMessageEndsTheUpdaterDuringTheDownload) {
  ASSERT_TRUE(updateserver::ServeDescription(Description(kNewerVersion, ProgramAddress(), {"真", "真"})));
  // The program is slow to come: the download is still under way when the message is answered.
  ASSERT_TRUE(updateserver::AddFault("kind=silent&ms=15000"));
  StartPlayer();
  StartUpdater();
  HWND box = WaitForBox(kFullPackage);
  ASSERT_TRUE(guidriver::WaitFor([] { return !ProgramRanges().empty(); }, kBoxMs)) << "no download started";
  Answer(box, IDOK);
  ExpectEnds();
  ExpectPlayerUntouched();
  ExpectOneExit(DownloadState());
}

// ---- The download ----

struct DownloadCase {
  const char* name;
  const char* program;           // the fixture the server sends
  int partialBytes;              // the start of the new program already in Vantiro.exe.tmp; -1: none
  std::vector<std::string> faults;
  std::string range;             // the Range of the program request ("" for none)
  bool stubbornPlayer;           // the player refuses to close
  bool trustNobody;              // no publisher in the settings
};

class UpdaterDownload : public UpdaterRun, public ::testing::WithParamInterface<DownloadCase> {
 protected:
  void Prepare(const DownloadCase& c) {
    ASSERT_TRUE(updateserver::ServeDescription(AutomaticUpdate()));
    ASSERT_TRUE(updateserver::ServeProgram(FixtureBytes(c.program)));
    for (const std::string& fault : c.faults) ASSERT_TRUE(updateserver::AddFault(fault));
    if (c.partialBytes >= 0) {
      ASSERT_TRUE(testsupport::WriteWholeFile(Partial(), newPlayer_.substr(0, size_t(c.partialBytes))));
    }
    if (c.stubbornPlayer) {
      ASSERT_TRUE(testsupport::WriteWholeFile(Player() + ".stubborn", "1"));
    }
    if (c.trustNobody) WriteSettings(updateserver::Address(), "");
  }
};

class UpdaterInstalls : public UpdaterDownload {};

// The progress as the update window shows it at the end of the download.
void ExpectFinalProgress(HWND window, size_t size) {
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(guidriver::ReadText(window), kDownloadTitle);
  EXPECT_EQ(SendMessageA(guidriver::FindChildById(window, kProgressBar), PBM_GETPOS, 0, 0), 100);
  char kb[64];
  snprintf(kb, sizeof kb, "%.2f", size / 1024.0);
  std::string figure = kb;
  while (figure.back() == '0') figure.pop_back();
  if (figure.back() == '.') figure.pop_back();
  EXPECT_EQ(guidriver::ReadText(guidriver::FindChildById(window, kSizeLabel)),
            "Vantiro      |      文件大小:" + figure + "KB\r\n");
  const std::string done = guidriver::ReadText(guidriver::FindChildById(window, kDoneLabel));
  EXPECT_EQ(done.substr(0, figure.size() + 2 + 11), figure + "KB           ");
  EXPECT_NE(done.find("|      所用时间:"), std::string::npos) << done;
  const std::string speed = guidriver::ReadText(guidriver::FindChildById(window, kSpeedLabel));
  EXPECT_NE(speed.find("KB/s        |       剩余时间:0时0分0秒"), std::string::npos) << speed;
  EXPECT_EQ(guidriver::ReadText(guidriver::FindChildById(window, kAddressLabel)), ProgramAddress());
}

TEST_P(UpdaterInstalls, TheNewPlayerOnYes) {
  const DownloadCase& c = GetParam();
  SCOPED_TRACE(c.name);
  Prepare(c);
  StartPlayer();
  StartUpdater();
  HWND box = WaitForBox(kUpdated);
  ASSERT_NE(box, nullptr);
  ExpectNewPlayerInPlace();
  ExpectFinalProgress(UpdateWindow(), newPlayer_.size());
  if (!c.stubbornPlayer) {
    EXPECT_TRUE(Exists(Player() + ".closed")) << "the player was not asked to close";
  }
  EXPECT_EQ(ProgramRanges(), std::vector<std::string>{c.range});
  Answer(box, IDYES);
  ExpectNewPlayerStarted(true);
  ExpectEnds();
  ExpectOneExit(DownloadState());
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, UpdaterInstalls,
    ::testing::Values(DownloadCase{"a fresh download", "signed.exe", -1, {}, "", false, false},
                      DownloadCase{"a partial file is continued", "signed.exe", 100000, {}, "bytes=100000-", false,
                                   false},
                      DownloadCase{"a partial file of 0 bytes: a range from byte 0", "signed.exe", 0, {}, "bytes=0-",
                                   false, false},
                      DownloadCase{"a server that ignores the range sends the whole program again", "signed.exe",
                                   100000, {"kind=ignore_range"}, "bytes=100000-", false, false},
                      DownloadCase{"a player that refuses to close is terminated", "signed.exe", -1, {}, "", true,
                                   false}),
    [](const ::testing::TestParamInfo<DownloadCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(UpdaterRun, NoLeavesTheNewPlayerInPlaceWithoutStartingIt) {
  ASSERT_TRUE(updateserver::ServeDescription(AutomaticUpdate()));
  StartPlayer();
  StartUpdater();
  AnswerBox(kUpdated, IDNO);
  ExpectEnds();
  ExpectNewPlayerInPlace();
  ExpectNewPlayerStarted(false);
  ExpectOneExit(DownloadState());
}

struct RefusedCase {
  DownloadCase download;
  std::vector<std::string> boxes;  // in order, each answered with OK
  bool partialKept;                // Vantiro.exe.tmp stays for the next run
};

class UpdaterFails : public UpdaterRun, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(UpdaterFails, ThePlayerIsUntouched) {
  const RefusedCase& r = GetParam();
  const DownloadCase& c = r.download;
  SCOPED_TRACE(c.name);
  ASSERT_TRUE(updateserver::ServeDescription(AutomaticUpdate()));
  ASSERT_TRUE(updateserver::ServeProgram(FixtureBytes(c.program)));
  for (const std::string& fault : c.faults) ASSERT_TRUE(updateserver::AddFault(fault));
  if (c.trustNobody) WriteSettings(updateserver::Address(), "");
  StartPlayer();
  StartUpdater();
  for (const std::string& text : r.boxes) AnswerBox(text, IDOK);
  ExpectEnds();
  ExpectPlayerUntouched();
  EXPECT_EQ(Exists(Partial()), r.partialKept);
  if (r.partialKept) {
    const size_t kept = testsupport::ReadWholeFile(Partial()).size();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, newPlayer_.size());
    EXPECT_EQ(testsupport::ReadWholeFile(Partial()), newPlayer_.substr(0, kept));
  }
  EXPECT_EQ(ProgramRanges(), std::vector<std::string>{c.range});
  ExpectNewPlayerStarted(false);
  ExpectOneExit(DownloadState());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, UpdaterFails,
    ::testing::Values(
        RefusedCase{{"a tampered program is refused and deleted", "tampered.exe", -1, {}, "", false, false},
                    {kFailed},
                    false},
        RefusedCase{{"a program of another publisher is refused and deleted", "foreign.exe", -1, {}, "", false, false},
                    {kFailed},
                    false},
        RefusedCase{{"with no publisher set nothing is trusted", "signed.exe", -1, {}, "", false, true},
                    {kFailed},
                    false},
        RefusedCase{{"404: the transfer's own message, then the failure", "signed.exe", -1, {"kind=status&code=404"},
                     "", false, false},
                    {kUrlNotOpened, kFailed},
                    false},
        RefusedCase{{"a reset in the middle of the body keeps the partial file", "signed.exe", -1,
                     {"kind=reset_after&bytes=120000"}, "", false, false},
                    {kReadFailed, kFailed},
                    true}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(UpdaterRun, TheNextRunContinuesWhereAResetLeftOff) {
  ASSERT_TRUE(updateserver::ServeDescription(AutomaticUpdate()));
  ASSERT_TRUE(updateserver::AddFault("kind=reset_after&bytes=120000"));
  StartPlayer();
  StartUpdater();
  AnswerBox(kReadFailed, IDOK);
  AnswerBox(kFailed, IDOK);
  ExpectEnds();
  const size_t kept = testsupport::ReadWholeFile(Partial()).size();
  ASSERT_GT(kept, 0u);
  ASSERT_TRUE(updateserver::ClearLog());
  ASSERT_TRUE(DeleteFileA((Updater() + ".exits").c_str()));

  StartUpdater();
  AnswerBox(kUpdated, IDNO);
  ExpectEnds();
  EXPECT_EQ(ProgramRanges(), std::vector<std::string>{"bytes=" + std::to_string(kept) + "-"});
  ExpectNewPlayerInPlace();
  ExpectOneExit(DownloadState());
}

// A leftover longer than the new program (of another copy) cannot be continued: the server
// answers 416, and the program is fetched whole in its place.
TEST_F(UpdaterRun, ALongerLeftoverPartialFileIsReplaced) {
  ASSERT_TRUE(updateserver::ServeDescription(AutomaticUpdate()));
  const std::string leftover(newPlayer_.size() + 5000, 'x');
  ASSERT_TRUE(testsupport::WriteWholeFile(Partial(), leftover));
  StartPlayer();
  StartUpdater();
  AnswerBox(kUpdated, IDNO);
  ExpectEnds();
  EXPECT_EQ(ProgramRanges(), (std::vector<std::string>{"bytes=" + std::to_string(leftover.size()) + "-", ""}));
  ExpectNewPlayerInPlace();
  ExpectOneExit(DownloadState());
}

}  // namespace
