// Main window layout, full screen and mouse tracking. MainWindow has no system frame: the title
// bar, control bar and play-list panel float along its edges, eight thin labels along its border
// resize it, and a fast timer follows the pointer and the engine's state.
#include "bar_layout.h"
#include "fw/cursor_window.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "windows/window_ids.h"

namespace player {

namespace {

constexpr fw::ControlId kBorderGrips[] = {
    kMainGripTop,      kMainGripBottom,     kMainGripLeft,     kMainGripRight,
    kMainGripTopLeft, kMainGripBottomLeft, kMainGripTopRight, kMainGripBottomRight,
};

int Get(fw::WindowId window, uint32_t control, int property) { return fw::GetProperty(window, control, property); }
void Set(fw::WindowId window, uint32_t control, int property, int value) {
  fw::SetProperty(window, control, property, value);
}
void SetIfGiven(fw::WindowId window, uint32_t control, int property, int value) {
  if (value != kKeep) Set(window, control, property, value);
}

Place MainWindowPlace() {
  return {Get(kMainWindow, kMainWindowObject, fw::prop::Left), Get(kMainWindow, kMainWindowObject, fw::prop::Top),
          Get(kMainWindow, kMainWindowObject, fw::prop::Width), Get(kMainWindow, kMainWindowObject, fw::prop::Height)};
}

void ApplyFullScreenLayout() {
  Set(kMainWindow, kMainWindowObject, fw::prop::Left, 0);
  Set(kMainWindow, kMainWindowObject, fw::prop::Top, 0);
  Place main = MainWindowPlace();
  Set(kMainWindow, kMainEngine, fw::prop::Height, main.height);
  Set(kMainWindow, kMainEngine, fw::prop::Width, main.width);
  Set(kMainWindow, kMainEngine, fw::prop::Left, 0);
  Set(kMainWindow, kMainEngine, fw::prop::Top, 0);
  Set(kMainWindow, kMainWindowObject, fw::prop::WindowTopMost, 1);
  fw::SetVisible(kPlayListPanel, kPlayListPanelObject, false);
  fw::SetVisible(kTitleBar, kTitleBarObject, false);
  fw::SetText(kMainWindow, kMenuFullScreen, fw::prop::MenuCaption, "退出全屏");
}

void ApplyWindowedLayout() {
  fw::SetText(kMainWindow, kMenuFullScreen, fw::prop::MenuCaption, "全屏");
  fw::SetVisible(kControlBar, kControlBarObject, true);
  fw::SetVisible(kTitleBar, kTitleBarObject, true);
  Set(kMainWindow, kMainWindowObject, fw::prop::WindowTopMost, 0);
  Set(kMainWindow, kMainEngine, fw::prop::Left, 1);
  Set(kMainWindow, kMainEngine, fw::prop::Top, 1);
  LayoutBars();
  // The video overlay lies exactly over the engine.
  for (int property : {fw::prop::Left, fw::prop::Top, fw::prop::Width, fw::prop::Height})
    Set(kMainWindow, kMainVideoOverlay, property, Get(kMainWindow, kMainEngine, property));
}

// The size change that leaving full screen makes lays out the full-screen state once more, which
// moves the window to the screen's top left; the normal placement, centred on the screen, is taken
// again once the windowed layout is done.
void CentreAfterFullScreen() { Set(kMainWindow, kMainWindowObject, fw::prop::WindowPlacement, 1); }

int EngineState() {
  engine::IMediaEngine* engine = MediaEngine();
  return engine ? engine->GetState() : engine::kStateIdle;
}

// Leaves full screen by itself once playback has ended; an idle engine is hidden only over a
// background picture of the main window, else it shows its logo.
void FollowEngineState() {
  if (EngineState() != engine::kStateIdle) {
    fw::SetVisible(kMainWindow, kMainEngine, true);
    return;
  }
  if (IsFullScreen == 1) {
    Set(kMainWindow, kMainWindowObject, fw::prop::WindowPlacement, 1);
    IsFullScreen = 0;
    ApplyFullScreen();
    CentreAfterFullScreen();
  }
  if (Get(kMainWindow, kMainWindowObject, fw::prop::WindowPicture) != 0)
    fw::SetVisible(kMainWindow, kMainEngine, false);
}

}  // namespace

void LayoutBars(const fw::Event&) {
  FloatingPlaces p = PlaceFloatingWindows(MainWindowPlace(), Get(kControlBar, kControlBarObject, fw::prop::Height),
                                          Get(kPlayListPanel, kPlayListPanelObject, fw::prop::Width));
  Set(kControlBar, kControlBarObject, fw::prop::Top, p.controlBarTop);
  Set(kControlBar, kControlBarObject, fw::prop::Width, p.controlBarWidth);
  Set(kControlBar, kControlBarObject, fw::prop::Left, p.controlBarLeft);
  Set(kTitleBar, kTitleBarObject, fw::prop::Width, p.titleBarWidth);
  Set(kTitleBar, kTitleBarObject, fw::prop::Left, p.titleBarLeft);
  Set(kTitleBar, kTitleBarObject, fw::prop::Top, p.titleBarTop);
  Set(kPlayListPanel, kPlayListPanelObject, fw::prop::Height, p.playListHeight);
  Set(kPlayListPanel, kPlayListPanelObject, fw::prop::Top, p.playListTop);
  Set(kPlayListPanel, kPlayListPanelObject, fw::prop::Left, p.playListLeft);
  Set(kMainWindow, kMainEngine, fw::prop::Width, p.engineWidth);
  Set(kMainWindow, kMainEngine, fw::prop::Height, p.engineHeight);
}

void PlaceBorderGrips() {
  Place main = MainWindowPlace();
  for (fw::ControlId grip : kBorderGrips) {
    Place place = PlaceBorderGrip(Get(kMainWindow, grip, fw::prop::Tag), main.width, main.height);
    SetIfGiven(kMainWindow, grip, fw::prop::Top, place.top);
    SetIfGiven(kMainWindow, grip, fw::prop::Left, place.left);
    SetIfGiven(kMainWindow, grip, fw::prop::Width, place.width);
    SetIfGiven(kMainWindow, grip, fw::prop::Height, place.height);
  }
}

void ApplyFullScreen(const fw::Event&) {
  if (IsFullScreen == 1)
    ApplyFullScreenLayout();
  else
    ApplyWindowedLayout();
  PlaceBorderGrips();
}

void ToggleFullScreen(const fw::Event&) {
  if (IsFullScreen == 1) {
    Set(kMainWindow, kMainWindowObject, fw::prop::WindowPlacement, 1);
  } else {
    Set(kMainWindow, kMainWindowObject, fw::prop::WindowPlacement, 3);
    Set(kMainWindow, kMainWindowObject, fw::prop::Width, fw::ScreenWidth());
    Set(kMainWindow, kMainWindowObject, fw::prop::Height, fw::ScreenHeight());
    fw::Focus(kMainWindow);
  }
  // The size changes above have already laid out the old state; this lays out the new one last.
  IsFullScreen = 1 - IsFullScreen;
  ApplyFullScreen();
  if (IsFullScreen == 0) CentreAfterFullScreen();
  fw::Focus(kMainWindow);
}

void DragMainWindow(const fw::Event&) {
  ReleaseCapture();
  SendMessageA(fw::WindowHandle(kMainWindow), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void ResizeByGrip(const fw::Event& e) {
  const int edge = fw::GetProperty(kMainWindow, e.control, fw::prop::Tag);
  if (edge <= 0) return;
  ReleaseCapture();
  SendMessageA(fw::WindowHandle(kMainWindow), WM_SYSCOMMAND, SC_SIZE + edge, 0);
}

void OnMouseTrackTimer(const fw::Event&) {
  WindowUnderCursor = fw::WindowUnderCursor();
  const bool overMainWindow = WindowUnderCursor && WindowUnderCursor == fw::WindowHandle(kMainWindow);
  Set(kMainWindow, kMainWindowObject, fw::prop::WindowDragAnywhere, overMainWindow ? 1 : 0);
  if (IsFullScreen != 0) {
    const bool overOverlay = WindowUnderCursor && WindowUnderCursor == fw::ControlHandle(kMainWindow, kMainVideoOverlay);
    Set(kControlBar, kControlBarObject, fw::prop::Top,
        FullScreenControlBarTop(overOverlay, MainWindowPlace(), Get(kControlBar, kControlBarObject, fw::prop::Height)));
  }
  FollowEngineState();
}

}  // namespace player
