#!/usr/bin/env python3
"""Writes src/enemies/enemy_skill_badge_table.cpp: every enemy's set skills and badges.

The table is master data frozen in the source; the build never runs this script. Run it again
only to change the table (the same seed and options give the same table; the frozen one came from
--seed 102 --steps 22000000, before the slots that every capable block must hold were kept fixed
by the moves, so a run today gives another table that keeps the same rules). A run that does not
meet every tally writes nothing but --partial's file, which --resume can go on from:

    python3 scripts/generate_enemy_skill_table.py            # writes the table (some minutes)
    python3 scripts/generate_enemy_skill_table.py --print    # the frozen table, block by block,
                                                             # in outputSkillBadge's line form

How the blocks are made:
  1. The eight blocks the designers wrote by hand (the first and the last, the lowest and the
     highest shade, a low boss, the level-100 boss, the star-300 boss, the boss that is also a
     shade) are copied as they are.
  2. Badges follow a fixed plan that meets the badge tallies: the star-300 bosses (and
     STRONG_EARTH_LV_11) wear all thirteen wearable badges, the other star-150 bosses all but
     ALL_UP, star-70 and star-25 bosses CARTWHEEL, AIR_SCREW, STAY_WING and a share of the
     status badges; the rest [CARTWHEEL, AIR_SCREW], [AIR_SCREW] or nothing.
  3. Each block's PLANE and SPECIAL counts are drawn within its row's ranges, then the skills
     are balanced by annealing until every rule and tally holds: slots by action type, uses
     per skill, costs within budget and per-row cost ranges, SR+ skills only above level 69.
     A block whose enemy shares person, level and star rank with another is made once and
     used for both.
  The source tables (skill keys, skill branches, persons' usable skills) are read from src/.

Skills go on the twelve attack slots only. No skill has a branch on the guard command (GUARD) or
the three knockback commands, so the setting operation would refuse a skill there and the boot
would stop; an enemy's guard and knockbacks play its fighter's own actions.
"""
import argparse
import math
import os
import random
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "src", "enemies", "enemy_skill_badge_table.cpp")

SLOTS = ["A", "DASH_A", "JUMP_A", "DJ_A", "LAND_A", "FINISH_A",
         "B", "DASH_B", "JUMP_B", "DJ_B", "LAND_B", "FINISH_B"]
SLOT_TALLY = {  # slot: (PLANE, SPECIAL)
    "A": (195, 201), "DASH_A": (193, 142), "JUMP_A": (89, 74), "DJ_A": (152, 92),
    "LAND_A": (188, 77), "FINISH_A": (201, 171), "B": (181, 142), "DASH_B": (146, 153),
    "JUMP_B": (82, 72), "DJ_B": (174, 87), "LAND_B": (106, 68), "FINISH_B": (132, 154),
}
BADGES = ["HP_UP", "MP_UP", "PP_UP", "KP_UP", "EP_UP", "DP_UP", "EDP_UP", "SP_UP", "ALL_UP",
          "CARTWHEEL", "AIR_SCREW", "STAY_WING", "JUMP_SKILL_MIRROR"]
BADGE_COST = {b: 40 for b in BADGES}
BADGE_COST.update({"ALL_UP": 100, "CARTWHEEL": 20, "AIR_SCREW": 25, "STAY_WING": 50})
SKILL_EXACT = {"KICK_RUSH": 148, "CROSS_SWING": 94, "VOLTAGE_EXPROSION": 93, "LIGHTNING_BALL": 92,
               "WATER_PUNCH_RUSH": 90, "MOONSAULT_KICK": 90, "CRYSTAL_FREEZE": 90,
               "ICE_BREAK_PUNCH": 10, "UPPERCUT": 12, "MOTOR_SENPUKYAKU": 12,
               "EXPLOSION_TORNADO": 13, "STARLIGHT_KICK": 14, "FROST_BITE": 14}
SKILL_OTHERS = (15, 89)  # every other skill's uses
SPECIAL_UNFLAGGED = 72
SPECIAL_UNFLAGGED_EXACT = {"KICK_RUSH": 14, "FLYING_SPIN": 12, "GLIDE_PRESS": 11}
NEAR_BUDGET_BLOCKS = 134
PERSONS = ["FLADE", "FLARE", "AIR", "ARIA", "RIONA", "WYNTHIA", "EARTH", "NAVY", "LIGHTPEL",
           "LILY", "LAIN", "LAINA"]

