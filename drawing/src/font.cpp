/*
 * Creates GDI+ fonts from a family, a device context, a GDI font or a LOGFONT, and reads their
 * properties. The creation methods pass the new handle to SetHandle and record the GDI+ status, so
 * a failure that yields no font leaves the wrapper empty. Routes that start from a family name
 * build a temporary FontFamily and go through CreateFromFamily, which deletes it afterwards.
 */
#include "drawing/font.h"

#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipDeleteFont, (GpFont * font));
GDIPLUS_FLAT(Status, GdipCreateFont,
             (const GpFontFamily* family, REAL emSize, INT style, GpUnit unit, GpFont** font));
GDIPLUS_FLAT(Status, GdipCreateFontFromDC, (HDC dc, GpFont** font));
GDIPLUS_FLAT(Status, GdipCreateFontFromLogfontA, (HDC dc, const LOGFONTA* logfont, GpFont** font));
GDIPLUS_FLAT(Status, GdipCreateFontFromLogfontW, (HDC dc, const LOGFONTW* logfont, GpFont** font));
GDIPLUS_FLAT(Status, GdipCloneFont, (GpFont * font, GpFont** clone));
GDIPLUS_FLAT(Status, GdipGetLogFontA, (GpFont * font, GpGraphics* graphics, LOGFONTA* logfont));
GDIPLUS_FLAT(Status, GdipGetLogFontW, (GpFont * font, GpGraphics* graphics, LOGFONTW* logfont));
GDIPLUS_FLAT(Status, GdipGetFamily, (GpFont * font, GpFontFamily** family));
GDIPLUS_FLAT(Status, GdipGetFontStyle, (GpFont * font, INT* style));
GDIPLUS_FLAT(Status, GdipGetFontSize, (GpFont * font, REAL* size));
GDIPLUS_FLAT(Status, GdipGetFontUnit, (GpFont * font, GpUnit* unit));
GDIPLUS_FLAT(Status, GdipGetFontHeight, (const GpFont* font, const GpGraphics* graphics, REAL* height));
GDIPLUS_FLAT(Status, GdipGetFontHeightGivenDPI, (const GpFont* font, REAL dpi, REAL* height));
}  // namespace
}  // namespace flat

namespace {

// Lets callers omit the graphics: a null wrapper becomes a null native pointer, and GDI+ decides
// whether that is acceptable.
flat::GpGraphics* GraphicsArg(const Graphics* graphics) {
  return graphics ? graphics->NativeGraphics() : nullptr;
}

constexpr DWORD kLogFontASize = sizeof(LOGFONTA);
// Both layouts have 28 bytes of numeric fields followed by 32 characters: 28 + 32 = 60 for the
// ANSI form and 28 + 64 = 92 for the wide one. A packing change that broke this would stop the
// build.
static_assert(sizeof(LOGFONTA) == 60 && sizeof(LOGFONTW) == 92, "LOGFONT layout");

}  // namespace

// The base destructor only leaves the share, so the native font has to be released here, while
// this is still a Font.
Font::~Font() { DestroyNative(); }

// An empty wrapper returns false without changing LastStatus. After the call the handle is gone
// for wrappers sharing it as well, even if GDI+ reported an error.
bool Font::Delete() {
  if (NativeFont() == nullptr) return false;
  Status status = flat::GdipDeleteFont(NativeFont());
  SetLastStatus(status);
  ForgetNative();
  return status == Ok;
}

bool Font::Create(const FontFamily& family, float emSize, int32_t style, int32_t unit) {
  flat::GpFont* font = nullptr;
  Status status = flat::GdipCreateFont(family.NativeFamily(), emSize, style, unit, &font);
  SetLastStatus(status);
  SetHandle(font);
  return status == Ok;
}

// Copies the description of the stock GUI font into a LOGFONTA and creates the GDI+ font from
// that. The stock object belongs to the system and is not deleted. If the allocation or GetObjectA
// fails, the method returns early with the present handle and LastStatus unchanged.
bool Font::CreateFromDefaultGuiFont() {
  HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  auto* logfont = static_cast<LOGFONTA*>(Alloc(kLogFontASize));
  if (logfont == nullptr) return false;
  if (GetObjectA(stock, kLogFontASize, logfont) == 0) {
    Free(logfont);
    return false;
  }
  // GDI+ needs a device context to interpret the LOGFONT, so the screen's is borrowed and given
  // back straight after the call.
  HDC screen = ::GetDC(nullptr);
  flat::GpFont* font = nullptr;
  Status status = flat::GdipCreateFontFromLogfontA(screen, logfont, &font);
  SetLastStatus(status);
  ::ReleaseDC(nullptr, screen);
  Free(logfont);
  SetHandle(font);
  return status == Ok;
}

// Consumes family: it is deleted whether or not the font was created, so the caller must not use
// it, or copies sharing its handle, afterwards.
bool Font::CreateFromFamily(FontFamily& family, float emSize, int32_t style, int32_t unit) {
  flat::GpFont* font = nullptr;
  Status status = flat::GdipCreateFont(family.NativeFamily(), emSize, style, unit, &font);
  SetLastStatus(status);
  SetHandle(font);
  family.Delete();
  // Delete has just stored its own status, so the result of the font creation is put back for
  // LastStatus.
  SetLastStatus(status);
  return status == Ok;
}

