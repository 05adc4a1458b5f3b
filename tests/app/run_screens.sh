#!/usr/bin/env bash
# A run played through the real screens by touch, each tap aimed at a control
# the live dump shows (`--script -`, `dump -`, tests/app/play.py): the menu's
# start, the first pick, level-ups one screen at a time, a boss's treasure box
# opened and closed, the pause screen's statistics, resume, pause again and
# leave, the results, and back to the start screen with the tab bar and the
# run's gold saved. The debug program starts at 4:55 with strong weapons so
# the minute-5 boss falls near the hero.
#   tests/app/run_screens.sh GAME DEBUG_GAME [OUTDIR]
# With OUTDIR the run is drawn and a screenshot of every screen kept there.
set -euo pipefail
DEBUG_GAME="$2"
OUT="${3:-}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
[ -n "$OUT" ] && mkdir -p "$OUT"

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$DEBUG_GAME" "$WORK/data" "$OUT" <<'PY'
import json, sys
from play import Game
binary, data, out = sys.argv[1:4]
game = Game(binary, data, seed=5, render=bool(out), window="375x812" if out else None)

def shot(name):
    if out:
        game.send(f"screenshot {out}/{name}.png")

def names(state):
    return [s["name"] for s in state["screens"]]

def until(predicate, seconds, what):
    """Lets time pass in short steps (answering nothing) until the dump
    satisfies `predicate`; fails after `seconds`."""
    state = game.look()
    waited = 0.0
    while not predicate(state):
        assert waited < seconds, f"no {what} after {seconds} s: {names(state)}"
        game.send("wait 0.25")
        waited += 0.25
        state = game.look()
    return state

game.send("override time 295", "override hp 100000", "override hpMax 100000",
          "override fireManagerTypes MagneticFieldGenerator,TeslaCoil,LightningRod",
          "override fireManagerLevels 7,7,7", "wait 4.5")
state = game.look()
assert names(state) == ["StartUI", "HeroUI", "MainUIButton"], names(state)
state = game.open_run()
assert names(state) == ["GameUI", "FirstChooseUI"], names(state)
assert state["world"]["paused"]
shot("first_pick")
assert game.tap(state, "FirstChooseUI", "TakeButton")
game.send("wait 1")
state = game.look()
assert names(state) == ["GameUI"] and not state["world"]["paused"], names(state)
hud = game.screen(state, "GameUI")
assert "Lv.1" in hud["texts"] and "04:55" in hud["texts"], hud["texts"]
shot("hud")

def build_levels(state):
    return sum(w["level"] + (1 if w["superWeapon"] else 0) for w in state["run"]["weapons"]) + \
        sum(i["level"] for i in state["run"]["items"])

def first_level_up(state):
    # Paused, its rows inert for half a second; a double tap takes one award.
    assert state["world"]["paused"]
    game.send("wait 0.6")
    state = game.look()
    assert game.element(state, "UpgradeUI", "Award1")["interactable"]
    shot("level_up")
    levels = build_levels(state)
    game.send("tap Award1", "tap Award1", "wait 0.05")
    state = game.look()
    assert build_levels(state) == levels + 1, (levels, build_levels(state))

def treasure_box(state):
    assert state["world"]["paused"]
    state = until(lambda s: (game.element(s, "BoxUI", "BoxButton") or {}).get("interactable"), 2, "box landing")
    shot("box_drop")
    levels = build_levels(state)
    assert game.tap(state, "BoxUI", "BoxButton")
    game.send("wait 0.1")
    game.send("tap BoxButton", "wait 0.1")  # a tap while it opens does nothing
    state = game.look()
    button = game.element(state, "BoxUI", "BoxButton")
    assert button is None or not button["interactable"], button
    game.send("wait 2.5")
    shot("box_opening")
    game.send("wait 3.5")
    shot("box_open")
    state = until(lambda s: (game.element(s, "BoxUI", "BoxButton") or {}).get("interactable"), 20, "box close face")
    gold = state["run"]["gold"]
    assert build_levels(state) == levels, "nothing granted before the close tap"
    assert game.tap(state, "BoxUI", "BoxButton")
    game.send("wait 0.05")
    state = game.look()
    assert game.screen(state, "BoxUI") is None
    assert state["run"]["gold"] >= gold + 150, (gold, state["run"]["gold"])
    assert build_levels(state) > levels, "the box's awards"

