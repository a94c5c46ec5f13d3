#!/usr/bin/env python3
"""Writes the sample fighter: the common poses and the twelve persons' body-part images.

  action/common/pose/basic/stand_1.txt ...     the common poses, one file a pose, in three
  action/common/pose/move/walk_1.txt ...       subfolders (basic, move, battle): standing,
  action/common/pose/battle/guard_1.txt ...    walking, running, jumping, guarding, punching
                                               and kicking, several frames where a motion
                                               needs them
  person/<Name>/bodyParts/<Part>_sec.txt       one section file per part image set: line 1 the
                                               sheet ("$IMG_ROOT/head.png"), then one view a line
  person/<Name>/bodyParts/25/<part>.png        the sheets, stored at 25 percent of the section
                                               numbers (the folder's name says so)
  person/<Name>/faceParts/<Part>.txt           the face: one file per face part naming the views
  person/<Name>/faceParts/25/<Part>.png        it shows in, and its picture, one layer of a
                                               front face (skin and hair, eyes, pupils, brows,
                                               nose and mouth), all on one canvas so that they
                                               stack

Each person has a look of its own (LOOKS): its skin, hair and eye colours, its hair's shape
(spiky, a crest, a ponytail, long, twin tails, buns, a bob), its outfit's colours and cut (a
pleated skirt, a coat's tails, a tabard, a gown or a sheer overskirt, bare or clad arms and legs,
broad or narrow shoulders), so that its silhouette and colours tell it apart at a glance; the
bones are its body size's, which the fight stretches the poses to. Aria's look is the one the
sample fighter always had.

Poses are written as the pose editor writes them: a part line per part, then a joint line per
joint, for a fighter facing +x (screen right) with its right side toward the viewer, LUMBAR at
the origin, at the common poses' scale (a LOWER length of 160; each body size stretches them).
The solve fixes bone lengths and places the collars, shoulder points, scapulae, groins,
fingertips and toes, so those are written where it will put them, near enough.

Every part the body loads has its images: besides the limbs and trunk, the shoulder caps, the
boot shafts, the skirt (empty views for a person who wears none) and the long skirt (a sheer
overskirt, half transparent, so that the legs' moves still read through it, or a gown; one
untyped picture stands for every spread of the legs), the wings (drawn only while an action
spreads them) and, for the placeholder part NAN, which is never drawn, a sheet of one clear pixel
and no views, so that its load finds what it asks for. The weapons are generate_sample_weapons.py's.

The images are simple shaded shapes. Each part has eight views, every 45 degrees of azimuth at
elevation 0, laid out left to right. A view's picture is drawn with the part's bone pointing up
(from its draw-centre joint, the pivot, to its other joint): for an azimuth a the part's front
is turned by a toward the picture's right (0: toward the viewer, 90: to the right, 180: away).
The lower trunk and the feet normally point down and are drawn turned half round, so that they
look upright once the drawing turns them with their bone. The sided parts have one file for
both sides: the left side is the right side's picture mirrored.

Everything is drawn here from formulas; running it again gives the same files.

Usage: generate_sample_fighter.py [--assets DIR] [--person NAME ...]
  (default: the assets/ folder of the repo, the poses and every person; --person: only that
  person's images, no poses)
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png, write_text  # noqa: E402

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

# ---------------------------------------------------------------- the persons' looks


class Look:
    """One person's look: the colours of skin, hair and outfit, and the shapes that make its
    silhouette its own: the hair (hair: "short", "spiky", "ponytail", "long", "twintails",
    "buns", "bob", "crest"), a band across the forehead, the skirt ("pleated", "coat" tails, "tabard" or
    none), the long skirt ("sheer", "gown" or none), bare or clad arms and legs, and how broad
    the trunk and the shoulder caps are. Aria's is the look the sample fighter always had."""

    def __init__(self, name, **kw):
        self.name = name
        self.skin = (236, 196, 164)
        self.hair = (92, 58, 42)
        self.hair_style = "short"
        self.band = None  # colour of a headband or cap brim, or None
        self.shirt = (58, 108, 196)
        self.shirt_mark = (232, 236, 244)  # the stripe down the front; None for none
        self.collar = None  # a collar's colour at the neck, or None
        self.sleeve = None  # the upper arm: the shirt's colour unless set
        self.forearm = None  # the forearm: skin unless set (long sleeves)
        self.pants = (56, 58, 82)
        self.thigh = None  # the thigh: the pants' unless set (bare legs: skin)
        self.hips = None  # the lower trunk below the belt: the pants' unless set
        self.belt = (40, 30, 26)
        self.buckle = (222, 190, 80)
        self.glove = (196, 64, 58)
        self.boot = (112, 64, 38)
        self.boot_cuff = (150, 92, 56)
        self.sole = (54, 36, 28)
        self.skirt = "pleated"
        self.skirt_colour = (150, 40, 72)
        self.skirt_pleat = (118, 28, 56)
        self.long_skirt = "sheer"
        self.long_skirt_colour = (214, 200, 240)
        self.long_skirt_hem = (170, 190, 230)
        self.shoulder_pad = (44, 82, 160)
        self.pad_radius = 40
        self.broad = 1.0  # the trunk's width
        self.wing_feather = (246, 248, 255)
        self.wing_edge = (170, 190, 230)
        self.iris = (70, 110, 170)
        self.brow = (86, 54, 38)
        self.lip = (196, 96, 96)
        self.eye = (30, 24, 30)
        for k, v in kw.items():
            if not hasattr(self, k):
                raise ValueError("no look field " + k)
            setattr(self, k, v)


