/*
 * Keeps a native handle in a counted Share that copied wrappers point to, alongside a process-wide
 * last status and text conversion helpers. Leave frees the Share but not the native object, so
 * DestroyNative has to run first, and derived destructors call it themselves.
 */
#include "drawing/drawing_object.h"

#include <atomic>

#include "drawing/gdiplus_flat.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(void*, GdipAlloc, (size_t size));
GDIPLUS_FLAT(void, GdipFree, (void* block));
}  // namespace
}  // namespace flat

namespace {
std::atomic<int32_t> last_status{Ok};
}  // namespace

Status LastStatus() { return static_cast<Status>(last_status.load(std::memory_order_relaxed)); }

void SetLastStatus(Status status) { last_status.store(status, std::memory_order_relaxed); }

std::vector<wchar_t> AnsiToWide(const char* text) {
  if (text == nullptr) return {};
  // The length -1 makes the count include the terminating zero: "abc" in a single-byte code page
  // needs 4 units.
  int units = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (units <= 0) return {};
  std::vector<wchar_t> wide(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, lstrlenA(text), wide.data(), units);
  wide.back() = L'\0';
  return wide;
}

std::string WideToAnsi(const wchar_t* text) {
  if (text == nullptr) return {};
  int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string ansi(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, &ansi[0], bytes, nullptr, nullptr);
  ansi.resize(lstrlenA(ansi.c_str()));
  return ansi;
}

int WideLength(const wchar_t* text) { return text == nullptr ? 0 : lstrlenW(text); }

DrawingObject::~DrawingObject() { Leave(); }

DrawingObject::DrawingObject(const DrawingObject& other) : share_(other.share_) {
  if (share_ != nullptr) ++share_->holders;
}

DrawingObject& DrawingObject::operator=(const DrawingObject& other) {
  // Wrappers already on the same share stop here, self-assignment included, so the release below
  // cannot destroy the object being assigned.
  if (share_ == other.share_) return *this;
  DestroyNative();
  Leave();
  share_ = other.share_;
  if (share_ != nullptr) ++share_->holders;
  OnHandleChanged(GetHandle());
  return *this;
}

void DrawingObject::SetHandle(void* handle) {
  Leave();
  if (handle != nullptr) share_ = new Share{handle, 1};
  OnHandleChanged(handle);
}

void* DrawingObject::Alloc(size_t size) { return flat::GdipAlloc(size); }

void DrawingObject::Free(void* block) { flat::GdipFree(block); }

void DrawingObject::OnHandleChanged(void*) {}

void DrawingObject::DestroyNative() {
  // With two holders nothing is released; the native object goes with the last one.
  if (share_ != nullptr && share_->holders == 1 && share_->handle != nullptr) ReleaseNative();
}

void DrawingObject::ForgetNative() {
  // Clearing the handle before leaving tells the remaining holders that the native object is gone.
  if (share_ != nullptr) share_->handle = nullptr;
  Leave();
  OnHandleChanged(nullptr);
}

void DrawingObject::Leave() {
  if (share_ == nullptr) return;
  if (--share_->holders == 0) delete share_;
  share_ = nullptr;
}

}  // namespace drawing