# The hero walks a widening square spiral (a finger held on the joystick)
# to gather gems and find the boss's box; the finger lifts for every pop-up.
def spiral_legs():
    length = 0.5
    while True:
        for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
            yield dx, dy, length
        length += 0.5

legs = spiral_legs()
leg_left = 0.0
finger = False

def walk():
    global leg_left, finger, leg
    if leg_left <= 0:
        leg = next(legs)
        leg_left = leg[2]
        if finger:
            game.send("release")
            finger = False
    if not finger:
        game.send("press 375 600", f"move {375 + 120 * leg[0]} {600 + 120 * leg[1]}")
        finger = True
    game.send("wait 0.25")
    leg_left -= 0.25

def lift():
    global finger
    if finger:
        game.send("release", "wait 0.05")
        finger = False

# Play on until a level-up and the boss's box have both been through.
seen_level_up = seen_box = False
taken = []
while not (seen_level_up and seen_box):
    assert state["world"]["seconds"] < 400, f"level-up {seen_level_up}, box {seen_box} by 6:40: {state['world']}"
    if state["world"]["paused"]:
        lift()
        state = game.look()
    if game.screen(state, "BoxUI") is not None and not seen_box:
        treasure_box(state)
        seen_box = True
    elif game.screen(state, "UpgradeUI") is not None and not seen_level_up:
        first_level_up(state)
        seen_level_up = True
    elif not game.answer_popups(state, taken):
        walk()
    else:
        game.send("wait 0.05")
    state = game.look()
lift()

# Answer whatever the box left waiting, then pause.
for _ in range(60):
    state = game.look()
    if names(state) == ["GameUI"] and not state["world"]["paused"]:
        break
    game.answer_popups(state, taken)
    game.send("wait 0.6")
assert names(state) == ["GameUI"] and not state["world"]["paused"], names(state)
shot("hud_after")
assert game.tap(state, "GameUI", "PauseButton")
game.send("wait 0.2")
state = game.look()
assert state["world"]["paused"] and "PauseUI" in names(state)
pause = game.screen(state, "PauseUI")["texts"]
assert "Might" in pause and "-" in pause, pause
shot("pause")
assert game.tap(state, "PauseUI", "ResumeButton")
game.send("wait 0.5")
state = game.look()
assert not state["world"]["paused"] and names(state) == ["GameUI"], names(state)
assert game.tap(state, "GameUI", "PauseButton")
game.send("wait 0.2")
state = game.look()
assert game.tap(state, "PauseUI", "LeaveButton")
game.send("wait 0.2")
state = game.look()
assert "LeaveConfirmUI" in names(state) and not state["run"]["ended"], names(state)
shot("leave_confirm")
assert game.tap(state, "LeaveConfirmUI", "ConfirmLeaveButton")
game.send("wait 0.3")
state = game.look()
assert "FailUI" in names(state) and "PauseUI" not in names(state), names(state)
assert state["world"]["paused"] and state["run"]["ended"]
results = game.screen(state, "FailUI")["texts"]
run = state["run"]
for value in (run["level"], run["kills"], run["gold"]):
    assert str(value) in results, (value, results)
shot("results")
assert game.tap(state, "FailUI", "BackButton")
game.send("wait 0.3")
state = game.look()
assert names(state) == ["StartUI", "HeroUI", "MainUIButton"], names(state)
assert state["world"] is None and state["run"] is None, (state["world"], state["run"])
save = json.load(open(f"{data}/data.json"))
assert save["gold"] == run["gold"], (save["gold"], run["gold"])
shot("back_to_menu")
# Every cue on the way sounded (the dump counts the voices each sound
# started, on the device that plays nothing too).
heard = state["audio"]["heard"]
for cue in ("tap", "level_up", "award", "box_drop", "box_open", "count_tick", "gold", "hit", "kill", "gem",
            "boss", "fire_blade", "death", "results"):
    assert heard.get(cue), (cue, heard)
assert game.quit() == 0
print("run screens: level", run["level"], "kills", run["kills"], "gold", run["gold"], "pop-up taps", len(taken))
PY