LOOKS = [
    Look("Aria"),
    # A fighter in a long dark coat over red, his hair in flames.
    Look("Flade", skin=(226, 182, 148), hair=(200, 40, 28), hair_style="spiky", shirt=(36, 34, 44),
         shirt_mark=(200, 40, 28), collar=(200, 40, 28), sleeve=(36, 34, 44), forearm=(36, 34, 44),
         pants=(44, 40, 48), belt=(120, 24, 20), buckle=(236, 200, 90), glove=(24, 22, 26),
         boot=(60, 36, 30), boot_cuff=(120, 24, 20), skirt="coat", skirt_colour=(36, 34, 44),
         skirt_pleat=(200, 40, 28), long_skirt=None, shoulder_pad=(150, 30, 24), pad_radius=48,
         broad=1.12, wing_feather=(70, 40, 44), wing_edge=(210, 60, 30), iris=(170, 40, 30),
         brow=(150, 30, 20), lip=(170, 110, 100)),
    # A kicker in orange and leaf green, a long orange ponytail swinging behind her.
    Look("Flare", hips=(60, 160, 70), hair=(236, 110, 30), hair_style="ponytail", band=(60, 160, 70), shirt=(244, 140, 40),
         shirt_mark=(60, 160, 70), sleeve=(244, 140, 40), pants=(236, 196, 164), thigh=(236, 196, 164),
         belt=(60, 120, 50), glove=(60, 160, 70), boot=(50, 120, 60), boot_cuff=(244, 140, 40),
         skirt_colour=(60, 160, 70), skirt_pleat=(40, 120, 50), long_skirt=None,
         shoulder_pad=(60, 160, 70), wing_feather=(255, 230, 200), wing_edge=(240, 120, 40),
         iris=(60, 140, 60), brow=(200, 90, 30)),
    # All-round: sky-blue hair, a white jacket with blue, white trousers.
    Look("Air", skin=(238, 200, 170), hair=(70, 150, 230), hair_style="spiky", shirt=(240, 244, 250),
         shirt_mark=(70, 150, 230), collar=(70, 150, 230), sleeve=(240, 244, 250), pants=(220, 228, 240),
         belt=(70, 150, 230), buckle=(240, 120, 40), glove=(240, 120, 40), boot=(60, 90, 160),
         boot_cuff=(240, 244, 250), skirt=None, long_skirt=None, shoulder_pad=(70, 150, 230),
         broad=1.06, iris=(50, 120, 210), brow=(60, 120, 200), lip=(200, 130, 120)),
    # A mage: long green hair down her back, a white gown edged in gold.
    Look("Riona", skin=(240, 206, 178), hair=(70, 170, 90), hair_style="long", band=(236, 200, 80),
         shirt=(248, 246, 236), shirt_mark=(236, 200, 80), sleeve=(248, 246, 236), forearm=(248, 246, 236),
         pants=(248, 246, 236), belt=(236, 200, 80), glove=(248, 246, 236), boot=(236, 200, 80),
         boot_cuff=(248, 246, 236), skirt_colour=(248, 246, 236), skirt_pleat=(236, 220, 160),
         long_skirt="gown", long_skirt_colour=(246, 244, 232), long_skirt_hem=(236, 200, 80),
         shoulder_pad=(236, 200, 80), wing_feather=(250, 252, 240), wing_edge=(240, 210, 90),
         iris=(60, 150, 80), brow=(60, 130, 70)),
    # Tall and sturdy: a great mane of violet hair, a green bodice and a long dark skirt.
    Look("Wynthia", skin=(230, 190, 160), hair=(110, 60, 150), hair_style="bob", shirt=(40, 110, 60),
         shirt_mark=(190, 160, 220), sleeve=(40, 110, 60), pants=(50, 36, 60), belt=(110, 60, 150),
         glove=(110, 60, 150), boot=(50, 36, 60), boot_cuff=(110, 60, 150), skirt_colour=(60, 40, 80),
         skirt_pleat=(40, 26, 56), long_skirt="gown", long_skirt_colour=(70, 44, 96),
         long_skirt_hem=(40, 110, 60), shoulder_pad=(110, 60, 150), pad_radius=44, broad=1.08,
         wing_feather=(120, 90, 150), wing_edge=(60, 150, 80), iris=(120, 60, 160), brow=(90, 50, 120)),
    # A brawler with a tall yellow crest, a brown vest and green trousers.
    Look("Earth", skin=(200, 150, 110), hair=(250, 210, 60), hair_style="crest", band=(130, 84, 48),
         shirt=(130, 84, 48), shirt_mark=(250, 210, 60), sleeve=(200, 150, 110), pants=(70, 120, 60),
         belt=(60, 40, 26), glove=(250, 210, 60), boot=(90, 60, 36), boot_cuff=(70, 120, 60), skirt=None,
         long_skirt=None, shoulder_pad=(130, 84, 48), pad_radius=46, broad=1.16, iris=(110, 80, 40),
         brow=(200, 160, 40), lip=(170, 110, 90)),
    # Navy twin tails, a white sailor top with a navy collar and skirt.
    Look("Navy", hips=(40, 54, 120), hair=(40, 54, 120), hair_style="twintails", shirt=(246, 248, 252), shirt_mark=(250, 220, 60),
         collar=(40, 54, 120), sleeve=(246, 248, 252), pants=(236, 196, 164), thigh=(236, 196, 164),
         belt=(40, 54, 120), glove=(246, 248, 252), boot=(40, 54, 120), boot_cuff=(250, 220, 60),
         skirt_colour=(40, 54, 120), skirt_pleat=(28, 38, 90), long_skirt=None, shoulder_pad=(40, 54, 120),
         iris=(40, 70, 160), brow=(40, 50, 110), wing_edge=(250, 220, 60)),
    # A knight: golden hair, white and gold plate over a red tabard.
    Look("Lightpel", skin=(240, 204, 172), hair=(246, 214, 110), hair_style="short", shirt=(236, 236, 240),
         shirt_mark=(230, 180, 60), collar=(230, 180, 60), sleeve=(236, 236, 240), forearm=(236, 236, 240),
         pants=(200, 60, 50), belt=(230, 180, 60), buckle=(200, 60, 50), glove=(230, 180, 60),
         boot=(236, 236, 240), boot_cuff=(230, 180, 60), skirt="tabard", skirt_colour=(200, 50, 44),
         skirt_pleat=(230, 180, 60), long_skirt=None, shoulder_pad=(230, 180, 60), pad_radius=54,
         broad=1.14, wing_feather=(255, 250, 230), wing_edge=(230, 180, 60), iris=(60, 120, 200),
         brow=(210, 170, 80)),
    # Small and bright: pink hair in two buns, a yellow dress, white gloves.
    Look("Lily", hips=(252, 220, 80), skin=(244, 210, 186), hair=(250, 150, 190), hair_style="buns", shirt=(252, 220, 80),
         shirt_mark=(250, 150, 190), sleeve=(252, 220, 80), pants=(244, 210, 186), thigh=(244, 210, 186),
         belt=(250, 150, 190), glove=(252, 252, 252), boot=(250, 150, 190), boot_cuff=(252, 252, 252),
         skirt_colour=(252, 220, 80), skirt_pleat=(236, 190, 50), long_skirt=None,
         shoulder_pad=(252, 252, 252), iris=(200, 90, 150), brow=(220, 120, 160),
         wing_feather=(255, 250, 220), wing_edge=(252, 200, 80)),
    # Long silver hair, black and teal, a long coat behind him.
    Look("Lain", skin=(226, 196, 176), hair=(210, 214, 224), hair_style="long", shirt=(30, 40, 46),
         shirt_mark=(40, 170, 170), collar=(40, 170, 170), sleeve=(30, 40, 46), forearm=(30, 40, 46),
         pants=(30, 36, 44), belt=(40, 170, 170), buckle=(210, 214, 224), glove=(40, 170, 170),
         boot=(24, 28, 34), boot_cuff=(40, 170, 170), skirt="coat", skirt_colour=(30, 40, 46),
         skirt_pleat=(40, 170, 170), long_skirt=None, shoulder_pad=(40, 170, 170), pad_radius=44,
         broad=1.08, wing_feather=(40, 46, 56), wing_edge=(40, 170, 170), iris=(40, 170, 170),
         brow=(160, 166, 180), lip=(170, 120, 120)),
    # A black bob with a purple band, a purple top, a short black skirt and boots.
    Look("Laina", hips=(30, 26, 36), skin=(240, 208, 190), hair=(30, 26, 36), hair_style="bob", band=(150, 70, 200),
         shirt=(120, 50, 170), shirt_mark=(250, 230, 90), sleeve=(120, 50, 170), pants=(240, 208, 190),
         thigh=(240, 208, 190), belt=(250, 230, 90), glove=(30, 26, 36), boot=(30, 26, 36),
         boot_cuff=(150, 70, 200), skirt_colour=(30, 26, 36), skirt_pleat=(80, 40, 110), long_skirt=None,
         shoulder_pad=(150, 70, 200), wing_feather=(60, 40, 80), wing_edge=(250, 230, 90),
         iris=(150, 70, 200), brow=(40, 34, 46)),
]

