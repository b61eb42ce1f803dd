// The class through which a program skins one top-level window: it owns the window's skinned
// window procedure and caption-button action, reached through two small machine-code thunks that
// carry the object's address.
#pragma once
#include <cstdint>
#include <vector>

namespace skin {

class SkinWindow {
 public:
  // Run once right after the object is made: builds the thunks.
  void Initialize();
  // Releases the skin's window icon and GDI+ (once per process) and frees the thunks.
  void Destroy();

  std::vector<uint8_t> ProcThunk;   // the window procedure thunk (four arguments)
  int32_t BorderWidth = 0;          // width of the resize border and of the kept-clear frame
  int32_t HotButton = 0;            // caption button under the mouse, 0 none
  std::vector<uint8_t> ButtonThunk;  // the caption-button thunk (two arguments)
  int32_t ButtonThunkAddress = 0;   // code address of ButtonThunk; 0: clicks are not acted on
};

}  // namespace skin
