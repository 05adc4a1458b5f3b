#!/usr/bin/env bash
# The settings screen from the start screen and from the pause screen: each
# change is in settings.json at once and in effect at once (the sound's
# volumes, the frame-rate text), it survives a restart, a damaged settings
# file is set aside with a log line and the defaults stand, and the profile
# reset asks first and then leaves a new profile.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cd "$(dirname "$0")"

python3 - "$GAME" "$WORK" <<'PY'
import json, os, sys
from play import Game

game_bin, work = sys.argv[1], sys.argv[2]
data = os.path.join(work, "data")


def settings_file():
    with open(os.path.join(data, "settings.json")) as f:
        return json.load(f)


def texts(state, name):
    s = Game.screen(state, name)
    return s["texts"] if s else []


# From the start screen: music down twice, effects down once, frame rate to
# 30, damage numbers off, joystick fixed and large.
game = Game(game_bin, data, seed=3)
game.send("wait 4.6")
state = game.look()
assert game.tap(state, "StartUI", "SettingsButton"), [s["name"] for s in state["screens"]]
game.send("wait 0.2")
for control in ("MusicDownButton", "MusicDownButton", "EffectsDownButton", "FrameRateButton",
                "DamageNumbersButton", "JoystickButton", "JoystickSizeButton", "JoystickSizeButton"):
    game.send(f"tap {control}")
game.send("wait 1")
state = game.look()
shown = texts(state, "SettingsUI")
for t in ("80%", "90%", "30 fps", "Off", "Fixed", "Small"):
    assert t in shown, (t, shown)
saved = settings_file()
assert saved["musicVolume"] == 0.8 and saved["effectsVolume"] == 0.9, saved
assert saved["frameRate"] == 30 and saved["damageNumbers"] is False, saved
assert saved["joystick"] == "fixed" and saved["joystickSize"] == 0.75, saved
audio = state.get("audio") or {}
if audio.get("device"):
    assert abs(audio["musicVolume"] - 0.8) < 1e-6 and abs(audio["effectsVolume"] - 0.9) < 1e-6, audio
# The reset asks first: keeping changes nothing.
game.send("tap ResetProfileButton", "wait 0.1")
state = game.look()
assert game.screen(state, "ResetConfirmUI"), "the reset did not ask first"
game.send("tap CancelResetButton", "tap CloseSettingsButton", "wait 0.1")
state = game.look()
assert not game.screen(state, "SettingsUI")
assert game.quit() == 0

# After a restart the settings stand, and the pause screen opens them too;
# in a run the profile reset is not offered.
game = Game(game_bin, data, seed=3)
game.send("wait 4.6")
state = game.look()
audio = state.get("audio") or {}
if audio.get("device"):
    assert abs(audio["musicVolume"] - 0.8) < 1e-6, audio
game.send("start Hero1 Grassland", "wait 0.3", "tap TakeButton", "wait 0.5", "tap PauseButton", "wait 0.2")
state = game.look()
assert game.tap(state, "PauseUI", "SettingsButton")
game.send("wait 0.2")
state = game.look()
shown = texts(state, "SettingsUI")
for t in ("80%", "30 fps", "Fixed", "Small"):
    assert t in shown, (t, shown)
assert not game.element(state, "SettingsUI", "ResetProfileButton"), "a reset offered in the middle of a run"
game.send("tap FrameRateButton", "tap CloseSettingsButton", "wait 0.3")
game.look()
assert settings_file()["frameRate"] == 60
assert game.quit() == 0

# A damaged settings file is set aside, logged, and the defaults stand.
with open(os.path.join(data, "settings.json"), "w") as f:
    f.write('{"version": 1, "musicVolume": ')
import subprocess
script = os.path.join(work, "look.txt")
with open(script, "w") as f:
    # The run of the second session is kept: its offer is answered first.
    f.write(f"wait 4.6\ntap EndRunButton\nwait 0.2\ntap SettingsButton\nwait 0.2\ndump {work}/damaged.json\n")
run = subprocess.run([game_bin, "--headless", "--seed", "3", "--data-dir", data, "--script", script],
                     capture_output=True, text=True, timeout=120)
assert run.returncode == 0, run.stderr
assert "settings.json cannot be used (not JSON)" in run.stderr, run.stderr
assert os.path.exists(os.path.join(data, "settings.json.damaged"))
with open(os.path.join(data, "settings.json.damaged")) as f:
    assert f.read().startswith('{"version": 1, "musicVolume": '), "the damaged file was not kept as it was"
with open(f"{work}/damaged.json") as f:
    shown = texts(json.load(f), "SettingsUI")
assert "60 fps" in shown and "Floating" in shown and "Medium" in shown, shown

# The reset, confirmed between runs, leaves a new profile behind.
with open(os.path.join(data, "data.json")) as f:
    profile = json.load(f)
profile["gold"] = 500
with open(os.path.join(data, "data.json"), "w") as f:
    json.dump(profile, f)
game = Game(game_bin, data, seed=3)
game.send("wait 4.6")
state = game.look()
if state.get("keptRun"):
    game.send("tap EndRunButton", "wait 0.1")
    state = game.look()
assert state["profile"]["gold"] >= 500, state["profile"]["gold"]
game.send("tap SettingsButton", "wait 0.2", "tap ResetProfileButton", "wait 0.1", "tap ConfirmResetButton",
          "wait 0.2")
state = game.look()
assert state["profile"]["gold"] == 0, state["profile"]
assert game.quit() == 0
with open(os.path.join(data, "data.json")) as f:
    assert json.load(f)["gold"] == 0
print("settings: ok")
PY
