#!/usr/bin/python3
"""Draws every picture of the player and writes them beside this script, together with the
resource script player_art.rc and the header player_art.h that name them.

Run with Debian's python3 and python3-pil:  python3 player/shell/art/make_art.py
The output is the same on every run: no clock, no unseeded randomness.
"""

import math
import os
import random
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # shapes are drawn at this multiple of their size and scaled down

# ---------------------------------------------------------------------------------------------
# Palette

ACCENT = (20, 136, 255)          # the player's blue
ACCENT_LIGHT = (75, 200, 255)    # highlights, played part of the seek bar
ACCENT_DEEP = (12, 92, 210)
GLYPH = (196, 204, 218)          # glyphs at rest
GLYPH_DIM = (150, 160, 178)
WHITE = (255, 255, 255)
PANEL = (18, 21, 31)             # play-list panel back colour
INK = (8, 10, 15)

SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SANS_LIGHT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf"
CJK = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"


def font(path, size, index=0):
    return ImageFont.truetype(path, size, index=index)


def rgba(color, alpha=255):
    return tuple(color[:3]) + (alpha,)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# ---------------------------------------------------------------------------------------------
# Drawing helpers. A Layer is drawn in final-pixel coordinates and kept at SS times the size.

class Layer:
    """Shapes in final-pixel coordinates, moved by (dx, dy), kept at SS times the size."""

    def __init__(self, w, h, dx=0.0, dy=0.0):
        self.w, self.h, self.dx, self.dy = w, h, dx, dy
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _p(self, points):
        return [((x + self.dx) * SS, (y + self.dy) * SS) for x, y in points]

    def box(self, x0, y0, x1, y1):
        """A bounding box for the drawing object's own calls (ellipse, pieslice, rectangle)."""
        (a, b), (c, d) = self._p([(x0, y0), (x1, y1)])
        return (a, b, c, d)

    def polygon(self, points, fill):
        self.d.polygon(self._p(points), fill=fill)

    def line(self, points, width, fill, round_caps=True):
        pts = self._p(points)
        self.d.line(pts, fill=fill, width=max(1, int(round(width * SS))), joint="curve")
        if round_caps:
            r = width * SS / 2
            for x, y in (pts[0], pts[-1]):
                self.d.ellipse((x - r, y - r, x + r, y + r), fill=fill)

    def circle(self, cx, cy, r, fill=None, outline=None, width=1.0):
        self.d.ellipse(self.box(cx - r, cy - r, cx + r, cy + r), fill=fill, outline=outline,
                       width=max(1, int(round(width * SS))) if outline else 0)

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=1.0):
        a, b, c, d = self.box(x0, y0, x1, y1)
        self.d.rounded_rectangle((a, b, c - 1, d - 1), radius=r * SS, fill=fill, outline=outline,
                                 width=max(1, int(round(width * SS))) if outline else 0)

    def arc(self, cx, cy, r, start, end, width, fill):
        """An arc whose stroke is centred on radius r, with round ends; angles clockwise from 3 o'clock."""
        ro = r + width / 2
        self.d.arc(self.box(cx - ro, cy - ro, cx + ro, cy + ro), start, end, fill=fill,
                   width=max(1, int(round(width * SS))))
        half = width * SS / 2
        for ang in (start, end):
            a = math.radians(ang)
            (x, y), = self._p([(cx + r * math.cos(a), cy + r * math.sin(a))])
            self.d.ellipse((x - half, y - half, x + half, y + half), fill=fill)

    def final(self):
        return downsample(self.img, self.w, self.h)


def downsample(img, w, h):
    """Area-averages with premultiplied alpha, so edges keep their colour."""
    return img.convert("RGBa").resize((w, h), Image.BOX).convert("RGBA")


def vertical_gradient(w, h, top, bottom, alpha_top=255, alpha_bottom=255):
    col = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        c = mix(top, bottom, t)
        a = int(round(alpha_top + (alpha_bottom - alpha_top) * t))
        col.putpixel((0, y), c + (a,))
    return col.resize((w, h), Image.NEAREST)


def horizontal_gradient(w, h, left, right):
    row = Image.new("RGBA", (w, 1))
    for x in range(w):
        row.putpixel((x, 0), mix(left, right, x / max(1, w - 1)) + (255,))
    return row.resize((w, h), Image.NEAREST)


def diagonal_gradient(w, h, c0, c1):
    """c0 at the top left, c1 at the bottom right."""
    small = Image.new("RGBA", (64, 64))
    for y in range(64):
        for x in range(64):
            small.putpixel((x, y), mix(c0, c1, (x + y) / 126) + (255,))
    return small.resize((w, h), Image.BILINEAR)


def fill_with(target, mask, paint):
    """Composites paint (an RGBA image of the target's size) through mask onto target."""
    paint = paint.copy()
    alpha = ImageChops.multiply(paint.getchannel("A"), mask)
    paint.putalpha(alpha)
    target.alpha_composite(paint)


def shape_mask(w, h, draw_fn):
    """A coverage mask (final size) from a function that draws white on a Layer."""
    layer = Layer(w, h)
    draw_fn(layer)
    return layer.final().getchannel("A")


def solid(w, h, color, alpha=255):
    return Image.new("RGBA", (w, h), rgba(color, alpha))


def glow(mask, color, radius, strength=1.0):
    blurred = mask.filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        blurred = blurred.point(lambda v: min(255, int(v * strength)))
    out = Image.new("RGBA", mask.size, rgba(color))
    out.putalpha(blurred)
    return out


def noise(w, h, amount, seed):
    """Deterministic grey noise centred on 128, for dithering large gradients."""
    rnd = random.Random(seed)
    data = bytes(128 + int(rnd.random() * (2 * amount + 1)) - amount for _ in range(w * h))
    return Image.frombytes("L", (w, h), data)


def dither(img, amount, seed):
    """The picture as RGB with the noise added (against banding in large gradients)."""
    n = noise(img.width, img.height, amount, seed)
    return ImageChops.add(img.convert("RGB"), Image.merge("RGB", (n, n, n)), 1.0, -128)


def draw_text(img, x, y, text, fnt, color, anchor="lm", spacing=0.0):
    """Writes text at final size (hinted); spacing adds that many pixels between letters."""
    d = ImageDraw.Draw(img)
    if spacing == 0:
        d.text((x, y), text, font=fnt, fill=color, anchor=anchor)
        return
    widths = [fnt.getlength(ch) for ch in text]
    total = sum(widths) + spacing * (len(text) - 1)
    if anchor[0] == "m":
        x -= total / 2
    elif anchor[0] == "r":
        x -= total
    for ch, wdt in zip(text, widths):
        d.text((x, y), ch, font=fnt, fill=color, anchor="l" + anchor[1])
        x += wdt + spacing


# ---------------------------------------------------------------------------------------------
# The product mark: a blue disc with a play triangle.

