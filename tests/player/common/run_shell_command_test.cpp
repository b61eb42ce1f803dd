/*
 * Runs real commands through common::RunShellCommand and checks the text it returns and how the
 * calling thread fares while it waits. Some commands are the interpreter's own; the others start a
 * small console helper whose arguments choose what it writes, to which stream and after what
 * delay. One test counts helpers by process name across the whole machine, so a helper started by
 * anything else would upset it. The message tests work on the queue of the thread that runs them
 * and take their timer or quit request away again.
 */
#include "common/run_shell_command.h"

#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "test_support.h"

namespace {

// The path goes into the command unquoted, and the interpreter can take a forward slash for the
// start of a switch, hence the backslashes.
std::string Helper(const std::string& arguments) {
  std::string path = testsupport::BuildPath("tests/player/common/shell_command_helper.exe");
  for (char& c : path)
    if (c == '/') c = '\\';
  return path + " " + arguments;
}

int CountHelperProcesses() {
  int count = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry = {};
  // Process32First fails unless the size is filled in beforehand, and the count would then stay 0.
  entry.dwSize = sizeof entry;
  for (BOOL ok = Process32First(snapshot, &entry); ok; ok = Process32Next(snapshot, &entry))
    if (lstrcmpiA(entry.szExeFile, "shell_command_helper.exe") == 0) ++count;
  CloseHandle(snapshot);
  return count;
}

// The interpreter's own commands may write their text and the line break separately (wine's
// echo does): then the first chunk is the text alone.
bool IsFirstChunkOf(const std::string& chunk, const std::string& text, const std::string& whole) {
  // With "hello" and "hello\r\n", the chunks "hello", "hello\r" and "hello\r\n" pass; "hell" is
  // too short and "hello\r\nx" runs past the whole.
  return chunk.size() >= text.size() && whole.compare(0, chunk.size(), chunk) == 0;
}

struct Case {
  const char* what;
  std::string command;
  std::string expected;
};

class FirstOutput : public ::testing::TestWithParam<Case> {};

TEST_P(FirstOutput, IsReturned) {
  const Case& c = GetParam();
  EXPECT_EQ(common::RunShellCommand(c.command), c.expected) << c.what;
}

TEST(RunShellCommand, ReturnsTheInterpretersFirstOutput) {
  const std::string out = common::RunShellCommand("echo hello");
  EXPECT_TRUE(IsFirstChunkOf(out, "hello", "hello\r\n")) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FirstOutput,
    ::testing::Values(Case{"silent command", "rem nothing to say", ""},
                      Case{"command that only ends", "exit 3", ""},
                      Case{"standard error goes into the same pipe", Helper("stderr oops"), "oops"},
                      Case{"output after a pause", Helper("delay 300 late"), "late"},
                      Case{"text ends at the first zero byte", Helper("zero"), "ab"}));

TEST(RunShellCommand, QuickOutputOfAnEndingCommandIsNotLost) {
  // Output and process end come almost together here, so one run could pass by luck of timing.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(common::RunShellCommand(Helper("delay 0 quick")), "quick") << "run " << i;
}

TEST(RunShellCommand, ALotOfOutputGivesOneChunkAndLeavesNoProcessBehind) {
  // The final wait is for a count of 0, which proves nothing about this command unless the count
  // starts there.
  ASSERT_EQ(CountHelperProcesses(), 0);
  const DWORD start = GetTickCount();
  const std::string out = common::RunShellCommand(Helper("write 300000"));
  EXPECT_LT(GetTickCount() - start, 20000u);
  EXPECT_FALSE(out.empty());
  EXPECT_LE(out.size(), 1023u);
  EXPECT_EQ(out.find_first_not_of('x'), std::string::npos);
  // The command cannot write on once the reader has gone: it ends instead of blocking for ever.
  EXPECT_TRUE(testsupport::WaitUntil([] { return CountHelperProcesses() == 0; }, 10000));
}

int ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++ticks; }

TEST(RunShellCommand, KeepsWindowMessagesFlowingWithoutSpinning) {
  ticks = 0;
  // Without a window, SetTimer picks the id itself, and KillTimer needs that one. The callback
  // runs only when this thread dispatches messages, so ticks grows only if the wait does so.
  UINT_PTR timer = SetTimer(nullptr, 0, 20, CountTick);
  FILETIME created, ended, kernelBefore, userBefore, kernelAfter, userAfter;
  GetThreadTimes(GetCurrentThread(), &created, &ended, &kernelBefore, &userBefore);
  const DWORD start = GetTickCount();
  EXPECT_EQ(common::RunShellCommand(Helper("delay 1000 done")), "done");
  const DWORD elapsed = GetTickCount() - start;
  GetThreadTimes(GetCurrentThread(), &created, &ended, &kernelAfter, &userAfter);
  KillTimer(nullptr, timer);
  EXPECT_GE(elapsed, 1000u);
  EXPECT_GT(ticks, 10);
  auto ms = [](const FILETIME& f) {
    // FILETIME counts units of 100 ns in two 32-bit halves, so 150000 units are 15 ms.
    return ((static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 10000;
  };
  const unsigned long long busy = ms(kernelAfter) - ms(kernelBefore) + ms(userAfter) - ms(userBefore);
  // For a wait of 1000 ms the limit is 333 ms; a polling loop without sleep would use nearly all
  // of it.
  EXPECT_LT(busy, elapsed / 3) << "the wait used " << busy << " ms of processor time in " << elapsed << " ms";
}

// A quit request waiting while a command runs belongs to the program's message loop: the wait
// dispatches the other messages but leaves the quit in the queue.
TEST(RunShellCommand, AQuitWaitingDuringTheCommandStaysQueued) {
  PostQuitMessage(7);
  EXPECT_EQ(common::RunShellCommand(Helper("delay 600 done")), "done");
  MSG msg;
  // Removing the message also keeps it from reaching later tests on this thread.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit request was swallowed";
  EXPECT_EQ(msg.wParam, 7u);
}

TEST(RunShellCommand, RunsOnAWorkerThread) {
  std::string out;
  std::thread worker([&] { out = common::RunShellCommand("echo worker"); });
  worker.join();
  EXPECT_TRUE(IsFirstChunkOf(out, "worker", "worker\r\n")) << out;
}

}  // namespace
