#!/usr/bin/env bash
# A run driven live through standard input (`--script -`, `dump -`): the
# debug program starts at minute 6 by `override`, the driver looks at each
# dump before it acts (it takes the first pick by the button the dump
# names), and checks the ring of Monster20 and Boss2, a held finger walking
# the hero and a held key steering it. The release program refuses
# `override` and `box`; bad starts, overrides and boxes exit 2 with one line.
set -euo pipefail
GAME="$1"
DEBUG_GAME="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

python3 - "$DEBUG_GAME" "$WORK/data" <<'PY'
import json, subprocess, sys

game = subprocess.Popen([sys.argv[1], "--headless", "--seed", "11", "--data-dir", sys.argv[2], "--script", "-"],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

def send(*lines):
    for line in lines:
        game.stdin.write(line + "\n")
    game.stdin.flush()

def look():
    send("dump -")
    line = game.stdout.readline()
    assert line.endswith("\n") and line.count("\n") == 1, "a dump is one line"
    return json.loads(line)

send("override time 300", "override hp 100000", "override hpMax 100000", "wait 4.5")
state = look()
assert state["world"] is None, "no run yet"
send("start Hero1 Grassland", "wait 0.5")
state = look()
world = state["world"]
assert world["clock"] == "05:00", world
# The first pick pauses the run: take it by the button the dump shows.
for screen in state["screens"]:
    for element in screen["elements"]:
        if element["name"] == "TakeButton":
            r = element["rect"]
            send("tap %g %g" % (r["x"] + r["w"] / 2, r["y"] + r["h"] / 2), "wait 0.2")
state = look()
assert state["world"]["paused"] is False, state["world"]
send("wait 1")
world = look()["world"]
assert world["minute"] == 5, world
monsters = world["monsters"]
assert monsters["kinds"]["Monster20"]["count"] == 60, monsters
assert monsters["kinds"]["Boss2"] == {"boss": True, "count": 1, "dying": 0}, monsters
assert monsters["total"] >= 61, monsters

# A finger held on the joystick walks the hero up for two seconds.
start = look()["world"]["hero"]
send("press 375 500", "wait 0.1", "move 375 700", "wait 2")
hero = look()["world"]["hero"]
assert hero["y"] > start["y"] + 1.5, (start, hero)
assert hero["facing"] == "Top" and hero["status"] == "Move", hero
send("release", "wait 0.1")
assert look()["world"]["hero"]["status"] == "Idle"

# A held key steers the same way.
before = look()["world"]["hero"]
send("keydown d", "wait 1", "keyup d", "wait 0.1")
after = look()["world"]["hero"]
assert after["x"] > before["x"] + 0.7, (before, after)
assert after["facing"] == "Right", after

send("quit")
game.stdin.close()
rest = game.stdout.read()
assert rest == "", "nothing but dumps on standard output: %r" % rest[:200]
assert game.wait(timeout=30) == 0
PY

expect_refusal() {
  local game="$1" line="$2" what="$3" out rc=0
  out="$(printf '%s\n' "$line" | "$game" --headless --data-dir "$WORK/data" --script - 2>&1 >/dev/null)" || rc=$?
  if [ "$rc" -ne 2 ]; then echo "expected exit 2 from '$line' (got $rc)"; exit 1; fi
  if ! grep -q "$what" <<<"$out"; then echo "expected '$what' for '$line', got: $(tail -n 1 <<<"$out")"; exit 1; fi
}
expect_refusal "$GAME" "override time 300" "needs a debug build"
expect_refusal "$GAME" "box 3" "box needs a debug build"
expect_refusal "$DEBUG_GAME" "box 3" "box 3: no run in progress"
expect_refusal "$DEBUG_GAME" "box 4" "box takes 1, 3 or 5 awards, not '4'"
expect_refusal "$DEBUG_GAME" "override boxAmount 2" "boxAmount takes 1, 3 or 5 awards, not '2'"
expect_refusal "$DEBUG_GAME" "start Hero9 Grassland" "unknown hero 'Hero9'"
expect_refusal "$DEBUG_GAME" "start Hero1 Moon" "unknown map 'Moon'"
expect_refusal "$DEBUG_GAME" "override speed 3" "unknown override 'speed'"
expect_refusal "$DEBUG_GAME" "override defaultWeaponLevel 9" "from 1 to 8"
expect_refusal "$DEBUG_GAME" "override fireManagerTypes AK47,Laser" "not 'Laser'"
echo "world runs: ok"
