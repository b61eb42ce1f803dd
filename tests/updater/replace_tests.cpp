// Putting the new program in place: the old one stays until the new one has replaced it, a held
// target is left alone, a new file that cannot be renamed is copied in; the start command.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "updater/program_replace.h"

namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class ReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testsupport::MakeTempFolder("updater_replace");
    ASSERT_TRUE(testsupport::WriteWholeFile(New(), "new program"));
  }
  void TearDown() override { testsupport::RemoveFolderTree(folder_); }
  std::string Target() const { return folder_ + "\\Vantiro.exe"; }
  std::string New() const { return folder_ + "\\Vantiro.exe.tmp"; }
  std::string folder_;
};

TEST_F(ReplaceTest, TheNewProgramTakesTheOldOnesPlace) {
  ASSERT_TRUE(testsupport::WriteWholeFile(Target(), "old program"));
  EXPECT_TRUE(updater::MoveProgramIntoPlace(New(), Target()));
  EXPECT_EQ(testsupport::ReadWholeFile(Target()), "new program");
  EXPECT_FALSE(Exists(New()));
}

TEST_F(ReplaceTest, NoOldProgram) {
  EXPECT_TRUE(updater::MoveProgramIntoPlace(New(), Target()));
  EXPECT_EQ(testsupport::ReadWholeFile(Target()), "new program");
}

TEST_F(ReplaceTest, AHeldTargetStaysAsItWas) {
  ASSERT_TRUE(testsupport::WriteWholeFile(Target(), "old program"));
  // Held the way a running program holds its file: no one may write or delete it.
  HANDLE held = CreateFileA(Target().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(updater::MoveProgramIntoPlace(New(), Target()));
  CloseHandle(held);
  EXPECT_EQ(testsupport::ReadWholeFile(Target()), "old program");
  EXPECT_EQ(testsupport::ReadWholeFile(New()), "new program");
  EXPECT_FALSE(Exists(Target() + ".new"));
}

TEST_F(ReplaceTest, ANewFileThatCannotBeRenamedIsCopied) {
  ASSERT_TRUE(testsupport::WriteWholeFile(Target(), "old program"));
  HANDLE held = CreateFileA(New().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(updater::MoveProgramIntoPlace(New(), Target()));
  CloseHandle(held);
  EXPECT_EQ(testsupport::ReadWholeFile(Target()), "new program");
  EXPECT_FALSE(Exists(Target() + ".new"));
}

TEST(StartCommandTest, ByFullPathFromItsFolder) {
  EXPECT_EQ(updater::StartProgramCommand("C:\\Program Files\\Vantiro\\Vantiro.exe"),
            "start \"%cd%\" /D \"C:\\Program Files\\Vantiro\" \"C:\\Program Files\\Vantiro\\Vantiro.exe\"");
}

}  // namespace
