// Canvas: a child window with its own persistent picture (a 32-bpp DIB of the client size) drawn
// by commands and repainted from it. Properties: 10 back colour, 12 auto redraw (always on),
// 17 line colour, 18 fill style (0 outlines only), 19 fill colour, 20 text colour.
#include <map>
#include <memory>
#include <mutex>

#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "core/access.h"
#include "core/paint_util.h"
#include "fw/canvas.h"
#include "picture/picture_image.h"

namespace fw {
namespace detail {

namespace {

// Pictures loaded through canvases, by handle; they live until the program ends or are freed.
struct PictureTable {
  // Guards the map and the counter, since windows on different threads load, free and look up
  // pictures here.
  std::mutex lock;
  std::map<int, std::shared_ptr<PictureImage>> pictures;
  // Handles count up from 1 and are not reused after a free; 0 is left to mean a failed load.
  int next = 1;
};
PictureTable& Pictures() {
  static PictureTable* table = new PictureTable;  // never destroyed: handles outlive every window
  return *table;
}
// Hands out a shared reference, so a picture freed by another thread in the middle of a draw stays
// alive until that draw ends. An unknown handle gives nullptr.
std::shared_ptr<PictureImage> FindPicture(int handle) {
  std::lock_guard<std::mutex> hold(Pictures().lock);
  auto it = Pictures().pictures.find(handle);
  return it == Pictures().pictures.end() ? nullptr : it->second;
}

// Keeps everything drawn in an off-screen surface and shows it by copying that surface to the
// window. Each drawing command first calls EnsureSurface, then draws with GDI into dc_, then calls
// Refresh so that a later Paint brings the result to the screen. The surface follows the window's
// size through OnResized and Resize. The public functions at the end of the file reach a canvas by
// window and control id through OnCanvas and DoOnCanvas.
class Canvas : public DrawnControl {
 public:
  Canvas(Window* window, const ControlDef& def) : DrawnControl(window, def, "VantiroCanvas") {
    // Stored unresolved: kDefaultColor is looked up in BackColor() at each use, so the canvas
    // follows later changes of the window's colour. The text colour is settled here once.
    backColor_ = def.backColor;
    textColor_ = OrDefault(def.textColor, RGB(0, 0, 0));
    lineColor_ = RGB(0, 0, 0);
    fillColor_ = RGB(255, 255, 255);
    initial_.Load(def.picture.data, def.picture.size);
    // Canvases serve as picture buttons that act on the release of a press made over them.
    HoldMouseOnPress();
  }
  ~Canvas() override { FreeSurface(); }

  HDC dc() {
    EnsureSurface();
    return dc_;
  }
  void Refresh() { Invalidate(false); }

  // Leaves only the back colour; the definition's picture is not drawn again, because Resize draws
  // it just for the first surface.
  void Clear() {
    EnsureSurface();
    RECT r = {0, 0, width_, height_};
    FillSolid(dc_, r, BackColor());
    Refresh();
  }

  void DrawPicture(int handle, int left, int top, int w, int h) {
    std::shared_ptr<PictureImage> picture = FindPicture(handle);
    if (!picture) return;
    EnsureSurface();
    // The size counts only when both parts are positive: 50 by 0 is passed on as 0 by 0, not as a
    // width of 50.
    picture->Draw(dc_, left, top, w > 0 && h > 0 ? w : 0, w > 0 && h > 0 ? h : 0);
    Refresh();
  }

  void Rect(int left, int top, int right, int bottom) {
    EnsureSurface();
    HPEN pen = CreatePen(PS_SOLID, 1, lineColor_);
    HBRUSH brush = fillStyle_ ? CreateSolidBrush(fillColor_) : nullptr;
    HGDIOBJ oldPen = SelectObject(dc_, pen);
    // Rectangle always fills with the selected brush, so outlines only needs the stock null brush,
    // which is not ours to delete.
    HGDIOBJ oldBrush = SelectObject(dc_, brush ? (HGDIOBJ)brush : GetStockObject(NULL_BRUSH));
    // GDI leaves out the right and bottom edges: left 0 and right 10 cover columns 0 to 9.
    Rectangle(dc_, left, top, right, bottom);
    // The old objects go back first, because a pen or brush must not be deleted while it is
    // selected in a DC.
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(pen);
    if (brush) DeleteObject(brush);
    Refresh();
  }

