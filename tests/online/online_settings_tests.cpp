// The settings file of the online services.
#include <gtest/gtest.h>

#include "online/text_utils.h"
#include "online_settings.h"
#include "test_support.h"

using namespace online;

namespace {

// Checks how ReadOnlineSettings fills an OnlineSettings record from an absent file, a full file
// and one holding a single key. The file overrides key by key, and DefaultOnlineSettings supplies
// the rest. Each test works in a temporary folder made before it and removed after it, so no
// settings file passes from one test to another.
class OnlineSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testsupport::MakeTempFolder("online_settings"); }
  void TearDown() override { testsupport::RemoveFolderTree(folder); }
  std::string folder;
};

TEST_F(OnlineSettingsTest, MissingFileGivesTheDefaults) {
  OnlineSettings s = ReadOnlineSettings(folder + "\\none.ini");
  OnlineSettings d = DefaultOnlineSettings();
  EXPECT_EQ(d.SearchSite, s.SearchSite);
  EXPECT_EQ(d.StorageServers, s.StorageServers);
  EXPECT_EQ("716358", s.Uin);
  EXPECT_EQ(6u, s.Uin.size());
  EXPECT_EQ("http://update.vantiro.test", s.UpdateServer);
  // find returns 0 only when the text begins with the scheme; a missing scheme gives npos and
  // fails.
  EXPECT_EQ(0u, s.WebSite.find("http://"));
  // 22 storage servers by default, each an http address.
  EXPECT_NE("", NthLine(s.StorageServers, 22));
  EXPECT_EQ("", NthLine(s.StorageServers, 23));
  EXPECT_EQ(0u, NthLine(s.StorageServers, 1).find("http://"));
}

TEST_F(OnlineSettingsTest, FileSettingsReplaceTheDefaults) {
  const std::string file = folder + "\\" + kOnlineSettingsFileName;
  // Server4 is absent here, so the address under Server5 must not reach the list.
  ASSERT_TRUE(testsupport::WriteWholeFile(file,
      "[services]\r\nSearchSite=http://127.0.0.1:8001/\r\nInformationService=http://127.0.0.1:8002\r\n"
      "ShareUploadService=http://127.0.0.1:8003\r\nOfflineDownloadService=http://127.0.0.1:8004\r\n"
      "Uin=123456\r\nUpdateServer=http://127.0.0.1:8005/\r\nWebSite=http://127.0.0.1:8006/home.html\r\n[storage]\r\nServer1=http://127.0.0.1:9001\r\nServer2=http://127.0.0.1:9002/\r\n"
      "Server3=http://127.0.0.1:9003\r\nServer5=http://127.0.0.1:9005\r\n"));
  OnlineSettings s = ReadOnlineSettings(file);
  // The file gives this address with a closing slash and reading drops it, as it does for
  // UpdateServer and Server2.
  EXPECT_EQ("http://127.0.0.1:8001", s.SearchSite);
  EXPECT_EQ("http://127.0.0.1:8002", s.InformationService);
  EXPECT_EQ("http://127.0.0.1:8003", s.ShareUploadService);
  EXPECT_EQ("http://127.0.0.1:8004", s.OfflineService);
  EXPECT_EQ("123456", s.Uin);
  EXPECT_EQ("http://127.0.0.1:8005", s.UpdateServer);
  EXPECT_EQ("http://127.0.0.1:8006/home.html", s.WebSite);
  // The list ends at the first missing number.
  EXPECT_EQ("http://127.0.0.1:9001\r\nhttp://127.0.0.1:9002\r\nhttp://127.0.0.1:9003", s.StorageServers);
}

TEST_F(OnlineSettingsTest, KeysNotInTheFileKeepTheirDefaults) {
  const std::string file = folder + "\\partial.ini";
  ASSERT_TRUE(testsupport::WriteWholeFile(file, "[services]\r\nUin=654321\r\n"));
  OnlineSettings s = ReadOnlineSettings(file);
  EXPECT_EQ("654321", s.Uin);
  EXPECT_EQ(DefaultOnlineSettings().OfflineService, s.OfflineService);
  // Without a [storage] section the whole default list stands, rather than an empty one.
  EXPECT_EQ(DefaultOnlineSettings().StorageServers, s.StorageServers);
}

}  // namespace
