/*
 * Keeps a block of global memory and an IStream over it in one shared state, so that bytes can be
 * passed to code that wants a stream and read back. Open allocates a zeroed block, makes the
 * stream on it and copies the bytes in; Attach takes an existing stream and asks for its block.
 * After Close the getters give null, zero or no bytes.
 */
#include "drawing/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace drawing {

void MemoryStream::State::Close() {
  if (stream == nullptr) return;
  // The stream goes first because it works on the block, which Open creates with FALSE so that
  // releasing the stream doesn't free it.
  stream->Release();
  stream = nullptr;
  if (block != nullptr) GlobalFree(block);
  block = nullptr;
}

IStream* MemoryStream::Open(const Bytes& bytes, std::optional<size_t> size) {
  state_ = std::make_shared<State>();
  size_t block_size = size ? *size : bytes.size();
  state_->block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, block_size);
  if (state_->block == nullptr) return nullptr;
  if (FAILED(CreateStreamOnHGlobal(state_->block, FALSE, &state_->stream))) {
    state_->stream = nullptr;
    GlobalFree(state_->block);
    state_->block = nullptr;
    return nullptr;
  }
  if (void* data = GlobalLock(state_->block)) {
    std::memcpy(data, bytes.data(), std::min(block_size, bytes.size()));
    GlobalUnlock(state_->block);
  }
  return state_->stream;
}

void MemoryStream::Close() {
  if (state_ != nullptr) state_->Close();
  state_.reset();
}

size_t MemoryStream::GetSize() const {
  return state_ && state_->block ? GlobalSize(state_->block) : 0;
}

IStream* MemoryStream::GetStream() const { return state_ ? state_->stream : nullptr; }

HGLOBAL MemoryStream::GetHGlobal() const { return state_ ? state_->block : nullptr; }

bool MemoryStream::Attach(IStream* stream) {
  state_ = std::make_shared<State>();
  state_->stream = stream;
  if (stream != nullptr && FAILED(GetHGlobalFromStream(stream, &state_->block))) state_->block = nullptr;
  return state_->block != nullptr;
}

Bytes MemoryStream::ReadAll() const {
  if (!state_ || state_->block == nullptr) return {};
  const void* data = GlobalLock(state_->block);
  if (data == nullptr) return {};
  size_t size = GlobalSize(state_->block);
  Bytes bytes(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
  GlobalUnlock(state_->block);
  return bytes;
}

}  // namespace drawing
