// Finding and stopping the player by its program file: stand-in players in two folders, one of
// them under another letter case, one refusing to close.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "gui_driver.h"
#include "test_support.h"
#include "updater/player_process.h"

namespace {

constexpr DWORD kStartMs = 15000;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Without VANTIRO_BUILD this is empty, the copy in Start fails and Start returns null.
std::string StandIn() { return testsupport::BuildPath("tests/updater/player_stand_in.exe"); }

class PlayerProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = testsupport::MakeTempFolder("updater_program");
    elsewhere_ = testsupport::MakeTempFolder("updater_elsewhere");
    ASSERT_FALSE(program_.empty());
    ASSERT_FALSE(elsewhere_.empty());
  }
  // The programs have to be gone before their folders are removed: Windows does not delete the
  // file of a running program.
  void TearDown() override {
    for (auto& p : started_) {
      p->Terminate();
      p->WaitForExit(5000);
    }
    testsupport::RemoveFolderTree(program_);
    testsupport::RemoveFolderTree(elsewhere_);
  }

  // Copies the stand-in to path and starts it; waits for its window.
  guidriver::Program* Start(const std::string& path) {
    if (!CopyFileA(StandIn().c_str(), path.c_str(), FALSE)) return nullptr;
    // Stored before it is started, so that TearDown also ends a program whose window never came.
    started_.push_back(std::make_unique<guidriver::Program>());
    guidriver::Program* p = started_.back().get();
    if (!p->Start(path) || !p->WaitForWindow("Vantiro", kStartMs)) return nullptr;
    return p;
  }

  std::string program_, elsewhere_;
  // Held by pointer, so the addresses Start has handed out stay valid when the vector grows.
  std::vector<std::unique_ptr<guidriver::Program>> started_;
};

// The second argument asks for an exact match of letter case. The process is VANTIRO.EXE, so
// "Vantiro.exe" matches only without it, and a name lacking the extension does not match at all.
TEST_F(PlayerProcessTest, RunningByFileName) {
  ASSERT_NE(Start(program_ + "\\VANTIRO.EXE"), nullptr);
  EXPECT_TRUE(updater::IsProcessRunning("Vantiro.exe"));
  EXPECT_TRUE(updater::IsProcessRunning("vantiro.exe", false));
  EXPECT_TRUE(updater::IsProcessRunning("VANTIRO.EXE", true));
  EXPECT_FALSE(updater::IsProcessRunning("Vantiro.exe", true));
  EXPECT_FALSE(updater::IsProcessRunning("Vantiro"));
}

TEST_F(PlayerProcessTest, OnlyTheProgramAtThePathIsStoppedAfterBeingAskedToClose) {
  guidriver::Program* player = Start(program_ + "\\VANTIRO.EXE");
  guidriver::Program* other = Start(elsewhere_ + "\\Vantiro.exe");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(other, nullptr);

  // The path asked for differs from the file's name in letter case and must still find it, but not
  // the player of the same name in the other folder.
  const std::vector<DWORD> found = updater::ProcessesOfProgram(program_ + "\\Vantiro.exe");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], player->pid());

  EXPECT_TRUE(updater::StopProgram(program_ + "\\Vantiro.exe"));
  // Starts at 1, so the 0 expected below has to come from the process.
  DWORD code = 1;
  // A wait of 0 ms: the player must already have ended when StopProgram returns.
  EXPECT_TRUE(player->WaitForExit(0, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(Exists(program_ + "\\VANTIRO.EXE.closed")) << "it was not asked to close";
  EXPECT_TRUE(other->Running()) << "a program of the same name elsewhere was stopped";
  EXPECT_FALSE(Exists(elsewhere_ + "\\Vantiro.exe.closed"));
}

TEST_F(PlayerProcessTest, AProgramThatRefusesToCloseIsTerminated) {
  ASSERT_TRUE(testsupport::WriteWholeFile(program_ + "\\Vantiro.exe.stubborn", "1"));
  guidriver::Program* player = Start(program_ + "\\Vantiro.exe");
  ASSERT_NE(player, nullptr);
  const DWORD start = GetTickCount();
  EXPECT_TRUE(updater::StopProgram(program_ + "\\Vantiro.exe", {300, 5000}));
  // The bound is 250 and not the full 300 because GetTickCount moves in steps of some 10 to 16 ms.
  EXPECT_GE(GetTickCount() - start, 250u) << "terminated without waiting for it to close";
  DWORD code = 1;
  EXPECT_TRUE(player->WaitForExit(0, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_FALSE(Exists(program_ + "\\Vantiro.exe.closed"));
}

// No program file exists in the folder either; having nothing to stop counts as success.
TEST_F(PlayerProcessTest, NothingRunningIsNothingToStop) {
  EXPECT_TRUE(updater::ProcessesOfProgram(program_ + "\\Vantiro.exe").empty());
  EXPECT_TRUE(updater::StopProgram(program_ + "\\Vantiro.exe"));
}

}  // namespace
