// Vantiro.exe end to end with the real engine: a generated clip opened through the media-file
// dialog, dropped on the main window and entered in the open-URL window (also from a local HTTP
// server that answers only with the cookie of setting 1105); bad input leaves the engine idle and
// the player answering and ready for the next open. What the engine plays is read from the control
// bar's time label ("position\duration", refreshed every second; the duration is 0 while the
// engine is idle). The player runs beside the local update server and its push message is answered
// before anything else.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fake_http_control.h"
#include "file_dialog_driver.h"
#include "gui_driver.h"
#include "test_support.h"
#include "update_server_control.h"
#include "windows/window_ids.h"

namespace {

using namespace player;

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kPlayTimeoutMs = 15000;

// Seconds of "h:m:s", -1 when it is none.
int Seconds(const std::string& text) {
  int h = 0, m = 0, s = 0;
  char end = 0;
  if (sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &end) != 3) return -1;
  return h * 3600 + m * 60 + s;
}

struct PlayTimes {
  int position = -1;
  int duration = -1;
};

std::string MediaFile(const char* name) {
  std::string path = testsupport::BuildPath((std::string("tests/player/open_sequence/media/") + name).c_str());
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// A global memory block of another process holding `data`, as the shell hands a drop over: the
// player frees the drop with DragFinish (GlobalFree), and memory from VirtualAllocEx is no block
// of its heap. A few instructions run in the process on a thread of their own call GlobalAlloc
// and copy the bytes in (kernel32 and ntdll lie at the same address in every process); the
// thread's exit code is the block.
HGLOBAL RemoteGlobalCopy(DWORD pid, const std::string& data) {
  static const unsigned char kCode[] = {
      0x53,                    // push ebx
      0x8B, 0x5C, 0x24, 0x08,  // mov ebx, [esp+8]        the parameter: {GlobalAlloc, RtlMoveMemory, size, source}
      0xFF, 0x73, 0x08,        // push dword [ebx+8]      size
      0x6A, 0x00,              // push GMEM_FIXED
      0xFF, 0x13,              // call [ebx]              GlobalAlloc
      0x85, 0xC0,              // test eax, eax
      0x74, 0x0C,              // jz done
      0x50,                    // push eax                the block, kept for the return
      0xFF, 0x73, 0x08,        // push dword [ebx+8]      size
      0xFF, 0x73, 0x0C,        // push dword [ebx+12]     source
      0x50,                    // push eax                destination
      0xFF, 0x53, 0x04,        // call [ebx+4]            RtlMoveMemory
      0x58,                    // pop eax
      0x5B,                    // done: pop ebx
      0xC2, 0x04, 0x00,        // ret 4
  };
  const size_t paramsAt = 32, dataAt = paramsAt + 16;
  HANDLE process = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                   PROCESS_VM_WRITE | PROCESS_VM_READ,
                               FALSE, pid);
  if (!process) return nullptr;
  HGLOBAL block = nullptr;
  bool stillRunning = false;
  char* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, dataAt + data.size(), MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
  HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
  const DWORD params[4] = {reinterpret_cast<DWORD>(GetProcAddress(kernel32, "GlobalAlloc")),
                           reinterpret_cast<DWORD>(GetProcAddress(kernel32, "RtlMoveMemory")),
                           static_cast<DWORD>(data.size()), reinterpret_cast<DWORD>(remote + dataAt)};
  if (remote && params[0] && params[1] && WriteProcessMemory(process, remote, kCode, sizeof kCode, nullptr) &&
      WriteProcessMemory(process, remote + paramsAt, params, sizeof params, nullptr) &&
      WriteProcessMemory(process, remote + dataAt, data.data(), data.size(), nullptr) &&
      FlushInstructionCache(process, remote, sizeof kCode)) {
    HANDLE thread = CreateRemoteThread(process, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(remote),
                                       remote + paramsAt, 0, nullptr);
    DWORD code = 0;
    // A thread that has not ended keeps its code.
    stillRunning = thread && WaitForSingleObject(thread, 10000) != WAIT_OBJECT_0;
    if (thread && !stillRunning && GetExitCodeThread(thread, &code)) block = reinterpret_cast<HGLOBAL>(code);
    if (thread) CloseHandle(thread);
  }
  if (remote && !stillRunning) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return block;
}

int EnvPort(const char* name) {
  const char* value = getenv(name);
  return value ? atoi(value) : 0;
}

