#!/usr/bin/env python3
"""Writes the battle's visual effects: the effect object templates (content/Effect/<Name>.json),
the small vector pictures they draw (content/Pictures/Effect/fx_*.json) and the rows of
content/Config/EffectTemplate.json. One place describes each effect, so the three stay in step.

    python3 tools/effects/make_effects.py [content dir]

World units are reference pixels / 100. Player-side effects are cool (cyan, blue, white), enemy-side
ones warm (orange, red, magenta); everything is short and pooled, looping auras live until their
owner removes them (duration 0).
"""
import json
import math
import os
import sys

# Placement (the table's HierachyType).
ROOT, SKELETON_ROOT, BONE, ROOT_POSITION, SKELETON_ROOT_POSITION, COLLIDER_HIT = 1, 2, 3, 4, 5, 6
EFFECT_ORDER = 40  # above the actors (roles draw at 10-20)

# ---------------------------------------------------------------------------------------------
# Pictures: white or lightly tinted shapes, so that emitters and sprites tint them per effect.


def soft_dot(size=32):
    shapes = []
    steps = 6
    for i in range(steps):
        r = size / 2 * (1 - i / steps)
        alpha = int(40 + 215 * (i + 1) / steps)
        shapes.append({"type": "circle", "cx": size / 2, "cy": size / 2, "r": round(r, 2), "fill": "#ffffff%02x" % alpha})
    return {"width": size, "height": size, "shapes": shapes}


def star(points, size, inner, fill, outline=None, outline_width=0):
    c = size / 2
    pts = []
    for i in range(points * 2):
        r = (c - outline_width) if i % 2 == 0 else (c - outline_width) * inner
        a = math.pi * i / points - math.pi / 2
        pts.append([round(c + r * math.cos(a), 2), round(c + r * math.sin(a), 2)])
    shape = {"type": "polygon", "points": pts, "fill": fill}
    if outline:
        shape.update({"outline": outline, "outlineWidth": outline_width})
    return shape


def ring(size=128, width=10):
    c = size / 2
    return {"width": size, "height": size, "shapes": [
        {"type": "circle", "cx": c, "cy": c, "r": c - width, "outline": "#ffffff", "outlineWidth": width},
        {"type": "circle", "cx": c, "cy": c, "r": c - width * 2.2, "outline": "#ffffff55", "outlineWidth": width / 2},
    ]}


def spark(size=64):
    return {"width": size, "height": size, "shapes": [
        {"type": "circle", "cx": size / 2, "cy": size / 2, "r": size * 0.18, "fill": "#ffffff88"},
        star(4, size, 0.22, "#ffffff"),
    ]}


def bubble(size=220):
    c = size / 2
    return {"width": size, "height": size, "shapes": [
        {"type": "circle", "cx": c, "cy": c, "r": c - 6, "fill": "#7fe8ff30", "outline": "#bff6ffd0", "outlineWidth": 6},
        {"type": "ellipse", "cx": c * 0.7, "cy": c * 0.62, "rx": c * 0.28, "ry": c * 0.14, "fill": "#ffffff70"},
    ]}


def reticle(size=140):
    c = size / 2
    shapes = [
        {"type": "circle", "cx": c, "cy": c, "r": c - 14, "outline": "#3a0608", "outlineWidth": 14},
        {"type": "circle", "cx": c, "cy": c, "r": c - 14, "outline": "#ff3b30", "outlineWidth": 7},
        {"type": "circle", "cx": c, "cy": c, "r": 9, "fill": "#ffe14d", "outline": "#3a0608", "outlineWidth": 4},
    ]
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        inner, outer = c * 0.45, c - 2
        line = [[round(c + inner * math.cos(a), 2), round(c + inner * math.sin(a), 2)],
                [round(c + outer * math.cos(a), 2), round(c + outer * math.sin(a), 2)]]
        shapes.append({"type": "line", "points": line, "width": 14, "fill": "#3a0608"})
        shapes.append({"type": "line", "points": line, "width": 7, "fill": "#ff3b30"})
    return {"width": size, "height": size, "shapes": shapes}


def stun_star(size=48):
    return {"width": size, "height": size, "shapes": [star(5, size, 0.45, "#ffe14d", "#5a3a00", 4)]}


