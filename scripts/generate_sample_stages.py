#!/usr/bin/env python3
"""Writes the game's sample stage pictures with their side files into assets/stage/.

  stage/50/111.jpg             the first world's ice field (the stage every picture-less key
                               falls back to), 1400 x 925 pixels drawn at their own size
  stage/50/211.jpg             the second world's forest clearing, 1400 x 925
  stage/25/free_challenge.jpg  the free battle's and the challenge's dojo, 700 x 463 pixels
                               drawn at twice their size
  stage/25/6_fire.jpg          the seventh world's volcano, 700 x 463, drawn at twice the size
  each with its _def.txt       the walkable floor

Every picture covers 11200 x 7400 world units. Its floor, where fighters walk, is the band of
world depth 3700 to 4900 (the side file's corners, in units of 100 / percent world units): the
fight camera looks 2450 units above the depth of the fighter it follows, so it always sees
picture, also above a fighter at the top of a jump, and a band of 1200 keeps every standing
fighter's whole body (about 150 screen pixels) inside the 500-pixel-high screen wherever the
followed one stands.

Everything is drawn here from formulas and a fixed hash; running it again gives the same files.

Usage: generate_sample_stages.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jpeg_writer import write_jpeg  # noqa: E402

WORLD_WIDTH = 11200
WORLD_HEIGHT = 7400
# The walkable depth band; the picture's rows hold depth + 550 (the stage's bottom space).
FLOOR_NEAR = 3700
FLOOR_FAR = 4900
BOTTOM_SPACE = 550


def hash01(x, y, seed):
    """A fixed pseudo-random number in [0, 1) for a cell."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def clamp_pixel(c):
    return tuple(max(0, min(255, int(round(v)))) for v in c)


class Theme:
    def __init__(self, sky_top, sky_low, far, near_hill, floor_far, floor_near, line, seed):
        self.sky_top, self.sky_low = sky_top, sky_low
        self.far, self.near_hill = far, near_hill
        self.floor_far, self.floor_near = floor_far, floor_near
        self.line, self.seed = line, seed

    def decoration(self, u, v, horizon):
        """An extra colour over the hills for a point (u along the picture, v down it), or None."""
        return None


class Ice(Theme):
    def decoration(self, u, v, horizon):
        # Icebergs floating at the horizon: pale triangles with a shaded side.
        for i in range(6):
            cx = 0.08 + i * 0.17 + 0.03 * math.sin(i * 2.1)
            half = 0.035 + 0.02 * ((i * 7) % 3)
            top = horizon - 0.09 - 0.03 * (i % 2)
            if top < v < horizon and abs(u - cx) < half * (v - top) / (horizon - top):
                return (235, 245, 255) if u < cx else (170, 200, 230)
        return None


class Forest(Theme):
    def decoration(self, u, v, horizon):
        # A row of fir trees behind the clearing.
        for i in range(22):
            cx = i / 21.0 + 0.01 * math.sin(i * 1.7)
            height = 0.10 + 0.05 * hash01(i, 3, self.seed)
            top = horizon - height
            if top < v < horizon:
                width = 0.018 * (v - top) / height
                if abs(u - cx) < width:
                    shade = 0.75 + 0.25 * hash01(i, 5, self.seed)
                    return (30 * shade, 95 * shade, 45 * shade)
        return None


class Volcano(Theme):
    def decoration(self, u, v, horizon):
        # A volcano in the middle distance with a glowing crater and a lava stream.
        peak, base = horizon - 0.28, horizon
        cx = 0.55
        if peak < v < base:
            spread = 0.06 + 0.30 * (v - peak) / (base - peak)
            if abs(u - cx) < spread:
                if v < peak + 0.02:
                    return (255, 150, 40)
                lava = abs(u - (cx + 0.02 * math.sin(v * 40))) < 0.008
                return (240, 90, 20) if lava else (70, 35, 30)
        return None


class Dojo(Theme):
    def decoration(self, u, v, horizon):
        # Paper walls between dark pillars.
        if v < horizon:
            pillar = (u * 14) % 1.0 < 0.08
            beam = abs(v - horizon * 0.35) < 0.012 or abs(v - horizon + 0.01) < 0.01
            if pillar or beam:
                return (80, 50, 30)
            if v > horizon * 0.15:
                grid = (u * 56) % 1.0 < 0.05 or (v * 40) % 1.0 < 0.06
                return (200, 185, 150) if grid else (240, 232, 210)
        return None


