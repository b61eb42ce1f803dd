#!/usr/bin/python3
"""Draws the caption-button glyphs of skinned windows and writes them as PNG byte arrays into
skin/src/caption_glyphs.cpp. Run: /usr/bin/python3 skin/art/make_caption_glyphs.py
(python3-pil). Glyphs are light strokes on a transparent ground, drawn at four times their size
and scaled down; the output is the same on every run."""
import io
import os

from PIL import Image, ImageDraw

S = 4  # supersampling
INK = (244, 246, 250, 255)
SHADOW = (0, 0, 0, 110)


def canvas(width, height):
    return Image.new("RGBA", (width * S, height * S), (0, 0, 0, 0))


def finish(image, width, height):
    return image.resize((width, height), Image.LANCZOS)


def stroke(draw, shape, width, dx=0, dy=0, fill=INK, line=1.6):
    kind, points = shape
    pts = [((x + dx) * S, (y + dy) * S) for x, y in points]
    if kind == "line":
        draw.line(pts, fill=fill, width=int(line * S))
    elif kind == "rect":
        draw.rectangle(pts, outline=fill, width=int(line * S))
    elif kind == "poly":
        draw.polygon(pts, fill=fill)


def glyph(width, height, shapes, line=1.6):
    image = canvas(width, height)
    draw = ImageDraw.Draw(image)
    for shape in shapes:  # a soft shadow one pixel down, then the ink
        stroke(draw, shape, width, 0, 1, SHADOW, line)
    for shape in shapes:
        stroke(draw, shape, width, 0, 0, INK, line)
    return finish(image, width, height)


def help_glyph():
    image = canvas(26, 18)
    draw = ImageDraw.Draw(image)
    for dy, fill in ((1, SHADOW), (0, INK)):
        draw.arc([(10 * S, (4 + dy) * S), (16 * S, (10 + dy) * S)], 200, 80, fill=fill, width=int(1.6 * S))
        draw.line([(13 * S, (10 + dy) * S), (13 * S, (11.5 + dy) * S)], fill=fill, width=int(1.6 * S))
        draw.ellipse([(12.1 * S, (13 + dy) * S), (13.9 * S, (14.8 + dy) * S)], fill=fill)
    return finish(image, 26, 18)


GLYPHS = [
    ("HelpGlyph", "help: a question mark", help_glyph()),
    ("MainMenuGlyph", "main menu: three bars",
     glyph(26, 18, [("line", [(8.5, 5.5), (17.5, 5.5)]), ("line", [(8.5, 9), (17.5, 9)]),
                    ("line", [(8.5, 12.5), (17.5, 12.5)])])),
    ("MinimizeGlyph", "minimise: a bar", glyph(26, 18, [("line", [(8.5, 12), (17.5, 12)])], 1.8)),
    ("MaximizeGlyph", "maximise: a frame", glyph(26, 18, [("rect", [(8.5, 4.5), (17.5, 13)])])),
    ("RestoreGlyph", "restore: two frames",
     glyph(26, 18, [("line", [(10.5, 6.5), (10.5, 3.5), (18, 3.5), (18, 10), (15, 10)]),
                    ("rect", [(7.5, 6.5), (15, 13.5)])], 1.4)),
    ("CloseGlyph", "close: a cross",
     glyph(38, 18, [("line", [(15, 4.5), (23, 12.5)]), ("line", [(23, 4.5), (15, 12.5)])], 1.8)),
]


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "src", "caption_glyphs.cpp")
    lines = [
        "// The caption-button glyphs (PNG). Written by skin/art/make_caption_glyphs.py; do not edit.",
        '#include "caption_glyphs.h"',
        "",
        "namespace skin {",
        "",
        "namespace {",
    ]
    for name, what, image in GLYPHS:
        data = png_bytes(image)
        lines.append(f"// {what}, {image.width}x{image.height}")
        lines.append(f"const uint8_t k{name}[] = {{")
        for i in range(0, len(data), 16):
            lines.append("    " + ", ".join(f"0x{b:02x}" for b in data[i:i + 16]) + ",")
        lines.append("};")
    lines += ["}  // namespace", ""]
    for name, _, _ in GLYPHS:
        lines.append(f"const drawing::Bytes& {name}() {{")
        lines.append(f"  static const drawing::Bytes bytes(k{name}, k{name} + sizeof k{name});")
        lines.append("  return bytes;")
        lines.append("}")
    lines += ["", "}  // namespace skin", ""]
    with open(target, "w") as f:
        f.write("\n".join(lines))
    for name, _, image in GLYPHS:
        image.save(f"/tmp/{name}.png")


if __name__ == "__main__":
    main()
