#!/usr/bin/env bash
# The window losing focus mid-run (a call, the app switched away, a hidden
# tab): the run stops under the pause screen, coming back leaves it there,
# and its resume button sets the run going. A loss in the menu changes
# nothing.
#   tests/app/focus_runs.sh GAME DEBUG_GAME
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$GAME" "$WORK/data" <<'PY'
import sys
from play import Game
binary, data = sys.argv[1:3]
game = Game(binary, data, seed=5)

def names(state):
    return [s["name"] for s in state["screens"]]

game.send("wait 4.5", "focus lost", "wait 0.2", "focus gained", "wait 0.2")
state = game.look()
assert names(state) == ["StartUI", "HeroUI", "MainUIButton"], names(state)
state = game.open_run()
assert game.tap(state, "FirstChooseUI", "TakeButton")
game.send("wait 1")
state = game.look()
assert names(state) == ["GameUI"] and not state["world"]["paused"], names(state)

game.send("focus lost", "wait 1", "focus gained", "wait 1")
state = game.look()
assert "PauseUI" in names(state) and state["world"]["paused"], names(state)
assert game.tap(state, "PauseUI", "ResumeButton")
game.send("wait 0.5")
state = game.look()
assert "PauseUI" not in names(state) and not state["world"]["paused"], names(state)

game.send("focus away")  # a bad word stops the script
game.proc.stdin.close()
assert game.proc.wait(timeout=30) != 0
PY
