#!/usr/bin/python3
"""Draws the sample package's wizard pictures (plain Python, no imaging library) into a folder:
side.png (143x265, the welcome page), header.png (477x59, the page header) and promotion.png.

    python3 installer/sample/make_pictures.py OUTPUT_FOLDER
"""

import os
import struct
import sys
import zlib

ACCENT = (20, 136, 255)
DEEP = (10, 44, 110)
LIGHT = (236, 244, 255)
WHITE = (255, 255, 255)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def in_triangle(x, y, cx, cy, size):
    """A play triangle pointing right, centred at cx, cy."""
    left, right = cx - size * 0.45, cx + size * 0.55
    if x < left or x > right:
        return False
    half = (right - x) / (right - left) * size * 0.6
    return abs(y - cy) <= half


def in_ring(x, y, cx, cy, inner, outer):
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    return inner <= d <= outer


def side(x, y):
    base = mix(DEEP, ACCENT, y / 264)
    if in_ring(x, y, 71, 110, 36, 42):
        return WHITE
    if in_triangle(x, y, 74, 110, 40):
        return WHITE
    if 200 <= y <= 201 and 24 <= x <= 118:
        return mix(base, WHITE, 0.5)
    return base


def header(x, y):
    base = mix(WHITE, LIGHT, x / 476)
    if y >= 57:
        return ACCENT
    if in_triangle(x, y, 440, 29, 30):
        return ACCENT
    return base


def promotion(x, y):
    if in_triangle(x, y, 60, 40, 50):
        return WHITE
    return mix(ACCENT, DEEP, (x + y) / 200)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "side.png"), 143, 265, side)
    write_png(os.path.join(out, "header.png"), 477, 59, header)
    write_png(os.path.join(out, "promotion.png"), 120, 80, promotion)


if __name__ == "__main__":
    main()
