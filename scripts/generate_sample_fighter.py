#!/usr/bin/env python3
"""Writes the sample fighter: the common poses and one person's body-part images.

  action/common/pose/basic/stand_1.txt ...     the common poses, one file a pose, in three
  action/common/pose/move/walk_1.txt ...       subfolders (basic, move, battle): standing,
  action/common/pose/battle/guard_1.txt ...    walking, running, jumping, guarding, punching
                                               and kicking, several frames where a motion
                                               needs them
  person/Aria/bodyParts/<Part>_sec.txt         one section file per part image set: line 1 the
                                               sheet ("$IMG_ROOT/head.png"), then one view a line
  person/Aria/bodyParts/25/<part>.png          the sheets, stored at 25 percent of the section
                                               numbers (the folder's name says so)
  person/Aria/faceParts/<Part>.txt             the face: one file per face part naming the views
  person/Aria/faceParts/25/<Part>.png          it shows in, and its picture, one layer of a
                                               front face (skin and hair, eyes, pupils, brows,
                                               nose and mouth), all on one canvas so that they
                                               stack

Poses are written as the pose editor writes them: a part line per part, then a joint line per
joint, for a fighter facing +x (screen right) with its right side toward the viewer, LUMBAR at
the origin, at the common poses' scale (a LOWER length of 160; each body size stretches them).
The solve fixes bone lengths and places the collars, shoulder points, scapulae, groins,
fingertips and toes, so those are written where it will put them, near enough.

Every part the body loads has its images: besides the limbs and trunk, the shoulder caps, the
boot shafts, a short skirt and a sheer long overskirt (half transparent, so that the legs' moves
still read through it; one untyped picture stands for every spread of the legs), the wings
(drawn only while an action spreads them) and, for the placeholder part NAN, which is never
drawn, a sheet of one clear pixel and no views, so that its load finds what it asks for.

The images are simple shaded shapes. Each part has eight views, every 45 degrees of azimuth at
elevation 0, laid out left to right. A view's picture is drawn with the part's bone pointing up
(from its draw-centre joint, the pivot, to its other joint): for an azimuth a the part's front
is turned by a toward the picture's right (0: toward the viewer, 90: to the right, 180: away).
The lower trunk and the feet normally point down and are drawn turned half round, so that they
look upright once the drawing turns them with their bone. The sided parts have one file for
both sides: the left side is the right side's picture mirrored.

Everything is drawn here from formulas; running it again gives the same files.

Usage: generate_sample_fighter.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png, write_text  # noqa: E402

PERSON = "Aria"
SCALE_PERCENT = 25
UNIT = 100 // SCALE_PERCENT  # full-scale units per sheet pixel
SUPERSAMPLE = 3
VIEWS = [-135, -90, -45, 0, 45, 90, 135, 180]

# ---------------------------------------------------------------- the common skeleton

# Bone lengths at the common scale (the solve enforces the body size's own lengths; only the
# directions below matter to it, these keep the written positions plausible).
HEAD, UPPER, LOWER = 169, 237, 160
ARM1, ARM2, HAND = 188, 115, 58
LEG1, LEG2, FOOT = 237, 282, 105
SHOULDER, GROIN, SCAPULA = 120, 60, 20
WEAPON, WING = 150, 150

PARTS = [  # key order, with display names
    "Head", "Upper", "Lower", "Shoulder_L", "Shoulder_R", "Arm1_L", "Arm1_R", "Arm2_L", "Arm2_R",
    "Hand_L", "Hand_R", "Leg1_L", "Leg1_R", "Leg2_L", "Leg2_R", "BootsLeg_L", "BootsLeg_R", "Foot_L",
    "Foot_R", "Skirt", "LongSkirt", "Wing_L", "Wing_R", "Weapon_L", "Weapon_R",
]
JOINTS = [
    "PARIETAL", "NECK", "COLLAR_L", "COLLAR_R", "SHOULDER_POINT_L", "SHOULDER_POINT_R", "ELBOW_L",
    "ELBOW_R", "WRIST_L", "WRIST_R", "FINGERTIP_L", "FINGERTIP_R", "LUMBAR", "GROIN_L", "GROIN_R",
    "KNEE_L", "KNEE_R", "ANKLE_L", "ANKLE_R", "TOE_L", "TOE_R", "CROTCH", "SCAPULA_L", "SCAPULA_R",
    "WINGTIP_L", "WINGTIP_R", "WEAPONTIP_L", "WEAPONTIP_R",
]


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def mul(a, k):
    return tuple(x * k for x in a)


def unit(v):
    n = math.sqrt(sum(x * x for x in v))
    return mul(v, 1.0 / n) if n else v


def swing(angle, depth=0.0):
    """A bone direction in the side plane: angle degrees from straight down, positive toward
    the front (+x); depth tilts it toward the back (+y) or the viewer (-y)."""
    r = math.radians(angle)
    return unit((math.sin(r), depth, -math.cos(r)))


def facing_left(azimuth):
    """The body's left, for a trunk whose front is turned by azimuth degrees from the viewer
    toward +x (as the solve places the collars and groins)."""
    r = math.radians(azimuth)
    return (math.cos(r), math.sin(r), 0.0)


class Pose:
    """A posture by angles: how the trunk leans and turns, and each limb's swing and bend.

    arms: (upper-arm swing, elbow bend) and legs: (thigh swing, knee bend), in degrees, right
    then left; a positive elbow bend lifts the forearm toward the front, a negative knee bend
    folds the shin back."""

    def __init__(self, lean=5, hips=60, twist=10, head=20, arms=((20, 90), (35, 100)),
                 legs=((-10, -5), (15, -10))):
        self.lean, self.hips, self.twist, self.head = lean, hips, twist, head
        self.arms, self.legs = arms, legs

    def joints(self):
        j = {"LUMBAR": (0.0, 0.0, 0.0)}
        j["NECK"] = mul(swing(180 - self.lean), UPPER)
        j["PARIETAL"] = add(j["NECK"], mul(swing(180 - self.lean - 5), HEAD))
        j["CROTCH"] = mul(swing(self.lean * 0.3), LOWER)
        chest = self.hips + self.twist
        left = facing_left(chest)
        m1 = mul(add(mul(j["NECK"], 7), mul(j["LUMBAR"], 2)), 1 / 9.0)
        m2 = mul(add(j["NECK"], mul(j["LUMBAR"], 4)), 1 / 5.0)
        for side, sign in (("L", 1), ("R", -1)):
            j["COLLAR_" + side] = add(m1, mul(left, sign * int(0.8 * SHOULDER)))
            j["SHOULDER_POINT_" + side] = add(m1, mul(left, sign * SHOULDER))
            j["SCAPULA_" + side] = add(m2, mul(left, sign * SCAPULA))
            j["WINGTIP_" + side] = add(j["SCAPULA_" + side], mul(unit((-0.5, sign * 0.3, 1.0)), WING))
        hip_left = facing_left(self.hips)
        for side, sign in (("L", 1), ("R", -1)):
            j["GROIN_" + side] = add(j["CROTCH"], mul(hip_left, sign * GROIN))
        # Right limbs come first in the tuples; the left ones lie behind (+y).
        for (swing_deg, bend), side, depth in ((self.arms[0], "R", -0.15), (self.arms[1], "L", 0.15)):
            j["ELBOW_" + side] = add(j["SHOULDER_POINT_" + side], mul(swing(swing_deg, depth), ARM1))
            forearm = swing(swing_deg + bend, depth)
            j["WRIST_" + side] = add(j["ELBOW_" + side], mul(forearm, ARM2))
            j["FINGERTIP_" + side] = add(j["WRIST_" + side], mul(forearm, HAND))
            j["WEAPONTIP_" + side] = add(j["FINGERTIP_" + side], mul(forearm, WEAPON))
        for (swing_deg, bend), side in ((self.legs[0], "R"), (self.legs[1], "L")):
            j["KNEE_" + side] = add(j["GROIN_" + side], mul(swing(swing_deg), LEG1))
            shin = swing(swing_deg + bend)
            j["ANKLE_" + side] = add(j["KNEE_" + side], mul(shin, LEG2))
            j["TOE_" + side] = add(j["ANKLE_" + side], mul(shin, FOOT))
        return j

    def part_angles(self):
        """relazi of each part that is not 0; the thighs' 21 is what the solve sets."""
        return {"Lower": self.hips, "Upper": self.twist, "Head": self.head, "Leg1_L": 21, "Leg1_R": 21}

    def text(self):
        angles = self.part_angles()
        lines = ["p,%s,%d,0,0,0,0,0,0" % (p, angles.get(p, 0)) for p in PARTS]
        joints = self.joints()
        for name in JOINTS:
            x, y, z = joints[name]
            lines.append("j,%s,%d,%d,%d" % (name, int(x), int(y), int(z)))
        return "\n".join(lines)


