#!/usr/bin/env bash
# The real program ticks headless, writes a valid dump from a script and
# rejects bad options and script lines with exit code 2.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

"$GAME" --headless --frames 600 --seed 7 --data-dir "$WORK/data"

cat > "$WORK/dump.txt" <<SCRIPT
# comments and blank lines are ignored

wait 0.5
dump $WORK/state.json
frames 3
quit
SCRIPT
"$GAME" --headless --seed 7 --data-dir "$WORK/data" --script "$WORK/dump.txt"
python3 - "$WORK/state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
assert set(state) >= {"profile", "run", "screens"}, state
assert state["run"] is None, state
assert isinstance(state["screens"], list), state
PY

expect_usage_error() {
  local out rc=0
  out="$("$GAME" "$@" 2>&1)" || rc=$?
  if [ "$rc" -ne 2 ]; then echo "expected exit 2 from: $* (got $rc)"; exit 1; fi
  if [ -z "$out" ]; then echo "expected a message from: $*"; exit 1; fi
}
expect_usage_error --no-such-option
expect_usage_error --headless --frames many
printf 'wait 1\njump 3\n' > "$WORK/bad.txt"
expect_usage_error --headless --script "$WORK/bad.txt"
printf 'wait\n' > "$WORK/short.txt"
expect_usage_error --headless --script "$WORK/short.txt"
expect_usage_error --headless --script "$WORK/missing.txt"
"$GAME" --help | grep -- "--headless" > /dev/null
echo "app checks passed"