bool Font::CreateFromFamilyName(const char* familyName, float emSize, int32_t style, int32_t unit) {
  FontFamily family;
  FontCollection installed;
  // The result is not checked here. If the name is not found, the font creation below runs without
  // a family, and its status is the one the caller sees.
  family.CreateFromName(familyName, &installed);
  return CreateFromFamily(family, emSize, style, unit);
}

bool Font::CreateFromFamilyNameW(const wchar_t* familyName, float emSize, int32_t style, int32_t unit) {
  FontFamily family;
  FontCollection installed;
  family.CreateFromNameW(familyName, &installed);
  return CreateFromFamily(family, emSize, style, unit);
}

bool Font::CreateFromDC(HDC dc) {
  flat::GpFont* font = nullptr;
  Status status = flat::GdipCreateFontFromDC(dc, &font);
  SetLastStatus(status);
  SetHandle(font);
  return status == Ok;
}

// Tries the GDI font first and falls back to the font selected in dc. The fallback is used when
// handle is null, when the buffer cannot be allocated, or when GetObjectA cannot describe the
// handle. A true result therefore does not prove that handle was used.
bool Font::CreateFromHFont(HDC dc, HFONT handle) {
  flat::GpFont* font = nullptr;
  Status status;
  if (handle == nullptr) {
    status = flat::GdipCreateFontFromDC(dc, &font);
  } else {
    auto* logfont = static_cast<LOGFONTA*>(Alloc(kLogFontASize));
    if (logfont != nullptr && GetObjectA(handle, kLogFontASize, logfont) != 0) {
      status = flat::GdipCreateFontFromLogfontA(dc, logfont, &font);
    } else {
      status = flat::GdipCreateFontFromDC(dc, &font);
    }
    // Reached from both branches above, so the buffer is freed whether or not GetObjectA
    // succeeded.
    if (logfont != nullptr) Free(logfont);
  }
  SetLastStatus(status);
  SetHandle(font);
  return status == Ok;
}

// A null logfont is allowed and selects the font currently in dc.
bool Font::CreateFromLogfontA(HDC dc, const LOGFONTA* logfont) {
  flat::GpFont* font = nullptr;
  Status status = logfont ? flat::GdipCreateFontFromLogfontA(dc, logfont, &font)
                          : flat::GdipCreateFontFromDC(dc, &font);
  SetLastStatus(status);
  SetHandle(font);
  return status == Ok;
}

bool Font::CreateFromLogfontW(HDC dc, const LOGFONTW* logfont) {
  flat::GpFont* font = nullptr;
  Status status = logfont ? flat::GdipCreateFontFromLogfontW(dc, logfont, &font)
                          : flat::GdipCreateFontFromDC(dc, &font);
  SetLastStatus(status);
  SetHandle(font);
  return status == Ok;
}

bool Font::Clone(Font& target) const {
  flat::GpFont* clone = nullptr;
  Status status = flat::GdipCloneFont(NativeFont(), &clone);
  SetLastStatus(status);
  target.SetHandle(clone);
  return status == Ok;
}

bool Font::GetLogFontA(const Graphics* graphics, LOGFONTA* logfont) const {
  return KeepStatus(flat::GdipGetLogFontA(NativeFont(), GraphicsArg(graphics), logfont));
}

bool Font::GetLogFontW(const Graphics* graphics, LOGFONTW* logfont) const {
  return KeepStatus(flat::GdipGetLogFontW(NativeFont(), GraphicsArg(graphics), logfont));
}

// Replaces whatever target held. If GDI+ returns no family, target becomes empty.
bool Font::GetFamily(FontFamily& target) const {
  flat::GpFontFamily* family = nullptr;
  Status status = flat::GdipGetFamily(NativeFont(), &family);
  SetLastStatus(status);
  target.SetHandle(family);
  return status == Ok;
}

int32_t Font::GetStyle() const {
  INT style = 0;
  SetLastStatus(flat::GdipGetFontStyle(NativeFont(), &style));
  return style;
}

float Font::GetSize() const {
  float size = 0;
  SetLastStatus(flat::GdipGetFontSize(NativeFont(), &size));
  return size;
}

// A failed query returns 0, which is also the GDI+ world unit, so LastStatus is needed to tell
// them apart.
int32_t Font::GetUnit() const {
  flat::GpUnit unit = 0;
  SetLastStatus(flat::GdipGetFontUnit(NativeFont(), &unit));
  return unit;
}

// The line height depends on the resolution and transform of the graphics; GetHeightGivenDPI takes
// an explicit resolution instead.
float Font::GetHeight(const Graphics* graphics) const {
  float height = 0;
  SetLastStatus(flat::GdipGetFontHeight(NativeFont(), GraphicsArg(graphics), &height));
  return height;
}

float Font::GetHeightGivenDPI(float dpi) const {
  float height = 0;
  SetLastStatus(flat::GdipGetFontHeightGivenDPI(NativeFont(), dpi, &height));
  return height;
}

}  // namespace drawing
