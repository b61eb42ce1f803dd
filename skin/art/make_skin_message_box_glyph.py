#!/usr/bin/env python3
"""Writes skin/src/skin_message_box_glyph.cpp: the close glyph of the skinned message box.

A 38 x 18 RGBA picture: a dark cross with a soft white rim, centred on the button face that the
message box paints under it (the face spans x 6 ... 30 of the 36-pixel button and the glyph is
drawn 3 pixels below the button's top). The last columns stay clear, so the glyph never covers
the box's border. No pHYs chunk: the picture is drawn at its pixel size. Run it from anywhere:

    python3 skin/art/make_skin_message_box_glyph.py
"""
import math
import os

from rgba_png import rgba_png

WIDTH, HEIGHT = 38, 18
CENTRE_X, CENTRE_Y = 18.0, 8.0   # pixel centres are at x + 0.5, y + 0.5
ARM = 4.0                        # half the cross's extent along each axis
CROSS = (48, 48, 48)
RIM = (255, 255, 255)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def pixel(x, y):
    px, py = x + 0.5, y + 0.5
    d = min(segment_distance(px, py, CENTRE_X - ARM, CENTRE_Y - ARM, CENTRE_X + ARM, CENTRE_Y + ARM),
            segment_distance(px, py, CENTRE_X - ARM, CENTRE_Y + ARM, CENTRE_X + ARM, CENTRE_Y - ARM))
    core = max(0.0, min(1.0, 1.4 - d))
    rim = max(0.0, min(1.0, 2.6 - d)) * 0.55
    # The cross over its rim ("over" compositing, straight alpha).
    alpha = core + rim * (1 - core)
    if alpha <= 0:
        return (0, 0, 0, 0)
    colour = tuple(round((c * core + r * rim * (1 - core)) / alpha) for c, r in zip(CROSS, RIM))
    return colour + (round(alpha * 255),)


def main():
    data = rgba_png(WIDTH, HEIGHT, pixel)
    rows = []
    for i in range(0, len(data), 16):
        rows.append("    " + " ".join("0x%02x," % b for b in data[i:i + 16]))
    source = (
        "// The skinned message box's close glyph (PNG, 38 x 18). Written by\n"
        "// skin/art/make_skin_message_box_glyph.py; do not edit.\n"
        "#include \"skin/skin_message_box.h\"\n"
        "\n"
        "#include <cstdint>\n"
        "#include <iterator>\n"
        "\n"
        "namespace skin {\n"
        "\n"
        "namespace {\n"
        "const uint8_t kCloseGlyph[] = {\n" + "\n".join(rows) + "\n};\n"
        "}  // namespace\n"
        "\n"
        "const drawing::Bytes& MessageBoxCloseGlyph() {\n"
        "  static const drawing::Bytes glyph(std::begin(kCloseGlyph), std::end(kCloseGlyph));\n"
        "  return glyph;\n"
        "}\n"
        "\n"
        "}  // namespace skin\n")
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "skin_message_box_glyph.cpp")
    with open(target, "w") as f:
        f.write(source)


if __name__ == "__main__":
    main()