def walk(front, back, arm):
    """A walking frame: (swing, bend) of the right leg and of the left, the right arm's swing
    (the left arm swings the other way)."""
    return Pose(lean=4, hips=70, twist=0, head=20, arms=((arm, 20), (-arm, 20)), legs=(front, back))


def run(front, back, arm):
    """A running frame, as walk: leaning in, forearms up, longer strides."""
    return Pose(lean=14, hips=70, twist=0, head=12, arms=((arm, 95), (-arm, 95)), legs=(front, back))


POSES = {
    "basic": {
        "stand_1": Pose(),
        "stand_2": Pose(lean=7, arms=((24, 95), (38, 104)), legs=((-11, -12), (16, -17))),
    },
    "move": {
        # Contact, passing, then the same with the legs changed over.
        "walk_1": walk((24, -4), (-18, -16), -16),
        "walk_2": walk((2, -4), (18, -42), 0),
        "walk_3": walk((-18, -16), (24, -4), 16),
        "walk_4": walk((18, -42), (2, -4), 0),
        "run_1": run((38, -22), (-32, -52), -38),
        "run_2": run((6, -14), (52, -105), -8),
        "run_3": run((-32, -52), (38, -22), 38),
        "run_4": run((52, -105), (6, -14), 8),
        "jump_1": Pose(lean=20, hips=65, twist=0, head=25, arms=((-35, 20), (-25, 20)),
                       legs=((35, -75), (40, -80))),
        "jump_2": Pose(lean=8, hips=65, twist=0, head=25, arms=((45, 70), (55, 70)),
                       legs=((70, -105), (55, -95))),
        "jump_3": Pose(lean=0, hips=65, twist=0, head=20, arms=((70, 30), (80, 30)),
                       legs=((15, -25), (30, -40))),
    },
    "battle": {
        "guard_1": Pose(lean=6, hips=60, twist=10, head=20, arms=((40, 115), (55, 110)),
                        legs=((-14, -8), (18, -14))),
        "punch_1": Pose(lean=4, hips=55, twist=-15, head=50, arms=((-25, 125), (45, 110)),
                        legs=((-16, -10), (20, -16))),
        "punch_2": Pose(lean=12, hips=65, twist=25, head=0, arms=((90, 0), (25, 115)),
                        legs=((-28, 0), (32, -34))),
        "punch_3": Pose(lean=8, hips=60, twist=10, head=20, arms=((50, 60), (35, 110)),
                        legs=((-20, -6), (24, -22))),
        "kick_1": Pose(lean=-8, hips=60, twist=10, head=20, arms=((35, 110), (50, 105)),
                       legs=((80, -115), (-4, -10))),
        "kick_2": Pose(lean=-20, hips=60, twist=10, head=30, arms=((30, 100), (-40, 30)),
                       legs=((88, -2), (-8, -6))),
        "kick_3": Pose(lean=-10, hips=60, twist=10, head=20, arms=((35, 105), (20, 90)),
                       legs=((65, -90), (-5, -10))),
    },
}

