// TitleBar's handlers: the emblem and the window buttons (close, maximise, restore, minimise),
// dragging MainWindow by the bar, the bar's layout when its width changes, and MainWindow's
// background picture "bj.cs".
#include <string>

#include "art/player_art.h"
#include "art_resources.h"
#include "bar_layout.h"
#include "fw/surface.h"
#include "fw/translucency.h"
#include "fw/whole_file.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "program_end.h"
#include "windows/window_ids.h"

namespace player {

// 1 from a press on the title bar's free surface until the pointer is seen off the bar: while it
// is set, MainWindow follows every move of TitleBar.
int TitleBarDragging = 0;

namespace {

constexpr int kBarAlpha = 180;
constexpr int kBarHeight = 26;
constexpr int kButtonsMadeLeft = -15;       // the resize handler places the buttons
constexpr int kEmblemLeft = 2, kEmblemTop = -2;
constexpr char kBackgroundFileName[] = "bj.cs";

// The bar's picture buttons, by number.
enum TitleBarButton { kCloseButton = 1, kMaximiseButton, kRestoreButton, kMinimiseButton };

// Window placements (window property 18).
constexpr int kPlacementNormal = 1, kPlacementMinimised = 2, kPlacementMaximised = 3;

std::string Art(const char* name) {
  fw::Bytes bytes = ArtPicture(name);
  return bytes.empty() ? std::string() : std::string(static_cast<const char*>(bytes.data), bytes.size);
}

// The file holds the picture bytes of MainWindow's background as they are; without it the window
// keeps the background of its definition.
void LoadMainWindowBackground() {
  bool ok = false;
  const std::string bytes = fw::ReadWholeFile(fw::ProgramFolder() + "\\" + kBackgroundFileName, &ok);
  if (ok && !bytes.empty()) fw::SetPicture(kMainWindow, kMainWindowObject, fw::prop::WindowPicture, bytes);
}

void CentreOverMainWindow() {
  fw::SetProperty(kTitleBar, kTitleBarObject, fw::prop::Left,
                  CentredOffset(fw::ScreenWidth(), fw::GetProperty(kMainWindow, kMainWindowObject, fw::prop::Width)));
  fw::SetProperty(kTitleBar, kTitleBarObject, fw::prop::Top,
                  CentredOffset(fw::ScreenHeight(), fw::GetProperty(kMainWindow, kMainWindowObject, fw::prop::Height)));
  fw::SetProperty(kTitleBar, kTitleBarObject, fw::prop::Height, kBarHeight);
}

void AddButtons() {
  ImageButtonBar& bar = *TitleBarButtons;
  bar.AddButton(Art(ART_CLOSE_NORMAL), Art(ART_CLOSE_HOVER), Art(ART_CLOSE_PRESSED), kButtonsMadeLeft, 0);
  bar.AddButton(Art(ART_MAXIMISE_NORMAL), Art(ART_MAXIMISE_HOVER), Art(ART_MAXIMISE_PRESSED), kButtonsMadeLeft, 0, 1);
  bar.AddButton(Art(ART_RESTORE_NORMAL), Art(ART_RESTORE_HOVER), Art(ART_RESTORE_PRESSED), kButtonsMadeLeft, 0, 1);
  bar.AddButton(Art(ART_MINIMISE_NORMAL), Art(ART_MINIMISE_HOVER), Art(ART_MINIMISE_PRESSED), kButtonsMadeLeft, 0);
}

void SetMainWindowPlacement(int placement) {
  fw::SetProperty(kMainWindow, kMainWindowObject, fw::prop::WindowPlacement, placement);
}

void OnTitleBarButton(int number) {
  switch (number) {
    case kCloseButton:
      // Ends at once without the closing handler, so the local list file is not written.
      EndOwnProcess();
    case kMaximiseButton:
      SetMainWindowPlacement(kPlacementMaximised);
      TitleBarButtons->SetVisible(kMaximiseButton, 0);
      TitleBarButtons->SetVisible(kRestoreButton, 1);
      fw::Focus(kMainWindow);
      break;
    case kRestoreButton:
      TitleBarButtons->SetVisible(kMaximiseButton, 1);
      TitleBarButtons->SetVisible(kRestoreButton, 0);
      SetMainWindowPlacement(kPlacementNormal);
      fw::Focus(kMainWindow);
      break;
    case kMinimiseButton:
      SetMainWindowPlacement(kPlacementMinimised);
      fw::Focus(kMainWindow);
      break;
    default:
      break;
  }
}

void TitleBarButtonCallback(int number) { OnTitleBarButton(number); }

}  // namespace

void OnTitleBarCreated(const fw::Event&) {
  LoadMainWindowBackground();
  CentreOverMainWindow();
  TitleBarButtons->Init(kTitleBar, kTitleBarSurface, kTitleBar, kTitleBarSpriteTemplate, TitleBarButtonCallback);
  AddButtons();
  fw::CreateSprite(kTitleBar, kTitleBarSurface, kTitleBar, kTitleBarEmblem, kEmblemLeft, kEmblemTop, true);
  fw::SetWindowAlpha(kTitleBar, kBarAlpha);
}

void OnTitleBarResized(const fw::Event&) {
  const TitleBarLayout layout = LayoutTitleBar(fw::GetProperty(kTitleBar, kTitleBarObject, fw::prop::Width));
  fw::SetProperty(kTitleBar, kTitleBarLine, fw::prop::Width, layout.lineWidth);
  fw::SetProperty(kTitleBar, kTitleBarSurface, fw::prop::Width, layout.surfaceWidth);
  TitleBarButtons->SetLeft(kCloseButton, layout.closeButtonLeft);
  for (int button : {kMaximiseButton, kRestoreButton, kMinimiseButton})
    TitleBarButtons->SetLeft(button, layout.otherButtonsLeft);
}

void OnTitleBarSurfaceMouseMove(const fw::Event& e) { TitleBarButtons->MouseMove(e.x, e.y); }

// A press beside the buttons drags MainWindow with the system's move loop, which returns when the
// button comes up; the bars follow through MainWindow's moved event.
void OnTitleBarPress(const fw::Event& e) {
  if (TitleBarButtons->MouseDown(e.x, e.y)) return;
  ReleaseCapture();
  SendMessageA(fw::WindowHandle(kMainWindow), WM_NCLBUTTONDOWN, HTCAPTION, 0);
  TitleBarDragging = 1;
  fw::Focus(kMainWindow);
}

void OnTitleBarSurfaceUp(const fw::Event& e) {
  TitleBarButtons->MouseUp(e.x, e.y);
  fw::Focus(kMainWindow);
}

void OnTitleBarMoved(const fw::Event&) {
  if (TitleBarDragging != 1) return;
  fw::SetProperty(kMainWindow, kMainWindowObject, fw::prop::Left,
                  fw::GetProperty(kTitleBar, kTitleBarObject, fw::prop::Left) - 1);
  fw::SetProperty(kMainWindow, kMainWindowObject, fw::prop::Top,
                  fw::GetProperty(kTitleBar, kTitleBarObject, fw::prop::Top) - 1);
}

void OnTitleBarDragTimer(const fw::Event&) {
  if (TitleBarDragging == 1 && WindowUnderCursor != fw::WindowHandle(kTitleBar)) TitleBarDragging = 0;
}

}  // namespace player