class PlayerOpens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::string(testsupport::MakeTempFolder("player_opens"));
    const std::string exe = *folder_ + "\\Vantiro.exe";
    ASSERT_TRUE(CopyFileA(testsupport::BuildPath("player/shell/Vantiro.exe").c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(updateserver::WritePlayerSettings(*folder_));
    program_ = new guidriver::Program();
    ASSERT_TRUE(program_->Start(exe, "", *folder_));
    main_ = program_->WaitForWindow("Vantiro", kStartTimeoutMs);
    ASSERT_NE(main_, nullptr);
    ASSERT_NE(updateserver::AnswerPushMessage(program_->pid()), "");
    ASSERT_TRUE(guidriver::WaitFor([] { return PlayerControl(kControlBarTimeLabel) != nullptr; },
                                   kStartTimeoutMs));
    ASSERT_TRUE(guidriver::WaitFor([] { return PlayerControl(kOpenUrlPlayButton) != nullptr; }, kStartTimeoutMs));
    ASSERT_TRUE(
        guidriver::WaitFor([] { return PlayerControl(kOpenMenuOpenFileButton) != nullptr; }, kStartTimeoutMs));
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
    testsupport::RemoveFolderTree(*folder_);
    delete folder_;
  }

  // A control of any of the player's windows.
  static HWND PlayerControl(DWORD id) {
    for (HWND window : program_->TopWindows())
      if (HWND control = guidriver::FindChildById(window, id)) return control;
    return nullptr;
  }

  static PlayTimes Times() {
    const std::string text = guidriver::ReadText(PlayerControl(kControlBarTimeLabel));
    const size_t split = text.find('\\');
    if (split == std::string::npos) return {};
    return {Seconds(text.substr(0, split)), Seconds(text.substr(split + 1))};
  }

  // MainWindow answers a sent message within a second.
  static bool Answers() {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result) != 0;
  }

  // The engine has media open (a duration) and its position moves on.
  static void ExpectPlaying(const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(guidriver::WaitFor([] { return Times().duration > 0; }, kPlayTimeoutMs))
        << "no duration: " << guidriver::ReadText(PlayerControl(kControlBarTimeLabel));
    EXPECT_EQ(8, Times().duration);
    const int from = Times().position;
    EXPECT_TRUE(guidriver::WaitFor([&] { return Times().position > from; }, 4000)) << "the position stays at " << from;
  }

  // The engine is idle: no duration nor position, for two refreshes of the label in a row.
  static bool BecomesIdle() {
    if (!guidriver::WaitFor([] { return Times().duration == 0 && Times().position == 0; }, kPlayTimeoutMs)) return false;
    return !guidriver::WaitFor([] { return Times().duration != 0; }, 2200);
  }

  static void EnterUrl(const std::string& text) {
    ASSERT_TRUE(guidriver::WriteText(PlayerControl(kOpenUrlAddressBox), text));
    HWND ok = PlayerControl(kOpenUrlPlayButton);
    PostMessageW(GetParent(ok), WM_COMMAND, MAKEWPARAM(kOpenUrlPlayButton & 0xFFFF, BN_CLICKED),
                 reinterpret_cast<LPARAM>(ok));
  }

  static std::string PlayingTitle() { return guidriver::ReadText(PlayerControl(kMainTitleBox)); }
  static std::string PlayingState() { return guidriver::ReadText(PlayerControl(kControlBarStateBox)); }

  static std::string* folder_;
  static guidriver::Program* program_;
  static HWND main_;
};

std::string* PlayerOpens::folder_ = nullptr;
guidriver::Program* PlayerOpens::program_ = nullptr;
HWND PlayerOpens::main_ = nullptr;

TEST_F(PlayerOpens, PlaysAClipChosenInTheMediaFileDialog) {
  // The open menu's media-file button, pressed and released over it.
  HWND button = PlayerControl(kOpenMenuOpenFileButton);
  PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  HWND dialog = opentest::WaitForFileDialog(program_->pid(), 10000);
  ASSERT_NE(dialog, nullptr) << "no file dialog";
  ASSERT_TRUE(opentest::EnterInFileDialog(dialog, MediaFile("clip.avi")));
  ExpectPlaying("chosen in the dialog");
  EXPECT_EQ(MediaFile("clip.avi"), PlayingTitle());
  EXPECT_EQ("播放", PlayingState());
}

