"""The scenery ("S_Lay") of a level, for any chapter (1 to 10) and either battle type, in the level
file's own shape. The pictures and templates come from tools/scenery/make_scenery.py, which also says
which of a chapter's templates plays each role (large and small body in the sky, landmark, drifting
objects, ridges, ground strip, posts); every chapter is laid out the same way, so chapter 1's levels
come out as they always did and the others stand on the same ground line.

    import scenery_chapters as sc
    sc.s_lay(3, sc.GROUND, reach=120, layout=2)                       # a ready layout
    sc.ground(3, 120, big=(2.8, 5.4), posts=(6, 24), rocks=sc.along(3, 12, 14, 3, 110))

Layers are listed back to front. Sprite layers name their pictures "SceneTexture/Chapter<n>/<picture>";
object layers place templates "SceneObject/<name>". A parallax factor of 1 keeps a layer on the
screen, 0 keeps it in the world. Air battles hold the camera, so their depth comes from layers drifting
by themselves; ground battles follow the craft to the right, and what scrolls there is placed in
stretches (object layers), as far as the level reaches.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenery"))
import make_scenery  # noqa: E402  (the roles of every chapter's pictures)

AIR, GROUND = 1, 2
G = -2.0  # the ground line: the road's top edge, where walkers stand
PPU = make_scenery.PPU
OBJECT = "SceneObject/"
# Sizes of the pictures, in world units.
SKY_SIZE = ((540 + 60) / PPU, (960 + 80) / PPU)
TILE_SIZE = (540 / PPU, (960 + 80) / PPU)
STRETCH = 540 / PPU  # width of one stretch of ridge or road
CHAPTERS = tuple(sorted(make_scenery.ROLES))


def text(value):
    return "%.2f" % (0.0 if abs(value) < 0.005 else value)


def tran(x, y):
    return {
        "l_Pos": {"x": text(x), "y": text(y), "z": "0.00"},
        "l_Sca": {"x": "1.00", "y": "1.00", "z": "1.00"},
        "l_Rot": {"x": "0.00", "y": "0.00", "z": "0.00"},
    }


def vec(x, y, as_text=True):
    return {"x": text(x), "y": text(y)} if as_text else {"x": x, "y": y}


def roles(chapter):
    if chapter not in make_scenery.ROLES:
        raise ValueError("no scenery for chapter %r" % (chapter,))
    return make_scenery.ROLES[chapter]


def template(chapter, role):
    return roles(chapter)["objects"][role]


def sprite_layer(chapter, name, picture, factor, drift=None, repeat=False, size=None, at=(0, 0)):
    layer = {"C_Na": name, "Cl": "AutoParallaxLayer" if drift else "ParallaxLayer", "Tran": tran(*at),
             "P_Eff": vec(*factor)}
    if drift:
        layer["AP_Eff"] = vec(*drift, as_text=False)
    # A repeating strip is drawn three pictures wide, so its jump by one picture never shows an edge.
    w, h = size
    layer.update({"I_Hor": repeat, "I_Ver": False,
                  "S_Ren": {"R_Add": "SceneTexture/Chapter%d/%s" % (chapter, picture), "D_M": 2 if repeat else 0,
                            "S_Size": vec(3 * w if repeat else w, h)}})
    return layer


def object_layer(name, factor, objects, drift=None):
    layer = {"C_Na": name, "Cl": "AutoObjectParallaxLayer" if drift else "ObjectParallaxLayer", "Tran": tran(0, 0),
             "P_Eff": vec(*factor)}
    if drift:
        layer["AP_Eff"] = vec(*drift, as_text=False)
    listed = {"E_Cou": len(objects)}
    for i, (name_, x, y) in enumerate(objects):
        listed[str(i)] = {"C_Na": "%s_%d" % (name_, i), "Cl": "BaseParallaxLayer", "Tran": tran(x, y),
                          "R_Add": OBJECT + name_}
    layer["LO_List"] = listed
    return layer


def listed(layers):
    out = {"E_Cou": len(layers)}
    for i, layer in enumerate(layers):
        out[str(i)] = layer
    return out


def heavens(chapter):
    # Chapter 1's bodies circle in orbit; the other chapters' hang in their own skies.
    return ("Orbit", "Debris") if chapter == 1 else ("Heavens", "Drift")


def sky_layers(chapter):
    sprites = roles(chapter)["sprites"]
    return [sprite_layer(chapter, "Sky", sprites["sky"], (1, 1), size=SKY_SIZE),
            sprite_layer(chapter, sprites["motes"], sprites["motes"], (1, 1), drift=(-0.08, 0), repeat=True,
                         size=TILE_SIZE)]


def air(chapter, big, small, landmark=None, drifting=()):
    """big, small and landmark are (x, y) on the screen; drifting are (template, x, y) passing by."""
    sprites = roles(chapter)["sprites"]
    bodies, drift = heavens(chapter)
    sky_objects = [(template(chapter, "big"),) + tuple(big), (template(chapter, "small"),) + tuple(small)]
    if landmark:
        sky_objects.append((template(chapter, "landmark"),) + tuple(landmark))
    return listed(sky_layers(chapter) + [
        sprite_layer(chapter, sprites["haze"], sprites["haze"], (1, 1), drift=(-0.18, 0), repeat=True, size=TILE_SIZE),
        sprite_layer(chapter, sprites["near"], sprites["near"], (1, 1), drift=(-0.32, 0), repeat=True, size=TILE_SIZE),
        object_layer(bodies, (1, 1), sky_objects, drift=(-0.02, 0)),
        object_layer(drift, (1, 1), list(drifting), drift=(-0.45, -0.03)),
    ])


def stretches(name, first, last, y, step=STRETCH):
    count = int(math.ceil((last - first) / step)) + 1
    return [(name, first + i * step, y) for i in range(count)]


def ground(chapter, reach, big, posts=(), rocks=()):
    """reach: the furthest x the camera can come to; posts (x) and rocks (template, x) stand by the road."""
    def span(factor):
        # An object layer following the camera by factor is passed by (1 - factor) of its way.
        return -2 * STRETCH, (1 - factor) * reach + 2 * STRETCH

    bodies, _ = heavens(chapter)
    far, near = 0.7, 0.4
    return listed(sky_layers(chapter) + [
        object_layer(bodies, (0.92, 1), [(template(chapter, "big"),) + tuple(big),
                                         (template(chapter, "small"), big[0] - 6, big[1] - 3)]),
        object_layer("FarRidge", (far, 1), stretches(template(chapter, "far_ridge"), *span(far), -2.4)),
        object_layer("NearRidge", (near, 1), stretches(template(chapter, "near_ridge"), *span(near), -2.3) +
                     [(template(chapter, "post"), x, -2.2) for x in posts]),
        # The road's top edge is the ground line at the craft's height.
        object_layer("Road", (0, 0), stretches(template(chapter, "ground"), *span(0), G) +
                     [(t, x, G - 0.5) for t, x in rocks]),
    ])


def along(chapter, seed, count, start, end):
    """Rocks (the chapter's drifting objects, small ones twice as often) lying along the road."""
    small, large = template(chapter, "drift_small"), template(chapter, "drift_large")
    rng = random.Random(seed)
    return [(rng.choice([small, small, large]), round(rng.uniform(start, end), 1)) for _ in range(count)]


def drifting(chapter, seed, count):
    """The chapter's drifting objects spread over an air battle's sky, to pass the screen one by one."""
    small, large = template(chapter, "drift_small"), template(chapter, "drift_large")
    rng = random.Random(seed)
    return [(rng.choice([small, large]), round(rng.uniform(-4, 110), 1), round(rng.uniform(-8, 8), 1))
            for _ in range(count)]


# Ready layouts, so a new level needs only its chapter, battle type and a layout number: where the
# bodies hang (kept clear of the screen's middle, where the fight is) and how the posts are spaced.
AIR_LAYOUTS = [((2.6, 5.6), (-3.4, -6.2), (-2.8, 7.4)), ((-2.4, -5.8), (3.2, 6.6), None),
               ((-2.6, 6.0), (3.0, -6.4), (2.6, -7.6)), ((2.2, -6.0), (-3.0, 6.8), None)]
GROUND_BODIES = [(2.8, 5.4), (-2.2, 6.2), (3.0, 6.0), (-1.8, 5.2)]


def s_lay(chapter, battle, reach=0.0, layout=0):
    """The scenery of a level of this chapter and battle type (AIR or GROUND); reach is how far right
    a ground battle's camera comes. layout picks one of a few arrangements, and seeds the objects."""
    seed = chapter * 100 + layout
    if battle == AIR:
        big, small, landmark = AIR_LAYOUTS[layout % len(AIR_LAYOUTS)]
        return air(chapter, big, small, landmark, drifting(chapter, seed, 12 + 2 * (layout % 3)))
    if battle != GROUND:
        raise ValueError("battle type must be AIR or GROUND, not %r" % (battle,))
    gap = 17 + layout % 4
    posts = tuple(range(5 + layout % 5, int(max(reach, 20) * 0.6) + 1, gap))
    end = max(reach - 5, 20)
    return ground(chapter, reach, GROUND_BODIES[layout % len(GROUND_BODIES)], posts,
                  along(chapter, seed, int(end / 8) + 1, 3, end))
