#!/usr/bin/env python3
"""Writes the game's sample effects into assets/aura/.

The sparks, dust and frost that blows and motions show:

  particleImage/50/spark.png, spark_sec.txt   a four-pointed yellow-white spark, stored at half
                                              size (the folder is its scale in percent)
  particleImage/100/dust.png, dust_sec.txt    a soft grey puff, stored at full size
  particleImage/50/frost.png, frost_sec.txt   a pale blue six-pointed crystal, at half size
  effect/HIT_SPARK.txt                        a spark that flares and fades where a blow lands,
                                              then a short pause, then dust that bounces away
  effect/DUST.txt                             a puff of dust that rises and fades
  effect/FREEZE.txt                           frost that grips a struck fighter: the crystal
                                              swells, holds and melts away

The attacking effects, one file per key of the named-effect table (fight/effects/effects_table.cpp),
whose particles named "HIT" carry the table's hit spots; every other particle only shows. The
skill motions fire them (generate_sample_motions.py). Their images are stored at a quarter of
their size in particleImage/25/:

  FIRE_BALL          three fire balls thrown wide, one straight, two climbing (fireball)
  HADOH              one ball of blue spirit flying straight (hadoh)
  THUNDER_BALL       a slow crackling ball that keeps striking, then bursts (thunderball)
  THUNDERBOLT        a bolt that falls on the enemy and flashes (bolt)
  WATER_BALL         a splashing ball of water (waterball)
  BOMB_THREE         three bombs thrown in arcs of three lengths; each one that lands on the
                     ground or on somebody goes off as RED_FLASH (bomb)
  RED_FLASH          the red blast of a bomb (redburst)
  MAGMA_SEED         two molten seeds lobbed low; each becomes MAGMA where it lands (magmaseed)
  MAGMA              a bubbling pool of magma on the ground (magma)
  ICE_THREE          three ice shards fanning out forward (iceshard)
  SAKURA_LEAF        five cherry petals drifting forward, spinning (petal)
  TORNADO            a whirlwind creeping forward (tornado)
  HEART              a heart that flies out and draws its victim back (heart)
  STAR               a big spinning star flying straight (star)
  STAR_FALL_WC       nine stars raining down around the enemy, wave W (0-3, four frames
                     apart), column C (1-4, from the enemy's back to its front) (star)
  BURNING_ARROW      a fast arrow wrapped in flame (arrow)
  MOON_EXPROSION_01  a crescent that rises over the enemy and nicks it (crescent)
  MOON_EXPROSION_02  the moon's blast that follows, striking in its eighth frame (moonburst)
  GREEN_FLASH        a great green flash that bursts in front of the hand (greenburst)

Speeds: a particle's mover steps twice a frame in a fight (once under its sub-owner, once under
its effect), so a fight moves particles twice as far per frame as the effect previews do; the
numbers here are chosen for the fight.

Particle sizes on the 900 x 500 screen: an image of the 25 folder shows at half its stored
pixels (the world is drawn at 1/8 and the image was shrunk to 1/4), and its hit box is the
drawn sprite's, so a fire ball of 96 stored pixels is 48 on the screen beside a fighter some
150 tall. Every image's pivot is its middle; pictures that fly point to the right (+x) and are
mirrored for a left-facing thrower. A particle that swells in zooms along linear_saturate, which
stays at full size once reached: the plain linear curve goes on growing, and the hit box with it,
for as long as the particle lives (only a particle's first unit's effectors run, over its whole
life).

Everything is drawn here from formulas; running it again gives the same files.

Usage: generate_sample_effects.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png, write_text  # noqa: E402

# Sizes in stored pixels; a particle is drawn at (world units of the image) / 8 on the 900 x 500
# screen, so the spark (128 at half size: 256 world units) shows about 32 units wide, the dust
# puff about 20: big enough to see beside a fighter some 200 units tall.
SPARK_SIZE = 128
DUST_SIZE = 160

# The hit sounds of the attacking effects' particles.
HIT_SE = "se_damage_normal_bend_back"
WATER_SE = "se_hit_splash_spin"
SHOCK_SE = "se_hit_denjiyudo_spin"
ICE_SE = "se_hit_ballerina_spin"
BLAST_SE = "se_hit_absorption"


def hit(se, text):
    """A particle that carries the named effect's hit spots."""
    return "=== p|HIT@%s|%s" % (se, text)


