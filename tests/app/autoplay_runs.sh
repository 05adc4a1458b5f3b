#!/usr/bin/env bash
# The autoplay pilot plays whole runs through the joystick and the screens'
# buttons: a seed gives the same summary byte for byte but for its time
# figures, a summary holds the run's figures, and bad pilot options stop
# with exit code 2 before the game starts.
#   tests/app/autoplay_runs.sh GAME DEBUG_GAME
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# hero | map | seed: each played twice from a fresh profile.
while IFS='|' read -r hero map seed; do
  [ -z "$hero" ] && continue
  for run in a b; do
    rm -rf "$WORK/data"
    "$GAME" --headless --autoplay --hero "$hero" --map "$map" --seed "$seed" --run-seconds 150 \
      --data-dir "$WORK/data" --summary "$WORK/$run.json" 2> "$WORK/log" || {
      echo "autoplay $hero $map $seed failed"; tail -20 "$WORK/log"; exit 1; }
  done
  python3 - "$WORK/a.json" "$WORK/b.json" "$hero" "$map" <<'PY'
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:3])
hero, map_ = sys.argv[3:5]
for s in (a, b):
    timing = s.pop("timing")
    assert set(timing) == {"updateMsMedian", "updateMsP99", "updateMsMax"}, timing
    assert 0 < timing["updateMsMedian"] <= timing["updateMsP99"] <= timing["updateMsMax"], timing