THEMES = {
    "111": Ice((120, 170, 230), (215, 235, 250), (150, 180, 215), (200, 220, 240),
               (215, 230, 245), (250, 252, 255), (180, 205, 230), 11),
    "211": Forest((110, 180, 230), (200, 230, 220), (70, 120, 90), (60, 130, 70),
                  (110, 160, 80), (150, 190, 100), (90, 135, 65), 21),
    "6_fire": Volcano((40, 10, 20), (200, 70, 30), (90, 40, 40), (60, 30, 30),
                      (80, 45, 40), (130, 70, 50), (150, 40, 20), 61),
    "free_challenge": Dojo((90, 60, 40), (120, 90, 60), (110, 80, 55), (110, 80, 55),
                           (150, 105, 60), (200, 150, 90), (120, 80, 45), 99),
}


def draw(theme, width, height):
    world_per_pixel = WORLD_HEIGHT / height
    # The far edge of the floor in the picture (a fraction of its height), and the horizon a
    # little above it.
    floor_top = (FLOOR_NEAR + BOTTOM_SPACE) / WORLD_HEIGHT
    horizon = floor_top - 0.04
    rows = []
    for py in range(height):
        v = py / height
        row = []
        for px in range(width):
            u = px / width
            if v < horizon:
                colour = mix(theme.sky_top, theme.sky_low, v / horizon)
                ridge = horizon - 0.10 - 0.05 * math.sin(u * 9.0 + theme.seed) - 0.03 * math.sin(u * 23.0)
                hill = horizon - 0.04 - 0.03 * math.sin(u * 15.0 + theme.seed * 0.5)
                if v > ridge:
                    colour = theme.far
                if v > hill:
                    colour = theme.near_hill
                extra = theme.decoration(u, v, horizon)
                if extra is not None:
                    colour = extra
            else:
                depth = (v - horizon) / (1.0 - horizon)
                colour = mix(theme.floor_far, theme.floor_near, depth)
                # Lines across the floor, closer together into the distance.
                world_y = py * world_per_pixel - BOTTOM_SPACE
                band = math.sqrt(max(world_y, 1.0)) / 6.0
                if band % 1.0 < 0.06:
                    colour = mix(colour, theme.line, 0.8)
                # Grain: a little noise in 4 x 4 cells.
                grain = hash01(px // 4, py // 4, theme.seed) - 0.5
                colour = tuple(c + grain * 14 for c in colour)
            row.append(clamp_pixel(colour))
        rows.append(row)
    return rows


def side_file(percent):
    """The walkable corners in side-file units (100 / percent world units each)."""
    unit = 100.0 / percent

    def fmt(v):
        return ("%.2f" % (v / unit)).rstrip("0").rstrip(".")

    lt = (0, FLOOR_NEAR + BOTTOM_SPACE)
    rb = (WORLD_WIDTH - 1, FLOOR_FAR + BOTTOM_SPACE)
    return "LT : %s, %s\nRB : %s, %s\n" % (fmt(lt[0]), fmt(lt[1]), fmt(rb[0]), fmt(rb[1]))


def write_text(path, text):
    tmp = path + ".tmp"
    try:
        with open(tmp, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.remove(tmp)
        raise


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(repo, "assets"))
    args = parser.parse_args()
    # percent: a picture pixel covers 400 / percent world units
    pictures = [("111", 50), ("211", 50), ("free_challenge", 25), ("6_fire", 25)]
    for name, percent in pictures:
        per_pixel = 400 // percent
        width, height = WORLD_WIDTH // per_pixel, -(-WORLD_HEIGHT // per_pixel)
        folder = os.path.join(args.assets, "stage", str(percent))
        os.makedirs(folder, exist_ok=True)
        write_jpeg(os.path.join(folder, name + ".jpg"), width, height, draw(THEMES[name], width, height))
        write_text(os.path.join(folder, name + "_def.txt"), side_file(percent))
        print("wrote stage/%d/%s.jpg (%d x %d) and its side file" % (percent, name, width, height))


if __name__ == "__main__":
    main()
