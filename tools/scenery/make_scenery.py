#!/usr/bin/env python3
"""Writes the scenery pictures of every chapter as vector pictures under content/Pictures/Scene/Chapter<n>/,
and the small object templates that the scenery's object layers place (content/SceneObject/Ch<n>*.json):
chapter 1 ("orbit": deep blue and violet) first, then chapters 2 to 10 from their themes' tables, each
in a palette of its own. The scenery stays dark and low in contrast: it scrolls behind the actors and
never competes with them. ROLES tells the level tools which template plays which role.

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
            elif "x" in copy:
                copy["x"] = round(copy["x"] + shift, 1)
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


# ---------------------------------------------------------------------------------------------
# Chapters 2 to 10. Every chapter fills the same roles as chapter 1 (a sky, far and near motes, a
# haze, a large and a small body in the sky, a landmark, two drifting objects, two ridges, the
# ground strip and the posts along it) with pictures of its own, drawn from its theme's table.
# Heights, sizes and pivots match chapter 1's, so the ground battles stand on the same lines.

def r1(v):
    return round(v, 1)


def alpha_of(colour, a):
    return colour[:7] + "%02x" % a


def theme_sky(top, bottom, glow):
    w, h = int(VIEW_W * PPU) + 60, int(VIEW_H * PPU) + 80
    bands = 24
    shapes = []
    for i in range(bands):
        t = i / (bands - 1)
        shapes.append({"type": "rect", "x": 0, "y": r1(h * i / bands), "w": w, "h": r1(h / bands + 1),
                       "fill": hex_colour(mix(top, bottom, t))})
    colour, fx, fy, frx, fry = glow
    for scale in (1.0, 0.6):
        shapes.append({"type": "ellipse", "cx": r1(w * fx), "cy": r1(h * fy), "rx": r1(w * frx * scale),
                       "ry": r1(h * fry * scale), "fill": colour})
    return picture(w, h, shapes)


def theme_motes(seed, count, size, colour, kind):
    """Far or near motes that repeat sideways: stars, window lights, dust, flakes, rain, sparks."""
    w, h = int(VIEW_W * PPU), int(VIEW_H * PPU) + 80
    rng = random.Random(seed)
    shapes = []
    for _ in range(count):
        x, y = r1(rng.uniform(0, w)), r1(rng.uniform(0, h))
        s = rng.choice([0.8, 1.0, 1.0, 1.3, 1.6]) * size
        fill = alpha_of(colour, rng.randint(0x30, 0x90))
        if kind == "rain":
            shape = {"type": "line", "points": [[x, y], [r1(x - 3 * s), r1(y + 14 * s)]], "width": 1.2, "fill": fill}
        elif kind == "window":
            shape = {"type": "rect", "x": x, "y": y, "w": r1(1.6 * s), "h": r1(2.2 * s), "fill": fill}
        elif kind == "flake":
            shape = {"type": "polyline", "points": [[r1(x - 2 * s), y], [r1(x + 2 * s), y], [x, y],
                                                    [x, r1(y - 2 * s)], [x, r1(y + 2 * s)]], "width": 1, "fill": fill}
        elif kind == "spark":
            shape = {"type": "line", "points": [[x, y], [r1(x + 2.5 * s), r1(y - 2.5 * s)]], "width": 1.4, "fill": fill}
        else:
            shape = {"type": "circle", "cx": x, "cy": y, "r": r1(s), "fill": fill}
        shapes.extend(wrapped(shape, w, 4 * s))
    return picture(w, h, shapes)


def theme_haze(seed, colours, flat=1.0):
    w, h = int(VIEW_W * PPU), int(VIEW_H * PPU) + 80
    rng = random.Random(seed)
    shapes = []
    for i in range(9):
        rx, ry = rng.uniform(90, 200), rng.uniform(50, 120) * flat
        cx, cy = r1(rng.uniform(0, w)), r1(rng.uniform(0.1, 0.9) * h)
        colour = colours[i % len(colours)]
        alpha = int(colour[7:], 16) // 3 + 2
        for scale in (1.0, 0.72, 0.45):
            cloud = {"type": "ellipse", "cx": cx, "cy": cy, "rx": r1(rx * scale), "ry": r1(ry * scale),
                     "fill": alpha_of(colour, alpha)}
            shapes.extend(wrapped(cloud, w, rx * scale))
    return picture(w, h, shapes)


# Bodies in the sky -----------------------------------------------------------------------------

def body_disc(r, fill, lit, shade, ring=None, bands=0, rim=None, rays=None):
    """A sun, moon or planet lit from the upper left; ring, bands, rim and rays are optional."""
    pad = 2 * r if ring else (r + 24 if rays else r + 6)
    w, h = int(2 * pad), int(2 * r + 12 + (20 if ring else 0) + (36 if rays else 0))
    cx, cy = w / 2, h / 2
    shapes = []
    if rays:
        for i in range(12):
            a = 2 * math.pi * i / 12
            shapes.append({"type": "line", "points": [[r1(cx + (r + 6) * math.cos(a)), r1(cy + (r + 6) * math.sin(a))],
                                                      [r1(cx + (r + 18) * math.cos(a)), r1(cy + (r + 18) * math.sin(a))]],
                           "width": 3, "fill": rays})
    if ring:
        shapes.append({"type": "ellipse", "cx": cx, "cy": cy, "rx": 2 * r - 2, "ry": r1(r * 0.42), "fill": None,
                       "outline": ring, "outlineWidth": 4})
    shapes.append({"type": "circle", "cx": cx, "cy": cy, "r": r, "fill": fill,
                   **({"outline": rim, "outlineWidth": 3} if rim else {})})
    shapes.append({"type": "circle", "cx": r1(cx - r * 0.26), "cy": r1(cy - r * 0.26), "r": r1(r * 0.7), "fill": lit + "70"})
    shapes.append({"type": "circle", "cx": r1(cx + r * 0.26), "cy": r1(cy + r * 0.26), "r": r1(r * 0.62), "fill": shade + "90"})
    for i in range(bands):
        y = cy - r * 0.5 + i * r * 0.34
        half = math.sqrt(max(r * r - (y - cy) ** 2, 0)) * 0.92
        shapes.append({"type": "rect", "x": r1(cx - half), "y": r1(y), "w": r1(2 * half), "h": 4, "fill": shade + "80"})
    if ring:
        shapes.append({"type": "polyline", "points": [[r1(cx - 2 * r + 2), cy], [r1(cx - r), r1(cy + r * 0.3)], [cx, r1(cy + r * 0.42)],
                                                      [r1(cx + r), r1(cy + r * 0.3)], [r1(cx + 2 * r - 2), cy]],
                       "width": 4, "fill": ring})
    return picture(w, h, shapes)


def body_cloud(fill, edge, bolt=None, width=230, height=110, seed=1):
    """A heavy cloud, optionally with a dim bolt under it."""
    rng = random.Random(seed)
    shapes = []
    if bolt:
        x = width * 0.45
        shapes.append({"type": "polyline", "points": [[r1(x), 60], [r1(x - 12), 82], [r1(x + 4), 84], [r1(x - 10), height]],
                       "width": 4, "fill": bolt})
    puffs = []
    for i in range(7):
        cx = width * (0.22 + 0.56 * i / 6)
        rr = rng.uniform(0.22, 0.32) * height
        puffs.append((r1(cx), r1(height * 0.45 + rng.uniform(-8, 8)), rr))
    # The edge colour a little wider under the fill, so only the cloud's outer edge shows it.
    for grow, colour in ((2, edge), (0, fill)):
        for cx, cy, rr in puffs:
            shapes.append({"type": "circle", "cx": cx, "cy": cy, "r": r1(rr + grow), "fill": colour})
        shapes.append({"type": "roundRect", "x": r1(width * 0.1 - grow), "y": r1(height * 0.42 - grow),
                       "w": r1(width * 0.8 + 2 * grow), "h": r1(height * 0.22 + 2 * grow), "radius": 12, "fill": colour})
    return picture(width, height, shapes)


def body_fortress(stone, edge, lamp, cloud):
    # A castle on a floating cloud bank: towers with pointed roofs and a few lit windows.
    w, h = 240, 170
    shapes = [{"type": "ellipse", "cx": 120, "cy": 140, "rx": 115, "ry": 26, "fill": cloud}]
    for x, tw, th in [(40, 26, 66), (76, 30, 92), (112, 36, 108), (154, 30, 88), (190, 24, 60)]:
        top = 136 - th
        shapes.append({"type": "rect", "x": x, "y": top, "w": tw, "h": th, "fill": stone, "outline": edge, "outlineWidth": 2})
        shapes.append({"type": "polygon", "points": [[x - 4, top], [x + tw / 2, top - 22], [x + tw + 4, top]], "fill": edge})
        shapes.append({"type": "rect", "x": x + tw / 2 - 3, "y": top + 14, "w": 6, "h": 9, "fill": lamp + "a0"})
    shapes.append({"type": "rect", "x": 30, "y": 110, "w": 180, "h": 26, "fill": stone, "outline": edge, "outlineWidth": 2})
    for cx in (50, 100, 150, 200):
        shapes.append({"type": "circle", "cx": cx, "cy": 142, "r": 22, "fill": cloud})
    return picture(w, h, shapes)


def body_ship(hull, edge, lamp):
    # The mother ship far above: a long saucer with a ring of running lights.
    w, h = 320, 120
    shapes = [
        {"type": "ellipse", "cx": 160, "cy": 70, "rx": 156, "ry": 30, "fill": hull, "outline": edge, "outlineWidth": 3},
        {"type": "ellipse", "cx": 160, "cy": 48, "rx": 70, "ry": 32, "fill": hull, "outline": edge, "outlineWidth": 3},
        {"type": "rect", "x": 40, "y": 68, "w": 240, "h": 4, "fill": edge},
        {"type": "ellipse", "cx": 160, "cy": 98, "rx": 40, "ry": 10, "fill": lamp + "50"},
    ]
    for i in range(9):
        shapes.append({"type": "circle", "cx": 40 + i * 30, "cy": 80, "r": 3, "fill": lamp + "b0"})
    for x in (130, 160, 190):
        shapes.append({"type": "rect", "x": x - 6, "y": 34, "w": 12, "h": 6, "fill": lamp + "70"})
    return picture(w, h, shapes)


def craft_blimp(hull, edge, lamp, sign=None):
    w, h = 200, 90
    shapes = [
        {"type": "polygon", "points": [[18, 22], [4, 8], [4, 62], [18, 48]], "fill": edge},
        {"type": "ellipse", "cx": 105, "cy": 36, "rx": 90, "ry": 30, "fill": hull, "outline": edge, "outlineWidth": 2},
        {"type": "roundRect", "x": 86, "y": 64, "w": 40, "h": 16, "radius": 4, "fill": hull, "outline": edge},
    ]
    if sign:
        shapes.append({"type": "roundRect", "x": 60, "y": 26, "w": 90, "h": 20, "radius": 4, "fill": sign + "50",
                       "outline": sign + "90", "outlineWidth": 2})
    for x in (94, 106, 118):
        shapes.append({"type": "circle", "cx": x, "cy": 72, "r": 2.5, "fill": lamp + "a0"})
    return picture(w, h, shapes)


def craft_balloon(fill, stripe, basket):
    w, h = 90, 140
    return picture(w, h, [
        {"type": "circle", "cx": 45, "cy": 46, "r": 40, "fill": fill},
        {"type": "polygon", "points": [[10, 62], [45, 110], [80, 62]], "fill": fill},
        {"type": "ellipse", "cx": 45, "cy": 50, "rx": 14, "ry": 42, "fill": stripe},
        {"type": "line", "points": [[30, 98], [36, 120]], "width": 2, "fill": basket},
        {"type": "line", "points": [[60, 98], [54, 120]], "width": 2, "fill": basket},
        {"type": "rect", "x": 34, "y": 120, "w": 22, "h": 16, "fill": basket},
    ])


def craft_bird(fill, size=70):
    # A far gull or vulture: two bent wings.
    w, h = size, int(size * 0.45)
    m = w / 2
    return picture(w, h, [{"type": "polyline", "points": [[2, r1(h * 0.3)], [r1(m * 0.55), 4], [m, r1(h * 0.75)],
                                                          [r1(w - m * 0.55), 4], [w - 2, r1(h * 0.3)]],
                           "width": 4, "fill": fill}])


def craft_tower(fill, edge, lamp):
    # A hovering tower top: a spire over a ring platform.
    w, h = 120, 200
    return picture(w, h, [
        {"type": "polygon", "points": [[52, 200], [56, 40], [64, 40], [68, 200]], "fill": fill},
        {"type": "ellipse", "cx": 60, "cy": 120, "rx": 56, "ry": 14, "fill": fill, "outline": edge, "outlineWidth": 2},
        {"type": "rect", "x": 40, "y": 96, "w": 40, "h": 22, "fill": fill, "outline": edge, "outlineWidth": 2},
        {"type": "line", "points": [[60, 40], [60, 6]], "width": 2, "fill": edge},
        {"type": "circle", "cx": 60, "cy": 6, "r": 4, "fill": lamp + "c0"},
        {"type": "rect", "x": 44, "y": 104, "w": 32, "h": 4, "fill": lamp + "80"},
    ])


def body_plate(r, fill, rim_colour, shade):
    # A frosted dinner plate hung in the cold sky: a wide rim round a shallow well.
    w = h = int(2 * r + 8)
    c = w / 2
    return picture(w, h, [
        {"type": "circle", "cx": c, "cy": c, "r": r, "fill": fill, "outline": rim_colour, "outlineWidth": 3},
        {"type": "circle", "cx": c, "cy": c, "r": r1(r * 0.62), "fill": shade, "outline": rim_colour + "80", "outlineWidth": 2},
        {"type": "ellipse", "cx": r1(c - r * 0.45), "cy": r1(c - r * 0.5), "rx": r1(r * 0.22), "ry": r1(r * 0.1), "fill": rim_colour + "60"},
    ])


def craft_fridge(body, edge, lamp):
    # A runaway fridge drifting high up, door ajar light leaking out.
    w, h = 70, 130
    return picture(w, h, [
        {"type": "roundRect", "x": 4, "y": 4, "w": 62, "h": 122, "radius": 10, "fill": body, "outline": edge, "outlineWidth": 2},
        {"type": "line", "points": [[6, 46], [64, 46]], "width": 2, "fill": edge},
        {"type": "line", "points": [[54, 18], [54, 36]], "width": 3, "fill": edge},
        {"type": "line", "points": [[54, 58], [54, 84]], "width": 3, "fill": edge},
        {"type": "line", "points": [[6, 124], [64, 124]], "width": 2, "fill": lamp + "60"},
    ])


def craft_magnet(body, edge, lamp):
    # A scrap crane's magnet on its cable, the cable running up out of the picture.
    w, h = 90, 120
    return picture(w, h, [
        {"type": "line", "points": [[45, 0], [45, 70]], "width": 2, "fill": edge},
        {"type": "polygon", "points": [[45, 64], [20, 80], [70, 80]], "fill": edge},
        {"type": "roundRect", "x": 6, "y": 80, "w": 78, "h": 28, "radius": 8, "fill": body, "outline": edge, "outlineWidth": 2},
        {"type": "rect", "x": 10, "y": 106, "w": 70, "h": 4, "fill": lamp + "50"},
    ])


# Drifting objects ------------------------------------------------------------------------------

def rock_picture(seed, size, fill, edge, sides=9):
    rng = random.Random(seed)
    c = size / 2
    points = []
    for i in range(sides):
        a = 2 * math.pi * i / sides
        rr = c * rng.uniform(0.6, 0.95)
        points.append([r1(c + rr * math.cos(a)), r1(c + rr * math.sin(a))])
    return picture(size, size, [
        {"type": "polygon", "points": points, "fill": fill, "outline": edge, "outlineWidth": 2},
        {"type": "circle", "cx": r1(c * 0.8), "cy": r1(c * 0.8), "r": r1(c * 0.18), "fill": edge + "80"},
    ])


def drift_cube(size, fill, edge, shine):
    s = size
    return picture(s, s, [
        {"type": "roundRect", "x": 3, "y": 3, "w": s - 6, "h": s - 6, "radius": r1(s * 0.16), "fill": fill,
         "outline": edge, "outlineWidth": 2},
        {"type": "line", "points": [[r1(s * 0.25), r1(s * 0.3)], [r1(s * 0.55), r1(s * 0.22)]], "width": 2, "fill": shine},
    ])


def drift_gear(size, fill, edge, teeth=8):
    c = size / 2
    points = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = c * (0.95 if i % 2 == 0 else 0.72)
        points.append([r1(c + rr * math.cos(a)), r1(c + rr * math.sin(a))])
    return picture(size, size, [
        {"type": "polygon", "points": points, "fill": fill, "outline": edge, "outlineWidth": 2},
        {"type": "circle", "cx": c, "cy": c, "r": r1(c * 0.28), "fill": edge},
    ])


def drift_panel(w, h, fill, edge, lamp=None):
    shapes = [{"type": "polygon", "points": [[4, 6], [w - 10, 2], [w - 2, h - 8], [8, h - 2]], "fill": fill,
               "outline": edge, "outlineWidth": 2},
              {"type": "line", "points": [[r1(w * 0.3), 6], [r1(w * 0.34), h - 4]], "width": 1.5, "fill": edge}]
    if lamp:
        shapes.append({"type": "circle", "cx": r1(w * 0.7), "cy": r1(h * 0.4), "r": 2.5, "fill": lamp + "a0"})
    return picture(w, h, shapes)


def drift_car(fill, edge, lamp, back):
    # A hover car: a capsule with a warm tail light and a cool head light, both dim.
    w, h = 60, 26
    return picture(w, h, [
        {"type": "roundRect", "x": 2, "y": 8, "w": 56, "h": 14, "radius": 6, "fill": fill, "outline": edge, "outlineWidth": 1.5},
        {"type": "roundRect", "x": 16, "y": 2, "w": 24, "h": 10, "radius": 4, "fill": edge},
        {"type": "circle", "cx": 54, "cy": 15, "r": 2.5, "fill": lamp + "b0"},
        {"type": "circle", "cx": 6, "cy": 15, "r": 2.5, "fill": back + "b0"},
    ])


def drift_puff(w, fill, edge):
    h = int(w * 0.55)
    return picture(w, h, [
        {"type": "circle", "cx": r1(w * 0.32), "cy": r1(h * 0.6), "r": r1(h * 0.36), "fill": fill},
        {"type": "circle", "cx": r1(w * 0.55), "cy": r1(h * 0.45), "r": r1(h * 0.42), "fill": fill},
        {"type": "circle", "cx": r1(w * 0.75), "cy": r1(h * 0.64), "r": r1(h * 0.3), "fill": fill},
        {"type": "line", "points": [[r1(w * 0.12), r1(h * 0.95)], [r1(w * 0.9), r1(h * 0.95)]], "width": 2, "fill": edge},
    ])


def drift_shell(size, fill, edge):
    c = size / 2
    shapes = [{"type": "polygon", "points": [[r1(c), r1(size * 0.9)]] +
               [[r1(c + c * 0.9 * math.cos(a)), r1(c * 1.1 - c * 0.9 * math.sin(a))] for a in
                [math.pi * i / 8 for i in range(9)]], "fill": fill, "outline": edge, "outlineWidth": 2}]
    for i in (2, 4, 6):
        a = math.pi * i / 8
        shapes.append({"type": "line", "points": [[r1(c), r1(size * 0.9)], [r1(c + c * 0.8 * math.cos(a)),
                                                                        r1(c * 1.1 - c * 0.8 * math.sin(a))]],
                       "width": 1.5, "fill": edge})
    return picture(size, size, shapes)


def drift_ember(size, fill, glow):
    c = size / 2
    return picture(size, size, [
        {"type": "circle", "cx": c, "cy": c, "r": r1(c * 0.95), "fill": glow + "30"},
        {"type": "polygon", "points": [[r1(c * 0.5), r1(c * 0.6)], [r1(c * 1.5), r1(c * 0.4)], [r1(c * 1.4), r1(c * 1.5)],
                                       [r1(c * 0.6), r1(c * 1.4)]], "fill": fill, "outline": glow + "90", "outlineWidth": 1.5},
    ])


def drift_weed(size, fill):
    # A tumbleweed: a tangle of loops.
    c = size / 2
    shapes = []
    for i in range(4):
        a = math.pi * i / 4
        shapes.append({"type": "ellipse", "cx": c, "cy": c, "rx": r1(c * 0.9), "ry": r1(c * (0.4 + 0.12 * i)),
                       "fill": None, "outline": fill, "outlineWidth": 1.5})
    shapes.append({"type": "line", "points": [[r1(c * 0.2), r1(c * 0.5)], [r1(c * 1.8), r1(c * 1.5)]], "width": 1.5, "fill": fill})
    return picture(size, size, shapes)


# Ridges ----------------------------------------------------------------------------------------

RIDGE_W = int(VIEW_W * PPU)


def rim(points, fill, edge, extra=()):
    return [{"type": "polygon", "points": points, "fill": fill},
            {"type": "polyline", "points": points[1:-1], "width": 2, "fill": edge}] + list(extra)


def ridge_mesas(seed, height, fill, edge):
    rng = random.Random(seed)
    w = RIDGE_W
    base = r1(height * 0.8)
    points = [[0, height], [0, base]]
    x = 10.0
    while x < w - 110:
        top = r1(height * rng.uniform(0.12, 0.45))
        width = rng.uniform(50, 110)
        points += [[r1(x), base], [r1(x + 14), top], [r1(x + 14 + width), top], [r1(min(x + 30 + width, w - 10)), base]]
        x += 30 + width + rng.uniform(20, 60)
    points += [[w, base], [w, height]]
    return picture(w, height, rim(points, fill, edge), pivot=[0.5, 0])


def ridge_waves(height, fill, edge, terms, foam=None):
    """A smooth line of whole waves across the picture, so both ends meet."""
    w = RIDGE_W
    points = [[0, height]]
    for i in range(55):
        x = w * i / 54
        y = height * 0.55
        for k, amp, phase in terms:
            y += height * amp * math.sin(2 * math.pi * k * x / w + phase)
        points.append([r1(x), r1(y)])
    points.append([w, height])
    extra = []
    if foam:
        for i in range(0, 54, 6):
            px, py = points[i + 1]
            extra.append({"type": "line", "points": [[px, r1(py + 12)], [r1(px + 26), r1(py + 14)]], "width": 2, "fill": foam})
    return picture(w, height, rim(points, fill, edge, extra), pivot=[0.5, 0])


def ridge_skyline(seed, height, fill, edge, windows, antenna=None, low=0.15, high=0.8):
    rng = random.Random(seed)
    w = RIDGE_W
    shapes = []
    x = 0.0
    tops = []
    while x < w:
        bw = min(rng.uniform(34, 80), w - x)
        if bw < 14:
            break
        top = r1(height * rng.uniform(low, high))
        shapes.append({"type": "rect", "x": r1(x), "y": top, "w": r1(bw + 1), "h": r1(height - top), "fill": fill})
        shapes.append({"type": "rect", "x": r1(x), "y": top, "w": r1(bw + 1), "h": 2, "fill": edge})
        tops.append((x, bw, top))
        x += bw
    for x, bw, top in tops:
        for wy in range(int(top) + 10, height - 6, 14):
            for wx in range(int(x) + 6, int(x + bw) - 6, 10):
                if rng.random() < 0.22:
                    shapes.append({"type": "rect", "x": wx, "y": wy, "w": 3, "h": 4, "fill": windows})
        if antenna and rng.random() < 0.3:
            ax = r1(x + bw / 2)
            shapes.append({"type": "line", "points": [[ax, top], [ax, r1(top - 16)]], "width": 2, "fill": edge})
            shapes.append({"type": "circle", "cx": ax, "cy": r1(top - 17), "r": 2.5, "fill": antenna})
    return picture(w, height, shapes, pivot=[0.5, 0])


def ridge_heaps(seed, height, fill, edge, junk):
    rng = random.Random(seed)
    w = RIDGE_W
    pic = ridge_waves(height, fill, edge, [(2, 0.12, rng.uniform(0, 6)), (5, 0.07, rng.uniform(0, 6)),
                                           (11, 0.03, rng.uniform(0, 6))])
    for _ in range(10):
        x, y = rng.uniform(50, w - 50), height * rng.uniform(0.35, 0.55)
        a = rng.uniform(0, math.pi)
        L, t = rng.uniform(14, 34), rng.uniform(4, 9)
        dx, dy, nx, ny = L * math.cos(a), L * math.sin(a), -t * math.sin(a), t * math.cos(a)
        pic["shapes"].insert(0, {"type": "polygon", "points": [[r1(x - dx), r1(y - dy)], [r1(x + dx), r1(y + dy)],
                                                               [r1(x + dx + nx), r1(y + dy + ny)], [r1(x - dx + nx), r1(y - dy + ny)]],
                                 "fill": junk, "outline": edge, "outlineWidth": 1.5})
    return pic


def ridge_clouds(seed, height, fill, edge, towers=None):
    rng = random.Random(seed)
    w = RIDGE_W
    shapes = []
    if towers:
        for _ in range(3):
            x, tw = rng.uniform(40, w - 80), rng.uniform(18, 28)
            top = height * rng.uniform(0.12, 0.3)
            shapes.append({"type": "rect", "x": r1(x), "y": r1(top), "w": r1(tw), "h": r1(height * 0.6 - top), "fill": towers})
            shapes.append({"type": "polygon", "points": [[r1(x - 3), r1(top)], [r1(x + tw / 2), r1(top - 16)], [r1(x + tw + 3), r1(top)]],
                           "fill": towers})
    puffs = []
    for i in range(9):
        puffs.append((r1(w * i / 9 + rng.uniform(0, 20)), height * rng.uniform(0.22, 0.36)))
    # The edge colour a little wider under the fill, so only the bank's skyline shows it.
    for grow, colour in ((2, edge), (0, fill)):
        shapes.append({"type": "rect", "x": 0, "y": r1(height * 0.6 - grow), "w": w, "h": r1(height * 0.4 + grow),
                       "fill": colour})
        for cx, rr in puffs:
            puff = {"type": "circle", "cx": cx, "cy": r1(height * 0.62), "r": r1(rr + grow), "fill": colour}
            shapes.extend(wrapped(puff, w, rr + grow))
    return picture(w, height, shapes, pivot=[0.5, 0])


def ridge_peaks(seed, height, peaks, low, high, fill, edge, caps=None):
    pic = ridge(seed, RIDGE_W, height, peaks, low, high, fill, edge)
    if caps:
        points = pic["shapes"][0]["points"][1:-1]
        for (x0, y0), (x1, y1), (x2, y2) in zip(points, points[1:], points[2:]):
            if y1 < y0 and y1 < y2:
                t = 0.28
                pic["shapes"].append({"type": "polygon", "points": [[r1(x1 + (x0 - x1) * t), r1(y1 + (y0 - y1) * t)], [x1, y1],
                                                                    [r1(x1 + (x2 - x1) * t), r1(y1 + (y2 - y1) * t)]],
                                      "fill": caps})
    return pic


# Ground strips and posts -----------------------------------------------------------------------

def theme_ground(fill, deep, line, mark, marks, seed):
    w, h = int(VIEW_W * PPU), 420
    shapes = [{"type": "rect", "x": 0, "y": 0, "w": w, "h": h, "fill": fill}]
    top, bottom = tuple(int(fill[i:i + 2], 16) for i in (1, 3, 5)), tuple(int(deep[i:i + 2], 16) for i in (1, 3, 5))
    for i in range(6):
        shapes.append({"type": "rect", "x": 0, "y": 60 + i * 60, "w": w, "h": 61,
                       "fill": hex_colour(mix(top, bottom, (i + 1) / 6))})
    rng = random.Random(seed)
    if marks == "dashes":
        for i in range(6):
            shapes.append({"type": "rect", "x": r1(i * w / 6 + 10), "y": 30, "w": 50, "h": 5, "fill": mark})
    elif marks == "tiles":
        for i in range(10):
            shapes.append({"type": "line", "points": [[r1(i * w / 10 + 27), 6], [r1(i * w / 10 + 27), 110]], "width": 2, "fill": mark})
        for y in (56, 110):
            shapes.append({"type": "line", "points": [[0, y], [w, y]], "width": 2, "fill": mark})
    elif marks == "plates":
        for i in range(5):
            shapes.append({"type": "line", "points": [[r1(i * w / 5 + 20), 6], [r1(i * w / 5 + 20), 90]], "width": 2, "fill": mark})
            for y in (20, 76):
                shapes.append({"type": "circle", "cx": r1(i * w / 5 + 32), "cy": y, "r": 2.5, "fill": mark})
        shapes.append({"type": "line", "points": [[0, 90], [w, 90]], "width": 2, "fill": mark})
    elif marks == "cracks":
        for _ in range(6):
            x, y = rng.uniform(20, w - 80), rng.uniform(16, 120)
            pts = [[r1(x), r1(y)]]
            for _ in range(4):
                x, y = x + rng.uniform(10, 22), y + rng.uniform(-8, 8)
                pts.append([r1(x), r1(y)])
            shapes.append({"type": "polyline", "points": pts, "width": 2, "fill": mark})
    else:  # pebbles
        for _ in range(14):
            shapes.append({"type": "ellipse", "cx": r1(rng.uniform(20, w - 20)), "cy": r1(rng.uniform(14, 200)),
                           "rx": r1(rng.uniform(3, 8)), "ry": r1(rng.uniform(2, 4)), "fill": mark})
    for _ in range(5):
        shapes.append({"type": "ellipse", "cx": r1(rng.uniform(30, w - 30)), "cy": r1(rng.uniform(130, 300)),
                       "rx": r1(rng.uniform(14, 30)), "ry": r1(rng.uniform(5, 9)), "fill": deep + "c0"})
    shapes.append({"type": "rect", "x": 0, "y": 0, "w": w, "h": 4, "fill": line})
    return picture(w, h, shapes, pivot=[0.5, 1])


def post(kind, fill, edge, lamp):
    """Something standing along the road, about 3.6 units tall, on its bottom centre."""
    w, h = 60, 180
    if kind == "lamp":
        shapes = [{"type": "rect", "x": 27, "y": 30, "w": 6, "h": 150, "fill": fill},
                  {"type": "polyline", "points": [[30, 32], [34, 14], [48, 12]], "width": 4, "fill": fill},
                  {"type": "ellipse", "cx": 50, "cy": 16, "rx": 8, "ry": 4, "fill": lamp + "b0"},
                  {"type": "ellipse", "cx": 50, "cy": 30, "rx": 10, "ry": 12, "fill": lamp + "18"}]
    elif kind == "cactus":
        shapes = [{"type": "roundRect", "x": 23, "y": 40, "w": 14, "h": 140, "radius": 7, "fill": fill, "outline": edge},
                  {"type": "roundRect", "x": 6, "y": 70, "w": 10, "h": 40, "radius": 5, "fill": fill, "outline": edge},
                  {"type": "rect", "x": 10, "y": 104, "w": 16, "h": 8, "fill": fill},
                  {"type": "roundRect", "x": 44, "y": 56, "w": 10, "h": 44, "radius": 5, "fill": fill, "outline": edge},
                  {"type": "rect", "x": 34, "y": 94, "w": 14, "h": 8, "fill": fill}]
    elif kind == "spike":
        shapes = [{"type": "polygon", "points": [[14, 180], [30, 8], [46, 180]], "fill": fill, "outline": edge, "outlineWidth": 2},
                  {"type": "line", "points": [[30, 30], [26, 150]], "width": 2, "fill": lamp + "60"}]
    elif kind == "rod":
        shapes = [{"type": "polygon", "points": [[18, 180], [28, 20], [32, 20], [42, 180]], "fill": fill},
                  {"type": "line", "points": [[30, 20], [30, 0]], "width": 2, "fill": edge},
                  {"type": "line", "points": [[22, 120], [38, 90]], "width": 2, "fill": edge},
                  {"type": "line", "points": [[38, 120], [22, 90]], "width": 2, "fill": edge},
                  {"type": "circle", "cx": 30, "cy": 4, "r": 4, "fill": lamp + "b0"}]
    elif kind == "crane":
        shapes = [{"type": "rect", "x": 10, "y": 30, "w": 8, "h": 150, "fill": fill},
                  {"type": "line", "points": [[6, 34], [58, 34]], "width": 5, "fill": fill},
                  {"type": "line", "points": [[14, 60], [58, 34]], "width": 2, "fill": edge},
                  {"type": "line", "points": [[52, 36], [52, 96]], "width": 1.5, "fill": edge},
                  {"type": "polygon", "points": [[44, 96], [60, 96], [56, 108], [48, 108]], "fill": edge},
                  {"type": "circle", "cx": 14, "cy": 26, "r": 3.5, "fill": lamp + "b0"}]
    elif kind == "palm":
        shapes = [{"type": "polyline", "points": [[26, 180], [30, 110], [36, 50], [34, 30]], "width": 7, "fill": fill}]
        for dx, dy in [(-26, 10), (-20, -10), (0, -18), (20, -12), (26, 8)]:
            shapes.append({"type": "polyline", "points": [[34, 30], [r1(34 + dx * 0.6), r1(30 + dy - 6)], [34 + dx, 30 + dy + 14]],
                           "width": 4, "fill": edge})
    elif kind == "banner":
        shapes = [{"type": "rect", "x": 12, "y": 10, "w": 5, "h": 170, "fill": fill},
                  {"type": "polygon", "points": [[17, 14], [56, 20], [44, 34], [56, 48], [17, 52]], "fill": edge},
                  {"type": "circle", "cx": 14.5, "cy": 8, "r": 4, "fill": lamp + "a0"}]
    elif kind == "tree":
        shapes = [{"type": "polyline", "points": [[30, 180], [28, 110], [32, 60], [30, 30]], "width": 7, "fill": fill},
                  {"type": "polyline", "points": [[29, 100], [12, 74], [6, 60]], "width": 4, "fill": fill},
                  {"type": "polyline", "points": [[31, 70], [48, 48], [52, 30]], "width": 4, "fill": fill},
                  {"type": "circle", "cx": 28, "cy": 150, "r": 3, "fill": lamp + "90"},
                  {"type": "circle", "cx": 33, "cy": 88, "r": 2.5, "fill": lamp + "70"}]
    else:  # antenna
        shapes = [{"type": "rect", "x": 22, "y": 110, "w": 16, "h": 70, "fill": fill, "outline": edge},
                  {"type": "line", "points": [[30, 110], [30, 12]], "width": 3, "fill": fill},
                  {"type": "ellipse", "cx": 30, "cy": 60, "rx": 20, "ry": 6, "fill": None, "outline": edge, "outlineWidth": 2},
                  {"type": "circle", "cx": 30, "cy": 8, "r": 4, "fill": lamp + "c0"},
                  {"type": "circle", "cx": 30, "cy": 130, "r": 3, "fill": lamp + "80"}]
    return picture(w, h, shapes, pivot=[0.5, 0])


# The chapters' tables: picture name -> how to draw it, and template name -> picture. The roles
# (which template plays the large body, the drifting rock, the post...) are in ROLES below, so the
# level tools place every chapter the same way.

def chapter_pictures(n):
    t = THEMES[n]
    pics = {
        "Sky": lambda: theme_sky(*t["sky"]),
        t["motes"][0]: lambda: theme_motes(n * 100 + 1, *t["motes"][1:]),
        t["near"][0]: lambda: theme_motes(n * 100 + 2, *t["near"][1:]),
        t["haze"][0]: lambda: theme_haze(n * 100 + 3, *t["haze"][1:]),
    }
    for name, make in t["objects"].items():
        pics[name] = make
    return pics


THEMES = {
    2: {  # Neon City: navy night, neon pink and violet signs
        "sky": ((0x05, 0x08, 0x1a), (0x1a, 0x0e, 0x30), ("#ff2f9a0e", 0.5, 0.95, 0.8, 0.2)),
        "motes": ("Lights", 120, 1.3, "#ff7ac8", "window"),
        "near": ("LightsNear", 30, 2.0, "#9a7aff", "window"),
        "haze": ("Smog", ["#8a2a7a30", "#3a2a8a2a", "#6a1f5a24"], 0.6),
        "objects": {
            "Moon": lambda: body_disc(40, "#2a1f4a", "#4a3a7a", "#140f28", rim="#ff3d9a60"),
            "Blimp": lambda: craft_blimp("#1a1a3a", "#2c2a5a", "#ff6ab0", sign="#ff3d9a"),
            "Tower": lambda: craft_tower("#161836", "#2e2a60", "#ff4fa8"),
            "HoverCar": lambda: drift_car("#1e1c40", "#35307a", "#a0a0ff", "#ff4f8a"),
            "Sign": lambda: drift_panel(48, 30, "#241a44", "#ff3d9a70", "#ff6ab0"),
            "FarRidge": lambda: ridge_skyline(206, 170, "#151634", "#2a2460", "#ff5fb040", antenna="#ff3d9aa0"),
            "NearRidge": lambda: ridge_skyline(207, 120, "#0e0f2a", "#3a1f5a", "#c06aff40", low=0.3, high=0.85),
            "Ground": lambda: theme_ground("#11122c", "#08091a", "#8a2c66", "#3a2058", "dashes", 208),
            "Lamp": lambda: post("lamp", "#1e1c40", "#35307a", "#ff5fb0"),
        },
    },
    3: {  # Desert Highway: ochre dusk, rust mesas, a long road
        "sky": ((0x16, 0x0b, 0x08), (0x32, 0x19, 0x0e), ("#d0702a10", 0.4, 0.9, 0.9, 0.22)),
        "motes": ("Dust", 90, 1.1, "#e8b070", "dot"),
        "near": ("DustNear", 30, 1.8, "#d09060", "dot"),
        "haze": ("Sand", ["#5a2e1422", "#4a241022", "#6a461e1a"], 0.45),
        "objects": {
            "Sun": lambda: body_disc(52, "#6a2e16", "#8a4a20", "#3a180c", bands=3, rays="#8a4a2050"),
            "Vulture": lambda: craft_bird("#2a140c", 80),
            "Balloon": lambda: craft_balloon("#4a2414", "#5e3418", "#2a140c"),
            "Tumbleweed": lambda: drift_weed(48, "#6a4224"),
            "Stone": lambda: rock_picture(305, 32, "#3a2014", "#5a3420"),
            "FarRidge": lambda: ridge_mesas(306, 170, "#3a1c10", "#54301a"),
            "NearRidge": lambda: ridge_waves(120, "#2a140c", "#4a2814", [(2, 0.12, 0.4), (3, 0.06, 2.0)]),
            "Ground": lambda: theme_ground("#2a1c16", "#140c08", "#6a4a2a", "#8a7030", "dashes", 308),
            "Cactus": lambda: post("cactus", "#24200f", "#3a3418", "#000000"),
        },
    },
    4: {  # Frozen Kitchen: cold teal shadows, frost and ice
        "sky": ((0x05, 0x14, 0x1c), (0x0f, 0x28, 0x34), ("#9fe6f80e", 0.55, 0.85, 0.8, 0.2)),
        "motes": ("Frost", 90, 1.6, "#d8f4ff", "flake"),
        "near": ("Snow", 40, 2.2, "#c8ecff", "dot"),
        "haze": ("Fog", ["#3a7a9016", "#4a889812", "#2e6a8016"], 0.7),
        "objects": {
            "Plate": lambda: body_plate(46, "#1f4656", "#5a98ac", "#18384a"),
            "IceCube": lambda: drift_cube(44, "#2a5a6c", "#5a98ac", "#a8e0f080"),
            "Fridge": lambda: craft_fridge("#1c4050", "#3a7084", "#a8e6ff"),
            "IceLarge": lambda: drift_cube(52, "#224e60", "#4a8aa0", "#a8e0f070"),
            "IceSmall": lambda: drift_cube(28, "#2a5a6c", "#5a98ac", "#a8e0f070"),
            "FarRidge": lambda: ridge_peaks(406, 170, 7, 0.15, 0.7, "#143244", "#265266", caps="#4a8aa040"),
            "NearRidge": lambda: ridge_mesas(407, 120, "#0e2633", "#2e5e74"),
            "Ground": lambda: theme_ground("#12303e", "#081a22", "#4a8aa0", "#1c4252", "tiles", 408),
            "Icicle": lambda: post("spike", "#1a4050", "#3a7890", "#c8f0ff"),
        },
    },
    5: {  # Thunder Peaks: slate clouds, yellow storm light, rain
        "sky": ((0x09, 0x0b, 0x10), (0x26, 0x2a, 0x33), ("#e0c8400a", 0.3, 0.12, 0.6, 0.1)),
        "motes": ("Rain", 110, 1.2, "#a8b4c4", "rain"),
        "near": ("RainNear", 40, 1.8, "#b8c4d0", "rain"),
        "haze": ("Storm", ["#3a404c30", "#2a303a30", "#4a4a402a"], 0.8),
        "objects": {
            "StormCloud": lambda: body_cloud("#22262e", "#343a46", bolt="#a8903080", seed=501),
            "Cloudlet": lambda: body_cloud("#1e2128", "#2e333c", width=140, height=70, seed=502),
            "Airship": lambda: craft_blimp("#1e2229", "#363c48", "#e0c850"),
            "Boulder": lambda: rock_picture(503, 56, "#262a32", "#3c424e", sides=7),
            "Pebble": lambda: rock_picture(504, 30, "#262a32", "#3c424e", sides=6),
            "FarRidge": lambda: ridge_peaks(506, 170, 11, 0.05, 0.8, "#1e222a", "#343a46", caps="#d8c04020"),
            "NearRidge": lambda: ridge_peaks(507, 120, 7, 0.15, 0.75, "#15181e", "#2a2f38"),
            "Ground": lambda: theme_ground("#171a1f", "#0a0b0e", "#8a7a30", "#2c3038", "pebbles", 508),
            "Rod": lambda: post("rod", "#1e2229", "#363c48", "#e0c850"),
        },
    },
    6: {  # Scrap Yard: rusty browns, oil smoke, welding sparks
        "sky": ((0x0e, 0x0b, 0x07), (0x36, 0x2a, 0x1a), ("#b0702a10", 0.7, 0.8, 0.7, 0.2)),
        "motes": ("Sparks", 70, 1.3, "#ffb45a", "spark"),
        "near": ("Soot", 40, 2.0, "#8a7a64", "dot"),
        "haze": ("Smoke", ["#4a3e3030", "#3a30242c", "#5a48302a"], 0.7),
        "objects": {
            "HazySun": lambda: body_disc(44, "#4a3420", "#6a4a28", "#2a1c10", bands=2),
            "Magnet": lambda: craft_magnet("#2a2218", "#4a3a24", "#ffb45a"),
            "Crane": lambda: craft_tower("#241c14", "#463824", "#ffb45a"),
            "Gear": lambda: drift_gear(50, "#2e2418", "#4c3c26"),
            "Plate": lambda: drift_panel(34, 24, "#302618", "#4c3c26"),
            "FarRidge": lambda: ridge_heaps(606, 170, "#2a2218", "#3e3222", "#342a1c"),
            "NearRidge": lambda: ridge_heaps(607, 120, "#1e1812", "#3a2e1c", "#2c2216"),
            "Ground": lambda: theme_ground("#1c1812", "#0c0a07", "#6a5430", "#2c2418", "cracks", 608),
            "Jib": lambda: post("crane", "#2a2218", "#4a3a24", "#ffb45a"),
        },
    },
    7: {  # Crab Coast: teal sea, coral dusk, sandy shore
        "sky": ((0x05, 0x15, 0x1a), (0x16, 0x3a, 0x3c), ("#ff7a5a12", 0.35, 0.88, 0.8, 0.18)),
        "motes": ("Spray", 80, 1.2, "#c8f2ea", "dot"),
        "near": ("SprayNear", 30, 1.9, "#ffb8a0", "dot"),
        "haze": ("Mist", ["#2a6a6a30", "#6a3a3a24", "#3a7a7028"], 0.5),
        "objects": {
            "SettingSun": lambda: body_disc(46, "#6a302c", "#8a4638", "#3a1c1c", bands=2),
            "Gull": lambda: craft_bird("#0e2a2c", 60),
            "Lighthouse": lambda: craft_tower("#142e30", "#2a5a56", "#ffb08a"),
            "Shell": lambda: drift_shell(44, "#4a2a2a", "#7a4a44"),
            "Pebble": lambda: rock_picture(705, 28, "#1e3434", "#2e5050"),
            "FarRidge": lambda: ridge_waves(170, "#123234", "#2a5a58", [(3, 0.08, 0.0), (7, 0.03, 1.3)], foam="#5a9a9050"),
            "NearRidge": lambda: ridge_peaks(707, 120, 5, 0.35, 0.75, "#1f1a1e", "#5a3030"),
            "Ground": lambda: theme_ground("#2a2420", "#120e0c", "#8a6a50", "#3e342c", "pebbles", 708),
            "Palm": lambda: post("palm", "#1e1a16", "#143a30", "#000000"),
        },
    },
    8: {  # Cloud Fortress: mauve twilight over cloud banks, gold banners
        "sky": ((0x0f, 0x12, 0x26), (0x3a, 0x2e, 0x4e), ("#f0c87010", 0.6, 0.7, 0.8, 0.18)),
        "motes": ("Glints", 70, 1.3, "#f8e0a0", "dot"),
        "near": ("Wisps", 30, 2.4, "#d8c8e8", "dot"),
        "haze": ("Veils", ["#8a78a830", "#6a5a8a2c", "#a08aa028"], 0.4),
        "objects": {
            "Fortress": lambda: body_fortress("#2c2644", "#453c66", "#f0c870", "#3e3656"),
            "Moon": lambda: body_disc(28, "#3e3656", "#5a4e76", "#2a2440"),
            "Airship": lambda: craft_blimp("#2c2644", "#4a4068", "#f0c870"),
            "Cloud": lambda: drift_puff(80, "#3a3252", "#4e4670"),
            "Puff": lambda: drift_puff(44, "#3a3252", "#4e4670"),
            "FarRidge": lambda: ridge_clouds(806, 170, "#2e2846", "#443c64", towers="#26203a"),
            "NearRidge": lambda: ridge_clouds(807, 120, "#221e36", "#3a3458"),
            "Ground": lambda: theme_ground("#24203a", "#100e1c", "#a08a50", "#34304e", "tiles", 808),
            "Banner": lambda: post("banner", "#2c2644", "#5a3e3a", "#f0c870"),
        },
    },
    9: {  # Burning Skies: black smoke, orange fire glow, embers
        "sky": ((0x09, 0x05, 0x05), (0x30, 0x0e, 0x07), ("#ff5a1a10", 0.5, 1.0, 1.0, 0.25)),
        "motes": ("Embers", 90, 1.2, "#ff8a3a", "dot"),
        "near": ("EmbersNear", 30, 1.9, "#ffb05a", "spark"),
        "haze": ("Smoke", ["#2a1a1630", "#5a1e0a24", "#1e14102c"], 0.7),
        "objects": {
            "RedSun": lambda: body_disc(50, "#5a160c", "#7a2410", "#2a0a06", rays="#7a241040"),
            "SmokeCloud": lambda: body_cloud("#1e1412", "#2e1e18", width=180, height=90, seed=902),
            "Zeppelin": lambda: craft_blimp("#1e1210", "#3a1e14", "#ff7a2a"),
            "Debris": lambda: drift_ember(50, "#2a1410", "#ff6a2a"),
            "Ember": lambda: drift_ember(26, "#3a1a10", "#ff8a3a"),
            "FarRidge": lambda: ridge_waves(170, "#1c0f0c", "#4a1c0c", [(2, 0.1, 0.7), (5, 0.06, 2.4), (9, 0.03, 0.2)]),
            "NearRidge": lambda: ridge_peaks(907, 120, 6, 0.3, 0.75, "#120a08", "#6a2a0a"),
            "Ground": lambda: theme_ground("#150d0a", "#080404", "#8a3a14", "#a0401a60", "cracks", 908),
            "DeadTree": lambda: post("tree", "#1a0e0a", "#3a1a10", "#ff6a2a"),
        },
    },
    10: {  # The Mother Ship: steel hulls and red running lights
        "sky": ((0x07, 0x08, 0x0b), (0x22, 0x26, 0x2e), ("#ff2a2a0a", 0.5, 0.15, 0.8, 0.12)),
        "motes": ("Beacons", 60, 1.2, "#ff5a5a", "dot"),
        "near": ("Vents", 40, 1.6, "#c8d0dc", "window"),
        "haze": ("Exhaust", ["#3a3e4830", "#4a2a2a24", "#2e323a30"], 0.5),
        "objects": {
            "MotherShip": lambda: body_ship("#1c2028", "#343a46", "#ff4a4a"),
            "Moon": lambda: body_disc(26, "#262a32", "#3a404c", "#16181e"),
            "Carrier": lambda: craft_blimp("#1c2028", "#3a404c", "#ff4a4a"),
            "HullPlate": lambda: drift_panel(64, 36, "#222630", "#3a404c", "#ff4a4a"),
            "Bolt": lambda: drift_gear(26, "#262a32", "#3a404c", teeth=6),
            "FarRidge": lambda: ridge_skyline(1006, 170, "#1a1e26", "#343a46", "#ff4a4a30", antenna="#ff4a4aa0", low=0.3, high=0.7),
            "NearRidge": lambda: ridge_skyline(1007, 120, "#13161c", "#2e3440", "#c8d0dc20", low=0.4, high=0.9),
            "Ground": lambda: theme_ground("#171a20", "#0a0b0e", "#7a2a2a", "#2a2e38", "plates", 1008),
            "Antenna": lambda: post("antenna", "#1e222a", "#3a404c", "#ff4a4a"),
        },
    },
}

# Which template and picture plays each role, per chapter: the object roles in the order large body,
# small body, landmark, large and small drifting object, far ridge, near ridge, ground, post; the
# sprite roles sky, far motes, haze, near motes.
OBJECT_ROLES = ("big", "small", "landmark", "drift_large", "drift_small", "far_ridge", "near_ridge", "ground", "post")
ROLES = {1: {"sprites": {"sky": "Sky", "motes": "Stars", "haze": "Nebula", "near": "StarsNear"},
             "objects": dict(zip(OBJECT_ROLES, ["Ch1Planet", "Ch1Moon", "Ch1Station", "Ch1RockLarge", "Ch1RockSmall",
                                                "Ch1FarRidge", "Ch1NearRidge", "Ch1Ground", "Ch1Mast"]))}}
for _n, _t in THEMES.items():
    ROLES[_n] = {"sprites": {"sky": "Sky", "motes": _t["motes"][0], "haze": _t["haze"][0], "near": _t["near"][0]},
                 "objects": {role: "Ch%d%s" % (_n, name) for role, name in zip(OBJECT_ROLES, _t["objects"])}}


def write_chapter(content, folder, pictures, templates):
    for name, make in pictures.items():
        write_json(os.path.join(content, "Pictures", "Scene", folder, name + ".json"), make())
    for name, pic in templates.items():
        write_json(os.path.join(content, "SceneObject", name + ".json"), {
            "name": name,
            "components": [{"type": "SpriteRenderer", "picture": "Pictures/Scene/%s/%s.json" % (folder, pic)}],
        })


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(value, indent=1) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "content"))
    write_chapter(content, CHAPTER, PICTURES, TEMPLATES)
    pictures, templates = len(PICTURES), len(TEMPLATES)
    for n in THEMES:
        pics = chapter_pictures(n)
        temps = {"Ch%d%s" % (n, name): name for name in THEMES[n]["objects"]}
        write_chapter(content, "Chapter%d" % n, pics, temps)
        pictures, templates = pictures + len(pics), templates + len(temps)
    print("%d pictures, %d templates" % (pictures, templates))


if __name__ == "__main__":
    main()
