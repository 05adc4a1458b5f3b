#!/usr/bin/env bash
# Rendered headless runs: screenshots from the command line and from
# scripts, scripted input verbs, the demo scene, and the clear refusals
# (bad sizes, screenshots without drawing, a window without a display).
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=offscreen

# Reads a PNG written by the game (8-bit RGB or RGBA, not interlaced) and
# prints "WIDTH HEIGHT DISTINCT_COLOURS".
png_facts() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, w = 8, b"", 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
        assert depth == 8 and ctype in (2, 6), (depth, ctype)
        bpp = 3 if ctype == 2 else 4
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw, stride, prev, colours = zlib.decompress(idat), w * bpp, bytearray(w * bpp), set()
for y in range(h):
    f, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = row[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if f == 1: row[i] = (row[i] + a) & 255
        elif f == 2: row[i] = (row[i] + b) & 255
        elif f == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    colours.update(bytes(row[i:i + 3]) for i in range(0, stride, bpp))
    prev = row
print(w, h, len(colours))
PY
}

expect_refusal() {
  local out rc=0
  out="$("$@" 2>&1)" || rc=$?
  if [ "$rc" -ne 2 ]; then echo "expected exit 2 from: ${*:2} (got $rc): $out"; exit 1; fi
  if [ -z "$out" ]; then echo "expected a message from: ${*:2}"; exit 1; fi
  echo "$out"
}

# The game, drawn offscreen, with a screenshot after the last frame.
"$GAME" --headless --render --frames 3 --seed 3 --data-dir "$WORK/data" --screenshot "$WORK/game.png"
read -r w h _ < <(png_facts "$WORK/game.png")
[ "$w" = 450 ] && [ "$h" = 975 ] || { echo "game screenshot is ${w}x${h}"; exit 1; }

# The demo scene at another size: a real picture, not one flat colour.
"$GAME" --demo render --render --window 300x650 --screenshot "$WORK/demo.png"
read -r w h colours < <(png_facts "$WORK/demo.png")
[ "$w" = 300 ] && [ "$h" = 650 ] || { echo "demo screenshot is ${w}x${h}"; exit 1; }
[ "$colours" -gt 100 ] || { echo "demo screenshot has only $colours colours"; exit 1; }

# The interface demo: the cooked skin, text and an animated skeleton.
"$GAME" --headless --render --demo ui --frames 10 --screenshot "$WORK/ui.png"
read -r w h colours < <(png_facts "$WORK/ui.png")
[ "$colours" -gt 100 ] || { echo "ui demo screenshot has only $colours colours"; exit 1; }

# Scripted input and screenshots (positions on the 750x1624 reference screen).
cat > "$WORK/input.txt" <<SCRIPT
tap 375 812
drag 100 200 650 200 0.25
key escape
key left_shift
wait 0.5
screenshot $WORK/shots/first.png
frames 2
screenshot $WORK/shots/second.png
quit
SCRIPT
"$GAME" --headless --render --seed 3 --data-dir "$WORK/data" --script "$WORK/input.txt"
png_facts "$WORK/shots/first.png" > /dev/null
png_facts "$WORK/shots/second.png" > /dev/null

printf 'tap 1\n' > "$WORK/short_tap.txt"
expect_refusal "$GAME" --headless --script "$WORK/short_tap.txt" > /dev/null
printf 'drag 0 0 10 10 -1\n' > "$WORK/back_drag.txt"
expect_refusal "$GAME" --headless --script "$WORK/back_drag.txt" > /dev/null
printf 'screenshot %s\n' "$WORK/never.png" > "$WORK/shot_only.txt"
expect_refusal "$GAME" --headless --script "$WORK/shot_only.txt" | grep -- "--render" > /dev/null
expect_refusal "$GAME" --headless --screenshot "$WORK/never.png" | grep -- "--render" > /dev/null
expect_refusal "$GAME" --headless --render --window 0x975 > /dev/null
expect_refusal "$GAME" --headless --render --window big > /dev/null
expect_refusal "$GAME" --demo nothing --render > /dev/null
[ ! -e "$WORK/never.png" ]

# Without a display and without --headless: one clear line, exit 2.
msg="$(expect_refusal env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" --frames 1)"
grep -q "no display" <<< "$msg" || { echo "unclear message: $msg"; exit 1; }
[ "$(echo "$msg" | wc -l)" -eq 1 ] || { echo "more than one line: $msg"; exit 1; }
# The same with no video driver named and no runtime folder (a bare shell):
# no library adds its own complaint.
msg="$(expect_refusal env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$GAME" --frames 1)"
[ "$(echo "$msg" | wc -l)" -eq 1 ] || { echo "more than one line: $msg"; exit 1; }
grep -q "no display" <<< "$msg" || { echo "unclear message: $msg"; exit 1; }
echo "render checks passed"