# ---------------------------------------------------------------- drawing

SKIN = (236, 196, 164)
HAIR = (92, 58, 42)
SHIRT = (58, 108, 196)
SHIRT_MARK = (232, 236, 244)
PANTS = (56, 58, 82)
BELT = (40, 30, 26)
BUCKLE = (222, 190, 80)
GLOVE = (196, 64, 58)
BOOT = (112, 64, 38)
SOLE = (54, 36, 28)
EYE = (30, 24, 30)


def shade(color, light):
    return tuple(max(0, min(255, int(round(c * light)))) for c in color)


def wrap(deg):
    return (deg + 180.0) % 360.0 - 180.0


def front_visible(psi):
    return math.cos(math.radians(psi)) > -0.1


def cylinder_light(u, half):
    n = max(-1.0, min(1.0, u / half)) if half else 0.0
    return 0.62 + 0.42 * math.sqrt(1.0 - n * n)


def capsule(u, v, length, r0, r1):
    """Inside a tapered capsule from (0, 0) to (0, length): the half-width at v, or None."""
    t = max(0.0, min(1.0, v / length)) if length else 0.0
    r = r0 + (r1 - r0) * t
    if 0 <= v <= length:
        return r if abs(u) <= r else None
    end = 0.0 if v < 0 else length
    return r if u * u + (v - end) ** 2 <= r * r else None