def star_fall(wave, column):
    """One star of the meteor stream: it waits for its wave, starts over the enemy's head at its
    column and falls slanting forward until the ground ends it. The stream's own blow lands in
    the frame the first wave appears and throws the enemy up and away toward a point far ahead
    of the thrower: starting 800 over the waist, just above the head, the first wave's stars lie
    across that flight (1500 over the waist, they passed over the victim's head)."""
    x = (column - 2.5) * 240 - 820
    lines = ["A star of the meteor stream, wave %d, column %d: it falls on the enemy." % (wave, column)]
    if wave:
        lines.append("=== s|pause|%d" % (4 * wave))
    lines.append(hit(HIT_SE, "$star*60; adj: %d*0*800; mover: front_accel, 0.4, 0; mover: up_accel, -0.5, -1.5; "
                             "effector: linear, aura, an, 0, 540, 60" % x))
    return "\n".join(lines) + "\n"


STAR_FALLS = ["01", "02", "03", "04", "12", "13", "21", "23", "33"]

EFFECTS = {
    "HIT_SPARK.txt": """A spark where a blow lands: it flares, fades, and throws up a little dust.
=== p|SPARK@se_damage_normal_bend_back|$spark*2; effector: linear_saturate, aura, zo, 0.5, 1.5, 2
-andthen- $spark*6; effector: linear, aura, al, 1, 0, 6; label: fade
=== s|pause|2
=== p|DUST|$dust*8; mover: bound, 0.5; mover: front_accel, 0.05, 0, 8; effector: linear, aura, al, 1, 0, 8
""",
    "DUST.txt": """A puff of dust that rises and fades.
=== p|PUFF|$dust*10; mover: up_linear, 0.05; effector: linear, aura, al, 0.8, 0, 10
""",
    "FREEZE.txt": """Frost gripping a struck fighter: the crystal swells, holds, then melts away.
=== p|FROST|$frost*3; effector: linear_saturate, aura, zo, 0.4, 1.2, 3
-andthen- $frost*12
-andthen- $frost*8; effector: linear, aura, al, 1, 0, 8; label: melt
""",
    # Each ball's one long unit makes its one hit spot in its second frame, alive 31 frames.
    "FIRE_BALL.txt": "\n".join([
        "Fire balls: three hot balls thrown wide, one straight, two climbing, to burn foes in the air too.",
        hit(HIT_SE, "$fireball*34; mover: front_accel, 0.6, 0; effector: linear_saturate, aura, zo, 0.5, 1, 4"),
        "=== s|pause|2",
        hit(HIT_SE, "$fireball*34; mover: front_accel, 0.55, 0; mover: up_linear, 0.15; "
                    "effector: linear_saturate, aura, zo, 0.5, 1, 4"),
        "=== s|pause|2",
        hit(HIT_SE, "$fireball*34; mover: front_accel, 0.5, 0; mover: up_linear, 0.3; "
                    "effector: linear_saturate, aura, zo, 0.5, 1, 4"),
    ]) + "\n",
    "HADOH.txt": "\n".join([
        "A ball of condensed spirit that flies straight; its first hit ends it.",
        hit(HIT_SE, "$hadoh*34; mover: front_accel, 0.7, 0; effector: linear_saturate, aura, zo, 0.3, 1, 3"),
    ]) + "\n",
    # Small shocks every third frame until frame 30, the burst in frame 32: the unit lasts 40.
    "THUNDER_BALL.txt": "\n".join([
        "A slow ball of lightning that keeps shocking whoever it touches, then bursts.",
        hit(SHOCK_SE, "$thunderball*40; mover: front_accel, 0.25, 0; effector: linear_saturate, aura, zo, 0.4, 1, 5"),
        "=== p|SPARK|$spark*40; mover: front_accel, 0.25, 0; effector: linear, aura, an, 0, 720, 40",
    ]) + "\n",
    "THUNDERBOLT.txt": "\n".join([
        "A bolt that falls on the enemy and flashes out.",
        hit(SHOCK_SE, "$bolt*8; effector: linear, aura, al, 1, 0.2, 8"),
        "=== p|FLARE|$spark*6; effector: linear_saturate, aura, zo, 0.5, 2.5, 6",
    ]) + "\n",
    # A splash every third frame and one heavy blow from its second frame.
    "WATER_BALL.txt": "\n".join([
        "A ball of water that splashes on everybody in its way.",
        hit(WATER_SE, "$waterball*36; mover: front_accel, 0.5, 0; effector: linear_saturate, aura, zo, 0.5, 1, 4"),
    ]) + "\n",
    # Raised at first, so that no bomb starts on the ground; each arc comes down at its length.
    "BOMB_THREE.txt": "\n".join([
        "Three bombs thrown in arcs, short, middle and long; each goes off where it lands.",
        hit(BLAST_SE, "$bomb*60; adj: 0*0*100; mover: front_accel, 0.4, 0; mover: up_accel, 0.7, -5; "
                      "effector: linear, aura, an, 0, 360, 30"),
        hit(BLAST_SE, "$bomb*60; adj: 0*0*100; mover: front_accel, 0.6, 0; mover: up_accel, 0.8, -5; "
                      "effector: linear, aura, an, 0, 360, 30"),
        hit(BLAST_SE, "$bomb*60; adj: 0*0*100; mover: front_accel, 0.8, 0; mover: up_accel, 0.9, -5; "
                      "effector: linear, aura, an, 0, 360, 30"),
    ]) + "\n",
    "RED_FLASH.txt": "\n".join([
        "The red blast of a bomb: it swells and fades.",
        hit(BLAST_SE, "$redburst*12; adj: 0*0*120; effector: linear_saturate, aura, zo, 0.4, 1.3, 5; "
                      "effector: linear, aura, al, 1, 0.2, 12"),
    ]) + "\n",
    "MAGMA_SEED.txt": "\n".join([
        "Two molten seeds lobbed low; each spreads into a pool of magma where it lands.",
        hit(HIT_SE, "$magmaseed*50; adj: 0*0*160; mover: front_accel, 0.4, 0; mover: up_accel, 0.5, -4"),
        "=== s|pause|3",
        hit(HIT_SE, "$magmaseed*50; adj: 0*0*160; mover: front_accel, 0.55, 0; mover: up_accel, 0.6, -4"),
    ]) + "\n",
    "MAGMA.txt": "\n".join([
        "A pool of magma bubbling on the ground, burning whoever stands in it.",
        hit(HIT_SE, "$magma*45; adj: 0*0*40; effector: linear_saturate, aura, zo, 0.3, 1, 6"),
        "=== p|SMOKE|$dust*30; adj: 0*0*120; mover: up_linear, 0.08; effector: linear, aura, al, 0.7, 0, 30",
    ]) + "\n",
    "ICE_THREE.txt": "\n".join([
        "Three shards of ice fanning out forward.",
        hit(ICE_SE, "$iceshard*50; mover: front_accel, 0.7, 0"),
        hit(ICE_SE, "$iceshard*50; mover: front_accel, 0.65, 0; mover: up_linear, 0.1"),
        hit(ICE_SE, "$iceshard*50; mover: front_accel, 0.6, 0; mover: up_linear, 0.2"),
    ]) + "\n",
    "SAKURA_LEAF.txt": "\n".join([
        "Five cherry petals drifting forward on the wind, spinning; each cuts every fifth frame.",
        hit(HIT_SE, "$petal*36; mover: front_accel, 0.55, 0; mover: up_linear, 0.05; "
                    "effector: linear, aura, an, 0, 720, 36"),
        hit(HIT_SE, "$petal*36; adj: 0*0*120; mover: front_accel, 0.5, 0; mover: up_linear, -0.03; "
                    "effector: linear, aura, an, 90, -630, 36"),
        "=== s|pause|2",
        hit(HIT_SE, "$petal*36; adj: 0*0*60; mover: front_accel, 0.6, 0; mover: up_linear, 0.1; "
                    "effector: linear, aura, an, 45, 765, 36"),
        hit(HIT_SE, "$petal*36; adj: 0*0*200; mover: front_accel, 0.45, 0; "
                    "effector: linear, aura, an, 180, -540, 36"),
        "=== s|pause|2",
        hit(HIT_SE, "$petal*36; adj: 0*0*-40; mover: front_accel, 0.58, 0; mover: up_linear, 0.08; "
                    "effector: linear, aura, an, 0, 720, 36"),
    ]) + "\n",
    "TORNADO.txt": "\n".join([
        "A whirlwind creeping forward, catching whoever it meets again and again.",
        hit(HIT_SE, "$tornado*45; adj: 0*0*250; mover: front_accel, 0.2, 0; effector: linear_saturate, aura, zo, 0.3, 1, 8"),
        "=== p|DUST|$dust*45; mover: front_accel, 0.2, 0; effector: linear, aura, al, 0.8, 0, 45",
    ]) + "\n",
    "HEART.txt": "\n".join([
        "A heart blown to the enemy; it draws its victim back toward the thrower.",
        hit(HIT_SE, "$heart*40; mover: front_accel, 0.5, 0; mover: up_linear, 0.03; "
                    "effector: linear_saturate, aura, zo, 0.5, 1.2, 20"),
    ]) + "\n",
    "STAR.txt": "\n".join([
        "A big star flying straight, spinning as it goes.",
        hit(HIT_SE, "$star*40; mover: front_accel, 0.55, 0; effector: linear, aura, an, 0, -1080, 40"),
    ]) + "\n",
    "BURNING_ARROW.txt": "\n".join([
        "An arrow wrapped in flame, loosed fast and straight.",
        hit(HIT_SE, "$arrow*30; mover: front_accel, 1.2, 0"),
    ]) + "\n",
    "MOON_EXPROSION_01.txt": "\n".join([
        "A crescent that rises over the enemy and nicks it before the moon's blast.",
        hit(HIT_SE, "$crescent*16; adj: 0*0*300; mover: up_linear, 0.05; effector: linear, aura, al, 0.2, 1, 6"),
    ]) + "\n",
    # The blast strikes in the eighth frame of its unit, once it has grown.
    "MOON_EXPROSION_02.txt": "\n".join([
        "The moon's blast on the enemy: it gathers, then bursts in its eighth frame.",
        "=== s|pause|4",
        hit(BLAST_SE, "$moonburst*18; adj: 0*0*200; effector: linear_saturate, aura, zo, 0.2, 1.4, 8; "
                      "effector: linear, aura, al, 1, 0.3, 18"),
    ]) + "\n",
    "GREEN_FLASH.txt": "\n".join([
        "A great green flash bursting in front of the hand.",
        hit(HIT_SE, "$greenburst*14; adj: 250*0*0; effector: linear_saturate, aura, zo, 0.3, 1.4, 6; "
                    "effector: linear, aura, al, 1, 0.3, 14"),
    ]) + "\n",
}
for _key in STAR_FALLS:
    EFFECTS["STAR_FALL_%s.txt" % _key] = star_fall(int(_key[0]), int(_key[1]))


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