# ---------------------------------------------------------------- drawing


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


def segment(u, v, a, b, r):
    """Whether (u, v) lies within r of the segment from a to b."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    n = dx * dx + dy * dy
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / n)) if n else 0.0
    return (u - ax - t * dx) ** 2 + (v - ay - t * dy) ** 2 <= r * r


def spike(u, v, a, b, r):
    """Whether (u, v) lies in a spike from a (its base, r wide either side) to its point b."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    n = dx * dx + dy * dy
    t = ((u - ax) * dx + (v - ay) * dy) / n if n else 0.0
    if not 0.0 <= t <= 1.0:
        return False
    return (u - ax - t * dx) ** 2 + (v - ay - t * dy) ** 2 <= (r * (1.0 - t)) ** 2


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


# The head: an ellipse about (0, HEAD_CY), the face on the side the view turns toward.
HEAD_CY, HEAD_RX, HEAD_RY = 100.0, 68.0, 80.0


def hair_extra(lk, u, v, psi):
    """Hair outside the head's ellipse, by style: whether (u, v) is hair there. The back of the
    head lies toward -sin(psi) in the picture (psi 90: the face looks right, the back is left)."""
    side = math.sin(math.radians(psi))
    front = math.cos(math.radians(psi))  # 1: seen from the front, -1: from behind
    back = -side
    style = lk.hair_style
    if style == "spiky":
        # Points of hair over the crown and down the back of the head, swept back.
        for i in range(7):
            a = math.radians(-90 + 30 * i + back * 20)
            base = (HEAD_RX * 0.8 * math.sin(a), HEAD_CY + HEAD_RY * 0.8 * math.cos(a))
            tip = (base[0] * 1.7 + back * 46, HEAD_CY + (base[1] - HEAD_CY) * 1.55 + 8)
            if spike(u, v, base, tip, 30):
                return True
        return False
    if style == "crest":
        # A tall crest from the brow over the crown to the nape, narrow seen from the front.
        for i in range(5):
            a = math.radians(-60 + 30 * i)
            base = (HEAD_RX * 0.8 * math.sin(a) * side * -1, HEAD_CY + HEAD_RY * 0.8 * math.cos(a))
            tip = (base[0] * 1.4 + back * 40, HEAD_CY + (base[1] - HEAD_CY) * 1.9 + 20)
            if spike(u, v, base, tip, 20 + 14 * abs(side)):
                return True
        return False
    if style == "ponytail":
        root = (back * HEAD_RX * 0.8, HEAD_CY + 50)
        if front < -0.5:  # from behind it hangs down the middle
            root = (0.0, HEAD_CY + 40)
        bend = (root[0] + back * 40, root[1] - 60)
        tip = (root[0] + back * 60, root[1] - 190)
        return segment(u, v, root, bend, 26) or segment(u, v, bend, tip, 20) or \
            (u - root[0]) ** 2 + (v - root[1]) ** 2 <= 30 ** 2
    if style == "long":
        # A curtain from the crown down past the shoulder blades, falling behind the head and
        # the back.
        if HEAD_CY - 250 <= v <= HEAD_CY + 40:
            centre = back * HEAD_RX * 0.9 * abs(side)
            w = HEAD_RX * (0.75 + 0.3 * abs(front)) * (1.0 - max(0.0, HEAD_CY - 120 - v) / 400.0)
            return abs(u - centre) <= w
        return False
    if style == "twintails":
        for s in (-1, 1):
            x = s * HEAD_RX * 0.95 * abs(front) + back * HEAD_RX * 0.7 * abs(side)
            if front < 0.2 and s * side > 0 and abs(side) > 0.5:
                continue  # the near tail hides the far one in a side view
            root = (x, HEAD_CY + 60)
            tip = (x + s * 30 * abs(front) + back * 30 * abs(side), HEAD_CY - 140)
            if segment(u, v, root, tip, 24) or (u - x) ** 2 + (v - root[1]) ** 2 <= 28 ** 2:
                return True
        return False
    if style == "buns":
        for s in (-1, 1):
            x = s * HEAD_RX * 0.72 * abs(front) + back * HEAD_RX * 0.35 * abs(side) * (1 if s > 0 else 0.4)
            if (u - x) ** 2 + (v - (HEAD_CY + 78)) ** 2 <= 34 ** 2:
                return True
        return False
    if style == "bob":
        # Full hair to the jaw, wider than the head.
        d = (u / (HEAD_RX * 1.22)) ** 2 + ((v - HEAD_CY - 6) / (HEAD_RY * 1.08)) ** 2
        return d <= 1.0 and v >= HEAD_CY - 70
    return False


