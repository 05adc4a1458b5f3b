#!/usr/bin/env bash
# Where the game's outputs go (dumps, screenshots, the autoplay summary):
# a write that fails says so in one line naming the path and the game
# exits 1 at the end, leaving no partial file; a FIFO or a device is
# written in place, never replaced by a file. The devices are tried as
# root in a private mount namespace (bound onto files of a tmpfs, so the
# system's own /dev is never at stake), the rest everywhere.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
mkdir data

# exit code | the output's name in the message | the command (run by bash)
expect() {
  local code="$1" named="$2" command="$3" out rc=0
  out="$(timeout 60 bash -c "$command" 2>&1 >/dev/null | grep -v '^\[' || true)"
  rc="$(cat rc)"
  [ "$rc" -eq "$code" ] || { echo "expected exit $code from: $command (got $rc): ${out:0:400}"; exit 1; }
  if [ "$code" -ne 0 ]; then
    [[ "$out" == *"$named"* ]] || { echo "expected a line naming '$named' from: $command, got: ${out:0:400}"; exit 1; }
  fi
}
G="'$GAME' --headless --data-dir '$WORK/data'"
R="'$GAME' --headless --render --window 90x195 --data-dir '$WORK/data'"

# Standard output on a full device: each output that goes there fails.
expect 1 "cannot write dump to -: No space left on device" \
  "printf 'dump -\nquit\n' | $G --script - > /dev/full; echo \$? > rc"
expect 1 "cannot write the summary to standard output: No space left on device" \
  "$G --autoplay --run-seconds 2 > /dev/full; echo \$? > rc"
expect 1 "cannot write /dev/full: No space left on device" \
  "printf 'screenshot /dev/full\nquit\n' > shot.txt; $R --script shot.txt; echo \$? > rc"
expect 1 "cannot write /dev/full: No space left on device" "$R --frames 2 --screenshot /dev/full; echo \$? > rc"
# And the ones that can write still do.
expect 0 "" "printf 'dump -\nquit\n' | $G --script - > dumped.json; echo \$? > rc"
python3 -c 'import json,sys; json.load(open(sys.argv[1]))' dumped.json

# A FIFO takes a dump, a summary and a screenshot where it is, and stays a FIFO.
mkfifo pipe
for output in dump summary screenshot; do
  cat pipe > heard &
  reader=$!
  case "$output" in
    dump) expect 0 "" "printf 'dump $WORK/pipe\nquit\n' > d.txt; $G --script d.txt; echo \$? > rc" ;;
    summary) expect 0 "" "$G --autoplay --run-seconds 2 --summary '$WORK/pipe'; echo \$? > rc" ;;
    screenshot) expect 0 "" "$R --frames 2 --screenshot '$WORK/pipe'; echo \$? > rc" ;;
  esac
  wait "$reader"
  [ -p pipe ] || { echo "the FIFO was replaced by a file ($output)"; exit 1; }
  case "$output" in
    screenshot) [ "$(head -c 4 heard | tail -c 3)" = "PNG" ] || { echo "no PNG came through the FIFO"; exit 1; } ;;
    *) python3 -c 'import json,sys; json.load(open(sys.argv[1]))' heard || { echo "the $output through the FIFO"; exit 1; } ;;
  esac
done

if [ "$(id -u)" -ne 0 ] || ! unshare -m --propagation private true 2>/dev/null; then
  echo "outputs: ok (devices and a full disk skipped: they need root and unshare)"
  exit 0
fi

# As root in a private mount namespace: /dev/null and /dev/full bound onto
# files of a small tmpfs, which then fills up.
cat > inside.sh <<'INSIDE'
set -euo pipefail
GAME="$1"; WORK="$2"
mkdir "$WORK/small"
mount -t tmpfs -o size=256k tmpfs "$WORK/small"
touch "$WORK/small/null" "$WORK/small/full"
mount --bind /dev/null "$WORK/small/null"
mount --bind /dev/full "$WORK/small/full"
G="$GAME --headless --data-dir $WORK/data"
R="$GAME --headless --render --window 90x195 --data-dir $WORK/data"
check() { # exit code | what | command...
  local code="$1" what="$2" rc=0 out
  shift 2
  out="$("$@" 2>&1 >/dev/null)" || rc=$?
  [ "$rc" -eq "$code" ] || { echo "expected exit $code from: $* (got $rc): ${out:0:400}"; exit 1; }
  [ -z "$what" ] || [[ "$out" == *"$what"* ]] || { echo "expected '$what' from: $*, got: ${out:0:400}"; exit 1; }
}
devices() {
  [ -c "$WORK/small/null" ] && [ -c "$WORK/small/full" ] || { echo "a device was replaced by a file after: $1"; exit 1; }
}
printf 'dump %s\nquit\n' "$WORK/small/null" > "$WORK/null.txt"
check 0 "" $G --script "$WORK/null.txt"; devices "dump onto /dev/null"
check 0 "" $G --autoplay --run-seconds 2 --summary "$WORK/small/null"; devices "the summary onto /dev/null"
printf 'dump %s\nquit\n' "$WORK/small/full" > "$WORK/full.txt"
check 1 "cannot write dump to $WORK/small/full: No space left on device" $G --script "$WORK/full.txt"
devices "dump onto /dev/full"
check 1 "cannot write the summary to $WORK/small/full: No space left on device" \
  $G --autoplay --run-seconds 2 --summary "$WORK/small/full"
devices "the summary onto /dev/full"
# The tmpfs full: a screenshot fails whole, leaving no file at all.
head -c 1M /dev/zero > "$WORK/small/filler" 2>/dev/null || true
check 1 "cannot write $WORK/small/shot.png: No space left on device" \
  $R --frames 2 --screenshot "$WORK/small/shot.png"
leftover="$(ls -A "$WORK/small" | grep -v -x -e null -e full -e filler || true)"
[ -z "$leftover" ] || { echo "a failed screenshot left: $leftover"; exit 1; }
INSIDE
rc=0
unshare -m --propagation private bash inside.sh "$GAME" "$WORK" || rc=$?
[ "$rc" -eq 0 ] || exit 1
echo "outputs: ok"
