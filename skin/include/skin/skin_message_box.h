// The skinned message box: a standard message box that the skin engine dresses while it opens.
// A thread hook hands the box's dialog to AttachMessageBox just before its first activation; the
// set-up gives it a window record with a 25-pixel caption and one close button, a rounded region
// and a layered style at alpha 0, skins its buttons, texts and icon through the control families
// and subclasses it with MessageBoxWindowProc, which paints the whole box itself and fades it in
// on a short thread of its own after the first paint.
//
// Threads: a box lives on the thread that called ShowSkinMessageBox (the user-interface thread or
// a worker thread). The hook is kept per thread and the fade state per box, so boxes open at the
// same time on different threads each get skinned and each fade in.
#pragma once
#include <windows.h>

#include <string>

#include "drawing/drawing_object.h"

namespace drawing {
class Graphics;
}

namespace skin {

// The CBT hook of the message box being opened on the calling thread (0 when none). Each thread
// has its own, so boxes opened at the same time on different threads do not take each other's.
extern thread_local HHOOK MessageBoxHook;

// Shows a modal message box (MessageBoxExA style flags) owned by `owner`, on the calling thread,
// and returns the button that closed it as the platform's identifier minus 1: OK 0, Cancel 1,
// Abort 2, Retry 3, Ignore 4, Yes 5, No 6; -1 when no box could be shown. Texts are code page 936.
int ShowSkinMessageBox(HWND owner, const std::string& text, UINT style, const std::string& caption);

// Installs MessageBoxHook for the calling thread.
void InstallMessageBoxHook();
// Removes the calling thread's MessageBoxHook when it is installed (the box's first activation
// removes it; ShowSkinMessageBox removes it too once the box is gone).
void RemoveMessageBoxHook();

// The hook procedure: hands a message-box dialog ("#32770") that is about to be activated and is
// not yet skinned (no "Hw_hProc" property) to AttachMessageBox.
LRESULT CALLBACK MessageBoxHookProc(int code, WPARAM wParam, LPARAM lParam);

// ---- Set-up ----

// Dresses one message-box dialog with the skin: its record (appended to the window table), the
// rounded region, the layered style at alpha 0, the control families, the subclass (previous
// procedure in Hw_hProc, the position in Hw_lbID). Does nothing for a dialog that already has a
// record; without a window table the dialog keeps the system's look.
void AttachMessageBox(HWND dialog);
// Adds WS_EX_LAYERED to the window's extended style, and WS_EX_TRANSPARENT with clickThrough.
void SetLayeredStyle(HWND window, bool clickThrough);
// Puts the caption-button band and every caption button of the record at `position` at the top
// right of its window: ButtonBandX = W - 36, each button's Rect (W - 36, 0, 36, 22).
void LayoutMessageBoxCaption(int position);
// The system lays a box out for its own message font, while the static family draws the text in
// the font GDI+ makes of it, which can be larger (under wine a 12-pixel font becomes 13 pixels and
// bold). Before the box's first paint, once its layout is done, a text static too small for its
// drawn text grows (wide enough for its widest line while the box fits on the screen, high
// enough for every line), the controls below it (the centred buttons) move down and across by
// as much, and the box grows about its centre.
void FitMessageBoxTexts(HWND dialog);
// The close glyph drawn on the box's caption button (PNG, 38 x 18).
const drawing::Bytes& MessageBoxCloseGlyph();

// ---- Window procedure, painting and fade-in ----

// The window procedure of every skinned message box.
LRESULT CALLBACK MessageBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Renders the whole box into its record's WindowDC (made anew each time) and shows it around the
// child controls.
void PaintMessageBox(HWND window);
// Draws caption button `button` of the record at `position`. cacheOnly: only the glyph, with the
// caller's Graphics (already on WindowDC, within PaintMessageBox). Otherwise `graphics` is made
// on WindowDC, the button's area is repainted hot (a red face) or normal, and the area is copied
// to the screen.
void PaintMessageBoxButton(int position, int button, drawing::Graphics& graphics, bool cacheOnly, bool hot);
// Draws text into rect with a soft halo: the text's outline filled in glowColor, blurred by
// drawing it `scale` times smaller and stretching it back, then the text in textColor over a faint
// rim of its outline. align and lineAlign are GDI+ string alignments (0 near, 1 centre, 2 far); style is GDI+'s
// font style bits.
void DrawGlowText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& rect,
                  COLORREF textColor, COLORREF glowColor, int scale, const std::string& fontName = "宋体",
                  int style = 0, float size = 13.0f, int align = 0, int lineAlign = 0);
// The window's whole-window DC with every visible direct child left out of its clip region; the
// caller releases it with ReleaseDC.
HDC GetClippedWholeWindowDC(HWND window);
// The box's hit-test code for a screen point (lParam of WM_NCHITTEST): HTCLOSE over the close
// button, HTCLIENT below the 25-pixel caption strip, HTCAPTION elsewhere.
LRESULT MessageBoxHitTest(HWND window, LPARAM lParam);

// One step of the fade: sets the window's layered alpha; false when that failed.
using FadeStepSetter = bool (*)(HWND window, BYTE alpha);
// The body of the fade-in thread: alpha 50, 100, 150, 200, 250, 40 ms apart. A step that fails
// while the box still exists ends the fade at alpha 255, fully visible.
void FadeInMessageBox(HWND window, FadeStepSetter setAlpha = nullptr);
// Starts the fade-in of the box on a thread of its own; false when no thread could be started.
using FadeThreadStarter = bool (*)(HWND window);
// How WM_PAINT starts a box's fade (tests put a recorder here); null: StartFadeThread.
extern FadeThreadStarter MessageBoxFadeStarter;
bool StartFadeThread(HWND window);
// True once the box's first paint has started its fade-in (until the box is destroyed).
bool MessageBoxFadeStarted(HWND window);

}  // namespace skin
