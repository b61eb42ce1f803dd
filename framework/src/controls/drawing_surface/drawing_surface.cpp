// Drawing surface: a child window with its own drawing layer (a 32-bpp picture of the client
// size, over the back colour and background picture) and sprites shown over it, each a picture at
// a position. Property 15 is the line colour, 17 the fill colour of the drawing operations.
#include <windowsx.h>

#include "controls/drawn_control.h"
#include "controls/kinds.h"
#include "controls/sprite/sprite_template.h"
#include "core/access.h"
#include "core/paint_util.h"
#include "fw/surface.h"
#include "picture/picture_image.h"

namespace fw {
namespace detail {

namespace {

// Shows a picture built from two parts: a drawing layer that holds the background and the drawing
// operations, and a list of sprites laid over it. Sprites are not drawn into the layer but added
// in Paint, so moving or hiding one needs only a repaint and no erasing. Changes mark the window
// for repainting with Invalidate. The public functions at the end of the file reach the surface
// through OnSurface and name sprites by number.
class DrawingSurface : public DrawnControl {
 public:
  DrawingSurface(Window* window, const ControlDef& def) : DrawnControl(window, def, "VantiroDrawingSurface") {
    background_.Load(def.picture.data, def.picture.size);
    lineColor_ = OrDefault(def.textColor, RGB(0, 0, 0));
    fillColor_ = RGB(255, 255, 255);
    // Surfaces carry picture buttons that act on the release of a press made over them.
    HoldMouseOnPress();
  }
  ~DrawingSurface() override { FreeLayer(); }

  // Resets the layer to the back colour with the background picture stretched over it. Sprites are
  // left as they are.
  void Clear() {
    EnsureLayer();
    RECT r = {0, 0, layerWidth_, layerHeight_};
    FillSolid(layerDC_, r, BackColor());
    background_.Draw(layerDC_, 0, 0, r.right, r.bottom);
    drawnOn_ = false;
    Invalidate(false);
  }

  void FillRect(int left, int top, int right, int bottom) {
    EnsureLayer();
    HPEN pen = CreatePen(PS_SOLID, 1, lineColor_);
    HBRUSH brush = CreateSolidBrush(fillColor_);
    HGDIOBJ oldPen = SelectObject(layerDC_, pen);
    HGDIOBJ oldBrush = SelectObject(layerDC_, brush);
    Rectangle(layerDC_, left, top, right, bottom);
    // Must be set by whatever draws on the layer; otherwise ResizeLayer drops the drawing.
    drawnOn_ = true;
    SelectObject(layerDC_, oldPen);
    SelectObject(layerDC_, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    Invalidate(false);
  }

  int AddSprite(const std::string& bytes, int left, int top, bool visible) {
    Sprite sprite;
    sprite.picture = std::make_unique<PictureImage>();
    sprite.picture->Load(bytes);
    sprite.left = left;
    sprite.top = top;
    sprite.visible = visible;
    sprites_.push_back(std::move(sprite));
    Invalidate(false);
    // The new count is the sprite's number: the first gets 1, the second 2. Sprites are not
    // removed one by one, so numbers stay valid as long as the surface does.
    return (int)sprites_.size();
  }

  int SpriteValue(int number, SpriteField field) {
    Sprite* s = Find(number);
    // An unknown number reads as 0 in every field, the same as a sprite at position 0 or a hidden
    // one.
    if (!s) return 0;
    switch (field) {
      case SpriteField::Left: return s->left;
      case SpriteField::Top: return s->top;
      case SpriteField::Width: return s->picture->width();
      case SpriteField::Height: return s->picture->height();
      case SpriteField::Visible: return s->visible ? 1 : 0;
    }
    return 0;
  }

  void Move(int number, int left, int top) {
    if (Sprite* s = Find(number)) {
      // Setting the same position again costs no repaint, which matters for callers that move
      // sprites on every tick.
      if (s->left == left && s->top == top) return;
      s->left = left;
      s->top = top;
      Invalidate(false);
    }
  }

  void SetSpritePicture(int number, const std::string& bytes) {
    if (Sprite* s = Find(number)) {
      // The same bytes are not loaded again. Empty bytes always go through Load, even when the
      // sprite has none already.
      if (s->picture->bytes() == bytes && !bytes.empty()) return;
      s->picture->Load(bytes);
      Invalidate(false);
    }
  }

  void Show(int number, bool visible) {
    if (Sprite* s = Find(number)) {
      if (s->visible == visible) return;
      s->visible = visible;
      Invalidate(false);
    }
  }

 protected:
  void Paint(HDC dc, const RECT& client) override {
    EnsureLayer();
    FillSolid(dc, client, BackColor());
    BitBlt(dc, 0, 0, layerWidth_, layerHeight_, layerDC_, 0, 0, SRCCOPY);
    // Drawn in order of number, so a later sprite covers an earlier one where they overlap.
    for (const Sprite& s : sprites_)
      if (s.visible) s.picture->Draw(dc, s.left, s.top);
  }

  void OnResized() override {
    RECT client;
    GetClientRect(hwnd_, &client);
    if (layerDC_ && (client.right != layerWidth_ || client.bottom != layerHeight_)) ResizeLayer(client.right, client.bottom);
    Invalidate(false);
  }

  bool OnClassMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT*) override {
    if (message == WM_MOUSEMOVE) {
      Event e;
      // The signed macros keep positions left of or above the window negative while the mouse is
      // captured: -3 stays -3, where LOWORD would give 65533.
      e.x = GET_X_LPARAM(lParam);
      e.y = GET_Y_LPARAM(lParam);
      e.keys = (int)wParam;
      Raise(ev::SurfaceMouseMove, e);
    }
    return false;
  }