def mark(size, ring=True):
    s = size
    disc = shape_mask(s, s, lambda L: L.circle(s / 2, s / 2, s / 2 - 0.5, fill=WHITE))
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    fill_with(img, disc, diagonal_gradient(s, s, ACCENT_LIGHT, ACCENT_DEEP))
    # soft upper highlight
    hl = shape_mask(s, s, lambda L: L.circle(s * 0.42, s * 0.30, s * 0.34, fill=WHITE))
    hl = ImageChops.multiply(hl, disc).point(lambda v: v * 40 // 255)
    fill_with(img, hl, solid(s, s, WHITE))
    if ring and s >= 24:
        rim = shape_mask(s, s, lambda L: L.circle(s / 2, s / 2, s / 2 - 0.5 - s * 0.02,
                                                  outline=WHITE, width=max(0.6, s * 0.025)))
        fill_with(img, rim.point(lambda v: v * 70 // 255), solid(s, s, WHITE))
    # play triangle, optically centred (moved right by a twelfth of its width)
    t = s * 0.36
    cx, cy = s / 2 + t * 0.12, s / 2
    tri = [(cx - t * 0.42, cy - t * 0.5), (cx + t * 0.58, cy), (cx - t * 0.42, cy + t * 0.5)]
    tri_mask = shape_mask(s, s, lambda L: (L.polygon(tri, fill=WHITE),
                                           L.line(tri + [tri[0]], s * 0.035, WHITE)))
    fill_with(img, tri_mask, solid(s, s, WHITE))
    return img


def logotype(text_px, color=(236, 241, 248)):
    """The mark and the word Vantiro side by side, on a transparent picture."""
    fnt = font(SANS, text_px)
    spacing = text_px * 0.06
    widths = [fnt.getlength(ch) for ch in "Vantiro"]
    tw = int(math.ceil(sum(widths) + spacing * 6))
    ms = int(round(text_px * 1.15))
    gap = int(round(text_px * 0.36))
    w, h = ms + gap + tw + 4, max(ms, int(text_px * 1.4)) + 4
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.alpha_composite(mark(ms), (0, (h - ms) // 2))
    draw_text(img, ms + gap, h / 2 + text_px * 0.02, "Vantiro", fnt, color, "lm", spacing)
    return img


# ---------------------------------------------------------------------------------------------
# Backdrops

def radial(w, h, cx, cy, rx, ry, color, alpha, falloff=1.0):
    """A soft elliptic light: alpha at the centre, fading to 0 at the radii."""
    g = Image.radial_gradient("L")  # 256x256, 0 at the centre, 255 at radius 128
    g = g.point(lambda v: int(255 * max(0.0, 1 - v / 128.0) ** (2 * falloff)))
    g = g.resize((int(rx * 2), int(ry * 2)), Image.BILINEAR)
    m = Image.new("L", (w, h), 0)
    m.paste(g, (int(cx - rx), int(cy - ry)))
    m = m.point(lambda v: v * alpha // 255)
    out = Image.new("RGBA", (w, h), rgba(color))
    out.putalpha(m)
    return out


def ring_light(w, h, cx, cy, r, width, color, alpha, blur):
    m = Image.new("L", (w * 2, h * 2), 0)
    d = ImageDraw.Draw(m)
    d.ellipse(((cx - r) * 2, (cy - r) * 2, (cx + r) * 2, (cy + r) * 2), outline=255,
              width=int(width * 2))
    m = m.resize((w, h), Image.BOX).filter(ImageFilter.GaussianBlur(blur))
    # brighter along the top, gone at the bottom
    fade = Image.linear_gradient("L").resize((w, h)).point(lambda v: 255 - v)
    fade = fade.point(lambda v: min(255, v * 3 // 2))
    m = ImageChops.multiply(m, fade).point(lambda v: v * alpha // 255)
    out = Image.new("RGBA", (w, h), rgba(color))
    out.putalpha(m)
    return out


def bokeh(w, h, count, seed, box, color, max_alpha):
    rnd = random.Random(seed)
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    x0, y0, x1, y1 = box
    for _ in range(count):
        x = x0 + rnd.random() * (x1 - x0)
        y = y0 + rnd.random() * (y1 - y0)
        r = 2 + rnd.random() ** 2 * 16
        a = int(max_alpha * (0.3 + 0.7 * rnd.random()))
        d.ellipse((x - r, y - r, x + r, y + r), fill=rgba(color, a))
    return layer.filter(ImageFilter.GaussianBlur(3))


def dark_backdrop(w, h, glow_center, seed, top=(14, 17, 25), bottom=(5, 6, 10)):
    img = vertical_gradient(w, h, top, bottom)
    cx, cy = glow_center
    img.alpha_composite(radial(w, h, cx, cy, w * 0.55, h * 0.75, (18, 58, 120), 120, 0.8))
    img.alpha_composite(radial(w, h, cx, cy - h * 0.05, w * 0.28, h * 0.38, (40, 110, 200), 60, 1.0))
    # vignette
    vig = Image.radial_gradient("L").resize((w, h), Image.BILINEAR)
    vig = vig.point(lambda v: int(min(255, max(0, (v - 90) * 1.6))))
    shade = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    shade.putalpha(vig.point(lambda v: v * 150 // 255))
    img.alpha_composite(shade)
    return img


def place_with_glow(img, picture, pos, radius, strength):
    """Puts a picture on img over a soft blue glow of its own shape."""
    m = Image.new("L", img.size, 0)
    m.paste(picture.getchannel("A"), pos)
    img.alpha_composite(glow(m, ACCENT, radius, strength))
    img.alpha_composite(picture, pos)


def idle_screen():
    w, h = 1199, 580
    cx, cy = 599, 250
    img = dark_backdrop(w, h, (cx, cy), 11)
    img.alpha_composite(ring_light(w, h, cx, cy + 40, 230, 1.2, ACCENT_LIGHT, 70, 1.2))
    img.alpha_composite(ring_light(w, h, cx, cy + 40, 300, 1.0, ACCENT, 45, 2.0))
    img.alpha_composite(ring_light(w, h, cx, cy + 40, 380, 0.8, ACCENT, 25, 3.0))
    img.alpha_composite(bokeh(w, h, 38, 5, (120, 40, 1080, 470), (90, 170, 255), 26))
    # a soft horizon of light through the open button's row
    img.alpha_composite(radial(w, h, cx, 287, 420, 26, (60, 140, 255), 40, 0.7))
    logo = logotype(50)
    place_with_glow(img, logo, (cx - logo.width // 2, 172 - logo.height // 2), 14, 0.45)
    return dither(img, 2, 101)


def engine_logo():
    w, h = 1400, 749
    cx, cy = 700, 374
    img = dark_backdrop(w, h, (cx, cy), 12, top=(10, 12, 18), bottom=(4, 5, 8))
    img.alpha_composite(ring_light(w, h, cx, cy + 20, 170, 1.2, ACCENT_LIGHT, 55, 1.2))
    img.alpha_composite(ring_light(w, h, cx, cy + 20, 230, 1.0, ACCENT, 35, 2.0))
    logo = logotype(44, color=(210, 218, 230))
    place_with_glow(img, logo, (cx - logo.width // 2, cy - logo.height // 2), 12, 0.35)
    return dither(img, 2, 102)


def url_window_background():
    w, h = 1400, 749
    img = vertical_gradient(w, h, (24, 29, 40), (13, 15, 22))
    img.alpha_composite(radial(w, h, 140, 40, 700, 420, (30, 80, 160), 70, 0.9))
    return dither(img, 2, 103)


def dialog_skin():
    """A dark title band over a light, cool body. Stretched over each dialog, the band lies under
    the white caption title (the search window's, in its top 40 pixels) and ends above the first
    control of every dialog (y 21 of the 181- and 197-pixel windows, y 57 of the 489-pixel one);
    the body suits the skin's black texts (edit boxes, lists) and the dialogs' dark labels."""
    w, h = 1000, 500
    band_end, blend = 44, 6
    img = vertical_gradient(w, h, (232, 238, 246), (196, 207, 222))
    img.alpha_composite(radial(w, h, 140, 30, 640, 320, (255, 255, 255), 120, 0.9))
    img.alpha_composite(radial(w, h, 900, 480, 460, 260, (150, 178, 215), 70, 1.0))
    # a faint diagonal sheen
    sheen = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(sheen)
    d.polygon([(560, 0), (700, 0), (380, h), (240, h)], fill=40)
    sheen = sheen.filter(ImageFilter.GaussianBlur(40))
    layer = Image.new("RGBA", (w, h), (255, 255, 255, 0))
    layer.putalpha(sheen)
    img.alpha_composite(layer)
    # the title band, blending into the body over a few rows
    band = vertical_gradient(w, band_end + blend, (44, 58, 84), (28, 36, 54))
    mask = Image.new("L", (1, band_end + blend))
    for y in range(band_end + blend):
        mask.putpixel((0, y), 255 if y < band_end else int(255 * (band_end + blend - y) / (blend + 1)))
    band.putalpha(mask.resize((w, band_end + blend)))
    img.alpha_composite(band, (0, 0))
    return dither(img, 2, 104)


# ---------------------------------------------------------------------------------------------
# Glyph buttons (transparent PNG). A glyph function draws white shapes on a Layer; the looks
# colour it and put a backdrop under it.

def glyph_mask(w, h, draw_fn, dx=0.0, dy=0.0):
    """The coverage of a glyph, moved by (dx, dy)."""
    layer = Layer(w, h, dx, dy)
    draw_fn(layer)
    return layer.final().getchannel("A")


def glyph_button(w, h, draw_fn, look, backdrop="round"):
    """look: normal, hover or pressed. backdrop: round, pill or none."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if backdrop != "none" and look != "normal":
        if backdrop == "round":
            r = min(w, h) / 2 - 0.5
            bd = shape_mask(w, h, lambda L: L.circle(w / 2, h / 2, r, fill=WHITE))
        else:
            bd = shape_mask(w, h, lambda L: L.rrect(0.5, 0.5, w - 0.5, h - 0.5, h / 2 - 0.5, fill=WHITE))
        if look == "hover":
            fill_with(img, bd.point(lambda v: v * 34 // 255), solid(w, h, WHITE))
        else:
            fill_with(img, bd.point(lambda v: v * 150 // 255), solid(w, h, INK))
    dy = 0.5 if look == "pressed" else 0.0
    m = glyph_mask(w, h, draw_fn, 0, dy)
    if look == "hover":
        img.alpha_composite(glow(m, ACCENT_LIGHT, 1.6, 0.8))
        fill_with(img, m, solid(w, h, WHITE))
    elif look == "pressed":
        fill_with(img, m, solid(w, h, ACCENT_LIGHT))
    else:
        fill_with(img, m, solid(w, h, GLYPH))
    return img


def accent_disc_button(draw_fn, look):
    """The play and pause buttons: a blue disc with a white glyph."""
    w = h = 26
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    disc = shape_mask(w, h, lambda L: L.circle(13, 13, 11.5, fill=WHITE))
    if look == "hover":
        img.alpha_composite(glow(disc, ACCENT_LIGHT, 1.2, 0.9))
        paint = diagonal_gradient(w, h, (110, 214, 255), (30, 130, 245))
    elif look == "pressed":
        paint = diagonal_gradient(w, h, (14, 96, 200), (8, 62, 150))
    else:
        paint = diagonal_gradient(w, h, ACCENT_LIGHT, ACCENT_DEEP)
    fill_with(img, disc, paint)
    top = shape_mask(w, h, lambda L: L.circle(12, 9.5, 8.5, fill=WHITE))
    top = ImageChops.multiply(top, disc).point(lambda v: v * (18 if look == "pressed" else 44) // 255)
    fill_with(img, top, solid(w, h, WHITE))
    m = glyph_mask(w, h, draw_fn, 0, 0.5 if look == "pressed" else 0)
    fill_with(img, m, solid(w, h, WHITE if look != "pressed" else (220, 236, 255)))
    return img


def g_play(L):
    pts = [(10.6, 8.0), (18.6, 13.0), (10.6, 18.0)]
    L.polygon(pts, WHITE)
    L.line(pts + [pts[0]], 1.2, WHITE)


def g_pause(L):
    L.rrect(9.2, 8.2, 11.8, 17.8, 0.8, fill=WHITE)
    L.rrect(14.2, 8.2, 16.8, 17.8, 0.8, fill=WHITE)


def g_stop(L):
    L.rrect(8.5, 8.5, 17.5, 17.5, 1.8, fill=WHITE)


def g_previous(L):
    L.rrect(7.4, 8.0, 9.4, 18.0, 0.7, fill=WHITE)
    pts = [(18.6, 8.2), (10.6, 13.0), (18.6, 17.8)]
    L.polygon(pts, WHITE)
    L.line(pts + [pts[0]], 1.0, WHITE)


def g_next(L):
    L.rrect(16.6, 8.0, 18.6, 18.0, 0.7, fill=WHITE)
    pts = [(7.4, 8.2), (15.4, 13.0), (7.4, 17.8)]
    L.polygon(pts, WHITE)
    L.line(pts + [pts[0]], 1.0, WHITE)


def g_play_list(L):
    for y in (8.5, 13.0, 17.5):
        L.line([(6.5, y), (13.5, y)], 1.5, WHITE)
    pts = [(16.5, 9.8), (21.0, 13.0), (16.5, 16.2)]
    L.polygon(pts, WHITE)
    L.line(pts + [pts[0]], 0.9, WHITE)


def speaker(L, ox, oy):
    """A speaker cone in a 12 x 12 box whose top left is (ox, oy)."""
    L.rrect(ox + 0.6, oy + 4.0, ox + 3.2, oy + 8.0, 0.5, fill=WHITE)
    pts = [(ox + 2.8, oy + 4.0), (ox + 5.8, oy + 1.4), (ox + 5.8, oy + 10.6), (ox + 2.8, oy + 8.0)]
    L.polygon(pts, WHITE)
    L.line(pts + [pts[0]], 0.7, WHITE)


def g_volume(L):
    # the glyph lies in the 12 x 12 box at (1, 1), which the muted picture covers exactly
    speaker(L, 1, 1)
    L.arc(6.9, 7.0, 2.3, -45, 45, 1.0, WHITE)
    L.arc(6.9, 7.0, 4.6, -48, 48, 1.0, WHITE)


def g_muted(L):
    speaker(L, 0, 0)
    L.line([(7.6, 4.0), (10.6, 7.0)], 1.15, WHITE)
    L.line([(10.6, 4.0), (7.6, 7.0)], 1.15, WHITE)


def g_close(L):
    L.line([(11.0, 9.0), (19.0, 17.0)], 1.25, WHITE)
    L.line([(19.0, 9.0), (11.0, 17.0)], 1.25, WHITE)


def g_maximise(L):
    L.rrect(10.5, 8.5, 19.5, 17.5, 1.0, outline=WHITE, width=1.2)


def g_restore(L):
    L.line([(12.8, 8.2), (20.2, 8.2), (20.2, 15.6)], 1.1, WHITE)
    L.rrect(9.6, 10.6, 17.6, 18.6, 1.0, outline=WHITE, width=1.2)


def g_minimise(L):
    L.line([(10.5, 13.5), (19.5, 13.5)], 1.25, WHITE)


def title_button(draw_fn, look, close=False):
    w, h = 30, 26
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if look != "normal":
        if close:
            color = (226, 64, 80) if look == "hover" else (170, 40, 54)
            img.alpha_composite(vertical_gradient(w, h, mix(color, WHITE, 0.08), color))
        elif look == "hover":
            img.alpha_composite(solid(w, h, WHITE, 36))
        else:
            img.alpha_composite(solid(w, h, INK, 130))
    m = glyph_mask(w, h, draw_fn, 0, 0.5 if look == "pressed" else 0)
    if look == "normal":
        color = GLYPH
    elif look == "hover":
        color = WHITE
    else:
        color = (214, 220, 232) if not close else (255, 226, 230)
    fill_with(img, m, solid(w, h, color))
    return img


# ---------------------------------------------------------------------------------------------
# Pill buttons with an icon and a short label (control bar: search, download, folder)

def label_font(size):
    return font(CJK, size)


def pill_button(w, h, draw_icon, label, look):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    outline = shape_mask(w, h, lambda L: L.rrect(0.5, 2.5, w - 0.5, h - 2.5, 10.5, outline=WHITE, width=1.0))
    body = shape_mask(w, h, lambda L: L.rrect(0.5, 2.5, w - 0.5, h - 2.5, 10.5, fill=WHITE))
    if look == "normal":
        fill_with(img, outline.point(lambda v: v * 70 // 255), solid(w, h, WHITE))
        icon_color, text_color = ACCENT_LIGHT, GLYPH
    elif look == "hover":
        fill_with(img, body, vertical_gradient(w, h, (34, 126, 240), (16, 92, 206)))
        fill_with(img, outline.point(lambda v: v * 120 // 255), solid(w, h, ACCENT_LIGHT))
        icon_color, text_color = WHITE, WHITE
    else:
        fill_with(img, body, vertical_gradient(w, h, (10, 70, 168), (12, 84, 190)))
        icon_color, text_color = (210, 232, 255), (210, 232, 255)
    dy = 0.5 if look == "pressed" else 0
    fnt = label_font(12)
    # icons are drawn in the box x 6.5 to 17.5; icon, a 3-pixel gap and the label are centred
    left = (w - (11 + 3 + fnt.getlength(label))) / 2
    m = glyph_mask(w, h, draw_icon, left - 6.5, dy)
    fill_with(img, m, solid(w, h, icon_color))
    draw_text(img, round(left + 14), h / 2 + 0.5 + dy, label, fnt, text_color, "lm")
    return img


def g_search(L):
    L.circle(11.0, 12.0, 4.0, outline=WHITE, width=1.5)
    L.line([(14.0, 15.0), (17.0, 18.0)], 1.7, WHITE)


def g_download(L):
    L.line([(12.0, 6.8), (12.0, 14.5)], 1.5, WHITE)
    L.line([(8.8, 11.6), (12.0, 14.8), (15.2, 11.6)], 1.5, WHITE)
    L.line([(7.5, 16.0), (7.5, 18.4), (16.5, 18.4), (16.5, 16.0)], 1.3, WHITE)


def g_folder(L):
    pts = [(6.5, 8.0), (10.2, 8.0), (11.6, 9.6), (17.5, 9.6), (17.5, 18.0), (6.5, 18.0)]
    L.line(pts + [pts[0]], 1.3, WHITE)
    L.line([(6.5, 11.6), (17.5, 11.6)], 1.1, WHITE)


# ---------------------------------------------------------------------------------------------
# Knobs and sliders

def knob(size, ring_color=ACCENT_LIGHT):
    s = size
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    outer = shape_mask(s, s, lambda L: L.circle(s / 2, s / 2, s / 2 - 0.3, fill=WHITE))
    fill_with(img, outer.point(lambda v: v * 110 // 255), solid(s, s, ring_color))
    inner = shape_mask(s, s, lambda L: L.circle(s / 2, s / 2, s / 2 - 2.0, fill=WHITE))
    fill_with(img, inner, vertical_gradient(s, s, WHITE, (214, 228, 245)))
    return img


def groove(w, h, x0, y0, x1, y1, paint):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    r = min(x1 - x0, y1 - y0) / 2
    m = shape_mask(w, h, lambda L: L.rrect(x0, y0, x1, y1, r, fill=WHITE))
    fill_with(img, m, paint)
    return img


def volume_track():
    return groove(100, 30, 2, 13, 98, 17, solid(100, 30, WHITE, 46))


def volume_filled():
    return groove(100, 30, 2, 13, 98, 17, horizontal_gradient(100, 30, ACCENT, ACCENT_LIGHT))


def list_slider_track():
    return groove(12, 450, 4, 2, 8, 448, solid(12, 450, WHITE, 30))


def list_slider_knob():
    w, h = 12, 40
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    m = shape_mask(w, h, lambda L: L.rrect(2.5, 0.5, 9.5, 39.5, 3.5, fill=WHITE))
    fill_with(img, m, horizontal_gradient(w, h, (120, 150, 190), (88, 112, 148)))
    hl = shape_mask(w, h, lambda L: L.rrect(3.5, 1.5, 8.5, 38.5, 2.5, outline=WHITE, width=0.8))
    fill_with(img, hl.point(lambda v: v * 50 // 255), solid(w, h, WHITE))
    return img


def picture_slider_track():
    w, h = 187, 10
    img = groove(w, h, 1, 3, 186, 7, solid(w, h, WHITE, 44))
    # the middle mark: where every slider rests by default
    tick = shape_mask(w, h, lambda L: L.rrect(93, 1.5, 94, 8.5, 0.5, fill=WHITE))
    fill_with(img, tick.point(lambda v: v * 70 // 255), solid(w, h, ACCENT_LIGHT))
    return img


# ---------------------------------------------------------------------------------------------
# Check boxes (14 x 14; the owner frames them with a 1-pixel line over the outer edge)

def check_box(checked, hovered):
    s = 14
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    if checked:
        top, bottom = ((70, 172, 255), (26, 120, 236)) if hovered else ((36, 150, 255), (12, 98, 216))
    else:
        top, bottom = ((40, 50, 68), (30, 37, 50)) if hovered else ((26, 31, 42), (18, 22, 30))
    img.alpha_composite(vertical_gradient(s, s, top, bottom))
    if checked:
        m = shape_mask(s, s, lambda L: L.line([(3.6, 7.2), (6.0, 9.7), (10.6, 4.4)], 1.7, WHITE))
        fill_with(img, m, solid(s, s, WHITE))
    return img


# ---------------------------------------------------------------------------------------------
# Picture-settings icons (16 x 16)

def g_brightness(L):
    L.circle(8, 8, 2.9, fill=WHITE)
    for i in range(8):
        a = math.radians(i * 45)
        L.line([(8 + 4.8 * math.cos(a), 8 + 4.8 * math.sin(a)),
                (8 + 6.6 * math.cos(a), 8 + 6.6 * math.sin(a))], 1.3, WHITE)


def g_contrast(L):
    L.circle(8, 8, 6.2, outline=WHITE, width=1.3)
    L.d.pieslice(L.box(1.8, 1.8, 14.2, 14.2), 90, 270, fill=WHITE)


def g_saturation(L):
    # a drop: a circle below and the two tangents from its point at the top
    cx, cy, r, top = 8.0, 10.0, 4.7, 1.6
    phi = math.degrees(math.acos(r / (cy - top)))
    pts = [(cx, top)]
    for i in range(33):
        p = math.radians(phi + (360 - 2 * phi) * i / 32)
        pts.append((cx + r * math.sin(p), cy - r * math.cos(p)))
    L.line(pts + [pts[0]], 1.3, WHITE)
    L.d.pieslice(L.box(cx - r, cy - r, cx + r, cy + r), 0, 180, fill=WHITE)


def icon_16(draw_fn, look):
    s = 16
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    m = shape_mask(s, s, draw_fn)
    if look == "hover":
        img.alpha_composite(glow(m, ACCENT_LIGHT, 1.2, 0.7))
        fill_with(img, m, solid(s, s, WHITE))
    else:
        fill_with(img, m, solid(s, s, GLYPH))
    return img


def hue_icon(look):
    s = 16
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    hues = [(255, 72, 72), (255, 200, 60), (90, 220, 90), (60, 210, 230), (70, 120, 255), (220, 90, 240)]
    for i, c in enumerate(hues):
        if look == "normal":
            c = mix(c, GLYPH, 0.45)
        seg = Layer(s, s)
        seg.d.pieslice(seg.box(1.3, 1.3, 14.7, 14.7), i * 60 - 90, i * 60 - 30 + 1, fill=WHITE)
        fill_with(img, seg.final().getchannel("A"), solid(s, s, c))
    hole = shape_mask(s, s, lambda L: L.circle(8, 8, 3.4, fill=WHITE))
    a = ImageChops.subtract(img.getchannel("A"), hole)
    img.putalpha(a)
    if look == "hover":
        under = glow(img.getchannel("A"), ACCENT_LIGHT, 1.2, 0.5)
        under.alpha_composite(img)
        img = under
    return img


# ---------------------------------------------------------------------------------------------
# Idle-screen open button (JPEG over the idle picture) and the open menu (JPEG)

OPEN_BUTTON_AT = (495, 268)  # where the button lies on the idle picture


def g_open_file(L, ox=0, oy=0):
    pts = [(ox + 2.5, oy + 1.0), (ox + 10.0, oy + 1.0), (ox + 14.5, oy + 5.5),
           (ox + 14.5, oy + 17.0), (ox + 2.5, oy + 17.0)]
    L.line(pts + [pts[0]], 1.4, WHITE)
    L.line([(ox + 10.0, oy + 1.2), (ox + 10.0, oy + 5.5), (ox + 14.3, oy + 5.5)], 1.2, WHITE)
    tri = [(ox + 6.8, oy + 8.2), (ox + 11.0, oy + 11.0), (ox + 6.8, oy + 13.8)]
    L.polygon(tri, WHITE)
    L.line(tri + [tri[0]], 0.8, WHITE)


def open_button(idle, look):
    w, h = 200, 38
    x0, y0 = OPEN_BUTTON_AT
    img = idle.crop((x0, y0, x0 + w, y0 + h)).convert("RGBA")
    body = shape_mask(w, h, lambda L: L.rrect(0.5, 0.5, w - 0.5, h - 0.5, 18.5, fill=WHITE))
    if look == "hover":
        paint = vertical_gradient(w, h, (84, 176, 255), (28, 120, 240))
    else:
        paint = vertical_gradient(w, h, (46, 146, 255), (16, 100, 222))
    fill_with(img, body, paint)
    # inner light along the top edge
    rim = shape_mask(w, h, lambda L: L.rrect(1.2, 1.2, w - 1.2, h - 1.2, 17.8, outline=WHITE, width=1.0))
    upper = vertical_gradient(w, h, WHITE, WHITE, 255, 0)
    fill_with(img, ImageChops.multiply(rim, upper.getchannel("A")).point(lambda v: v * 80 // 255),
              solid(w, h, WHITE))
    # the drop-down part at the right, behind a thin separator
    sep = shape_mask(w, h, lambda L: L.line([(160.0, 9.0), (160.0, 29.0)], 1.0, WHITE, False))
    fill_with(img, sep.point(lambda v: v * 90 // 255), solid(w, h, WHITE))
    icon = shape_mask(w, h, lambda L: (g_open_file(L, 30, 10),
                                       L.line([(175.0, 16.5), (180.0, 21.5), (185.0, 16.5)], 1.8, WHITE)))
    fill_with(img, icon, solid(w, h, WHITE))
    draw_text(img, 54, h / 2, "打开文件", label_font(16), WHITE, "lm", 1.0)
    return img.convert("RGB")


def g_add_folder(L):
    pts = [(1.5, 3.0), (6.5, 3.0), (8.3, 5.0), (16.5, 5.0), (16.5, 15.5), (1.5, 15.5)]
    L.line(pts + [pts[0]], 1.4, WHITE)
    L.line([(9.0, 7.6), (9.0, 13.2)], 1.4, WHITE)
    L.line([(6.2, 10.4), (11.8, 10.4)], 1.4, WHITE)


def g_torrent(L):
    nodes = [(9.0, 3.0), (3.0, 14.0), (15.0, 14.0)]
    for a, b in ((0, 1), (1, 2), (2, 0)):
        L.line([nodes[a], nodes[b]], 1.2, WHITE, False)
    for x, y in nodes:
        L.circle(x, y, 2.6, fill=WHITE)
    L.circle(9.0, 10.3, 1.7, fill=WHITE)
    for x, y in nodes:
        L.line([(9.0, 10.3), (x, y)], 0.9, WHITE, False)


def g_globe(L):
    L.circle(9, 9, 7.2, outline=WHITE, width=1.3)
    L.d.ellipse(L.box(5.6, 1.8, 12.4, 16.2), outline=WHITE, width=int(1.1 * SS))
    L.line([(2.2, 9.0), (15.8, 9.0)], 1.1, WHITE, False)
    L.line([(3.4, 5.2), (14.6, 5.2)], 0.9, WHITE, False)
    L.line([(3.4, 12.8), (14.6, 12.8)], 0.9, WHITE, False)


def g_magnet(L):
    # a U magnet, open at the top, its pole tips set off by a gap
    L.arc(9, 9.8, 5.0, 0, 180, 3.2, WHITE)
    L.line([(4.0, 9.8), (4.0, 2.0)], 3.2, WHITE, False)
    L.line([(14.0, 9.8), (14.0, 2.0)], 3.2, WHITE, False)
    L.d.rectangle(L.box(2.0, 4.6, 16.0, 5.8), fill=(0, 0, 0, 0))


def menu_button(draw_icon, label, look):
    w, h = 201, 37
    if look == "hover":
        img = horizontal_gradient(w, h, (28, 58, 104), (22, 30, 46))
    else:
        img = vertical_gradient(w, h, (24, 28, 40), (19, 23, 33))
    d = ImageDraw.Draw(img)
    d.line([(0, h - 1), (w, h - 1)], fill=(34, 40, 54))
    if look == "hover":
        d.rectangle((0, 0, 2, h - 1), fill=ACCENT)
    icon = Layer(18, 18)
    draw_icon(icon)
    m = icon.final().getchannel("A")
    color = WHITE if look == "hover" else ACCENT_LIGHT
    tile = Image.new("RGBA", (18, 18), rgba(color))
    tile.putalpha(m)
    img.alpha_composite(tile, (18, (h - 18) // 2))
    draw_text(img, 48, h / 2, label, label_font(13), WHITE if look == "hover" else (206, 212, 224), "lm")
    return img.convert("RGB")


# ---------------------------------------------------------------------------------------------
# Play-list panel tabs (JPEG on the panel's colour)

def tab(w, h, label, look):
    if look == "active":
        img = vertical_gradient(w, h, (34, 44, 66), (24, 31, 46))
    else:
        img = vertical_gradient(w, h, (24, 28, 40), (20, 24, 34))
    d = ImageDraw.Draw(img)
    d.line([(w - 1, 6), (w - 1, h - 7)], fill=(40, 46, 60))
    if look == "active":
        d.rectangle((6, h - 2, w - 7, h - 1), fill=ACCENT)
    else:
        d.line([(0, h - 1), (w, h - 1)], fill=(36, 42, 56))
    if label:
        color = WHITE if look == "active" else (150, 160, 178)
        draw_text(img, w / 2, h / 2 - 0.5, label, label_font(12), color, "mm")
    return img.convert("RGB")


# ---------------------------------------------------------------------------------------------
# Title bar surface and emblem

def title_bar():
    w, h = 1032, 32
    img = vertical_gradient(w, h, (30, 35, 47), (15, 18, 25))
    img.alpha_composite(radial(w, h, 60, 0, 380, 40, (30, 90, 180), 70, 0.8))
    d = ImageDraw.Draw(img)
    d.line([(0, 0), (w, 0)], fill=(58, 66, 82))
    d.line([(0, 25), (w, 25)], fill=(38, 44, 58))
    return img.convert("RGB")


def title_emblem():
    w, h = 136, 56
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    # the emblem sits 2 pixels above the bar's top: rows 2 to 27 show
    img.alpha_composite(mark(18), (6, 6))
    draw_text(img, 30, 15.5, "Vantiro", font(SANS_BOLD, 13), (232, 238, 246), "lm", 0.4)
    return img


# ---------------------------------------------------------------------------------------------
# Window icon

def icon_picture(size):
    s = size
    if s <= 16:
        return mark(s, ring=False)
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    r = s * 0.22
    sq = shape_mask(s, s, lambda L: L.rrect(0.5, 0.5, s - 0.5, s - 0.5, r, fill=WHITE))
    fill_with(img, sq, vertical_gradient(s, s, (36, 43, 60), (12, 14, 21)))
    edge = shape_mask(s, s, lambda L: L.rrect(0.5, 0.5, s - 0.5, s - 0.5, r, outline=WHITE, width=1.0))
    fill_with(img, edge.point(lambda v: v * 50 // 255), solid(s, s, WHITE))
    ms = int(round(s * 0.74))
    off = (s - ms) // 2
    img.alpha_composite(mark(ms, ring=s >= 32), (off, off))
    return img


# ---------------------------------------------------------------------------------------------
# Writers

def save_png(img, name):
    img.save(os.path.join(HERE, name), "PNG", optimize=True)


def save_jpeg(img, name, quality):
    img.convert("RGB").save(os.path.join(HERE, name), "JPEG", quality=quality, subsampling=0,
                            optimize=True)


def save_bmp32(img, name):
    """A 32-bpp bottom-up BMP with a BITMAPINFOHEADER; alpha bytes 255."""
    img = img.convert("RGBA")
    w, h = img.size
    raw = img.tobytes("raw", "BGRA", 0, -1)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(raw), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 32, 0, len(raw), 2835, 2835, 0, 0)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header + info + raw)


def save_ico(images, name):
    """An icon file with one 32-bpp DIB entry per picture (readable on every Windows)."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for img in images:
        w, h = img.size
        xor = img.convert("RGBA").tobytes("raw", "BGRA", 0, -1)
        row = ((w + 31) // 32) * 4
        andmask = bytearray(row * h)
        alpha = img.getchannel("A")
        for y in range(h):
            for x in range(w):
                if alpha.getpixel((x, h - 1 - y)) == 0:
                    andmask[y * row + x // 8] |= 0x80 >> (x % 8)
        info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
        blob = info + xor + bytes(andmask)
        entries.append(struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs))


# ---------------------------------------------------------------------------------------------
# The pictures: (resource name, file, kind and size, role)

ART = []


def add(resource, filename, describe, role, make):
    ART.append((resource, filename, describe, role, make))


def build_table():
    idle = idle_screen()

    # MainWindow
    add("ART_IDLE_SCREEN", "idle_screen.jpg", "1199x580 JPEG",
        "MainWindow LOGO图片: the idle-screen picture", lambda: save_jpeg(idle, "idle_screen.jpg", 85))
    for look in ("normal", "hover"):
        up = look.upper()
        add("ART_OPEN_BUTTON_" + up, "open_button_%s.jpg" % look, "200x38 JPEG",
            "MainWindow 打开文件右边下拉按钮 and 打开文件按钮: the open button with its drop-down "
            "arrow, %s look" % look,
            (lambda lk: lambda: save_jpeg(open_button(idle, lk), "open_button_%s.jpg" % lk, 92))(look))
    add("ART_ENGINE_LOGO", "engine_logo.bmp", "1400x749 BMP, 32 bpp bottom-up",
        "the logo the media engine shows while nothing plays",
        lambda: save_bmp32(engine_logo(), "engine_logo.bmp"))
    add("ART_WINDOW_ICON", "window_icon.ico", "ICO 16x16, 32x32, 48x48 (32 bpp)",
        "the windows' icon (SearchWindow, OpenMenuPanel, OpenUrlWindow, TorrentWindow) and the program icon",
        lambda: save_ico([icon_picture(16), icon_picture(32), icon_picture(48)], "window_icon.ico"))

    # ControlBar picture buttons
    def cb(res, fname, size, role, fn):
        add(res, fname, size, role, lambda: save_png(fn(), fname))

    for look in ("normal", "hover", "pressed"):
        up = look.upper()
        cb("ART_PLAY_" + up, "play_%s.png" % look, "26x26 PNG", "ControlBar play button, %s look" % look,
           (lambda lk: lambda: accent_disc_button(g_play, lk))(look))
    for look in ("normal", "hover", "pressed"):
        up = look.upper()
        cb("ART_PAUSE_" + up, "pause_%s.png" % look, "26x26 PNG", "ControlBar pause button, %s look" % look,
           (lambda lk: lambda: accent_disc_button(g_pause, lk))(look))
    for look in ("normal", "hover", "pressed"):
        up = look.upper()
        cb("ART_STOP_" + up, "stop_%s.png" % look, "26x26 PNG", "ControlBar stop button, %s look" % look,
           (lambda lk: lambda: glyph_button(26, 26, g_stop, lk))(look))
    cb("ART_PLAY_LIST_NORMAL", "play_list_normal.png", "26x26 PNG",
       "ControlBar play-list button, normal and pressed look", lambda: glyph_button(26, 26, g_play_list, "normal"))
    cb("ART_PLAY_LIST_HOVER", "play_list_hover.png", "26x26 PNG",
       "ControlBar play-list button, hover look", lambda: glyph_button(26, 26, g_play_list, "hover"))
    cb("ART_SEARCH_NORMAL", "search_normal.png", "58x26 PNG",
       "ControlBar search button, normal look", lambda: pill_button(58, 26, g_search, "搜索", "normal"))
    cb("ART_SEARCH_HOVER", "search_hover.png", "58x26 PNG",
       "ControlBar search button, hover and pressed look", lambda: pill_button(58, 26, g_search, "搜索", "hover"))

    # ControlBar image buttons (two pictures each: normal, and hover/pressed)
    pairs = [
        ("ART_DOWNLOAD", "download", (56, 26), "ControlBar 音量按钮4: download the playing file",
         lambda lk: pill_button(56, 26, g_download, "下载", lk)),
        ("ART_DOWNLOAD_FOLDER", "download_folder", (56, 26), "ControlBar 音量按钮3: open the download folder",
         lambda lk: pill_button(56, 26, g_folder, "目录", lk)),
        ("ART_PREVIOUS", "previous", (26, 26), "ControlBar 音量按钮5: previous item of the BT list",
         lambda lk: glyph_button(26, 26, g_previous, lk)),
        ("ART_NEXT", "next", (26, 26), "ControlBar 音量按钮2: next item of the BT list",
         lambda lk: glyph_button(26, 26, g_next, lk)),
        ("ART_MUTE", "mute", (22, 15), "ControlBar 音量按钮: mute (shows the sound on)",
         lambda lk: glyph_button(22, 15, g_volume, lk, backdrop="none")),
        ("ART_UNMUTE", "unmute", (12, 12),
         "ControlBar 音量按钮1: un-mute (shows the sound off; opaque, covers the mute glyph)",
         lambda lk: muted_overlay(lk)),
    ]
    for res, base, (w, h), role, fn in pairs:
        for look in ("normal", "hover"):
            fname = "%s_%s.png" % (base, look)
            cb("%s_%s" % (res, look.upper()), fname, "%dx%d PNG" % (w, h),
               "%s, %s look" % (role, "normal" if look == "normal" else "hover and pressed"),
               (lambda f, lk: lambda: f(lk))(fn, look))

    cb("ART_SEEK_KNOB", "seek_knob.png", "12x12 PNG", "ControlBar seek bar knob", lambda: knob(12))
    cb("ART_VOLUME_TRACK", "volume_track.png", "100x30 PNG",
       "ControlBar 音量滑块条: volume slider track", volume_track)
    cb("ART_VOLUME_FILLED", "volume_filled.png", "100x30 PNG",
       "ControlBar 音量滑块条: volume slider filled part", volume_filled)
    cb("ART_VOLUME_KNOB", "volume_knob.png", "12x12 PNG", "ControlBar 音量滑块条: volume slider knob",
       lambda: knob(12))

    # TitleBar
    for base, fn, close in (("close", g_close, True), ("maximise", g_maximise, False),
                            ("restore", g_restore, False), ("minimise", g_minimise, False)):
        for look in ("normal", "hover", "pressed"):
            cb("ART_%s_%s" % (base.upper(), look.upper()), "%s_%s.png" % (base, look), "30x26 PNG",
               "TitleBar %s button, %s look" % (base, look),
               (lambda f, lk, c: lambda: title_button(f, lk, c))(fn, look, close))
    cb("ART_TITLE_BAR", "title_bar.png", "1032x32 PNG", "TitleBar 动画框1: the bar's surface", title_bar)
    cb("ART_TITLE_EMBLEM", "title_emblem.png", "136x56 PNG",
       "TitleBar 动画物体2: the emblem at the bar's left (placed at 2,-2)", title_emblem)

    # PlayListPanel
    def jp(res, fname, size, role, fn, q=92):
        add(res, fname, size, role, lambda: save_jpeg(fn(), fname, q))

    for res, base, (w, h), label, role in (
            ("ART_TAB_BT_LIST", "tab_bt_list", (57, 32), "BT列表", "PlayListPanel 播放队列按钮: BT list tab"),
            ("ART_TAB_LOCAL_LIST", "tab_local_list", (57, 32), "本地列表",
             "PlayListPanel 历史记录按钮1: local list tab"),
            ("ART_TAB_DOWNLOADED", "tab_downloaded", (57, 30), "已下载",
             "PlayListPanel 历史记录按钮: downloaded list tab")):
        for look in ("normal", "active"):
            jp("%s_%s" % (res, look.upper()), "%s_%s.jpg" % (base, look), "%dx%d JPEG" % (w, h),
               "%s, %s look%s" % (role, look, "" if look == "normal" else " (hover and pressed)"),
               (lambda w_, h_, lb, lk: lambda: tab(w_, h_, lb, lk))(w, h, label, look))
    jp("ART_TAB_SPARE", "tab_spare.jpg", "57x32 JPEG",
       "PlayListPanel 历史记录按钮2: the empty tab slot at the right (both pictures)",
       lambda: tab(57, 32, "", "normal"))
    cb("ART_LIST_SLIDER_TRACK", "list_slider_track.png", "12x450 PNG",
       "PlayListPanel 多功能条1: vertical slider track", list_slider_track)
    cb("ART_LIST_SLIDER_KNOB", "list_slider_knob.png", "12x40 PNG",
       "PlayListPanel 多功能条1: vertical slider knob", list_slider_knob)

    # OpenMenuPanel
    for res, base, fn, label, role in (
            ("ART_MENU_OPEN_FILE", "menu_open_file", g_open_file, "打开文件", "OpenMenuPanel 打开文件夹按钮1: open a media file"),
            ("ART_MENU_ADD_FOLDER", "menu_add_folder", g_add_folder, "添加文件夹", "OpenMenuPanel 打开文件夹按钮: add a folder"),
            ("ART_MENU_TORRENT", "menu_torrent", g_torrent, "打开BT种子", "OpenMenuPanel 打开BT文件按钮: open a torrent"),
            ("ART_MENU_OPEN_URL", "menu_open_url", g_globe, "打开网络地址", "OpenMenuPanel 打开连接按钮: open an address"),
            ("ART_MENU_MAGNET", "menu_magnet", g_magnet, "打开磁力链接", "OpenMenuPanel 打开连接按钮1: open a magnet link")):
        for look in ("normal", "hover"):
            jp("%s_%s" % (res, look.upper()), "%s_%s.jpg" % (base, look), "201x37 JPEG",
               "%s, %s look" % (role, "normal" if look == "normal" else "hover and pressed"),
               (lambda f, lb, lk: lambda: menu_button(f, lb, lk))(fn, label, look))

    # PictureSettingsWindow
    for res, base, fn, role in (
            ("ART_BRIGHTNESS_ICON", "brightness_icon", g_brightness, "PictureSettingsWindow 图形按钮1: brightness icon"),
            ("ART_CONTRAST_ICON", "contrast_icon", g_contrast, "PictureSettingsWindow 图形按钮2: contrast icon"),
            ("ART_HUE_ICON", "hue_icon", None, "PictureSettingsWindow 图形按钮3: hue icon"),
            ("ART_SATURATION_ICON", "saturation_icon", g_saturation,
             "PictureSettingsWindow 图形按钮4: saturation icon")):
        for look in ("normal", "hover"):
            make = (lambda lk: lambda: hue_icon(lk))(look) if fn is None else \
                (lambda f, lk: lambda: icon_16(f, lk))(fn, look)
            cb("%s_%s" % (res, look.upper()), "%s_%s.png" % (base, look), "16x16 PNG",
               "%s, %s look" % (role, "normal" if look == "normal" else "hover and pressed"), make)
    cb("ART_PICTURE_SLIDER_TRACK", "picture_slider_track.png", "187x10 PNG",
       "PictureSettingsWindow 亮度条3, 对比度条2, 色相条4, 饱和度条: slider track", picture_slider_track)
    cb("ART_PICTURE_SLIDER_KNOB", "picture_slider_knob.png", "10x10 PNG",
       "PictureSettingsWindow sliders: slider knob", lambda: knob(10))
    for res, fname, checked, hovered, role in (
            ("ART_CHECK_BOX_UNCHECKED", "check_box_unchecked.png", False, False, "unchecked"),
            ("ART_CHECK_BOX_UNCHECKED_HOVER", "check_box_unchecked_hover.png", False, True, "unchecked, hovered"),
            ("ART_CHECK_BOX_CHECKED", "check_box_checked.png", True, False, "checked"),
            ("ART_CHECK_BOX_CHECKED_HOVER", "check_box_checked_hover.png", True, True, "checked, hovered")):
        cb(res, fname, "14x14 PNG", "PictureSettingsWindow check boxes: %s" % role,
           (lambda c, hv: lambda: check_box(c, hv))(checked, hovered))

    # Skinned dialog windows
    add("ART_DIALOG_SKIN", "dialog_skin.jpg", "1000x500 JPEG",
        "skin picture of TorrentWindow, SearchWindow, OpenUrlWindow, MessageOwnerWindow and the message "
        "boxes (stretched over the client area); also MessageOwnerWindow's background",
        lambda: save_jpeg(dialog_skin(), "dialog_skin.jpg", 85))
    add("ART_URL_WINDOW_BACKGROUND", "url_window_background.bmp", "1400x749 BMP, 32 bpp bottom-up",
        "OpenUrlWindow background picture", lambda: save_bmp32(url_window_background(), "url_window_background.bmp"))


def muted_overlay(look):
    w = h = 12
    img = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    m = shape_mask(w, h, g_muted)
    fill_with(img, m, solid(w, h, GLYPH if look == "normal" else WHITE))
    return img


# Names that stand for another resource: (name, the resource it names, comment)
ALIASES = [
    ("ART_MESSAGE_OWNER_BACKGROUND", "ART_DIALOG_SKIN",
     "MessageOwnerWindow background picture: the dialog skin picture"),
]


def write_rc_and_header():
    rc = ["// Pictures of the player, written by make_art.py beside them. Do not edit by hand.",
          "", "// The names are those of player_art.h.", "",
          'ART_WINDOW_ICON ICON "window_icon.ico"',
          "// The icon the skin draws in skinned captions (the skin looks for icon resource 129).",
          '129 ICON "window_icon.ico"', ""]
    hd = ["// Resource names of the player's pictures (RCDATA resources of player_art.rc; the",
          "// window icon is also an ICON resource under the same name). Written by make_art.py.",
          "#pragma once", ""]
    width = max(len(r) for r, *_ in ART) + 1
    for res, fname, describe, role, _ in ART:
        rc.append('%-*s RCDATA "%s"' % (width, res, fname))
        hd.append("// %s: %s." % (describe, role))
        hd.append('#define %s "%s"' % (res, res))
    for name, target, comment in ALIASES:
        hd.append("// %s." % comment)
        hd.append('#define %s "%s"' % (name, target))
    with open(os.path.join(HERE, "player_art.rc"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(rc) + "\n")
    with open(os.path.join(HERE, "player_art.h"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(hd) + "\n")


def main():
    build_table()
    for _, _, _, _, make in ART:
        make()
    write_rc_and_header()
    print("%d pictures written to %s" % (len(ART), HERE))


if __name__ == "__main__":
    sys.exit(main())
