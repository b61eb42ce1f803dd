// The drawing classes over a GDI+ font family and a GDI+ font collection.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
struct GpFontFamily;
struct GpFontCollection;
}  // namespace flat

class FontCollection;

// Destroying a FontFamily leaves the native family alive: whoever made it with
// CreateFromName, Clone or Font::GetFamily deletes it with Delete.
class FontFamily : public DrawingObject {
 public:
  FontFamily() = default;

  bool Delete();
  // A null or empty collection means the installed fonts.
  bool CreateFromName(const char* name, const FontCollection* collection = nullptr);
  bool CreateFromNameW(const wchar_t* name, const FontCollection* collection = nullptr);
  bool GetGenericSansSerif();
  bool GetGenericSerif();
  bool GetGenericMonospace();
  bool Clone(FontFamily& target) const;
  // The name in the neutral language; "" on failure.
  std::string GetFamilyName() const;
  // The name's 32 UTF-16 units (64 bytes), zero units after the name.
  Bytes GetFamilyNameW() const;
  bool IsStyleAvailable(int32_t style) const;
  // Metrics in design units for a FontStyle; 0 on failure.
  uint32_t GetEmHeight(int32_t style) const;
  uint32_t GetCellAscent(int32_t style) const;
  uint32_t GetCellDescent(int32_t style) const;
  uint32_t GetLineSpacing(int32_t style) const;

  flat::GpFontFamily* NativeFamily() const { return static_cast<flat::GpFontFamily*>(GetHandle()); }
};

// Stands for a set of fonts; an empty one means the installed fonts. It never
// makes or frees a native collection: it holds one only when given a handle.
class FontCollection : public DrawingObject {
 public:
  FontCollection() = default;

  int32_t GetFamilyCount() const;
  // Replaces the array by numSought empty families and, when GDI+ answers Ok,
  // gives member i the i-th family found; returns the number found. numSought
  // below 1: InvalidParameter, 0, the array untouched.
  int32_t GetFamilyList(int32_t numSought, std::vector<FontFamily>& families) const;

  flat::GpFontCollection* NativeCollection() const {
    return static_cast<flat::GpFontCollection*>(GetHandle());
  }
};

}  // namespace drawing