def swirl(size=96):
    c = size / 2
    pts = []
    for i in range(60):
        t = i / 59
        a = t * math.pi * 3.2
        r = 6 + t * (c - 10)
        pts.append([round(c + r * math.cos(a), 2), round(c + r * math.sin(a), 2)])
    return {"width": size, "height": size, "shapes": [
        {"type": "polyline", "points": pts, "width": 10, "fill": "#3d0a33"},
        {"type": "polyline", "points": pts, "width": 5, "fill": "#ff5bd6"},
    ]}


def feather(size=40):
    return {"width": size, "height": size, "shapes": [
        {"type": "ellipse", "cx": 20, "cy": 20, "rx": 8, "ry": 17, "fill": "#ffffff", "outline": "#c9c2b8", "outlineWidth": 2},
        {"type": "line", "points": [[20, 4], [20, 37]], "width": 2, "fill": "#c9c2b8"},
    ]}


def streak(width=96, height=16):
    return {"width": width, "height": height, "shapes": [
        {"type": "roundRect", "x": 0, "y": 4, "w": width, "h": height - 8, "radius": 4, "fill": "#ffffff60"},
        {"type": "roundRect", "x": width * 0.3, "y": 5, "w": width * 0.7, "h": height - 10, "radius": 3, "fill": "#ffffff"},
    ]}


def portal(width=200, height=90):
    return {"width": width, "height": height, "shapes": [
        {"type": "ellipse", "cx": width / 2, "cy": height / 2, "rx": width / 2 - 8, "ry": height / 2 - 8,
         "fill": "#3d0a3390", "outline": "#ff5bd6", "outlineWidth": 8},
        {"type": "ellipse", "cx": width / 2, "cy": height / 2, "rx": width / 2 - 30, "ry": height / 2 - 22,
         "outline": "#ffb3ee", "outlineWidth": 4},
    ]}


PICTURES = {
    "fx_dot": soft_dot(),
    "fx_ring": ring(),
    "fx_spark": spark(),
    "fx_bubble": bubble(),
    "fx_reticle": reticle(),
    "fx_star": stun_star(),
    "fx_swirl": swirl(),
    "fx_feather": feather(),
    "fx_streak": streak(),
    "fx_portal": portal(),
}

# ---------------------------------------------------------------------------------------------
# Parts of a template.

COOL = {"cyan": [0.45, 0.95, 1, 1], "blue": [0.3, 0.55, 1, 0], "white": [1, 1, 1, 1], "pale": [0.75, 0.95, 1, 1]}
WARM = {"yellow": [1, 0.92, 0.4, 1], "orange": [1, 0.55, 0.15, 1], "red": [0.9, 0.15, 0.1, 0],
        "magenta": [1, 0.36, 0.84, 1]}


def fade(color, alpha=0):
    return color[:3] + [alpha]


def emitter(name, burst=0, rate=0, lifetime=0.4, speed=3, spread=360, start=COOL["white"], end=None,
            size=(0.2, 0.05), gravity=(0, 0), looping=False, picture="fx_dot", position=(0, 0), rotation=0,
            order=EFFECT_ORDER + 1, max_particles=None, duration=None):
    count = max_particles or max(8, burst + int(math.ceil(rate * lifetime)) + 2)
    component = {"type": "ParticleEmitter", "sortingOrder": order, "picture": "Pictures/Effect/" + picture + ".json",
                 "burst": burst, "rate": rate, "lifetime": lifetime, "speed": speed, "spreadAngle": spread,
                 "gravity": list(gravity), "startColor": start, "endColor": end or fade(start),
                 "startSize": size[0], "endSize": size[1], "playOnEnable": True, "looping": looping,
                 "maxParticles": count}
    child = {"name": name, "components": [component]}
    if position != (0, 0):
        child["position"] = [position[0], position[1], 0]
    if rotation:
        child["rotation"] = [0, 0, rotation]
    return child


