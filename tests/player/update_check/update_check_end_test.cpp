// The update check's end of the player, in this process: after the network-failure message the
// message loop of the user-interface thread returns and that thread runs the exit routine; the
// check's own thread does not end the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/run_player.h"
#include "fw/program.h"
#include "fw/threads.h"
#include "fw/window.h"
#include "gui_driver.h"
#include "handlers.h"
#include "product_version.h"
#include "test_support.h"
#include "windows/window_defs.h"

namespace {

constexpr DWORD kBoxTimeoutMs = 20000;
constexpr DWORD kEndTimeoutMs = 20000;
constexpr UINT kLoopDidNotEnd = 99;

DWORD g_exitRoutineThread = 0;
int g_exitRoutineRuns = 0;

void RecordExitRoutine() {
  g_exitRoutineThread = GetCurrentThreadId();
  ++g_exitRoutineRuns;
}

TEST(UpdateCheckEnd, NetworkFailureEndsTheInterfaceThreadsLoopWhichRunsTheExitRoutine) {
  const std::string folder = fw::ProgramFolder();
  // Nothing listens on port 1: the description cannot be read.
  ASSERT_TRUE(testsupport::WriteWholeFile(folder + "\\online_services.ini",
                                          "[services]\r\nUpdateServer=http://127.0.0.1:1\r\n"));
  DeleteFileA((folder + "\\config.ini").c_str());
  player::PreparePlayer();
  fw::SetExitRoutine(RecordExitRoutine);
  ASSERT_TRUE(fw::LoadWindow(player::kMessageOwnerWindowDef));

  const DWORD interfaceThread = GetCurrentThreadId();
  HANDLE loopReturned = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::string text;
  DWORD boxThread = 0;
  std::thread user([&] {
    HWND box = nullptr;
    guidriver::WaitFor([&] { return (box = guidriver::FindTopWindow(GetCurrentProcessId(), "提示信息", "#32770")); },
                       kBoxTimeoutMs);
    if (box) {
      text = guidriver::MessageBoxText(box);
      boxThread = GetWindowThreadProcessId(box, nullptr);
      guidriver::AnswerMessageBox(box, IDOK);
    }
    // A check that never ends the loop fails the test instead of hanging it.
    if (WaitForSingleObject(loopReturned, kEndTimeoutMs) != WAIT_OBJECT_0)
      PostThreadMessageA(interfaceThread, WM_QUIT, kLoopDidNotEnd, 0);
  });
  ASSERT_TRUE(fw::StartDetachedThread(player::UpdateCheckThread));
  const int code = fw::RunMessageLoop();
  SetEvent(loopReturned);
  user.join();
  CloseHandle(loopReturned);

  EXPECT_EQ(text, "网络链接失败请稍后再试！\r\n By:Orvelle");
  EXPECT_NE(boxThread, interfaceThread) << "the box belongs to the check's own thread";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(g_exitRoutineRuns, 1);
  EXPECT_EQ(g_exitRoutineThread, interfaceThread);
  char version[64] = {};
  GetPrivateProfileStringA("配置", "当前版本号", "", version, sizeof version, (folder + "\\config.ini").c_str());
  EXPECT_STREQ(version, VANTIRO_VERSION);
}

}  // namespace
