#!/usr/bin/env python3
"""Writes each person's pin-up, the standing picture the character screens show:

  person/<Name>/pinup.png      192 x 240, a front view on a clear background
  person/<Name>/face.png       80 x 70, the pin-up's head and shoulders, for the small cells

The picture is drawn from the person's own look in generate_sample_fighter.py (LOOKS): its skin,
hair colour and hair's shape, eyes, outfit colours and cut (skirt, coat tails, tabard, gown or
sheer overskirt, bare or clad arms and legs, shoulder caps, broad or narrow trunk), so the
pin-up and the fighter on the field are the same person at a glance. The shapes are stacked back
to front and each pixel takes the front-most shape over it, with a soft light from the upper left.

usage: generate_pinups.py [--assets DIR]   (default: the repository's assets/)
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_sample_fighter import LOOKS  # noqa: E402
from png_writer import write_png  # noqa: E402

W, H = 192, 240
# The figure is drawn about x = 80; the canvas centres it.
X_SHIFT = 16
# The face cell: the head and shoulders at the size of the main menu's party cells.
FACE_X, FACE_Y, FACE_W, FACE_H = 56, 0, 80, 70


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def trapezoid(y0, y1, half0, half1, cx=80.0):
    def inside(x, y):
        if not y0 <= y <= y1:
            return False
        t = (y - y0) / float(y1 - y0)
        return abs(x - cx) <= half0 + (half1 - half0) * t
    return inside


def triangle(a, b, c):
    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])

    def inside(x, y):
        p = (x, y)
        d1, d2, d3 = side(p, a, b), side(p, b, c), side(p, c, a)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside


def shapes(lk):
    """The look's shapes, back to front, each (inside(x, y), (r, g, b), alpha)."""
    out = []

    def add(inside, colour, alpha=255):
        if colour is not None:
            out.append((inside, colour, alpha))

    sleeve = lk.sleeve or lk.shirt
    forearm = lk.forearm or lk.skin
    thigh = lk.thigh or lk.pants
    hips = lk.hips or lk.pants
    broad = lk.broad
    # Hair that falls behind the body.
    if lk.hair_style == "long":
        add(rect(56, 36, 104, 128), lk.hair)
    if lk.hair_style == "ponytail":
        add(ellipse(108, 70, 12, 40), lk.hair)
    if lk.hair_style == "twintails":
        add(ellipse(50, 80, 11, 38), lk.hair)
        add(ellipse(110, 80, 11, 38), lk.hair)
    # Legs and boots.
    for x0 in (60, 84):
        add(rect(x0, 138, x0 + 16, 206), thigh)
        add(rect(x0 - 1, 196, x0 + 17, 228), lk.boot)
        add(rect(x0 - 1, 196, x0 + 17, 202), lk.boot_cuff)
        add(rect(x0 - 2, 226, x0 + 20, 232), lk.sole)
    if lk.long_skirt == "gown":
        add(trapezoid(118, 226, 24 * broad, 46), lk.long_skirt_colour)
        add(trapezoid(220, 226, 45, 46), lk.long_skirt_hem)
    # Hips, belt and the trunk.
    add(rect(80 - 22 * broad, 116, 80 + 22 * broad, 142), hips)
    add(trapezoid(68, 120, 28 * broad, 22 * broad), lk.shirt)
    add(rect(77, 70, 83, 118), lk.shirt_mark)
    add(rect(80 - 23 * broad, 114, 80 + 23 * broad, 121), lk.belt)
    add(rect(76, 114, 84, 121), lk.buckle)
    if lk.skirt == "pleated":
        add(trapezoid(120, 160, 24 * broad, 34), lk.skirt_colour)
        for dx in (-18, -6, 6, 18):
            add(triangle((80 + dx, 130), (76 + dx * 1.3, 160), (84 + dx * 1.3, 160)), lk.skirt_pleat)
    elif lk.skirt == "coat":
        add(trapezoid(118, 196, 26 * broad, 36), lk.skirt_colour)
        add(rect(77, 118, 83, 196), lk.skirt_pleat)
        add(rect(70, 124, 90, 196), thigh if lk.thigh else lk.pants)
    elif lk.skirt == "tabard":
        add(trapezoid(118, 184, 14, 16), lk.skirt_colour)
        add(rect(78, 118, 82, 184), lk.skirt_pleat)
    if lk.long_skirt == "sheer":
        add(trapezoid(118, 222, 24 * broad, 44), lk.long_skirt_colour, 110)
        add(trapezoid(216, 222, 43, 44), lk.long_skirt_hem, 150)
    # Arms, in front of the trunk's sides.
    for side in (-1, 1):
        sx = 80 + side * (30 * broad)
        add(rect(sx - 7, 72, sx + 7, 108), sleeve)
        add(rect(sx - 6, 106, sx + 6, 136), forearm)
        add(ellipse(sx, 142, 8, 9), lk.glove if lk.glove else lk.skin)
        add(ellipse(sx, 76, lk.pad_radius / 4.0, lk.pad_radius / 5.0), lk.shoulder_pad)
    add(rect(74, 58, 86, 72), lk.skin)
    add(trapezoid(66, 74, 8, 14), lk.collar)
    # The head, the hair over it, the face.
    if lk.hair_style == "buns":
        add(ellipse(60, 20, 10, 10), lk.hair)
        add(ellipse(100, 20, 10, 10), lk.hair)
    if lk.hair_style == "crest":
        add(ellipse(80, 10, 8, 16), lk.hair)
    if lk.hair_style == "spiky":
        for tip in ((58, 6), (70, 0), (82, -2), (94, 0), (106, 8)):
            add(triangle((tip[0] - 12, 30), (tip[0] + 10, 30), tip), lk.hair)
    add(ellipse(80, 42, 20, 24), lk.skin)
    add(lambda x, y: ellipse(80, 36, 23, 20)(x, y) and y < 34, lk.hair)
    if lk.hair_style in ("bob", "long", "twintails"):
        add(rect(57, 30, 63, 64 if lk.hair_style == "bob" else 72), lk.hair)
        add(rect(97, 30, 103, 64 if lk.hair_style == "bob" else 72), lk.hair)
    add(rect(58, 27, 102, 32), lk.band)
    for ex in (72, 88):
        add(ellipse(ex, 45, 4.5, 5.5), (250, 250, 252))
        add(ellipse(ex, 46, 3.0, 4.0), lk.iris)
        add(ellipse(ex, 46.5, 1.5, 2.0), lk.eye)
        add(rect(ex - 5, 37, ex + 5, 38.5), lk.brow)
    add(ellipse(80, 57, 4.5, 1.6), lk.lip)
    return out


