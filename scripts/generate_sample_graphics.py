#!/usr/bin/env python3
"""Writes the game's sample interface graphics into assets/graphic/.

  shade.png, shade_sec.txt   the shadow drawn under fighters and particles: a soft dark
                             ellipse, pivoted at its middle so that it sits centred under them
  figures.png, figures_sec.txt
                             the digits of the damage popups, warm yellow to red, one section
                             "figure_0" .. "figure_9" a digit, each pivoted at its middle
  figures_heal.png, figures_heal_sec.txt
                             the same digits in greens, for the heal popups

the start-up screens' pictures (the logo, the title picture, buttons, the dialog frame, the
loading bar, tick boxes and the inbox row; ui_art.py lists them), and into assets/icon/:

  vopfight.png               the desktop window's icon, 64 x 64: a four-pointed golden spark
                             over a red ring on a rounded night-blue square

and into assets/item/, one picture per item icon name, sized so that the fight's zoom of each
kind shows it at about 48 pixels (a heart at 0.1 to 0.4, tickets, elements and the starter pack
at 0.25, the reborn star at 0.5, plus jewels at 0.75, the rest at 1):

  coin_1 ... coin_10000      coins, copper to gold, larger for larger amounts
  heart                      the heart, 256 x 256
  element_1 ... element_10   blue gems (more of them for more), fee_element_1 a violet one
  fee_starter                a gift box
  exp_200 ... exp_2000       the four foods: banana, omelet rice, sushi, meat
  fp_500 ... fp_2000         green friend-point stars
  hp ... sp, hp_3 ... sp_3   the plus jewels of the eight statuses, alone and three together
  reborn_star                a golden five-pointed star
  lot_ticket_character, lot_ticket_skill, lot_ticket_badge
                             lottery tickets, one colour a lottery
  icon_kel                   the fallback icon: a grey disc with a ring

and into assets/badge/, a shield per badge (named by the badge in lower case), coloured by what
the badge does (statuses up, statuses down, moves, the experience and drop-up badges).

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
from ui_art import write_ui_graphics  # noqa: E402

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


ITEM_SUPERSAMPLE = 3


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def raster(size, paint):
    """A square picture of `size` pixels of paint(x, y) (x and y from -1 to 1, y down), which
    gives an (r, g, b) colour or None outside the shape; edges are smoothed by supersampling."""
    rows = []
    n = ITEM_SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            inked = []
            for sy in range(n):
                for sx in range(n):
                    c = paint((px + (sx + 0.5) / n) / size * 2.0 - 1.0, (py + (sy + 0.5) / n) / size * 2.0 - 1.0)
                    if c is not None:
                        inked.append(c)
            if not inked:
                row.append((0, 0, 0, 0))
                continue
            row.append(tuple(sum(c[i] for c in inked) // len(inked) for i in range(3)) +
                       (255 * len(inked) // (n * n),))
        rows.append(row)
    return rows


def disc(cx, cy, r, x, y):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def coin_painter(inner, outer):
    def paint(x, y):
        d = math.hypot(x, y)
        if d > 0.95:
            return None
        if d > 0.8 or 0.5 < d < 0.58:
            return outer
        # A highlight towards the top left.
        return mix(inner, (255, 255, 240), max(0.0, 0.5 - math.hypot(x + 0.35, y + 0.35)))
    return paint


def heart_paint(x, y):
    # The classic heart curve, (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, with y up, scaled to fill.
    hx, hy = x * 1.25, -(y * 1.25) + 0.15
    v = (hx * hx + hy * hy - 1) ** 3 - hx * hx * hy ** 3
    if v > 0:
        return None
    shine = disc(-0.4, -0.35, 0.18, x, y)
    return (255, 200, 210) if shine else mix((240, 60, 90), (170, 20, 50), (y + 1) / 2)


def gem_at(cx, cy, r, light, dark, x, y):
    """A cut gem (a rhombus with a lighter crown) of half-size r around (cx, cy); None outside."""
    dx, dy = abs(x - cx) / r, (y - cy) / r
    if dx + abs(dy) > 1.0:
        return None
    return light if dy < -0.2 and dx < 0.6 else mix(light, dark, 0.5 + dy * 0.5)


def gems_painter(count, light, dark):
    # One big gem, or several small ones in a ring.
    spots = [(0.0, 0.0, 0.85)] if count == 1 else [
        (0.55 * math.cos(2 * math.pi * i / count - math.pi / 2), 0.55 * math.sin(2 * math.pi * i / count - math.pi / 2),
         0.42 if count <= 5 else 0.3) for i in range(count)]

    def paint(x, y):
        for cx, cy, r in spots:
            c = gem_at(cx, cy, r, light, dark, x, y)
            if c is not None:
                return c
        return None
    return paint


def gift_paint(x, y):
    if abs(x) > 0.8 or y < -0.45 or y > 0.85:
        # The bow above the box.
        if disc(-0.25, -0.62, 0.2, x, y) or disc(0.25, -0.62, 0.2, x, y):
            return (255, 220, 60)
        return None
    if abs(x) < 0.12 or -0.2 < y < -0.05:
        return (255, 220, 60)
    return (220, 60, 80)


def banana_paint(x, y):
    if disc(0.0, -0.55, 1.1, x, y) and not disc(0.0, -0.95, 1.05, x, y) and abs(x) < 0.9:
        return mix((255, 235, 90), (210, 170, 30), (y + 1) / 2)
    return None


def omelet_paint(x, y):
    if (x / 0.9) ** 2 + (y / 0.55) ** 2 <= 1.0:
        if abs(x) < 0.5 and abs(y + 0.1 + 0.15 * math.sin(x * 9)) < 0.06:
            return (220, 30, 30)
        return (255, 210, 70)
    if (x / 0.95) ** 2 + ((y - 0.2) / 0.6) ** 2 <= 1.0:
        return (245, 245, 245)
    return None


def sushi_paint(x, y):
    if abs(x) < 0.8 and -0.35 < y < 0.0:
        return (240, 110, 70) if (x * 5 + y * 3) % 1.0 > 0.2 else (255, 180, 150)
    if abs(x) < 0.72 and 0.0 <= y < 0.5:
        return (250, 250, 245)
    return None


def meat_paint(x, y):
    if (abs(x + 0.75) < 0.1 and abs(y - 0.55) < 0.25) or disc(-0.85, 0.8, 0.12, x, y) or disc(-0.65, 0.85, 0.12, x, y):
        return (245, 240, 225)
    if ((x - 0.1) / 0.75) ** 2 + ((y + 0.1) / 0.6) ** 2 <= 1.0:
        return mix((200, 90, 50), (130, 50, 30), (y + 1) / 2)
    return None


def star_points(x, y, points, outer, inner):
    a = math.atan2(y, x) + math.pi / 2
    d = math.hypot(x, y)
    sector = (a % (2 * math.pi / points)) / (2 * math.pi / points)
    r = inner + (outer - inner) * abs(1 - 2 * sector)
    return d <= r


def star_painter(light, dark):
    def paint(x, y):
        if not star_points(x, y + 0.05, 5, 0.95, 0.42):
            return None
        return mix(light, dark, (y + 1) / 2)
    return paint


def ticket_painter(colour):
    def paint(x, y):
        if abs(x) > 0.92 or abs(y) > 0.5:
            return None
        # The notches on both ends and the tear line.
        if disc(-0.92, 0.0, 0.16, x, y) or disc(0.92, 0.0, 0.16, x, y):
            return None
        if abs(x - 0.45) < 0.025 and int((y + 1) * 20) % 2 == 0:
            return (255, 255, 255)
        if abs(y) > 0.4:
            return mix(colour, (0, 0, 0), 0.3)
        return colour
    return paint


def kel_paint(x, y):
    d = math.hypot(x, y)
    if d > 0.9:
        return None
    return (90, 90, 100) if 0.55 < d < 0.7 else (170, 170, 180)


# The eight statuses' jewel colours (light, dark), in status order.
STATUS_COLOURS = [
    ("hp", (255, 120, 120), (170, 20, 30)),
    ("mp", (130, 170, 255), (30, 60, 170)),
    ("pp", (255, 180, 90), (180, 90, 10)),
    ("kp", (255, 240, 110), (170, 140, 0)),
    ("ep", (220, 140, 255), (110, 30, 160)),
    ("dp", (170, 230, 140), (50, 120, 30)),
    ("edp", (140, 240, 230), (20, 130, 130)),
    ("sp", (240, 240, 240), (120, 120, 140)),
]

# Each badge by name, with what it does: statuses up, statuses down, a move, or a bonus.
BADGES = [(n + "_up", "up") for n in ("hp", "mp", "pp", "kp", "ep", "dp", "edp", "sp", "all")] + \
         [(n + "_down", "down") for n in ("hp", "mp", "pp", "kp", "ep", "dp", "edp", "sp", "all")] + \
         [(n, "move") for n in ("cartwheel", "air_screw", "jump_skill_mirror", "stay_wing")] + \
         [(n, "bonus") for n in ("exp_bonus", "coin_heart_dropup", "element_dropup", "powerup_dropup", "rare_dropup")]
BADGE_COLOURS = {"up": ((120, 220, 120), (30, 110, 40)), "down": ((240, 120, 120), (130, 30, 30)),
                 "move": ((130, 180, 255), (30, 70, 160)), "bonus": ((255, 215, 90), (170, 110, 0))}


def badge_painter(kind, index):
    light, dark = BADGE_COLOURS[kind]

    def paint(x, y):
        # A shield: straight top, sides curving to a point below.
        if y < -0.8 or abs(x) > 0.8:
            return None
        if y > 0.0 and abs(x) > 0.8 * math.sqrt(max(0.0, 1 - (y / 0.95) ** 2)):
            return None
        if y > 0.95:
            return None
        # A mark per badge: a ring of dots as many as its place in its group (1 to 9).
        marks = index % 9 + 1
        for i in range(marks):
            a = 2 * math.pi * i / marks - math.pi / 2
            if disc(0.35 * math.cos(a), -0.05 + 0.35 * math.sin(a), 0.09, x, y):
                return (255, 255, 255)
        return mix(light, dark, (y + 1) / 2)
    return paint


def item_pictures():
    """(name, size, paint) of every item picture."""
    pictures = [("icon_kel", 48, kel_paint), ("heart", 256, heart_paint)]
    coins = [("coin_1", 36, (230, 150, 90), (150, 80, 40)), ("coin_5", 40, (220, 220, 230), (130, 130, 150)),
             ("coin_10", 44, (255, 215, 80), (180, 130, 20)), ("coin_1000", 48, (255, 215, 80), (180, 130, 20)),
             ("coin_5000", 52, (255, 230, 120), (200, 140, 10)), ("coin_10000", 56, (255, 240, 160), (210, 150, 0))]
    pictures += [(name, size, coin_painter(inner, outer)) for name, size, inner, outer in coins]
    for name, count in (("element_1", 1), ("element_3", 3), ("element_5", 5), ("element_10", 10)):
        pictures.append((name, 192, gems_painter(count, (150, 210, 255), (20, 80, 200))))
    pictures.append(("fee_element_1", 192, gems_painter(1, (220, 170, 255), (110, 40, 190))))
    pictures.append(("fee_starter", 192, gift_paint))
    pictures += [("exp_200", 48, banana_paint), ("exp_600", 48, omelet_paint), ("exp_1000", 48, sushi_paint),
                 ("exp_2000", 48, meat_paint)]
    for name in ("fp_500", "fp_1000", "fp_2000"):
        pictures.append((name, 48, star_painter((150, 240, 150), (30, 140, 60))))
    for name, light, dark in STATUS_COLOURS:
        pictures.append((name, 64, gems_painter(1, light, dark)))
        pictures.append((name + "_3", 48, gems_painter(3, light, dark)))
    pictures.append(("reborn_star", 96, star_painter((255, 245, 150), (230, 150, 0))))
    for name, colour in (("lot_ticket_character", (230, 80, 120)), ("lot_ticket_skill", (80, 140, 230)),
                         ("lot_ticket_badge", (90, 190, 100))):
        pictures.append((name, 192, ticket_painter(colour)))
    return pictures


def write_item_pictures(assets):
    for name, size, paint in item_pictures():
        write_png(os.path.join(assets, "item", name + ".png"), size, size, raster(size, paint))
    groups = {}
    for name, kind in BADGES:
        index = groups.get(kind, 0)
        groups[kind] = index + 1
        write_png(os.path.join(assets, "badge", name + ".png"), 80, 80, raster(80, badge_painter(kind, index)))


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
    write_ui_graphics(folder)
    write_png(os.path.join(args.assets, "icon", "vopfight.png"), ICON_SIZE, ICON_SIZE, icon_rows())
    write_item_pictures(args.assets)
    print("generate_sample_graphics: wrote %s, the window icon, the item pictures and the badges" % folder)


if __name__ == "__main__":
    main()
