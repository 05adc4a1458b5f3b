"""Kills the game at random moments of a scripted run and checks that the
run's gold reaches the profile exactly once.

    run_kills.py GAME DEBUG_GAME KILLS [SIGTERMS]

A run is played live once through `--script -` (a rich one: the debug
program's clock starts at 5:50 with strong weapons, so the minute-6 boss
dies and its treasure box is opened), and every line sent is recorded. The
recorded script, replayed from a file with the same seed, plays the very
same frames; it ends the run by leaving it from the pause screen. Each
round copies a fresh data folder, replays the script in the debug program
and kills it (SIGKILL) either right after its Nth file write or removal
(CF_KILL_AFTER_WRITE; every N of the reference in turn, so every pair of
writes of the run's end is split) or after a random wall-clock delay. Then
the game starts again on that folder:
- a kept run offered on the start screen: the profile holds none of its
  gold yet; ending it (or, every other round, continuing it, checking that
  the run comes back as the snapshot had it, and leaving it) banks exactly
  the gold the offer showed;
- no offer: the profile holds either none of the run's gold (killed before
  the first snapshot) or exactly the gold the reference run ended with.
No round may leave a damaged run file behind.

With SIGTERMS > 0, that many rounds end the replay with SIGTERM in the
middle of the run instead: the program must exit with code 0 and the run
file must hold the run as it stood when the signal came (a clock later
than any earlier snapshot).
"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play import Game  # noqa: E402

GAME, DEBUG, KILLS = sys.argv[1], sys.argv[2], int(sys.argv[3])
SIGTERMS = int(sys.argv[4]) if len(sys.argv) > 4 else 0
SEED = 7
WORK = tempfile.mkdtemp()
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what, file=sys.stderr)


class Recorder(Game):
    """A live game that keeps every line it sends, dumps left out."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.lines = []

    def send(self, *lines):
        self.lines.extend(line for line in lines if not line.startswith("dump"))
        super().send(*lines)


def record():
    game = Recorder(DEBUG, os.path.join(WORK, "reference-live"), seed=SEED)
    game.send("override time 350", "override hp 100000", "override hpMax 100000",
              "override fireManagerTypes AK47,TeslaCoil,HandGrenade,Type70Bazooka",
              "override fireManagerLevels 8,8,8,8", "wait 4.5", "start Hero1 Grassland", "wait 0.3")
    state = game.look()
    for _ in range(160):
        game.answer_popups(state)
        game.send("wait 0.5")
        state = game.look()
        run = state["run"]
        if run and run["gold"] > 0 and not any(s["name"] in ("BoxUI", "UpgradeUI") for s in state["screens"]):
            break
    assert state["run"]["gold"] > 0, "the reference run found no gold"
    game.send("wait 1", "tap PauseButton", "wait 0.3", "tap LeaveButton", "wait 0.3")
    state = game.look()
    if game.element(state, "LeaveConfirmUI", "ConfirmLeaveButton"):
        game.send("tap ConfirmLeaveButton", "wait 0.3")
        state = game.look()
    end_gold = state["profile"]["gold"]
    assert game.element(state, "FailUI", "BackButton"), "the run did not end on leaving"
    game.send("tap BackButton", "wait 0.5")
    game.quit()
    return game.lines, end_gold


def replay(data, env_extra, kill_after=None):
    """Replays the script in `data`; kill_after seconds of wall time ends it
    with SIGKILL (None: runs to its end or its own kill). Returns the
    exit code and the writes it logged."""
    env = dict(os.environ, **env_extra)
    proc = subprocess.Popen([DEBUG, "--headless", "--seed", str(SEED), "--data-dir", data, "--script", SCRIPT],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
    try:
        _, err = proc.communicate(timeout=kill_after)
    except subprocess.TimeoutExpired:
        proc.send_signal(signal.SIGKILL)
        _, err = proc.communicate()
    return proc.returncode, err


def kept_file(data):
    path = os.path.join(data, "run.json")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f)


def profile_gold(data):
    path = os.path.join(data, "data.json")
    if not os.path.exists(path):
        return 0
    with open(path) as f:
        return json.load(f).get("gold", 0)


def same_run(dumped, kept):
    """The members of the dump's run part that differ from the snapshot's."""
    want = kept.get("run") or {}
    keys = ("level", "exp", "hp", "maxHp", "gold", "kills", "weapons", "items", "stats")
    return [k for k in keys if dumped.get(k) != want.get(k)]


