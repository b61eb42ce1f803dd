// The torrent reader: info hashes of torrents made by mktorrent (hashes as transmission-show
// reports them, see fixtures/make_torrent_fixtures.sh), and the checks on malformed input.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "test_support.h"
#include "fw/torrent.h"

using namespace fw;

namespace {

// Feeds torrent bytes to the reader and compares what comes back with stored hashes or with short
// bencoded texts written out by hand. The two helpers serve the fixture tests: one turns a file
// name into a path in the source tree, the other evens out the case of a listed hash. Refusals are
// tested through a string preset to "untouched", so a failed call has to return false and also
// leave its output as it was. The nesting tests pass a null output, which the reader accepts when
// only the verdict matters.
std::string FixturePath(const std::string& name) {
  return testsupport::SourcePath(("tests/online/fixtures/" + name).c_str());
}

std::string LowerCase(std::string text) {
  // tolower is undefined for negative values other than EOF, which a plain char above 127 can be,
  // hence the cast.
  for (char& c : text) c = char(tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(TorrentReaderTest, InfoHashesMatchTheReferenceTool) {
  std::ifstream manifest(FixturePath("torrent_fixtures.txt"));
  ASSERT_TRUE(manifest.good());
  int checked = 0;
  std::string name, hash;
  // Pairs are split at white space, so a fixture's name cannot contain a blank.
  while (manifest >> name >> hash) {
    const std::string bytes = testsupport::ReadWholeFile(FixturePath(name));
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(LowerCase(hash), TorrentInfoHash(bytes)) << name;
    ++checked;
  }
  // A manifest without entries would skip the loop and pass, so a minimum number of compared
  // hashes is required.
  EXPECT_GE(checked, 3);
}

TEST(TorrentReaderTest, EveryCutShortCopyIsRejected) {
  const std::string bytes = testsupport::ReadWholeFile(FixturePath("multi.torrent"));
  ASSERT_FALSE(bytes.empty());
  // Stops one byte short of the full size, because the whole file is valid. The fixture must end
  // with its top-level dictionary: bytes after that are ignored, so a trailing newline would make
  // the last cut succeed.
  for (size_t length = 0; length < bytes.size(); ++length) {
    std::string info = "untouched";
    EXPECT_FALSE(FindTorrentInfo(bytes.substr(0, length), &info)) << "cut at " << length;
    EXPECT_EQ("untouched", info);
  }
}

TEST(TorrentReaderTest, InfoIsTheExactBytesOfTheTopLevelValue) {
  std::string info;
  ASSERT_TRUE(FindTorrentInfo("d8:announce3:abc4:infod6:lengthi12e4:name1:xe7:comment2:oke", &info));
  EXPECT_EQ("d6:lengthi12e4:name1:xe", info);
  // An "info" key inside a nested dictionary is not the torrent's info.
  ASSERT_TRUE(FindTorrentInfo("d1:ad4:infod1:ai1eee4:infod1:bi2eee", &info));
  EXPECT_EQ("d1:bi2ee", info);
  // Bytes after the top-level dictionary are not part of anything.
  ASSERT_TRUE(FindTorrentInfo("d4:infodee\r\n", &info));
  EXPECT_EQ("de", info);
}

TEST(TorrentReaderTest, MalformedTorrentsAreRejected) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not bencoded", "<html>not a torrent</html>"},
      {"top level is a list", "l4:infodee"},
      {"no info", "d8:announce3:abce"},
      {"info is no dictionary", "d4:infoi3ee"},
      {"string longer than the bytes left", "d4:infod4:name999:xee"},
      {"length with too many digits", "d4:infod4:name99999999999999999999:xee"},
      {"length with a leading zero", "d4:infod4:name01:xee"},
      {"length without colon", "d4:infod4:name1xee"},
      {"integer without digits", "d4:infod6:lengthiee"},
      {"integer of a lone minus", "d4:infod6:lengthi-ee"},
      {"integer with a leading zero", "d4:infod6:lengthi03eee"},
      {"negative zero", "d4:infod6:lengthi-0eee"},
      {"integer with a letter", "d4:infod6:lengthi1x2eee"},
      {"key that is no string", "d4:infodi1ei2eee"},
      {"dictionary without end", "d4:infod4:name1:x"},
      {"unknown value type", "d4:infod4:namex1:xee"},
  };
  for (const Case& c : cases) {
    std::string info = "untouched";
    EXPECT_FALSE(FindTorrentInfo(c.bytes, &info)) << c.what;
    EXPECT_EQ("untouched", info) << c.what;
    // Failure is the empty string, which no real hash can be: even the SHA-1 of no bytes is 40
    // digits long.
    EXPECT_EQ("", TorrentInfoHash(c.bytes)) << c.what;
  }
}

// Lists nested `depth` levels deep inside the info dictionary (which is itself level 2).
std::string NestedTorrent(int depth) {
  // Depth 2 gives d4:infod4:deeplleeee: two lists opened and closed, then the last two e's end
  // info and the outer dictionary.
  return "d4:infod4:deep" + std::string(size_t(depth), 'l') + std::string(size_t(depth), 'e') + "ee";
}

TEST(TorrentReaderTest, NestingIsLimited) {
  // The two dictionaries use up two levels, so this many lists reach the limit exactly and one
  // more exceeds it.
  EXPECT_TRUE(FindTorrentInfo(NestedTorrent(kMaxTorrentNesting - 2), nullptr));
  EXPECT_FALSE(FindTorrentInfo(NestedTorrent(kMaxTorrentNesting - 1), nullptr));
  // Far beyond the limit: refused without running out of stack.
  EXPECT_FALSE(FindTorrentInfo(NestedTorrent(200000), nullptr));
}

TEST(TorrentReaderTest, Sha1OfKnownTexts) {
  EXPECT_EQ("da39a3ee5e6b4b0d3255bfef95601890afd80709", Sha1Hex(""));
  EXPECT_EQ("a9993e364706816aba3e25717850c26c9cd0d89d", Sha1Hex("abc"));
}

}  // namespace
