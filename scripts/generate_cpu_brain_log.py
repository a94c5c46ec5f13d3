#!/usr/bin/env python3
"""Writes the CPU brain log the game ships: assets/logSave/log.txt, an untrained brain.

The log holds, for each of the 1,664 situations (condition 0-12, x bucket 0-7, y bucket 0-3,
z bucket 0-3, in that nesting), 42 counts (14 log types x 3 forward values) and 8 empty
fields, every field followed by a comma. The game joins the file's lines with nothing between
them before it splits the fields, so this writes one situation per line for a reader's sake.

All counts are 0: a CPU fighter then never draws an attack, dashes rather than stays and
presses no direction of its own; it attacks by its timing rule alone. A trained log comes from
recording human free battles in a development build.

Usage: generate_cpu_brain_log.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import os

SITUATIONS = 13 * 8 * 4 * 4
COUNTS = 14 * 3
TRAILING = 8


def log_text():
    block = "0," * COUNTS + "," * TRAILING
    return "".join(block + "\n" for _ in range(SITUATIONS))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "assets"))
    args = parser.parse_args()
    path = os.path.join(args.assets, "logSave", "log.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(log_text())
    print(path)


if __name__ == "__main__":
    main()
