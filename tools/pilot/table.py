#!/usr/bin/env python3
"""Turns the pilot's JSON lines (from table.sh) into the README's markdown tables. With several
files, a cell flown again in a later file (say, with a larger budget) replaces the earlier one."""
import json
import sys

cells = {}
for path in sys.argv[1:]:
    for line in open(path):
        if line.startswith("{"):
            r = json.loads(line)
            cells[(r["setting"], r["level"], r["plane"])] = r
rows = list(cells.values())
titles = {"first": "First-run upgrades, difficulty 0", "top": "Every upgrade at its top, difficulty 1"}
for setting in ("first", "top"):
    print(f"\n### {titles[setting]}\n")
    print("Each cell: cleared (yes/no), planes lost, score, kill percentage, search seconds.\n")
    print("| level | " + " | ".join(f"plane {p}" for p in range(1, 7)) + " |")
    print("|---" * 7 + "|")
    for level in range(1, 8):
        cells = []
        for plane in range(1, 7):
            r = next((r for r in rows if r["setting"] == setting and r["level"] == level and r["plane"] == plane), None)
            if not r:
                cells.append("-")
                continue
            mark = "yes" if r["cleared"] else "**no**"
            cells.append(f"{mark}, {r['planesLost']} lost, {r['score']}, {r['killPercent']} %, {r['searchSeconds']:.0f} s")
        print(f"| {level} | " + " | ".join(cells) + " |")
    print(f"\nEndless level ({titles[setting].lower()}): boss cycles reached, time survived, planes lost.\n")
    print("| plane | cycles | survived | lost | stop |")
    print("|---|---|---|---|---|")
    for plane in range(1, 7):
        r = next((r for r in rows if r["setting"] == setting and r["level"] == 8 and r["plane"] == plane), None)
        if r:
            print(f"| {plane} | {r['bossCycles']} | {r['survivedSeconds']:.0f} s | {r['planesLost']} | {r['stop']} |")
print("\nCampaign cells not cleared, with each plane lost (frame: what was closest to the plane):\n")
for r in sorted(rows, key=lambda r: (r["setting"], r["level"], r["plane"])):
    if r["losses"] and r["level"] <= 7 and not r["cleared"]:
        where = ", ".join(f"{l['frame']}: {l['cause']}" for l in r["losses"])
        print(f"- {r['setting']}, level {r['level']}, plane {r['plane']}: {where}")
