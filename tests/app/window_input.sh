#!/usr/bin/env bash
# A real window on an X display (Xvfb) takes real input: a mouse drag in
# the window steers the hero the way it is pulled, the focus going to
# another window pauses the run under its pause screen, which stays when
# the focus comes back, and a held arrow key steers. The X server, not a
# script verb, makes the events.
#   tests/app/window_input.sh GAME
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "window_input: $tool is missing: run scripts/setup"; exit 1; }
done

cat > "$WORK/inside.py" <<'PY'
import sys
sys.path.insert(0, sys.argv[3])
from play import WindowGame, xdo

def names(state):
    return [s["name"] for s in state["screens"]]

game = WindowGame(sys.argv[1], sys.argv[2])
game.send("wait 4.5")
state = game.open_run()
assert game.tap(state, "FirstChooseUI", "TakeButton"), names(state)
game.send("wait 0.5")
state = game.look()
assert names(state) == ["GameUI"] and not state["world"]["paused"], names(state)
start = state["world"]["hero"]

window = xdo("search", "--sync", "--name", "^Cinderfallow$").split()[0]
geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", window).split())
x, y, w, h = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

# Press in the lower middle and pull to the right. The game stops between
# script lines (it waits for the next one) while X queues the events, so
# each step of the drag is followed by a short wait that lets the game see
# it: the finger is held for the same game time however slowly a loaded
# machine runs xdotool, and the press lands a frame before the first pull.
xdo("mousemove", x + w // 2, y + h * 3 // 4, "mousedown", "1")
game.send("wait 0.1")
for i in range(1, 16):
    xdo("mousemove", x + w // 2 + 4 * i, y + h * 3 // 4)
    game.send("wait 0.1")
game.send("wait 0.5")
state = game.look()
hero = state["world"]["hero"]
xdo("mouseup", "1")
assert hero["x"] - start["x"] > 0.5 and abs(hero["y"] - start["y"]) < 0.25 * (hero["x"] - start["x"]), (start, hero)
assert hero["facing"] == "Right", hero

# The focus goes to the desktop (the root window): the run pauses. Each
# change is made before the wait that lets the game see it.
root = xdo("search", "--maxdepth", "0", "--name", "").split()[0]
xdo("windowfocus", root)
game.send("wait 1")
state = game.look()
assert state["world"]["paused"] and "PauseUI" in names(state), names(state)
# Back on the game: the pause screen waits for its button.
xdo("windowfocus", window)
game.send("wait 1")
state = game.look()
assert state["world"]["paused"] and "PauseUI" in names(state), names(state)
assert game.tap(state, "PauseUI", "ResumeButton")
game.send("wait 0.5")
state = game.look()
assert not state["world"]["paused"], names(state)

# The keyboard steers too: the focused window takes a held arrow key.
before = state["world"]["hero"]
xdo("keydown", "Up")
game.send("wait 0.7")
state = game.look()
xdo("keyup", "Up")
after = state["world"]["hero"]
assert after["y"] - before["y"] > 0.3 and abs(after["x"] - before["x"]) < 0.1, (before, after)
game.send("quit")
assert game.proc.wait(timeout=60) == 0
print("window input checks passed: the drag took the hero from", start["x"], "to", round(hero["x"], 2))
PY
# On X (the Xvfb display, not a Wayland session the machine may have), at
# a random first display number, as in window_pace.sh.
rc=0
env SDL_VIDEODRIVER=x11 xvfb-run -a -n $((200 + RANDOM % 600)) -s "-screen 0 540x1170x24 -nolisten tcp" \
  python3 "$WORK/inside.py" "$GAME" "$WORK/data" "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" || rc=$?
if [ "$rc" -ne 0 ]; then echo "the windowed game failed its input checks (exit $rc)"; tail -20 "$WORK/data.log"; exit 1; fi
