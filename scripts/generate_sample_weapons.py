#!/usr/bin/env python3
"""Writes the sample fighter's weapon images: the part drawn in the hand while an action's
weapon flag names it.

  person/<Name>/bodyParts/Weapon_sec.txt the section file both hands share (the left hand's
                                         pictures are the right's mirrored): line 1 the sheet,
                                         then one view a line, "azi,0#TYPE:..." per weapon type
  person/<Name>/bodyParts/25/weapon.png  the sheet at 25 percent: one row of eight views
                                         (every 45 degrees of azimuth) per weapon type

Every person (the looks of generate_sample_fighter.py) holds the same weapons.

The types are the texts the weapon flags carry: AQUARING_STICK, LARGE_WHIP, CROSS, TRIDENT
(the same swing's weapon in the two languages), DARK_SWORD, FLAME_SWORD, THUNDER_SWORD,
HOLY_SWORD and SMALL_WHIP. Each picture stands on its grip, the pivot, with the weapon pointing
up along the part's bone (from the fingertip to the weapon tip). A flat blade seen edge on
(azimuth 90) is drawn narrow; round shafts keep their width.

Everything is drawn here from formulas; running it again gives the same bytes.

Usage: generate_sample_weapons.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png  # noqa: E402
from generate_sample_fighter import LOOKS  # noqa: E402

SCALE_PERCENT = 25
UNIT = 100 // SCALE_PERCENT  # full-scale units per sheet pixel
SUPERSAMPLE = 3
VIEWS = [-135, -90, -45, 0, 45, 90, 135, 180]
# A cell at full scale; the grip sits near its foot, in the middle.
CELL_W, CELL_H = 160, 520
PIVOT_X, PIVOT_Y = 80, 480
BONE = 150  # the weapon part's length in every body size


def shade(color, light):
    return tuple(max(0, min(255, int(c * light))) for c in color)


def blade(color, length, half_width, guard_color=(120, 90, 40), tip=60, flat=True, glow=None):
    """A straight blade over a short grip and cross guard; u across, v up from the pivot."""

    def paint(u, v, squeeze):
        w = half_width * (max(squeeze, 0.2) if flat else 1.0)
        if -40 <= v < 0 and abs(u) <= 10:  # the grip
            return shade((80, 50, 30), 1.0)
        if 0 <= v < 14 and abs(u) <= 44:  # the guard
            return shade(guard_color, 1.0)
        if 14 <= v <= length:
            taper = 1.0 if v < length - tip else (length - v) / tip
            edge = w * taper
            if abs(u) <= edge:
                light = 0.75 + 0.35 * (1.0 - abs(u) / max(edge, 1.0))
                if glow and abs(u) <= edge * 0.35:
                    return shade(glow, 1.0)
                return shade(color, light)
        return None

    return paint


def shaft(color, length, radius, head):
    """A round shaft with a head drawn by head(u, v) near its top."""

    def paint(u, v, squeeze):
        h = head(u, v - length, squeeze)
        if h is not None:
            return h
        if -40 <= v <= length and abs(u) <= radius:
            return shade(color, 0.7 + 0.4 * (1.0 - abs(u) / radius))
        return None

    return paint


def ring_head(u, v, squeeze):
    r = math.hypot(u / max(squeeze, 0.3), v - 10)
    if 26 <= r <= 40:
        return shade((60, 150, 230), 1.0)
    return None


def cross_head(u, v, squeeze):
    if -40 <= v <= 40 and abs(u) <= 12:
        return shade((230, 200, 90), 1.0)
    if -6 <= v <= 10 and abs(u) <= 44 * max(squeeze, 0.3):
        return shade((230, 200, 90), 1.0)
    return None


def trident_head(u, v, squeeze):
    s = max(squeeze, 0.3)
    if -8 <= v <= 4 and abs(u) <= 46 * s:
        return shade((190, 200, 210), 1.0)
    for x in (-40 * s, 0.0, 40 * s):
        if 4 < v <= 52 - (8 if x else 0) and abs(u - x) <= 7:
            return shade((200, 210, 220), 1.1)
    return None


def whip(color, length, width):
    """A lash curling to one side as it rises."""

    def paint(u, v, squeeze):
        if -40 <= v < 20 and abs(u) <= 11:  # the handle
            return shade((70, 45, 30), 1.0)
        if 20 <= v <= length:
            t = (v - 20) / (length - 20)
            centre = 40 * math.sin(t * math.pi * 1.5) * max(squeeze, 0.3)
            if abs(u - centre) <= width * (1.0 - 0.6 * t):
                return shade(color, 0.8 + 0.3 * (1.0 - t))
        return None

    return paint


WEAPONS = [
    ("AQUARING_STICK", shaft((90, 170, 220), 360, 9, ring_head)),
    ("LARGE_WHIP", whip((120, 70, 40), 460, 10)),
    ("CROSS", shaft((200, 170, 80), 360, 9, cross_head)),
    ("TRIDENT", shaft((150, 160, 170), 360, 9, trident_head)),
    ("DARK_SWORD", blade((70, 40, 110), 420, 22, guard_color=(40, 30, 50), glow=(150, 60, 200))),
    ("FLAME_SWORD", blade((220, 80, 30), 400, 22, glow=(255, 210, 60))),
    ("THUNDER_SWORD", blade((230, 230, 120), 420, 12, tip=90, glow=(255, 255, 230))),
    ("HOLY_SWORD", blade((230, 235, 245), 440, 24, guard_color=(220, 190, 80), glow=(255, 250, 200))),
    ("SMALL_WHIP", whip((150, 90, 50), 320, 8)),
]


def pixel(paint, px, py, azimuth):
    squeeze = abs(math.cos(math.radians(azimuth)))
    hits = []
    for sy in range(SUPERSAMPLE):
        for sx in range(SUPERSAMPLE):
            fx = (px + (sx + 0.5) / SUPERSAMPLE) * UNIT
            fy = (py + (sy + 0.5) / SUPERSAMPLE) * UNIT
            c = paint(fx - PIVOT_X, PIVOT_Y - fy, squeeze)
            if c is not None:
                hits.append(c)
    if not hits:
        return (0, 0, 0, 0)
    n = len(hits)
    return (sum(c[0] for c in hits) // n, sum(c[1] for c in hits) // n, sum(c[2] for c in hits) // n,
            255 * n // (SUPERSAMPLE * SUPERSAMPLE))


def sheet():
    cw, ch = CELL_W // UNIT, CELL_H // UNIT
    rows = []
    for _, paint in WEAPONS:
        for py in range(ch):
            row = []
            for azimuth in VIEWS:
                row.extend(pixel(paint, px, py, azimuth) for px in range(cw))
            rows.append(row)
    return cw * len(VIEWS), ch * len(WEAPONS), rows


def section_text():
    lines = ["$IMG_ROOT/weapon.png"]
    for w, (name, _) in enumerate(WEAPONS):
        for i, azimuth in enumerate(VIEWS):
            # azi,ele#type:indX,indY,wid,hei,ctrX,ctrY,tpfX,tpfY at full scale; the top-fix point
            # at the bone's other end, straight above the grip.
            lines.append("%d,0#%s:%d,%d,%d,%d,%d,%d,%d,%d" % (azimuth, name, i * CELL_W, w * CELL_H, CELL_W, CELL_H,
                                                              PIVOT_X, PIVOT_Y, PIVOT_X, PIVOT_Y - BONE))
    return "\n".join(lines)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample fighter's weapon images.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    args = parser.parse_args()
    width, height, rows = sheet()
    text = section_text()
    for look in LOOKS:
        parts_root = os.path.join(args.assets, "person", look.name, "bodyParts")
        write_png(os.path.join(parts_root, str(SCALE_PERCENT), "weapon.png"), width, height, rows)
        write_text(os.path.join(parts_root, "Weapon_sec.txt"), text)
        print("generate_sample_weapons: wrote %d weapons under %s" % (len(WEAPONS), parts_root))


if __name__ == "__main__":
    main()