def paint_head(lk):
    def paint(u, v, psi):
        if abs(u) <= 26 and -28 <= v <= 40:  # the neck
            return shade(lk.skin, 0.8 * cylinder_light(u, 26))
        d = (u / HEAD_RX) ** 2 + (v - HEAD_CY) ** 2 / HEAD_RY ** 2
        if d > 1.0:
            if hair_extra(lk, u, v, psi):
                return shade(lk.hair, 0.78 + 0.12 * math.sin(u * 0.15 + v * 0.05))
            return None
        n = max(-1.0, min(1.0, u / (HEAD_RX * math.sqrt(max(1e-9, 1 - (v - HEAD_CY) ** 2 / HEAD_RY ** 2)))))
        surface = math.degrees(math.asin(n))  # the turn of this point of the head, 0 facing the viewer
        light = 0.66 + 0.4 * math.sqrt(max(0.0, 1 - d))
        on_face = abs(wrap(surface - psi)) < 62 and v < 150
        if lk.band and 140 <= v <= 156 and (on_face or abs(wrap(surface - psi)) < 120):
            return shade(lk.band, light)
        if lk.hair_style == "bob" and on_face and v > 128:  # a fringe
            on_face = False
        if not on_face:
            return shade(lk.hair, light)
        for eye in (-24, 24):
            angle = psi + eye
            if abs(wrap(angle)) < 80:
                ex = HEAD_RX * math.sin(math.radians(angle)) * 0.92
                if (u - ex) ** 2 + (v - 108) ** 2 <= 64:
                    return lk.eye
        if abs(wrap(psi)) < 70:
            mx = HEAD_RX * math.sin(math.radians(psi)) * 0.9
            if abs(u - mx) <= 12 and abs(v - 62) <= 3:
                return shade(lk.skin, 0.55)
        return shade(lk.skin, light)
    return paint


