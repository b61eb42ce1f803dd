// Binding of the GDI+ flat interface by name.
//
// Every flat function the drawing classes call is declared with GDIPLUS_FLAT in
// the .cpp file that uses it. The declaration makes a function object of that
// name; its first call looks the export up in gdiplus.dll with GetProcAddress and
// keeps the address, later calls go straight through. A function the installed
// gdiplus.dll lacks answers NotImplemented (pointer results: null) instead of
// crashing, so the GDI+ 1.1 exports can be named safely on any system.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <type_traits>

#include "drawing/drawing_object.h"

namespace drawing {
namespace flat {

// Native GDI+ object kinds. They are never defined: the drawing classes only
// pass their addresses around. The derived kinds convert to their bases as the
// flat interface allows (a bitmap is an image, a solid fill is a brush).
struct GpGraphics;
struct GpBrush {};
struct GpSolidFill : GpBrush {};
struct GpLineGradient : GpBrush {};
struct GpPathGradient : GpBrush {};
struct GpTexture : GpBrush {};
struct GpPen;
struct GpFont;
struct GpFontFamily;
struct GpFontCollection;
struct GpStringFormat;
struct GpPath;
struct GpRegion;
struct GpMatrix;
struct GpImage {};
struct GpBitmap : GpImage {};
struct GpMetafile : GpImage {};
struct GpImageAttributes;
struct GpCachedBitmap;
struct GpCustomLineCap;
struct CGpEffect;

using REAL = float;
using GpUnit = int32_t;
using GraphicsState = uint32_t;
using GraphicsContainer = uint32_t;

// The GdiplusStartup input record (version 1 fields).
struct GdiplusStartupInput {
  uint32_t GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
};
struct GdiplusStartupOutput {
  void* NotificationHook;
  void* NotificationUnhook;
};

// The address of a gdiplus.dll export, or null when there is none. The library
// is loaded on the first look-up and stays loaded.
void* ResolveFlat(const char* name);

template <class Signature>
class Function;

template <class R, class... A>
class Function<R __stdcall(A...)> {
 public:
  using Pointer = R(__stdcall*)(A...);

  constexpr explicit Function(const char* name) : name_(name) {}
  Function(const Function&) = delete;
  Function& operator=(const Function&) = delete;

  R operator()(A... args) const {
    Pointer fn = Get();
    if (fn == nullptr) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else if constexpr (std::is_same_v<R, Status>) {
        return NotImplemented;
      } else {
        return R{};
      }
    }
    return fn(args...);
  }

  // True when gdiplus.dll exports the function.
  bool Available() const { return Get() != nullptr; }
  const char* Name() const { return name_; }

 private:
  Pointer Get() const {
    void* p = address_.load(std::memory_order_acquire);
    if (p == nullptr) {
      p = ResolveFlat(name_);
      if (p == nullptr) p = Missing();
      address_.store(p, std::memory_order_release);
    }
    return p == Missing() ? nullptr : reinterpret_cast<Pointer>(p);
  }
  static void* Missing() { return reinterpret_cast<void*>(&missing_marker_); }

  const char* name_;
  mutable std::atomic<void*> address_{nullptr};
  static inline char missing_marker_ = 0;
};

}  // namespace flat
}  // namespace drawing

// Declares the flat function `name` with its result type and parameter list, e.g.
//   GDIPLUS_FLAT(Status, GdipDeletePen, (GpPen* pen));
// Use it inside `namespace drawing::flat { namespace { ... } }` of a .cpp file;
// call it as flat::GdipDeletePen(pen).
#define GDIPLUS_FLAT(result, name, params) \
  ::drawing::flat::Function<result __stdcall params> name { #name }
