// DownloadFile against the recording fake HTTP server (tests/fakes/http_fake.py), which this
// program's driver starts beside it: fresh and resumed transfers, interruptions, error statuses,
// a server that ignores the range, a range past the end of the server's file, and the progress
// figures.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "fake_http_control.h"
#include "gui_driver.h"
#include "online/download_file.h"
#include "test_support.h"

using namespace online;

namespace {

// Answers every message box of this process with OK and keeps its text.
class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer() : thread_([this] { Run(); }) {}
  ~MessageBoxAnswerer() {
    stop_ = true;
    thread_.join();
  }
  std::vector<std::string> Texts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return texts_;
  }

 private:
  void Run() {
    while (!stop_) {
      HWND box = guidriver::WaitForMessageBox(GetCurrentProcessId(), 50);
      if (!box) continue;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        texts_.push_back(guidriver::MessageBoxText(box));
      }
      guidriver::AnswerMessageBox(box, IDOK);
      guidriver::WaitFor([box] { return !IsWindow(box); }, 2000);
    }
  }
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> texts_;
  std::thread thread_;
};

struct Progress {
  int64_t total, done, elapsed, transferred;
};

// Bytes that differ from place to place, so a misplaced piece shows.
std::string Body(size_t size) {
  std::string body(size, '\0');
  uint32_t x = 2463534242u;
  for (size_t i = 0; i < size; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    body[i] = char(x);
  }
  return body;
}

std::string Reply206(const std::string& body, size_t from) {
  return fakehttp::Reply(206,
                         "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(body.size() - 1) + "/" +
                             std::to_string(body.size()) + "\r\n",
                         body.substr(from));
}

// The value of a request's Range header ("bytes=..."), "" when it has none.
std::string RangeOf(const std::string& request) {
  const size_t at = request.find("\r\nRange:");
  if (at == std::string::npos) return std::string();
  size_t begin = at + 8;
  while (begin < request.size() && request[begin] == ' ') ++begin;
  return request.substr(begin, request.find("\r\n", begin) - begin);
}

class DownloadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fake.Available()) << "the fake HTTP server's ports are not set: run this program through "
                                     "tests/fakes/http_fake.py run (ctest does)";
    ASSERT_TRUE(fake.Clear());
    folder = testsupport::MakeTempFolder("download_file");
    path = folder + "\\片段.avi.tmp";
  }
  void TearDown() override {
    if (!folder.empty()) testsupport::RemoveFolderTree(folder);
  }

  int Download(int64_t offset = 0, bool resume = false, const std::string& route = "/clip.avi") {
    progress.clear();
    return DownloadFile(fake.Url(route), path, [this](int64_t total, int64_t done, int64_t elapsed,
                                                      int64_t transferred) {
      progress.push_back({total, done, elapsed, transferred});
    }, offset, resume);
  }
  std::string LastRequest() const { return fake.RequestBytes(-1); }
  std::string File() const { return testsupport::ReadWholeFile(path); }

  // Every report: the same total, done growing by at most one read, transferred = done - offset.
  void ExpectSteadyProgress(int64_t total, int64_t offset, int64_t finalDone) {
    ASSERT_FALSE(progress.empty());
    int64_t previous = offset;
    for (const Progress& p : progress) {
      EXPECT_EQ(total, p.total);
      EXPECT_GT(p.done, previous);
      EXPECT_LE(p.done - previous, 10240);
      EXPECT_EQ(p.done - offset, p.transferred);
      EXPECT_GE(p.elapsed, 1);
      previous = p.done;
    }
    EXPECT_EQ(finalDone, progress.back().done);
  }

  fakehttp::Control fake;
  std::string folder, path;
  std::vector<Progress> progress;
  MessageBoxAnswerer boxes;
};