  void Line(int x1, int y1, int x2, int y2) {
    EnsureSurface();
    HPEN pen = CreatePen(PS_SOLID, 1, lineColor_);
    HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, x1, y1, nullptr);
    // LineTo stops before its end point: a line from (0, 0) to (10, 0) sets x 0 to 9.
    LineTo(dc_, x2, y2);
    SelectObject(dc_, old);
    DeleteObject(pen);
    Refresh();
  }

  void Gradient(int left, int top, int right, int bottom, int mode, COLORREF a, COLORREF b) {
    EnsureSurface();
    RECT r = {left, top, right, bottom};
    // Only mode 2 is told apart; every other value gives the same direction.
    FillGradient(dc_, r, a, b, mode != 2);
    Refresh();
  }

  SIZE TextSize(const std::string& text) {
    EnsureSurface();
    SIZE size = {0, 0};
    HGDIOBJ old = SelectObject(dc_, font());
    GetTextExtentPoint32A(dc_, text.c_str(), (int)text.size(), &size);
    // An empty text has no extent, so its height is taken from the font: width 0, height one line.
    // The font must still be selected at this point.
    if (text.empty()) {
      TEXTMETRICA tm;
      GetTextMetricsA(dc_, &tm);
      size.cy = tm.tmHeight;
    }
    SelectObject(dc_, old);
    return size;
  }

  void WriteText(int left, int top, const std::string& text) {
    EnsureSurface();
    HGDIOBJ old = SelectObject(dc_, font());
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, textColor_);
    TextOutA(dc_, left, top, text.c_str(), (int)text.size());
    SelectObject(dc_, old);
    Refresh();
  }

