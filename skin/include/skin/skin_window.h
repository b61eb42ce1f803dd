// The class through which a program skins its top-level windows: a rounded frame, a painted
// caption with its buttons and their fades, the skin picture, an optional status bar, dragging and
// edge resizing, and the skinning of every child control. Each object owns the skinned window
// procedure and the caption-button action, reached from Win32 through two small machine-code
// thunks that carry the object's address, so an object must not move, and must outlive every
// window it skinned.
//
// Methods that take a position address the window by its place in the window table; positions
// change when another record is removed, so they are only good for the call they are passed to.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/drawing_object.h"
#include "skin/method_thunk.h"
#include "skin/window_table.h"

namespace drawing {
class Graphics;
class GraphicsPath;
}

namespace skin {

// The optional arguments of SkinWindow::AttachWindow, with their defaults.
struct AttachOptions {
  int captionHeight = 0;     // raised to 25
  int captionActive = 1;
  int resizable = 1;
  int helpButton = 0;
  int mainMenuButton = 0;
  int showCaptionText = 1;
  int captionGloss = 0;
  int statusBarHeight = 0;   // 0: no status bar
  // Given: one panel per width (-1 = the rest of the bar; an empty list: no panels). Not given:
  // one panel over the whole bar.
  std::optional<std::vector<int>> statusPanelWidths;
  drawing::Bytes pictureBytes;      // the window's own picture; empty: the skin picture
  std::optional<int> pictureStyle;  // not given: the global PictureStyle
};

class SkinWindow {
 public:
  SkinWindow() = default;
  SkinWindow(const SkinWindow&) = delete;
  SkinWindow& operator=(const SkinWindow&) = delete;

  // Run once by the object's creator right after the object is made: builds the two thunks and
  // seeds CaptionColor with the framework's default colour.
  void Initialize();
  // The bytes of a thunk for method-table entry `entry` (from 1; 3 is WindowProc with four
  // arguments, 4 OnCaptionButton with two); empty for an entry without a stdcall form.
  std::vector<uint8_t> BuildMethodThunk(int entry, int argumentCount, bool callerPops = false) const;

  // ---- Lifetime ----
  // Releases the skin module's shared resources (GDI+ is shut down at most once per process) and
  // frees the thunks. The caller frees the object afterwards.
  void Destroy();
  // A new object with duplicates of the thunks (which still call this object) and the same
  // fields; the caller owns it.
  SkinWindow* Copy() const;

  // ---- The window procedure and the caption-button action ----
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnCaptionButton(int position, int button);

  // ---- Attaching and the skin settings ----
  void AttachWindow(HWND window, const AttachOptions& options = AttachOptions());
  bool AddCaptionButton(HWND window, const drawing::Bytes& imageBytes, const std::string& tip,
                        CaptionButtonHandler handler);
  bool SetCaptionFont(HWND window, std::optional<std::string> fontName = std::nullopt,
                      std::optional<int> fontSize = std::nullopt, std::optional<COLORREF> textColor = std::nullopt,
                      std::optional<COLORREF> outlineColor = std::nullopt, std::optional<int> bold = std::nullopt);
  int SetWindowPicture(HWND window, const drawing::Bytes& pictureBytes,
                       std::optional<int> pictureStyle = std::nullopt);
  // themeColor -1: the theme colour follows the caption colour.
  void SetSkinPicture(std::optional<std::string> fileName = std::nullopt,
                      std::optional<drawing::Bytes> pictureBytes = std::nullopt,
                      std::optional<COLORREF> captionColor = std::nullopt,
                      std::optional<int32_t> themeColor = std::nullopt,
                      std::optional<int> pictureStyle = std::nullopt);
  void SetOptions(int skinChildControls, std::optional<int> veilAlpha = std::nullopt,
                  std::optional<int> trackBarStyle = std::nullopt);

  // ---- Painting and caches ----
  // Renders the whole skin into the record's WindowDC (the DC argument is not drawn into); with
  // `show` copies it to the window at once.
  void PaintWindow(int position, HDC dc, bool show);
  void RepaintFromCache(int position, HDC dc);
  void PaintBackground(drawing::Graphics& graphics, int position);
  void PaintBorder(int position, drawing::Graphics& graphics);
  void PaintButtonSeparator(int position, int button, drawing::Graphics& graphics);
  void RestoreCaptionArea(int position, const RECT& rect);
  void RestoreStatusArea(int position, const RECT& rect);
  // intoGiven: `graphics` already draws on WindowDC within a full repaint; otherwise the method
  // makes its own and copies the button to the screen.
  void PaintCaptionButton(int position, int button, drawing::Graphics& graphics, bool intoGiven,
                          std::optional<int> pressed = std::nullopt, std::optional<int> alpha = std::nullopt);
  void PaintCaptionButtonFace(drawing::Graphics& graphics, int position, int button, int alpha);