  bool GetKindInt(int property, int* value) override {
    switch (property) {
      case prop::SurfaceLineColor: *value = (int)lineColor_; return true;
      case prop::SurfaceFillColor: *value = (int)fillColor_; return true;
      // As a number the picture property gives its size in bytes; GetKindString gives the bytes
      // themselves.
      case prop::SurfacePicture: *value = (int)background_.byteCount(); return true;
    }
    return false;
  }
  bool SetKindInt(int property, int value) override {
    switch (property) {
      case prop::SurfaceLineColor: lineColor_ = (COLORREF)value; return true;
      case prop::SurfaceFillColor: fillColor_ = (COLORREF)value; return true;
    }
    return false;
  }
  bool GetKindString(int property, std::string* text) override {
    if (property != prop::SurfacePicture) return false;
    *text = background_.bytes();
    return true;
  }
  bool SetKindBytes(int property, const std::string& bytes) override {
    if (property != prop::SurfacePicture) return false;
    background_.Load(bytes);
    // The layer contains the old background, so it has to be rebuilt, which also wipes everything
    // drawn on it.
    Clear();
    return true;
  }

 private:
  struct Sprite {
    std::unique_ptr<PictureImage> picture;
    int left = 0, top = 0;
    bool visible = true;
  };

  // Turns a number counted from 1 into a sprite, or nullptr when out of range. The pointer must
  // not be kept over AddSprite, as a growing vector moves its elements.
  Sprite* Find(int number) {
    return number >= 1 && number <= (int)sprites_.size() ? &sprites_[number - 1] : nullptr;
  }
  // The default here is black, not the window's back colour as on a canvas.
  COLORREF BackColor() const { return def_.backColor == kDefaultColor ? RGB(0, 0, 0) : def_.backColor; }

  // Creates the layer on first use, from the definition's size while there is no window yet.
  void EnsureLayer() {
    if (layerDC_) return;
    RECT client = {0, 0, def_.w, def_.h};
    if (hwnd_) GetClientRect(hwnd_, &client);
    ResizeLayer(client.right, client.bottom);
  }

  // A new layer of the size: the background picture stretched over it and, once something has
  // been drawn on the layer, the old drawing kept at its place over that.
  void ResizeLayer(int width, int height) {
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    const MemorySurface surface = CreateFilledMemorySurface(width, height, BackColor());
    background_.Draw(surface.dc, 0, 0, width, height);
    // Without the drawnOn_ test an untouched 100 by 100 layer grown to 200 by 200 would put its
    // old, smaller background over the top left quarter of the new one. Once drawn on, the old
    // layer is copied whole, background included. This has to come before FreeLayer and the new
    // sizes.
    if (layerDC_ && drawnOn_) BitBlt(surface.dc, 0, 0, layerWidth_, layerHeight_, layerDC_, 0, 0, SRCCOPY);
    FreeLayer();
    layerDC_ = surface.dc;
    layer_ = surface.bitmap;
    oldLayer_ = surface.old;
    layerWidth_ = width;
    layerHeight_ = height;
  }

