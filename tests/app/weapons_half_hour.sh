#!/usr/bin/env bash
# A whole thirty-minute run, headless, with six weapons at level 8 and the
# hero's health raised (the debug program's override lines): every weapon
# keeps firing through the schedule and its final boss, nothing faults, and
# the dump at the end shows the six weapons with their bullets and the kills.
# The level-ups and boxes that pause the run are answered as a player would
# (tests/app/play.py).
#   tests/app/weapons_half_hour.sh GAME DEBUG_GAME
set -euo pipefail
DEBUG_GAME="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$DEBUG_GAME" "$WORK/data" <<'PY'
import sys
from play import Game
game = Game(sys.argv[1], sys.argv[2], seed=9)
game.send("override fireManagerTypes DamascusKnife,TeslaCoil,LightningRod,AK47,Type70Bazooka,HandGrenade",
          "override fireManagerLevels 7,8,8,8,8,8", "override hpMax 1000000", "override hp 1000000",
          "wait 4.5", "start Hero1 Grassland", "wait 0.5", "tap CloseButton")
m10 = game.play(600, step=5)
m30 = game.play(1200, step=5)
while m30["world"]["minute"] < 30:  # the seconds paused under pop-ups, made up
    m30 = game.play(1, step=1)
assert game.quit(timeout=120) == 0
assert m30["world"]["minute"] >= 30, m30["world"]["clock"]
weapons = m30["world"]["weapons"]
assert len(weapons) == 6 and all(w["level"] == 8 for w in weapons), weapons
assert m30["run"]["kills"] > m10["run"]["kills"] > 0, (m10["run"]["kills"], m30["run"]["kills"])
assert not m30["run"]["ended"], m30["run"]
print("kills at 10:00", m10["run"]["kills"], "at", m30["world"]["clock"], m30["run"]["kills"])
PY
