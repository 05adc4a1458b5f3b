#!/usr/bin/env bash
# What a player reaches for: the first run's hint that goes once the hero
# moves (and stays gone), Escape / P pausing and resuming, a locked hero
# naming the achievement that unlocks it, a held slot on the pause screen
# telling what it does, the results' time against 30:00, and Quit on the
# desktop start screen.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cd "$(dirname "$0")"

python3 - "$GAME" "$WORK" <<'PY'
import json, os, subprocess, sys
from play import Game

game_bin, work = sys.argv[1], sys.argv[2]
data = os.path.join(work, "data")
HINT = "Drag anywhere to move \u2014 your weapons fire by themselves"


def texts(state, name):
    s = Game.screen(state, name)
    return s["texts"] if s else []


def screens(state):
    return [s["name"] for s in state["screens"]]


game = Game(game_bin, data, seed=4)
game.send("wait 4.6")
state = game.look()
# A locked hero says what unlocks it, and stays unchosen.
assert game.tap(state, "HeroUI", "Hero2")
game.send("wait 0.2")
state = game.look()
said = [t for t in texts(state, "HeroUI") if t.startswith("Locked. Unlocked by the achievement: ")]
assert said, texts(state, "HeroUI")
assert game.tap(state, "HeroUI", "NextButton")
game.send("wait 0.2")
state = game.look()
assert game.tap(state, "MapUI", "StartButton")
game.send("wait 0.3")
state = game.look()
assert state["run"]["hero"] == "Hero1", state["run"]["hero"]
assert HINT in texts(state, "GameUI"), texts(state, "GameUI")
game.send("tap TakeButton", "wait 0.5")
assert HINT in texts(game.look(), "GameUI"), "the hint went before the hero moved"
game.send("press 375 500", "wait 0.1", "move 375 700", "wait 0.5", "release", "wait 0.2")
state = game.look()
assert HINT not in texts(state, "GameUI"), "the hint stays after the hero moved"

# Escape pauses; P resumes; Escape on the leave question only closes it.
game.send("key escape", "wait 0.2")
state = game.look()
assert "PauseUI" in screens(state) and state["world"]["paused"], screens(state)
# A held slot tells its name, level and what it does.
assert game.tap(state, "PauseUI", "PauseSlot")
game.send("wait 0.1")
state = game.look()
shown = texts(state, "PauseUI")
assert any("Lv.1" in t for t in shown), shown
assert game.tap(state, "PauseUI", "SlotDetailButton")
game.send("tap LeaveButton", "wait 0.1", "key escape", "wait 0.1")
state = game.look()
assert "PauseUI" in screens(state) and "LeaveConfirmUI" not in screens(state), screens(state)
game.send("key p", "wait 0.2")
state = game.look()
assert "PauseUI" not in screens(state) and not state["world"]["paused"], screens(state)

# The results show the time survived against 30:00.
game.send("wait 1", "tap PauseButton", "wait 0.2", "tap LeaveButton", "wait 0.1", "tap ConfirmLeaveButton", "wait 0.3")
state = game.look()
times = [t for t in texts(state, "FailUI") if t.endswith(" / 30:00")]
assert times and times[0] != "00:00 / 30:00", texts(state, "FailUI")
game.send("tap BackButton", "wait 0.3")
assert game.quit() == 0
with open(os.path.join(data, "settings.json")) as f:
    assert json.load(f)["moveHintSeen"] is True

# The next run shows no hint; Quit on the start screen ends the program.
game = Game(game_bin, data, seed=4)
game.send("wait 4.6", "start Hero1 Grassland", "wait 0.3")
state = game.look()
assert HINT not in texts(state, "GameUI"), "the hint came back in a later run"
game.quit()

script = os.path.join(work, "quit.txt")
with open(script, "w") as f:
    f.write(f"wait 4.6\ntap QuitButton\nwait 60\ndump {work}/after-quit.json\n")
run = subprocess.run([game_bin, "--headless", "--seed", "4", "--data-dir", os.path.join(work, "fresh"),
                      "--script", script], capture_output=True, text=True, timeout=120)
assert run.returncode == 0, run.stderr
assert not os.path.exists(f"{work}/after-quit.json"), "Quit did not end the program"
print("comforts: ok")
PY
