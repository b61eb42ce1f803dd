/*
 * Looks up font families by name or generic kind, reads their names and design metrics, and lists
 * the families in a collection. Narrow names are widened and sent through the wide route, and the
 * metric getters share one helper. A family found by any route is stored with SetHandle, and the
 * GDI+ status is kept for LastStatus.
 */
#include "drawing/font_family.h"

#include <cstring>

#include "drawing/gdiplus_flat.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipDeleteFontFamily, (GpFontFamily * family));
GDIPLUS_FLAT(Status, GdipCreateFontFamilyFromName,
             (const WCHAR* name, GpFontCollection* collection, GpFontFamily** family));
GDIPLUS_FLAT(Status, GdipGetGenericFontFamilySansSerif, (GpFontFamily * *family));
GDIPLUS_FLAT(Status, GdipGetGenericFontFamilySerif, (GpFontFamily * *family));
GDIPLUS_FLAT(Status, GdipGetGenericFontFamilyMonospace, (GpFontFamily * *family));
GDIPLUS_FLAT(Status, GdipCloneFontFamily, (GpFontFamily * family, GpFontFamily** clone));
// There is no length parameter, so the name buffer must have room for the 32 units that GDI+ may
// write.
GDIPLUS_FLAT(Status, GdipGetFamilyName, (const GpFontFamily* family, WCHAR* name, LANGID language));
GDIPLUS_FLAT(Status, GdipIsStyleAvailable, (const GpFontFamily* family, INT style, BOOL* available));
GDIPLUS_FLAT(Status, GdipGetEmHeight, (const GpFontFamily* family, INT style, UINT16* value));
GDIPLUS_FLAT(Status, GdipGetCellAscent, (const GpFontFamily* family, INT style, UINT16* value));
GDIPLUS_FLAT(Status, GdipGetCellDescent, (const GpFontFamily* family, INT style, UINT16* value));
GDIPLUS_FLAT(Status, GdipGetLineSpacing, (const GpFontFamily* family, INT style, UINT16* value));
GDIPLUS_FLAT(Status, GdipGetFontCollectionFamilyCount, (GpFontCollection * collection, INT* count));
GDIPLUS_FLAT(Status, GdipGetFontCollectionFamilyList,
             (GpFontCollection * collection, INT sought, GpFontFamily** families, INT* found));
}  // namespace
}  // namespace flat

namespace {

using MetricFunction = flat::Function<Status __stdcall(const flat::GpFontFamily*, INT, UINT16*)>;

// The four metric exports have the same signature, so the function to call is passed in. The
// 16-bit result is widened to 32 bits, and a failed call that writes nothing gives 0.
uint32_t Metric(const MetricFunction& function, const flat::GpFontFamily* family, int32_t style) {
  UINT16 value = 0;
  SetLastStatus(function(family, style, &value));
  return value;
}

// A null collection is passed on as null, which makes GDI+ search the installed fonts.
flat::GpFontCollection* CollectionArg(const FontCollection* collection) {
  return collection ? collection->NativeCollection() : nullptr;
}

}  // namespace

// Clears the handle in the share as well, so other wrappers of this family become empty and do not
// delete it a second time.
bool FontFamily::Delete() {
  if (NativeFamily() == nullptr) return false;
  Status status = flat::GdipDeleteFontFamily(NativeFamily());
  SetLastStatus(status);
  ForgetNative();
  return status == Ok;
}

// The converted text must stay alive until the wide version returns, hence the named local.
// AnsiToWide gives an empty vector for a null name, and WideArg turns the vector into the pointer
// argument.
bool FontFamily::CreateFromName(const char* name, const FontCollection* collection) {
  std::vector<wchar_t> wide = AnsiToWide(name);
  return CreateFromNameW(WideArg(wide), collection);
}

bool FontFamily::CreateFromNameW(const wchar_t* name, const FontCollection* collection) {
  flat::GpFontFamily* family = nullptr;
  Status status = flat::GdipCreateFontFamilyFromName(name, CollectionArg(collection), &family);
  SetLastStatus(status);
  SetHandle(family);
  return status == Ok;
}