# ---------------------------------------------------------------- the attacking effects' images
# A paint function takes a point of the picture in units of its half height (x to the right,
# y up, the middle at 0, 0) and gives (r, g, b, a) or None where the picture is empty.

SUPERSAMPLE = 3


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(int(round(p + (q - p) * t)) for p, q in zip(a, b))


def picture_rows(width, height, paint):
    """The stored pixels of a picture, each the average of SUPERSAMPLE^2 points (colours
    weighted by their alpha, so that edges fade instead of darkening)."""
    half = height / 2.0
    rows = []
    n = SUPERSAMPLE * SUPERSAMPLE
    for py in range(height):
        row = []
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    x = (px + (sx + 0.5) / SUPERSAMPLE - width / 2.0) / half
                    y = (height / 2.0 - (py + (sy + 0.5) / SUPERSAMPLE)) / half
                    c = paint(x, y)
                    if c is None:
                        continue
                    w = c[3] / 255.0
                    r, g, b, a = r + c[0] * w, g + c[1] * w, b + c[2] * w, a + w
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((int(round(r / a)), int(round(g / a)), int(round(b / a)), int(round(255 * a / n))))
        rows.append(row)
    return rows


def glow(colour, d, start, strength=1.0):
    """A soft halo from distance start (opaque-ish) fading to nothing at 1."""
    if d >= 1.0 or d < start:
        return None
    return colour + (int(round(200 * strength * ((1.0 - d) / (1.0 - start)) ** 1.6)),)


