/*
 * Stores settings as text under their numbers and interprets a text only when a typed value is
 * asked for. Get therefore returns exactly what Set wrote, even when it is malformed, while
 * Picture, Osd, SoundChannel and AudioTrack replace unreadable or out-of-range values on the way
 * out. The constructor supplies the defaults, and the free functions do the parsing and the
 * placing without touching stored state.
 */
#include "engine_settings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/media_engine.h"

namespace engine {

AspectRatio ParseAspectRatio(const std::string& text) {
  AspectRatio a;
  size_t sep = text.find(';');
  if (sep == std::string::npos) return a;
  std::string w = text.substr(0, sep), h = text.substr(sep + 1);
  char* end = nullptr;
  double wv = std::strtod(w.c_str(), &end);
  if (end == w.c_str()) return a;
  double hv = std::strtod(h.c_str(), &end);
  if (end == h.c_str()) return a;
  // strtod also reads "nan" and "inf". Writing the test as !(x > 0) rejects NaN, which a plain x
  // <= 0 would let through.
  if (!(wv > 0) || !(hv > 0) || !std::isfinite(wv) || !std::isfinite(hv)) return a;
  a.width = wv;
  a.height = hv;
  return a;
}

int ParseInteger(const std::string& text, int fallback) {
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  if (!*s) return fallback;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would be
  // mistaken for this call's.
  errno = 0;
  long v = std::strtol(s, &end, 10);
  if (end == s || errno == ERANGE) return fallback;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end) return fallback;
  // A value that fits a long but is huge is limited, not refused: "2000000000" gives 1000000000.
  return static_cast<int>(std::clamp<long>(v, -1000000000L, 1000000000L));
}

int QuarterTurnsFromDegrees(int degrees) {
  long q = std::lround(degrees / 90.0);
  // The remainder of a negative number is negative in C++, hence the added 4: -90 degrees gives q
  // = -1, then 3. 450 degrees gives q = 5, then 1.
  return static_cast<int>(((q % 4) + 4) % 4);
}

PlaceRect PlacePicture(int picWidth, int picHeight, const AspectRatio& aspect, int areaWidth,
                       int areaHeight) {
  PlaceRect r;
  if (picWidth <= 0 || picHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return r;
  double shape = aspect.Own() ? static_cast<double>(picWidth) / picHeight : aspect.width / aspect.height;
  double w = areaWidth, h = areaWidth / shape;
  // The full width is tried first, and the height limits it only when that is too tall. A
  // 1920x1080 picture in 1000x400 would need 562.5 rows, so it becomes 711x400 with left = 144.
  if (h > areaHeight) {
    h = areaHeight;
    w = areaHeight * shape;
  }
  r.width = std::max(1, static_cast<int>(std::lround(w)));
  r.height = std::max(1, static_cast<int>(std::lround(h)));
  r.left = (areaWidth - r.width) / 2;
  r.top = (areaHeight - r.height) / 2;
  return r;
}

EngineSettings::EngineSettings() {
  values_[kSettingAspectRatio] = "0;0";
  values_[kSettingTrimBlackBorders] = "0";
  for (int s : {kSettingBrightness, kSettingContrast, kSettingSaturation, kSettingHue}) values_[s] = "50";
  values_[kSettingMirrorFlip] = "0";
  values_[kSettingVerticalFlip] = "0";
  values_[kSettingRotation] = "0";
  values_[kSettingAudioTrack] = "0";
  values_[kSettingSoundChannel] = "0";
  values_[kSettingOsdEnabled] = "1";
  values_[kSettingOsdFontSize] = "40";
  values_[kSettingOsdMargin] = "20";
  values_[kSettingOsdOutline] = "1";
}

std::string EngineSettings::Get(int setting) const {
  auto it = values_.find(setting);
  return it == values_.end() ? std::string() : it->second;
}

void EngineSettings::Set(int setting, const std::string& value) { values_[setting] = value; }

PictureOptions EngineSettings::Picture() const {
  PictureOptions o;
  o.brightness = std::clamp(ParseInteger(Get(kSettingBrightness), 50), 0, 100);
  o.contrast = std::clamp(ParseInteger(Get(kSettingContrast), 50), 0, 100);
  o.saturation = std::clamp(ParseInteger(Get(kSettingSaturation), 50), 0, 100);
  o.hue = std::clamp(ParseInteger(Get(kSettingHue), 50), 0, 100);
  o.quarterTurns = QuarterTurnsFromDegrees(ParseInteger(Get(kSettingRotation), 0));
  o.mirror = ParseInteger(Get(kSettingMirrorFlip), 0) != 0;
  o.flipVertical = ParseInteger(Get(kSettingVerticalFlip), 0) != 0;
  o.trimBorders = ParseInteger(Get(kSettingTrimBlackBorders), 0) != 0;
  return o;
}

AspectRatio EngineSettings::Aspect() const { return ParseAspectRatio(Get(kSettingAspectRatio)); }

OsdStyle EngineSettings::Osd() const {
  OsdStyle s;
  s.enabled = ParseInteger(Get(kSettingOsdEnabled), 1) != 0;
  s.fontHeight = std::clamp(ParseInteger(Get(kSettingOsdFontSize), 40), 6, 400);
  s.margin = std::clamp(ParseInteger(Get(kSettingOsdMargin), 20), 0, 2000);
  s.outline = ParseInteger(Get(kSettingOsdOutline), 1) != 0;
  return s;
}

int EngineSettings::SoundChannel() const {
  int c = ParseInteger(Get(kSettingSoundChannel), 0);
  // An unknown channel number falls back to 0 instead of being clamped to the nearest one.
  return (c >= 0 && c <= 3) ? c : 0;
}

int EngineSettings::AudioTrack() const { return std::max(0, ParseInteger(Get(kSettingAudioTrack), 0)); }

}  // namespace engine
