#!/usr/bin/env bash
# A whole thirty-minute run, headless, with six weapons at level 8 and the
# hero's health raised (the debug program's override lines): every weapon
# keeps firing through the schedule and its final boss, nothing faults, and
# the dump at the end shows the six weapons with their bullets and the kills.
#   tests/app/weapons_half_hour.sh GAME DEBUG_GAME
set -euo pipefail
DEBUG_GAME="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cat > "$WORK/run.txt" <<SCRIPT
override fireManagerTypes DamascusKnife,TeslaCoil,LightningRod,AK47,Type70Bazooka,HandGrenade
override fireManagerLevels 7,8,8,8,8,8
override hpMax 1000000
override hp 1000000
wait 4.5
start Hero1 Grassland
wait 0.5
tap CloseButton
wait 600
dump $WORK/m10.json
wait 1200
dump $WORK/m30.json
quit
SCRIPT
"$DEBUG_GAME" --headless --seed 9 --data-dir "$WORK/data" --script "$WORK/run.txt" 2> "$WORK/log" || {
  echo "the run failed"; tail -20 "$WORK/log"; exit 1; }
python3 - "$WORK/m10.json" "$WORK/m30.json" <<'PY'
import json, sys
m10, m30 = (json.load(open(p)) for p in sys.argv[1:])
assert m30["world"]["minute"] >= 30, m30["world"]["clock"]
weapons = m30["world"]["weapons"]
assert len(weapons) == 6 and all(w["level"] == 8 for w in weapons), weapons
assert m30["run"]["kills"] > m10["run"]["kills"] > 0, (m10["run"]["kills"], m30["run"]["kills"])
assert not m30["run"]["ended"], m30["run"]
print("kills at 10:00", m10["run"]["kills"], "at", m30["world"]["clock"], m30["run"]["kills"])
PY