def orb(core, rim, halo, highlight=None, arcs=None):
    """A glowing ball: a core shading to its rim inside 0.62, a halo beyond; arcs: the colour of
    lightning crackling over it."""
    def paint(x, y):
        d = math.hypot(x, y)
        if arcs and 0.35 < d < 0.98:
            # Jagged bolts that run outwards from the ball.
            a = math.atan2(y, x)
            wiggle = math.sin(a * 5.0 + d * 9.0) + 0.5 * math.sin(a * 11.0 - d * 17.0)
            if abs(wiggle) < 0.12:
                return arcs + (255,)
        if d <= 0.62:
            c = mix(core, rim, (d / 0.62) ** 1.8)
            if highlight and math.hypot(x + 0.2, y - 0.22) < 0.16:
                c = mix(c, highlight, 0.8)
            return c + (255,)
        return glow(halo, d, 0.62)
    return paint


def burst(inner, outer, points=8):
    """A blast: a bright middle and spikes, ringed by a halo."""
    def paint(x, y):
        d = math.hypot(x, y)
        a = math.atan2(y, x)
        edge = 0.55 + 0.4 * abs(math.cos(points * a / 2.0)) ** 3
        if d <= edge:
            return mix(inner, outer, d / edge) + (255,)
        return glow(outer, d, edge, 0.7)
    return paint


