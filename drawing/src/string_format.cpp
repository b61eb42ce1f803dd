/*
 * Wraps GDI+ string formats, the settings for text layout such as alignment, trimming and tab
 * stops. Create, the two generic getters and Clone obtain a native handle and store it through
 * SetHandle; the other methods then work on that handle. Setters forward their values unchecked
 * and return whether GDI+ accepted them. Simple getters preset zero and return the plain value, so
 * a failed read can look like a real zero, and only the last status, recorded after each GDI+
 * call, tells the two apart.
 */
#include "drawing/string_format.h"

#include "drawing/gdiplus_flat.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipDeleteStringFormat, (GpStringFormat * format));
GDIPLUS_FLAT(Status, GdipCreateStringFormat, (INT flags, LANGID language, GpStringFormat** format));
GDIPLUS_FLAT(Status, GdipStringFormatGetGenericDefault, (GpStringFormat * *format));
GDIPLUS_FLAT(Status, GdipStringFormatGetGenericTypographic, (GpStringFormat * *format));
GDIPLUS_FLAT(Status, GdipCloneStringFormat, (const GpStringFormat* format, GpStringFormat** clone));
GDIPLUS_FLAT(Status, GdipSetStringFormatFlags, (GpStringFormat * format, INT flags));
GDIPLUS_FLAT(Status, GdipGetStringFormatFlags, (const GpStringFormat* format, INT* flags));
// Alignment, trimming and digit substitution are GDI+ enumerations, passed here as 32-bit integers
// of the same width.
GDIPLUS_FLAT(Status, GdipSetStringFormatAlign, (GpStringFormat * format, int32_t align));
GDIPLUS_FLAT(Status, GdipGetStringFormatAlign, (const GpStringFormat* format, int32_t* align));
GDIPLUS_FLAT(Status, GdipSetStringFormatLineAlign, (GpStringFormat * format, int32_t align));
GDIPLUS_FLAT(Status, GdipGetStringFormatLineAlign, (const GpStringFormat* format, int32_t* align));
GDIPLUS_FLAT(Status, GdipSetStringFormatTrimming, (GpStringFormat * format, int32_t trimming));
GDIPLUS_FLAT(Status, GdipGetStringFormatTrimming, (const GpStringFormat* format, int32_t* trimming));
GDIPLUS_FLAT(Status, GdipSetStringFormatHotkeyPrefix, (GpStringFormat * format, INT prefix));
GDIPLUS_FLAT(Status, GdipGetStringFormatHotkeyPrefix, (const GpStringFormat* format, INT* prefix));
GDIPLUS_FLAT(Status, GdipSetStringFormatTabStops,
             (GpStringFormat * format, REAL firstTabOffset, INT count, const REAL* tabStops));
GDIPLUS_FLAT(Status, GdipGetStringFormatTabStopCount, (const GpStringFormat* format, INT* count));
GDIPLUS_FLAT(Status, GdipGetStringFormatTabStops,
             (const GpStringFormat* format, INT count, REAL* firstTabOffset, REAL* tabStops));
GDIPLUS_FLAT(Status, GdipSetStringFormatDigitSubstitution,
             (GpStringFormat * format, LANGID language, int32_t substitute));
GDIPLUS_FLAT(Status, GdipGetStringFormatDigitSubstitution,
             (const GpStringFormat* format, LANGID* language, int32_t* substitute));
GDIPLUS_FLAT(Status, GdipSetStringFormatMeasurableCharacterRanges,
             (GpStringFormat * format, INT count, const CharacterRange* ranges));
GDIPLUS_FLAT(Status, GdipGetStringFormatMeasurableCharacterRangeCount,
             (const GpStringFormat* format, INT* count));
}  // namespace
}  // namespace flat

// Releases the native format while the object is still a StringFormat, before any base class
// destructor runs.
StringFormat::~StringFormat() { DestroyNative(); }

// Without a native format this returns false and leaves the last status as it was. Otherwise the
// handle is dropped even when GDI+ reports failure.
bool StringFormat::Delete() {
  if (NativeFormat() == nullptr) return false;
  Status status = flat::GdipDeleteStringFormat(NativeFormat());
  SetLastStatus(status);
  ForgetNative();
  return status == Ok;
}

bool StringFormat::Create(int32_t formatFlags, int32_t language) {
  flat::GpStringFormat* format = nullptr;
  // LANGID is 16 bits wide, so only the low half of the language survives: 1033 passes unchanged,
  // and 66569 (65536 + 1033) would also arrive as 1033.
  Status status = flat::GdipCreateStringFormat(formatFlags, static_cast<LANGID>(language), &format);
  SetLastStatus(status);
  // Stored on failure as well, so a call that produced no format leaves the object with a null
  // handle.
  SetHandle(format);
  return status == Ok;
}

// Despite its name this does not return a format: it puts the handle from GDI+ into this object,
// in place of the one held before.
bool StringFormat::GetGenericDefault() {
  flat::GpStringFormat* format = nullptr;
  Status status = flat::GdipStringFormatGetGenericDefault(&format);
  SetLastStatus(status);
  SetHandle(format);
  return status == Ok;
}