# Rows by level and star rank: (skills, PLANE, SPECIAL, cost), each (smallest, largest), budget.
ROWS = {
    "tutorial": ((9, 9), (5, 5), (4, 4), (126, 126), 129),
    "b10": ((10, 12), (6, 9), (3, 4), (144, 156), 158),
    "b20": ((12, 13), (6, 8), (5, 6), (177, 184), 185),
    "b30": ((14, 14), (7, 8), (6, 7), (203, 211), 212),
    "b45": ((16, 19), (9, 11), (7, 8), (245, 251), 252),
    "b55": ((17, 17), (10, 11), (6, 7), (272, 276), 279),
    "b65": ((20, 21), (10, 10), (10, 11), (302, 302), 306),
    "b70": ((19, 21), (11, 12), (8, 9), (310, 312), 319),
    "b75": ((18, 22), (10, 12), (8, 10), (323, 333), 333),
    "b80": ((19, 20), (10, 10), (9, 10), (329, 343), 346),
    "b85": ((19, 22), (10, 11), (9, 11), (342, 349), 359),
    "b90": ((20, 22), (11, 12), (8, 11), (360, 370), 373),
    "b95": ((21, 22), (12, 12), (9, 10), (384, 385), 386),
    "b100": ((21, 24), (10, 12), (10, 12), (373, 400), 400),
    "s5": ((21, 24), (10, 12), (10, 12), (373, 400), 400),
    "s7": ((22, 24), (11, 12), (11, 12), (481, 520), 520),
    "s9": ((22, 24), (11, 12), (11, 12), (620, 654), 655),
    "s11": ((22, 24), (11, 12), (10, 12), (814, 889), 895),
    "s13": ((22, 24), (11, 12), (10, 12), (889, 964), 1345),
    "sh1": ((7, 9), (5, 8), (1, 4), (98, 109), 110),
    "sh2": ((8, 11), (5, 8), (1, 5), (104, 121), 121),
    "sh3": ((8, 11), (5, 8), (1, 5), (116, 132), 132),
    "sh4": ((9, 12), (5, 9), (1, 5), (124, 142), 142),
    "sh5": ((9, 13), (5, 9), (2, 6), (134, 153), 153),
    "sh6": ((10, 13), (6, 9), (3, 6), (152, 164), 164),
    "sh7": ((11, 14), (6, 9), (3, 6), (152, 175), 175),
    "sh8": ((11, 14), (6, 9), (3, 6), (164, 184), 185),
    "sh9": ((11, 14), (6, 10), (4, 7), (172, 196), 196),
}
TOTAL_PLANE, TOTAL_SPECIAL = 1839, 1433

# The hand-written blocks: (PLANE [(slot, skill)], SPECIAL [(slot, skill)], badges).
AIR_100_BLOCK = (
    [("JUMP_A", "FLAME_SWORD"), ("JUMP_B", "DIVING_KICK"), ("FINISH_A", "FLAME_SWORD"),
     ("DASH_B", "TURNING_KICK"), ("DJ_A", "FLAME_SWORD"), ("DASH_A", "WATER_PUNCH_RUSH"),
     ("FINISH_B", "TURNING_KICK"), ("DJ_B", "DIVING_KICK"), ("A", "WATER_PUNCH_RUSH"),
     ("LAND_A", "SPLASH_SPIN"), ("B", "KICK_RUSH"), ("LAND_B", "BLAST_KICK")],
    [("LAND_B", "BLAZING_INFERNO"), ("LAND_A", "CRYSTAL_FREEZE"), ("JUMP_A", "FIRE_BALL"),
     ("DJ_A", "CRYSTAL_FREEZE"), ("FINISH_B", "BLAZING_INFERNO"), ("DJ_B", "BLAZING_INFERNO"),
     ("DASH_A", "FIRE_BALL"), ("FINISH_A", "CRYSTAL_FREEZE"), ("B", "FREEZE_BARRIER"),
     ("DASH_B", "WATER_BALL"), ("A", "VOLTAGE_EXPROSION"), ("JUMP_B", "WATER_BALL")],
    ["CARTWHEEL", "AIR_SCREW"])
WYNTHIA_20_BLOCK = (
    [("FINISH_A", "HARD_BRANCH"), ("DJ_A", "POWER_WHIP"), ("LAND_A", "LAND_WHIP"),
     ("A", "MACH_SLAPPING"), ("LAND_B", "FLYING_SPIN"), ("DASH_A", "MACH_SLAPPING")],
    [("B", "DOPING"), ("FINISH_B", "TORNADO_TRAP"), ("DASH_B", "TORNADO_TRAP"),
     ("DASH_A", "TEMPTATION_THROW"), ("A", "PHOTOSYNTHESIS"), ("FINISH_A", "GREEN_FLASH")],
    ["AIR_SCREW"])
