#include "bar_layout.h"

#include "real_to_int.h"

namespace player {

namespace {

// Pixels of the control bar left on the screen while it is pushed down in full screen.
constexpr int kPeekingBarHeight = 13;
// The title bar's height, the top of the play-list panel below it, and the panel's height less
// than MainWindow's.
constexpr int kPlayListTopOffset = 27, kPlayListHeightLess = 72;
// Corner grips are 6 pixels square; edge grips run between them.
constexpr int kCorner = 6;
// Right-hand places of the bars' buttons and time label.
constexpr int kTimeLabelWidth = 104, kPlayListButtonFromRight = 34, kSearchButtonFromRight = 102;
constexpr int kCloseButtonFromRight = 30, kOtherButtonsFromRight = 60;

}  // namespace

FloatingPlaces PlaceFloatingWindows(const Place& main, int controlBarHeight, int playListWidth) {
  FloatingPlaces p;
  p.controlBarTop = main.top + main.height - controlBarHeight - 1;
  p.controlBarWidth = main.width - 2;
  p.controlBarLeft = main.left + 1;
  p.titleBarWidth = main.width - 2;
  p.titleBarLeft = main.left + 1;
  p.titleBarTop = main.top + 1;
  p.playListHeight = main.height - kPlayListHeightLess;
  p.playListTop = main.top + kPlayListTopOffset;
  p.playListLeft = main.left + main.width - playListWidth - 1;
  p.engineWidth = main.width - 2;
  p.engineHeight = main.height - 2;
  return p;
}

Place PlaceBorderGrip(int edge, int w, int h) {
  switch (edge) {
    case kGripTop: return {kCorner, 0, w - kCorner, kKeep};
    case kGripBottom: return {kCorner, h - 1, w - 2 * kCorner, kKeep};
    case kGripLeft: return {0, kCorner, kKeep, h - 2 * kCorner};
    case kGripRight: return {w - 1, kCorner, kKeep, h - 2 * kCorner};
    case kGripTopLeft: return {0, 0, kKeep, kKeep};
    case kGripBottomLeft: return {0, h - kCorner, kKeep, kKeep};
    case kGripTopRight: return {w - kCorner, 0, kKeep, kKeep};
    case kGripBottomRight: return {w - kCorner, h - kCorner, kKeep, kKeep};
    default: return {kKeep, kKeep, kKeep, kKeep};
  }
}

int FullScreenControlBarTop(bool pointerOverOverlay, const Place& main, int controlBarHeight) {
  if (pointerOverOverlay) return main.height - kPeekingBarHeight;
  return main.top + main.height - controlBarHeight;
}

ControlBarLayout LayoutControlBar(int width) {
  ControlBarLayout l;
  l.buttonSurfaceWidth = width;
  l.lineWidth = width;
  l.timeLabelLeft = width - kTimeLabelWidth;
  l.seekSurfaceWidth = width - kTimeLabelWidth;
  l.playListButtonLeft = width - kPlayListButtonFromRight;
  l.searchButtonLeft = width - kSearchButtonFromRight;
  return l;
}

TitleBarLayout LayoutTitleBar(int width) {
  return {width, width, width - kCloseButtonFromRight, width - kOtherButtonsFromRight};
}

int CentredOffset(int screen, int size) { return RealToInt(screen / 2.0 - size / 2.0); }

}  // namespace player
