#!/usr/bin/env bash
# The AK-47's and the pistol's shots read at phone size: live bullets, as
# the dump measures them on the screen (world.weapons[].inFlight), have a
# white-hot core at least 4 pixels across its short side inside a drawn
# picture at least 12 across, at the reference phone (450x975) and the
# smallest (360x640), at the lowest and the highest look (levels 1 and 8),
# in the busiest stretch of a run (14:00). Their hit boxes stay as they
# were. One live run of the debug program per case (`--script -`).
#   tests/app/shots_read.sh GAME DEBUG_GAME
set -euo pipefail
DEBUG_GAME="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$DEBUG_GAME" "$WORK" <<'PY'
import sys
from play import Game

binary, work = sys.argv[1:3]
SIZES = ("450x975", "360x640")
LEVELS = (1, 8)
HIT_BOXES = {"AK47": (0.32, 0.12), "M1911": (0.18, 0.18)}  # world units, as before the new look
MIN_CORE = 4.0  # screen pixels, the core's short side
MIN_LOOK = 12.0  # screen pixels, the drawn picture's short side
faults = []
for size in SIZES:
    for level in LEVELS:
        where = f"{size} level {level}"
        game = Game(binary, f"{work}/{size}-{level}", seed=4, window=size)
        game.send("override hp 1000000", "override hpMax 1000000", "override level 100", "override time 840",
                  "override defaultWeapon AK47", f"override defaultWeaponLevel {level}",
                  "override fireManagerTypes M1911", f"override fireManagerLevels {level}",
                  "wait 4.5", "start Hero1 Grassland", "wait 0.5", "tap CloseButton")
        seen = {}
        for _ in range(600):  # 30 s of play at most; shots come within a few
            game.send("wait 0.05")
            for weapon in game.look()["world"]["weapons"]:
                if weapon["inFlight"] and weapon["type"] in HIT_BOXES:
                    seen.setdefault(weapon["type"], weapon["inFlight"][0])
            if len(seen) == len(HIT_BOXES):
                break
        game.quit()
        for kind, (w, h) in HIT_BOXES.items():
            shot = seen.get(kind)
            if shot is None:
                faults.append(f"{where}: no {kind} shot in flight")
                continue
            box = shot["hitBox"]
            if abs(box["w"] - w) > 1e-3 or abs(box["h"] - h) > 1e-3:
                faults.append(f"{where}: {kind}'s hit box is {box['w']} x {box['h']}, not {w} x {h}")
            core, look = shot["core"], shot["look"]
            if min(core["w"], core["h"]) < MIN_CORE:
                faults.append(f"{where}: {kind} ({shot['sprite']}) has a core of {core['w']} x {core['h']} px")
            if min(look["w"], look["h"]) < MIN_LOOK:
                faults.append(f"{where}: {kind} ({shot['sprite']}) is drawn {look['w']} x {look['h']} px")

for line in faults:
    print(line)
print(f"shots read: {len(faults)} faults", file=sys.stderr)
sys.exit(1 if faults else 0)
PY
