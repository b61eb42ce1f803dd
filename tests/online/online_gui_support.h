// What the online GUI tests share: the player started in this process against the local online
// services (tests/fakes/online_services.py, whose driver writes the settings file beside this
// program), a view of the services' request logs and faults, and a thread that answers the
// message boxes and file dialogs the handlers open.
#pragma once
#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace onlinetest {

// Loads the player's windows the way MainWindow's creation does, without the start-up update
// check (it would end this process when no update description is served).
void StartPlayer();
// Whether the player's windows stand (MainWindow and the windows its creation loads).
bool PlayerWindowsLoaded();

// One request as a service logged it.
struct LoggedRequest {
  std::string method, target, cookie, range, agent, body;
  long long sent = 0;  // the bytes of the file a storage server sent in reply
};

class Services {
 public:
  Services();  // the control port from VANTIRO_ONLINE_CONTROL_PORT
  bool Available() const { return port_ > 0; }
  std::vector<LoggedRequest> Log(const std::string& server) const;  // "search", "storage3", ...
  bool Clear() const;                                                 // logs and faults
  // "reset_after" (bytes), "ignore_range", "status" (code), "head" (the code HEAD is answered
  // with, without a length) or "silent" (milliseconds without an answer), for requests whose
  // User-Agent starts with `agent`.
  bool Fault(const std::string& server, const std::string& kind, int value = 0, const std::string& agent = "") const;
  std::vector<std::string> IssuedCookies() const;

 private:
  std::string Call(const std::string& method, const std::string& target) const;
  int port_ = 0;
};

// Answers the dialogs of this process from a thread of its own: every message box with its
// first button (OK), keeping caption and text; every file dialog with the next queued answer
// (a path, or "" to cancel).
class DialogAnswerer {
 public:
  struct Box {
    std::string caption, text;
    HWND owner = nullptr;
  };
  DialogAnswerer();
  ~DialogAnswerer();
  void QueueFileAnswer(const std::string& path);
  std::vector<Box> Boxes();
  // Waits until at least `count` boxes have been answered and no box is shown any more.
  bool WaitForBoxes(size_t count, DWORD milliseconds);
  void Forget();

 private:
  void Run();
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Box> boxes_;
  std::deque<std::string> fileAnswers_;
  std::thread thread_;
};

// The exact bytes of the generated clip the storage servers serve.
std::string ClipBytes();

// The size of the large file of the fixture torrent, whose bytes the storage server makes as it
// sends them (LARGE_SIZE of online_services.py).
constexpr long long kLargeFileSize = 5LL << 30;

// Clicks the middle of a list row with the mouse, the list's window brought to the front first,
// and handles this thread's messages (the click's handlers run here) until `done` holds or 30 s
// have passed; false then.
bool ClickListRow(HWND list, int row, const std::function<bool()>& done, bool right = false);

}  // namespace onlinetest
