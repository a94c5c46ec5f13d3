#!/usr/bin/env python3
"""Writes the sample fighter's action motions: every motion a fighter action row plays that is
not one of the hand-written basics (STAND, WALK, RUN, AIR, GUARD, PUNCH, KICK, DOWN, REVERSE),
and the few named poses those motions pass where an action reacts to a pose.

  action/common/motion/<NAME>.txt      one motion a file, named like the row's motion
  action/common/pose/skill/<pose>.txt  the named poses, each a variant of a common pose

Every motion is built from the common poses (generate_sample_fighter.py) in one of a few
shapes: a strike (wind up, one unit a blow, recover), a spin (tumbling through the jump poses,
no label: its spots come by frame), a hold (a looping stance) or a fall. A blow raises its hit
label ("HIT", "HIT2", "HIT3", in the order the row's blows land) with the sample hit sound.

The skills that throw, call down or release something fire their named effect
(generate_sample_effects.py) as a unit starts: from the throwing hand ("ho", the fighter
itself), or on the nearest enemy ("ne") for what falls on it or bursts around it. The strikes
fire on the unit of a blow's label, the other motions on the unit of an index (EFFECT_FIRES).

Running it again gives the same files. It leaves the hand-written motions alone.

Usage: generate_sample_motions.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_text  # noqa: E402

SOUND = "se_damage_normal_bend_back"

# Named poses: (folder/name of the common pose they vary, rotation they add).
NAMED_POSES = {
    "over_head_011": "battle/kick_1",
    "over_head_013": "battle/kick_2",
    "ju000": "move/jump_3",
    "weapon_000": "battle/punch_3",
    "slider_000": "move/run_2",
    "ru007": "move/run_4",
    "rampukyaku": "battle/kick_2",
    "uppercut_002": "battle/punch_2",
    "moonsault_001": "move/jump_2",
}

HOLDS = {
    # name: (poses, frames each); the last unit loops back to the first.
    "STAND_BOY": (["stand_1", "stand_2"], 24),
    "WALK_BOY": (["walk_1", "walk_2", "walk_3", "walk_4"], 6),
    "RUN_BOY": (["run_1", "run_2", "run_3", "run_4"], 4),
    "AIR_DASH_WING": (["run_2", "run_4"], 6),
    "AIR_DASH_WING_BOY": (["run_2", "run_4"], 6),
    "SCREW_TO_HOVER_WING": (["jump_2", "jump_3"], 5),
    "RUN_AIR": (["jump_2", "jump_3"], 8),
    "GUARD": None,
    "KAGAMI": (["guard_1", "stand_2"], 12),
}

# Short non-looping motions without a blow: (poses, frames each).
PLAIN = {
    "STOP": (["run_3", "stand_2", "stand_1"], 3),
    "LAND": (["jump_1", "stand_2", "stand_1"], 3),
    "BEND_BACK": (["stand_2", "jump_1", "stand_1"], 4),
    "FINISH_AWAY": (["jump_1", "jump_3", "jump_3"], 6),
    "BLOW_OFF": (["jump_1", "jump_3", "jump_3"], 8),
    "REVERSE_SPIN": (["jump_2", "jump_3", "jump_1", "stand_1"], 3),
    "MASCLE_CHARGE": (["guard_1", "stand_2", "guard_1", "stand_1"], 4),
    "VOLTAGE_EXPROSION": (["guard_1", "stand_2", "guard_1", "stand_1"], 4),
    "FREEZE_BARRIER": (["guard_1", "stand_2", "guard_1", "stand_1"], 4),
    "PHOTOSYNTHESIS": (["guard_1", "stand_2", "guard_1", "stand_1"], 4),
    "ENERGY_CHARGE": (["guard_1", "stand_2", "guard_1", "stand_1"], 4),
    "ULTRA_HIGHSPEED": (["guard_1", "stand_2", "guard_1", "stand_1"], 4),
    "DOPING": (["guard_1", "stand_2", "guard_1", "stand_1"], 4),
    "MOON_EXPROSION": (["guard_1", "punch_3", "stand_1"], 5),
    "BURNING_ARROW": (["punch_1", "punch_3", "stand_1"], 5),
}

# Spins: their spots come every second or third frame, so they raise no label.
SPINS = ["SPIN", "SPIN_ATTACK", "SPLASH_SPIN", "DENJIYUDO_SPIN", "DARK_RUSH", "BALLERINA_SPIN"]

# Strikes: the blows' labels in the order they land (default: one "HIT"), and the kind of blow.
STRIKES = {
    "DASH_PUNCH": ("punch", ["HIT"]),
    "DASH_JUMP_PUNCH": ("punch", ["HIT"]),
    "DASH_KICK": ("kick", ["HIT"]),
    "DASH_JUMP_KICK": ("kick", ["HIT"]),
    "FINISH_PUNCH": ("punch", ["HIT"]),
    "FINISH_KICK": ("kick", ["HIT"]),
    "MACH_PUNCH": ("punch", ["HIT"]),
    "WATER_MACH_PUNCH": ("punch", ["HIT", "HIT2"]),
    "MACH_KICK": ("kick", ["HIT"]),
    "FIRE_MACH_KICK": ("kick", ["HIT", "HIT2"]),
    "BREAK_SHOT": ("punch", ["HIT", "HIT2"]),
    "FLOST_BITE": ("punch", ["HIT2", "HIT", "HIT3"]),
    "OVER_HEAD": ("overhead", ["HIT", "HIT2"]),
    "SACRED_RUSH": ("punch", ["HIT", "HIT2", "HIT3"]),
    "ABSORPTION": ("punch", ["HIT2"]),
    "CLAW": ("punch", ["HIT2", "HIT"]),
    "THUNDER_BALL_THROW": ("punch", ["HIT", "HIT2"]),
    "WATER_BALL_THROW": ("punch", ["HIT"]),
    "BOMB_THROW": ("punch", ["HIT"]),
    "LAND_BOMB_THROW": ("punch", ["HIT2", "HIT"]),
    "SAKURA_LEAF_BLOW": ("punch", ["HIT"]),
    "TORNADO_TRAP": ("punch", ["HIT"]),
    "TEMPTATION_THROW": ("punch", ["HIT"]),
    "SHOOTING_STAR": ("punch", ["HIT"]),
    "CRYSTAL_SCALL": ("crystal", ["HIT"]),
    "LAND_CRYSTAL_SCALL": ("punch", ["HIT2", "HIT"]),
    "TURNING_KICK": ("kick", ["HIT"]),
    "WATER_SLIDER": ("slider", ["HIT"]),
    "DIVING_KICK": ("diving", ["HIT"]),
    "AQUA_RING_STRIKE": ("weapon", ["HIT2", "HIT"]),
    "WHIP": ("weapon", ["HIT2", "HIT"]),
    "LAND_WHIP": ("weapon", ["HIT2", "HIT"]),
    "LANDJUMP_WHIP": ("weapon", ["HIT2", "HIT"]),
    "SWING": ("weapon", ["HIT2", "HIT"]),
    "DARK_SWORD": ("weapon", ["HIT2", "HIT"]),
    "FLAME_SWORD": ("weapon", ["HIT2", "HIT"]),
    "THUNDER_RAPIER": ("weapon", ["HIT2", "HIT"]),
    "HOLY_SWORD": ("weapon", ["HIT2", "HIT"]),
    "BLAST_KICK": ("kick", ["HIT"]),
    "SACRED_KICK": ("kick", ["HIT"]),
    "HADOHKEN": ("punch", ["HIT"]),
    "FIRE_BALL": ("punch", ["HIT"]),
    "THUNDERBOLT": ("punch", ["HIT", "HIT2"]),
    "MOTOR_SENPUKYAKU": ("whirl", ["HIT"]),
    "EXPLOSION_TORNADO": ("whirl", ["HIT"]),
    "NITRO_ATTACK": ("whirl", ["HIT"]),
    "MACH_SLAPPING": ("punch", ["HIT"]),
    "DARK_MACH_SLAPPING": ("punch", ["HIT", "HIT2"]),
    "UPPERCUT": ("uppercut", ["HIT2", "HIT"]),
    "BETRAY_BINTA": ("punch", ["HIT"]),
    "MILKY_METEOR_STREAM": ("punch", ["HIT"]),
    "SPIKE": ("kick", ["HIT2", "HIT"]),
    "LAND_SPIKE": ("kick", ["HIT2", "HIT"]),
    "JIGOKU_TSUKI": ("punch", ["HIT2", "HIT"]),
    "HARD_BRANCH": ("uppercut", ["HIT2", "HIT"]),
    "GALE": ("kick", ["HIT"]),
    "GREEN_FLASH": ("punch", ["HIT"]),
    "MAGMA_DORODORO": ("punch", ["HIT"]),
    "LAND_MAGMA_DORODORO": ("punch", ["HIT2", "HIT"]),
    "MOONSAULT_KICK": ("moonsault", ["HIT", "HIT2", "HIT3"]),
    "GLIDE_PRESS": ("glide", ["HIT"]),
}

# The named effects a motion fires: motion -> {blow label or unit index: [aura pieces]}; a piece
# is "effect key, homing, target, joint".
_STARS = ["STAR_FALL_%s, n, ne, LUMBAR" % k for k in ("01", "02", "03", "04", "12", "13", "21", "23", "33")]
EFFECT_FIRES = {
    "HADOHKEN": {"HIT": ["HADOH, n, ho, FINGERTIP_R"]},
    "FIRE_BALL": {"HIT": ["FIRE_BALL, n, ho, FINGERTIP_R"]},
    "THUNDERBOLT": {"HIT": ["THUNDERBOLT, n, ne, LUMBAR"]},
    # Its second blow is the left hand's: the ball leaves from there.
    "THUNDER_BALL_THROW": {"HIT2": ["THUNDER_BALL, n, ho, FINGERTIP_L"]},
    "WATER_BALL_THROW": {"HIT": ["WATER_BALL, n, ho, FINGERTIP_R"]},
    "BOMB_THROW": {"HIT": ["BOMB_THREE, n, ho, FINGERTIP_L"]},
    "LAND_BOMB_THROW": {"HIT": ["BOMB_THREE, n, ho, FINGERTIP_L"]},
    "SAKURA_LEAF_BLOW": {"HIT": ["SAKURA_LEAF, n, ho, FINGERTIP_R"]},
    "TORNADO_TRAP": {"HIT": ["TORNADO, n, ho, FINGERTIP_R"]},
    "TEMPTATION_THROW": {"HIT": ["HEART, n, ho, FINGERTIP_R"]},
    "SHOOTING_STAR": {"HIT": ["STAR, n, ho, FINGERTIP_R"]},
    "CRYSTAL_SCALL": {"HIT": ["ICE_THREE, n, ho, FINGERTIP_R"]},
    "LAND_CRYSTAL_SCALL": {"HIT": ["ICE_THREE, n, ho, FINGERTIP_R"]},
    "MILKY_METEOR_STREAM": {"HIT": _STARS},
    "GREEN_FLASH": {"HIT": ["GREEN_FLASH, n, ho, FINGERTIP_R"]},
    "MAGMA_DORODORO": {"HIT": ["MAGMA_SEED, n, ho, FINGERTIP_R"]},
    "LAND_MAGMA_DORODORO": {"HIT": ["MAGMA_SEED, n, ho, FINGERTIP_R"]},
    # Loosed as the arm reaches out (its second unit).
    "BURNING_ARROW": {1: ["BURNING_ARROW, n, ho, FINGERTIP_R"]},
    # The crescent, then the blast, which waits a little in its own file.
    "MOON_EXPROSION": {1: ["MOON_EXPROSION_01, n, ne, LUMBAR", "MOON_EXPROSION_02, n, ne, LUMBAR"]},
}

# Per kind of blow: the wind-up poses, then per blow the striking pose and its follow-through,
# then the recovery.
BLOWS = {
    "punch": (["punch_1"], ("punch_2", "punch_3"), ["stand_1"]),
    "kick": (["kick_1"], ("kick_2", "kick_3"), ["stand_1"]),
    "overhead": (["kick_1", "over_head_011", "over_head_013"], ("kick_2", "kick_3"), ["stand_1"]),
    "crystal": (["jump_1", "punch_1"], ("punch_2", "punch_3"), ["ju000"]),
    "slider": (["slider_000", "weapon_000"], ("kick_2", "kick_3"), ["stand_1"]),
    "diving": (["jump_2", "ru007"], ("kick_2", "kick_3"), ["jump_3"]),
    "weapon": (["weapon_000"], ("punch_2", "punch_3"), ["stand_1"]),
    "whirl": (["kick_1", "rampukyaku"], ("kick_2", "kick_3"), ["stand_1"]),
    "uppercut": (["punch_1", "uppercut_002"], ("punch_2", "punch_3"), ["stand_1"]),
    "moonsault": (["jump_1", "moonsault_001"], ("kick_2", "kick_3"), ["jump_3"]),
    # The press lands from its landing pose, the one its row waits for.
    "glide": (["jump_1", "jump_2"], ("punch_2", "punch_3"), ["ju000"]),
}


def unit(grad, pose, frames, label=None, fires=()):
    line = "L%d*%s*%d" % (grad, pose, frames)
    if label:
        line += "*%s@%s" % (label, SOUND)
    return "\n".join([line] + ["aura: " + piece for piece in fires])


def motion_text(title, units, loop_label=None):
    sections = [title] + units
    if loop_label:
        sections.append("label:@" + loop_label)
    return "\n===\n".join(sections) + "\n"


def hold(name, poses, frames):
    units = [unit(0 if i == 0 else 4, p, frames) for i, p in enumerate(poses)]
    units[0] += "\nlabel:loop"
    return motion_text("%s: a held stance, looping." % name, units, "loop")


def plain(name, poses, frames):
    fires = EFFECT_FIRES.get(name, {})
    units = [unit(0 if i == 0 else 2, p, frames, fires=fires.get(i, ())) for i, p in enumerate(poses)]
    return motion_text("%s: no blow." % name, units)


def spin(name):
    units = [unit(0, "jump_1", 2)]
    for i in range(6):
        units.append(unit(1, "jump_2" if i % 2 == 0 else "jump_3", 3))
    units.append(unit(2, "jump_3", 4))
    return motion_text("%s: tumbling through the air; its spots come by frame, not by label." % name, units)


def strike(name, kind, labels):
    windup, (blow, follow), recover = BLOWS[kind]
    units = [unit(0, p, 3) for p in windup]
    fires = EFFECT_FIRES.get(name, {})
    for label in labels:
        units.append(unit(1, blow, 3, label, fires.get(label, ())))
        units.append(unit(1, follow, 2))
    units += [unit(3, p, 3) for p in recover]
    return motion_text("%s: %s, the blows landing as %s." % (name, kind, ", ".join(labels)), units)


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample fighter's action motions and named poses.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    args = parser.parse_args()

    common = os.path.join(args.assets, "action", "common")
    for name, source in NAMED_POSES.items():
        with open(os.path.join(common, "pose", source + ".txt"), encoding="utf-8") as f:
            write_text(os.path.join(common, "pose", "skill", name + ".txt"), f.read())

    motions = {}
    for name, spec in HOLDS.items():
        if spec:
            motions[name] = hold(name, *spec)
    for name, spec in PLAIN.items():
        motions[name] = plain(name, *spec)
    for name in SPINS:
        motions[name] = spin(name)
    for name, (kind, labels) in STRIKES.items():
        motions[name] = strike(name, kind, labels)
    for name, text in sorted(motions.items()):
        write_text(os.path.join(common, "motion", name + ".txt"), text)
    print("generate_sample_motions: wrote %d motions and %d poses under %s" % (len(motions), len(NAMED_POSES), common))


if __name__ == "__main__":
    main()