TELLING = {
    "TUTORIAL_NAVY": (
        [("DASH_A", "THUNDER_RAPIER"), ("FINISH_A", "POWER_BINTA"), ("DJ_B", "WATER_SLIDER"),
         ("A", "WATER_PUNCH_RUSH"), ("LAND_A", "DENJIYUDO_SPIN")],
        [("DASH_A", "SHOOTING_STAR"), ("DASH_B", "WATER_BALL"), ("FINISH_B", "LIGHTNING_BALL"),
         ("A", "ENERGY_CHARGE")],
        []),
    "AIR_10": (
        [("DASH_B", "KICK_RUSH"), ("FINISH_A", "ICE_BREAK_PUNCH"), ("FINISH_B", "TURNING_KICK"),
         ("DASH_A", "PUNCH_RUSH"), ("DJ_B", "DIVING_KICK"), ("A", "WATER_PUNCH_RUSH"),
         ("B", "KICK_RUSH"), ("LAND_A", "SPLASH_SPIN"), ("LAND_B", "BLAST_KICK")],
        [("FINISH_B", "WATER_BALL"), ("A", "VOLTAGE_EXPROSION"), ("FINISH_A", "FLAME_SWORD")],
        []),
    "AIR_100": AIR_100_BLOCK,
    "STRONG_AIR_LV_5": AIR_100_BLOCK,
    "STRONG_AIR_LV_13": (
        [("A", "WATER_PUNCH_RUSH"), ("DASH_A", "WATER_PUNCH_RUSH"), ("JUMP_A", "FLAME_SWORD"),
         ("DJ_A", "FLAME_SWORD"), ("LAND_A", "SPLASH_SPIN"), ("FINISH_A", "FLAME_SWORD"),
         ("B", "KICK_RUSH"), ("DASH_B", "TURNING_KICK"), ("JUMP_B", "DIVING_KICK"),
         ("DJ_B", "DIVING_KICK"), ("LAND_B", "BLAST_KICK"), ("FINISH_B", "TURNING_KICK")],
        [("A", "VOLTAGE_EXPROSION"), ("DASH_A", "FIRE_BALL"), ("JUMP_A", "CRYSTAL_FREEZE"),
         ("DJ_A", "CRYSTAL_FREEZE"), ("LAND_A", "CRYSTAL_FREEZE"), ("FINISH_A", "CRYSTAL_FREEZE"),
         ("B", "FREEZE_BARRIER"), ("DASH_B", "WATER_BALL"), ("JUMP_B", "BLAZING_INFERNO"),
         ("DJ_B", "BLAZING_INFERNO"), ("LAND_B", "BLAZING_INFERNO"), ("FINISH_B", "BLAZING_INFERNO")],
        list(BADGES)),
    "WYNTHIA_20": WYNTHIA_20_BLOCK,
    "LV8_WYNTHIA_SHADE": WYNTHIA_20_BLOCK,
    "LV1_AIR_SHADE": (
        [("FINISH_A", "ICE_BREAK_PUNCH"), ("DASH_A", "PUNCH_RUSH"), ("DJ_B", "DIVING_KICK"),
         ("A", "WATER_PUNCH_RUSH"), ("B", "KICK_RUSH"), ("LAND_A", "SPLASH_SPIN"),
         ("LAND_B", "BLAST_KICK")],
        [("A", "VOLTAGE_EXPROSION")],
        []),
    "LV9_AIR_SHADE": (
        [("JUMP_A", "PUNCH_RUSH"), ("DASH_A", "FLAME_SWORD"), ("DASH_B", "KICK_RUSH"),
         ("FINISH_B", "TURNING_KICK"), ("FINISH_A", "ICE_BREAK_PUNCH"), ("DJ_B", "DIVING_KICK"),
         ("A", "WATER_PUNCH_RUSH"), ("B", "KICK_RUSH"), ("LAND_A", "SPLASH_SPIN"),
         ("LAND_B", "BLAST_KICK")],
        [("B", "FREEZE_BARRIER"), ("FINISH_A", "FIRE_BALL"), ("FINISH_B", "WATER_BALL"),
         ("A", "VOLTAGE_EXPROSION")],
        []),
    "LV9_LAINA_SHADE": (
        [("DASH_A", "THUNDER_RAPIER"), ("DASH_B", "KICK_RUSH"), ("DJ_B", "MOTOR_SENPUKYAKU"),
         ("FINISH_A", "JIGOKU_TSUKI"), ("A", "DARK_MACH_SLAPPING"), ("DJ_A", "GLIDE_PRESS"),
         ("B", "KICK_RUSH"), ("LAND_A", "DENJIYUDO_SPIN")],
        [("DASH_B", "LIGHTNING_BALL"), ("B", "DOPING"), ("DJ_A", "GLIDE_PRESS"),
         ("FINISH_A", "TEMPTATION_THROW"), ("DASH_A", "DEAD_BOMB"), ("A", "ULTRA_HIGHSPEED")],
        ["AIR_SCREW"]),
}


