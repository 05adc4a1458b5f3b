#!/usr/bin/env bash
# Each of the nine weapons alone at level 8, ten minutes into the schedule
# with the hero's health raised (the debug program's override lines): the
# weapon fires, monsters die, kills rise in the dump, the weapon shows in
# the dump's world part with its bullets. The release program refuses the
# override lines.
#   tests/app/weapons_level8.sh GAME DEBUG_GAME [OUTDIR]
# With OUTDIR the runs are drawn and a screenshot of each is kept there.
set -euo pipefail
GAME="$1"
DEBUG_GAME="$2"
OUT="${3:-}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

printf 'override fireManagerTypes AK47\nquit\n' > "$WORK/refused.txt"
if "$GAME" --headless --script "$WORK/refused.txt" --data-dir "$WORK/refused" 2>/dev/null; then
  echo "the release program took an override line"; exit 1
fi

RENDER=()
if [ -n "$OUT" ]; then mkdir -p "$OUT"; RENDER=(--render); fi
for weapon in DamascusKnife TeslaCoil LightningRod MagneticFieldGenerator M1911 Type70Bazooka Intercoms AK47 HandGrenade; do
  # The hero starts with the weapon instead of its own; the start-up list
  # takes it the other seven levels.
  {
    echo "override defaultWeapon $weapon"
    echo "override fireManagerTypes $weapon"
    echo "override fireManagerLevels 7"
    echo "override time 600"
    # No level-up screen over the crowd in the twelve seconds.
    echo "override level 100"
    echo "override hpMax 100000"
    echo "override hp 100000"
    echo "wait 4.5"
    echo "start Hero1 Grassland"
    echo "wait 0.5"
    echo "tap CloseButton"
    echo "wait 1"
    echo "dump $WORK/$weapon-early.json"
    echo "wait 12"
    [ -n "$OUT" ] && echo "screenshot $OUT/$weapon.png"
    echo "dump $WORK/$weapon.json"
    echo "quit"
  } > "$WORK/$weapon.txt"
  if ! "$DEBUG_GAME" --headless "${RENDER[@]}" --seed 5 --data-dir "$WORK/data-$weapon" --script "$WORK/$weapon.txt" \
      2> "$WORK/$weapon.log"; then
    echo "$weapon: the run failed"; tail -5 "$WORK/$weapon.log"; exit 1
  fi
  python3 - "$weapon" "$WORK/$weapon-early.json" "$WORK/$weapon.json" <<'PY'
import json, sys
weapon, early, late = sys.argv[1], json.load(open(sys.argv[2])), json.load(open(sys.argv[3]))
held = [w for w in late["world"]["weapons"] if w["type"] == weapon]
assert len(late["world"]["weapons"]) == 1 and held, (weapon, late["world"]["weapons"])
w = held[0]
assert w["level"] == 8 and w["super"] is False, (weapon, w)
assert w["bulletsMade"] > 0 or weapon == "DamascusKnife", (weapon, w)
assert late["run"]["kills"] > early["run"]["kills"], (weapon, early["run"]["kills"], late["run"]["kills"])
print(weapon, "kills", early["run"]["kills"], "->", late["run"]["kills"], "bullets made", w["bulletsMade"], "out", w["liveBullets"])
PY
done