  // ---- Caption layout, hit tests, moving and resizing ----
  void LayoutCaptionButtons(int position);
  int CaptionButtonAt(int position, int x, int y);
  int FindMaximizeButton(int position);
  LRESULT BeginDragOrResize(int position, LPARAM lParam, const RECT& clientRect);
  void SetResizeCursor(int position, LPARAM lParam, const RECT& clientRect);
  CaptionButtonHandler SetHelpHandler(HWND window, CaptionButtonHandler handler);
  CaptionButtonHandler SetMainMenuHandler(HWND window, CaptionButtonHandler handler);

  // ---- Caption icon and title, status bar ----
  void PaintCaption(int position, drawing::Graphics& graphics, bool withinPaint,
                    std::optional<std::string> text = std::nullopt);
  void CreateStatusBar(int position, int height, std::optional<std::vector<StatusPanel>> panels = std::nullopt);
  void LayoutStatusBar(int position);
  void PaintStatusPanel(int position, drawing::Graphics& graphics, bool withinPaint, int panelIndex = 1);
  bool SetStatusPanel(HWND window, int panelIndex, const std::string& text,
                      std::optional<drawing::Bytes> image = std::nullopt,
                      std::optional<COLORREF> textColor = std::nullopt);
  bool SetStatusBarStyle(HWND window, std::optional<int> invertText = std::nullopt,
                         std::optional<int> haloText = std::nullopt, std::optional<COLORREF> textColor = std::nullopt,
                         std::optional<COLORREF> haloColor = std::nullopt,
                         std::optional<std::string> fontName = std::nullopt,
                         std::optional<int> fontSize = std::nullopt);

  // ---- Single-control settings ----
  bool SetIconButton(HWND button, const drawing::Bytes& picture, int iconLayout, const std::string& tip);
  bool SetImageButton(HWND button, const drawing::Bytes& normal, std::optional<drawing::Bytes> hover = std::nullopt,
                      std::optional<drawing::Bytes> pressed = std::nullopt,
                      std::optional<drawing::Bytes> disabled = std::nullopt,
                      std::optional<std::string> tip = std::nullopt);
  void AttachPanel(HWND container, std::optional<int> ownBackground, COLORREF color,
                   std::optional<int> alpha = std::nullopt, std::optional<int> border = std::nullopt);
  void SetPanelAlpha(HWND panel, int alpha);
  RECT GetCaptionButtonsRect(HWND window);
  void AttachColorKeyControls(HWND control, std::optional<COLORREF> keyColor, COLORREF panelColor,
                              std::optional<int> panelAlpha = std::nullopt);
  void StretchDockedChildren(int position);
  void SetTextColor(HWND control, COLORREF color);
  COLORREF GetCaptionColor() const;
  int SetCaptionButtonImages(HWND window, std::optional<drawing::Bytes> minimize = std::nullopt,
                             std::optional<drawing::Bytes> maximize = std::nullopt,
                             std::optional<drawing::Bytes> restore = std::nullopt,
                             std::optional<drawing::Bytes> close = std::nullopt);

  // ---- Fields ----
  ExecutableThunk ProcThunk;          // WindowProc as a Win32 window procedure (four arguments)
  int32_t BorderWidth = 0;            // the resize border and the frame kept clear (3 once attached)
  int32_t HotButton = 0;              // caption button under the mouse at the last move or press
  ExecutableThunk ButtonThunk;        // OnCaptionButton as a two-argument stdcall routine
  uintptr_t ButtonThunkAddress = 0;   // the code address of ButtonThunk; 0: clicks are not acted on

  // Where the window procedure's move and size requests go. The default sends them to the window
  // (the system's move or size loop); tests put a recorder here, since a real loop blocks.
  using DragRequestSink = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  DragRequestSink DragRequests = nullptr;

