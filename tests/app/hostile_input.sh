#!/usr/bin/env bash
# Hostile command lines, scripts and data folders: each is one clear,
# short line on stderr and exit 2 (a bad script or option) or 1 (a write
# that failed), never a crash, a hang or a silent success.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'chmod -R u+w "$WORK" 2>/dev/null; rm -rf "$WORK"' EXIT
cd "$WORK"
mkdir data folder
touch plain
printf 'wait 1e20\n' > huge_wait.txt
printf 'key no_such_key\n' > bad_key.txt
printf 'dump %s\n' "$WORK/folder" > dump_onto_folder.txt
printf 'screenshot %s\n' "$WORK/folder" > shot_onto_folder.txt
printf 'wait 0\nwait x%s\n' "$(head -c 200000 /dev/zero | tr '\0' 'y')" > long_line.txt
printf 'tap 1 \033[31m\001\n' > binary_line.txt
head -c 2000000 /dev/zero | tr '\0' '#' > big.txt

# args | exit code | a fragment of the message
while IFS='|' read -r args code fragment; do
  [ -z "$args" ] && continue
  read -r -a argv <<< "$args"
  rc=0
  out="$(timeout 20 "$GAME" "${argv[@]}" 2>&1 >/dev/null)" || rc=$?
  out="$(printf '%s\n' "$out" | sed '/^usage:/,$d')" # a bad option is followed by the usage
  lines="$(printf '%s\n' "$out" | wc -l)"
  if [ "$rc" -ne "$code" ]; then echo "expected exit $code from: $args (got $rc): ${out:0:300}"; exit 1; fi
  # A refusal comes before the game starts: its line is all there is.
  if [ "$code" -eq 2 ] && [ "$lines" -ne 1 ]; then echo "expected one line from: $args (got $lines): ${out:0:300}"; exit 1; fi
  if [ "$code" -eq 2 ] && [ "${#out}" -gt 300 ]; then echo "message too long (${#out} bytes) from: $args"; exit 1; fi
  case "$out" in *"$fragment"*) ;; *) echo "expected '$fragment' from: $args, got: $out"; exit 1 ;; esac
done <<CASES
--headless --script /dev/zero|2|larger than 1 MiB
--headless --script big.txt|2|larger than 1 MiB
--headless --script folder|2|is a folder
--headless --script|2|needs a file
--headless --data-dir data --script huge_wait.txt|2|expected 'wait SECONDS'
--headless --data-dir data --script bad_key.txt|2|unknown key 'no_such_key'
--headless --data-dir data --script dump_onto_folder.txt|1|cannot write dump
--headless --render --data-dir data --script shot_onto_folder.txt|1|cannot write
--headless --data-dir data --script long_line.txt|2|long_line.txt:2: longer than 4096 bytes: 'wait xyyy
--headless --data-dir data --script binary_line.txt|2|got 'tap 1 \x1b[31m\x01'
--headless --frames 1 --data-dir plain|2|--data-dir
--headless --frames 1 --data-dir plain/below|2|--data-dir
--headless --frames 1 --data-dir /proc/cinderfallow|2|--data-dir
CASES

# The empty script name is refused, not taken as no script (which ran for ever).
rc=0
out="$(timeout 20 "$GAME" --headless --script "" 2>&1)" || rc=$?
[ "$rc" -eq 2 ] && [[ "$out" == *"needs a file"* ]] || { echo "--script '' gave $rc: $out"; exit 1; }

# A stream with no line end (stdin from /dev/zero) is a bad line, not a
# process that reads for ever.
rc=0
out="$(timeout 20 "$GAME" --headless --data-dir data --script - < /dev/zero 2>&1 >/dev/null)" || rc=$?
[ "$rc" -eq 2 ] && [[ "$out" == *"longer than 4096 bytes"* ]] || { echo "endless stdin gave $rc: ${out:0:300}"; exit 1; }

# Dumps and screenshots make the folders they are written into.
printf 'dump %s\nquit\n' "$WORK/new/deeper/state.json" > dump_deep.txt
"$GAME" --headless --data-dir data --script dump_deep.txt
python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$WORK/new/deeper/state.json"
printf 'screenshot %s\nquit\n' "$WORK/shots/deeper/a.png" > shot_deep.txt
"$GAME" --headless --render --data-dir data --script shot_deep.txt
[ -s "$WORK/shots/deeper/a.png" ]

# A read-only data folder is refused before the game starts.
mkdir locked && chmod a-w locked
if [ "$(id -u)" -ne 0 ]; then
  rc=0
  out="$("$GAME" --headless --frames 1 --data-dir locked 2>&1)" || rc=$?
  [ "$rc" -eq 2 ] && [[ "$out" == *"--data-dir"* ]] || { echo "read-only data folder gave $rc: $out"; exit 1; }
fi
echo "hostile input checks passed"