def bomb(x, y):
    d = math.hypot(x, y + 0.12)
    if d <= 0.62:
        c = mix((90, 96, 120), (24, 26, 40), d / 0.62)
        if math.hypot(x + 0.2, y + 0.12 - 0.22) < 0.13:
            c = mix(c, (200, 210, 230), 0.7)
        return c + (255,)
    # The fuse, up and to the right, and its spark.
    fx, fy = 0.42, 0.55
    if abs((x - 0.2) * 0.6 - (y - 0.42) * 0.5) < 0.05 and 0.15 < x < fx and y < fy + 0.05:
        return (150, 120, 80, 255)
    s = math.hypot(x - fx, y - fy)
    if s < 0.22:
        return mix((255, 255, 200), (255, 140, 20), s / 0.22) + (int(255 * (1 - s / 0.22) ** 0.6),)
    return None


# The bolt's path from the top of its picture to the bottom, in half heights.
BOLT_PATH = [(0.06, 1.0), (-0.1, 0.45), (0.07, 0.3), (-0.09, -0.25), (0.08, -0.38), (-0.03, -1.0)]


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def bolt(x, y):
    """A jagged bolt down the picture's height, a fifth as wide (x runs -0.2..0.2)."""
    off = min(segment_distance(x, y, a, b) for a, b in zip(BOLT_PATH, BOLT_PATH[1:]))
    if off < 0.025:
        return (255, 255, 240, 255)
    if off < 0.05:
        return (255, 236, 90, 255)
    if off < 0.16:
        return (255, 220, 60, int(190 * ((0.16 - off) / 0.11) ** 2))
    return None


