#!/usr/bin/env python3
"""Writes the scenery pictures of chapter 1 ("orbit": deep blue and violet) as vector pictures under
content/Pictures/Scene/Chapter1/, and the small object templates that the scenery's object layers
place (content/SceneObject/Ch1*.json). The scenery stays dark and low in contrast: it scrolls behind
the actors and never competes with them.

    python3 tools/scenery/make_scenery.py [content dir]

Every picture is drawn at 50 pixels per world unit (the 540 x 960 check size of the screen). A picture
that repeats sideways keeps every shape that crosses its left or right edge on both sides, so its
copies meet without a seam.
"""
import json
import math
import os
import random
import sys

PPU = 50
VIEW_W, VIEW_H = 10.8, 19.2  # the battle camera's view in world units
CHAPTER = "Chapter1"

# Palette: three bands of darkness, the sky furthest back and darkest at the top.
SKY_TOP, SKY_BOTTOM = (0x06, 0x09, 0x1c), (0x1d, 0x15, 0x3a)
STAR = "#a8b4e6"
NEBULA = ["#3c2b7230", "#27357a2a", "#4a2f7a22"]
PLANET, PLANET_LIT, PLANET_SHADE, RING = "#2a2656", "#3d3680", "#1a1838", "#5b4fa0a0"
MOON, MOON_SHADE = "#2c3566", "#1b2044"
HULL, HULL_EDGE, LAMP = "#1c2246", "#2b3366", "#7f8fd0"
ROCK, ROCK_EDGE = "#22264a", "#323868"
FAR_RIDGE, FAR_RIDGE_EDGE = "#1b1a40", "#28275a"
NEAR_RIDGE, NEAR_RIDGE_EDGE = "#14163a", "#20245a"
GROUND, GROUND_DEEP, GROUND_LINE, GROUND_MARK = "#141634", "#0c0d24", "#39408a", "#1e2250"


def hex_colour(rgb, alpha=None):
    text = "#%02x%02x%02x" % tuple(int(round(c)) for c in rgb)
    return text + ("%02x" % alpha if alpha is not None else "")


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def picture(width, height, shapes, pivot=None):
    out = {"width": width, "height": height, "pixelsPerUnit": PPU}
    if pivot is not None:
        out["pivot"] = pivot
    out["shapes"] = shapes
    return out


def wrapped(shape, width, reach):
    """The shape, and a copy a picture's width to the side when it reaches over that edge."""
    shapes = [shape]
    x = shape.get("cx", shape.get("x", 0))
    for shift in (-width, width):
        if (shift < 0 and x + reach > width) or (shift > 0 and x - reach < 0):
            copy = dict(shape)
            if "cx" in copy:
                copy["cx"] = round(copy["cx"] + shift, 1)
            elif "points" in copy:
                copy["points"] = [[round(px + shift, 1), py] for px, py in copy["points"]]
            shapes.append(copy)
    return shapes


def sky():
    # Fixed on the screen, a little larger than the view so a camera shake never shows its edge.
    w, h = int(VIEW_W * PPU) + 60, int(VIEW_H * PPU) + 80
    bands = 24
    shapes = []
    for i in range(bands):
        t = i / (bands - 1)
        y = h * i / bands
        shapes.append({"type": "rect", "x": 0, "y": round(y, 1), "w": w, "h": round(h / bands + 1, 1),
                       "fill": hex_colour(mix(SKY_TOP, SKY_BOTTOM, t))})
    # A faint violet glow low in the sky, where the planet's light would scatter.
    shapes.append({"type": "ellipse", "cx": w * 0.62, "cy": h * 0.78, "rx": w * 0.7, "ry": h * 0.16,
                   "fill": "#3a2a6a26"})
    return picture(w, h, shapes)


def stars(seed, count, size):
    w, h = int(VIEW_W * PPU), int(VIEW_H * PPU) + 80
    rng = random.Random(seed)
    shapes = []
    for _ in range(count):
        r = rng.choice([0.8, 1.0, 1.0, 1.3, 1.6]) * size
        alpha = rng.randint(0x40, 0xa0)
        star = {"type": "circle", "cx": round(rng.uniform(0, w), 1), "cy": round(rng.uniform(0, h), 1), "r": r,
                "fill": STAR + "%02x" % alpha}
        shapes.extend(wrapped(star, w, r))
    return picture(w, h, shapes)


