// The updater's settings: the update server shared with the player and the pinned publisher.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "updater/updater_settings.h"

namespace {

TEST(ThumbprintTest, FortyHexDigitsInAnyCase) {
  const std::string lower = "0123456789abcdef0123456789abcdef01234567";
  EXPECT_EQ(updater::NormalizeThumbprint(lower), lower);
  EXPECT_EQ(updater::NormalizeThumbprint("0123456789ABCDEF0123456789abcdef01234567"), lower);
  EXPECT_EQ(updater::NormalizeThumbprint("  " + lower + "\t"), lower);
  // In turn: empty, 39 digits, 41 digits, a letter that is not hex, a space inside with the length
  // still 40, and 40 colons. Spaces are dropped only at the ends.
  for (const std::string& bad : {std::string(), lower.substr(1), lower + "8", "g" + lower.substr(1),
                                 lower.substr(0, 20) + " " + lower.substr(21), std::string(40, ':')})
    EXPECT_EQ(updater::NormalizeThumbprint(bad), "") << bad;
}

// SetUp makes the folder but not the file, so each test decides whether there are settings to
// read.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = testsupport::MakeTempFolder("updater_settings"); }
  void TearDown() override { testsupport::RemoveFolderTree(folder_); }
  std::string File() const { return folder_ + "\\online_services.ini"; }
  std::string folder_;
};

TEST_F(SettingsFileTest, ServerAndPublisher) {
  ASSERT_TRUE(testsupport::WriteWholeFile(
      File(), "[services]\r\nUpdateServer=http://127.0.0.1:9/\r\n[update]\r\n"
              "PublisherThumbprint=E402F39E8089665C695AD207F983C98DFE763141\r\n"));
  // The slash at the end of the server is dropped and the thumbprint comes back in lower case.
  const updater::UpdaterSettings s = updater::ReadUpdaterSettings(File());
  EXPECT_EQ(s.UpdateServer, "http://127.0.0.1:9");
  EXPECT_EQ(s.PublisherThumbprint, "e402f39e8089665c695ad207f983c98dfe763141");
}

TEST_F(SettingsFileTest, NoFileTrustsNobody) {
  const updater::UpdaterSettings s = updater::ReadUpdaterSettings(File());
  EXPECT_EQ(s.UpdateServer, "http://update.vantiro.test");
  // An empty thumbprint matches no publisher: IsTrustedProgram is expected to refuse even a
  // validly signed program with it.
  EXPECT_EQ(s.PublisherThumbprint, "");
}

// Colons are not stripped, and a bad value gives an empty thumbprint instead of a partial one.
TEST_F(SettingsFileTest, AMalformedThumbprintTrustsNobody) {
  ASSERT_TRUE(testsupport::WriteWholeFile(File(), "[update]\r\nPublisherThumbprint=E4:02:F3:9E\r\n"));
  EXPECT_EQ(updater::ReadUpdaterSettings(File()).PublisherThumbprint, "");
}

}  // namespace
