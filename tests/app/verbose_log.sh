#!/usr/bin/env bash
# The diagnostic lines written per spawn and per frame stay off stderr unless
# --verbose asks for them; warnings about bad input are printed either way.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

printf 'wait 4.5\nstart Hero1 Grassland\nwait 0.2\ntap TakeButton\nwait 20\n' > "$WORK/run.txt"
"$GAME" --headless --seed 5 --data-dir "$WORK/data" --script "$WORK/run.txt" 2> "$WORK/quiet.txt"
"$GAME" --headless --seed 5 --data-dir "$WORK/data" --script "$WORK/run.txt" --verbose 2> "$WORK/verbose.txt"
if grep -q '^id ::' "$WORK/quiet.txt"; then
  echo "spawn diagnostics reached stderr without --verbose" >&2
  exit 1
fi
grep -q '^id ::' "$WORK/verbose.txt" || { echo "--verbose printed no spawn diagnostics" >&2; exit 1; }
