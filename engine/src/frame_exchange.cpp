/*
 * Passes frames through two slots, raw_ and shown_, guarded by mutex_, which Deliver leaves
 * unlocked while it copies and processes pixels so that the window can go on painting. Because of
 * that gap, Deliver checks the session both before the work and before publishing. A version
 * number tells WithShownPicture whether the processed picture still matches the options.
 */
#include "frame_exchange.h"

namespace engine {

FrameExchange::FrameExchange(HWND window, UINT frameMessage) : window_(window), frameMessage_(frameMessage) {}

void FrameExchange::BeginSession(std::uint64_t session) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    session_ = session;
    haveFrame_ = false;
    raw_.reset();
    shown_.reset();
    spareRaw_.reset();
    spareShown_.reset();
    crop_ = CropRect();
  }
  std::lock_guard<std::mutex> trim(trimMutex_);
  trimmer_.Reset();
}

// Deliver refuses session 0, so beginning it drops the old frames and blocks new ones.
void FrameExchange::EndSession() { BeginSession(0); }

void FrameExchange::SetOptions(const PictureOptions& options) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (options == options_) return;
  options_ = options;
  ++optionsVersion_;
}

bool FrameExchange::LeavesAsIs(const Picture& raw, const PictureOptions& options, const CropRect& crop) {
  return crop == CropRect{0, 0, raw.width, raw.height} && options.quarterTurns == 0 && !options.mirror &&
         !options.flipVertical && !options.ChangesColours();
}

std::shared_ptr<Picture> FrameExchange::MakeShown(const std::shared_ptr<Picture>& raw, const PictureOptions& options,
                                                  const CropRect& crop) {
  if (LeavesAsIs(*raw, options, crop)) return raw;
  auto shown = std::make_shared<Picture>();
  ProcessPictureInto(*raw, options, crop, shown.get());
  return shown;
}

std::shared_ptr<Picture> FrameExchange::Reuse(std::shared_ptr<Picture>* spare) {
  std::shared_ptr<Picture> p;
  p.swap(*spare);
  // A count of 1 means no one else can be reading these pixels; otherwise a new picture is made
  // instead of overwriting a shared one.
  if (!p || p.use_count() != 1) p = std::make_shared<Picture>();
  return p;
}

void FrameExchange::Deliver(std::uint64_t session, const std::uint8_t* bits, int width, int height, int stride,
                            bool bottomUp) {
  PictureOptions options;
  std::uint32_t version;
  std::shared_ptr<Picture> raw, shown;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (session == 0 || session != session_) return;
    options = options_;
    version = optionsVersion_;
    raw = Reuse(&spareRaw_);
  }
  if (!CopyDibInto(raw.get(), bits, width, height, stride, bottomUp)) return;
  CropRect crop{0, 0, raw->width, raw->height};
  if (options.trimBorders) {
    std::lock_guard<std::mutex> trim(trimMutex_);
    crop = trimmer_.Next(*raw);
  }
  if (LeavesAsIs(*raw, options, crop)) {
    shown = raw;
  } else {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      shown = Reuse(&spareShown_);
    }
    ProcessPictureInto(*raw, options, crop, shown.get());
  }
  bool post = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // BeginSession may have run during the unlocked work; publishing now would bring an old
    // session's frame back.
    if (session != session_) return;
    // The replaced frame's memory serves the next one.
    if (shown_ && shown_ != raw_) spareShown_ = std::move(shown_);
    // If shown_ was this same picture, it lets go of it when it is reassigned below, leaving the
    // spare with a single holder for Reuse.
    spareRaw_ = std::move(raw_);
    raw_ = std::move(raw);
    crop_ = crop;
    shown_ = std::move(shown);
    // This is the version read before processing, so options changed meanwhile make RefreshShown
    // redo the frame.
    shownVersion_ = version;
    haveFrame_ = true;
    post = !noticePosted_;
    noticePosted_ = true;
  }
  // Without a posted message no TakeFrameNotice would follow, so the flag is cleared to let the
  // next frame try again.
  if (post && !PostMessageW(window_, frameMessage_, 0, 0)) {
    std::lock_guard<std::mutex> lock(mutex_);
    noticePosted_ = false;
  }
}

void FrameExchange::TakeFrameNotice() {
  std::lock_guard<std::mutex> lock(mutex_);
  noticePosted_ = false;
}

void FrameExchange::RefreshShown() {
  // Called with mutex_ held: the options changed since the shown frame was
  // made (a setting changed while paused, say), so make it again from the raw frame.
  if (shownVersion_ == optionsVersion_ || !raw_) return;
  const CropRect full{0, 0, raw_->width, raw_->height};
  CropRect crop = full;
  if (options_.trimBorders) {
    // A full-size crop_ may merely mean that trimming was off when the frame arrived, so the
    // borders are then looked for again.
    bool known = crop_.width() > 0 && crop_.height() > 0 && !(crop_ == full) && crop_.right <= raw_->width &&
                 crop_.bottom <= raw_->height;
    crop = known ? crop_ : DetectBlackBorders(*raw_);
  }
  // The result goes into another picture because shown_ may be the raw frame itself, which later
  // option changes still need.
  shown_ = MakeShown(raw_, options_, crop);
  shownVersion_ = optionsVersion_;
}

}  // namespace engine
