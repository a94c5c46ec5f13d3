#!/usr/bin/env python3
"""Writes the game's sample effects into assets/aura/.

  particleImage/50/spark.png, spark_sec.txt   a four-pointed yellow-white spark, stored at half
                                              size (the folder is its scale in percent)
  particleImage/100/dust.png, dust_sec.txt    a soft grey puff, stored at full size
  effect/HIT_SPARK.txt                        a spark that flares and fades where a blow lands,
                                              then a short pause, then dust that bounces away
  effect/DUST.txt                             a puff of dust that rises and fades
  particleImage/50/frost.png, frost_sec.txt   a pale blue six-pointed crystal, at half size
  effect/FREEZE.txt                           frost that grips a struck fighter: the crystal
                                              swells, holds and melts away

Everything is drawn here from formulas; running it again gives the same files.

Usage: generate_sample_effects.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png  # noqa: E402

# Sizes in stored pixels; a particle is drawn at (world units of the image) / 8 on the 900 x 500
# screen, so the spark (128 at half size: 256 world units) shows about 32 units wide, the dust
# puff about 20: big enough to see beside a fighter some 200 units tall.
SPARK_SIZE = 128
DUST_SIZE = 160

EFFECTS = {
    "HIT_SPARK.txt": """A spark where a blow lands: it flares, fades, and throws up a little dust.
=== p|SPARK@se_damage_normal_bend_back|$spark*2; effector: linear, aura, zo, 0.5, 1.5, 2
-andthen- $spark*6; effector: linear, aura, al, 1, 0, 6; label: fade
=== s|pause|2
=== p|DUST|$dust*8; mover: bound, 0.5; mover: front_accel, 0.05, 0, 8; effector: linear, aura, al, 1, 0, 8
""",
    "DUST.txt": """A puff of dust that rises and fades.
=== p|PUFF|$dust*10; mover: up_linear, 0.05; effector: linear, aura, al, 0.8, 0, 10
""",
    "FREEZE.txt": """Frost gripping a struck fighter: the crystal swells, holds, then melts away.
=== p|FROST|$frost*3; effector: linear, aura, zo, 0.4, 1.2, 3
-andthen- $frost*12
-andthen- $frost*8; effector: linear, aura, al, 1, 0, 8; label: melt
""",
}


def spark_rows():
    rows = []
    c = (SPARK_SIZE - 1) / 2.0
    for y in range(SPARK_SIZE):
        row = []
        for x in range(SPARK_SIZE):
            dx, dy = abs(x - c) / c, abs(y - c) / c
            # A star of four points: bright along the axes, falling off towards the corners.
            v = max(0.0, 1.0 - (dx * dy) * 12.0 - math.hypot(dx, dy) * 0.8)
            alpha = int(round(255 * min(1.0, v * 1.6)))
            row.append((255, 240, int(120 + 135 * v), alpha))
        rows.append(row)
    return rows


def dust_rows():
    rows = []
    c = (DUST_SIZE - 1) / 2.0
    for y in range(DUST_SIZE):
        row = []
        for x in range(DUST_SIZE):
            d = math.hypot(x - c, y - c) / c
            alpha = 0 if d >= 1.0 else int(round(160 * (1.0 - d) ** 1.5))
            row.append((170, 160, 150, alpha))
        rows.append(row)
    return rows


FROST_SIZE = 128


def frost_rows():
    rows = []
    c = (FROST_SIZE - 1) / 2.0
    for y in range(FROST_SIZE):
        row = []
        for x in range(FROST_SIZE):
            dx, dy = (x - c) / c, (y - c) / c
            r = math.hypot(dx, dy)
            # Six arms: bright where the angle is near a multiple of 60 degrees, fading outwards.
            arm = abs(math.cos(3.0 * math.atan2(dy, dx)))
            v = max(0.0, (arm ** 8) * (1.0 - r) * 1.4 + max(0.0, 0.35 - r))
            alpha = int(round(255 * min(1.0, v * 1.5)))
            v = min(1.0, v)
            row.append((int(180 + 60 * v), int(220 + 35 * v), 255, alpha))
        rows.append(row)
    return rows


def write_sec(path, size, percent):
    # The side file describes the image at full scale: the loader multiplies its numbers by the
    # folder's scale to find the pixels of the stored (shrunk) image.
    size = size * 100 // percent
    mid = size // 2
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        # key: indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY; the pivot in the middle.
        f.write("main: 0, 0, %d, %d, %d, %d, %d, %d" % (size, size, mid, mid, mid, mid - 1))


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample effects.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    args = parser.parse_args()
    aura = os.path.join(args.assets, "aura")
    for folder, name, size, rows in (("50", "spark", SPARK_SIZE, spark_rows()),
                                     ("100", "dust", DUST_SIZE, dust_rows()),
                                     ("50", "frost", FROST_SIZE, frost_rows())):
        out = os.path.join(aura, "particleImage", folder)
        os.makedirs(out, exist_ok=True)
        write_png(os.path.join(out, name + ".png"), size, size, rows)
        write_sec(os.path.join(out, name + "_sec.txt"), size, int(folder))
    effects = os.path.join(aura, "effect")
    os.makedirs(effects, exist_ok=True)
    for name, text in EFFECTS.items():
        with open(os.path.join(effects, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print("generate_sample_effects: wrote %s" % aura)


if __name__ == "__main__":
    main()