def restart_and_check(label, data, g0, end_gold, choose_continue):
    kept = kept_file(data)
    game = Game(GAME, data, seed=SEED + 1)
    game.send("wait 4.6")
    state = game.look()
    offer = state.get("keptRun")
    p1 = state["profile"]["gold"]
    if offer is None:
        if p1 not in (g0, g0 + end_gold):
            fail(f"{label}: no kept run and the profile holds {p1} gold, not {g0} or {g0 + end_gold}")
        if kept_file(data) is not None:
            fail(f"{label}: no offer, yet a run file stays")
    else:
        if p1 != g0:
            fail(f"{label}: a kept run is offered but the profile already holds {p1} gold (before: {g0})")
        if choose_continue:
            game.send("tap ContinueButton", "wait 0.5")
            state = game.look()
            if state["run"] is None:
                fail(f"{label}: continuing made no run")
            else:
                if kept and kept.get("phase") == "running":
                    wrong = same_run(state["run"], kept)
                    if wrong:
                        fail(f"{label}: the continued run differs from its snapshot in {wrong}")
                gold = state["run"]["gold"]
                if gold != offer["gold"]:
                    fail(f"{label}: the continued run has {gold} gold, the offer said {offer['gold']}")
                pausing = [s["name"] for s in state["screens"] if s["name"] in ("PauseUI", "UpgradeUI", "BoxUI", "FirstChooseUI")]
                if not pausing:
                    fail(f"{label}: the continued run does not wait paused")
                # Answer what comes back (a level-up, a box), then leave.
                for _ in range(60):
                    if game.element(state, "PauseUI", "LeaveButton"):
                        break
                    if not game.answer_popups(state) and game.element(state, "GameUI", "PauseButton"):
                        game.send("tap PauseButton")
                    game.send("wait 0.5")
                    state = game.look()
                expected = g0 + state["run"]["gold"]
                game.send("tap LeaveButton", "wait 0.3")
                state = game.look()
                if game.element(state, "LeaveConfirmUI", "ConfirmLeaveButton"):
                    game.send("tap ConfirmLeaveButton", "wait 0.3")
                    state = game.look()
                if state["profile"]["gold"] != expected:
                    fail(f"{label}: after leaving the continued run the profile holds "
                         f"{state['profile']['gold']} gold, not {expected}")
        else:
            game.send("tap EndRunButton", "wait 0.3")
            state = game.look()
            if state["profile"]["gold"] != g0 + offer["gold"]:
                fail(f"{label}: after ending the kept run the profile holds {state['profile']['gold']} gold, "
                     f"not {g0} + {offer['gold']}")
        if state.get("keptRun") is not None:
            fail(f"{label}: the kept run is still offered after its answer")
    game.quit()
    if kept_file(data) is not None:
        fail(f"{label}: a run file stays after the answer")
    if os.path.exists(os.path.join(data, "run.json.damaged")):
        fail(f"{label}: a run file was set aside as damaged")


lines, END_GOLD = record()
SCRIPT = os.path.join(WORK, "run.txt")
with open(SCRIPT, "w") as f:
    f.write("\n".join(lines) + "\nquit\n")

# The reference replay: the same end, and the writes numbered.
base = os.path.join(WORK, "base")
os.makedirs(base)
ref = os.path.join(WORK, "reference")
shutil.copytree(base, ref)
t0 = time.monotonic()
rc, err = replay(ref, {"CF_LOG_WRITES": "1"})
WALL = time.monotonic() - t0
writes = [line for line in err.splitlines() if line.startswith("write ")]
assert rc == 0, f"the replay failed ({rc}): {err[-2000:]}"
assert profile_gold(ref) == END_GOLD, f"the replay ended with {profile_gold(ref)} gold, the live run {END_GOLD}"
assert kept_file(ref) is None, "a run file stays after the replay left its run"
print(f"reference: {len(writes)} writes, {END_GOLD} gold banked, {WALL:.2f} s", file=sys.stderr)

rng = random.Random(26)
rounds = [("write", i % len(writes) + 1) if i < len(writes) or i % 2 == 0 else ("time", None) for i in range(KILLS)]
for i, (kind, n) in enumerate(rounds):
    data = os.path.join(WORK, f"round{i}")
    shutil.copytree(base, data)
    if kind == "write":
        replay(data, {"CF_KILL_AFTER_WRITE": str(n)})
        label = f"kill after write {n} ({writes[n - 1].split(': ', 1)[1]})"
    else:
        delay = rng.uniform(0.05, WALL)
        replay(data, {}, kill_after=delay)
        label = f"kill at {delay:.2f} s"
    restart_and_check(label, data, 0, END_GOLD, choose_continue=i % 2 == 1)
    shutil.rmtree(data, ignore_errors=True)

# SIGTERM in the middle of the run: exit code 0 and the run kept as it stood.
for i in range(SIGTERMS):
    data = os.path.join(WORK, f"term{i}")
    shutil.copytree(base, data)
    proc = subprocess.Popen([DEBUG, "--headless", "--seed", str(SEED), "--data-dir", data, "--script", SCRIPT],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            env=dict(os.environ, CF_LOG_WRITES="1"))
    first = None
    deadline = time.monotonic() + 60
    while first is None and time.monotonic() < deadline and proc.poll() is None:
        try:
            first = kept_file(data)
        except (OSError, ValueError):
            first = None
        time.sleep(0.005)
    if first is None:
        proc.kill()
        proc.wait()
        fail(f"SIGTERM {i}: the run was never kept")
        continue
    time.sleep(rng.uniform(0.0, 0.05))
    proc.send_signal(signal.SIGTERM)
    _, err = proc.communicate(timeout=60)
    rc = proc.returncode
    if rc != 0:
        fail(f"SIGTERM {i}: exit code {rc}, not 0")
    last = kept_file(data)
    last_write = [line for line in err.splitlines() if line.startswith("write ")][-1:]
    if last is not None and last_write != [] and not last_write[0].endswith(" run.json"):
        fail(f"SIGTERM {i}: the run was not kept on the way out (last write: {last_write})")
    if last is not None and last.get("phase") == "running" and last["clock"] < first["clock"]:
        fail(f"SIGTERM {i}: the kept clock went back from {first['clock']} to {last['clock']}")
    if last is None and profile_gold(data) != END_GOLD:
        fail(f"SIGTERM {i}: no run kept and the profile holds {profile_gold(data)} gold")
    restart_and_check(f"SIGTERM {i}", data, 0, END_GOLD, choose_continue=i % 2 == 0)

shutil.rmtree(WORK, ignore_errors=True)
print(f"{len(rounds)} kills and {SIGTERMS} SIGTERMs checked, {len(failures)} failures", file=sys.stderr)
sys.exit(1 if failures else 0)
