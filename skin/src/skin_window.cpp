// The SkinWindow object: its thunks, their targets, and its lifetime.
#include "skin/skin_window.h"

#include "skin/skin_module.h"

namespace skin {

namespace {

// Method-table entries (from 1) that have a stdcall form a thunk can call.
constexpr int kWindowProcEntry = 3;
constexpr int kCaptionButtonEntry = 4;
constexpr int kWindowProcArguments = 4;
constexpr int kCaptionButtonArguments = 2;

}  // namespace

// The object comes through a pointer to a pointer, ahead of the four usual window procedure
// arguments, so one dereference gives the object to call.
LRESULT __stdcall SkinWindow::WindowProcEntry(SkinWindow* const* self, HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  return (*self)->WindowProc(window, message, wParam, lParam);
}

void __stdcall SkinWindow::CaptionButtonEntry(SkinWindow* const* self, int position, int button) {
  (*self)->OnCaptionButton(position, button);
}

// An entry other than 3 or 4 leaves the method null. The call below names its namespace because
// this member hides the free function of the same name.
std::vector<uint8_t> SkinWindow::BuildMethodThunk(int entry, int argumentCount, bool callerPops) const {
  const void* method = nullptr;
  if (entry == kWindowProcEntry) method = reinterpret_cast<const void*>(&SkinWindow::WindowProcEntry);
  if (entry == kCaptionButtonEntry) method = reinterpret_cast<const void*>(&SkinWindow::CaptionButtonEntry);
  return skin::BuildMethodThunk(this, method, argumentCount, callerPops);
}

// Has to run before AttachWindow, which installs the entry of ProcThunk as the window's procedure.
void SkinWindow::Initialize() {
  ProcThunk.Place(BuildMethodThunk(kWindowProcEntry, kWindowProcArguments));
  ButtonThunk.Place(BuildMethodThunk(kCaptionButtonEntry, kCaptionButtonArguments));
  ButtonThunkAddress = reinterpret_cast<uintptr_t>(ButtonThunk.Entry());
  CaptionColor = DefaultWindowColor();
}

void SkinWindow::Destroy() {
  ReleaseSkinModule();
  ProcThunk.Free();
  ButtonThunk.Free();
  // Zeroed so that the number does not outlive the thunk it pointed to.
  ButtonThunkAddress = 0;
}

// The caller owns the new object. Its thunks are placed again from the bytes of this object's
// thunks.
SkinWindow* SkinWindow::Copy() const {
  auto* copy = new SkinWindow();
  copy->ProcThunk.Place(ProcThunk.Bytes());
  copy->ButtonThunk.Place(ButtonThunk.Bytes());
  copy->BorderWidth = BorderWidth;
  copy->HotButton = HotButton;
  copy->ButtonThunkAddress = ButtonThunkAddress;
  copy->DragRequests = DragRequests;
  return copy;
}

}  // namespace skin