TEST_F(DownloadFileTest, FreshDownloadCopiesTheBody) {
  const std::string body = Body(50000);
  ASSERT_TRUE(fake.Route("/clip.avi", fakehttp::Reply(200, "Content-Type: video/x-msvideo\r\n", body)));
  ASSERT_TRUE(testsupport::WriteWholeFile(path, "an older partial file"));
  EXPECT_EQ(0, Download());
  EXPECT_TRUE(File() == body);
  ExpectSteadyProgress(50000, 0, 50000);
  const std::string request = LastRequest();
  EXPECT_EQ(0u, request.find("GET /clip.avi HTTP/1.1\r\n"));
  EXPECT_NE(std::string::npos, request.find("Accept-Language: zh-cn\r\n"));
  EXPECT_NE(std::string::npos, request.find("Accept-Encoding: gzip, deflate\r\n"));
  EXPECT_EQ(std::string::npos, request.find("Range"));
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DownloadFileTest, ResumeAsksForTheRestAndAppendsIt) {
  const std::string body = Body(50000);
  ASSERT_TRUE(testsupport::WriteWholeFile(path, body.substr(0, 1000)));
  ASSERT_TRUE(fake.Route("/clip.avi", Reply206(body, 1000)));
  EXPECT_EQ(0, Download(1000, true));
  EXPECT_TRUE(File() == body);
  // The total of a ranged answer is the remaining part; done counts the whole file.
  ExpectSteadyProgress(49000, 1000, 50000);
  const std::string request = LastRequest();
  EXPECT_TRUE(request.find("Range:bytes=1000-\r\n") != std::string::npos ||
              request.find("Range: bytes=1000-\r\n") != std::string::npos)
      << request;
}

// Over two megabytes: the bytes read reach the file in gathered writes, and those still gathered
// when the connection breaks are written before the failure is reported.
TEST_F(DownloadFileTest, InterruptedTransferKeepsItsBytesAndResumesToTheSameFile) {
  const std::string body = Body(2501794);
  fakehttp::RouteOptions reset;
  reset.resetAfter = 2250000;
  ASSERT_TRUE(fake.Route("/clip.avi", fakehttp::Reply(200, "", body), reset));
  EXPECT_EQ(-1, Download());
  const std::string partial = File();
  ASSERT_GT(partial.size(), 0u);
  ASSERT_LT(partial.size(), body.size());
  EXPECT_TRUE(partial == body.substr(0, partial.size()));
  EXPECT_EQ(std::vector<std::string>{"读文件出错!"}, boxes.Texts());

  ASSERT_TRUE(fake.Route("/clip.avi", Reply206(body, partial.size())));
  EXPECT_EQ(0, Download(int64_t(partial.size()), true));
  EXPECT_TRUE(File() == body);
}

// Answers that must not count as a finished download, and what they leave in the partial file.
TEST_F(DownloadFileTest, FailuresKeepThePartialFile) {
  const std::string body = Body(30000);
  const std::string partial = body.substr(0, 1000);
  const struct {
    const char* what;
    std::string reply;
    bool resume;
    std::string message;
    std::string fileAfter;  // the partial file as the failure leaves it
  } cases[] = {
      {"404 on a fresh start", fakehttp::Reply(404, "", "no such file"), false, "不能打开该URL!", partial},
      {"404 on a resume", fakehttp::Reply(404, "", "no such file"), true, "不能打开该URL!", partial},
      {"500", fakehttp::Reply(500, "", "broken"), true, "不能打开该URL!", partial},
      {"body ends short of its length",
       "HTTP/1.1 206 Partial Content\r\nContent-Length: 29000\r\nConnection: close\r\n\r\n" + body.substr(1000, 9000),
       true, "读文件出错!", body.substr(0, 10000)},
      {"range that starts elsewhere",
       "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-29999/30000\r\nContent-Length: 30000\r\n"
       "Connection: close\r\n\r\n" + body,
       true, "不能打开该URL!", partial},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(testsupport::WriteWholeFile(path, partial));
    ASSERT_TRUE(fake.Route("/clip.avi", c.reply));
    const size_t before = boxes.Texts().size();
    EXPECT_EQ(-1, Download(c.resume ? 1000 : 0, c.resume));
    EXPECT_TRUE(File() == c.fileAfter) << File().size();
    ASSERT_TRUE(guidriver::WaitFor([&] { return boxes.Texts().size() > before; }, 3000));
    EXPECT_EQ(c.message, boxes.Texts().back());
  }
}

