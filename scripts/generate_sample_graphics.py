#!/usr/bin/env python3
"""Writes the game's sample interface graphics into assets/graphic/.

  shade.png, shade_sec.txt   the shadow drawn under fighters and particles: a soft dark
                             ellipse, pivoted at its middle so that it sits centred under them

Everything is drawn here from formulas; running it again gives the same files.

Usage: generate_sample_graphics.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png  # noqa: E402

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


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample interface graphics.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    args = parser.parse_args()
    folder = os.path.join(args.assets, "graphic")
    write_png(os.path.join(folder, "shade.png"), SHADE_WIDTH, SHADE_HEIGHT, shade_rows())
    # key: indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY; the pivot in the middle, top up.
    mid_x, mid_y = SHADE_WIDTH // 2, SHADE_HEIGHT // 2
    with open(os.path.join(folder, "shade_sec.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("main: 0, 0, %d, %d, %d, %d, %d, %d" % (SHADE_WIDTH, SHADE_HEIGHT, mid_x, mid_y, mid_x, mid_y - 1))
    print("generate_sample_graphics: wrote %s" % folder)


if __name__ == "__main__":
    main()
