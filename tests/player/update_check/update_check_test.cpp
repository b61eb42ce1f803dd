// The start-up update check of Vantiro.exe against the local update server: each outcome by its
// boxes, whether the player ends, which updater starts and config.ini. The player is a copy in a
// program folder of its own and starts from another current folder, which holds a decoy
// update.exe that must never run.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_driver.h"
#include "product_version.h"
#include "test_support.h"
#include "update_server_control.h"
#include "windows/window_ids.h"

namespace {

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kBoxTimeoutMs = 20000;
constexpr DWORD kEndTimeoutMs = 15000;
constexpr DWORD kRunsOnMs = 1500;

constexpr char kNotice[] = "提示信息";
constexpr char kNoteCaption[] = "推送信息";
constexpr char kNetworkFailure[] = "网络链接失败请稍后再试！\r\n By:Orvelle";
constexpr char kUpdaterMissing[] = "升级文件已丢失！请下载完整安装包更新\r\n By:Orvelle";
// A port nothing listens on: the connection is refused.
constexpr char kUnreachableServer[] = "http://127.0.0.1:1";

struct Box {
  const char* caption;
  std::string text;
};

struct Case {
  const char* name;
  std::string description;   // what the server serves ("" with unreachable)
  bool unreachable;
  bool updaterInProgramFolder;
  std::vector<Box> boxes;    // in the order they come
  bool ends;
  bool updaterStarts;        // the program folder's update.exe
  bool siteOpens;            // the web site setting is opened
};

std::string Description(const std::string& version, const std::string& note, const std::string& push) {
  return "[消息推送]" + push + "[/消息推送]\r\n[版本]" + version + "[/版本]\r\n[更新]" + note +
         "[/更新]\r\n[地址]http://127.0.0.1/Vantiro.exe[/地址]\r\n";
}

const char kNote[] = "发现新版本，马上升级！";
const char kPush[] = "今晚八点更新服务器";

std::vector<Case> Cases() {
  return {
      {"equal versions: the push message, the player runs on", Description(VANTIRO_VERSION, kNote, kPush), false,
       true, {{kNotice, std::string(kPush) + "\r\n By:Orvelle"}}, false, false, false},
      {"an empty push message still gives its box", Description(VANTIRO_VERSION, kNote, ""), false, true,
       {{kNotice, "\r\n By:Orvelle"}}, false, false, false},
      {"a newer version: the note, then the program folder's updater", Description("1.0.2.0", kNote, kPush), false,
       true, {{kNoteCaption, kNote}}, true, true, false},
      {"the own version with a trailing space counts as another one",
       Description(std::string(VANTIRO_VERSION) + " ", kNote, kPush), false, true, {{kNoteCaption, kNote}}, true,
       true, false},
      {"a newer version without the updater beside the player", Description("1.0.2.0", kNote, kPush), false, false,
       {{kNoteCaption, kNote}, {kNotice, kUpdaterMissing}}, true, false, true},
      {"an unreachable server", "", true, true, {{kNotice, kNetworkFailure}}, true, false, false},
      {"a description without [版本]", "[更新]" + std::string(kNote) + "[/更新][消息推送]" + kPush + "[/消息推送]", false,
       true, {{kNotice, kNetworkFailure}}, true, false, false},
  };
}

std::string ReadIni(const std::string& file, const char* section, const char* key) {
  char value[256] = {};
  GetPrivateProfileStringA(section, key, "", value, sizeof value, file.c_str());
  return value;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The box of the process with this caption, once its text has come.
HWND WaitForBox(DWORD pid, const char* caption) {
  HWND box = nullptr;
  guidriver::WaitFor(
      [&] {
        box = guidriver::FindTopWindow(pid, caption, "#32770");
        return box && IsWindowVisible(box);
      },
      kBoxTimeoutMs);
  return box && IsWindowVisible(box) ? box : nullptr;
}

class UpdateCheck : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_NE(updateserver::Address(), "") << "run beside the update server (online_services.py run)";
    program_ = testsupport::MakeTempFolder("update_program");
    current_ = testsupport::MakeTempFolder("update_current");
    const std::string standIn = testsupport::BuildPath("tests/player/update_check/update_stand_in.exe");
    ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), Exe().c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(standIn.c_str(), (current_ + "\\update.exe").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(standIn.c_str(), Site().c_str(), FALSE));
    if (GetParam().updaterInProgramFolder)
      ASSERT_TRUE(CopyFileA(standIn.c_str(), (program_ + "\\update.exe").c_str(), FALSE));
    ASSERT_TRUE(updateserver::WritePlayerSettings(program_, GetParam().unreachable ? kUnreachableServer : "",
                                                  "WebSite=" + Site() + "\r\n"));
    ASSERT_TRUE(updateserver::ServeDescription(GetParam().description));
    ASSERT_TRUE(updateserver::ClearLog());
  }
  void TearDown() override {
    player_.Terminate();
    player_.WaitForExit(5000);
    testsupport::RemoveFolderTree(program_);
    testsupport::RemoveFolderTree(current_);
  }

  std::string Exe() const { return program_ + "\\Vantiro.exe"; }
  std::string Site() const { return program_ + "\\site.exe"; }

  std::string program_, current_;
  guidriver::Program player_;
};

