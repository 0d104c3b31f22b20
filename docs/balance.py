#!/usr/bin/env python3
"""Draws the difficulty curve from the rows that `playtest campaign --csv` writes.

    docs/balance.py OUT.png FILE.csv...

Top: the share of seeds that won each level at the first try, against the band it should lie in.
Bottom: the rounds of each level's winning fight, as the median and the range over the seeds.
Bosses (every fifth level) are drawn darker, and the chapters are marked off. The figures that the
targets name are printed as well.
"""

import csv
import statistics
import sys
from collections import defaultdict

from PIL import Image, ImageDraw, ImageFont

LEVELS = 80
WIDTH, HEIGHT = 1280, 720
LEFT, RIGHT, TOP, GAP, BOTTOM = 70, 20, 50, 70, 40
PANEL = (HEIGHT - TOP - GAP - BOTTOM) // 2
MOST_ROUNDS = 30
FIRST_TRY_BAND = (0.65, 0.90)
OPENING_FIRST_TRY = 0.95
ROUNDS_BAND = (5, 12)

INK = (40, 40, 48)
GRID = (222, 222, 228)
BAND = (214, 236, 214)
BAND_EDGE = (60, 150, 60)
PLAIN = (92, 142, 214)
BOSS = (28, 64, 140)
RANGE = (200, 120, 80)
MEDIAN = (170, 60, 30)


def text(draw, at, words, font, anchor="ls"):
    """Places the words by their box, as the bitmap font that is always there knows no anchors."""
    left, top, right, bottom = draw.textbbox((0, 0), words, font=font)
    x = at[0] - {"l": left, "m": (left + right) / 2, "r": right}[anchor[0]]
    y = at[1] - {"t": top, "m": (top + bottom) / 2, "s": bottom}[anchor[1]]
    draw.text((x, y), words, fill=INK, font=font)


def read_rows(files):
    by_level = defaultdict(list)
    for name in files:
        with open(name, newline="") as table:
            for row in csv.DictReader(table):
                by_level[int(row["level"])].append(row)
    return by_level


def x_of(level):
    return LEFT + (level - 0.5) * (WIDTH - LEFT - RIGHT) / LEVELS


def bar_width():
    return (WIDTH - LEFT - RIGHT) / LEVELS * 0.7


