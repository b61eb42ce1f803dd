// A copy of a byte array behind a COM stream over movable global memory, so that
// GDI+ can decode a picture from bytes or encode one into bytes.
#pragma once

#include <windows.h>
#include <objidl.h>

#include <memory>
#include <optional>

#include "drawing/drawing_object.h"

namespace drawing {

// Copies name the same block and stream; Close closes it for all of them, and
// the block is freed when the last copy goes. Open and Attach re-point only the
// object they are called on.
class MemoryStream {
 public:
  MemoryStream() = default;

  // Copies the first `size` bytes (default: all of them) into a new zero-filled
  // block of `size` bytes and opens a stream on it; null when none could be made.
  IStream* Open(const Bytes& bytes, std::optional<size_t> size = std::nullopt);
  void Close();
  // Size of the block in bytes, 0 when closed.
  size_t GetSize() const;
  IStream* GetStream() const;
  HGLOBAL GetHGlobal() const;
  // Takes over the caller's reference to a stream that does not free its block
  // when released; true when the stream came with a memory block.
  bool Attach(IStream* stream);
  // The whole block; empty when closed.
  Bytes ReadAll() const;

 private:
  struct State {
    HGLOBAL block = nullptr;
    IStream* stream = nullptr;
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { Close(); }
    void Close();
  };

  std::shared_ptr<State> state_;
};

}  // namespace drawing
