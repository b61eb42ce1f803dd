// The drawing class over one GDI+ font.
#pragma once

#include <windows.h>

#include "drawing/drawing_object.h"
#include "drawing/font_family.h"

namespace drawing {

namespace flat {
struct GpFont;
}

class Graphics;

// Font styles (bits) as GDI+ numbers them.
enum FontStyle : int32_t {
  FontStyleRegular = 0,
  FontStyleBold = 1,
  FontStyleItalic = 2,
  FontStyleUnderline = 4,
  FontStyleStrikeout = 8,
};

class Font : public DrawingObject {
 public:
  Font() = default;
  Font(const Font&) = default;
  Font& operator=(const Font&) = default;
  ~Font() override;

  bool Delete();
  bool Create(const FontFamily& family, float emSize, int32_t style = FontStyleRegular,
              int32_t unit = UnitWorld);
  // From the system's DEFAULT_GUI_FONT; false without a GDI+ call when the stock
  // font cannot be read.
  bool CreateFromDefaultGuiFont();
  // Looks the name up among the installed fonts through a temporary family.
  bool CreateFromFamilyName(const char* familyName, float emSize, int32_t style = FontStyleRegular,
                            int32_t unit = UnitWorld);
  bool CreateFromFamilyNameW(const wchar_t* familyName, float emSize, int32_t style = FontStyleRegular,
                             int32_t unit = UnitWorld);
  // The font selected into the device context.
  bool CreateFromDC(HDC dc);
  // From the font handle's LOGFONT; handle 0 or no LOGFONT: the context's font.
  // The handle stays the caller's.
  bool CreateFromHFont(HDC dc, HFONT font);
  // A null structure means the context's font.
  bool CreateFromLogfontA(HDC dc, const LOGFONTA* logfont);
  bool CreateFromLogfontW(HDC dc, const LOGFONTW* logfont);
  bool Clone(Font& target) const;
  bool GetLogFontA(const Graphics* graphics, LOGFONTA* logfont) const;
  bool GetLogFontW(const Graphics* graphics, LOGFONTW* logfont) const;
  // The target receives a new native family, which the caller deletes.
  bool GetFamily(FontFamily& target) const;
  int32_t GetStyle() const;
  float GetSize() const;
  int32_t GetUnit() const;
  float GetHeight(const Graphics* graphics = nullptr) const;
  float GetHeightGivenDPI(float dpi) const;

  flat::GpFont* NativeFont() const { return static_cast<flat::GpFont*>(GetHandle()); }

 protected:
  void ReleaseNative() override { Delete(); }

 private:
  // The font of the size and style from a family already looked up (deleted afterwards).
  bool CreateFromFamily(FontFamily& family, float emSize, int32_t style, int32_t unit);
};

}  // namespace drawing
