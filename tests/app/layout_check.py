#!/usr/bin/env python3
"""Checks the layout of the screens in a state dump (the game's `dump`).

    layout_check.py DUMP.json ...   each file one dump (or `-`: standard
                                    input, one dump per line, as `dump -`
                                    writes them)

Prints one line per fault and exits 1 when there is any:
  - a text whose laid-out lines leave its own box ("textBoxes"), or whose
    lines, where its masks let them show, reach outside the safe area;
  - two controls, or two pieces of the run's display, or one of each, that
    overlap on one screen (pop-ups are screens of their own and may cover
    what lies under them; a control drawn wholly inside another control's
    cell is part of that cell);
  - a control or a piece of the display outside the safe area;
  - a control smaller than 44 x 44 points at the screen's density (scroll
    bars aside: their lists scroll by dragging the list itself);
  - the hero drawn under a piece or a control of the run's display.
The checks read only the dump, so a test of the native game and one of the
browser build can share them: `import layout_check; layout_check.faults(d)`.
"""

import json
import sys

MIN_POINTS = 44.0
TEXT_SLACK = 2.0  # reference pixels: a font's ascent and descent may reach a hair past a tight box
OVERLAP_SLACK = 1.0  # reference pixels shared by neighbours that touch


def _edges(r):
    return r["x"], r["y"], r["x"] + r["w"], r["y"] + r["h"]


def _overlap(a, b):
    ax0, ay0, ax1, ay1 = _edges(a)
    bx0, by0, bx1, by1 = _edges(b)
    return min(ax1, bx1) - max(ax0, bx0) > OVERLAP_SLACK and min(ay1, by1) - max(ay0, by0) > OVERLAP_SLACK


def _within(inner, outer):
    ix0, iy0, ix1, iy1 = _edges(inner)
    ox0, oy0, ox1, oy1 = _edges(outer)
    return ix0 >= ox0 and iy0 >= oy0 and ix1 <= ox1 and iy1 <= oy1


def _outside(inner, outer, slack):
    """How far `inner` reaches past `outer` on each side that it does, as text."""
    ix0, iy0, ix1, iy1 = _edges(inner)
    ox0, oy0, ox1, oy1 = _edges(outer)
    sides = [("left", ox0 - ix0), ("bottom", oy0 - iy0), ("right", ix1 - ox1), ("top", iy1 - oy1)]
    return ", ".join(f"{side} by {by:.1f}" for side, by in sides if by > slack)


def _short(text, limit=40):
    text = text.replace("\n", " ")
    return text if len(text) <= limit else text[: limit - 1] + "…"


def faults(dump, where=""):
    """The layout faults of one dump, one line each, prefixed by `where`."""
    display = dump.get("display") or {}
    safe = display.get("safeArea")
    per_point = display.get("referencePerPoint") or {"x": 1.0, "y": 1.0}
    found = []

    def say(screen, what):
        found.append(f"{where}{screen}: {what}")

    for screen in dump.get("screens") or []:
        name = screen["name"]
        for t in screen.get("textBoxes") or []:
            frame = t["frame"]
            if frame["w"] <= 0 or frame["h"] <= 0:
                continue
            past = _outside(t["rect"], frame, TEXT_SLACK)
            if past:
                say(name, f'text "{_short(t["text"])}" leaves its box ({past})')
            past = safe and "shown" in t and _outside(t["shown"], safe, TEXT_SLACK)
            if past:
                say(name, f'text "{_short(t["text"])}" lies outside the safe area ({past})')
        elements = screen.get("elements") or []
        # A mark or button drawn inside a control's cell is part of that cell.
        inside = {
            id(e): any(o is not e and o.get("kind", "control") != "hud" and _within(e["rect"], o["rect"]) for o in elements)
            for e in elements
        }
        for i, a in enumerate(elements):
            for b in elements[i + 1 :]:
                if _within(a["rect"], b["rect"]) or _within(b["rect"], a["rect"]):
                    if a.get("kind") != "hud" and b.get("kind") != "hud":
                        continue
                if _overlap(a["rect"], b["rect"]):
                    say(name, f'{a.get("kind", "control")} {a["name"]} overlaps {b.get("kind", "control")} {b["name"]}')
        for e in elements:
            kind = e.get("kind", "control")
            if safe and (e.get("interactable") or kind == "hud"):
                past = _outside(e.get("unclipped", e["rect"]), safe, OVERLAP_SLACK)
                if past:
                    say(name, f'{kind} {e["name"]} lies outside the safe area ({past})')
            if kind == "control" and not inside[id(e)]:
                box = e.get("box", e["rect"])
                w, h = box["w"] / per_point["x"], box["h"] / per_point["y"]
                if w < MIN_POINTS - 0.5 or h < MIN_POINTS - 0.5:
                    say(name, f'control {e["name"]} is {w:.0f} x {h:.0f} points, under {MIN_POINTS:.0f} x {MIN_POINTS:.0f}')
    found += [f"{where}{line}" for line in hero_faults(dump)]
    return found


def hero_faults(dump):
    """Where the hero (its body, shadow and health bar as drawn: the dump's
    `world.hero.screenRect`) lies under the run's display, one line each."""
    hero = ((dump.get("world") or {}).get("hero")) or {}
    drawn = hero.get("screenRect")
    if not drawn:
        return []
    found = []
    for screen in dump.get("screens") or []:
        elements = screen.get("elements") or []
        if not any(e.get("kind") == "hud" for e in elements):
            continue
        for e in elements:
            if _overlap(drawn, e["rect"]):
                found.append(
                    f'{screen["name"]}: the hero at ({hero["x"]:.2f}, {hero["y"]:.2f}) is drawn under '
                    f'{e.get("kind", "control")} {e["name"]}'
                )
    return found


def _dumps(paths):
    for path in paths:
        if path == "-":
            for n, line in enumerate(sys.stdin, 1):
                if line.strip():
                    yield f"stdin:{n}", json.loads(line)
        else:
            with open(path, encoding="utf-8") as f:
                yield path, json.load(f)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = []
    for where, dump in _dumps(argv[1:]):
        display = dump.get("display") or {}
        size = f'{display.get("width", "?")}x{display.get("height", "?")}'
        found += faults(dump, f"{where} ({size}) ")
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
