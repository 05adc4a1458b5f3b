#!/usr/bin/env bash
# The balance lab end to end: scripts/balance plays a few short runs of two
# builds (the debug program with a low starting health, so that some runs
# die, against the same program playing as a novice), and the report opens
# in headless Chromium with every chart drawn from numbers that equal the
# summaries' (tests/app/balance_report.mjs). Bad lab options stop with exit
# code 2 before anything runs.
#   tests/app/balance_report.sh GAME DEBUG_GAME
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DEBUG_GAME="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

printf '# a frail hero: the first minutes kill some runs\noverride hp 5\n' > "$WORK/overrides"
# The other build: the same program as a novice (its last --pilot wins).
printf '#!/bin/sh\nexec "%s" "$@" --pilot novice\n' "$DEBUG_GAME" > "$WORK/novice"
chmod +x "$WORK/novice"

"$ROOT/scripts/balance" --seeds 3 --heroes Hero1,Hero2 --maps Grassland --run-seconds 100 --jobs 3 \
  --overrides "$WORK/overrides" --exe "$DEBUG_GAME" --against "$WORK/novice" --out "$WORK/lab" 2> "$WORK/log" || {
  echo "scripts/balance failed"; cat "$WORK/log"; exit 1; }
[ "$(wc -l < "$WORK/lab/runs.jsonl")" -eq 12 ] || { echo "expected 12 runs"; cat "$WORK/lab/runs.jsonl"; exit 1; }
node "$ROOT/tests/app/balance_report.mjs" "$WORK/lab/runs.jsonl" "$WORK/lab/report.html"

expect_usage_error() {
  local out rc=0
  out="$("$ROOT/scripts/balance" "$@" 2>&1)" || rc=$?
  if [ "$rc" -ne 2 ]; then echo "expected exit 2 from: scripts/balance $* (got $rc)"; exit 1; fi
  case "$out" in *"$EXPECT"*) ;; *) echo "expected '$EXPECT' from: $*, got: ${out:0:300}"; exit 1 ;; esac
}
EXPECT="--out DIR is needed" expect_usage_error --seeds 2
EXPECT="--seeds takes" expect_usage_error --seeds 0 --out "$WORK/x"
EXPECT="--heroes takes" expect_usage_error --seeds 2 --heroes 'Hero1;rm' --out "$WORK/x"
EXPECT="--against: " expect_usage_error --seeds 2 --against "$WORK/none" --out "$WORK/x"
EXPECT="unknown option" expect_usage_error --seeds 2 --colour red --out "$WORK/x"
EXPECT="refuses Hero1 on Moon: " expect_usage_error --seeds 2 --maps Moon --exe "$DEBUG_GAME" --out "$WORK/x"
echo "balance lab: 12 runs, report checked in Chromium"
