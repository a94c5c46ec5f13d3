#!/usr/bin/env python3
"""Writes the game's sample interface graphics into assets/graphic/.

  shade.png, shade_sec.txt   the shadow drawn under fighters and particles: a soft dark
                             ellipse, pivoted at its middle so that it sits centred under them
  figures.png, figures_sec.txt
                             the digits of the damage popups, warm yellow to red, one section
                             "figure_0" .. "figure_9" a digit, each pivoted at its middle
  figures_heal.png, figures_heal_sec.txt
                             the same digits in greens, for the heal popups

and into assets/icon/:

  vopfight.png               the desktop window's icon, 64 x 64: a four-pointed golden spark
                             over a red ring on a rounded night-blue square

The digits come from a 5 x 7 pixel font of this script's own, blown up and outlined in a dark
shade of their colour so that they read over any stage.

Everything is drawn here from formulas; running it again gives the same files.

Usage: generate_sample_graphics.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png, write_text  # noqa: E402

SHADE_WIDTH = 64
SHADE_HEIGHT = 20
SHADE_MAX_ALPHA = 120


def shade_rows():
    rows = []
    cx = (SHADE_WIDTH - 1) / 2.0
    cy = (SHADE_HEIGHT - 1) / 2.0
    for y in range(SHADE_HEIGHT):
        row = []
        for x in range(SHADE_WIDTH):
            # Distance from the middle in ellipse units: 0 at the centre, 1 on the rim.
            d = ((x - cx) / (SHADE_WIDTH / 2.0)) ** 2 + ((y - cy) / (SHADE_HEIGHT / 2.0)) ** 2
            alpha = 0 if d >= 1.0 else int(round(SHADE_MAX_ALPHA * (1.0 - d) ** 0.7))
            row.append((0, 0, 0, alpha))
        rows.append(row)
    return rows


# The digits 0..9, five pixels wide and seven high ("#" is ink).
DIGIT_FONT = [
    [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    [" ### ", "#   #", "    #", "  ## ", "    #", "#   #", " ### "],
    ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
]
FONT_WIDTH = 5
FONT_HEIGHT = 7
# Each font pixel becomes a square of this many sheet pixels.
DIGIT_SCALE = 4
# The dark rim around the ink, in sheet pixels.
DIGIT_OUTLINE = 2
DIGIT_MARGIN = DIGIT_OUTLINE + 1
DIGIT_WIDTH = FONT_WIDTH * DIGIT_SCALE + 2 * DIGIT_MARGIN
DIGIT_HEIGHT = FONT_HEIGHT * DIGIT_SCALE + 2 * DIGIT_MARGIN
# The ink's colour at the top and at the bottom of a digit, and the rim's colour.
DAMAGE_COLOURS = ((255, 236, 96), (232, 72, 24), (72, 16, 0))
HEAL_COLOURS = ((200, 255, 160), (40, 184, 64), (0, 56, 16))


def digit_sheet_rows(colours):
    """The ten digits side by side, 0 at the left, on a transparent ground."""
    top, bottom, rim = colours
    ink = [[False] * (10 * DIGIT_WIDTH) for _ in range(DIGIT_HEIGHT)]
    for digit, glyph in enumerate(DIGIT_FONT):
        for gy, line in enumerate(glyph):
            for gx, mark in enumerate(line):
                if mark != "#":
                    continue
                for y in range(DIGIT_SCALE):
                    for x in range(DIGIT_SCALE):
                        ink[DIGIT_MARGIN + gy * DIGIT_SCALE + y][digit * DIGIT_WIDTH + DIGIT_MARGIN +
                                                                 gx * DIGIT_SCALE + x] = True
    rows = []
    for y in range(DIGIT_HEIGHT):
        # The ink shades from the top colour to the bottom one down the digit.
        t = (y - DIGIT_MARGIN) / float(FONT_HEIGHT * DIGIT_SCALE - 1)
        t = min(1.0, max(0.0, t))
        shade = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
        row = []
        for x in range(10 * DIGIT_WIDTH):
            if ink[y][x]:
                row.append(shade + (255,))
                continue
            # The rim: every pixel within the outline's reach of ink (a square reach), inside
            # the digit's own cell so that no digit bleeds into its neighbour's section.
            cell = x // DIGIT_WIDTH
            near = any(
                ink[yy][xx]
                for yy in range(max(0, y - DIGIT_OUTLINE), min(DIGIT_HEIGHT, y + DIGIT_OUTLINE + 1))
                for xx in range(max(cell * DIGIT_WIDTH, x - DIGIT_OUTLINE),
                                min((cell + 1) * DIGIT_WIDTH, x + DIGIT_OUTLINE + 1)))
            row.append(rim + (255,) if near else (0, 0, 0, 0))
        rows.append(row)
    return rows


def write_digit_sheet(folder, name, colours):
    write_png(os.path.join(folder, name + ".png"), 10 * DIGIT_WIDTH, DIGIT_HEIGHT, digit_sheet_rows(colours))
    # One section a digit, pivoted at its middle, top up; the first line's is the main one.
    mid_x, mid_y = DIGIT_WIDTH // 2, DIGIT_HEIGHT // 2
    lines = [
        "figure_%d: %d, 0, %d, %d, %d, %d, %d, %d" %
        (d, d * DIGIT_WIDTH, DIGIT_WIDTH, DIGIT_HEIGHT, mid_x, mid_y, mid_x, mid_y - 1) for d in range(10)
    ]
    write_text(os.path.join(folder, name + "_sec.txt"), "\n".join(lines))


ICON_SIZE = 64
ICON_SUPERSAMPLE = 4


def icon_colour(x, y):
    """The icon at a point of it, x and y from -1 to 1 (y down); None outside its square."""
    # A square with rounded corners.
    r = 0.3
    qx, qy = max(abs(x) - (1 - r), 0.0), max(abs(y) - (1 - r), 0.0)
    if qx * qx + qy * qy > r * r:
        return None
    d = math.hypot(x, y)
    # The spark: bright along the axes, tapering to its four points.
    spark = max(0.0, 1.0 - abs(x * y) * 14.0 - d * 0.95)
    if spark > 0.05:
        t = min(1.0, spark * 2.2)
        return tuple(int(round(a + (b - a) * t)) for a, b in zip((255, 170, 40), (255, 250, 215))) + (255,)
    if 0.52 <= d <= 0.7:
        return (220, 56, 40, 255)
    t = (y + 1.0) / 2.0
    return tuple(int(round(a + (b - a) * t)) for a, b in zip((44, 58, 120), (18, 22, 52))) + (255,)


def icon_rows():
    rows = []
    n = ICON_SUPERSAMPLE
    for py in range(ICON_SIZE):
        row = []
        for px in range(ICON_SIZE):
            samples = []
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / ICON_SIZE * 2.0 - 1.0
                    y = (py + (sy + 0.5) / n) / ICON_SIZE * 2.0 - 1.0
                    samples.append(icon_colour(x, y))
            inked = [c for c in samples if c is not None]
            if not inked:
                row.append((0, 0, 0, 0))
                continue
            row.append(tuple(sum(c[i] for c in inked) // len(inked) for i in range(3)) +
                       (255 * len(inked) // len(samples),))
        rows.append(row)
    return rows


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample interface graphics.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    args = parser.parse_args()
    folder = os.path.join(args.assets, "graphic")
    write_png(os.path.join(folder, "shade.png"), SHADE_WIDTH, SHADE_HEIGHT, shade_rows())
    # key: indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY; the pivot in the middle, top up.
    mid_x, mid_y = SHADE_WIDTH // 2, SHADE_HEIGHT // 2
    write_text(os.path.join(folder, "shade_sec.txt"),
               "main: 0, 0, %d, %d, %d, %d, %d, %d" % (SHADE_WIDTH, SHADE_HEIGHT, mid_x, mid_y, mid_x, mid_y - 1))
    write_digit_sheet(folder, "figures", DAMAGE_COLOURS)
    write_digit_sheet(folder, "figures_heal", HEAL_COLOURS)
    write_png(os.path.join(args.assets, "icon", "vopfight.png"), ICON_SIZE, ICON_SIZE, icon_rows())
    print("generate_sample_graphics: wrote %s and the window icon" % folder)


if __name__ == "__main__":
    main()