def frame(draw, font, top, title, ticks, scale):
    bottom = top + PANEL
    for value, label in ticks:
        y = bottom - value * scale
        draw.line([(LEFT, y), (WIDTH - RIGHT, y)], fill=GRID)
        text(draw, (LEFT - 8, y), label, font, "rm")
    for chapter in range(1, LEVELS // 10):
        x = (x_of(chapter * 10) + x_of(chapter * 10 + 1)) / 2
        draw.line([(x, top), (x, bottom)], fill=INK, width=1)
    draw.line([(LEFT, bottom), (WIDTH - RIGHT, bottom)], fill=INK)
    text(draw, (LEFT, top - 12), title, font, "ls")
    return bottom


def band(draw, top, low, high, scale, first=1, last=LEVELS, edges_only=False):
    bottom = top + PANEL
    half = (WIDTH - LEFT - RIGHT) / LEVELS / 2
    box = [x_of(first) - half, bottom - high * scale, x_of(last) + half, bottom - low * scale]
    if edges_only:
        for y in (box[1], box[3]):
            draw.line([(box[0], y), (box[2], y)], fill=BAND_EDGE, width=2)
    else:
        draw.rectangle(box, fill=BAND)


def draw_first_tries(draw, font, by_level):
    top = TOP
    scale = PANEL
    band(draw, top, *FIRST_TRY_BAND, scale, first=11)
    band(draw, top, OPENING_FIRST_TRY, 1, scale, last=10)
    bottom = frame(draw, font, top, "won at the first try (share of seeds)",
                   [(v / 4, f"{v * 25}%") for v in range(5)], scale)
    for level, rows in by_level.items():
        share = sum(int(row["first_try"]) for row in rows) / len(rows)
        x = x_of(level)
        draw.rectangle([x - bar_width() / 2, bottom - share * scale, x + bar_width() / 2, bottom],
                       fill=BOSS if level % 5 == 0 else PLAIN)
    band(draw, top, *FIRST_TRY_BAND, scale, first=11, edges_only=True)
    band(draw, top, OPENING_FIRST_TRY, 1, scale, last=10, edges_only=True)


def draw_rounds(draw, font, by_level):
    top = TOP + PANEL + GAP
    scale = PANEL / MOST_ROUNDS
    band(draw, top, *ROUNDS_BAND, scale)
    bottom = frame(draw, font, top, "rounds of the winning fight (median, and range over seeds)",
                   [(v, str(v)) for v in range(0, MOST_ROUNDS + 1, 5)], scale)
    for level, rows in by_level.items():
        rounds = [min(int(row["rounds"]), MOST_ROUNDS) for row in rows]
        x = x_of(level)
        draw.line([(x, bottom - min(rounds) * scale), (x, bottom - max(rounds) * scale)], fill=RANGE, width=2)
        middle = bottom - statistics.median(rounds) * scale
        radius = 4 if level % 5 == 0 else 3
        draw.ellipse([x - radius, middle - radius, x + radius, middle + radius],
                     fill=BOSS if level % 5 == 0 else MEDIAN)
    for level in range(10, LEVELS + 1, 10):
        text(draw, (x_of(level), bottom + 6), str(level), font, "mt")


def share(rows):
    return sum(int(row["first_try"]) for row in rows) / len(rows) if rows else 0


def summary(by_level):
    """The figures that the campaign's targets name, over all the seeds."""
    rows = [row for level in sorted(by_level) for row in by_level[level]]
    seeds = sorted({row["seed"] for row in rows}, key=int)
    per_seed = {seed: [row for row in rows if row["seed"] == seed] for seed in seeds}
    lines = [f"seeds {len(seeds)}"]
    for seed, own in per_seed.items():
        lines.append(f"  seed {seed}: levels {len(own)}, fights {sum(int(r['fights']) for r in own)}, "
                     f"first try {share(own):.3f}, waited {sum(float(r['wait_hours']) for r in own):.2f} h")
    lines.append(f"most fights in a campaign {max(sum(int(r['fights']) for r in own) for own in per_seed.values())}")
    lines.append(f"first try, levels 1-10: {share([r for r in rows if int(r['level']) <= 10]):.3f}")
    lines.append(f"first try, all levels: {share(rows):.3f}")
    lines.append(f"first try, bosses: {share([r for r in rows if int(r['level']) % 5 == 0]):.3f}, "
                 f"others: {share([r for r in rows if int(r['level']) % 5]):.3f}")
    chapters = [share([r for r in rows if (int(r['level']) - 1) // 10 == c]) for c in range(LEVELS // 10)]
    lines.append("first try by chapter: " + " ".join(f"{value:.2f}" for value in chapters))
    lines.append(f"median rounds of a won fight: {statistics.median(int(r['rounds']) for r in rows)}")
    lines.append(f"hours waited for stamina in levels 1-15: "
                 f"{sum(float(r['wait_hours']) for r in rows if int(r['level']) <= 15):.2f}")
    return "\n".join(lines)


def main(out, files):
    by_level = read_rows(files)
    print(summary(by_level))
    picture = Image.new("RGB", (WIDTH, HEIGHT), "white")
    draw = ImageDraw.Draw(picture)
    try:
        font = ImageFont.truetype("DejaVuSans.ttf", 14)
    except OSError:
        font = ImageFont.load_default()
    draw_first_tries(draw, font, by_level)
    draw_rounds(draw, font, by_level)
    seeds = len({row["seed"] for rows in by_level.values() for row in rows})
    text(draw, (WIDTH - RIGHT, TOP - 12), f"{seeds} seeds; bosses darker; green: the targets", font, "rs")
    picture.save(out)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