 private:
  // The same operations on a record the caller resolved (positions are not kept across calls).
  void PaintWindow(WindowRecord& record, bool show);
  void RepaintFromCache(WindowRecord& record, HDC dc);
  void PaintBackground(drawing::Graphics& graphics, WindowRecord& record);
  void PaintBorder(WindowRecord& record, drawing::Graphics& graphics);
  void PaintButtonSeparator(WindowRecord& record, int button, drawing::Graphics& graphics);
  void RestoreCaptionArea(WindowRecord& record, const RECT& rect);
  void RestoreStatusArea(WindowRecord& record, const RECT& rect);
  void PaintCaptionButton(WindowRecord& record, int button, drawing::Graphics* graphics, int pressed, int alpha);
  void PaintCaptionButtonFace(drawing::Graphics& graphics, WindowRecord& record, int button, int alpha);
  void LayoutCaptionButtons(WindowRecord& record);
  int CaptionButtonAt(const WindowRecord& record, int x, int y) const;
  LRESULT BeginDragOrResize(WindowRecord& record, LPARAM lParam, const RECT& clientRect);
  void SetResizeCursor(WindowRecord& record, LPARAM lParam, const RECT& clientRect);
  void PaintCaption(WindowRecord& record, drawing::Graphics* graphics, const std::string* text);
  void CreateStatusBar(WindowRecord& record, int height, std::optional<std::vector<StatusPanel>> panels);
  void LayoutStatusBar(WindowRecord& record);
  void PaintStatusPanel(WindowRecord& record, drawing::Graphics* graphics, int panelIndex);
  void StretchDockedChildren(WindowRecord& record);
  void OnCaptionButton(WindowRecord& record, int button);
  void InvalidateAttachedControls(WindowRecord& record);
  LRESULT SendDragRequest(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // The window procedure's message groups.
  LRESULT OnPaint(WindowRecord& record, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnMouseMove(WindowRecord& record, HWND window, LPARAM lParam);
  void OnFadeTimer(WindowRecord& record, HWND window);
  void OnLeftButtonDown(WindowRecord& record, HWND window, LPARAM lParam);
  void OnMouseLeave(WindowRecord& record);
  void OnWindowPosChanged(WindowRecord& record, HWND window);
  void OnGetMinMaxInfo(WindowRecord& record, LPARAM lParam);
  LRESULT SeeThroughBrush(HWND control, HDC dc);
  LRESULT NullBrush(HWND control, HDC dc);

  // The thunks' targets: `self` is the thunk's slot holding the object's address.
  static LRESULT __stdcall WindowProcEntry(SkinWindow* const* self, HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam);
  static void __stdcall CaptionButtonEntry(SkinWindow* const* self, int position, int button);
};

// The average colour of `count` random pixels of the picture (from `fileName` when given, else
// the bytes), from x >= W - marginX and y >= H - marginY when the margins are > 0, as a COLORREF
// with 0xFF in its top byte; black for a picture that does not decode.
COLORREF AveragePictureColor(const drawing::Bytes& pictureBytes, int count, int marginX = 0, int marginY = 0,
                             const char* fileName = nullptr);
// The picture with its edges faded into `color` (mode 1: picture at the left, fading at its
// right; mode 0: at the right, fading at its left; both fade at the bottom), as PNG bytes.
drawing::Bytes ComposeSkinPicture(const drawing::Bytes& pictureBytes, std::optional<int> bandSize, COLORREF color,
                                  std::optional<int> mode = std::nullopt, const char* fileName = nullptr);
// Invalidates (without erasing) every header of the record's ListHeaders.
void InvalidateHeaders(int position);
// Adds the open outline of a rectangle with a rounded top-right corner of size c.
void AddTopRightRoundPath(drawing::GraphicsPath& path, int x, int y, int width, int height, int c);
// Draws text four times shifted by haloOffset in haloColor at alpha 150, then once in textColor.
void DrawCaptionText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
                     COLORREF textColor, COLORREF haloColor, int haloOffset = 1, const char* fontName = "宋体",
                     int fontStyle = 0, float fontSize = 13, int alignment = 0, int lineAlignment = 0);
// Trims the process's working set on a short thread of its own (on deactivation).
void FlushWorkingSet();
// Gives the window a rounded region over its client area (removing the old one first, which makes
// the system send WM_WINDOWPOSCHANGED).
void SetRoundWindowRegion(HWND window);

}  // namespace skin
