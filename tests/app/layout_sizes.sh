#!/usr/bin/env bash
# Every screen a player reaches, at each phone and tablet size (and a window
# held sideways, which shows the portrait column), checked by
# tests/app/layout_check.py: texts inside their boxes, controls and the run's
# display apart from each other and inside the safe area, controls of at
# least 44 x 44 points. One run of the debug program per size, driven live
# (`--script -`, `dump -`, tests/app/play.py): loading, the offer to continue
# a kept run, each menu tab, the settings and the reset's question,
# maps, the first pick, the display with six weapons and six items, level-ups
# (the magnetic field generator, the longest name, among the awards),
# treasure boxes of 5, 3 and 1 awards, the pause with a held slot's detail,
# the leave question and the results.
# A new screen joins the check with the taps that open it and a check("name").
#   tests/app/layout_sizes.sh GAME DEBUG_GAME [OUTDIR] [SIZES] [SCREENS]
# With OUTDIR each screen is also drawn and kept there as SIZE-SCREEN.png.
# SIZES (comma-separated WxH) replaces the default list. SCREENS (names as
# in the files, comma-separated) keeps only those and skips the menu's tour
# and the run's end where it names none of theirs (scripts/screens).
set -euo pipefail
DEBUG_GAME="$2"
OUT="${3:-}"
SIZES="${4:-360x640,390x844,750x1624,1080x2400,768x1024,1024x1366,844x390}"
SCREENS="${5:-}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
[ -n "$OUT" ] && mkdir -p "$OUT"

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$DEBUG_GAME" "$WORK" "$OUT" "$SIZES" "$SCREENS" <<'PY'
import sys
import layout_check
from play import Game

binary, work, out, sizes, screens = sys.argv[1:6]
faults = []


def wanted(*labels):
    return not screens or any(label in screens.split(",") for label in labels)

WEAPONS = "AK47,M1911,TeslaCoil,LightningRod,Intercoms"  # and the starting MagneticFieldGenerator
ITEMS = "FangDanYi,DanBaiFen,GuanTou,LuoSi,FangDaJing,PaoXie"


def names(state):
    return [s["name"] for s in state["screens"]]