def sprite(name, picture, color=(1, 1, 1, 1), clip=None, position=(0, 0), order=EFFECT_ORDER, scale=None,
           children=None):
    components = [{"type": "SpriteRenderer", "picture": "Pictures/Effect/" + picture + ".json", "color": list(color),
                   "sortingOrder": order}]
    child = {"name": name, "components": components}
    if clip:
        components.append({"type": "ClipAnimator", "controller": {"defaultState": "Play", "clips": [clip]}})
    if position != (0, 0):
        child["position"] = [position[0], position[1], 0]
    if scale:
        child["scale"] = [scale, scale, 1]
    if children:
        child["children"] = children
    return child


def keys(*pairs):
    return [[round(t, 3), round(v, 3)] for t, v in pairs]


def pop_clip(length, scale_from, scale_to, alpha_from=1.0, alpha_to=0.0, loop=False, spin=0):
    curves = [
        {"path": "", "property": "localScale.x", "keys": keys((0, scale_from), (length, scale_to))},
        {"path": "", "property": "localScale.y", "keys": keys((0, scale_from), (length, scale_to))},
        {"path": "", "property": "spriteAlpha", "keys": keys((0, alpha_from), (length, alpha_to))},
    ]
    if spin:
        curves.append({"path": "", "property": "rotation.z", "keys": keys((0, 0), (length, spin))})
    return {"name": "Play", "length": length, "loop": loop, "curves": curves}


def pulse_clip(period, low, high, alpha_low=1.0, alpha_high=1.0, spin=0):
    half = period / 2
    curves = [
        {"path": "", "property": "localScale.x", "keys": keys((0, low), (half, high), (period, low))},
        {"path": "", "property": "localScale.y", "keys": keys((0, low), (half, high), (period, low))},
        {"path": "", "property": "spriteAlpha", "keys": keys((0, alpha_low), (half, alpha_high), (period, alpha_low))},
    ]
    if spin:
        curves.append({"path": "", "property": "rotation.z", "keys": keys((0, 0), (period, spin))})
    return {"name": "Play", "length": period, "loop": True, "curves": curves}


def gust_clip(length, y, delay):
    # A streak that sweeps sideways across the role and thins out.
    return {"name": "Play", "length": length, "loop": False, "curves": [
        {"path": "", "property": "localPosition.x", "keys": keys((0, -0.9), (delay, -0.9), (length, 1.1))},
        {"path": "", "property": "localPosition.y", "keys": keys((0, y), (length, y))},
        {"path": "", "property": "spriteAlpha", "keys": keys((0, 0), (delay + 0.05, 1), (length, 0))},
    ]}


def spin_clip(period, degrees=360):
    return {"name": "Play", "length": period, "loop": True,
            "curves": [{"path": "", "property": "rotation.z", "keys": keys((0, 0), (period, degrees))}]}


# ---------------------------------------------------------------------------------------------
# The effects: id, template name, duration (ms), placement, offset, the template's children.


def hit_spark(core, tint):
    return [
        sprite("Flash", "fx_spark", tint, pop_clip(0.16, 0.5, 1.1)),
        emitter("Sparks", burst=10, lifetime=0.25, speed=4.5, start=core, end=fade(tint), size=(0.16, 0.04)),
    ]


def death_burst(scale, core, tint, rim):
    # Two rings of debris at different speeds fill the burst; the smoke sits under the flash.
    return [
        emitter("Smoke", burst=int(6 * scale), lifetime=0.6, speed=0.8 * scale, start=[0.55, 0.4, 0.35, 0.45],
                end=[0.3, 0.2, 0.2, 0], size=(0.3 * scale, 0.7 * scale), gravity=(0, 1.0), order=EFFECT_ORDER - 1),
        sprite("Flash", "fx_dot", [1, 1, 0.85, 1], pop_clip(0.2, 1.0 * scale, 2.4 * scale), scale=scale),
        sprite("Ring", "fx_ring", tint, pop_clip(0.4, 0.4 * scale, 1.8 * scale)),
        emitter("Debris", burst=int(18 * scale), lifetime=0.5, speed=5.5 * scale, start=core, end=fade(rim),
                size=(0.26 * scale, 0.05)),
        emitter("Chunks", burst=int(10 * scale), lifetime=0.45, speed=2.5 * scale, start=tint, end=fade(rim),
                size=(0.32 * scale, 0.08)),
    ]


