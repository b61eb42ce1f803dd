// The method thunks: the bytes for the argument counts, executable memory, dispatch to the
// thunk's own object, and the caller's registers and FPU control word kept across a call whose
// target clobbers them.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "skin/method_thunk.h"
#include "skin/skin_window.h"
#include "skin/window_table.h"
#include "skin_test_env.h"

// A stdcall target that clobbers ebx, ecx, esi, edi and the FPU control word (which a well-behaved
// routine never does) and returns object + a + 2b + 3c + 4d; it notes the control word it found.
extern "C" int g_seenControlWord;
int g_seenControlWord = 0;
extern "C" int __stdcall ClobberingTarget(void* const* self, int a, int b, int c, int d);
// Calls a four-argument stdcall thunk with distinct values in ebx, ecx, esi, edi and the control
// word 0x027F, and records those registers, the control word and the stack balance after the call.
struct RegistersAfter {
  uint32_t ebx, esi, edi, ecx, controlWord, stackDrift;
};
extern "C" int __cdecl CallThroughThunk(void* thunk, const int* args, RegistersAfter* after);

asm(R"(
  .text
  .globl _ClobberingTarget@20
_ClobberingTarget@20:
  subl $4, %esp
  fnstcw (%esp)
  movzwl (%esp), %eax
  movl %eax, _g_seenControlWord
  movw $0x0C7F, (%esp)
  fldcw (%esp)
  addl $4, %esp
  movl 4(%esp), %eax
  movl (%eax), %eax
  addl 8(%esp), %eax
  movl 12(%esp), %ecx
  leal (%eax,%ecx,2), %eax
  movl 16(%esp), %ecx
  leal (%ecx,%ecx,2), %ecx
  addl %ecx, %eax
  movl 20(%esp), %ecx
  leal (%eax,%ecx,4), %eax
  movl $0x11111111, %ebx
  movl $0x22222222, %esi
  movl $0x33333333, %edi
  movl $0x44444444, %ecx
  ret $20

  .globl _CallThroughThunk
_CallThroughThunk:
  pushl %ebp
  movl %esp, %ebp
  pushl %ebx
  pushl %esi
  pushl %edi
  subl $12, %esp
  fnstcw -16(%ebp)
  movw $0x027F, -20(%ebp)
  fldcw -20(%ebp)
  movl %esp, -24(%ebp)
  movl 12(%ebp), %eax
  pushl 12(%eax)
  pushl 8(%eax)
  pushl 4(%eax)
  pushl (%eax)
  movl $0xB1B2B3B4, %ebx
  movl $0x51525354, %esi
  movl $0xD1D2D3D4, %edi
  movl $0xC1C2C3C4, %ecx
  movl 8(%ebp), %eax
  call *%eax
  movl 16(%ebp), %edx
  movl %ebx, (%edx)
  movl %esi, 4(%edx)
  movl %edi, 8(%edx)
  movl %ecx, 12(%edx)
  fnstcw -20(%ebp)
  movzwl -20(%ebp), %ecx
  movl %ecx, 16(%edx)
  movl %esp, %ecx
  subl -24(%ebp), %ecx
  movl %ecx, 20(%edx)
  fldcw -16(%ebp)
  leal -12(%ebp), %esp
  popl %edi
  popl %esi
  popl %ebx
  popl %ebp
  ret
)");

namespace {

const std::vector<uint8_t> kCopySequence = {0x2B, 0xE1, 0x8D, 0x75, 0x08, 0x8D, 0x3C, 0x24, 0xFC, 0xF3, 0xA4};

bool Contains(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& part) {
  return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

TEST(MethodThunk, BytesFollowTheArgumentCount) {
  int object = 0;
  const void* method = reinterpret_cast<const void*>(&ClobberingTarget);
  struct Case {
    int arguments;
    bool callerPops;
    bool copies;
    uint16_t returnCount;
  };
  for (const Case& c : {Case{0, false, false, 0}, Case{2, false, true, 8}, Case{4, false, true, 16},
                        Case{4, true, true, 0}, Case{256, false, true, 1024}}) {
    SCOPED_TRACE(c.arguments);
    const std::vector<uint8_t> bytes = skin::BuildMethodThunk(&object, method, c.arguments, c.callerPops);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(Contains(bytes, kCopySequence), c.copies);
    EXPECT_EQ(bytes[bytes.size() - 3], 0xC2);
    EXPECT_EQ(bytes[bytes.size() - 2] | (bytes[bytes.size() - 1] << 8), c.returnCount);
    // The object's address is pushed right after the frame.
    const uintptr_t embedded = bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (uintptr_t(bytes[7]) << 24);
    EXPECT_EQ(embedded, reinterpret_cast<uintptr_t>(&object));
  }
  EXPECT_TRUE(skin::BuildMethodThunk(&object, nullptr, 4).empty()) << "no method";
  EXPECT_TRUE(skin::BuildMethodThunk(&object, method, 257).empty()) << "over 1024 argument bytes";
  EXPECT_TRUE(skin::BuildMethodThunk(&object, method, -1).empty()) << "a negative count";
}

TEST(MethodThunk, LiesInExecuteReadMemory) {
  int object = 0;
  skin::ExecutableThunk thunk;
  ASSERT_TRUE(thunk.Place(skin::BuildMethodThunk(&object, reinterpret_cast<const void*>(&ClobberingTarget), 4)));
  MEMORY_BASIC_INFORMATION info{};
  ASSERT_NE(VirtualQuery(thunk.Entry(), &info, sizeof info), 0u);
  EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_EXECUTE_READ));
  EXPECT_FALSE(skin::ExecutableThunk().Place({})) << "empty bytes place nothing";
}

