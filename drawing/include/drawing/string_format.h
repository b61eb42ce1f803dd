// The drawing class over one GDI+ string format.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
struct GpStringFormat;
}

// A run of characters whose region Graphics::MeasureCharacterRanges measures.
struct CharacterRange {
  int32_t First;
  int32_t Length;
};
static_assert(sizeof(CharacterRange) == 8, "GDI+ character range layout");

// Alignment and line alignment: 0 near, 1 centre, 2 far.
enum StringAlignment : int32_t {
  StringAlignmentNear = 0,
  StringAlignmentCenter = 1,
  StringAlignmentFar = 2,
};

class StringFormat : public DrawingObject {
 public:
  StringFormat() = default;
  StringFormat(const StringFormat&) = default;
  StringFormat& operator=(const StringFormat&) = default;
  ~StringFormat() override;

  bool Delete();
  bool Create(int32_t formatFlags = 0, int32_t language = 0);
  // The object takes GDI+'s generic format; Delete passes it back like any other.
  bool GetGenericDefault();
  bool GetGenericTypographic();
  bool Clone(StringFormat& target) const;
  bool SetFlags(int32_t flags);
  int32_t GetFlags() const;
  bool SetAlign(int32_t align);
  int32_t GetAlign() const;
  bool SetLineAlign(int32_t align);
  int32_t GetLineAlign() const;
  bool SetTrimming(int32_t trimming);
  int32_t GetTrimming() const;
  bool SetHotkeyPrefix(int32_t prefix);
  int32_t GetHotkeyPrefix() const;
  bool SetTabStops(float firstTabOffset, const std::vector<float>& tabStops);
  // Replaces the array by the format's tab stops and returns their number; 0
  // (both arguments untouched) when the count cannot be read.
  int32_t GetTabStops(float& firstTabOffset, std::vector<float>& tabStops) const;
  bool SetDigitSubstitution(int32_t substitute, int32_t language = 0);
  bool GetDigitSubstitution(int32_t& substitute, uint16_t& language) const;
  bool SetMeasurableCharacterRanges(const std::vector<CharacterRange>& ranges);
  int32_t GetMeasurableCharacterRangeCount() const;

  flat::GpStringFormat* NativeFormat() const { return static_cast<flat::GpStringFormat*>(GetHandle()); }

 protected:
  void ReleaseNative() override { Delete(); }
};

}  // namespace drawing
