#!/usr/bin/env bash
# The pilot in a real window (an X display from Xvfb, phone-shaped): the
# display shows the run (not a black window), the run is played to its end
# (no pause from a focus the window never lost), the frames are paced (not
# an unpaced loop at hundreds a second) and the game's clock never runs
# ahead of real time. Only bounds a slow machine cannot break: a loaded or
# sanitized build draws fewer, longer frames (median 33 ms under ASan at a
# load of 30), so how close the pace comes to 60 a second is a figure of
# bench/run/WindowPaceBench.cpp, not a check here.
#   tests/app/window_pace.sh GAME
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
command -v xvfb-run >/dev/null && command -v xwd >/dev/null || {
  echo "window_pace: xvfb-run and xwd are missing: run scripts/setup"; exit 1; }

# Inside the display: the pilot plays; its window is grabbed every second
# while it is open (a sanitized program lives on for seconds after it
# closes, checking for leaks), into three files in turn.
cat > "$WORK/inside.sh" <<'SH'
set -u
GAME="$1"; WORK="$2"
"$GAME" --autoplay --hero Hero1 --seed 1 --run-seconds 8 --data-dir "$WORK/data" \
  --summary "$WORK/summary.json" 2> "$WORK/log" &
pid=$!
grabs=0
while kill -0 "$pid" 2>/dev/null; do
  sleep 1
  xwd -name Cinderfallow -silent -out "$WORK/grab$((grabs % 3)).xwd" 2>/dev/null && grabs=$((grabs + 1))
done
echo "$grabs" > "$WORK/grabs"
wait "$pid"
SH
# The game's tests run on the offscreen driver; this one wants X (the
# Xvfb display, not a Wayland session the machine may have). A random
# first display number keeps parallel suites from racing for the same one.
rc=0
env SDL_VIDEODRIVER=x11 xvfb-run -a -n $((200 + RANDOM % 600)) -s "-screen 0 540x1170x24 -nolisten tcp" \
  bash "$WORK/inside.sh" "$GAME" "$WORK" || rc=$?
if [ "$rc" -ne 0 ]; then echo "the windowed run failed (exit $rc)"; tail -20 "$WORK/log"; exit 1; fi

python3 - "$WORK" <<'PY'
import json, os, struct, sys
work = sys.argv[1]
s = json.load(open(os.path.join(work, "summary.json")))
t = s["timing"]
print("window pace:", {k: round(v, 3) for k, v in t.items()}, "frames", s["frames"])

# The run was played to its end in the window.
assert s["cause"] == "time" and s["secondsSurvived"] >= 8, s

# The game's clock follows real time and never races it: a window feeds
# the scene the real time between frames (a fixed 1/60 s a frame would race
# on a fast machine, and a clock that stopped would leave the run where it
# was). A frame loses only what it takes past the scene's clamp of a third
# of a second, which even the sanitized build on a loaded machine comes
# nowhere near (its median frame is 33 ms there).
ratio = t["gameSeconds"] / t["wallSeconds"]
assert 0.5 <= ratio <= 1.02, ("game time against real time", ratio, t)

# The frames are paced: Xvfb says no rate, so at most the game's own 60 a
# second (an unpaced loop draws hundreds). A busy machine draws fewer.
rate = 60.0
assert t["framesPerSecond"] <= 1.05 * rate, ("frames per second", t)

# The display showed the run: the window's last grab but one (a second
# before it closed, so still in the run) is drawn all over and not one flat
# colour.
grabs = int(open(os.path.join(work, "grabs")).read())
assert grabs >= 3, ("too few screen grabs", grabs)
data = open(os.path.join(work, "grab%d.xwd" % ((grabs - 2) % 3)), "rb").read()
(header, version, fmt, depth, w, h) = struct.unpack(">6I", data[:24])
bpp, bpl, ncolors = struct.unpack(">I", data[44:48])[0], struct.unpack(">I", data[48:52])[0], struct.unpack(">I", data[76:80])[0]
assert version == 7 and fmt == 2 and bpp in (24, 32), (version, fmt, bpp)
pixels = data[header + 12 * ncolors:]
step = bpp // 8
drawn, colours = 0, set()
for y in range(0, h, 4):
    row = pixels[y * bpl: y * bpl + w * step]
    for x in range(0, w * step, 4 * step):
        px = row[x: x + 3]
        if sum(px) > 40:
            drawn += 1
        colours.add(px)
samples = ((h + 3) // 4) * ((w + 3) // 4)
assert (w, h) == (450, 975), ("the window's size", w, h)
assert drawn > 0.9 * samples, ("the window shows little but black", drawn, samples)
assert len(colours) > 100, ("the window is nearly one colour", len(colours))
print("window pace checks passed: %.1f frames a second, game/real %.3f, %d%% of the window drawn"
      % (t["framesPerSecond"], ratio, 100 * drawn // samples))
PY