// WM_DROPFILES as the shell posts it: the DROPFILES block in a global memory block of the player.
TEST_F(PlayerOpens, PlaysADroppedFile) {
  const std::string path = MediaFile("clip.avi");
  std::string block(sizeof(DROPFILES), '\0');
  reinterpret_cast<DROPFILES*>(&block[0])->pFiles = sizeof(DROPFILES);
  block += path;
  block.append(2, '\0');
  HGLOBAL remote = RemoteGlobalCopy(program_->pid(), block);
  ASSERT_NE(remote, nullptr);
  // First back to idle, so the playing that follows is the drop's.
  EnterUrl(MediaFile("not_media.avi"));
  ASSERT_TRUE(BecomesIdle());
  PostMessageW(main_, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
  ExpectPlaying("dropped");
  EXPECT_EQ(path, guidriver::ReadText(PlayerControl(kMainDroppedPathBox)));
  EXPECT_EQ(path, PlayingTitle());
}

TEST_F(PlayerOpens, BadInputLeavesTheEngineIdleAndThePlayerReady) {
  const int closedPort = EnvPort("VANTIRO_CLOSED_PORT");
  ASSERT_GT(closedPort, 0) << "VANTIRO_CLOSED_PORT is not set: run through run_with_media_server.py (ctest does)";
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(closedPort) + "/clip.avi";
  const struct {
    const char* name;
    std::string input;
  } cases[] = {
      {"missing file", *folder_ + "\\没有这个文件.avi"},
      {"not a media file", MediaFile("not_media.avi")},
      {"unreachable address", unreachable},
      {"scheme the engine does not play", "rtsp://127.0.0.1/clip.avi"},
  };
  EnterUrl(MediaFile("clip.avi"));
  ExpectPlaying("before the bad input");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The open shows its state just before its pause: cleared first, seen again then.
    ASSERT_TRUE(guidriver::WriteText(PlayerControl(kControlBarStateBox), ""));
    EnterUrl(c.input);
    ASSERT_TRUE(guidriver::WaitFor([] { return PlayingState() == "播放"; }, 5000));
    EXPECT_TRUE(Answers()) << "no answer during the open's pause";
    EXPECT_TRUE(BecomesIdle()) << guidriver::ReadText(PlayerControl(kControlBarTimeLabel));
    EXPECT_TRUE(Answers());
    EXPECT_TRUE(program_->Running());
  }
  EnterUrl(MediaFile("clip.avi"));
  ExpectPlaying("the next open");
}

// A source that ends early plays what it has and ends as at the end of the media; the position
// never stands still while it plays (a quiet server is given up after the engine's 15 s).
TEST_F(PlayerOpens, ASourceThatEndsEarlyPlaysWhatItHasAndEnds) {
  const int port = EnvPort("VANTIRO_MEDIA_HTTP_PORT");
  ASSERT_GT(port, 0) << "run through run_with_media_server.py";
  const std::string server = "http://127.0.0.1:" + std::to_string(port);
  const struct {
    const char* name;
    std::string input;
    int lastSecond;  // the label's position at the last frame the source has
    DWORD stillMs;   // the longest the position may stand while playing
  } cases[] = {
      {"truncated clip", MediaFile("truncated.avi"), 3, 3500},
      {"body cut mid-playback", server + "/cut/clip.avi", 4, 3500},
      {"body that goes quiet", server + "/stall/clip.avi", 4, 20000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // From idle, so that every label read below belongs to this open.
    EnterUrl(MediaFile("not_media.avi"));
    ASSERT_TRUE(BecomesIdle());
    EnterUrl(c.input);
    ASSERT_TRUE(guidriver::WaitFor([] { return Times().duration > 0; }, kPlayTimeoutMs))
        << "never opened: " << guidriver::ReadText(PlayerControl(kControlBarTimeLabel));
    int furthest = 0;
    PlayTimes last = Times();
    DWORD stillSince = GetTickCount(), longestStill = 0;
    const bool ended = guidriver::WaitFor(
        [&] {
          const PlayTimes now = Times();
          if (now.duration > 0) {
            EXPECT_LE(now.position, now.duration);
            furthest = std::max(furthest, now.position);
          }
          if (now.position != last.position || now.duration == 0) stillSince = GetTickCount();
          longestStill = std::max(longestStill, GetTickCount() - stillSince);
          last = now;
          return now.duration == 0 && now.position == 0;
        },
        40000);
    EXPECT_TRUE(ended) << guidriver::ReadText(PlayerControl(kControlBarTimeLabel));
    EXPECT_GE(furthest, c.lastSecond - 1) << "ended before the last frame it has";
    EXPECT_LE(furthest, c.lastSecond);
    EXPECT_LE(longestStill, c.stillMs);
    EXPECT_TRUE(Answers());
  }
  EnterUrl(MediaFile("clip.avi"));
  ExpectPlaying("the next open");
}

TEST_F(PlayerOpens, PlaysFromAServerThatWantsTheCookie) {
  const int port = EnvPort("VANTIRO_MEDIA_HTTP_PORT");
  ASSERT_GT(port, 0) << "run through run_with_media_server.py";
  EnterUrl("http://127.0.0.1:" + std::to_string(port) + "/clip.avi");
  ExpectPlaying("over HTTP");
  const std::string reply = fakehttp::Exchange(port, "GET /cookies HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  const size_t body = reply.find("\r\n\r\n");
  ASSERT_NE(body, std::string::npos) << reply;
  const std::string cookies = reply.substr(body + 4);
  ASSERT_FALSE(cookies.empty());
  for (size_t at = 0; at < cookies.size();) {
    const size_t end = cookies.find('\n', at);
    EXPECT_EQ("FTN5K=", cookies.substr(at, end - at));
    at = end + 1;
  }
}

}  // namespace