// The generic lookups need no name, so they can stand in when a requested family is not installed.
bool FontFamily::GetGenericSansSerif() {
  flat::GpFontFamily* family = nullptr;
  Status status = flat::GdipGetGenericFontFamilySansSerif(&family);
  SetLastStatus(status);
  SetHandle(family);
  return status == Ok;
}

bool FontFamily::GetGenericSerif() {
  flat::GpFontFamily* family = nullptr;
  Status status = flat::GdipGetGenericFontFamilySerif(&family);
  SetLastStatus(status);
  SetHandle(family);
  return status == Ok;
}

bool FontFamily::GetGenericMonospace() {
  flat::GpFontFamily* family = nullptr;
  Status status = flat::GdipGetGenericFontFamilyMonospace(&family);
  SetLastStatus(status);
  SetHandle(family);
  return status == Ok;
}

// Target gets its own native handle, so deleting one family leaves the other usable.
bool FontFamily::Clone(FontFamily& target) const {
  flat::GpFontFamily* clone = nullptr;
  Status status = flat::GdipCloneFontFamily(NativeFamily(), &clone);
  SetLastStatus(status);
  target.SetHandle(clone);
  return status == Ok;
}

std::string FontFamily::GetFamilyName() const {
  WCHAR name[33] = {};  // 32 units from GDI+, one more for the terminating zero
  // Language 0 is the neutral language. The array starts out zeroed, so a failed call that writes
  // nothing yields an empty string.
  SetLastStatus(flat::GdipGetFamilyName(NativeFamily(), name, 0));
  return WideToAnsi(name);
}

Bytes FontFamily::GetFamilyNameW() const {
  WCHAR name[32] = {};
  SetLastStatus(flat::GdipGetFamilyName(NativeFamily(), name, 0));
  // The whole buffer is returned, 32 units of 2 bytes or 64 bytes, not just the name. Shorter
  // names are followed by zeros, and the caller has to find the end.
  Bytes bytes(sizeof name);
  std::memcpy(bytes.data(), name, sizeof name);
  return bytes;
}

bool FontFamily::IsStyleAvailable(int32_t style) const {
  BOOL available = FALSE;
  SetLastStatus(flat::GdipIsStyleAvailable(NativeFamily(), style, &available));
  return available != FALSE;
}

uint32_t FontFamily::GetEmHeight(int32_t style) const {
  return Metric(flat::GdipGetEmHeight, NativeFamily(), style);
}

uint32_t FontFamily::GetCellAscent(int32_t style) const {
  return Metric(flat::GdipGetCellAscent, NativeFamily(), style);
}

uint32_t FontFamily::GetCellDescent(int32_t style) const {
  return Metric(flat::GdipGetCellDescent, NativeFamily(), style);
}

uint32_t FontFamily::GetLineSpacing(int32_t style) const {
  return Metric(flat::GdipGetLineSpacing, NativeFamily(), style);
}

int32_t FontCollection::GetFamilyCount() const {
  INT count = 0;
  SetLastStatus(flat::GdipGetFontCollectionFamilyCount(NativeCollection(), &count));
  return count;
}

// Resizes families to numSought, not to the number found. If 10 are asked for and 4 found, the
// vector has 10 entries, the last 6 of them empty, and the result is 4. A request below 1 is
// refused before the vector is touched.
int32_t FontCollection::GetFamilyList(int32_t numSought, std::vector<FontFamily>& families) const {
  if (numSought < 1) {
    SetLastStatus(InvalidParameter);
    return 0;
  }
  std::vector<flat::GpFontFamily*> handles(static_cast<size_t>(numSought), nullptr);
  // Clearing before resizing drops the old wrappers, so no slot still shares a handle from an
  // earlier call.
  families.clear();
  families.resize(static_cast<size_t>(numSought));
  INT found = 0;
  Status status = flat::GdipGetFontCollectionFamilyList(NativeCollection(), numSought, handles.data(), &found);
  SetLastStatus(status);
  // On failure the vector has already been replaced by numSought empty wrappers.
  if (status != Ok) return 0;
  for (size_t i = 0; i < handles.size(); ++i) families[i].SetHandle(handles[i]);
  return found;
}

}  // namespace drawing
