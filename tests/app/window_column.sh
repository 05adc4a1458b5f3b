#!/usr/bin/env bash
# A window wider than 3:4 keeps the portrait layout: the game draws in a
# centred 3:4 column at one scale and the sides stay black. Headless and
# drawn, at a phone held sideways, a wide desktop window and a window just
# wider than 3:4, the dump says so (the screen is the column, the window
# around it), every screen reached passes tests/app/layout_check.py (the
# settings' Done inside the screen) and the screenshot is the whole window
# with black sides. In a real window (Xvfb) a click lands in the column
# where the dump says a button is, and a click on a side reaches nothing.
#   tests/app/window_column.sh GAME
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export SDL_VIDEODRIVER=offscreen

cat > "$WORK/drawn.py" <<'PY'
import struct, sys, zlib
sys.path.insert(0, sys.argv[3])
import layout_check
from play import Game

binary, work = sys.argv[1], sys.argv[2]


def png_rows(path):
    """Width, height and the RGB rows of a PNG the game wrote."""
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype == 2, (depth, ctype)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride = zlib.decompress(idat), w * 3
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b, c = prev[i], prev[i - 3] if i >= 3 else 0
            p = a + b - c
            pred = [0, a, b, (a + b) // 2, a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else (b if abs(p - b) <= abs(p - c) else c)][f]
            line[i] = (line[i] + pred) & 0xFF
        rows.append(line)
        prev = line
    return w, h, rows


faults = []
# (window, the column's width): a phone held sideways, a wide desktop
# window, and one a pixel wider than 3:4.
for size, column in (("844x390", 293), ("1280x720", 540), ("601x800", 600)):
    ww, wh = map(int, size.split("x"))
    game = Game(binary, f"{work}/{size}", seed=3, render=True, window=size)
    game.send("wait 4.5")
    state = game.look()
    d = state["display"]
    assert (d["width"], d["height"]) == (column, wh), (size, d)
    assert d["window"] == {"width": ww, "height": wh, "left": (ww - column) // 2}, (size, d["window"])
    faults += layout_check.faults(state, f"{size} menu: ")
    game.send("tap SettingsButton", "wait 0.3")
    state = game.look()
    assert Game.screen(state, "SettingsUI") is not None, (size, [s["name"] for s in state["screens"]])
    faults += layout_check.faults(state, f"{size} settings: ")
    game.send("tap CloseSettingsButton", "wait 0.3", f"screenshot {work}/{size}.png")
    state = game.open_run()
    assert game.tap(state, "FirstChooseUI", "TakeButton")
    game.send("wait 1")
    faults += layout_check.faults(game.look(), f"{size} run: ")
    game.send("quit")
    assert game.proc.wait(timeout=60) == 0, size

    w, h, rows = png_rows(f"{work}/{size}.png")
    assert (w, h) == (ww, wh), f"{size}: the screenshot is {w}x{h}, not the whole window"
    left = (ww - column) // 2
    # The sides are black from top to bottom; the column is drawn edge to edge.
    for y in range(0, h, 7):
        row = rows[y]
        side = [x for x in list(range(0, left)) + list(range(left + column, w)) if any(row[x * 3:x * 3 + 3])]
        assert not side, f"{size}: row {y} has drawn side pixels at {side[:5]}"
        if left:
            assert any(row[left * 3:left * 3 + 3]) or any(row[(left + column - 1) * 3:(left + column) * 3]), \
                f"{size}: row {y} leaves the column's edges black"
for line in faults:
    print(line)
assert not faults, f"{len(faults)} layout faults"
print("window column: the column keeps its layout at 844x390, 1280x720 and 601x800")
PY
python3 "$WORK/drawn.py" "$GAME" "$WORK" "$HERE"

# A real window: X sends the clicks, in window pixels.
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "window_column: $tool is missing: run scripts/setup"; exit 1; }
done
cat > "$WORK/window.py" <<'PY'
import sys
sys.path.insert(0, sys.argv[3])
from play import Game, WindowGame, xdo


def names(state):
    return [s["name"] for s in state["screens"]]


game = WindowGame(sys.argv[1], sys.argv[2], extra=("--window", "844x390"))
game.send("wait 4.5")
state = game.look()
if "ContinueUI" in names(state):
    game.tap(state, "ContinueUI", "EndRunButton")
    game.send("wait 0.3")
    state = game.look()
window = xdo("search", "--sync", "--name", "^Cinderfallow$").split()[0]
geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", window).split())
wx, wy = int(geometry["X"]), int(geometry["Y"])
d = state["display"]
assert d["window"]["width"] == 844 and d["window"]["left"] > 0, d


def click(x, y):
    xdo("mousemove", wx + int(x), wy + int(y), "click", "1")
    game.send("wait 0.4")
    return game.look()


gear = Game.element(state, "StartUI", "SettingsButton")
r = gear["rect"]
# Reference pixels (750 x 1624, y up) to window pixels (y down), through the column.
gx = d["window"]["left"] + (r["x"] + r["w"] / 2) * d["width"] / 750
gy = d["height"] - (r["y"] + r["h"] / 2) * d["height"] / 1624
# The same height on the right side panel, past the column: nothing opens.
state = click(d["window"]["left"] + d["width"] + 40, gy)
assert "SettingsUI" not in names(state), names(state)
state = click(gx, gy)
assert "SettingsUI" in names(state), f"a click on the gear at ({gx:.0f}, {gy:.0f}) opened nothing: {names(state)}"
game.send("quit")
assert game.proc.wait(timeout=60) == 0
print("window column: a click reaches the gear in the column and nothing on a side")
PY
rc=0
env SDL_VIDEODRIVER=x11 xvfb-run -a -n $((200 + RANDOM % 600)) -s "-screen 0 1280x800x24 -nolisten tcp" \
  python3 "$WORK/window.py" "$GAME" "$WORK/window" "$HERE" || rc=$?
if [ "$rc" -ne 0 ]; then echo "the windowed game failed its column checks (exit $rc)"; tail -20 "$WORK/window.log"; exit 1; fi