def limb(color, length, r0, r1, lower=None):
    def paint(u, v, psi):
        r = capsule(u, v, length, r0, r1)
        if r is None:
            return None
        base = color
        if lower and v > lower[0]:
            base = lower[1]
        light = cylinder_light(u, r)
        if abs(u) > r - 6:
            light *= 0.7
        return shade(base, light)
    return paint


def paint_head(u, v, psi):
    if abs(u) <= 26 and -28 <= v <= 40:  # the neck
        return shade(SKIN, 0.8 * cylinder_light(u, 26))
    cx, cy, rx, ry = 0.0, 100.0, 68.0, 80.0
    d = (u - cx) ** 2 / rx ** 2 + (v - cy) ** 2 / ry ** 2
    if d > 1.0:
        return None
    n = max(-1.0, min(1.0, u / (rx * math.sqrt(max(1e-9, 1 - (v - cy) ** 2 / ry ** 2)))))
    surface = math.degrees(math.asin(n))  # the turn of this point of the head, 0 facing the viewer
    light = 0.66 + 0.4 * math.sqrt(max(0.0, 1 - d))
    on_face = abs(wrap(surface - psi)) < 62 and v < 150
    if not on_face:
        return shade(HAIR, light)
    for eye in (-24, 24):
        angle = psi + eye
        if abs(wrap(angle)) < 80:
            ex = rx * math.sin(math.radians(angle)) * 0.92
            if (u - ex) ** 2 + (v - 108) ** 2 <= 64:
                return EYE
    if abs(wrap(psi)) < 70:
        mx = rx * math.sin(math.radians(psi)) * 0.9
        if abs(u - mx) <= 12 and abs(v - 62) <= 3:
            return shade(SKIN, 0.55)
    return shade(SKIN, light)


def trunk_width(psi):
    return 0.62 + 0.38 * abs(math.cos(math.radians(psi)))