def head_cell(lk):
    """The head's cell (width, height, pivot x, pivot y): wider and taller for hair that reaches
    beyond the head."""
    if lk.hair_style == "short":
        return 168, 232, 84, 200
    if lk.hair_style == "bob":
        return 184, 240, 92, 200
    if lk.hair_style == "long":
        return 296, 400, 148, 240
    if lk.hair_style == "ponytail":
        return 336, 328, 168, 200
    if lk.hair_style == "twintails":
        return 264, 344, 132, 200
    if lk.hair_style == "buns":
        return 200, 240, 100, 216
    if lk.hair_style == "crest":
        return 256, 344, 128, 312
    return 280, 304, 140, 272  # spiky


def trunk_width(psi):
    return 0.62 + 0.38 * abs(math.cos(math.radians(psi)))


def paint_upper(lk):
    def paint(u, v, psi):
        if not -24 <= v <= 262:
            return None
        t = max(0.0, min(1.0, v / UPPER))
        half = (72 + 24 * t) * trunk_width(psi) * lk.broad
        if v > 230:  # rounded shoulders
            half *= math.sqrt(max(0.0, 1 - ((v - 230) / 34.0) ** 2))
        if v < 0:
            half *= math.sqrt(max(0.0, 1 - (v / 26.0) ** 2))
        if abs(u) > half:
            return None
        light = cylinder_light(u, half)
        if front_visible(psi):
            mark = half * math.sin(math.radians(psi))
            if lk.shirt_mark and abs(u - mark) <= 7 and 40 <= v <= 236:
                return shade(lk.shirt_mark, light)
            if v > 226 and abs(u - mark) <= 26 - (262 - v) * 0.4:
                return shade(lk.skin, light)
            if lk.collar and v > 206 and abs(u - mark) <= 52 - (262 - v) * 0.3:
                return shade(lk.collar, light)
        elif lk.collar and v > 214:
            return shade(lk.collar, light)
        if abs(u) > half - 6:
            light *= 0.72
        return shade(lk.shirt, light)
    return paint