def muzzle(core, tint):
    return [
        sprite("Flash", "fx_spark", tint, pop_clip(0.12, 0.45, 0.8, 1.0, 0.0)),
        emitter("Sparks", burst=5, lifetime=0.12, speed=3, spread=40, start=core, end=fade(tint), size=(0.1, 0.03)),
    ]


EFFECTS = [
    (9001, "HitSparkCool", 300, ROOT_POSITION, (0, 0), hit_spark(COOL["white"], COOL["cyan"])),
    (9002, "HitSparkWarm", 300, ROOT_POSITION, (0, 0), hit_spark(WARM["yellow"], WARM["orange"])),
    (9003, "EnemyDeathBurst", 600, ROOT_POSITION, (0, 0),
     death_burst(1.0, WARM["yellow"], WARM["orange"], WARM["red"])),
    (9004, "BigDeathBurst", 800, ROOT_POSITION, (0, 0),
     death_burst(2.0, WARM["yellow"], WARM["orange"], WARM["red"])),
    (9005, "MuzzleFlashCool", 150, ROOT, (0, 0.75), muzzle(COOL["white"], COOL["cyan"])),
    (9006, "MuzzleFlashWarm", 150, ROOT, (0, -0.6), muzzle(WARM["yellow"], WARM["orange"])),
    (9007, "ShieldAura", 0, ROOT, (0, 0), [
        sprite("Bubble", "fx_bubble", [1, 1, 1, 0.9], pulse_clip(1.2, 1.0, 1.06, 0.75, 1.0)),
        emitter("Glints", burst=2, rate=6, lifetime=0.6, speed=0.6, start=COOL["pale"], size=(0.1, 0.02), looping=True),
    ]),
    (9008, "HealGlow", 800, ROOT, (0, 0), [
        sprite("Ring", "fx_ring", [0.5, 1, 0.75, 1], pop_clip(0.5, 0.6, 1.6)),
        emitter("Motes", rate=30, lifetime=0.6, speed=1.6, spread=70, start=[0.6, 1, 0.8, 1],
                end=[0.4, 1, 0.9, 0], size=(0.16, 0.05), gravity=(0, 1.5)),
    ]),
    (9009, "ReviveRing", 800, ROOT, (0, 0), [
        sprite("Ring", "fx_ring", COOL["pale"], pop_clip(0.6, 0.4, 2.6)),
        sprite("Flash", "fx_dot", COOL["white"], pop_clip(0.3, 1.5, 3.5)),
        emitter("Sparks", burst=30, lifetime=0.6, speed=5, start=COOL["white"], end=COOL["blue"], size=(0.18, 0.04)),
    ]),
    (9010, "StunStars", 0, ROOT, (0, 0.8), [
        {"name": "Orbit", "components": [{"type": "ClipAnimator",
                                          "controller": {"defaultState": "Play", "clips": [spin_clip(1.0)]}}],
         "children": [sprite("Star%d" % i, "fx_star", position=(round(0.32 * math.cos(2 * math.pi * i / 3), 3),
                                                               round(0.12 * math.sin(2 * math.pi * i / 3), 3)))
                      for i in range(3)]},
    ]),
    (9011, "Burning", 0, ROOT, (0, 0), [
        emitter("Flames", burst=6, rate=22, lifetime=0.5, speed=0.9, spread=60, start=WARM["yellow"], end=WARM["red"],
                size=(0.34, 0.06), gravity=(0, 2.0), looping=True),
        emitter("Embers", rate=6, lifetime=0.7, speed=1.5, spread=90, start=WARM["orange"], size=(0.08, 0.02),
                gravity=(0, 1.0), looping=True),
    ]),
    (9012, "Explosion", 600, ROOT_POSITION, (0, 0), [
        sprite("Flash", "fx_dot", WARM["yellow"], pop_clip(0.22, 1.5, 4.0), scale=1.5),
        sprite("Ring", "fx_ring", WARM["orange"], pop_clip(0.35, 0.5, 2.4)),
        emitter("Fire", burst=36, lifetime=0.45, speed=6, start=WARM["yellow"], end=WARM["red"], size=(0.4, 0.08)),
        emitter("Smoke", burst=12, lifetime=0.6, speed=1.5, start=[0.3, 0.18, 0.15, 0.8], end=[0.15, 0.1, 0.1, 0],
                size=(0.4, 0.9), gravity=(0, 1.2), order=EFFECT_ORDER - 1),
    ]),
    (9013, "TargetMarker", 0, COLLIDER_HIT, (0, 0), [
        sprite("Reticle", "fx_reticle", clip=pulse_clip(0.8, 0.9, 1.1, 0.8, 1.0, spin=90)),
    ]),
    (9014, "ConfusedSwirl", 0, ROOT, (0, 0.8), [
        sprite("Swirl", "fx_swirl", clip=pulse_clip(0.9, 0.9, 1.05, 1.0, 1.0, spin=-360)),
    ]),
    (9015, "EnhancedAura", 0, ROOT, (0, 0), [
        sprite("Ring", "fx_ring", [0.35, 0.6, 1, 1], pulse_clip(0.8, 1.3, 1.45, 0.5, 0.9)),
        emitter("Sparks", burst=3, rate=10, lifetime=0.5, speed=1.2, spread=50, start=COOL["cyan"], end=COOL["blue"],
                size=(0.12, 0.03), gravity=(0, 1.5), looping=True),
    ]),
    (9016, "ChickenPuff", 500, ROOT_POSITION, (0, 0), [
        sprite("Puff", "fx_dot", [1, 1, 1, 1], pop_clip(0.3, 1.2, 2.8), scale=1.2),
        emitter("Feathers", burst=14, lifetime=0.5, speed=2.5, picture="fx_feather", start=[1, 1, 1, 1],
                end=[1, 1, 1, 0], size=(0.3, 0.22), gravity=(0, -3.0)),
    ]),
    (9017, "SummonPortal", 600, ROOT_POSITION, (0, 0), [
        sprite("Portal", "fx_portal", clip=pop_clip(0.6, 0.2, 1.3, 1.0, 0.0)),
        emitter("Motes", burst=16, lifetime=0.5, speed=1.8, spread=50, start=WARM["magenta"],
                end=[0.6, 0.1, 0.5, 0], size=(0.16, 0.04), gravity=(0, 2.0)),
    ]),
    (9018, "SkillCastFlash", 400, ROOT, (0, 0), [
        sprite("Ring", "fx_ring", COOL["pale"], pop_clip(0.35, 0.5, 2.2)),
        emitter("Sparks", burst=20, lifetime=0.35, speed=5, start=COOL["white"], end=COOL["blue"], size=(0.16, 0.04)),
    ]),
    (9019, "BlowAwayGust", 500, ROOT, (0, 0), [
        sprite("Streak%d" % i, "fx_streak", [1, 1, 1, 1], gust_clip(0.4, y, i * 0.05), position=(0, y))
        for i, y in enumerate((0.35, 0.0, -0.35))
    ]),
    (9020, "InvisibleShimmer", 0, ROOT, (0, 0), [
        emitter("Shimmer", burst=4, rate=5, lifetime=0.8, speed=0.3, start=[1, 1, 1, 0.35], end=[1, 1, 1, 0],
                size=(0.2, 0.05), looping=True),
    ]),
]


def template(name, children):
    return {"name": name, "components": [{"type": "EffectObject"}], "children": children}


def row(effect_id, name, duration, placement, offset):
    return {"ID": effect_id, "AssetAddress": "Effect/" + name, "Duration": duration, "HierachyType": placement,
            "PositionOffset": "%g,%g" % offset if offset != (0, 0) else "", "RotationOffset": 0,
            "FollowBoneName": ""}


def compact(value, indent=0):
    """JSON with one field per line, but lists of numbers and small objects on one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= 100 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = ['%s"%s": %s' % (pad, k, compact(v, indent + 2)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + compact(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(compact(value) + "\n")


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    for name, picture in PICTURES.items():
        write_json(os.path.join(content, "Pictures", "Effect", name + ".json"), picture)
    rows = []
    for effect_id, name, duration, placement, offset, children in EFFECTS:
        write_json(os.path.join(content, "Effect", name + ".json"), template(name, children))
        rows.append(row(effect_id, name, duration, placement, offset))
    write_json(os.path.join(content, "Config", "EffectTemplate.json"), rows)


if __name__ == "__main__":
    main()
