#!/usr/bin/env python3
"""Rewrites the achievements, objects, creatures and walker lists of known_gaps.json, and the
recordings' lists (creatureInstances, objectChanges, objectStates, damage, flips, playerStates,
deaths, keys), from the summary the coverage test wrote (playthrough-coverage.json in the build
folder), so that they hold exactly what the reports miss today. An entry that stays keeps its reason; a new one gets a
default reason to be read and reworded. The other sections and their order stay as they are.

    python3 tests/coverage/refresh_gaps.py [build folder, default build]

Run the play-throughs, the walks and the coverage test first (ctest -R 'test_(levels|walker|coverage)');
the coverage test writes its summary even when it fails.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GAPS = os.path.join(HERE, "known_gaps.json")


def level_number(level):
    """'level12' -> 12; the table's 'leve10' row is level 10; other rows have none."""
    match = re.fullmatch(r"leve?l?(\d+)", level)
    return int(match.group(1)) if match else None


def level_work(level):
    """Which level work takes a level: the chapter folder its script lives in."""
    number = level_number(level)
    if number is None:
        return "chapter 1's level work" if level.startswith("Hospital") else "its level work"
    return "chapter %d's level work" % (1 if number <= 7 else 2 if number <= 16 else 3)


def level_words(level):
    number = level_number(level)
    return "level %d" % number if number is not None else level


def achievement_reason(achievement):
    match = re.match(r"LVL(\d+)_", achievement)
    if not match:
        return "earned only by a whole-game run, not built yet"
    level = "level" + match.group(1)
    return ("no play-through report earns it yet; " + level_words(level) + "'s play-through is to earn it ("
            + level_work(level) + ")")


def object_reason(level):
    return ("no play-through report uses it yet; " + level_words(level) + "'s play-through is to use it ("
            + level_work(level) + ")")


def creature_reason(levels):
    where = ", ".join(level_words(level) for level in levels) or "its level"
    works = sorted(set(level_work(level) for level in levels))
    return ("it hurts the player in no play-through report yet; the play-through of " + where
            + " is to meet it (" + " and ".join(works) + ")")


# The recordings' sections, each entry named by level (empty for the whole game) and name.
RECORDED = ["creatureInstances", "objectChanges", "objectStates", "damage", "flips", "playerStates", "deaths", "keys"]


def recorded_reason(section, gap):
    level = gap.get("level", "")
    if section == "flips":
        return "a fault: it flips by itself; " + level_work(level) + " mends it"
    if section in ("playerStates", "deaths", "keys"):
        return "no recording does it yet; the level work that needs it is to record it"
    return ("the recordings of " + level_words(level) + " do not reach it yet (" + level_work(level) + ")")


def walker_reason():
    return "the walker finishes it: (say what it skips); its level work closes the way"


def entry_line(entry, keys):
    return "    {" + ", ".join(json.dumps(k) + ": " + json.dumps(entry[k], ensure_ascii=False) for k in keys) + "}"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    summary_path = os.path.join(build, "playthrough-coverage.json")
    with open(summary_path, encoding="utf-8") as f:
        summary = json.load(f)
    with open(GAPS, encoding="utf-8") as f:
        gaps = json.load(f)

    def kept(section, key_of):
        return {key_of(e): e["why"] for e in gaps.get(section, [])}

    old = kept("achievements", lambda e: e["id"])
    achievements = [{"id": a, "why": old.get(a, achievement_reason(a))}
                    for a in summary["achievements"]["missing"]]

    old = kept("objects", lambda e: (e["level"], e["name"]))
    objects = [{"level": o["level"], "name": o["name"],
                "why": old.get((o["level"], o["name"])) or o.get("why") or object_reason(o["level"])}
               for o in summary["objects"]["unused"]]

    old = kept("creatures", lambda e: e["class"])
    placed = summary["creatures"].get("placedIn", {})
    creatures = [{"class": c, "why": old.get(c, creature_reason(placed.get(c, [])))}
                 for c in summary["creatures"]["neverHurtPlayer"]]

    # A walk by design stays listed whether or not the walker finishes it.
    walker = [e for e in gaps.get("walker", []) if e["why"].startswith("a walk by design")]
    old = kept("walker", lambda e: e["level"])
    walker += [{"level": w, "why": old.get(w, walker_reason())} for w in summary["walkerFinished"]
               if all(e["level"] != w for e in walker)]

    recorded = {}
    for section in RECORDED:
        old = {(e.get("level", ""), e["name"]): e["why"] for e in gaps.get(section, [])}
        entries = []
        for gap in summary.get("gaps", {}).get(section, []):
            key = (gap.get("level", ""), gap["name"])
            entry = {"level": key[0]} if key[0] else {}
            entry.update({"name": gap["name"], "what": gap["what"],
                          "why": old.get(key) or gap.get("why") or recorded_reason(section, gap)})
            entries.append(entry)
        recorded[section] = (entries, None)

    rewritten = {
        "achievements": (achievements, ["id", "why"]),
        "objects": (objects, ["level", "name", "why"]),
        "creatures": (creatures, ["class", "why"]),
        "walker": (walker, ["level", "why"]),
    }
    rewritten.update(recorded)
    # One entry a line keeps the file short and its diffs readable.
    parts = []
    for name, value in gaps.items():
        if name in rewritten:
            entries, keys = rewritten[name]
            keys = keys or None
        elif isinstance(value, list):
            entries, keys = value, None
        else:
            parts.append("  " + json.dumps(name) + ": " + json.dumps(value, ensure_ascii=False))
            continue
        lines = [entry_line(e, keys or list(e.keys())) for e in entries]
        body = "[\n" + ",\n".join(lines) + "\n  ]" if lines else "[\n  ]"
        parts.append("  " + json.dumps(name) + ": " + body)
    for name, (entries, keys) in rewritten.items():
        if name not in gaps:
            lines = [entry_line(e, keys or list(e.keys())) for e in entries]
            parts.append("  " + json.dumps(name) + ": " + ("[\n" + ",\n".join(lines) + "\n  ]" if lines else "[\n  ]"))
    with open(GAPS, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n\n".join(parts) + "\n}\n")
    print("known_gaps.json: %d achievements, %d objects, %d creatures, %d walks; "
          % (len(achievements), len(objects), len(creatures), len(walker))
          + ", ".join("%d %s" % (len(recorded[s][0]), s) for s in RECORDED))


if __name__ == "__main__":
    main()
