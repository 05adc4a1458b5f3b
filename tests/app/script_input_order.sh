#!/usr/bin/env bash
# Script commands take effect in order as a player's would: a tap pressed and
# released before a held press starts, so `tap TakeButton` straight before
# `press X Y` still takes the first pick (and the press then steers).
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cat > "$WORK/pick.txt" <<SCRIPT
wait 4.5
tap NextButton
wait 0.5
tap StartButton
wait 2.5
dump $WORK/before.json
tap TakeButton
press 375 500
wait 2
dump $WORK/after.json
release
SCRIPT
"$GAME" --headless --seed 5 --data-dir "$WORK/data" --script "$WORK/pick.txt"
python3 - "$WORK" <<'PY'
import json, sys
work = sys.argv[1]
before = json.load(open(f"{work}/before.json"))
after = json.load(open(f"{work}/after.json"))
assert "FirstChooseUI" in {s["name"] for s in before["screens"]}, before["screens"]
names = {s["name"] for s in after["screens"]}
assert "FirstChooseUI" not in names, f"the tap before the press was lost: {names}"
PY