def paint_upper(u, v, psi):
    if not -24 <= v <= 262:
        return None
    t = max(0.0, min(1.0, v / UPPER))
    half = (72 + 24 * t) * trunk_width(psi)
    if v > 230:  # rounded shoulders
        half *= math.sqrt(max(0.0, 1 - ((v - 230) / 34.0) ** 2))
    if v < 0:
        half *= math.sqrt(max(0.0, 1 - (v / 26.0) ** 2))
    if abs(u) > half:
        return None
    light = cylinder_light(u, half)
    if front_visible(psi):
        mark = half * math.sin(math.radians(psi))
        if abs(u - mark) <= 7 and 40 <= v <= 236:
            return shade(SHIRT_MARK, light)
        if v > 226 and abs(u - mark) <= 26 - (262 - v) * 0.4:
            return shade(SKIN, light)
    if abs(u) > half - 6:
        light *= 0.72
    return shade(SHIRT, light)


def paint_lower(u, w, psi):
    """The lower trunk as it looks hanging from LUMBAR: w grows downward."""
    if not -20 <= w <= 200:
        return None
    half = (78 + 10 * min(1.0, max(0.0, w / 110.0))) * trunk_width(psi)
    if w > 150:
        half *= math.sqrt(max(0.0, 1 - ((w - 150) / 52.0) ** 2))
    if w < 0:
        half *= math.sqrt(max(0.0, 1 - (w / 22.0) ** 2))
    if abs(u) > half:
        return None
    light = cylinder_light(u, half)
    if 0 <= w <= 24:
        if front_visible(psi) and abs(u - half * math.sin(math.radians(psi))) <= 12:
            return shade(BUCKLE, light)
        return shade(BELT, light)
    if abs(u) > half - 6:
        light *= 0.72
    return shade(PANTS, light)


def paint_foot(u, w, psi):
    """A shoe under the ankle as it looks when the shin hangs down: w grows downward; the toe
    points to the side the foot faces, foreshortened as it turns toward the viewer."""
    toe = math.sin(math.radians(psi))
    front = 130 * abs(toe)  # how far the toe reaches in front of the ankle
    x = u if toe >= 0 else -u
    if -40 <= x <= 40 and -16 <= w <= 100:
        inside = True
    elif 40 < x <= front and 50 <= w <= 100:
        tip = front - 25
        inside = x <= tip or w >= 75 or (x - tip) ** 2 + (w - 75) ** 2 <= 25 ** 2
    else:
        inside = False
    if not inside:
        return None
    if w > 88:
        return SOLE
    return shade(BOOT, 0.72 + 0.3 * (1 - abs(w - 60) / 60.0))


def paint_hand(u, v, psi):
    d = u * u / (29.0 ** 2) + (v - 32) ** 2 / (40.0 ** 2)
    if d > 1.0:
        return None
    return shade(GLOVE, 0.66 + 0.4 * math.sqrt(1 - d))


SKIRT = (150, 40, 72)
SKIRT_PLEAT = (118, 28, 56)
OVERSKIRT = (214, 200, 240)
SHOULDER_PAD = (44, 82, 160)
BOOT_CUFF = (150, 92, 56)
WING_FEATHER = (246, 248, 255)
WING_EDGE = (170, 190, 230)


def paint_shoulder(u, v, psi):
    """A round cap over the shoulder point, a little wider than the upper arm."""
    d = math.hypot(u, v - 10)
    if d > 40:
        return None
    return shade(SHOULDER_PAD, 0.66 + 0.4 * math.sqrt(max(0.0, 1 - (d / 40.0) ** 2)))


def paint_boot_shaft(u, v, psi):
    """The shaft of a boot from below the knee to the ankle, its top turned down as a cuff."""
    if not 150 <= v <= 312:
        return None
    half = 40 - 6 * (v - 150) / 162.0
    if abs(u) > half:
        return None
    light = cylinder_light(u, half)
    if v < 176:
        return shade(BOOT_CUFF, light)
    if abs(u) > half - 5:
        light *= 0.72
    return shade(BOOT, light)