def shade(colour, light):
    return tuple(max(0, min(255, int(c * light))) for c in colour)


def picture(lk):
    layers = shapes(lk)
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            r = g = b = a = 0.0
            # Samples the pixel's middle; the light falls from the upper left.
            px, py = x + 0.5 - X_SHIFT, y + 0.5
            light = 1.08 - 0.22 * (x / W) - 0.10 * (y / H)
            for inside, colour, alpha in layers:
                if not inside(px, py):
                    continue
                c = shade(colour, light)
                k = alpha / 255.0
                r, g, b = r * (1 - k) + c[0] * k, g * (1 - k) + c[1] * k, b * (1 - k) + c[2] * k
                a = a + (255 - a) * k
            row.append((int(r), int(g), int(b), int(a)))
        rows.append(row)
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "assets"))
    args = parser.parse_args()
    for lk in LOOKS:
        path = os.path.join(args.assets, "person", lk.name, "pinup.png")
        rows = picture(lk)
        write_png(path, W, H, rows)
        face = [row[FACE_X:FACE_X + FACE_W] for row in rows[FACE_Y:FACE_Y + FACE_H]]
        write_png(os.path.join(args.assets, "person", lk.name, "face.png"), FACE_W, FACE_H, face)
        print(path)


if __name__ == "__main__":
    main()