def paint_lower(lk):
    def paint(u, w, psi):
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
                return shade(lk.buckle, light)
            return shade(lk.belt, light)
        if abs(u) > half - 6:
            light *= 0.72
        return shade(lk.hips or lk.pants, light)
    return paint


def paint_foot(lk):
    def paint(u, w, psi):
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
            return lk.sole
        return shade(lk.boot, 0.72 + 0.3 * (1 - abs(w - 60) / 60.0))
    return paint


def paint_hand(lk):
    def paint(u, v, psi):
        d = u * u / (29.0 ** 2) + (v - 32) ** 2 / (40.0 ** 2)
        if d > 1.0:
            return None
        return shade(lk.glove, 0.66 + 0.4 * math.sqrt(1 - d))
    return paint


def paint_shoulder(lk):
    def paint(u, v, psi):
        """A round cap over the shoulder point, a little wider than the upper arm."""
        r = lk.pad_radius
        d = math.hypot(u, v - 10)
        if d > r:
            return None
        return shade(lk.shoulder_pad, 0.66 + 0.4 * math.sqrt(max(0.0, 1 - (d / float(r)) ** 2)))
    return paint


def paint_boot_shaft(lk):
    def paint(u, v, psi):
        """The shaft of a boot from below the knee to the ankle, its top turned down as a cuff."""
        if not 150 <= v <= 312:
            return None
        half = 40 - 6 * (v - 150) / 162.0
        if abs(u) > half:
            return None
        light = cylinder_light(u, half)
        if v < 176:
            return shade(lk.boot_cuff, light)
        if abs(u) > half - 5:
            light *= 0.72
        return shade(lk.boot, light)
    return paint


def paint_skirt(lk):
    def paint(u, v, psi):
        """From the waist (v = 170, the lumbar joint) down past the crotch: a short pleated skirt
        flaring toward its hem, a coat's tails hanging behind to the knees, or a tabard's front
        and back panels."""
        if lk.skirt is None:
            return None
        if lk.skirt == "coat":
            if not -250 <= v <= 176:
                return None
            t = (176 - v) / 426.0
            half = (82 + 40 * t) * trunk_width(psi)
            if abs(u) > half:
                return None
            # Open at the front: the coat parts where the body faces.
            if front_visible(psi) and abs(u - half * math.sin(math.radians(psi))) < 30 * t * 2 and v < 100:
                return None
            light = cylinder_light(u, half)
            if v < -236 or abs(u) > half - 8:
                return shade(lk.skirt_pleat, light)
            return shade(lk.skirt_colour, light)
        if lk.skirt == "tabard":
            if not -120 <= v <= 176:
                return None
            half = 46 * (0.5 + 0.5 * abs(math.cos(math.radians(psi))))
            centre = 60 * math.sin(math.radians(psi))
            if abs(u - centre) > half:
                return None
            light = cylinder_light(u - centre, half)
            if abs(u - centre) > half - 8 or v < -108:
                return shade(lk.skirt_pleat, light)
            return shade(lk.skirt_colour, light)
        if not -96 <= v <= 176:
            return None
        t = (176 - v) / 272.0
        half = (80 + 52 * t) * trunk_width(psi)
        if abs(u) > half:
            return None
        light = cylinder_light(u, half)
        pleat = math.sin((u / half) * 9.0 + math.radians(psi)) > 0.55
        return shade(lk.skirt_pleat if pleat and v < 120 else lk.skirt_colour, light)
    return paint


