"""PNG bytes of a straight-alpha RGBA picture, for the scripts that draw the skin's small pictures
pixel by pixel and commit them as C arrays."""
import struct
import zlib


def rgba_png(width, height, pixel, pixels_per_metre=None):
    """pixel(x, y) gives (r, g, b, a). With pixels_per_metre the picture carries a pHYs chunk;
    without one it is drawn at its pixel size."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    density = b""
    if pixels_per_metre:
        density = chunk(b"pHYs", struct.pack(">IIB", pixels_per_metre, pixels_per_metre, 1))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + density
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))