bool StringFormat::GetGenericTypographic() {
  flat::GpStringFormat* format = nullptr;
  Status status = flat::GdipStringFormatGetGenericTypographic(&format);
  SetLastStatus(status);
  SetHandle(format);
  return status == Ok;
}

// This format is only read. The target receives the clone, or null if GDI+ produced none.
bool StringFormat::Clone(StringFormat& target) const {
  flat::GpStringFormat* clone = nullptr;
  Status status = flat::GdipCloneStringFormat(NativeFormat(), &clone);
  SetLastStatus(status);
  target.SetHandle(clone);
  return status == Ok;
}

bool StringFormat::SetFlags(int32_t flags) { return KeepStatus(flat::GdipSetStringFormatFlags(NativeFormat(), flags)); }

// Zero is also the valid value for no flags set.
int32_t StringFormat::GetFlags() const {
  INT flags = 0;
  SetLastStatus(flat::GdipGetStringFormatFlags(NativeFormat(), &flags));
  return flags;
}

bool StringFormat::SetAlign(int32_t align) { return KeepStatus(flat::GdipSetStringFormatAlign(NativeFormat(), align)); }

// Zero is a real alignment too, the near edge, so a failed read looks like near alignment.
int32_t StringFormat::GetAlign() const {
  int32_t align = 0;
  SetLastStatus(flat::GdipGetStringFormatAlign(NativeFormat(), &align));
  return align;
}

bool StringFormat::SetLineAlign(int32_t align) {
  return KeepStatus(flat::GdipSetStringFormatLineAlign(NativeFormat(), align));
}

int32_t StringFormat::GetLineAlign() const {
  int32_t align = 0;
  SetLastStatus(flat::GdipGetStringFormatLineAlign(NativeFormat(), &align));
  return align;
}

bool StringFormat::SetTrimming(int32_t trimming) {
  return KeepStatus(flat::GdipSetStringFormatTrimming(NativeFormat(), trimming));
}

int32_t StringFormat::GetTrimming() const {
  int32_t trimming = 0;
  SetLastStatus(flat::GdipGetStringFormatTrimming(NativeFormat(), &trimming));
  return trimming;
}

bool StringFormat::SetHotkeyPrefix(int32_t prefix) {
  return KeepStatus(flat::GdipSetStringFormatHotkeyPrefix(NativeFormat(), prefix));
}

int32_t StringFormat::GetHotkeyPrefix() const {
  INT prefix = 0;
  SetLastStatus(flat::GdipGetStringFormatHotkeyPrefix(NativeFormat(), &prefix));
  return prefix;
}

// The count and the array come from the same vector, so GDI+ is never told of more stops than are
// there.
bool StringFormat::SetTabStops(float firstTabOffset, const std::vector<float>& tabStops) {
  return KeepStatus(
      flat::GdipSetStringFormatTabStops(NativeFormat(), firstTabOffset, CountArg(tabStops), ArrayArg(tabStops)));
}

// Works in two steps, first the count and then the values. If the count fails, both outputs keep
// what the caller had in them.
int32_t StringFormat::GetTabStops(float& firstTabOffset, std::vector<float>& tabStops) const {
  INT count = 0;
  Status status = flat::GdipGetStringFormatTabStopCount(NativeFormat(), &count);
  SetLastStatus(status);
  if (status != Ok) return 0;
  // The fetch needs its room beforehand: a count of 3 gives three zeros to overwrite. A count of
  // zero or less gives an empty vector, since a negative number cast to size_t would become huge.
  tabStops.assign(count > 0 ? static_cast<size_t>(count) : 0, 0.0f);
  SetLastStatus(flat::GdipGetStringFormatTabStops(NativeFormat(), count, &firstTabOffset, ArrayArg(tabStops)));
  return count;
}

// The order of the arguments differs: this method takes the substitution first, the flat call
// takes the language first. Both are integers, so swapping them would compile unnoticed.
bool StringFormat::SetDigitSubstitution(int32_t substitute, int32_t language) {
  return KeepStatus(
      flat::GdipSetStringFormatDigitSubstitution(NativeFormat(), static_cast<LANGID>(language), substitute));
}

bool StringFormat::GetDigitSubstitution(int32_t& substitute, uint16_t& language) const {
  // Starts from the caller's value, so if GDI+ fails without writing, the copy back below leaves
  // the language unchanged.
  LANGID lang = language;
  bool ok = KeepStatus(flat::GdipGetStringFormatDigitSubstitution(NativeFormat(), &lang, &substitute));
  language = lang;
  return ok;
}

// Replaces the whole set of ranges; it does not add to the ranges set earlier.
bool StringFormat::SetMeasurableCharacterRanges(const std::vector<CharacterRange>& ranges) {
  return KeepStatus(
      flat::GdipSetStringFormatMeasurableCharacterRanges(NativeFormat(), CountArg(ranges), ArrayArg(ranges)));
}

int32_t StringFormat::GetMeasurableCharacterRangeCount() const {
  INT count = 0;
  SetLastStatus(flat::GdipGetStringFormatMeasurableCharacterRangeCount(NativeFormat(), &count));
  return count;
}

}  // namespace drawing