def nebula(seed):
    w, h = int(VIEW_W * PPU), int(VIEW_H * PPU) + 80
    rng = random.Random(seed)
    shapes = []
    for i in range(9):
        rx, ry = rng.uniform(90, 200), rng.uniform(50, 120)
        cx, cy = round(rng.uniform(0, w), 1), round(rng.uniform(0.1, 0.9) * h, 1)
        colour = NEBULA[i % len(NEBULA)]
        # Three nested veils of a third of the cloud's strength each, so its edge fades out.
        alpha = int(colour[7:], 16) // 3 + 2
        for scale in (1.0, 0.72, 0.45):
            cloud = {"type": "ellipse", "cx": cx, "cy": cy, "rx": round(rx * scale, 1), "ry": round(ry * scale, 1),
                     "fill": colour[:7] + "%02x" % alpha}
            shapes.extend(wrapped(cloud, w, rx * scale))
    return picture(w, h, shapes)


def planet():
    # A ringed giant, lit from the upper left: about 3.4 world units across with its ring.
    w, h = 190, 130
    cx, cy, r = 95, 65, 46
    shapes = [
        {"type": "ellipse", "cx": cx, "cy": cy, "rx": 92, "ry": 20, "fill": None, "outline": RING, "outlineWidth": 5},
        {"type": "circle", "cx": cx, "cy": cy, "r": r, "fill": PLANET},
        {"type": "circle", "cx": cx - 12, "cy": cy - 12, "r": r - 14, "fill": PLANET_LIT + "70"},
        # The night side, kept inside the disc.
        {"type": "circle", "cx": cx + 12, "cy": cy + 12, "r": r - 17, "fill": PLANET_SHADE + "90"},
        {"type": "rect", "x": cx - r + 6, "y": cy - 8, "w": 2 * r - 12, "h": 5, "fill": PLANET_LIT + "40"},
        {"type": "rect", "x": cx - r + 10, "y": cy + 10, "w": 2 * r - 20, "h": 4, "fill": PLANET_LIT + "30"},
        # The front of the ring passes over the planet.
        {"type": "polyline", "points": [[cx - 92, cy], [cx - 60, cy + 14], [cx, cy + 20], [cx + 60, cy + 14],
                                        [cx + 92, cy]], "width": 5, "fill": RING},
    ]
    return picture(w, h, shapes)


def moon():
    w = h = 64
    return picture(w, h, [
        {"type": "circle", "cx": 32, "cy": 32, "r": 28, "fill": MOON},
        {"type": "circle", "cx": 40, "cy": 38, "r": 22, "fill": MOON_SHADE + "c0"},
        {"type": "circle", "cx": 22, "cy": 22, "r": 5, "fill": MOON_SHADE + "90"},
        {"type": "circle", "cx": 30, "cy": 44, "r": 3, "fill": MOON_SHADE + "90"},
    ])


def station():
    # An orbital station: a hub, two solar wings and a few dim lamps.
    w, h = 220, 110
    shapes = [
        {"type": "rect", "x": 6, "y": 40, "w": 70, "h": 30, "fill": HULL, "outline": HULL_EDGE, "outlineWidth": 2},
        {"type": "rect", "x": 144, "y": 40, "w": 70, "h": 30, "fill": HULL, "outline": HULL_EDGE, "outlineWidth": 2},
        {"type": "line", "points": [[76, 55], [144, 55]], "width": 5, "fill": HULL_EDGE},
        {"type": "circle", "cx": 110, "cy": 55, "r": 30, "fill": HULL, "outline": HULL_EDGE, "outlineWidth": 3},
        {"type": "roundRect", "x": 100, "y": 8, "w": 20, "h": 22, "radius": 4, "fill": HULL, "outline": HULL_EDGE},
        {"type": "line", "points": [[110, 8], [110, 0]], "width": 2, "fill": HULL_EDGE},
    ]
    for x in range(14, 70, 14):
        shapes.append({"type": "line", "points": [[x, 42], [x, 68]], "width": 1, "fill": HULL_EDGE})
        shapes.append({"type": "line", "points": [[x + 138, 42], [x + 138, 68]], "width": 1, "fill": HULL_EDGE})
    for cx, cy in [(98, 50), (110, 62), (122, 50), (110, 14)]:
        shapes.append({"type": "circle", "cx": cx, "cy": cy, "r": 2.5, "fill": LAMP + "a0"})
    return picture(w, h, shapes)


def rock(seed, size):
    rng = random.Random(seed)
    c = size / 2
    points = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        rr = c * rng.uniform(0.6, 0.95)
        points.append([round(c + rr * math.cos(a), 1), round(c + rr * math.sin(a), 1)])
    return picture(size, size, [
        {"type": "polygon", "points": points, "fill": ROCK, "outline": ROCK_EDGE, "outlineWidth": 2},
        {"type": "circle", "cx": c * 0.8, "cy": c * 0.8, "r": c * 0.18, "fill": ROCK_EDGE + "80"},
    ])


