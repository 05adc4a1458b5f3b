#!/usr/bin/env bash
# The menu driven by name as a player taps it: loading, the hero tab, a
# locked hero, the map screen, start, the first-choice screen and back in
# the run; talents bought and reset on screen reach the save file at once;
# `tap NAME` with nothing of that name shown stops with exit code 2.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cat > "$WORK/walk.txt" <<SCRIPT
wait 4.5
dump $WORK/hero.json
tap Hero2
wait 0.2
tap NextButton
wait 0.2
dump $WORK/map.json
tap Desert
wait 0.2
tap StartButton
wait 0.2
dump $WORK/first.json
tap TakeButton
wait 0.2
dump $WORK/run.json
SCRIPT
"$GAME" --headless --seed 5 --data-dir "$WORK/data" --script "$WORK/walk.txt"
python3 - "$WORK" <<'PY'
import json, sys
work = sys.argv[1]
def screens(name):
    return {s["name"]: s for s in json.load(open(f"{work}/{name}.json"))["screens"]}
hero = screens("hero")
assert set(hero) == {"StartUI", "HeroUI", "MainUIButton"}, set(hero)
assert "Simon" in hero["HeroUI"]["texts"] and "1/8" in hero["HeroUI"]["texts"], hero["HeroUI"]["texts"]
cells = {e["name"]: e for e in hero["HeroUI"]["elements"]}
assert cells["Hero1"]["interactable"] and cells["Hero1"]["label"] == "Simon", cells["Hero1"]
r = cells["NextButton"]["rect"]
assert 0 <= r["x"] and r["x"] + r["w"] <= 750 and 0 <= r["y"] and r["y"] + r["h"] <= 1624, r
tabs = [e["name"] for e in hero["MainUIButton"]["elements"]]
assert tabs == ["BookTab", "TalentTab", "HeroTab", "AchievementTab", "ShopTab"], tabs
mapScreen = screens("map")
assert set(mapScreen) == {"StartUI", "MapUI"}, set(mapScreen)
maps = {e["name"]: e for e in mapScreen["MapUI"]["elements"]}
assert maps["Grassland"]["interactable"] and not maps["Desert"]["interactable"], maps
first = screens("first")
assert set(first) == {"GameUI", "FirstChooseUI"}, set(first)
assert {"Ammo Pack", "Lv.1"} <= set(first["FirstChooseUI"]["texts"]), first
assert set(screens("run")) == {"GameUI"}, screens("run")
run = json.load(open(f"{work}/run.json"))["run"]
assert run and {"level": 1, "type": "DanYaoBao"} in run["items"], run
PY

# A run started by the script's start verb (through the start screen) leaves
# no menu over the field: only the run's display and the first pick.
printf 'wait 4.5\nstart Hero1 Grassland\nwait 0.2\ndump %s/started.json\n' "$WORK" > "$WORK/start.txt"
"$GAME" --headless --seed 5 --data-dir "$WORK/data" --script "$WORK/start.txt"
python3 - "$WORK/started.json" <<'PY'
import json, sys
names = [s["name"] for s in json.load(open(sys.argv[1]))["screens"]]
assert names == ["GameUI", "FirstChooseUI"], names
PY

# Talents: exactly enough gold for one rank of Might, bought, then reset.
mkdir -p "$WORK/gold"
echo '{ "gold": 200 }' > "$WORK/gold/data.json"
cat > "$WORK/talent.txt" <<SCRIPT
wait 4.5
tap TalentTab
wait 0.2
tap BuyButton
wait 0.2
dump $WORK/bought.json
tap BuyButton
wait 0.2
dump $WORK/again.json
SCRIPT
"$GAME" --headless --seed 5 --data-dir "$WORK/gold" --script "$WORK/talent.txt"
python3 - "$WORK" <<'PY'
import json, sys
work = sys.argv[1]
save = json.load(open(f"{work}/gold/data.json"))
assert save["gold"] == 0 and len(save["talentInfoList"]) == 1, save
for name in ("bought", "again"):
    talent = next(s for s in json.load(open(f"{work}/{name}.json"))["screens"] if s["name"] == "TalentUI")
    buy = next(e for e in talent["elements"] if e["name"] == "BuyButton")
    assert not buy["interactable"] and "400" in talent["texts"], (name, talent["texts"], buy)
PY
cat > "$WORK/reset.txt" <<SCRIPT
wait 4.5
tap TalentTab
wait 0.2
tap ResetButton
wait 0.2
SCRIPT
"$GAME" --headless --seed 5 --data-dir "$WORK/gold" --script "$WORK/reset.txt"
python3 - "$WORK/gold/data.json" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
assert save["gold"] == 200 and save["talentInfoList"] == [], save
PY

# Nothing of that name on screen: a clear line and exit code 2.
printf 'wait 4.5\ntap StartButton\ndump %s/never.json\n' "$WORK" > "$WORK/missing.txt"
rc=0
out="$("$GAME" --headless --seed 5 --data-dir "$WORK/data" --script "$WORK/missing.txt" 2>&1)" || rc=$?
[ "$rc" -eq 2 ] || { echo "tap of a hidden element: expected exit 2, got $rc: $out"; exit 1; }
grep -q "tap StartButton: no visible element of that name" <<< "$out" || { echo "no clear line: $out"; exit 1; }
[ ! -e "$WORK/never.json" ] || { echo "the script went on after the refused tap"; exit 1; }
echo "menu runs: ok"
