// The engine's numbered settings: the texts as written, and what they mean
// for the picture, the sound and the on-screen text.
#pragma once

#include <map>
#include <string>

#include "picture.h"

namespace engine {

// Aspect ratio the picture is shown at; 0 and 0 keep the picture's own.
struct AspectRatio {
  double width = 0;
  double height = 0;
  bool Own() const { return width <= 0 || height <= 0; }
};

struct OsdStyle {
  bool enabled = true;
  int fontHeight = 40;  // pixels
  int margin = 20;      // pixels from the top-left corner
  bool outline = true;
};

// Parses "w;h" (decimal numbers, "2.35;1"); anything else gives the picture's own shape.
AspectRatio ParseAspectRatio(const std::string& text);

// Reads a decimal integer with optional sign and surrounding blanks; fallback otherwise.
int ParseInteger(const std::string& text, int fallback);

// Degrees (any integer) to clockwise quarter turns 0..3, to the nearest quarter.
int QuarterTurnsFromDegrees(int degrees);

// Where a picture of picW x picH goes inside `area` (client coordinates):
// the largest centred rectangle of the asked shape.
struct PlaceRect {
  int left = 0, top = 0, width = 0, height = 0;
};
PlaceRect PlacePicture(int picWidth, int picHeight, const AspectRatio& aspect, int areaWidth,
                       int areaHeight);

class EngineSettings {
 public:
  EngineSettings();

  // The text last written, or the default; "" for a setting never written and without default.
  std::string Get(int setting) const;
  void Set(int setting, const std::string& value);

  PictureOptions Picture() const;
  AspectRatio Aspect() const;
  OsdStyle Osd() const;
  std::string OsdText() const { return Get(612); }
  int SoundChannel() const;  // 0 stereo, 1 left, 2 right, 3 mixed
  int AudioTrack() const;

 private:
  std::map<int, std::string> values_;
};

}  // namespace engine