def paint_overskirt(lk):
    def paint(u, w, psi):
        """A long skirt hanging from the waist (the pivot) to mid-shin: w grows downward; sheer
        (the legs' moves read through it) or a gown's, opaque to the ankles."""
        if lk.long_skirt is None:
            return None
        gown = lk.long_skirt == "gown"
        bottom = 520 if gown else 470
        if not -16 <= w <= bottom:
            return None
        half = (86 + (90 if gown else 70) * max(0.0, w) / float(bottom)) * trunk_width(psi)
        if abs(u) > half:
            return None
        light = cylinder_light(u, half)
        if w > bottom - 22:  # a firmer hem
            return shade(lk.long_skirt_hem, light) + (255 if gown else 200,)
        if gown:
            fold = math.sin((u / half) * 7.0 + math.radians(psi)) > 0.6
            return shade(lk.long_skirt_colour, light * (0.9 if fold else 1.0))
        return shade(lk.long_skirt_colour, light) + (110,)
    return paint


def paint_wing(lk):
    def paint(u, v, psi):
        """A feathered wing along its bone from the shoulder blade: widest two thirds of the way
        out, its feathers edged in the person's colour."""
        if not -20 <= v <= 300:
            return None
        t = (v + 20) / 320.0
        # Seen flat from the side, edge on from the front and back.
        half = 70 * math.sin(math.pi * min(1.0, t * 1.1)) * (0.3 + 0.7 * abs(math.sin(math.radians(psi))))
        if half <= 0 or not -half * 0.4 <= u <= half:
            return None
        feather = (v % 40) < 5 or u > half - 8
        return shade(lk.wing_edge if feather else lk.wing_feather, 0.8 + 0.2 * t)
    return paint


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


def sheets(lk):
    """The part image sets of one person's look."""
    sleeve = lk.sleeve or lk.shirt
    forearm = lk.forearm or lk.skin
    thigh = lk.thigh or lk.pants
    shin = lk.thigh or lk.pants
    hw, hh, hx, hy = head_cell(lk)
    return [
        Sheet("Head", paint_head(lk), hw, hh, hx, hy, 180),
        Sheet("Upper", paint_upper(lk), 216 if lk.broad <= 1.0 else 248, 300, 108 if lk.broad <= 1.0 else 124,
              272, 252),
        Sheet("Lower", paint_lower(lk), 184, 232, 92, 24, 170, turned=True),
        Sheet("Arm1", limb(sleeve, 200, 30, 26), 80, 260, 40, 228, 200),
        Sheet("Arm2", limb(forearm, 122, 24, 21), 64, 176, 32, 148, 122),
        Sheet("Hand", paint_hand(lk), 64, 96, 32, 80, 62),
        Sheet("Leg1", limb(thigh, 252, 46, 40), 104, 316, 52, 280, 252),
        Sheet("Leg2", limb(shin, 300, 38, 30, lower=(170, lk.boot)), 88, 356, 44, 324, 300),
        # The thighs turn 21 degrees beyond the hips: the shoe faces where the hips do.
        Sheet("Foot", paint_foot(lk), 264, 128, 132, 16, 112, turned=True, view_shift=21),
        Sheet("Shoulder", paint_shoulder(lk), 96 if lk.pad_radius <= 40 else 120,
              104 if lk.pad_radius <= 40 else 128, 48 if lk.pad_radius <= 40 else 60,
              60 if lk.pad_radius <= 40 else 72, 24),
        Sheet("BootsLeg", paint_boot_shaft(lk), 96, 356, 48, 324, 300),
        # The skirt hangs on its bone from the crotch (the pivot) up to the waist; a coat's tails
        # reach farther down.
        Sheet("Skirt", paint_skirt(lk), 280, 296 if lk.skirt != "coat" else 448, 140, 196 if lk.skirt != "coat" else 348,
              170),
        # The long skirt is drawn on the waist, its bone still pointing up from the crotch.
        Sheet("LongSkirt", paint_overskirt(lk), 336 if lk.long_skirt != "gown" else 368,
              512 if lk.long_skirt != "gown" else 560, 168 if lk.long_skirt != "gown" else 184, 24, 170,
              turned=True),
        Sheet("Wing", paint_wing(lk), 160, 344, 56, 312, 150),
    ]


# The placeholder part NAN: a sheet of one clear pixel (stored at 25 percent: four full-scale
# units) and no views.
NAN_SHEET = "nan"

# ---------------------------------------------------------------- the face

FACE_PERCENT = 25
FACE_W, FACE_H = 168, 232  # full scale, the head's cell
FACE_VIEWS = [-45, 0, 45]  # a front face: from behind no face part shows
FACE_EYE_WHITE = (250, 250, 246)


