#!/usr/bin/env bash
# Listens to what the game plays: headless runs mix their sound into a WAV
# at game time (`--audio-out`, OpenAL Soft's loopback mix) and the driver
# reads the mixer's clock from the dump, so it knows where in the file each
# moment lies.
#   1. With the music off: the menu is silent before any tap; a kill gives
#      sound right after it; under the pause screen nothing sounds but what
#      the screen's own buttons make (and the dump's voices are all
#      interface voices).
#   2. A crowded late minute with all nine weapons at level 8 and the music on
#      (each weapon's shot heard):
#      the mix never reaches full scale, its loudness stays under a bound
#      and the music is heard all through it.
#   3. A weak hero: hurt, the low-health heartbeat, death and the results.
#   4. The same autoplay seed gives the same summary with the sound mixed
#      and muted.
#   tests/app/sound_listen.sh GAME DEBUG_GAME
set -euo pipefail
GAME="$1"
DEBUG_GAME="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$DEBUG_GAME" "$WORK" <<'PY'
import os, sys
from play import Game
from wavfile import Mix
binary, work = sys.argv[1:3]

def clock(state):
    return state["audio"]["seconds"]

# 1. A kill, then the pause screen, the music off.
wav = os.path.join(work, "kill.wav")
game = Game(binary, os.path.join(work, "d1"), seed=3, extra=["--audio-out", wav, "--music", "0"])
game.send("override fireManagerTypes M1911", "override fireManagerLevels 8",
          "override hp 100000", "override hpMax 100000", "wait 4.5")
menu_end = clock(game.look())
assert game.look()["audio"]["device"] == "loopback"
game.send("start Hero1 Grassland", "wait 0.3")
game.answer_popups(game.look())
kill_at = None
state = game.look()
for _ in range(600):
    before, kills = clock(state), state["run"]["kills"]
    game.send("frames 1")
    state = game.look()
    if state["run"]["kills"] > kills:
        kill_at = before
        assert "kill" in state["audio"]["playing"], state["audio"]
        break
    game.answer_popups(state)
assert kill_at is not None, "no kill in ten seconds"
game.send("wait 0.5")
game.answer_popups(game.look())
assert game.tap(game.look(), "GameUI", "PauseButton"), "no pause button"
game.send("wait 1.5")  # what was sounding rings out
paused_from = clock(game.look())
for _ in range(6):
    game.send("wait 0.5")
    state = game.look()
    assert state["world"]["paused"], "the run went on"
    audio = state["audio"]
    assert audio["voices"] == audio["interfaceVoices"], audio
paused_to = clock(state)
assert game.tap(state, "PauseUI", "ResumeButton"), "no resume button"
game.send("wait 0.5")
resumed = clock(game.look())
game.send("quit")
game.proc.wait(timeout=60)

mix = Mix(wav)
assert mix.seconds() >= resumed - 0.05, (mix.seconds(), resumed)
assert mix.peak(0.5, menu_end - 0.1) < 1e-4, "the menu made sound with the music off and no tap"
after_kill = mix.rms(kill_at, kill_at + 0.25)
assert after_kill > 0.01, f"nothing heard after the kill at {kill_at:.2f} s ({after_kill:.4f})"
assert mix.peak(paused_from, paused_to) < 1e-4, "sound under the pause screen"
assert mix.peak(paused_to, resumed) > 0.01, "the resume button's tap is not heard"

# 2. A crowded late minute: all nine weapons at level 8, the stream of minute 19
# and its boss, the music on.
wav = os.path.join(work, "busy.wav")
game = Game(binary, os.path.join(work, "d2"), seed=4, extra=["--audio-out", wav])
game.send("override time 1140",
          "override fireManagerTypes AK47,TeslaCoil,HandGrenade,LightningRod,Type70Bazooka,DamascusKnife,"
          "M1911,Intercoms,MagneticFieldGenerator",
          "override fireManagerLevels 8,8,8,8,8,8,8,8,8", "override hp 100000", "override hpMax 100000", "wait 4.5",
          "start Hero1 Grassland", "wait 0.3")
start = clock(game.look())
state = game.look()
most_voices = 0
while clock(state) < start + 60:
    game.answer_popups(state)
    game.send("wait 0.5")
    state = game.look()
    most_voices = max(most_voices, state["audio"]["voices"])
end = clock(state)
started = state["audio"]["started"]
for cue in ("fire_rifle", "fire_zap", "explosion", "fire_bolt", "fire_rocket", "fire_blade", "fire_pistol",
            "fire_chirp", "fire_hum", "hit", "kill", "boss"):
    assert state["audio"]["heard"].get(cue), (cue, state["audio"]["heard"])
game.send("quit")
game.proc.wait(timeout=60)
assert started > 300, f"a crowded minute started only {started} sounds"
assert most_voices <= 24

mix = Mix(wav)
peak = mix.peak(start, end)
assert peak < 1.0, f"the mix clips: peak {peak:.3f}"
levels = []
second = start
while second + 1 <= end:
    level = mix.rms(second, second + 1)
    assert level < 0.35, f"too loud at {second - start:.0f} s: RMS {level:.3f}"
    assert level > 0.02, f"nearly silent at {second - start:.0f} s: RMS {level:.3f}"
    levels.append(level)
    second += 1
print(f"sound_listen: kill heard at RMS {after_kill:.3f}; the crowded minute: {started} sounds started, "
      f"at most {most_voices} voices, peak {peak:.3f}, loudness {min(levels):.3f} to {max(levels):.3f} RMS")

# 3. A weak hero in the ring of minute 6: hurt, the heartbeat under a
# quarter of health, then death and the results.
game = Game(binary, os.path.join(work, "d3"), seed=2)
game.send("override time 355", "override hp 40", "override hpMax 100", "wait 4.5", "start Hero1 Grassland",
          "wait 0.3")
state = game.look()
for _ in range(240):
    game.answer_popups(state)
    game.send("wait 0.5")
    state = game.look()
    if "FailUI" in [s["name"] for s in state["screens"]]:
        break
heard = state["audio"]["heard"]
game.send("quit")
game.proc.wait(timeout=60)
for cue in ("hurt", "low_health", "death", "results"):
    assert heard.get(cue), (cue, heard)
PY

# 4. Sound changes nothing of the run.
"$GAME" --headless --autoplay --seed 6 --run-seconds 45 --data-dir "$WORK/a" --audio-out "$WORK/auto.wav" \
  --summary "$WORK/with.json" 2>/dev/null
"$GAME" --headless --autoplay --seed 6 --run-seconds 45 --data-dir "$WORK/b" --mute \
  --summary "$WORK/without.json" 2>/dev/null
python3 - "$WORK/with.json" "$WORK/without.json" <<'PY'
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:3])
for s in (a, b):
    s.pop("timing", None)
assert a == b, "the run differs with the sound mixed"
PY
echo "sound_listen: ok"