TEST_P(UpdateCheck, Outcome) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.name);
  ASSERT_TRUE(player_.Start(Exe(), "", current_));
  HWND main = player_.WaitForWindow("Vantiro", kStartTimeoutMs);
  ASSERT_NE(main, nullptr);

  for (const Box& expected : c.boxes) {
    SCOPED_TRACE(expected.caption);
    HWND box = WaitForBox(player_.pid(), expected.caption);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(guidriver::MessageBoxText(box), expected.text);
    // The box belongs to the check's own thread: the windows answer meanwhile.
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0);
    ASSERT_TRUE(guidriver::AnswerMessageBox(box, IDOK));
    ASSERT_TRUE(guidriver::WaitFor([&] { return !IsWindow(box); }, kBoxTimeoutMs));
  }

  DWORD code = 1234;
  if (c.ends) {
    ASSERT_TRUE(player_.WaitForExit(kEndTimeoutMs, &code));
    EXPECT_EQ(code, 0u);
  } else {
    EXPECT_FALSE(player_.WaitForExit(kRunsOnMs, &code));
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsWindowEnabled(main));
    // The activation went back to a window of the player one sees, not to the boxes' hidden owner.
    HWND active = GetForegroundWindow();
    DWORD activePid = 0;
    GetWindowThreadProcessId(active, &activePid);
    EXPECT_EQ(activePid, player_.pid());
    EXPECT_TRUE(IsWindowVisible(active));
    EXPECT_EQ(guidriver::FindChildById(active, player::kMessageOwnerLabel), nullptr);
  }
  EXPECT_EQ(ReadIni(program_ + "\\config.ini", "配置", "当前版本号"), VANTIRO_VERSION);
  EXPECT_EQ(updateserver::DescriptionRequests(), c.unreachable ? 0 : 1);

  const std::string started = program_ + "\\update.exe.started";
  if (c.updaterStarts) {
    ASSERT_TRUE(guidriver::WaitFor([&] { return Exists(started); }, kEndTimeoutMs));
    // No arguments reach the updater, which runs in the program folder.
    EXPECT_EQ(testsupport::ReadWholeFile(started), "\n" + program_ + "\n");
  }
  if (c.siteOpens) {
    EXPECT_TRUE(guidriver::WaitFor([&] { return Exists(Site() + ".started"); }, kEndTimeoutMs));
  }
  // Whatever happened has happened by now: the player has ended, or shown its last box and kept
  // running for kRunsOnMs.
  EXPECT_EQ(Exists(started), c.updaterStarts);
  EXPECT_EQ(Exists(Site() + ".started"), c.siteOpens);
  EXPECT_FALSE(Exists(current_ + "\\update.exe.started")) << "the current folder's update.exe ran";
  EXPECT_EQ(guidriver::FindTopWindow(player_.pid(), nullptr, "#32770"), nullptr) << "a box more than expected";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UpdateCheck, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