def ridge(seed, width, height, peaks, low, high, fill, edge):
    """A silhouette of crater walls standing on its bottom edge (pivot at the bottom centre)."""
    rng = random.Random(seed)
    points = [[0, height]]
    step = width / peaks
    start = round(height * rng.uniform(low, high), 1)
    for i in range(peaks + 1):
        x = round(i * step, 1)
        y = start if i in (0, peaks) else round(height * rng.uniform(low, high), 1)
        points.append([x, y])
    points.append([width, height])
    return picture(width, height, [
        {"type": "polygon", "points": points, "fill": fill},
        {"type": "polyline", "points": points[1:-1], "width": 2, "fill": edge},
    ], pivot=[0.5, 0])


def ground():
    # A stretch of the moon's road: its top edge is the ground line the actors stand on (the
    # picture's pivot), a faint rim marks it, and the rock below darkens towards the screen's bottom.
    w, h = int(VIEW_W * PPU), 420
    shapes = [{"type": "rect", "x": 0, "y": 0, "w": w, "h": h, "fill": GROUND}]
    for i in range(6):
        shapes.append({"type": "rect", "x": 0, "y": 60 + i * 60, "w": w, "h": 61,
                       "fill": hex_colour(mix((0x14, 0x16, 0x34), (0x0a, 0x0b, 0x20), (i + 1) / 6))})
    shapes.append({"type": "rect", "x": 0, "y": 0, "w": w, "h": 4, "fill": GROUND_LINE})
    rng = random.Random(1102)
    for i in range(7):
        x = round(i * w / 7 + rng.uniform(0, 30), 1)
        shapes.append({"type": "line", "points": [[x, 14], [x + rng.uniform(30, 60), 14]], "width": 2,
                       "fill": GROUND_MARK})
    for i in range(5):
        cx, cy = round(rng.uniform(30, w - 30), 1), round(rng.uniform(60, 260), 1)
        shapes.append({"type": "ellipse", "cx": cx, "cy": cy, "rx": round(rng.uniform(14, 30), 1),
                       "ry": round(rng.uniform(5, 9), 1), "fill": GROUND_DEEP + "c0"})
    return picture(w, h, shapes, pivot=[0.5, 1])


def mast():
    # A relay mast behind the road, with one dim lamp at its top.
    w, h = 40, 180
    return picture(w, h, [
        {"type": "polygon", "points": [[14, 180], [20, 10], [26, 180]], "fill": HULL},
        {"type": "line", "points": [[16, 120], [24, 90]], "width": 2, "fill": HULL_EDGE},
        {"type": "line", "points": [[24, 120], [16, 90]], "width": 2, "fill": HULL_EDGE},
        {"type": "line", "points": [[17, 70], [23, 50]], "width": 2, "fill": HULL_EDGE},
        {"type": "circle", "cx": 20, "cy": 8, "r": 4, "fill": LAMP + "b0"},
    ], pivot=[0.5, 0])


PICTURES = {
    "Sky": sky,
    "Stars": lambda: stars(101, 150, 1.2),
    "StarsNear": lambda: stars(202, 40, 1.9),
    "Nebula": lambda: nebula(303),
    "Planet": planet,
    "Moon": moon,
    "Station": station,
    "RockLarge": lambda: rock(404, 56),
    "RockSmall": lambda: rock(505, 30),
    "FarRidge": lambda: ridge(606, int(VIEW_W * PPU), 170, 9, 0.25, 0.75, FAR_RIDGE, FAR_RIDGE_EDGE),
    "NearRidge": lambda: ridge(707, int(VIEW_W * PPU), 120, 6, 0.2, 0.7, NEAR_RIDGE, NEAR_RIDGE_EDGE),
    "Ground": ground,
    "Mast": mast,
}

# The object layers' templates: one picture each, ordered among themselves by sortingOrder (the
# layer adds its own place among the layers).
TEMPLATES = {
    "Ch1Planet": "Planet", "Ch1Moon": "Moon", "Ch1Station": "Station", "Ch1RockLarge": "RockLarge",
    "Ch1RockSmall": "RockSmall", "Ch1FarRidge": "FarRidge", "Ch1NearRidge": "NearRidge",
    "Ch1Ground": "Ground", "Ch1Mast": "Mast",
}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(value, indent=1) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "content"))
    for name, make in PICTURES.items():
        write_json(os.path.join(content, "Pictures", "Scene", CHAPTER, name + ".json"), make())
    for name, pic in TEMPLATES.items():
        write_json(os.path.join(content, "SceneObject", name + ".json"), {
            "name": name,
            "components": [{"type": "SpriteRenderer", "picture": "Pictures/Scene/%s/%s.json" % (CHAPTER, pic)}],
        })
    print("%d pictures, %d templates" % (len(PICTURES), len(TEMPLATES)))


if __name__ == "__main__":
    main()