  void FreeLayer() {
    if (!layerDC_) return;
    // The layer's bitmap must be out of the DC before it can be deleted.
    SelectObject(layerDC_, oldLayer_);
    DeleteObject(layer_);
    DeleteDC(layerDC_);
    layerDC_ = nullptr;
    layer_ = nullptr;
  }

  PictureImage background_;       // drawn under the layer's drawing on every clear
  COLORREF lineColor_, fillColor_;
  HDC layerDC_ = nullptr;         // the drawing layer
  HBITMAP layer_ = nullptr;
  HGDIOBJ oldLayer_ = nullptr;
  int layerWidth_ = 0, layerHeight_ = 0;
  bool drawnOn_ = false;          // the layer holds more than the background since the last clear
  std::vector<Sprite> sprites_;   // sprite n is sprites_[n - 1]
};

template <class R, class F>
R OnSurface(WindowId window, ControlId surface, R fallback, F&& f) {
  return OnKind<DrawingSurface>(window, surface, Kind::DrawingSurface, fallback,
                                [&](Window*, DrawingSurface* s) -> R { return f(s); });
}

}  // namespace

std::unique_ptr<Control> MakeDrawingSurface(Window* window, const ControlDef& def) {
  return std::make_unique<DrawingSurface>(window, def);
}

}  // namespace detail

using detail::DrawingSurface;
using detail::OnSurface;

void SurfaceClear(WindowId window, ControlId surface) {
  OnSurface(window, surface, 0, [](DrawingSurface* s) {
    s->Clear();
    return 0;
  });
}

void SurfaceFillRect(WindowId window, ControlId surface, int left, int top, int right, int bottom) {
  OnSurface(window, surface, 0, [&](DrawingSurface* s) {
    s->FillRect(left, top, right, bottom);
    return 0;
  });
}

int CreateSprite(WindowId window, ControlId surface, WindowId templateWindow, ControlId templateControl, int left,
                 int top, bool visible) {
  // The template may live in another window: read its picture first.
  std::string bytes;
  // The bytes are copied out and this visit ends before the surface is reached, so the two windows
  // are not held at the same time.
  bool found = detail::OnKind<detail::SpriteTemplate>(templateWindow, templateControl, Kind::Sprite, false,
                                                      [&](detail::Window*, detail::SpriteTemplate* t) {
                                                        bytes = t->pictureBytes();
                                                        return true;
                                                      });
  // 0 is not a sprite number, so it tells the caller that no sprite was made.
  if (!found) return 0;
  return OnSurface(window, surface, 0, [&](DrawingSurface* s) { return s->AddSprite(bytes, left, top, visible); });
}

int GetSprite(WindowId window, ControlId surface, int sprite, SpriteField field) {
  return OnSurface(window, surface, 0, [&](DrawingSurface* s) { return s->SpriteValue(sprite, field); });
}

void MoveSprite(WindowId window, ControlId surface, int sprite, int left, int top) {
  OnSurface(window, surface, 0, [&](DrawingSurface* s) {
    s->Move(sprite, left, top);
    return 0;
  });
}

void SetSpritePicture(WindowId window, ControlId surface, int sprite, const void* data, size_t size) {
  // Null data or a size of 0 becomes an empty string, since a string must not be built from a null
  // pointer with a length. The copy means the caller's data is needed only during this call.
  std::string bytes = data && size ? std::string(static_cast<const char*>(data), size) : std::string();
  OnSurface(window, surface, 0, [&](DrawingSurface* s) {
    s->SetSpritePicture(sprite, bytes);
    return 0;
  });
}

void ShowSprite(WindowId window, ControlId surface, int sprite, bool visible) {
  OnSurface(window, surface, 0, [&](DrawingSurface* s) {
    s->Show(sprite, visible);
    return 0;
  });
}

}  // namespace fw