TEST(MethodThunk, KeepsTheCallersRegistersAndControlWordAndPassesItsObject) {
  int objects[2] = {0, 0};
  skin::ExecutableThunk thunks[2];
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(
        thunks[i].Place(skin::BuildMethodThunk(&objects[i], reinterpret_cast<const void*>(&ClobberingTarget), 4)));
  const int args[4] = {1, 10, 100, 1000};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    RegistersAfter after{};
    g_seenControlWord = 0;
    const int result = CallThroughThunk(thunks[i].Entry(), args, &after);
    EXPECT_EQ(static_cast<uint32_t>(result),
              static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&objects[i]) + 1 + 20 + 300 + 4000))
        << "the target got another object or other arguments";
    EXPECT_EQ(after.ebx, 0xB1B2B3B4u);
    EXPECT_EQ(after.esi, 0x51525354u);
    EXPECT_EQ(after.edi, 0xD1D2D3D4u);
    EXPECT_EQ(after.ecx, 0xC1C2C3C4u);
    EXPECT_EQ(after.controlWord, 0x027Fu) << "the caller's control word was not restored";
    EXPECT_EQ(g_seenControlWord, 0x037F) << "the target did not get a fresh FPU state";
    EXPECT_EQ(after.stackDrift, 0u) << "the thunk did not pop its arguments";
  }
}

// Two skin objects skin two windows: each window's messages reach its own object.
using SkinWindowThunks = skintest::SkinTablesTest;

TEST_F(SkinWindowThunks, TwoObjectsGetTheirOwnWindowsMessages) {
  skin::SkinWindow first, second;
  first.Initialize();
  second.Initialize();
  HWND a = skintest::MakeTopWindow(300, 150, 10, 10);
  HWND b = skintest::MakeTopWindow(300, 150, 400, 10);
  first.AttachWindow(a);
  second.AttachWindow(b);
  EXPECT_EQ(reinterpret_cast<void*>(GetWindowLongA(a, GWL_WNDPROC)), first.ProcThunk.Entry());
  EXPECT_EQ(reinterpret_cast<void*>(GetWindowLongA(b, GWL_WNDPROC)), second.ProcThunk.Entry());
  // A move over the close button (at the band's right) makes only the window's own object note it.
  const LPARAM overClose = MAKELPARAM(300 - 20, 10);
  SendMessageA(a, WM_MOUSEMOVE, 0, overClose);
  EXPECT_EQ(first.HotButton, 1);
  EXPECT_EQ(second.HotButton, 0);
  SendMessageA(b, WM_MOUSEMOVE, 0, MAKELPARAM(5, 100));
  SendMessageA(a, WM_MOUSEMOVE, 0, overClose);
  EXPECT_EQ(first.HotButton, 1);
  EXPECT_EQ(second.HotButton, 0);
  DestroyWindow(a);
  DestroyWindow(b);
  EXPECT_EQ(skin::WindowTableCount(), 0);
}

// The caption-button thunk runs OnCaptionButton of its object: the close button closes.
TEST_F(SkinWindowThunks, TheCaptionButtonThunkActsOnTheButton) {
  skin::SkinWindow skinWindow;
  skinWindow.Initialize();
  ASSERT_NE(skinWindow.ButtonThunkAddress, 0u);
  HWND window = skintest::MakeTopWindow(300, 150);
  skinWindow.AttachWindow(window);
  auto click = reinterpret_cast<void(__stdcall*)(int, int)>(skinWindow.ButtonThunkAddress);
  click(skin::FindWindowRecord(window), 1);  // the close button: SC_CLOSE destroys a plain window
  EXPECT_FALSE(IsWindow(window));
  // A copy's thunks still call the object it was copied from.
  skin::SkinWindow* copy = skinWindow.Copy();
  EXPECT_NE(copy->ProcThunk.Entry(), skinWindow.ProcThunk.Entry());
  EXPECT_EQ(copy->ProcThunk.Bytes(), skinWindow.ProcThunk.Bytes());
  EXPECT_EQ(copy->ButtonThunkAddress, skinWindow.ButtonThunkAddress);
  delete copy;
}

}  // namespace
