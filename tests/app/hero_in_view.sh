#!/usr/bin/env bash
# The hero stays on the part of the screen the run's display leaves open:
# walked against the top wall, into both top corners and to the bottom
# wall, at phone, tablet and landscape sizes, its drawn box (the dump's
# world.hero.screenRect) overlaps no piece or control of the display
# (tests/app/layout_check.py hero_faults). One live run of the debug
# program per size (`--script -`); the hero cannot die and does not level
# up, so nothing interrupts the walk.
#   tests/app/hero_in_view.sh GAME DEBUG_GAME [SIZES]
set -euo pipefail
DEBUG_GAME="$2"
SIZES="${3:-360x640,390x844,750x1624,1080x2400,768x1024,1024x1366,640x360,844x390,2400x1080,1366x1024}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$DEBUG_GAME" "$WORK" "$SIZES" <<'PY'
import sys
import layout_check
from play import Game

binary, work, sizes = sys.argv[1:4]
# Held keys, one leg each, from the start at the arena's middle: a step
# aside clears the rock north of the start, then the top wall, the corners
# and the bottom wall (the arena is 48 units across; the hero walks about
# a unit a second).
LEGS = [
    ("aside", "right", 1.5, None),
    ("top wall", "up", 30, lambda h: h["y"] > 23.5),
    ("top left corner", "left", 30, lambda h: h["x"] < -23.5),
    ("top right corner", "right", 55, lambda h: h["x"] > 23.5),
    ("bottom wall", "down", 55, lambda h: h["y"] < -23.5),
]
faults = []
for size in sizes.split(","):
    game = Game(binary, f"{work}/{size}", seed=3, window=size)
    game.send("override hp 1000000", "override hpMax 1000000", "override level 100",
              "wait 4.5", "start Hero1 Grassland", "wait 0.5", "tap CloseButton", "wait 0.2")
    for where, key, seconds, arrived in LEGS:
        game.send(f"keydown {key}", f"wait {seconds}", f"keyup {key}", "wait 0.1")
        state = game.look()
        hero = state["world"]["hero"]
        assert "screenRect" in hero, f"{size}: the dump does not say where the hero is drawn: {hero}"
        if arrived and not arrived(hero):
            faults.append(f"{size} {where}: the hero did not get there: ({hero['x']:.2f}, {hero['y']:.2f})")
        faults += [f"{size} {where}: {line}" for line in layout_check.hero_faults(state)]
    game.quit()

for line in faults:
    print(line)
print(f"hero in view: {len(faults)} faults at {sizes}", file=sys.stderr)
sys.exit(1 if faults else 0)
PY