def magma_pool(x, y):
    """An oval pool two wide and one high, crusted dark with glowing cracks."""
    d = math.hypot(x / 2.0, y)
    if d > 0.92:
        return None
    crack = abs(math.sin(x * 4.0 + math.sin(y * 6.0) * 1.5)) < 0.16
    if d > 0.78:
        return mix((120, 30, 10), (60, 16, 8), (d - 0.78) / 0.14) + (255,)
    if crack:
        return mix((255, 240, 120), (255, 120, 20), d / 0.78) + (255,)
    return mix((200, 60, 20), (110, 28, 10), d / 0.78) + (255,)


def petal(x, y):
    """A cherry petal: an egg shape, notched at its wide end."""
    # Along the petal from its stalk (u = -0.8) to its notched tip (u = 0.8).
    u, v = x * 0.8 + y * 0.6, -x * 0.6 + y * 0.8
    if not -0.85 <= u <= 0.85:
        return None
    width = 0.5 * math.sqrt(max(0.0, 1.0 - ((u - 0.2) / 1.05) ** 2)) * (0.45 + 0.55 * (u + 0.85) / 1.7)
    if abs(v) > width:
        return None
    if u > 0.62 and abs(v) < 0.12 * (u - 0.62) / 0.23:
        return None
    c = mix((255, 240, 246), (240, 140, 180), abs(v) / max(width, 1e-6))
    return c + (255,)


def tornado(x, y):
    """A funnel, wide at the top (y = 1), narrow at the bottom, striped as it turns."""
    if not -1.0 <= y <= 1.0:
        return None
    half = 0.08 + 0.5 * ((y + 1.0) / 2.0) ** 1.3
    if abs(x) > half:
        return None
    stripe = math.sin((x / half) * 2.5 + y * 9.0)
    base = mix((230, 236, 240), (150, 164, 176), 0.5 + 0.5 * stripe)
    alpha = int(255 * (0.55 + 0.45 * (1.0 - abs(x) / half)))
    return base + (alpha,)


def heart(x, y):
    hx, hy = x * 1.25, y * 1.25 + 0.2
    f = (hx * hx + hy * hy - 1.0) ** 3 - hx * hx * hy ** 3
    if f > 0:
        return None
    c = mix((255, 170, 200), (220, 40, 110), math.hypot(hx + 0.35, hy - 0.35) / 1.4)
    return c + (255,)


def star(x, y):
    """A five-pointed star, pointing up, with a darker rim."""
    d = math.hypot(x, y)
    a = math.atan2(x, y)  # from straight up
    sector = (a % (2 * math.pi / 5)) - math.pi / 5
    # The star's edge in this direction: a straight line between a point (r 0.95) and a notch.
    outer, inner = 0.95, 0.4
    ang = abs(sector)
    half = math.pi / 5
    p0 = (outer, 0.0)
    p1 = (inner * math.cos(half), inner * math.sin(half))
    # Distance to the edge line along this direction.
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    ux, uy = math.cos(ang), math.sin(ang)
    den = ux * dy - uy * dx
    edge = (p0[0] * dy - p0[1] * dx) / den if den else outer
    if d > edge:
        return None
    if d > edge - 0.1:
        return (230, 150, 20, 255)
    return mix((255, 255, 210), (255, 210, 40), d / edge) + (255,)


def arrow(x, y):
    """A burning arrow pointing right: shaft, head and fletching in a flame; the picture is four
    times as wide as high (x runs -4..4)."""
    if 2.6 <= x <= 3.8 and abs(y) <= 0.55 * (3.8 - x) / 1.2:
        return mix((240, 240, 250), (150, 160, 180), abs(y) / 0.55) + (255,)
    if -3.4 <= x <= 2.7 and abs(y) <= 0.1:
        return (120, 80, 40, 255)
    if -3.6 <= x <= -2.6 and 0.1 < abs(y) <= 0.1 + 0.35 * (x + 3.6):
        return (230, 230, 220, 255)
    # Tongues of flame trailing back from the head, widest behind the middle.
    flame = (0.3 + 0.55 * (1.0 - abs(x + 1.0) / 3.0)) * (0.8 + 0.2 * math.sin(x * 5.0))
    if abs(y) <= flame and -4.0 <= x <= 2.8:
        t = abs(y) / flame
        return mix((255, 236, 120), (255, 80, 10), t) + (int(255 * (1.0 - t) ** 0.5),)
    return None