TEST_F(DownloadFileTest, ServerIgnoringTheRangeStartsTheFileOver) {
  const std::string body = Body(40000);
  ASSERT_TRUE(testsupport::WriteWholeFile(path, std::string(1000, 'x')));
  ASSERT_TRUE(fake.Route("/clip.avi", fakehttp::Reply(200, "", body)));
  EXPECT_EQ(0, Download(1000, true));
  EXPECT_TRUE(File() == body) << File().size();
  ExpectSteadyProgress(40000, 0, 40000);
}

// A partial file that already reaches the end of the server's file: the range cannot be
// satisfied (416), and the answer must neither fail nor leave the file stuck for every later try.
TEST_F(DownloadFileTest, RangePastTheServersEndCompletesOrStartsOver) {
  const std::string body = Body(30000);
  const struct {
    const char* what;
    std::string partial;
    std::vector<std::string> ranges;  // the Range of each request, "" for none
  } cases[] = {
      {"partial as long as the file: already whole", body, {"bytes=30000-"}},
      {"a longer leftover starts over", body + Body(5000), {"bytes=35000-", ""}},
      {"a longer leftover of other bytes starts over", std::string(40000, 'x'), {"bytes=40000-", ""}},
  };
  fakehttp::RouteOptions file;
  file.file = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(fake.Clear());
    ASSERT_TRUE(fake.Route("/clip.avi", body, file));
    ASSERT_TRUE(testsupport::WriteWholeFile(path, c.partial));
    EXPECT_EQ(0, Download(int64_t(c.partial.size()), true));
    EXPECT_TRUE(File() == body) << File().size();
    std::vector<std::string> ranges;
    for (int n = 0, count = fake.RequestCount(); n < count; ++n) ranges.push_back(RangeOf(fake.RequestBytes(n)));
    EXPECT_EQ(c.ranges, ranges);
    if (c.ranges.size() == 1) {
      EXPECT_TRUE(progress.empty());
    } else {
      ExpectSteadyProgress(30000, 0, 30000);
    }
  }
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DownloadFileTest, LengthsBeyondFourGigabytesAndMissingLengths) {
  // A 5 GB announcement cut off early: the total arrives whole, and the end is a failure.
  ASSERT_TRUE(fake.Route("/clip.avi",
                         "HTTP/1.1 200 OK\r\nContent-Length: 5000000000\r\nConnection: close\r\n\r\n" + Body(30000)));
  EXPECT_EQ(-1, Download());
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(5000000000ll, progress.back().total);
  EXPECT_EQ(30000, progress.back().done);

  // Without Content-Length the body ends with the connection: total 0, a complete file.
  const std::string body = Body(25000);
  ASSERT_TRUE(fake.Route("/clip.avi", fakehttp::Reply(200, "", body, false)));
  EXPECT_EQ(0, Download());
  EXPECT_TRUE(File() == body);
  ExpectSteadyProgress(0, 0, 25000);

  // An empty body: an empty file, no progress.
  ASSERT_TRUE(fake.Route("/clip.avi", fakehttp::Reply(200, "", "")));
  EXPECT_EQ(0, Download());
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ("", File());
}

TEST_F(DownloadFileTest, UnreachableAddressAndMissingFolder) {
  EXPECT_EQ(-1, DownloadFile("http://127.0.0.1:1/clip.avi", path, nullptr));
  ASSERT_TRUE(fake.Route("/clip.avi", fakehttp::Reply(200, "", "data")));
  path = folder + "\\下载目录\\片段.avi.tmp";  // nothing creates the folder
  EXPECT_EQ(-1, Download());
  ASSERT_TRUE(guidriver::WaitFor([&] { return boxes.Texts().size() >= 2; }, 3000));
  EXPECT_EQ((std::vector<std::string>{"不能打开该URL!", "不能打开本地的文件!"}), boxes.Texts());
}

}  // namespace