def paint_skirt(u, v, psi):
    """A short pleated skirt from the waist (v = 170, the lumbar joint) to below the crotch,
    flaring toward its hem."""
    if not -96 <= v <= 176:
        return None
    t = (176 - v) / 272.0
    half = (80 + 52 * t) * trunk_width(psi)
    if abs(u) > half:
        return None
    light = cylinder_light(u, half)
    pleat = math.sin((u / half) * 9.0 + math.radians(psi)) > 0.55
    return shade(SKIRT_PLEAT if pleat and v < 120 else SKIRT, light)


def paint_overskirt(u, w, psi):
    """A long sheer skirt hanging from the waist (the pivot) to mid-shin: w grows downward."""
    if not -16 <= w <= 470:
        return None
    half = (86 + 70 * max(0.0, w) / 470.0) * trunk_width(psi)
    if abs(u) > half:
        return None
    light = cylinder_light(u, half)
    if w > 448:  # a firmer hem
        return shade(WING_EDGE, light) + (200,)
    return shade(OVERSKIRT, light) + (110,)


def paint_wing(u, v, psi):
    """A feathered wing along its bone from the shoulder blade: widest two thirds of the way
    out, its feathers edged in blue."""
    if not -20 <= v <= 300:
        return None
    t = (v + 20) / 320.0
    # Seen flat from the side, edge on from the front and back.
    half = 70 * math.sin(math.pi * min(1.0, t * 1.1)) * (0.3 + 0.7 * abs(math.sin(math.radians(psi))))
    if half <= 0 or not -half * 0.4 <= u <= half:
        return None
    feather = (v % 40) < 5 or u > half - 8
    return shade(WING_EDGE if feather else WING_FEATHER, 0.8 + 0.2 * t)


