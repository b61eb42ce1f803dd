#include "skin/method_thunk.h"

#include <windows.h>

#include <cstring>

namespace skin {

namespace {

constexpr int kLargestArgumentBytes = 1024;

void Put(std::vector<uint8_t>& code, std::initializer_list<uint8_t> bytes) { code.insert(code.end(), bytes); }

void Put32(std::vector<uint8_t>& code, uint32_t value) {
  for (int i = 0; i < 4; ++i) code.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> BuildMethodThunk(const void* object, const void* method, int argumentCount, bool callerPops) {
  if (!method) return {};
  const int argumentBytes = 4 * argumentCount;
  if (argumentCount < 0 || argumentBytes > kLargestArgumentBytes) return {};
  const uint16_t returnCount = callerPops ? 0 : static_cast<uint16_t>(argumentBytes);

  std::vector<uint8_t> code;
  Put(code, {0x55, 0x8B, 0xEC});                          // push ebp; mov ebp, esp
  Put(code, {0x68});                                       // push object: the slot at [ebp-4]
  Put32(code, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(object)));
  Put(code, {0x53, 0x51, 0x56, 0x57});                    // push ebx, ecx, esi, edi
  Put(code, {0x6A, 0x00, 0xD9, 0x3C, 0x24});              // push 0; fnstcw [esp]   ([ebp-0x18])
  Put(code, {0xDB, 0xE3});                                 // fninit
  if (argumentCount != 0) {
    Put(code, {0xB9});                                     // mov ecx, argumentBytes
    Put32(code, static_cast<uint32_t>(argumentBytes));
    Put(code, {0x2B, 0xE1,                                 // sub esp, ecx
               0x8D, 0x75, 0x08,                           // lea esi, [ebp+8]
               0x8D, 0x3C, 0x24,                           // lea edi, [esp]
               0xFC,                                       // cld
               0xF3, 0xA4});                               // rep movsb
  }
  Put(code, {0x8D, 0x45, 0xFC, 0x50});                    // lea eax, [ebp-4]; push eax
  Put(code, {0xB8});                                       // mov eax, method
  Put32(code, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(method)));
  Put(code, {0xFF, 0xD0});                                 // call eax
  Put(code, {0x8B, 0x5D, 0xF8, 0x8B, 0x4D, 0xF4,          // restore ebx, ecx,
             0x8B, 0x75, 0xF0, 0x8B, 0x7D, 0xEC});        //   esi, edi
  Put(code, {0xD9, 0x6D, 0xE8});                          // fldcw [ebp-0x18]
  Put(code, {0x8B, 0xE5, 0x5D});                          // mov esp, ebp; pop ebp
  Put(code, {0xC2, static_cast<uint8_t>(returnCount & 0xFF), static_cast<uint8_t>(returnCount >> 8)});  // ret n
  return code;
}

bool ExecutableThunk::Place(const std::vector<uint8_t>& bytes) {
  Free();
  if (bytes.empty()) return false;
  void* memory = VirtualAlloc(nullptr, bytes.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!memory) return false;
  std::memcpy(memory, bytes.data(), bytes.size());
  DWORD previous = 0;
  if (!VirtualProtect(memory, bytes.size(), PAGE_EXECUTE_READ, &previous)) {
    VirtualFree(memory, 0, MEM_RELEASE);
    return false;
  }
  FlushInstructionCache(GetCurrentProcess(), memory, bytes.size());
  memory_ = memory;
  bytes_ = bytes;
  return true;
}

void ExecutableThunk::Free() {
  if (memory_) VirtualFree(memory_, 0, MEM_RELEASE);
  memory_ = nullptr;
  bytes_.clear();
}

}  // namespace skin
