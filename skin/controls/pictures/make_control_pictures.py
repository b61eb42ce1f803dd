#!/usr/bin/env python3
"""Writes control_pictures.cpp: the small PNG pictures the skinned controls draw.

The check-box pictures are 13 x 13 with alpha; the arrows are black triangles on
transparent pixels. Every picture stores 3780 pixels per metre (96 dots per
inch). Run it from anywhere; it writes next to the control sources:

    python3 skin/controls/pictures/make_control_pictures.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art"))
from rgba_png import rgba_png  # noqa: E402

PIXELS_PER_METRE = 3780

# The interior ramp of both check-box pictures: colour by i + j = 2 ... 22.
RAMP = [
    (222, 223, 214), (224, 224, 216), (226, 226, 218), (228, 228, 220), (231, 230, 223),
    (233, 232, 225), (235, 233, 227), (237, 235, 229), (240, 237, 232), (242, 239, 234),
    (244, 241, 236), (247, 243, 239), (247, 244, 240), (248, 245, 241), (249, 246, 243),
    (249, 247, 244), (250, 248, 246), (251, 249, 247), (252, 250, 249), (252, 251, 250),
    (253, 252, 252),
]

# The check mark: row -> columns, 0-based in the 13 x 13 picture.
MARK = {3: [9], 4: [8, 9], 5: [3, 7, 8, 9], 6: [3, 4, 6, 7, 8], 7: [3, 4, 5, 6, 7], 8: [4, 5, 6], 9: [5]}


def png(width, height, pixel):
    return rgba_png(width, height, pixel, PIXELS_PER_METRE)


def box_pixel(frame, frame_alpha):
    def pixel(x, y):
        if x in (0, 12) or y in (0, 12):
            return frame + (frame_alpha,)
        return RAMP[x + y - 2] + (255,)
    return pixel


def check_pixel(x, y):
    if x in MARK.get(y, []):
        return (36, 110, 117, 255)
    return box_pixel((24, 81, 132), 255)(x, y)


def triangle(width, height, counts, along_rows):
    """Black triangle: counts[k] opaque pixels, centred, in row k (or column k)."""
    def pixel(x, y):
        line, across, size = (y, x, width) if along_rows else (x, y, height)
        n = counts[line]
        first = (size - n) // 2
        return (0, 0, 0, 255) if first <= across < first + n else (0, 0, 0, 0)
    return pixel


PICTURES = [
    ("CheckBoxPicture", "the empty 13 x 13 check box", png(13, 13, box_pixel((3, 3, 3), 230))),
    ("CheckMarkPicture", "the 13 x 13 check box with its mark, drawn over CheckBoxPicture", png(13, 13, check_pixel)),
    ("UpArrowPicture", "7 x 4, pointing up", png(7, 4, triangle(7, 4, [1, 3, 5, 7], True))),
    ("ComboArrowPicture", "7 x 4, pointing down", png(7, 4, triangle(7, 4, [7, 5, 3, 1], True))),
    ("LeftArrowPicture", "4 x 7, pointing left", png(4, 7, triangle(4, 7, [1, 3, 5, 7], False))),
    ("RightArrowPicture", "4 x 7, pointing right", png(4, 7, triangle(4, 7, [7, 5, 3, 1], False))),
]


def main():
    out = ["// Written by pictures/make_control_pictures.py; change the script, not this file.",
           '#include "skin/controls/control_pictures.h"', "", "namespace skin {", ""]
    for name, what, data in PICTURES:
        out.append(f"// {what}")
        out.append(f"const drawing::Bytes& {name}() {{")
        out.append("  static const drawing::Bytes bytes = {")
        for i in range(0, len(data), 16):
            out.append("      " + ", ".join(f"0x{b:02x}" for b in data[i:i + 16]) + ",")
        out.append("  };")
        out.append("  return bytes;")
        out.append("}")
        out.append("")
    out.append("}  // namespace skin")
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "control_pictures.cpp")
    with open(target, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
