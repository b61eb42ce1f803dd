// The framework's services: files, profile files, file search, clipboard, torrent info hash, the
// internet file reader against a local server, threads and waits.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <algorithm>
#include <thread>

#include "fw/fw.h"
#include "test_support.h"

namespace {

// Owns one temporary folder for the length of a test. A failing ASSERT returns from the test body
// early, and the destructor still removes the folder with its contents.
class TempFolder {
 public:
  TempFolder() : path_(testsupport::MakeTempFolder("fwsvc")) {}
  ~TempFolder() { testsupport::RemoveFolderTree(path_); }
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

TEST(Services, WholeFilesRoundTripBytesAndReportFailures) {
  TempFolder dir;
  // The explicit length keeps the bytes after the embedded NUL, which a plain C string constructor
  // would drop. Nine is five single bytes plus two Chinese characters of two bytes each in code
  // page 936.
  std::string bytes("a\0b\r\n播放", 9);
  // Makes the file 200009 bytes long, so a reader that stops after one short buffer fails the
  // comparison.
  bytes += std::string(200000, 'x');
  std::string path = dir / "本地记录.txt";
  ASSERT_TRUE(fw::WriteWholeFile(path, bytes));
  bool ok = false;
  EXPECT_EQ(bytes, fw::ReadWholeFile(path, &ok));
  EXPECT_TRUE(ok);
  // Writing an empty text over the long file must cut it to zero length; leftover bytes would show
  // in the next read.
  ASSERT_TRUE(fw::WriteWholeFile(path, ""));
  EXPECT_EQ("", fw::ReadWholeFile(path, &ok));
  EXPECT_TRUE(ok) << "an empty file is read, not missing";
  EXPECT_EQ("", fw::ReadWholeFile(dir / "missing", &ok));
  EXPECT_FALSE(ok);
  EXPECT_FALSE(fw::WriteWholeFile(dir / "no\\such\\folder\\f", "x"));
  EXPECT_TRUE(fw::FileExists(path));
  EXPECT_FALSE(fw::FileExists(dir.path()));
  EXPECT_TRUE(fw::FolderExists(dir.path()));
}

TEST(Services, IniTextsWithChineseNamesAndFallbacks) {
  TempFolder dir;
  std::string ini = dir / "config.ini";
  EXPECT_EQ("默认", fw::ReadIniText(ini, "配置", "当前版本号", "默认")) << "missing file";
  ASSERT_TRUE(fw::WriteIniText(ini, "配置", "当前版本号", "1.0.1.6"));
  EXPECT_EQ("1.0.1.6", fw::ReadIniText(ini, "配置", "当前版本号"));
  EXPECT_EQ("", fw::ReadIniText(ini, "配置", "没有"));
  EXPECT_EQ("", fw::ReadIniText(ini, "别处", "当前版本号"));
  // Longer than a small fixed buffer, so a reader that truncates its result fails here.
  std::string longValue(10000, 'v');
  ASSERT_TRUE(fw::WriteIniText(ini, "配置", "长", longValue));
  EXPECT_EQ(longValue, fw::ReadIniText(ini, "配置", "长"));
}

TEST(Services, FileSearchListsMatchingFilesOnly) {
  TempFolder dir;
  for (const char* name : {"a.mkv", "b.mp4", "片.mkv"}) ASSERT_TRUE(fw::WriteWholeFile(dir / name, "x"));
  // A folder whose name matches the pattern: it must be missing from the plain search and is the
  // third hit when the second argument is true.
  CreateDirectoryA((dir / "folder.mkv").c_str(), nullptr);
  std::vector<std::string> found = fw::FindFiles(dir / "*.mkv");
  // The search order is not assumed; sorting puts a.mkv first because the lead byte of the Chinese
  // name is larger.
  std::sort(found.begin(), found.end());
  EXPECT_EQ((std::vector<std::string>{"a.mkv", "片.mkv"}), found);
  EXPECT_EQ(3u, fw::FindFiles(dir / "*.mkv", true).size());
  EXPECT_TRUE(fw::FindFiles(dir / "*.avi").empty());
  EXPECT_TRUE(fw::FindFiles(dir / "missing\\*.*").empty());
}

TEST(Services, ClipboardCarriesCodePage936Text) {
  ASSERT_TRUE(fw::SetClipboardText("magnet:?xt=urn:btih:443b 磁力"));
  EXPECT_EQ("magnet:?xt=urn:btih:443b 磁力", fw::GetClipboardText());
}

TEST(Services, TorrentInfoHashIsTheSha1OfTheInfoDictionary) {
  std::string info = "d6:lengthi5e4:name5:a.mkv12:piece lengthi16384e6:pieces0:e";
  std::string torrent = "d8:announce14:http://x/ann1e7:comment3:[e]4:info" + info + "e";
  std::string hash = fw::TorrentInfoHash(torrent);
  ASSERT_EQ(40u, hash.size());
  // The same info dictionary under a different surrounding gives the same hash.
  EXPECT_EQ(hash, fw::TorrentInfoHash("d4:info" + info + "4:zzzzi1ee"));
  EXPECT_NE(hash, fw::TorrentInfoHash("d4:info" + std::string("d4:name1:be") + "e"));
  EXPECT_EQ("", fw::TorrentInfoHash("not bencode"));
  EXPECT_EQ("", fw::TorrentInfoHash("d4:infoi3ee")) << "info must be a dictionary";
  // The torrent has 48 bytes before the info dictionary, 58 in it and 1 after, 107 in all. Its
  // first 53 bytes therefore end 5 bytes into the dictionary.
  EXPECT_EQ("", fw::TorrentInfoHash(torrent.substr(0, torrent.size() / 2)));
  // A length prefix far beyond the end of the data must give an empty result, not a read past the
  // buffer.
  EXPECT_EQ("", fw::TorrentInfoHash("d999999999:xe"));
  // Known value: SHA-1 of "d4:name1:ae".
  EXPECT_EQ("9e3f71178c577dcb032d2d7dfbb436d21769d456", fw::TorrentInfoHash("d4:infod4:name1:aee"));
}

// A one-shot HTTP server on the loopback: answers one request with the given reply.
class OneShotServer {
 public:
  explicit OneShotServer(std::string reply) : reply_(std::move(reply)) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    // The zeroed port makes bind pick a free one, which getsockname then reads back for Url.
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Listening starts before the constructor returns, so a client may connect before the thread
    // has reached accept.
    listen(listener_, 1);
    thread_ = std::thread([this] {
      SOCKET client = accept(listener_, nullptr, nullptr);
      if (client == INVALID_SOCKET) return;
      std::string request;
      char buffer[4096];
      // The request header may arrive in several pieces; it ends at the blank line, or earlier
      // when the client closes or fails.
      while (request.find("\r\n\r\n") == std::string::npos) {
        int n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, n);
      }
      request_ = request;
      send(client, reply_.data(), (int)reply_.size(), 0);
      shutdown(client, SD_SEND);
      closesocket(client);
    });
  }
  ~OneShotServer() {
    // Closing the listener makes a pending accept fail, so the join also ends when no client ever
    // connected.
    closesocket(listener_);
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  const std::string& request() const { return request_; }

 private:
  std::string reply_;
  SOCKET listener_;
  int port_ = 0;
  std::thread thread_;
  std::string request_;
};

std::string Reply(const char* status, const std::string& body) {
  return std::string("HTTP/1.1 ") + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

TEST(Services, InternetFileReaderReturnsTheBodyOrNothing) {
  std::string body = "[版本]1.0.1.6[/版本]";
  body += std::string(50000, 'z');
  {
    OneShotServer server(Reply("200 OK", body));
    EXPECT_EQ(body, fw::ReadInternetFile(server.Url("/shengji.txt")));
    EXPECT_EQ(0u, server.request().find("GET /shengji.txt HTTP/1.1\r\n"));
  }
  {
    OneShotServer server(Reply("404 Not Found", "<html>missing</html>"));
    EXPECT_EQ("", fw::ReadInternetFile(server.Url("/shengji.txt")));
  }
  int closedPort;
  {
    OneShotServer server(Reply("200 OK", "x"));
    closedPort = std::stoi(server.Url("").substr(17));
    // Uses up the one reply; after this block the listener is closed and the port refuses
    // connections.
    fw::ReadInternetFile(server.Url("/"));
  }
  EXPECT_EQ("", fw::ReadInternetFile("http://127.0.0.1:" + std::to_string(closedPort) + "/shengji.txt"));
  EXPECT_EQ("", fw::ReadInternetFile("not a url"));
}

std::atomic<int> g_threadRuns{0};
int g_timerTicks = 0;
void CALLBACK OneTick(HWND window, UINT, UINT_PTR id, DWORD) {
  ++g_timerTicks;
  // Stops its own timer, so a 10 ms timer counts one tick although the 200 ms wait has room for
  // many.
  KillTimer(window, id);
}
void CountRun() { ++g_threadRuns; }
void AddArg(void* arg) { g_threadRuns += *static_cast<int*>(arg); }

TEST(Services, ThreadsStartAndWaitsKeepMessagesFlowing) {
  HANDLE h = fw::StartThread(CountRun);
  ASSERT_NE(nullptr, h);
  EXPECT_EQ(WAIT_OBJECT_0, fw::WaitForObject(h, 5000));
  CloseHandle(h);
  int five = 5;
  h = fw::StartThread(AddArg, &five);
  EXPECT_EQ(WAIT_OBJECT_0, fw::WaitForObject(h, 5000));
  CloseHandle(h);
  // One run from CountRun plus five added by AddArg.
  EXPECT_EQ(6, g_threadRuns.load());
  EXPECT_TRUE(fw::StartDetachedThread(CountRun));
  // A detached thread leaves no handle to wait on, so the counter is polled until it reaches 7.
  EXPECT_TRUE(testsupport::WaitUntil([] { return g_threadRuns.load() == 7; }, 5000));

  // A posted message is handled during a wait and during a pump of pending messages.
  HWND window = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  SetTimer(window, 1, 10, OneTick);
  DWORD start = GetTickCount();
  fw::Wait(200);
  // The margin of 10 ms allows for the coarse steps of GetTickCount.
  EXPECT_GE(GetTickCount() - start, 190u);
  EXPECT_EQ(1, g_timerTicks);
  PostMessageA(window, WM_TIMER, 7, 0);  // no TIMERPROC: reaches the static and nothing more
  fw::ProcessPendingMessages();
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "nothing left pending";
  DestroyWindow(window);
}

TEST(Services, ProgramPlaces) {
  EXPECT_EQ("framework_services_tests.exe", fw::ProgramFileName());
  std::string folder = fw::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE('\\', folder.back());
  EXPECT_TRUE(fw::FileExists(folder + "\\" + fw::ProgramFileName()));
  EXPECT_GT(fw::ScreenWidth(), 0);
}

}  // namespace
