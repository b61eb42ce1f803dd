// Cloud play's requests to the share-upload and offline-download services, the fields of their
// replies, and the encoding of outside values for where they go.
#include <gtest/gtest.h>

#include "cloud_play_requests.h"
#include "value_encoding.h"

using namespace online;

namespace {

TEST(CloudPlayRequestTest, ShareCheckBodyIsTheFormFieldWithItsJsonObject) {
  EXPECT_EQ("torrent_para={\"uin\":\"716358\",\"hash\":\"443b3075c0e2504b6ab998037e875ebf601efc50\","
            "\"taskname\":\"M\",\"data\":[{\"index\":3,\"filesize\":\"1\",\"filename\":\"M.mkv\"}]}",
            ShareCheckBody("716358", "443b3075c0e2504b6ab998037e875ebf601efc50", "3"));
  EXPECT_EQ("http://s.test/upload/index.php/upload_c/checkExist", ShareCheckUrl("http://s.test"));
}

TEST(CloudPlayRequestTest, OutsideValuesStayInsideTheirJsonStringAndFormField) {
  // A hash that tries to close its string and start another form field.
  const std::string body = ShareCheckBody("1", "a\",\"uin\":\"9&x=y+z%", "0");
  EXPECT_EQ("torrent_para={\"uin\":\"1\",\"hash\":\"a\\\",\\\"uin\\\":\\\"9%26x%3Dy%2Bz%25\","
            "\"taskname\":\"M\",\"data\":[{\"index\":0,\"filesize\":\"1\",\"filename\":\"M.mkv\"}]}",
            body);
  // An index that is no number travels as a JSON string; blanks round a number are dropped.
  EXPECT_NE(std::string::npos, ShareCheckBody("1", "h", "1,\"x\":2").find("\"index\":\"1,\\\"x\\\":2\","));
  EXPECT_NE(std::string::npos, ShareCheckBody("1", "h", " 12").find("\"index\":12,"));
}

TEST(CloudPlayRequestTest, ShareReplyFields) {
  const std::string reply =
      "{\n  \"ret\" : 0,\n  \"file_hash\" : \"9f2c4e\",\n  \"file_size\" : \"1048576\",\n  \"x\" : 1\n}";
  SharedFile file = ReadShareReply(reply);
  EXPECT_EQ("9f2c4e", file.Hash);
  EXPECT_EQ("1048576", file.Size);
  file = ReadShareReply("");
  EXPECT_EQ("", file.Hash);
  EXPECT_EQ("", file.Size);
}

TEST(CloudPlayRequestTest, OfflineRequestAndReply) {
  EXPECT_EQ("hash=9f2c4e&filename=System", OfflineRequestBody("9f2c4e"));
  EXPECT_EQ("hash=a%26filename%3Dx&filename=System", OfflineRequestBody("a&filename=x"));
  EXPECT_EQ("http://o.test/handler/lixian/get_http_url.php", OfflineRequestUrl("http://o.test"));

  OfflineGrant grant = ReadOfflineReply(
      "{\"ret\":0,\"com_url\":\"http://x/ftn_handler/ab12cd/System\",\"com_cookie\":\"C00K1E\",\"t\":1}");
  EXPECT_EQ("ab12cd", grant.AddressPath);
  EXPECT_EQ("C00K1E", grant.Cookie);
  // A cookie that would add attributes or a header line is reduced to a plain cookie value.
  grant = ReadOfflineReply("\"com_cookie\":\"a; domain=.other.test\r\nX: 1\",");
  EXPECT_EQ("a%3B%20domain=.other.test%0D%0AX:%201", grant.Cookie);
}

TEST(CloudPlayRequestTest, UnavailableMarkers) {
  EXPECT_TRUE(IsUnavailable(kUnavailableFileHash, "C00K1E"));
  EXPECT_TRUE(IsUnavailable("9f2c4e", "00000000"));
  EXPECT_FALSE(IsUnavailable("9f2c4e", "C00K1E"));
  EXPECT_FALSE(IsUnavailable("", ""));
  EXPECT_EQ(40u, std::string(kUnavailableFileHash).size());
}

TEST(CloudPlayRequestTest, ProbeAddress) {
  EXPECT_EQ("http://st1.test/ftn_handler/ab12cd?compressed=0&dtype=1&fname=m.mkv", ProbeUrl("http://st1.test", "ab12cd"));
  EXPECT_EQ("http://st1.test/ftn_handler/a/b%3Fc%23d?compressed=0&dtype=1&fname=m.mkv",
            ProbeUrl("http://st1.test", "a/b?c#d"));
}

TEST(ValueEncodingTest, EncodingsForEachPlace) {
  EXPECT_EQ("%2E%2E", UrlPathSegment(".."));
  EXPECT_EQ("443b30AF", UrlPathSegment("443b30AF"));
  EXPECT_EQ("a\\\"b\\\\c\\u000a", JsonStringText("a\"b\\c\n"));
  EXPECT_EQ("{\"a\":[1]}%26%3D%2B%25%23%3B%20", FormFieldText("{\"a\":[1]}&=+%#; "));
  EXPECT_EQ("abc%22%2C%3B%5C%7F", CookieValueText("abc\",;\\\x7F"));
}

}  // namespace