  // Copies one to one to the target's top left corner without scaling. A larger source is cut at
  // the target's edges, and a smaller one leaves the rest of the target as it was.
  void CopyTo(Canvas* target) {
    EnsureSurface();
    HDC targetDC = target->dc();
    BitBlt(targetDC, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
    target->PaintNow();
  }

  // A point outside the surface gives CLR_INVALID, the same value CanvasPixel uses as its
  // fallback.
  COLORREF Pixel(int x, int y) {
    EnsureSurface();
    return GetPixel(dc_, x, y);
  }

  void CopyStateFrom(Control* source) override {
    // The kind has to be checked before the cast, as the source may be any control.
    if (source->kind() != Kind::Canvas) return;
    auto* other = static_cast<Canvas*>(source);
    // Only the drawing settings are taken over. The surface is neither copied nor cleared, so a
    // new back colour shows at the next Clear or resize.
    backColor_ = other->backColor_;
    lineColor_ = other->lineColor_;
    fillColor_ = other->fillColor_;
    fillStyle_ = other->fillStyle_;
    textColor_ = other->textColor_;
  }

 protected:
  void Paint(HDC dc, const RECT& client) override {
    EnsureSurface();
    FillSolid(dc, client, BackColor());
    BitBlt(dc, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
  }

  void OnResized() override {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Without a surface there is nothing to carry over; EnsureSurface will read the new client
    // size when one is first needed.
    if (dc_ && (client.right != width_ || client.bottom != height_)) Resize(client.right, client.bottom);
    Invalidate(false);
  }

  bool GetKindInt(int property, int* value) override {
    switch (property) {
      case prop::CanvasBackColor: *value = (int)BackColor(); return true;
      case prop::CanvasAutoRedraw: *value = autoRedraw_; return true;
      case prop::CanvasLineColor: *value = (int)lineColor_; return true;
      case prop::CanvasFillStyle: *value = fillStyle_; return true;
      case prop::CanvasFillColor: *value = (int)fillColor_; return true;
      case prop::CanvasTextColor: *value = (int)textColor_; return true;
    }
    return false;
  }
  bool SetKindInt(int property, int value) override {
    switch (property) {
      // A new back colour clears the canvas, so everything drawn so far is lost. The other colours
      // affect later commands only.
      case prop::CanvasBackColor: backColor_ = (COLORREF)value; Clear(); return true;
      case prop::CanvasAutoRedraw: autoRedraw_ = value; return true;
      case prop::CanvasLineColor: lineColor_ = (COLORREF)value; return true;
      case prop::CanvasFillStyle: fillStyle_ = value; return true;
      case prop::CanvasFillColor: fillColor_ = (COLORREF)value; return true;
      case prop::CanvasTextColor: textColor_ = (COLORREF)value; return true;
    }
    return false;
  }

 private:
  COLORREF BackColor() const { return backColor_ == kDefaultColor ? window_->backColor() : backColor_; }

  // Creates the surface on first use. Before the window exists the definition's size is used, so
  // commands may draw ahead of the window; OnResized then adapts the surface if the client size
  // differs.
  void EnsureSurface() {
    if (dc_) return;
    RECT client = {0, 0, def_.w, def_.h};
    if (hwnd_) GetClientRect(hwnd_, &client);
    Resize(client.right, client.bottom);
  }

  void Resize(int width, int height) {
    // A window can shrink to an empty client area, but a bitmap needs at least one pixel each way.
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    // The old surface must be copied before FreeSurface, while width_ and height_ still hold its
    // size. Shrinking crops for good: going from 200 to 100 and back to 200 wide keeps the left
    // 100 columns and fills the rest with the back colour.
    const MemorySurface surface = CreateFilledMemorySurface(width, height, BackColor());
    if (dc_)
      BitBlt(surface.dc, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
    else
      initial_.Draw(surface.dc, 0, 0);
    FreeSurface();
    dc_ = surface.dc;
    bitmap_ = surface.bitmap;
    oldBitmap_ = surface.old;
    width_ = width;
    height_ = height;
  }

  void FreeSurface() {
    if (!dc_) return;
    // A bitmap cannot be deleted while selected, so the DC gets its first bitmap back. The null
    // dc_ then marks the surface as absent.
    SelectObject(dc_, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    dc_ = nullptr;
  }

  COLORREF backColor_;        // kDefaultColor: the window's back colour
  COLORREF lineColor_, fillColor_, textColor_;
  int fillStyle_ = 1;         // 0: outlines only
  int autoRedraw_ = 1;
  PictureImage initial_;      // the definition's picture, drawn once at the start
  HDC dc_ = nullptr;          // the persistent picture
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  int width_ = 0, height_ = 0;
};

// R is deduced from the fallback, which is why callers spell out types such as HDC(nullptr); the
// result of f is converted to it.
template <class R, class F>
R OnCanvas(WindowId window, ControlId canvas, R fallback, F&& f) {
  return OnKind<Canvas>(window, canvas, Kind::Canvas, fallback, [&](Window*, Canvas* c) -> R { return f(c); });
}

template <class F>
void DoOnCanvas(WindowId window, ControlId canvas, F&& f) {
  OnCanvas(window, canvas, 0, [&](Canvas* c) {
    f(c);
    return 0;
  });
}

}  // namespace

std::unique_ptr<Control> MakeCanvas(Window* window, const ControlDef& def) {
  return std::make_unique<Canvas>(window, def);
}

}  // namespace detail

using detail::Canvas;
using detail::DoOnCanvas;
using detail::OnCanvas;

void CanvasClear(WindowId window, ControlId canvas) { DoOnCanvas(window, canvas, [](Canvas* c) { c->Clear(); }); }

// Pictures belong to the whole program, not to the canvas named here, so the handle works with
// every canvas. Returns 0 when the data cannot be loaded; loading is done before the lock is
// taken, so other threads wait only for the insertion.
int CanvasLoadPicture(WindowId window, ControlId canvas, const void* data, size_t size) {
  (void)window;
  (void)canvas;
  auto picture = std::make_shared<detail::PictureImage>();
  if (!picture->Load(data, size)) return 0;
  auto& table = detail::Pictures();
  std::lock_guard<std::mutex> hold(table.lock);
  int handle = table.next++;
  table.pictures[handle] = picture;
  return handle;
}

// Does nothing for an unknown handle. Pixels already drawn stay, as they were copied into the
// surface.
void CanvasFreePicture(int picture) {
  auto& table = detail::Pictures();
  std::lock_guard<std::mutex> hold(table.lock);
  table.pictures.erase(picture);
}

int PictureWidth(int picture) {
  auto p = detail::FindPicture(picture);
  return p ? p->width() : 0;
}

int PictureHeight(int picture) {
  auto p = detail::FindPicture(picture);
  return p ? p->height() : 0;
}

void CanvasDrawPicture(WindowId window, ControlId canvas, int picture, int left, int top, int width, int height) {
  DoOnCanvas(window, canvas, [&](Canvas* c) { c->DrawPicture(picture, left, top, width, height); });
}

void CanvasRectangle(WindowId window, ControlId canvas, int left, int top, int right, int bottom) {
  DoOnCanvas(window, canvas, [&](Canvas* c) { c->Rect(left, top, right, bottom); });
}

void CanvasLine(WindowId window, ControlId canvas, int x1, int y1, int x2, int y2) {
  DoOnCanvas(window, canvas, [&](Canvas* c) { c->Line(x1, y1, x2, y2); });
}

void CanvasGradientRect(WindowId window, ControlId canvas, int left, int top, int right, int bottom, int mode,
                        COLORREF colour1, COLORREF colour2) {
  DoOnCanvas(window, canvas, [&](Canvas* c) { c->Gradient(left, top, right, bottom, mode, colour1, colour2); });
}

int CanvasTextWidth(WindowId window, ControlId canvas, const std::string& text) {
  return OnCanvas(window, canvas, 0, [&](Canvas* c) { return (int)c->TextSize(text).cx; });
}

int CanvasTextHeight(WindowId window, ControlId canvas, const std::string& text) {
  return OnCanvas(window, canvas, 0, [&](Canvas* c) { return (int)c->TextSize(text).cy; });
}

void CanvasWriteText(WindowId window, ControlId canvas, int left, int top, const std::string& text) {
  DoOnCanvas(window, canvas, [&](Canvas* c) { c->WriteText(left, top, text); });
}

void CanvasCopyTo(WindowId window, ControlId canvas, WindowId targetWindow, ControlId targetCanvas) {
  // Within one window both canvases are found in a single visit to it, and both kinds are checked
  // before the casts.
  if (window == targetWindow) {
    detail::DoOnWindow(window, [&](detail::Window* w) {
      detail::Control* from = w->FindControl(canvas);
      detail::Control* to = w->FindControl(targetCanvas);
      if (from && to && from->kind() == Kind::Canvas && to->kind() == Kind::Canvas)
        static_cast<Canvas*>(from)->CopyTo(static_cast<Canvas*>(to));
    });
    return;
  }
  // Across windows (each on its own thread).
  DoOnCanvas(targetWindow, targetCanvas, [&](Canvas* to) {
    // The calls nest because CopyTo needs both canvases at once: the target is held by the outer
    // call while the inner one reaches the source.
    DoOnCanvas(window, canvas, [&](Canvas* from) { from->CopyTo(to); });
  });
}

// The DC stays the canvas's own: callers must not delete it, nor keep it over a size change, which
// replaces it. Drawing through it shows only after CanvasRefresh.
HDC CanvasDC(WindowId window, ControlId canvas) {
  return OnCanvas(window, canvas, HDC(nullptr), [](Canvas* c) { return c->dc(); });
}

void CanvasRefresh(WindowId window, ControlId canvas) { DoOnCanvas(window, canvas, [](Canvas* c) { c->Refresh(); }); }

COLORREF CanvasPixel(WindowId window, ControlId canvas, int x, int y) {
  return OnCanvas(window, canvas, COLORREF(CLR_INVALID), [&](Canvas* c) { return c->Pixel(x, y); });
}

}  // namespace fw
