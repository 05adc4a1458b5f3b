#!/usr/bin/env bash
# The whole loop a player plays over and over, ten times in one process:
# the menu, a run (started by touch, its pop-ups answered, twenty seconds of
# play), the pause screen's leave, the results and back to the menu. Every
# screen and the run's world are built and destroyed each time; under the
# sanitizers any use after free or leak of it is a finding. What the
# process holds after the tenth loop is within 5 % of what it held after
# the first (a loop that leaks even a fraction of a run's world grows it).
# Under AddressSanitizer, freed memory waits in a quarantine of up to 256 MB
# before it is used again, so the resident memory would grow by what each
# loop frees until that fills; there the quarantine is kept to 1 MB, which
# still catches a use right after a free.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$GAME" "$WORK/data" <<'PY'
import os, sys
from play import Game

if os.environ.get("ASAN_OPTIONS"):
    os.environ["ASAN_OPTIONS"] += ":quarantine_size_mb=1"

def resident_kb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    raise AssertionError("no VmRSS")

game = Game(sys.argv[1], sys.argv[2], seed=7)
game.send("wait 4.5")
after = []
for loop in range(10):
    state = game.open_run()
    assert game.screen(state, "FirstChooseUI"), "loop %d: no first pick" % loop
    state = game.play(20, step=2.0)
    # A level-up or a box may be up: answered first, then the pause (a hero
    # who stood still may have died: the results are up already).
    for _ in range(20):
        if game.screen(state, "PauseUI") or game.screen(state, "FailUI"):
            break
        if not game.answer_popups(state):
            game.tap(state, "GameUI", "PauseButton")
        game.send("wait 0.3")
        state = game.look()
    if not game.screen(state, "FailUI"):
        assert game.tap(state, "PauseUI", "LeaveButton"), "loop %d: no leave button" % loop
        game.send("wait 0.3")
        assert game.tap(game.look(), "LeaveConfirmUI", "ConfirmLeaveButton"), "loop %d: no confirmation" % loop
        game.send("wait 0.5")
        state = game.look()
    assert game.screen(state, "FailUI"), "loop %d: no results screen" % loop
    assert state["run"] is not None
    assert game.tap(state, "FailUI", "BackButton")
    game.send("wait 0.5")
    state = game.look()
    assert state["run"] is None and game.screen(state, "HeroUI"), \
        "loop %d: not back at the menu: %s" % (loop, [s["name"] for s in state["screens"]])
    after.append(resident_kb(game.proc.pid))
assert game.quit() == 0, "the game failed at the end (a sanitizer finding?)"
growth = after[-1] / after[0] - 1
print("menu loop soak: resident after each loop (MB):", " ".join("%.0f" % (kb / 1024) for kb in after))
assert growth <= 0.05, "after ten loops the process holds %.1f %% more than after the first" % (100 * growth)
print("menu loop soak: ok (%+.1f %%)" % (100 * growth))
PY
