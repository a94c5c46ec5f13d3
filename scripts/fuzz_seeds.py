#!/usr/bin/env python3
"""Seed corpora for the fuzz targets of fuzz/, made from assets/ and tests/fixtures/.

Writes <out>/<format>/ for every format: the matching files of both trees, the
address index and text bundle the asset build makes of them, and a few small
hand-written seeds for formats the sample assets do not hold yet (face units,
saved documents, the game server's replies).
"""
import argparse
import hashlib
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TREES = [os.path.join(ROOT, "assets"), os.path.join(ROOT, "tests", "fixtures", "assets_small")]

INLINE = {
    "face_units": [
        b"0,0,1,0,0,10,10,5,5\n30,0,1,10,0,10,10,5,5 * a note\n",
        b"-30,15,2,0,10,10,10,5,5\n\n0,0\n",
    ],
    "save_form": [
        b'{"version":1,"coin":120,"seconds":3600,"speed":1.5,"rate":0.25,"tutorial":true,'
        b'"days":[1,2,3],"items":[{"count":3,"level":2,"name":"potion"}],"favourite":{"count":1}}',
        b'{"version":1e10,"items":[{"count":40000}]}',
        b'{"keys":["A"],"vals":["1"]}',
    ],
    "equipment_save": [
        b'{"skillBox":{"setSkillMap":{"mapForSave":{"keys":["PLANE:DASH_A","SPECIAL:FINISH_A","PLANE:A:B"],'
        b'"vals":["PUNCH_RUSH","HADOHKEN","GALE"]}},"learnedSkillsForSave":{"keys":["PUNCH_RUSH","GALE"],'
        b'"vals":["3","x"]}},"badgeBox":{"setBadges":{"keyListForSave":["HP_UP","NOPE","STAY_WING"]}},'
        b'"userBadgeBox":{"keyListForSave":["CARTWHEEL","HP_UP"]}}',
        b'{"skillBox":{"setSkillMap":{"mapForSave":{"keys":["PLANE:JUMP_A"],"vals":["KICK_RUSH"]}}}}',
    ],
    "user_document": [
        b'{"identity":{"userId":20240131120000123,"name":"noname","systemId":482913,"appVersion":2},'
        b'"growth":{"exp":1210.0,"rank":1},"asset":{"money":10000,"freeElement":0,"feeElement":0,'
        b'"friendPoint":0,"personLotTicket":0,"skillLotTicket":0,"badgeLotTicket":0},'
        b'"badgeBox":{"keyListForSave":["EP_UP"]},"characterBox":{"test":"test","personKeys":["ARIA","AIR"],'
        b'"vals":[{"personKeyForSave":"ARIA","skillBox":{"setSkillMap":{"mapForSave":{"keys":["PLANE:A",'
        b'"SPECIAL:FINISH_B"],"vals":["MACH_SLAPPING","WATER_BALL"]}},"learnedSkillsForSave":{"keys":'
        b'["MACH_SLAPPING","WATER_BALL"],"vals":["1","2"]}},"badgeBox":{"setBadges":{"keyListForSave":["EP_UP"]}},'
        b'"plusManager":{"mapForSave":{"keys":["HP"],"vals":["3"]}},"_growth":{"exp":1000.0,"level":10},'
        b'"starRank":1,"challengeBestRecord":0,"r_addDamage":0.0,"r_overcomeBossLevel":0,"r_getExp":0.0},'
        b'{"personKeyForSave":"AIR"}]},"itemBox":{"list":[{"itemKeyForSave":"hp","uniqueId":0}],'
        b'"sortTypeForSave":"DATE","itemNumMax":30},"inbox":{"itemList":[{"num":2,"aquiredReason":"prize",'
        b'"aquiredYmd":"20240131120000","deadlineYmd":"","itemKeyForSave":"coin_10"}]},'
        b'"partyBox":{"parties":[{"name":"PARTY 01","tagNumForSave":"1","membersForSave":["ARIA"]},'
        b'{"name":"PARTY 02","tagNumForSave":"x","membersForSave":["AIR","LILY"]}],"selectedIndex":4},'
        b'"config":{"comment":"hi","fightControllerTypeForSave":"VIRTUAL","showVirtualButton":false,'
        b'"targetFps":60.0,"bgmVolume":7.0,"seVolume":7.0,"idfaAllowed":false,"keyboardKeyMapForSave":'
        b'{"keys":["A","B","NOPE"],"vals":["Z","X","Y"]}},"storyFlagBox":{"storyFlagsForSave":["W_01_01","X"]},'
        b'"savedViewParam":{"selectedUpsPersonKeyStr":"ARIA","selectedWorldKeyStr":"ICEBERG",'
        b'"selectedCourseKeyStr":"W_01_01"},"history":{"version":3,"loginCount":2,"osTypeForSave":"OTHER",'
        b'"lastLoginDateTime":"20240131120000","fpGetUserIds":[1,2],"firstSelectedPersonKeyForSave":"ARIA",'
        b'"currentTutorialPhaseForSave":"PHASE_99_ALLDONE","acquiredPrizesForSave":["CHALLENGE_10"],'
        b'"r_getExp":12.5,"clearedCountsForSave":{"keys":["W_01_01"],"vals":["3"]},'
        b'"acquiredItemCountsForSave":{"keys":["W_01_01:hp","W_01_01"],"vals":["2","1"]},'
        b'"overcomeEnemyCountsForSave":{"keys":["W_01_03:AIR_10"],"vals":["1"]}},'
        b'"friendBox":{"friendIds":[9007199254740993],"friendNumMax":20,"friendApplyIds":[]}}',
        b'{"asset":{"money":"lots"},"growth":[1],"identity":{"userId":1.5,"systemId":1e12},"config":null}',
        b'{"characterBox":{"personKeys":["ARIA","AIR","LILY"],"vals":[{"personKeyForSave":"ARIA"},7]}}',
        b"KX0009",
    ],
    "server_replies": [
        b"PARALLEL_MAX_IOS==>8\r\nPARALLEL_MAX_ANDROID==>0\nAD_SKIP_BUNSHI==>0,2\nINCREMENTAL_GC_NANOSEC==>5\n",
        "1,メンテナンス中,Under maintenance,2,1".encode("utf-8"),
        b"KX0404",
        b"20261227035959",
        b"API_ROOT==>https://127.0.0.1:8443/api\nHTTP_TIMEOUT_SECONDS==>2.5\n",
        b"Zm9vYmFy",
        # Base64 whose padding leaves bits set: it once decoded to the bytes of "QQ==".
        b"QR==",
    ],
    "tips": [
        "影を見る#キャラクターの影#Watch the shadows#A character's shadow".encode("utf-8"),
        b"a#b#c",
    ],
    "section": [b"\x00$IMG_ROOT/head.png\n0,0:0,0,10,10,5,5\n45,0#L12:10,0,10,20,5,5,5,1\n"],
    "cpu_brain_log": [
        b"3,0,1,,x,-2,7\n,,",
        b"0," * 42 + b"," * 8,
        # Whole logs whose counts stand at the 32-bit limits, one situation a line: every sum
        # would overflow a 32-bit total.
        (b"2147483647," * 42 + b"," * 8 + b"\n") * 1664,
        ((b"2147483647," + b"-2147483648,") * 21 + b"," * 8 + b"\n") * 1664,
    ],
}


