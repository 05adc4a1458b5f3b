#!/usr/bin/env bash
# Two games on one data folder would write over each other's saves: the
# second is refused with one line and exit 2 while the first runs, and a
# lock left by a game that was killed never blocks the next one.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
FIRST=""
trap '[ -n "$FIRST" ] && kill -9 "$FIRST" 2>/dev/null; rm -rf "$WORK"' EXIT
mkdir "$WORK/data"
mkfifo "$WORK/commands"

# The first game waits for script lines that never come.
"$GAME" --headless --data-dir "$WORK/data" --script - < "$WORK/commands" 2> "$WORK/first.log" &
FIRST=$!
exec 3> "$WORK/commands"
for _ in $(seq 200); do
  [ "$(cat "$WORK/data/lock" 2>/dev/null)" = "$FIRST" ] && break
  sleep 0.05
done
[ "$(cat "$WORK/data/lock" 2>/dev/null)" = "$FIRST" ] || { echo "the first game never took the folder"; exit 1; }

# A second game, in each of the ways one starts.
for args in "--headless --frames 5" "--headless --autoplay --run-seconds 5" "--headless --render --frames 5"; do
  rc=0
  # shellcheck disable=SC2086
  out="$(timeout 20 "$GAME" $args --data-dir "$WORK/data" 2>&1 >/dev/null)" || rc=$?
  [ "$rc" -eq 2 ] || { echo "a second game ($args) gave exit $rc, not 2: ${out:0:300}"; exit 1; }
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "expected one line from the second game ($args): $out"; exit 1; }
  [[ "$out" == *"another game (process $FIRST) is using the data folder"* ]] ||
    { echo "unexpected refusal ($args): $out"; exit 1; }
done
[ ! -e "$WORK/data/data.json" ] || { echo "a refused game wrote the save"; exit 1; }
kill -0 "$FIRST" || { echo "the first game ended early"; cat "$WORK/first.log"; exit 1; }

# The holder dies without a word: its lock file stays, its lock goes.
kill -9 "$FIRST"
wait "$FIRST" 2>/dev/null || true
FIRST=""
exec 3>&-
[ -e "$WORK/data/lock" ] || { echo "expected the dead game's lock file to stay"; exit 1; }
printf 'dump %s\nquit\n' "$WORK/after.json" > "$WORK/after.txt"
timeout 60 "$GAME" --headless --data-dir "$WORK/data" --script "$WORK/after.txt" 2> "$WORK/after.log" ||
  { echo "the game after a killed one was refused"; tail -5 "$WORK/after.log"; exit 1; }
[ -s "$WORK/after.json" ]

# A demo keeps no profile: it runs beside a game.
"$GAME" --headless --data-dir "$WORK/data" --script - < "$WORK/commands" 2> /dev/null &
FIRST=$!
exec 3> "$WORK/commands"
"$GAME" --headless --demo ui --frames 2 --data-dir "$WORK/data" 2> /dev/null ||
  { echo "a demo was refused beside a game"; exit 1; }
echo "one game per data folder: ok"
