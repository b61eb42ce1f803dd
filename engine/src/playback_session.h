// One opened medium, from Open to Close or its end, on a thread of its own:
// the network connect, the graph build, the commands (play, pause, seek,
// volume, channel, track) and the graph's events all run there, so the window
// thread never waits for any of them. Close abandons a session without
// waiting; the session winds itself down and ends its thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "audio_control.h"
#include "media_address.h"

struct ISampleGrabberCB;

namespace engine {

class ByteSource;
class FrameCallback;
class FrameExchange;
class MediaGraph;

struct SessionSetup {
  std::uint64_t id = 0;
  MediaAddress address;
  std::string cookie;
  int volume = 100;
  int soundChannel = 0;
  std::shared_ptr<FrameExchange> frames;
  HWND notifyWindow = nullptr;  // gets notifyMessage(id, SessionNotice) on changes
  UINT notifyMessage = 0;
};

enum SessionNotice : int {
  kNoticeStateChanged = 1,
  kNoticeOpenFinished = 2,
};

class PlaybackSession : public std::enable_shared_from_this<PlaybackSession> {
 public:
  static std::shared_ptr<PlaybackSession> Start(SessionSetup setup);
  ~PlaybackSession();

  // Any thread; carried out in order on the session's thread.
  void Play();
  void Pause();
  void Seek(long milliseconds);
  void SetVolume(int volume);
  void SetSoundChannel(int channel);
  void SelectAudioTrack(int index);

  // Ends playback; returns at once. State reads 0 from now on.
  void Stop();

  int State() const { return state_; }  // EngineState values
  long Duration() const { return duration_; }
  long Position() const { return position_; }
  HRESULT OpenResult() const { return openResult_; }
  AudioTracks Tracks() const;
  std::uint64_t id() const { return setup_.id; }

  // Waits until every session has ended its thread, at most `milliseconds`.
  // True when none is left.
  static bool WaitForAllToEnd(DWORD milliseconds);

 private:
  enum class CommandKind { kPlay, kPause, kSeek, kVolume, kChannel, kTrack };
  struct Command {
    CommandKind kind;
    long value;
  };

  explicit PlaybackSession(SessionSetup setup);
  void ThreadMain();
  HRESULT OpenMedia(MediaGraph& graph, ::ISampleGrabberCB* frames);
  void RunCommands(MediaGraph& graph, FrameCallback& frames);
  bool MoreDataMayCome() const;
  void Post(CommandKind kind, long value);
  void SetState(int state);
  void Notify(SessionNotice notice);

  SessionSetup setup_;
  std::atomic<int> state_;
  std::atomic<long> duration_{0};
  std::atomic<long> position_{0};
  std::atomic<HRESULT> openResult_{S_OK};
  std::atomic<bool> stopping_{false};
  std::atomic<bool> wantPaused_{false};
  std::atomic<int> seeksPending_{0};

  mutable std::mutex mutex_;
  std::deque<Command> commands_;
  HANDLE wake_ = nullptr;
  std::shared_ptr<ByteSource> network_;  // cancelled by Stop
  AudioTracks tracks_;
};

}  // namespace engine
