// The skin module: its process-wide settings, the initialiser that gives them their defaults,
// loads the caption icon and starts GDI+, and the GDI+ start and stop. The settings are single
// aligned values written on the user-interface thread and read by every painter without a lock.
#pragma once
#include <windows.h>

#include <cstdint>

#include "drawing/drawing_object.h"

namespace skin {

// Child controls of skinned windows are skinned (the families' class-search attaches do nothing
// while it is 0).
extern int SkinChildControls;
// Child controls are drawn over the background captured from their host.
extern int TransparentChildControls;
// Alpha of the white veil laid over a captured background (0 ... 255).
extern int VeilAlpha;
// Accent colour of the skinned controls and of the caption-button faces.
extern COLORREF ThemeColor;
// Painting style of skinned track bars.
extern int TrackBarStyle;
// Base colour of skinned frames, captions, status bars and message boxes.
extern COLORREF CaptionColor;
// The composed skin picture drawn on every skinned window and message box (PNG; empty: none).
extern drawing::Bytes CaptionPicture;
// Placement of the skin picture, the default of each newly attached window's own style.
extern int PictureStyle;
// The 17x17 icon drawn at the left of every skinned caption (0: none). A shared resource icon:
// it lives as long as the program and is never destroyed.
extern HICON WindowIcon;
// 1 until the first WM_SIZE that any skinned window receives.
extern int FirstSizePending;
// The token of the running GDI+ (0: none).
extern ULONG_PTR GdiplusToken;
// The same token as kept by InitSkinModule, passed by the skin's shut-down paths.
extern ULONG_PTR SkinGdiplusToken;

// The colour the window framework gives windows by default (the system's button face).
COLORREF DefaultWindowColor();

// Starts GDI+ (once per process, version 1, then 2, ... as given), sets the settings to their
// defaults and loads WindowIcon (icon resource 129 of the program, else "DEFAULT_ICON"); returns 0.
int InitSkinModule();
// GdiplusStartup with the version; keeps the token in GdiplusToken and returns it (0 on failure).
ULONG_PTR StartGdiplus(uint32_t version = 1);
// Without a token: takes GdiplusToken and clears it. GdiplusShutdown runs at most once for every
// successful start, however many requests name its token.
void StopGdiplus();
void StopGdiplus(ULONG_PTR token);
// What a SkinWindow's destruction releases of the module: GDI+ (through StopGdiplus with
// SkinGdiplusToken). WindowIcon is a shared icon and is left alone.
void ReleaseSkinModule();
// True while GDI+ runs (started and not yet shut down).
bool GdiplusRunning();
// How many GdiplusStartup and GdiplusShutdown calls the process has made (for checks of the
// lifetime: one start, one shut-down).
int GdiplusStartsMade();
int GdiplusShutdownsMade();

}  // namespace skin