def ice_shard(x, y):
    """A shard of ice pointing right: a long diamond, x runs -2.5..2.5."""
    w = 0.85 * (1.0 - abs(x + 0.4) / 2.1) if x < -0.4 else 0.85 * (1.0 - (x + 0.4) / 2.9)
    if w <= 0 or abs(y) > w:
        return None
    light = 0.5 + 0.5 * (y / w)
    c = mix((120, 190, 240), (235, 250, 255), light)
    if abs(y) > w - 0.08:
        c = (90, 150, 210)
    return c + (255,)


def crescent(x, y):
    d = math.hypot(x, y)
    if d <= 0.78 and math.hypot(x - 0.34, y + 0.16) > 0.62:
        return mix((255, 252, 220), (240, 210, 110), d / 0.78) + (255,)
    if d < 1.0 and d > 0.78:
        return glow((220, 200, 255), d, 0.78, 0.6)
    return None


# name: (stored width, stored height, paint); a paint sees x in half heights, so the arrow's runs
# -4..4.
PICTURES = {
    "fireball": (96, 96, orb((255, 250, 200), (255, 110, 20), (255, 80, 0), (255, 255, 240))),
    "hadoh": (112, 112, orb((240, 255, 255), (60, 140, 255), (40, 100, 255), (255, 255, 255))),
    "thunderball": (112, 112, orb((255, 255, 220), (250, 210, 40), (255, 200, 0), None, (255, 255, 255))),
    "waterball": (96, 96, orb((220, 245, 255), (40, 120, 220), (80, 170, 255), (255, 255, 255))),
    "bomb": (80, 80, bomb),
    "redburst": (240, 240, burst((255, 250, 210), (240, 40, 20))),
    "greenburst": (280, 280, burst((245, 255, 230), (40, 210, 80), 10)),
    "moonburst": (280, 280, burst((255, 252, 230), (150, 110, 240), 12)),
    "bolt": (80, 400, bolt),
    "magma": (160, 80, magma_pool),
    "magmaseed": (56, 56, orb((255, 230, 120), (200, 50, 10), (255, 90, 20))),
    "petal": (48, 48, petal),
    "tornado": (140, 260, tornado),
    "heart": (88, 88, heart),
    "star": (96, 96, star),
    "arrow": (192, 48, arrow),
    "iceshard": (120, 48, ice_shard),
    "crescent": (128, 128, crescent),
}
ATTACK_PERCENT = 25


def write_sec(path, width, height, percent):
    # The side file describes the image at full scale: the loader multiplies its numbers by the
    # folder's scale to find the pixels of the stored (shrunk) image.
    width, height = width * 100 // percent, height * 100 // percent
    mid_x, mid_y = width // 2, height // 2
    # key: indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY; the pivot in the middle.
    write_text(path, "main: 0, 0, %d, %d, %d, %d, %d, %d" % (width, height, mid_x, mid_y, mid_x, mid_y - 1))


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample effects.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    args = parser.parse_args()
    aura = os.path.join(args.assets, "aura")
    images = [("50", "spark", SPARK_SIZE, SPARK_SIZE, spark_rows()),
              ("100", "dust", DUST_SIZE, DUST_SIZE, dust_rows()),
              ("50", "frost", FROST_SIZE, FROST_SIZE, frost_rows())]
    for name, (width, height, paint) in PICTURES.items():
        images.append((str(ATTACK_PERCENT), name, width, height, picture_rows(width, height, paint)))
    for folder, name, width, height, rows in images:
        out = os.path.join(aura, "particleImage", folder)
        write_png(os.path.join(out, name + ".png"), width, height, rows)
        write_sec(os.path.join(out, name + "_sec.txt"), width, height, int(folder))
    effects = os.path.join(aura, "effect")
    for name, text in EFFECTS.items():
        write_text(os.path.join(effects, name), text)
    print("generate_sample_effects: wrote %s" % aura)


if __name__ == "__main__":
    main()
