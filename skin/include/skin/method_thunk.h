// Small pieces of x86 machine code that turn a plain stdcall call (a window procedure, a callback)
// into a call of a routine that takes an object first. The code is written into its own
// VirtualAlloc memory, which is then made execute-read: programs run with DEP, and code in data
// memory would not run.
#pragma once
#include <cstdint>
#include <vector>

namespace skin {

// The bytes of a thunk that, called with (a1 ... aN) as stdcall, runs
// method(&slot, a1 ... aN) where slot holds `object`, and returns the method's eax. It keeps the
// caller's ebx, ecx, esi, edi and FPU control word and gives the method a fresh FPU state (fninit).
// `method` must be stdcall and remove its own N + 1 arguments. With callerPops the thunk leaves
// its arguments to the caller (cdecl). Empty for a null method or an argument count outside
// 0 ... 256 (1024 bytes).
std::vector<uint8_t> BuildMethodThunk(const void* object, const void* method, int argumentCount,
                                      bool callerPops = false);

// A thunk's bytes placed in executable memory of its own; frees it when destroyed.
class ExecutableThunk {
 public:
  ExecutableThunk() = default;
  ~ExecutableThunk() { Free(); }
  ExecutableThunk(const ExecutableThunk&) = delete;
  ExecutableThunk& operator=(const ExecutableThunk&) = delete;

  // Places the bytes (freeing what the object held); false, holding nothing, when the bytes are
  // empty or the memory cannot be made.
  bool Place(const std::vector<uint8_t>& bytes);
  void Free();
  // The first byte of the code, null when empty.
  void* Entry() const { return memory_; }
  bool Empty() const { return memory_ == nullptr; }
  // A copy of the bytes as placed.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  void* memory_ = nullptr;
  std::vector<uint8_t> bytes_;
};

}  // namespace skin