def kind_of(relative):
    """The formats a file of an asset tree seeds."""
    name = relative.rsplit("/", 1)[-1]
    if not name.endswith(".txt"):
        return []
    if "/pose/" in relative and not name.endswith("_pps.txt"):
        return ["pose"]
    if "/motion/" in relative:
        return ["motion"]
    if "bodyParts/" in relative and name.endswith("_sec.txt"):
        return ["section"]
    if name.endswith("_sec.txt") or name.endswith("_seq.txt"):
        return ["side_file"]
    if relative.startswith("stage/") and name.endswith("_def.txt"):
        return ["stage_side_file"]
    if "faceParts/" in relative:
        return ["face_units"]
    if relative.startswith("aura/effect/"):
        return ["effect_file", "particle_text"]
    if relative.startswith("property/"):
        return ["property", "tips"]
    if relative.startswith("logSave/"):
        return ["cpu_brain_log"]
    return []


def put(out, kind, data):
    folder = os.path.join(out, kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, hashlib.sha1(data).hexdigest()), "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    parser.add_argument("--bundler", required=True, help="the vop_asset_bundle program of the build")
    args = parser.parse_args()
    for tree in TREES:
        for folder, _, names in os.walk(tree):
            for name in names:
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, tree).replace(os.sep, "/")
                with open(path, "rb") as f:
                    data = f.read()
                for kind in kind_of(relative):
                    if kind == "tips":
                        for line in data.split(b"\n"):
                            if b":" in line:
                                put(args.out, kind, line.split(b":", 1)[1].strip())
                    elif kind == "section":
                        # The section target reads its first byte as the part to draw.
                        put(args.out, kind, b"\x00" + data)
                    else:
                        put(args.out, kind, data)
        with tempfile.TemporaryDirectory() as bundle:
            subprocess.run([args.bundler, "--assets", tree, "--out", bundle], check=True)
            for kind, name in (("address_index", "addresses.txt"), ("text_bundle", "compressedText.txt")):
                with open(os.path.join(bundle, name), "rb") as f:
                    put(args.out, kind, f.read())
    for kind, seeds in INLINE.items():
        for data in seeds:
            put(args.out, kind, data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