class Sheet:
    """One part's image set: its picture function, the cell (full-scale units, multiples of
    UNIT), the pivot in the cell, the bone length, and whether it is drawn turned half round."""

    def __init__(self, name, paint, width, height, pivot_x, pivot_y, length, turned=False, view_shift=0):
        self.name, self.paint = name, paint
        self.width, self.height = width, height
        self.pivot_x, self.pivot_y = pivot_x, pivot_y
        self.length, self.turned, self.view_shift = length, turned, view_shift

    def stored_pivot(self):
        if self.turned:
            return self.width - self.pivot_x, self.height - self.pivot_y
        return self.pivot_x, self.pivot_y

    def pixel(self, px, py, azimuth):
        """The colour of a sheet pixel of one view, supersampled; None where empty."""
        psi = azimuth - self.view_shift
        hits = []
        for sy in range(SUPERSAMPLE):
            for sx in range(SUPERSAMPLE):
                fx = (px + (sx + 0.5) / SUPERSAMPLE) * UNIT
                fy = (py + (sy + 0.5) / SUPERSAMPLE) * UNIT
                if self.turned:  # the picture turned half round: its pixel mirrored in both axes
                    fx, fy = self.width - fx, self.height - fy
                u = fx - self.pivot_x
                along = (self.pivot_y - fy) if not self.turned else (fy - self.pivot_y)
                c = self.paint(u, along, psi)
                if c is not None:
                    hits.append(c)
        if not hits:
            return (0, 0, 0, 0)
        n = len(hits)
        r = sum(c[0] for c in hits) // n
        g = sum(c[1] for c in hits) // n
        b = sum(c[2] for c in hits) // n
        # A colour of four values brings its own opacity (the sheer overskirt).
        opacity = sum(c[3] if len(c) > 3 else 255 for c in hits) // n
        return (r, g, b, opacity * n // (SUPERSAMPLE * SUPERSAMPLE))

    def rows(self):
        cw, ch = self.width // UNIT, self.height // UNIT
        rows = []
        for py in range(ch):
            row = []
            for azimuth in VIEWS:
                row.extend(self.pixel(px, py, azimuth) for px in range(cw))
            rows.append(row)
        return cw * len(VIEWS), ch, rows

    def section_text(self):
        lines = ["$IMG_ROOT/%s.png" % self.name.lower()]
        cx, cy = self.stored_pivot()
        for i, azimuth in enumerate(VIEWS):
            left = i * self.width
            # azi,ele:indX,indY,wid,hei,ctrX,ctrY,tpfX,tpfY at full scale; the top-fix point at
            # the bone's other end, straight above the pivot.
            lines.append("%d,0:%d,0,%d,%d,%d,%d,%d,%d" % (azimuth, left, self.width, self.height, cx, cy, cx,
                                                         cy - self.length))
        return "\n".join(lines)


SHEETS = [
    Sheet("Head", paint_head, 168, 232, 84, 200, 180),
    Sheet("Upper", paint_upper, 216, 300, 108, 272, 252),
    Sheet("Lower", paint_lower, 184, 232, 92, 24, 170, turned=True),
    Sheet("Arm1", limb(SHIRT, 200, 30, 26), 80, 260, 40, 228, 200),
    Sheet("Arm2", limb(SKIN, 122, 24, 21), 64, 176, 32, 148, 122),
    Sheet("Hand", paint_hand, 64, 96, 32, 80, 62),
    Sheet("Leg1", limb(PANTS, 252, 46, 40), 104, 316, 52, 280, 252),
    Sheet("Leg2", limb(PANTS, 300, 38, 30, lower=(170, BOOT)), 88, 356, 44, 324, 300),
    # The thighs turn 21 degrees beyond the hips: the shoe faces where the hips do.
    Sheet("Foot", paint_foot, 264, 128, 132, 16, 112, turned=True, view_shift=21),
    Sheet("Shoulder", paint_shoulder, 96, 104, 48, 60, 24),
    Sheet("BootsLeg", paint_boot_shaft, 96, 356, 48, 324, 300),
    # The skirt hangs on its bone from the crotch (the pivot) up to the waist.
    Sheet("Skirt", paint_skirt, 280, 296, 140, 196, 170),
    # The long skirt is drawn on the waist, its bone still pointing up from the crotch.
    Sheet("LongSkirt", paint_overskirt, 336, 512, 168, 24, 170, turned=True),
    Sheet("Wing", paint_wing, 160, 344, 56, 312, 150),
]

# The placeholder part NAN: a sheet of one clear pixel (stored at 25 percent: four full-scale
# units) and no views.
NAN_SHEET = "nan"

# ---------------------------------------------------------------- the face

FACE_PERCENT = 25
FACE_W, FACE_H = 168, 232  # full scale, the head's cell
FACE_VIEWS = [-45, 0, 45]  # a front face: from behind no face part shows
FACE_SKIN = SKIN
FACE_EYE_WHITE = (250, 250, 246)
FACE_IRIS = (70, 110, 170)
FACE_BROW = (86, 54, 38)
FACE_LIP = (196, 96, 96)


def face_head(x, y):
    """Skin and hair of a face seen from the front, in full-scale units from the canvas' middle
    (y up)."""
    d = (x / 70.0) ** 2 + ((y + 6) / 92.0) ** 2
    if d > 1.0:
        return None
    if y > 40 - 0.15 * abs(x) or abs(x) > 60 and y > -30:
        return shade(HAIR, 0.8 + 0.25 * (1 - d))
    return shade(FACE_SKIN, 0.85 + 0.2 * (1 - d))


def face_eye(side):
    cx = 26 * side

    def paint(x, y):
        if ((x - cx) / 17.0) ** 2 + ((y - 8) / 9.0) ** 2 > 1.0:
            return None
        if ((x - cx) / 17.0) ** 2 + ((y - 8) / 9.0) ** 2 > 0.7:
            return EYE
        return FACE_EYE_WHITE
    return paint


def face_pupil(side):
    cx = 26 * side + 2

    def paint(x, y):
        d = math.hypot(x - cx, y - 8)
        if d > 7:
            return None
        return EYE if d < 3.5 else FACE_IRIS
    return paint


def face_brow(side):
    cx = 26 * side

    def paint(x, y):
        t = (x - cx) / 20.0
        if abs(t) > 1.0:
            return None
        centre = 27 + 5 * (1 - t * t)
        return FACE_BROW if abs(y - centre) <= 3 else None
    return paint


def face_nose_mouth(x, y):
    if abs(x) <= 2.5 and -16 <= y <= 0:  # the nose's ridge
        return shade(FACE_SKIN, 0.62)
    if -36 <= y <= -26 and abs(x) <= 16 and abs(y - (-34 + 0.014 * x * x)) <= 2.5:  # a smile
        return FACE_LIP
    return None


# name (the face part's file name): its picture.
FACE_PARTS = [
    ("Head", face_head),
    ("Pupil_L", face_pupil(-1)),
    ("Pupil_R", face_pupil(1)),
    ("Eye_L", face_eye(-1)),
    ("Eye_R", face_eye(1)),
    ("Eyebrow_L", face_brow(-1)),
    ("Eyebrow_R", face_brow(1)),
    ("NoseMouse", face_nose_mouth),
]


def face_rows(paint):
    unit = 100 // FACE_PERCENT
    cw, ch = FACE_W // unit, FACE_H // unit
    rows = []
    for py in range(ch):
        row = []
        for px in range(cw):
            hits = []
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    x = (px + (sx + 0.5) / SUPERSAMPLE) * unit - FACE_W / 2.0
                    y = FACE_H / 2.0 - (py + (sy + 0.5) / SUPERSAMPLE) * unit
                    c = paint(x, y)
                    if c is not None:
                        hits.append(c)
            if not hits:
                row.append((0, 0, 0, 0))
                continue
            n = len(hits)
            row.append(tuple(sum(c[i] for c in hits) // n for i in range(3)) +
                       (255 * n // (SUPERSAMPLE * SUPERSAMPLE),))
        rows.append(row)
    return cw, ch, rows


def face_section_text():
    """azi, ele, type (the variant a face setting picks; 0 only), then the whole canvas at full
    scale as indX, indY, wid, hei, ctrX, ctrY."""
    return "\n".join("%d, 0, 0, 0, 0, %d, %d, %d, %d" % (azimuth, FACE_W, FACE_H, FACE_W // 2, FACE_H // 2)
                     for azimuth in FACE_VIEWS)


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample fighter's poses and body-part images.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    args = parser.parse_args()

    pose_root = os.path.join(args.assets, "action", "common", "pose")
    for folder, poses in POSES.items():
        for name, pose in poses.items():
            write_text(os.path.join(pose_root, folder, name + ".txt"), pose.text())

    parts_root = os.path.join(args.assets, "person", PERSON, "bodyParts")
    for sheet in SHEETS:
        width, height, rows = sheet.rows()
        write_png(os.path.join(parts_root, str(SCALE_PERCENT), sheet.name.lower() + ".png"), width, height, rows)
        write_text(os.path.join(parts_root, sheet.name + "_sec.txt"), sheet.section_text())
    write_png(os.path.join(parts_root, str(SCALE_PERCENT), NAN_SHEET + ".png"), 1, 1, [[(0, 0, 0, 0)]])
    write_text(os.path.join(parts_root, "NAN_sec.txt"), "$IMG_ROOT/%s.png" % NAN_SHEET)

    face_root = os.path.join(args.assets, "person", PERSON, "faceParts")
    for name, paint in FACE_PARTS:
        width, height, rows = face_rows(paint)
        write_png(os.path.join(face_root, str(FACE_PERCENT), name + ".png"), width, height, rows)
        write_text(os.path.join(face_root, name + ".txt"), face_section_text())
    print("generate_sample_fighter: wrote %s, %s and %s" % (pose_root, parts_root, face_root))


if __name__ == "__main__":
    main()