def read(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return f.read()


def load_master_data():
    keys = read("src/actions/skills/skill_library_key.h")
    skills = {}
    for m in re.finditer(r"^\s*X\((\w+), (\w+), (\w+), (\w+), (-?\d+),", keys, re.M):
        if m.group(1) != "UNDEFINED":
            skills[m.group(1)] = {"rarity": m.group(4), "cost": int(m.group(5))}
    table = read("src/actions/skills/skill_library_table.cpp")
    starts = [m for m in re.finditer(r"\{&K::(\w+),", table)]
    for i, m in enumerate(starts):
        chunk = table[m.end(): starts[i + 1].start() if i + 1 < len(starts) else len(table)]
        flag = re.search(r"^\s*(true|false),\s*$", chunk, re.M)
        skills[m.group(1)]["onlySpecial"] = flag.group(1) == "true"
        skills[m.group(1)]["slots"] = re.findall(r"&A::(\w+)", chunk)
    persons = {}
    ptable = read("src/player/catalog/person_library_table.cpp")
    for m in re.finditer(r"\{&K::(\w+), \"", ptable):
        chunk = ptable[m.end():]
        lists = re.findall(r"\{(&S::[^}]*)\}", chunk)
        persons[m.group(1)] = re.findall(r"&S::(\w+)", lists[0])
    ekeys = re.findall(r"X\((\w+)\)", read("src/enemies/enemy_library_key.h"))
    assert len(skills) == 63 and all("slots" in s for s in skills.values()), "skill tables unread"
    assert len(persons) == 12 and all(len(v) == 16 for v in persons.values()), "person table unread"
    assert len(ekeys) == 205, "enemy keys unread"
    return skills, persons, ekeys


def enemy_row(key):
    """(person, level, row name) of an enemy key."""
    if key == "TUTORIAL_NAVY":
        return "NAVY", -1, "tutorial"
    m = re.fullmatch(r"STRONG_(\w+)_LV_(\d+)", key)
    if m:
        return m.group(1), 100, "s" + m.group(2)
    m = re.fullmatch(r"LV(\d)_(\w+)_SHADE", key)
    if m:
        return m.group(2), 4 * (int(m.group(1)) - 3), "sh" + m.group(1)
    m = re.fullmatch(r"(\w+)_(\d+)", key)
    return m.group(1), int(m.group(2)), "b" + m.group(2)


def skill_cost(skills, kind, skill):
    c = skills[skill]["cost"]
    return c if kind == 0 else c // 2


class Unit:
    """One block, used by one enemy or by two that share person, level and star rank."""

    def __init__(self, keys, person, level, rows):
        self.keys, self.person, self.level, self.rows = keys, person, level, rows
        self.mult = len(keys)
        self.fixed = False
        self.entries = [{}, {}]  # kind (0 PLANE, 1 SPECIAL): slot -> skill
        self.badges = []
        self.cost = 0


def badge_plan(units_by_key):
    """Fills every unit's badges; see the module's comment."""
    def put(key, badges):
        u = units_by_key[key]
        if not u.fixed:
            u.badges = [b for b in BADGES if b in badges]

    for p in PERSONS:
        put("STRONG_%s_LV_13" % p, BADGES)
        put("STRONG_%s_LV_11" % p, [b for b in BADGES if b != "ALL_UP"])
    put("STRONG_EARTH_LV_11", BADGES)
    extras = (["SP_UP"] * 17 + ["EDP_UP"] * 10 + ["DP_UP"] * 8 + ["PP_UP"] * 7 + ["KP_UP"] * 4
              + ["EP_UP"] * 3 + ["HP_UP"] * 2 + ["JUMP_SKILL_MIRROR"] * 1)
    # More status badges where the person's dearest skills cannot fill the budget alone.
    lv9 = [4, 4, 5, 4, 4, 3, 5, 4, 4, 3, 3, 3]
    lv7 = [0, 0, 1, 0, 1, 0, 2, 1, 1, 0, 0, 0]
    holders = [("STRONG_%s_LV_9" % p, n) for p, n in zip(PERSONS, lv9)] + \
              [("STRONG_%s_LV_7" % p, n) for p, n in zip(PERSONS, lv7)]
    got = {k: [] for k, _ in holders}
    room = {k: n for k, n in holders}
    for b in extras:
        k = max((k for k, _ in holders if room[k] > 0 and b not in got[k]), key=lambda k: room[k])
        got[k].append(b)
        room[k] -= 1
    for k, _ in holders:
        put(k, ["CARTWHEEL", "AIR_SCREW", "STAY_WING"] + got[k])
    singles = ["NAVY_30", "EARTH_30", "FLARE_45", "FLADE_45", "LILY_55", "LIGHTPEL_55",
               "FLADE_70", "FLARE_70", "AIR_75", "RIONA_80", "LIGHTPEL_90", "LAIN_95", "LAINA_100",
               "LV5_FLADE_SHADE", "LV5_EARTH_SHADE", "LV5_LILY_SHADE", "LV6_FLARE_SHADE",
               "LV6_NAVY_SHADE", "LV6_LAIN_SHADE", "LV7_ARIA_SHADE", "LV7_LIGHTPEL_SHADE",
               "LV7_LAINA_SHADE", "LV8_AIR_SHADE", "LV8_LILY_SHADE", "LV9_EARTH_SHADE"]
    doubles = ["LAINA_65", "LAIN_65", "ARIA_75", "WYNTHIA_80", "EARTH_85", "NAVY_85", "LILY_90",
               "LAINA_95"] + ["%s_100" % p for p in PERSONS if p not in ("LAINA", "AIR")]
    for k in singles:
        put(k, ["AIR_SCREW"])
    for k in doubles:
        put(k, ["CARTWHEEL", "AIR_SCREW"])


class Annealer:
    def __init__(self, skills, persons, units, seed):
        self.skills, self.persons, self.units = skills, persons, units
        self.rnd = random.Random(seed)
        self.free = [u for u in units if not u.fixed]
        self.rows = {}
        for u in units:
            for r in set(u.rows):
                self.rows.setdefault(r, []).append(u)
        # Skills a unit may hold per kind and slot.
        self.cands = {}
        for u in units:
            for kind in (0, 1):
                for slot in SLOTS:
                    self.cands[(id(u), kind, slot)] = [
                        s for s in persons[u.person]
                        if slot in skills[s]["slots"] and not (kind == 0 and skills[s]["onlySpecial"])
                        and not (skills[s]["rarity"] == "SRP" and u.level <= 69)]

        # Slots every block that can hold them must hold, to reach their tally at all.
        self.forced = set()
        for kind in (0, 1):
            for slot in SLOTS:
                room = sum(u.mult for u in units
                           if (u.fixed and slot in u.entries[kind]) or (not u.fixed and self.cands[(id(u), kind, slot)]))
                if room == SLOT_TALLY[slot][kind]:
                    self.forced.add((kind, slot))

    def forced_in(self, u, kind):
        return [s for s in SLOTS if (kind, s) in self.forced and self.cands[(id(u), kind, s)]]

    # ------------------------------------------------------------ sizes
    def room(self, u, kind):
        return sum(1 for s in SLOTS if self.cands[(id(u), kind, s)])

    def set_size_ranges(self):
        for u in self.units:
            u.pinned = any(len(self.rows[r]) <= 2 for r in u.rows)
        for u in self.free:
            (tl, th), (pl, ph), (sl, sh), _, _ = ROWS[u.rows[0]]
            ph, sh = min(ph, self.room(u, 0)), min(sh, self.room(u, 1))
            pl, sl = max(pl, len(self.forced_in(u, 0))), max(sl, len(self.forced_in(u, 1)))
            u.size_range = (tl, th, pl, ph, sl, sh)

    def draw_sizes(self):
        self.set_size_ranges()
        for u in self.units:
            if u.fixed:
                u.np, u.ns = len(u.entries[0]), len(u.entries[1])
                continue
            tl, th, pl, ph, sl, sh = u.size_range
            while True:
                u.np, u.ns = self.rnd.randint(pl, ph), self.rnd.randint(sl, sh)
                if tl <= u.np + u.ns <= th:
                    break

        def row_pen(r):
            us = self.rows[r]
            (tl, th), (pl, ph), (sl, sh), _, _ = ROWS[r]
            t = [u.np + u.ns for u in us]
            p = [u.np for u in us]
            s = [u.ns for u in us]
            return (abs(min(t) - tl) + abs(max(t) - th) + abs(min(p) - pl) + abs(max(p) - ph)
                    + abs(min(s) - sl) + abs(max(s) - sh))

        sums = [sum(u.np * u.mult for u in self.units), sum(u.ns * u.mult for u in self.units)]

        def local(u):
            return (sum(row_pen(r) for r in set(u.rows)) + abs(sums[0] - TOTAL_PLANE)
                    + abs(sums[1] - TOTAL_SPECIAL))

        e = sum(row_pen(r) for r in self.rows) + abs(sums[0] - TOTAL_PLANE) + abs(sums[1] - TOTAL_SPECIAL)
        steps = 2000000
        for step in range(steps):
            if e == 0:
                return
            temp = 1.5 * (1 - step / steps) + 0.1
            u = self.rnd.choice(self.free)
            tl, th, pl, ph, sl, sh = u.size_range
            x = self.rnd.random()
            d = self.rnd.choice((-1, 1))
            dp, ds = (d, 0) if x < 0.35 else (0, d) if x < 0.7 else (d, -d)
            np_, ns_ = u.np + dp, u.ns + ds
            if not (pl <= np_ <= ph and sl <= ns_ <= sh and tl <= np_ + ns_ <= th):
                continue
            before = local(u)
            u.np, u.ns = np_, ns_
            sums[0] += dp * u.mult
            sums[1] += ds * u.mult
            delta = local(u) - before
            if delta <= 0 or self.rnd.random() < math.exp(-delta / temp):
                e += delta
            else:
                u.np, u.ns = np_ - dp, ns_ - ds
                sums[0] -= dp * u.mult
                sums[1] -= ds * u.mult
        for r, us in self.rows.items():
            (tl, th), (pl, ph), (sl, sh), _, _ = ROWS[r]
            got = (min(u.np + u.ns for u in us), max(u.np + u.ns for u in us), min(u.np for u in us),
                   max(u.np for u in us), min(u.ns for u in us), max(u.ns for u in us))
            if got != (tl, th, pl, ph, sl, sh):
                print("row %s: %s, not %s" % (r, got, (tl, th, pl, ph, sl, sh)), file=sys.stderr)
        raise SystemExit("the block sizes cannot meet the row ranges")

    def initial_fill(self):
        for u in self.free:
            for kind, n in ((0, u.np), (1, u.ns)):
                slots = [s for s in SLOTS if self.cands[(id(u), kind, s)]]
                weights = {s: SLOT_TALLY[s][kind] for s in slots}
                chosen = self.forced_in(u, kind)[:n]
                pool = [s for s in slots if s not in chosen]
                while len(chosen) < n:
                    if not pool:
                        raise SystemExit("%s cannot fill %d slots" % (u.keys[0], n))
                    tot = sum(weights[s] for s in pool)
                    x = self.rnd.uniform(0, tot)
                    for s in pool:
                        x -= weights[s]
                        if x <= 0:
                            break
                    pool.remove(s)
                    chosen.append(s)
                u.entries[kind] = {s: self.rnd.choice(self.cands[(id(u), kind, s)]) for s in chosen}

    def cost_of(self, u):
        c = sum(BADGE_COST[b] for b in u.badges)
        for kind in (0, 1):
            for s in u.entries[kind].values():
                c += skill_cost(self.skills, kind, s)
        return c

    def tallies(self):
        slot = {(k, s): 0 for k in (0, 1) for s in SLOTS}
        use = {s: 0 for s in self.skills}
        unflagged = {s: 0 for s in self.skills}
        for u in self.units:
            for kind in (0, 1):
                for sl, sk in u.entries[kind].items():
                    slot[(kind, sl)] += u.mult
                    use[sk] += u.mult
                    if kind == 1 and not self.skills[sk]["onlySpecial"]:
                        unflagged[sk] += u.mult
        return slot, use, unflagged

    def skill_penalty(self, s, n):
        if s in SKILL_EXACT:
            return abs(n - SKILL_EXACT[s])
        lo, hi = SKILL_OTHERS
        return max(0, lo - n) + max(0, n - hi)

    def unflagged_penalty(self, unflagged):
        e = abs(sum(unflagged.values()) - SPECIAL_UNFLAGGED)
        for s, n in SPECIAL_UNFLAGGED_EXACT.items():
            e += abs(unflagged[s] - n)
        return e

    def unit_penalty(self, u):
        _, _, _, (cl, ch), budget = ROWS[u.rows[0]]
        e = max(0, cl - u.cost) * 1 + max(0, u.cost - min(ch, budget)) * 1
        if u.level > 69 and not any(self.skills[s]["rarity"] == "SRP"
                                    for k in (0, 1) for s in u.entries[k].values()):
            e += 20
        return e

    def row_penalty(self, r):
        us = self.rows[r]
        _, _, _, (cl, ch), _ = ROWS[r]
        cs = [u.cost for u in us]
        return abs(min(cs) - cl) + abs(max(cs) - ch)

    def near_count(self):
        n = 0
        for u in self.units:
            budget = ROWS[u.rows[0]][4]
            if budget - u.cost <= 10:
                n += u.mult
        return n

    def total_energy(self):
        slot, use, unflagged = self.tallies()
        e = 3 * sum(abs(slot[(k, s)] - SLOT_TALLY[s][k]) for k in (0, 1) for s in SLOTS)
        e += 3 * sum(self.skill_penalty(s, n) for s, n in use.items())
        e += 3 * self.unflagged_penalty(unflagged)
        e += 2 * sum(self.unit_penalty(u) for u in self.units)
        e += 2 * sum(self.row_penalty(r) for r in self.rows)
        e += abs(self.near_count() - NEAR_BUDGET_BLOCKS)
        return e

    def report(self):
        slot, use, unflagged = self.tallies()
        for k in (0, 1):
            for s in SLOTS:
                if slot[(k, s)] != SLOT_TALLY[s][k]:
                    print("slot %s/%d: %d, not %d" % (s, k, slot[(k, s)], SLOT_TALLY[s][k]), file=sys.stderr)
        for s, n in use.items():
            if self.skill_penalty(s, n):
                print("skill %s: %d uses" % (s, n), file=sys.stderr)
        if self.unflagged_penalty(unflagged):
            print("unflagged specials %d" % sum(unflagged.values()), file=sys.stderr)
        for u in self.units:
            if self.unit_penalty(u):
                print("block %s: cost %d" % (u.keys[0], u.cost), file=sys.stderr)
        for r in self.rows:
            if self.row_penalty(r):
                print("row %s: costs %s" % (r, sorted(u.cost for u in self.rows[r])), file=sys.stderr)
        for r in self.rows:
            if self.size_penalty(r):
                print("row %s: sizes %s" % (r, sorted((len(u.entries[0]), len(u.entries[1])) for u in self.rows[r])),
                      file=sys.stderr)
        print("near budget: %d" % self.near_count(), file=sys.stderr)

    def size_penalty(self, r):
        us = self.rows[r]
        (tl, th), (pl, ph), (sl, sh), _, _ = ROWS[r]
        t = [len(u.entries[0]) + len(u.entries[1]) for u in us]
        p = [len(u.entries[0]) for u in us]
        s = [len(u.entries[1]) for u in us]
        return (abs(min(t) - tl) + abs(max(t) - th) + abs(min(p) - pl) + abs(max(p) - ph)
                + abs(min(s) - sl) + abs(max(s) - sh))

    def anneal(self, steps, temp0=2.0):
        """Moves: a skill changed in its slot, an entry moved to another slot of its block, or an
        entry moved to a slot of another block (which shifts the blocks' sizes within their
        rows' ranges)."""
        for u in self.units:
            u.cost = self.cost_of(u)
        st = {"near": self.near_count(),
              "sums": [sum(len(u.entries[k]) * u.mult for u in self.units) for k in (0, 1)]}
        slot, use, unflagged = self.tallies()

        def energy_of(units, slots, skills):
            rows = set(r for u in units for r in u.rows)
            x = 3 * sum(abs(slot[t] - SLOT_TALLY[t[1]][t[0]]) for t in slots)
            x += 3 * sum(self.skill_penalty(s, use[s]) for s in skills)
            x += 3 * self.unflagged_penalty(unflagged)
            x += 2 * sum(self.unit_penalty(u) for u in units)
            x += 2 * sum(self.row_penalty(r) + self.size_penalty(r) for r in rows)
            x += abs(st["near"] - NEAR_BUDGET_BLOCKS)
            x += 3 * (abs(st["sums"][0] - TOTAL_PLANE) + abs(st["sums"][1] - TOTAL_SPECIAL))
            return x

        def near_of(u):
            return ROWS[u.rows[0]][4] - u.cost <= 10

        def change(u, kind, remove, add):
            """Removes slot `remove` and/or adds (slot, skill) `add` in u's kind; returns the undo."""
            m = u.mult
            was = near_of(u)
            ent = u.entries[kind]
            if remove is not None:
                sk = ent.pop(remove)
                slot[(kind, remove)] -= m
                use[sk] -= m
                if kind == 1 and not self.skills[sk]["onlySpecial"]:
                    unflagged[sk] -= m
                u.cost -= skill_cost(self.skills, kind, sk)
                st["sums"][kind] -= m
                removed = (remove, sk)
            else:
                removed = None
            if add is not None:
                s, sk = add
                ent[s] = sk
                slot[(kind, s)] += m
                use[sk] += m
                if kind == 1 and not self.skills[sk]["onlySpecial"]:
                    unflagged[sk] += m
                u.cost += skill_cost(self.skills, kind, sk)
                st["sums"][kind] += m
            st["near"] += m * (int(near_of(u)) - int(was))
            return (u, kind, add[0] if add else None, removed)

        def undo(rec):
            u, kind, added_slot, removed = rec
            change(u, kind, added_slot, removed)

        e = self.total_energy() + 2 * sum(self.size_penalty(r) for r in self.rows)
        for step in range(steps):
            if e == 0:
                return 0
            temp = temp0 * (1 - step / steps) + 0.05
            u = self.rnd.choice(self.free)
            kind = self.rnd.randint(0, 1)
            ent = u.entries[kind]
            if not u.pinned and self.rnd.random() < 0.05:
                # A setting added or taken away, within the block's size ranges.
                tl, th, pl, ph, sl, sh = u.size_range
                n, other = len(ent), len(u.entries[1 - kind])
                if self.rnd.random() < 0.5:
                    free = [sl_ for sl_ in SLOTS if sl_ not in ent and self.cands[(id(u), kind, sl_)]]
                    if not free or n + 1 > (ph, sh)[kind] or n + 1 + other > th:
                        continue
                    s_new = self.rnd.choice(free)
                    add = (s_new, self.rnd.choice(self.cands[(id(u), kind, s_new)]))
                    slots, touched = {(kind, s_new)}, {add[1]}
                    before = energy_of([u], slots, touched)
                    rec = change(u, kind, None, add)
                else:
                    if not ent or n - 1 < (pl, sl)[kind] or n - 1 + other < tl:
                        continue
                    s_old = self.rnd.choice(list(ent))
                    if (kind, s_old) in self.forced:
                        continue
                    slots, touched = {(kind, s_old)}, {ent[s_old]}
                    before = energy_of([u], slots, touched)
                    rec = change(u, kind, s_old, None)
                d = energy_of([u], slots, touched) - before
                if d <= 0 or self.rnd.random() < math.exp(-d / temp):
                    e += d
                else:
                    undo(rec)
                continue
            if not ent:
                continue
            old_slot = self.rnd.choice(list(ent))
            old_skill = ent[old_slot]
            x = self.rnd.random()
            target = u
            if x >= 0.4 and (kind, old_slot) in self.forced:
                x = 0.0  # a forced slot keeps its setting; only its skill may change
            if x < 0.4:
                new_slot = old_slot
            elif x < 0.75:
                new_slot = None
            else:
                target = self.rnd.choice(self.free)
                # The blocks of rows of one or two keep the sizes drawn for them: their rows'
                # smallest and largest sizes rest on them alone.
                if target is u or u.pinned or target.pinned:
                    continue
                new_slot = None
                tl, th, pl, ph, sl, sh = u.size_range
                n = len(u.entries[kind]) - 1
                if n < (pl, sl)[kind] or n + len(u.entries[1 - kind]) < tl:
                    continue
                tl, th, pl, ph, sl, sh = target.size_range
                n = len(target.entries[kind]) + 1
                if n > (ph, sh)[kind] or n + len(target.entries[1 - kind]) > th:
                    continue
            if new_slot is None:
                free = [s for s in SLOTS if s not in target.entries[kind] and self.cands[(id(target), kind, s)]]
                if not free:
                    continue
                new_slot = self.rnd.choice(free)
            cands = self.cands[(id(target), kind, new_slot)]
            if (new_slot != old_slot or target is not u) and old_skill in cands and self.rnd.random() < 0.6:
                new_skill = old_skill  # the same skill on another branch or block
            else:
                new_skill = self.rnd.choice(cands)
            if target is u and new_slot == old_slot and new_skill == old_skill:
                continue
            units = [u] if target is u else [u, target]
            slots = {(kind, old_slot), (kind, new_slot)}
            skills_touched = {old_skill, new_skill}
            before = energy_of(units, slots, skills_touched)
            if target is u:
                recs = [change(u, kind, old_slot, (new_slot, new_skill))]
            else:
                recs = [change(u, kind, old_slot, None), change(target, kind, None, (new_slot, new_skill))]
            d = energy_of(units, slots, skills_touched) - before
            if d <= 0 or self.rnd.random() < math.exp(-d / temp):
                e += d
            else:
                for rec in reversed(recs):
                    undo(rec)
            if step % 200000 == 0:
                print("step %d energy %d" % (step, e), file=sys.stderr)
        return e


def ordered(skills, kind, entries):
    """A block's settings in the order a setter would make them: dearest first."""
    return sorted(entries.items(), key=lambda t: (-skill_cost(skills, kind, t[1]), SLOTS.index(t[0])))


def build(seed, steps, resume=None, partial=None, temp0=2.0):
    skills, persons, ekeys = load_master_data()
    # Units: enemies that share person, level and star rank share a block.
    share = {"STRONG_%s_LV_5" % p: "%s_100" % p for p in PERSONS}
    share.update({"LV8_WYNTHIA_SHADE": "WYNTHIA_20", "LV8_RIONA_SHADE": "RIONA_20"})
    units, by_key = [], {}
    for k in ekeys:
        person, level, row = enemy_row(k)
        if k in share:
            u = by_key[share[k]]
            u.keys.append(k)
            u.rows.append(row)
            u.mult = len(u.keys)
            by_key[k] = u
            continue
        u = Unit([k], person, level, [row])
        if k in TELLING:
            plane, special, badges = TELLING[k]
            u.fixed = True
            u.entries = [dict(plane), dict(special)]
            u.order = (plane, special)
            u.badges = list(badges)
        units.append(u)
        by_key[k] = u
    badge_plan(by_key)
    ann = Annealer(skills, persons, units, seed)
    if resume:
        # Go on from a table written before (a partial one, or the frozen one).
        frozen = parse_table(resume)
        ann.set_size_ranges()
        for u in ann.free:
            (skills_of, _) = frozen[u.keys[0]]
            u.entries = [dict(skills_of["PLANE"]), dict(skills_of["SPECIAL"])]
    else:
        ann.draw_sizes()
        ann.initial_fill()
    e = ann.anneal(steps, temp0)

    def blocks_now():
        out = []
        for k in ekeys:
            u = by_key[k]
            if u.fixed:
                plane, special = u.order
            else:
                plane, special = ordered(skills, 0, u.entries[0]), ordered(skills, 1, u.entries[1])
            out.append((k, plane, special, u.badges))
        return out

    if e != 0:
        ann.report()
        if partial:
            write_table(blocks_now(), partial)
        raise SystemExit("the table does not meet every tally yet (energy %d); try another --seed" % e)
    return blocks_now()


HEADER = """\
// The enemies' set skills and badges: one block per enemy, in the enemies' declaration order;
// in each block its PLANE skill slots, then its SPECIAL ones, then its badges, each in the
// order they are applied. Written by scripts/generate_enemy_skill_table.py (which says how the
// blocks were chosen) and frozen here: edit the script and run it again rather than this file,
// so that tests/enemies' rule check keeps meeting every block. Enemies that share person, level
// and star rank hold the same block.
#include "enemies/enemy_skill_badge_table.h"

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill_library_key.h"
#include "enemies/enemy_library_key.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"

namespace enemies {

namespace {
using E = EnemyLibraryKey;
using A = actions::FighterActionAlias;
using S = actions::SkillLibraryKey;
using B = fight::BadgeLibraryKey;
constexpr const fight::ActionType* PLANE = &fight::ActionType::PLANE;
constexpr const fight::ActionType* SPECIAL = &fight::ActionType::SPECIAL;

// clang-format off
constexpr EnemySkillBadgeSetting kTable[] = {
"""

FOOTER = """\
};
// clang-format on
}  // namespace

std::span<const EnemySkillBadgeSetting> enemySkillBadgeTable() { return kTable; }

}  // namespace enemies
"""


def write_table(blocks, path=OUT):
    lines = [HEADER]
    for k, plane, special, badges in blocks:
        lines.append("    // %s\n" % k)
        for kind, entries in (("PLANE", plane), ("SPECIAL", special)):
            for slot, skill in entries:
                lines.append("    {&E::%s, %s, &A::%s, &S::%s, nullptr},\n" % (k, kind, slot, skill))
        for b in badges:
            lines.append("    {&E::%s, nullptr, nullptr, nullptr, &B::%s},\n" % (k, b))
    lines.append(FOOTER)
    tmp = path + ".tmp"
    try:
        with open(tmp, "w", encoding="utf-8") as f:
            f.write("".join(lines))
        os.replace(tmp, path)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


def parse_table(path):
    """A written table: key -> ({"PLANE": [(slot, skill)], "SPECIAL": [...]}, [badge]), in order."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    blocks = {}
    for m in re.finditer(r"\{&E::(\w+), (PLANE|SPECIAL|nullptr), (?:&A::(\w+)|nullptr), "
                         r"(?:&S::(\w+)|nullptr), (?:&B::(\w+)|nullptr)\}", text):
        k = m.group(1)
        if k not in blocks:
            blocks[k] = ({"PLANE": [], "SPECIAL": []}, [])
        if m.group(2) != "nullptr":
            blocks[k][0][m.group(2)].append((m.group(3), m.group(4)))
        else:
            blocks[k][1].append(m.group(5))
    return blocks


def print_frozen():
    """The frozen table in the lines outputSkillBadge writes for a live enemy."""
    blocks = parse_table(OUT)
    out = []
    for k in blocks:
        skills, badges = blocks[k]
        out.append("map = ZORQ.enemyLibrary[Key.%s].skillBox.setSkillMap;" % k)
        for kind in ("PLANE", "SPECIAL"):
            out.append("actionType = %s;" % kind)
            for slot, skill in skills[kind]:
                out.append("map.regist(ZORQ, actionType, %s, %s);" % (slot, skill))
        out.append("bmap = ZORQ.enemyLibrary[Key.%s].badgeBox.setBadges;" % k)
        for b in badges:
            out.append("bmap.regist(ZORQ, %s);" % b)
    print("\n".join(out))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seed", type=int, default=39)
    ap.add_argument("--steps", type=int, default=6000000)
    ap.add_argument("--print", action="store_true", help="print the frozen table block by block")
    ap.add_argument("--resume", help="start from the blocks of this written table instead of a fresh draw")
    ap.add_argument("--partial", help="where to write the blocks when the tallies are not all met")
    ap.add_argument("--temperature", type=float, default=2.0, help="the annealing's starting temperature")
    args = ap.parse_args()
    if args.print:
        print_frozen()
        return
    write_table(build(args.seed, args.steps, args.resume, args.partial, args.temperature))


if __name__ == "__main__":
    main()