for size in sizes.split(","):
    # A run left in progress (the script's end keeps it), so that the next
    # start offers to continue it.
    kept = Game(binary, f"{work}/{size}", seed=3, window=size)
    kept.send("wait 4.5", "start Hero1 Grassland", "wait 0.5", "quit")
    kept.proc.wait()
    game = Game(binary, f"{work}/{size}", seed=3, render=bool(out), window=size)

    def check(label, state=None):
        state = state or game.look()
        faults.extend(layout_check.faults(state, f"{size} {label}: "))
        if out and wanted(label):
            game.send(f"screenshot {out}/{size}-{label}.png")
        return state

    game.send("frames 30")
    check("loading")
    game.send("wait 4.5")
    state = check("continue")
    assert "ContinueUI" in names(state), f"{size}: no offer to continue the kept run: {names(state)}"
    game.send("tap EndRunButton", "wait 0.3")
    check("heroes")
    if wanted("settings", "reset-question", "talents", "achievements", "book"):
        game.send("tap SettingsButton", "wait 0.3")
        check("settings")
        game.send("tap ResetProfileButton", "wait 0.3")
        state = check("reset-question")
        assert Game.screen(state, "ResetConfirmUI") is not None, f"{size}: the reset did not ask first: {names(state)}"
        game.send("tap CancelResetButton", "wait 0.3", "tap CloseSettingsButton", "wait 0.3")
        for tab, label in (("TalentTab", "talents"), ("AchievementTab", "achievements"), ("BookTab", "book")):
            game.send(f"tap {tab}", "wait 0.3")
            check(label)
        game.send("tap HeroTab", "wait 0.3")
    game.send("tap NextButton", "wait 0.3")
    check("maps")
    game.send("override hp 100000", "override hpMax 100000", "override time 60",
              "override defaultWeapon MagneticFieldGenerator", "override defaultWeaponLevel 1",
              f"override fireManagerTypes {WEAPONS}", "override fireManagerLevels 8,8,8,6,6",
              f"override weaponItemTypes {ITEMS}", "tap StartButton", "wait 0.3")
    state = check("first-pick")
    assert "FirstChooseUI" in names(state), f"{size}: {names(state)}"
    game.send("tap CloseButton", "wait 1")
    state = check("hud")
    assert Game.element(state, "GameUI", "MoveHint") is not None, f"{size}: the first run shows no hint"
    hud = Game.screen(state, "GameUI")
    assert len(state["run"]["weapons"]) == 6 and len(state["run"]["items"]) == 6, state["run"]
    # The hero walks a square, held by arrow keys, to gather gems; level-ups
    # until the longest name has been offered (a few at most).
    def level_up():
        leg, left = 0, 1
        for _ in range(360):
            state = game.look()
            if Game.screen(state, "UpgradeUI") is not None:
                return state
            if Game.screen(state, "BoxUI") is not None:  # a boss's box on the way: taken
                game.answer_popups(state)
                game.send("wait 0.25")
                continue
            key = ("left", "up", "right", "down")[leg % 4]
            game.send(f"keydown {key}", "wait 0.25", f"keyup {key}")
            left -= 1
            if left == 0:  # a widening spiral
                leg += 1
                left = 1 + leg // 2
        raise AssertionError(f"{size}: no level-up after 90 s: {names(state)} {state['run']} {state['world']['hero']}")

    longest = False
    for _ in range(4):
        state = level_up()
        game.send("wait 0.6")
        state = check("level-up")
        if "Magnetic field generator" not in Game.screen(state, "UpgradeUI")["texts"]:
            game.send("tap ChangeButton", "wait 0.6")  # one reroll an opening
            state = check("level-up")
        longest = "Magnetic field generator" in Game.screen(state, "UpgradeUI")["texts"]
        if longest:
            break
        game.send("tap Award1", "wait 0.3")
    assert longest, f"{size}: the magnetic field generator was never offered"
    game.send("tap Award1", "wait 0.5")
    # Treasure boxes of five, three and one awards (the debug verb `box N`),
    # each through its landing, its awards and the close tap that grants them.
    def levels(state):
        run = state["run"]
        return sum(w["level"] + w["superWeapon"] for w in run["weapons"]) + sum(i["level"] for i in run["items"])

    def until_button(what, seconds, step):
        for _ in range(int(seconds / step)):
            state = game.look()
            button = Game.element(state, "BoxUI", "BoxButton")
            if button and button["interactable"]:
                return state
            game.answer_popups(state)
            game.send(f"wait {step}")
        raise AssertionError(f"{size}: {what}: {names(state)}")

    for n in (5, 3, 1):  # the largest first, while the draw has five to give
        game.send(f"box {n}")
        state = check(f"box{n}-landed", until_button(f"the box of {n} never landed", 30, 0.25))
        before = levels(state)
        game.send("tap BoxButton", "wait 6.2")  # it shakes open, then the awards come out one pair at a time
        state = check(f"box{n}-awards")
        captions = [t for t in Game.screen(state, "BoxUI")["texts"] if "\nLv." in t or t.endswith("\nEvolved")]
        assert len(captions) == n, f"{size}: a box of {n} shows {captions} {state['run']}"
        state = check(f"box{n}-take", until_button(f"the box of {n} never offered its awards", 20, 1))
        game.send("tap BoxButton", "wait 0.2")
        state = game.look()
        assert Game.screen(state, "BoxUI") is None and levels(state) == before + n, f"{size}: box {n}: {names(state)}"
    if not wanted("pause", "slot-detail", "leave", "results"):
        game.quit()
        continue
    for _ in range(20):  # pause, once the levels that came meanwhile are taken
        state = game.look()
        if not game.answer_popups(state):
            game.send("tap PauseButton", "wait 0.3")
            state = game.look()
            if Game.screen(state, "PauseUI") is not None:
                break
        game.send("wait 0.5")
    check("pause", state)
    # A held slot's name, level and what it does, over the statistics.
    assert game.tap(state, "PauseUI", "PauseSlot"), f"{size}: no held slot to tap on the pause screen"
    game.send("wait 0.2")
    state = check("slot-detail")
    assert Game.element(state, "PauseUI", "SlotDetailButton") is not None, f"{size}: the slot tells nothing"
    game.tap(state, "PauseUI", "SlotDetailButton")
    game.send("wait 0.2")
    game.send("tap LeaveButton", "wait 0.3")
    check("leave")
    game.send("tap ConfirmLeaveButton", "wait 0.5")
    state = check("results")
    assert "FailUI" in names(state), f"{size}: {names(state)}"
    game.send("quit")
    game.proc.wait()

for line in faults:
    print(line)
print(f"layout: {len(faults)} faults at {sizes}", file=sys.stderr)
sys.exit(1 if faults else 0)
PY
