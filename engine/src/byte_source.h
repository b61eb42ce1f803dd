// A random-access source of media bytes (a network address read piecewise).
// All members may be called from any thread.
#pragma once

#include <windows.h>

namespace engine {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Total length in bytes.
  virtual LONGLONG Length() const = 0;

  // Reads up to `length` bytes at `position` into `buffer`, storing the count in *got.
  // S_OK when all were read, S_FALSE when the data ends first, an error when
  // reading fails, the data breaks off before its length or the source was cancelled.
  virtual HRESULT ReadAt(LONGLONG position, LONG length, BYTE* buffer, LONG* got) = 0;

  // Makes current and later reads fail soon; used when the media is closed.
  virtual void Cancel() = 0;

  // True once the source has given up: a read failed or the data it was
  // promised ended early (a body cut short, a connection that went quiet).
  // Nothing beyond what was already read can come after that.
  virtual bool GaveUp() const = 0;
};

}  // namespace engine
