// Hands decoded frames from the streaming thread to the window that paints
// them: the newest frame as decoded, and as shown (cropped, turned, flipped,
// recoloured with the options of the moment). A frame that arrives before the
// last one was painted replaces it (late frames are dropped, never queued), and
// the pictures' memory goes round between the two threads: a steady stream of
// frames allocates nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <mutex>

#include "picture.h"

namespace engine {

class FrameExchange {
 public:
  // `frameMessage` is posted to `window` when a new frame waits to be painted
  // (once until the window calls TakeFrameNotice).
  FrameExchange(HWND window, UINT frameMessage);

  // Window thread. Frames of any other session are dropped from now on.
  void BeginSession(std::uint64_t session);
  void EndSession();
  void SetOptions(const PictureOptions& options);

  // Streaming thread: a 32-bit DIB frame of `session`.
  void Deliver(std::uint64_t session, const std::uint8_t* bits, int width, int height, int stride,
               bool bottomUp);

  // Window thread: re-arms the frame notice.
  void TakeFrameNotice();

  // Window thread: calls paint(picture) with the frame as shown, under the lock;
  // false (and no call) when the current session has no frame yet.
  template <class Paint>
  bool WithShownPicture(Paint paint) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!haveFrame_) return false;
    RefreshShown();
    paint(static_cast<const Picture&>(*shown_));
    return true;
  }

 private:
  void RefreshShown();
  // The frame as shown: `raw` itself when the options and the crop leave it as it is.
  static std::shared_ptr<Picture> MakeShown(const std::shared_ptr<Picture>& raw, const PictureOptions& options,
                                            const CropRect& crop);
  static bool LeavesAsIs(const Picture& raw, const PictureOptions& options, const CropRect& crop);
  // A picture to fill: the spare one when nobody else holds it. Called with mutex_ held.
  static std::shared_ptr<Picture> Reuse(std::shared_ptr<Picture>* spare);

  HWND window_;
  UINT frameMessage_;
  std::mutex mutex_;
  std::uint64_t session_ = 0;
  PictureOptions options_;
  std::uint32_t optionsVersion_ = 0;
  std::shared_ptr<Picture> raw_;
  CropRect crop_;
  std::shared_ptr<Picture> shown_;  // the raw frame itself when nothing changes it
  std::uint32_t shownVersion_ = 0;
  bool haveFrame_ = false;
  bool noticePosted_ = false;
  std::shared_ptr<Picture> spareRaw_, spareShown_;  // the memory of frames replaced

  std::mutex trimMutex_;  // the streaming thread's border finder
  BorderTrimmer trimmer_;
};

}  // namespace engine
