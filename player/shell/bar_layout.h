// The arithmetic of the main window's layout: where the floating bars go around MainWindow, where
// the eight border grips lie, and how ControlBar and TitleBar lay out their own controls. Pure
// functions of the sizes, so the handlers only read sizes and apply the results.
#pragma once

namespace player {

// A window's or control's place; for the floating bars only some of the four are set.
struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

// Where the floating windows and the engine go for MainWindow at `main`.
struct FloatingPlaces {
  int controlBarLeft, controlBarTop, controlBarWidth;             // along the bottom edge
  int titleBarLeft, titleBarTop, titleBarWidth;                   // along the top edge
  int playListLeft, playListTop, playListHeight;                  // along the right edge
  int engineWidth, engineHeight;                                  // MainWindow's client less a 1-pixel rim
};
FloatingPlaces PlaceFloatingWindows(const Place& main, int controlBarHeight, int playListWidth);

// The eight border grips, by their tag (the system's sizing edge code).
enum GripEdge { kGripLeft = 1, kGripRight = 2, kGripTop = 3, kGripTopLeft = 4, kGripTopRight = 5,
                kGripBottom = 6, kGripBottomLeft = 7, kGripBottomRight = 8 };
// A grip's new place within MainWindow; kKeep marks a value the layout leaves as it is.
constexpr int kKeep = -0x7FFFFFFF;
Place PlaceBorderGrip(int edge, int mainWidth, int mainHeight);

// In full screen the control bar hides all but 13 pixels while the pointer is over the video
// overlay, and shows whole otherwise.
int FullScreenControlBarTop(bool pointerOverOverlay, const Place& main, int controlBarHeight);

// ControlBar's own layout for its width W.
struct ControlBarLayout {
  int buttonSurfaceWidth;  // 动画框2
  int lineWidth;           // 标签1
  int timeLabelLeft;       // 透明标签1
  int seekSurfaceWidth;    // 动画框1
  int playListButtonLeft;  // image button 4
  int searchButtonLeft;    // image button 5
};
ControlBarLayout LayoutControlBar(int width);

// TitleBar's own layout for its width W.
struct TitleBarLayout {
  int lineWidth;           // 标签1
  int surfaceWidth;        // 动画框1
  int closeButtonLeft;     // image button 1
  int otherButtonsLeft;    // image buttons 2, 3 and 4
};
TitleBarLayout LayoutTitleBar(int width);

// The offset that centres `size` on `screen`: truncate(screen / 2 - size / 2) in real numbers.
int CentredOffset(int screen, int size);

}  // namespace player