assert a == b, ("the same seed played differently", a, b)
assert (a["hero"], a["map"]) == (hero, map_), a
# The first minutes' monsters are slower than the hero: a pilot that walks
# where it means to is alive at 150 s.
assert a["cause"] == "time", a
# The timeline: one entry a minute of the clock, from 0:00, with the run's
# figures then; they only grow, and end at or below the summary's.
timeline = a["timeline"]
assert [e["minute"] for e in timeline] == list(range(int(a["secondsSurvived"] // 60) + 1)), timeline
for before, after in zip(timeline, timeline[1:]):
    for key in ("level", "kills", "gold"):
        assert before[key] <= after[key], (key, before, after)
assert timeline[0]["kills"] == 0 and timeline[-1]["kills"] <= a["kills"] and timeline[-1]["level"] <= a["level"], timeline
assert timeline[-1]["monstersAlive"] > 0 and timeline[-1]["hp"] > 0, timeline[-1]
held = {w["type"] for w in a["weapons"]}
assert set(timeline[-1]["weapons"]) <= held and timeline[-1]["weapons"], (timeline[-1], held)
assert a["death"] is None and a["pilot"] == "skilled", a
# What the gold buys: a fresh profile's first-level prices.
assert a["talentPrices"]["Might"] == {"price": 200, "level": 0, "maxLevel": 5}, a["talentPrices"]
# It played: time passed, monsters fell, the first pick was taken on its screen.
assert 0 < a["secondsSurvived"] <= 150.1 and a["kills"] > 0 and a["level"] >= 1, a
assert (a["cause"] == "time") == (a["secondsSurvived"] >= 150), a
assert a["pressed"].get("FirstChooseUI", {}).get("TakeButton", 0) >= 1, a["pressed"]
# Every level-up was answered on its screen (a tap in its first half second
# does nothing, so there may be more taps than levels).
awards = sum(n for name, n in a["pressed"].get("UpgradeUI", {}).items() if name.startswith("Award"))
assert a["level"] >= 2 and awards >= a["level"] - 1, (a["level"], a["pressed"])
assert a["items"] and a["weapons"] and all(w["level"] >= 1 for w in a["weapons"]), a
assert a["frames"] > a["secondsSurvived"] * 60, a
print(hero, map_, "survived", a["secondsSurvived"], "s, kills", a["kills"], "level", a["level"])
PY
done <<CASES
Hero1|Grassland|11
Hero2|Library|12
CASES

# The ring monsters walk a twentieth of the hero's pace and stay for the
# rest of the run, counted against the registry's cap of 120 monsters: a
# pilot that keeps away from their crowd, with weapons that only hit beside
# the hero, stops the spawns, and from minute 15 on its kills and level
# stand still (a few dozen kills in five minutes where a run that keeps the
# spawns coming makes about 900). hero | seed, each played to 20:00.
stalls=() pids=()
while IFS='|' read -r hero seed; do
  [ -z "$hero" ] && continue
  stall="$WORK/stall.$hero.$seed"
  stalls+=("$stall")
  "$GAME" --headless --autoplay --hero "$hero" --seed "$seed" --run-seconds 1200 --data-dir "$stall.data" \
    --summary "$stall" 2> "$stall.log" &
  pids+=($!)
done <<CASES
Hero1|5
Hero1|9
Hero2|12
CASES
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { echo "autoplay to 20:00 failed: ${stalls[$i]}"; tail -20 "${stalls[$i]}.log"; exit 1; }
done
python3 - "${stalls[@]}" <<'PY'
import json, sys
for path in sys.argv[1:]:
    s = json.load(open(path))
    timeline = s["timeline"]
    assert s["cause"] == "time" and len(timeline) == 21, (path, s["cause"], len(timeline))
    at15, at20 = timeline[15], timeline[20]
    gained = {key: at20[key] - at15[key] for key in ("kills", "level")}
    assert gained["kills"] >= 300 and gained["level"] >= 3, \
        (s["hero"], s["seed"], "stood still from minute 15", gained, at20["monstersAlive"], at20["weapons"])
    print(s["hero"], "seed", s["seed"], "minutes 15 to 20:", gained["kills"], "kills,", gained["level"], "levels")
PY

# A frail hero (the debug program's override) dies: the summary names the
# minute and the monster kind of the last touch. The novice plays its seed
# the same way twice, and not as the skilled pilot does (who lives through
# seed 1 where the novice dies).
DEBUG_GAME="$2"
printf 'override hp 5\n' > "$WORK/frail"
for play in skilled.1 skilled.2 novice.1 novice.1.again; do
  pilot="${play%%.*}" seed="${play#*.}"
  rm -rf "$WORK/data"
  "$DEBUG_GAME" --headless --autoplay --seed "${seed%.again}" --run-seconds 300 --pilot "$pilot" \
    --overrides "$WORK/frail" --data-dir "$WORK/data" --summary "$WORK/frail.$play" 2> "$WORK/log" || {
    echo "frail $play run failed"; tail -20 "$WORK/log"; exit 1; }
done
python3 - "$WORK"/frail.{skilled.1,skilled.2,novice.1,novice.1.again} <<'PY'
import json, sys
lives, dies, novice, again = (json.load(open(p)) for p in sys.argv[1:5])
for s in (lives, dies, novice, again): s.pop("timing")
assert novice == again, ("the novice played one seed two ways", novice, again)
assert (lives["pilot"], novice["pilot"]) == ("skilled", "novice"), (lives["pilot"], novice["pilot"])
assert lives["cause"] == "time" and lives["death"] is None, lives
for s in (dies, novice):
    assert s["cause"] == "died" and s["secondsSurvived"] < 300, s
    death = s["death"]
    assert death["minute"] == int(s["secondsSurvived"] // 60) and death["seconds"] == s["secondsSurvived"], death
    assert death["by"].startswith(("Monster", "Boss")), death
    assert s["timeline"][-1]["minute"] == death["minute"], s["timeline"]
print("frail runs: skilled seed 2 died at", dies["secondsSurvived"], "s to", dies["death"]["by"],
      "novice seed 1 at", novice["secondsSurvived"], "s to", novice["death"]["by"])
PY

expect_usage_error() {
  local out rc=0
  out="$("$GAME" "$@" 2>&1)" || rc=$?
  if [ "$rc" -ne 2 ]; then echo "expected exit 2 from: $* (got $rc)"; exit 1; fi
  case "$out" in *"$EXPECT"*) ;; *) echo "expected '$EXPECT' from: $*, got: ${out:0:300}"; exit 1 ;; esac
}
EXPECT="unknown hero" expect_usage_error --headless --autoplay --hero Nobody
EXPECT="unknown map" expect_usage_error --headless --autoplay --map Moon
EXPECT="--run-seconds needs" expect_usage_error --headless --autoplay --run-seconds 0
EXPECT="need --autoplay" expect_usage_error --headless --summary "$WORK/s.json"
EXPECT="plays alone" expect_usage_error --headless --autoplay --script "$WORK/none.txt"
EXPECT="--pilot takes skilled or novice" expect_usage_error --headless --autoplay --pilot expert
EXPECT="need --autoplay" expect_usage_error --headless --pilot novice
EXPECT="override needs a debug build" expect_usage_error --headless --autoplay --overrides "$WORK/frail"
printf 'override hp 12\nwait 3\n' > "$WORK/mixed"
EXPECT="only override lines" GAME="$DEBUG_GAME" expect_usage_error --headless --autoplay --overrides "$WORK/mixed"
echo "autoplay checks passed"
