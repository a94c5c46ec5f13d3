#!/usr/bin/env python3
"""The layer check itself: it accepts a tree whose includes point down or sideways and rejects,
naming file, line and both folders, each include that points up (nested folders included) and
each source folder the README's table does not list. A hub sub-folder may be included by the
source files of its siblings below it, never by their headers nor by another folder's files."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(REPO, "scripts", "check_layers.py")
FIXTURES = os.path.join(REPO, "tests", "fixtures", "layers")


def run(tree):
    done = subprocess.run([sys.executable, SCRIPT, "--root", os.path.join(FIXTURES, tree)],
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout.splitlines()


class CheckLayers(unittest.TestCase):
    def test_reads_the_order_from_the_table(self):
        sys.path.insert(0, os.path.dirname(SCRIPT))
        import check_layers
        order = check_layers.read_order(os.path.join(FIXTURES, "clean", "README.md"))
        self.assertEqual(order, ["low", "ui/framework", "ui/fight", "game", "game/rules", "game/hub", "game/top",
                                 "high"])
        self.assertEqual(check_layers.read_rows(os.path.join(FIXTURES, "clean", "README.md"))[1], {"game/hub"})

    def test_accepts_includes_down_and_sideways(self):
        code, lines = run("clean")
        self.assertEqual(code, 0, lines)
        self.assertEqual(lines, ["includes follow the folder order"])

    def test_rejects_each_upward_include_and_unlisted_folder(self):
        code, lines = run("upward")
        self.assertEqual(code, 1, lines)
        self.assertEqual(lines, [
            "src/game/rules/peer.h:2: game/rules/ includes game/hub/owner.h of game/hub/, which is above it",
            "src/game/rules/rule.cpp:3: game/rules/ includes game/top/top.h of game/top/, which is above it",
            "src/low/low.cpp:2: low/ includes game/hub/owner.h of game/hub/, which is above it",
            "src/low/low.h:3: low/ includes high/high.h of high/, which is above it",
            "src/stray/stray.h: folder not in the README's folder table",
            "src/ui/framework/page.h:3: ui/framework/ includes ui/fight/fight_screen.h of ui/fight/, "
            "which is above it",
            "6 problem(s) with the folder order",
        ])


if __name__ == "__main__":
    unittest.main()
