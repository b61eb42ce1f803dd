#include "global_objects.h"

#include "skin/memory_dc_table.h"
#include "program_end.h"
#include "skin/skin_module.h"
#include "skin/window_table.h"

namespace player {

int IsFullScreen = 0;
fw::WindowId EngineWindowId = 0;
fw::ControlId EngineControlId = 0;
fw::WindowId ColorSourceWindowId = 0;
fw::ControlId ColorSourceLabelId = 0;
int HotKeyIds[7] = {};
SeekBar* MainSeekBar = nullptr;
std::vector<IPicture*> LogoPictures;
ImageButtonBar* ControlBarButtons = nullptr;
ImageButtonBar* TitleBarButtons = nullptr;
std::vector<ImageCheckBox*> PictureCheckBoxes;
GradientButtonGroup* PictureButtons = nullptr;
skin::SkinWindow* TorrentWindowSkin = nullptr;
skin::SkinWindow* SearchWindowSkin = nullptr;
skin::SkinWindow* OpenUrlWindowSkin = nullptr;
skin::SkinWindow* MessageOwnerSkin = nullptr;
std::string CloudPlayCookie;
std::string CloudFileHash;
std::string CloudFileSize;
std::string CloudPlayUrl;
HWND WindowUnderCursor = nullptr;

namespace {

constexpr size_t kPictureCheckBoxCount = 4;
constexpr DWORD kLongestFreeMs = 5000;

// 0 before FreeGlobalObjects, 1 while it runs, 2 once it has returned.
volatile LONG g_freeState = 0;

skin::SkinWindow* NewSkinWindow() {
  auto* skin = new skin::SkinWindow();
  skin->Initialize();
  return skin;
}

template <class T>
void DestroyAndFree(T*& object) {
  if (!object) return;
  object->Destroy();
  delete object;
  object = nullptr;
}

void FreeText(std::string& text) { std::string().swap(text); }

// Releases every object and text, each variable back to null or empty.
void FreeObjects() {
  DestroyAndFree(MainSeekBar);
  for (IPicture* picture : LogoPictures)
    if (picture) picture->Release();
  std::vector<IPicture*>().swap(LogoPictures);
  // The records' memory DCs, bitmaps and see-through brushes, and the captured backgrounds still
  // held, go with their tables.
  skin::FreeWindowTable();
  skin::FreeMemoryDCTable();
  drawing::Bytes().swap(skin::CaptionPicture);
  DestroyAndFree(ControlBarButtons);
  FreeText(CloudPlayCookie);
  FreeText(CloudFileHash);
  FreeText(CloudFileSize);
  FreeText(CloudPlayUrl);
  for (ImageCheckBox*& box : PictureCheckBoxes) DestroyAndFree(box);
  std::vector<ImageCheckBox*>().swap(PictureCheckBoxes);
  DestroyAndFree(PictureButtons);
  DestroyAndFree(TitleBarButtons);
  DestroyAndFree(TorrentWindowSkin);
  DestroyAndFree(SearchWindowSkin);
  DestroyAndFree(OpenUrlWindowSkin);
  DestroyAndFree(MessageOwnerSkin);
}

}  // namespace

void CreateGlobalObjects() {
  MainSeekBar = new SeekBar();
  LogoPictures.clear();
  skin::gWindowTable = new skin::WindowTable();
  skin::gMemoryDCTable = new skin::MemoryDCTable();
  ControlBarButtons = new ImageButtonBar();
  PictureCheckBoxes.clear();
  for (size_t i = 0; i < kPictureCheckBoxCount; ++i) PictureCheckBoxes.push_back(new ImageCheckBox());
  PictureButtons = new GradientButtonGroup();
  TitleBarButtons = new ImageButtonBar();
  TorrentWindowSkin = NewSkinWindow();
  SearchWindowSkin = NewSkinWindow();
  OpenUrlWindowSkin = NewSkinWindow();
  MessageOwnerSkin = NewSkinWindow();
}

void FreeGlobalObjects() {
  InterlockedExchange(&g_freeState, 1);
  // Skinned windows read the window table while they take their last messages, and run through
  // the skin objects' thunks: they must be gone before any of it is freed.
  if (DestroyPlayerWindows()) FreeObjects();
  InterlockedExchange(&g_freeState, 2);
}

void WaitWhileGlobalObjectsAreFreed() {
  const DWORD start = GetTickCount();
  while (g_freeState == 1 && GetTickCount() - start < kLongestFreeMs) Sleep(10);
}


}  // namespace player
