#!/usr/bin/python3
"""Draws the updater's skin picture and writes it beside this script as updater_skin.jpg
(922 x 472), in the look of the player's pictures (player/shell/art/make_art.py, whose helpers it
uses), with the updater's green accent. updater_art.rc names it.

Run with Debian's python3 and python3-pil:  python3 updater/art/make_updater_art.py
The output is the same on every run.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "player", "shell", "art"))
import make_art as art  # noqa: E402

GREEN = (81, 174, 81)       # the updater's theme colour
GREEN_DEEP = (22, 74, 52)


def updater_skin():
    w, h = 922, 472
    img = art.vertical_gradient(w, h, (24, 34, 38), (10, 13, 16))
    img.alpha_composite(art.radial(w, h, 110, 16, 600, 320, GREEN_DEEP, 110, 0.9))
    img.alpha_composite(art.radial(w, h, 150, 30, 260, 150, GREEN, 36, 1.0))
    img.alpha_composite(art.radial(w, h, 820, 450, 400, 230, (16, 50, 70), 50, 1.0))
    # a faint diagonal sheen
    sheen = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(sheen)
    d.polygon([(520, 0), (650, 0), (350, h), (220, h)], fill=10)
    sheen = sheen.filter(ImageFilter.GaussianBlur(40))
    layer = Image.new("RGBA", (w, h), (170, 230, 190, 0))
    layer.putalpha(sheen)
    img.alpha_composite(layer)
    return art.dither(img, 2, 211)


def main():
    updater_skin().save(os.path.join(HERE, "updater_skin.jpg"), quality=92, optimize=True)


if __name__ == "__main__":
    main()
