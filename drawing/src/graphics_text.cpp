// Graphics: drawing and measuring text.
#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "drawing/region.h"
#include "drawing/string_format.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipDrawString,
             (GpGraphics * graphics, const WCHAR* text, INT length, const GpFont* font, const RectF* layout,
              const GpStringFormat* format, const GpBrush* brush));
GDIPLUS_FLAT(Status, GdipMeasureString,
             (GpGraphics * graphics, const WCHAR* text, INT length, const GpFont* font, const RectF* layout,
              const GpStringFormat* format, RectF* bounds, INT* codepointsFitted, INT* linesFilled));
GDIPLUS_FLAT(Status, GdipMeasureCharacterRanges,
             (GpGraphics * graphics, const WCHAR* text, INT length, const GpFont* font, const RectF* layout,
              const GpStringFormat* format, INT count, GpRegion** regions));
GDIPLUS_FLAT(Status, GdipDrawDriverString,
             (GpGraphics * graphics, const UINT16* text, INT length, const GpFont* font, const GpBrush* brush,
              const PointF* positions, INT flags, const GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipCreateRegion, (GpRegion * *region));
GDIPLUS_FLAT(Status, GdipDeleteRegion, (GpRegion * region));
}  // namespace
}  // namespace flat

namespace {

// Null stands for GDI+'s default text layout, so callers may leave the format out. The returned
// pointer still belongs to the StringFormat, which has to outlive the call it is passed to.
const flat::GpStringFormat* FormatArg(const StringFormat* format) {
  return format ? format->NativeFormat() : nullptr;
}

// Flag bit of DrawDriverString: GDI+ takes the first position as the start and places the later
// glyphs by their own advances, which changes how many positions the caller owes.
constexpr int32_t kDriverStringRealizedAdvance = 4;

}  // namespace

bool Graphics::DrawString(const char* text, const Font& font, const Brush& brush, const RectF& layout,
                          const StringFormat* format) {
  // The local vector owns the converted text, and WideArg's result has to stay usable until
  // DrawStringW returns, so the vector must not be folded into a shorter-lived temporary.
  std::vector<wchar_t> wide = AnsiToWide(text);
  return DrawStringW(WideArg(wide), font, brush, layout, format);
}

bool Graphics::DrawStringW(const wchar_t* text, const Font& font, const Brush& brush, const RectF& layout,
                           const StringFormat* format) {
  return KeepStatus(flat::GdipDrawString(NativeGraphics(), text, WideLength(text), font.NativeFont(), &layout,
                                         FormatArg(format), brush.NativeBrush()));
}

bool Graphics::MeasureString(const char* text, const Font& font, const RectF& layout, const StringFormat* format,
                             RectF& boundingBox) {
  std::vector<wchar_t> wide = AnsiToWide(text);
  return MeasureStringW(WideArg(wide), font, layout, format, boundingBox);
}

bool Graphics::MeasureStringW(const wchar_t* text, const Font& font, const RectF& layout, const StringFormat* format,
                              RectF& boundingBox) {
  // The two null arguments are GDI+'s optional counts of fitted characters and filled lines, which
  // this wrapper does not report. The bounding box is written by GDI+ straight into the caller's
  // variable.
  return KeepStatus(flat::GdipMeasureString(NativeGraphics(), text, WideLength(text), font.NativeFont(), &layout,
                                            FormatArg(format), &boundingBox, nullptr, nullptr));
}

bool Graphics::MeasureCharacterRanges(const char* text, const Font& font, const RectF& layout,
                                      const StringFormat& format, int32_t count, std::vector<Region>& regions) {
  // Tested before the text is converted, with the same outcome as the wide version's own check.
  if (count < 1) {
    SetLastStatus(InvalidParameter);
    return false;
  }
  std::vector<wchar_t> wide = AnsiToWide(text);
  return MeasureCharacterRangesW(WideArg(wide), font, layout, format, count, regions);
}

// GDI+ fills regions that already exist, so this creates count of them, has them measured and then
// passes the handles to Region objects. The count should match the character ranges set on the
// format. The caller's vector is replaced only after every step has succeeded.
bool Graphics::MeasureCharacterRangesW(const wchar_t* text, const Font& font, const RectF& layout,
                                       const StringFormat& format, int32_t count, std::vector<Region>& regions) {
  // Besides refusing zero, this keeps a negative count from becoming a huge vector size in the
  // cast below.
  if (count < 1) {
    SetLastStatus(InvalidParameter);
    return false;
  }
  std::vector<flat::GpRegion*> handles(static_cast<size_t>(count), nullptr);
  // Cleanup for the failure paths, while the handles are still raw. Slots not yet created are null
  // and skipped: with a count of 3 and a failure on the second region, the first is deleted and
  // the other two are passed over. The deletion results are not recorded, so LastStatus keeps the
  // error that led here.
  auto release = [&handles]() {
    for (flat::GpRegion* region : handles) {
      if (region != nullptr) flat::GdipDeleteRegion(region);
    }
  };
  for (flat::GpRegion*& region : handles) {
    Status status = flat::GdipCreateRegion(&region);
    SetLastStatus(status);
    if (status != Ok) {
      release();
      return false;
    }
  }
  Status status = flat::GdipMeasureCharacterRanges(NativeGraphics(), text, WideLength(text), font.NativeFont(),
                                                   &layout, format.NativeFormat(), count, handles.data());
  SetLastStatus(status);
  if (status != Ok) {
    release();
    return false;
  }
  std::vector<Region> measured(handles.size());
  // From here the Region objects hold the handles, so release must not run any more.
  for (size_t i = 0; i < handles.size(); ++i) measured[i].SetHandle(handles[i]);
  // The swap gives the caller the new regions, and the previous ones go away with the local vector
  // on return.
  regions.swap(measured);
  return true;
}

bool Graphics::DrawDriverString(const char* text, const Font& font, const Brush& brush,
                                std::vector<PointF>& positions, int32_t flags, const DrawingObject* matrix) {
  std::vector<wchar_t> wide = AnsiToWide(text);
  return DrawDriverStringW(WideArg(wide), font, brush, positions, flags, matrix);
}

bool Graphics::DrawDriverStringW(const wchar_t* text, const Font& font, const Brush& brush,
                                 std::vector<PointF>& positions, int32_t flags, const DrawingObject* matrix) {
  // GDI+ reads one position per unit of the text (one in all with realized
  // advance) and is not told how many the caller has.
  int length = WideLength(text);
  // A text of 5 units needs 5 positions without the flag and 1 with it; an empty text needs none
  // either way. Surplus positions are accepted.
  size_t needed = (flags & kDriverStringRealizedAdvance) ? (length > 0 ? 1 : 0) : static_cast<size_t>(length);
  if (positions.size() < needed) {
    SetLastStatus(InvalidParameter);
    return false;
  }
  // The matrix arrives as a plain DrawingObject and its handle is cast without a check, so callers
  // have to pass an object that wraps a GDI+ matrix. Null means no transform.
  const flat::GpMatrix* native_matrix = matrix ? static_cast<const flat::GpMatrix*>(matrix->GetHandle()) : nullptr;
  // On Windows wchar_t and UINT16 are both 16 bits wide, so the cast keeps the units as they are.
  // GDI+ reads them as glyph indices unless the flags ask for a character map lookup.
  return KeepStatus(flat::GdipDrawDriverString(NativeGraphics(), reinterpret_cast<const UINT16*>(text), length,
                                               font.NativeFont(), brush.NativeBrush(), ArrayArg(positions), flags,
                                               native_matrix));
}

}  // namespace drawing
