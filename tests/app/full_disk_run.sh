#!/usr/bin/env bash
# The disk fills up during a run: the results screen says the progress
# could not be saved, the game keeps it and writes it at the next save once
# there is room, and an autoplay run on a full disk exits 1. A small tmpfs
# in a private mount namespace is the disk (as root, with unshare).
set -euo pipefail
GAME="$1"
if [ "$(id -u)" -ne 0 ] || ! unshare -m --propagation private true 2>/dev/null; then
  echo "full disk run: skipped (needs root and unshare for a small tmpfs)"
  exit 0
fi
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cat > "$WORK/inside.sh" <<'INSIDE'
set -euo pipefail
GAME="$1"; WORK="$2"
mkdir "$WORK/disk"
mount -t tmpfs -o size=128k tmpfs "$WORK/disk"
DATA="$WORK/disk/data"
mkdir "$DATA"
mkfifo "$WORK/commands" "$WORK/dumps"
"$GAME" --headless --data-dir "$DATA" --script - < "$WORK/commands" > "$WORK/dumps" 2> "$WORK/log" &
game=$!
exec 3> "$WORK/commands" 4< "$WORK/dumps"
send() { printf '%s\n' "$@" >&3; }
# A live dump: the game has done everything sent before it.
dump() { send "dump -"; read -r line <&4 || { echo "the game ended: $(tail -3 "$WORK/log")" >&2; exit 1; }; printf '%s\n' "$line"; }
has_text() { python3 -c '
import json, sys
state = json.loads(sys.argv[1])
print(any(sys.argv[2] in t for s in state["screens"] for t in s["texts"]))' "$1" "$2"; }
gold() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["gold"])' "$DATA/data.json"; }
NOTICE="Progress could not be saved"

send "wait 5" "start Hero1 Grassland" "wait 1" "tap TakeButton" "wait 1"
dump > /dev/null
[ -s "$DATA/data.json" ] || { echo "the run should have saved before the disk filled"; exit 1; }
saved="$(cat "$DATA/data.json")"
head -c 1M /dev/zero > "$WORK/disk/filler" 2>/dev/null || true
send "tap PauseButton" "wait 0.5" "tap LeaveButton" "wait 0.3" "tap ConfirmLeaveButton" "wait 0.5"
state="$(dump)"
[ "$(has_text "$state" "$NOTICE")" = True ] || { echo "the results screen does not say the run was not saved: $(python3 -c "import json,sys; s=json.loads(sys.argv[1]); print([(x[\"name\"], x[\"texts\"]) for x in s[\"screens\"]])" "$state")"; exit 1; }
[ "$(cat "$DATA/data.json")" = "$saved" ] || { echo "the old save was not left whole"; exit 1; }
# The kept run (run.json) stays until a save reaches the disk: a game closed
# now banks it at its next start. Nothing else is left behind.
leftover="$(ls -A "$DATA" | grep -v -x -e data.json -e lock -e analytics.jsonl -e run.json || true)"
[ -z "$leftover" ] || { echo "a failed save left: $leftover"; exit 1; }
[ -e "$DATA/run.json" ] || { echo "the run whose end could not be saved is not kept"; exit 1; }
run_gold="$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["profile"]["gold"])' "$state")"
# Room again: the next save (the next run's first pick) writes what was kept.
rm "$WORK/disk/filler"
send "tap BackButton" "wait 0.5" "start Hero1 Grassland" "wait 1" "tap TakeButton" "wait 1" "tap PauseButton" \
  "wait 0.5" "tap LeaveButton" "wait 0.3" "tap ConfirmLeaveButton" "wait 0.5"
state="$(dump)"
[ "$(has_text "$state" "$NOTICE")" = False ] || { echo "a run that saved still says it was not saved"; exit 1; }
[ "$(gold)" -ge "$run_gold" ] || { echo "the kept gold ($run_gold) never reached the file: $(gold)"; exit 1; }
[ ! -e "$DATA/run.json" ] || { echo "the run file outlived the save that banked its gold"; exit 1; }
send quit
exec 3>&-
wait "$game" || true

# Autoplay with the disk full: a whole run (this one dies after some eight
# minutes of game time), whose end is not saved: exit 1.
mkdir "$WORK/disk/pilot"
head -c 1M /dev/zero > "$WORK/disk/filler" 2>/dev/null || true
rc=0
out="$("$GAME" --headless --autoplay --hero Hero1 --map Library --seed 4 --data-dir "$WORK/disk/pilot" \
  --summary "$WORK/summary.json" 2>&1)" || rc=$?
[ "$rc" -eq 1 ] || { echo "autoplay on a full disk gave exit $rc: $(tail -3 <<<"$out")"; exit 1; }
grep -q "cinderfallow: the run's progress could not be saved to $WORK/disk/pilot/data.json" <<<"$out" ||
  { echo "no line about the unsaved run: $(tail -3 <<<"$out")"; exit 1; }
python3 -c '
import json, sys
s = json.load(open(sys.argv[1]))
assert s["cause"] in ("died", "final boss"), "the run should have ended: %s" % s["cause"]
print("the unsaved run:", s["cause"], s["secondsSurvived"], "s,", s["gold"], "gold")' "$WORK/summary.json"
INSIDE
unshare -m --propagation private bash ${CF_TRACE:+-x} "$WORK/inside.sh" "$GAME" "$WORK" || { echo "full disk run: failed"; exit 1; }
echo "full disk run: ok"