def face_head(lk):
    def paint(x, y):
        """Skin and hair of a face seen from the front, in full-scale units from the canvas'
        middle (y up)."""
        d = (x / 70.0) ** 2 + ((y + 6) / 92.0) ** 2
        if d > 1.0:
            return None
        if lk.band and 40 - 0.15 * abs(x) - 12 < y <= 40 - 0.15 * abs(x) and abs(x) <= 60:
            return shade(lk.band, 0.9)
        fringe = 24 if lk.hair_style == "bob" else 40
        if y > fringe - 0.15 * abs(x) or abs(x) > 60 and y > -30:
            return shade(lk.hair, 0.8 + 0.25 * (1 - d))
        return shade(lk.skin, 0.85 + 0.2 * (1 - d))
    return paint


def face_eye(lk, side):
    cx = 26 * side

    def paint(x, y):
        if ((x - cx) / 17.0) ** 2 + ((y - 8) / 9.0) ** 2 > 1.0:
            return None
        if ((x - cx) / 17.0) ** 2 + ((y - 8) / 9.0) ** 2 > 0.7:
            return lk.eye
        return FACE_EYE_WHITE
    return paint


def face_pupil(lk, side):
    cx = 26 * side + 2

    def paint(x, y):
        d = math.hypot(x - cx, y - 8)
        if d > 7:
            return None
        return lk.eye if d < 3.5 else lk.iris
    return paint


def face_brow(lk, side):
    cx = 26 * side

    def paint(x, y):
        t = (x - cx) / 20.0
        if abs(t) > 1.0:
            return None
        centre = 27 + 5 * (1 - t * t)
        return lk.brow if abs(y - centre) <= 3 else None
    return paint


def face_nose_mouth(lk):
    def paint(x, y):
        if abs(x) <= 2.5 and -16 <= y <= 0:  # the nose's ridge
            return shade(lk.skin, 0.62)
        if -36 <= y <= -26 and abs(x) <= 16 and abs(y - (-34 + 0.014 * x * x)) <= 2.5:  # a smile
            return lk.lip
        return None
    return paint


def face_parts(lk):
    """name (the face part's file name): its picture."""
    return [
        ("Head", face_head(lk)),
        ("Pupil_L", face_pupil(lk, -1)),
        ("Pupil_R", face_pupil(lk, 1)),
        ("Eye_L", face_eye(lk, -1)),
        ("Eye_R", face_eye(lk, 1)),
        ("Eyebrow_L", face_brow(lk, -1)),
        ("Eyebrow_R", face_brow(lk, 1)),
        ("NoseMouse", face_nose_mouth(lk)),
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


def write_person(assets, lk):
    """One person's folder: its body-part sheets and face parts."""
    parts_root = os.path.join(assets, "person", lk.name, "bodyParts")
    for sheet in sheets(lk):
        width, height, rows = sheet.rows()
        write_png(os.path.join(parts_root, str(SCALE_PERCENT), sheet.name.lower() + ".png"), width, height, rows)
        write_text(os.path.join(parts_root, sheet.name + "_sec.txt"), sheet.section_text())
    write_png(os.path.join(parts_root, str(SCALE_PERCENT), NAN_SHEET + ".png"), 1, 1, [[(0, 0, 0, 0)]])
    write_text(os.path.join(parts_root, "NAN_sec.txt"), "$IMG_ROOT/%s.png" % NAN_SHEET)
    face_root = os.path.join(assets, "person", lk.name, "faceParts")
    for name, paint in face_parts(lk):
        width, height, rows = face_rows(paint)
        write_png(os.path.join(face_root, str(FACE_PERCENT), name + ".png"), width, height, rows)
        write_text(os.path.join(face_root, name + ".txt"), face_section_text())
    return parts_root


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample fighter's poses and the persons' images.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    parser.add_argument("--person", action="append", help="only this person's images (repeatable); no poses")
    args = parser.parse_args()

    looks = [lk for lk in LOOKS if not args.person or lk.name in args.person]
    if args.person and len(looks) != len(args.person):
        parser.error("no such person among " + ", ".join(lk.name for lk in LOOKS))
    if not args.person:
        pose_root = os.path.join(args.assets, "action", "common", "pose")
        for folder, poses in POSES.items():
            for name, pose in poses.items():
                write_text(os.path.join(pose_root, folder, name + ".txt"), pose.text())
        print("generate_sample_fighter: wrote %s" % pose_root)
    for lk in looks:
        print("generate_sample_fighter: wrote %s" % write_person(args.assets, lk))


if __name__ == "__main__":
    main()
