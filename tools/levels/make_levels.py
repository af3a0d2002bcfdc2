#!/usr/bin/env python3
"""Writes content/LevelData/<id>.json for the levels described below, in the level file's own
shape and key order: the scenery ("S_Lay", from the chapter's scenery below; its pictures and
templates come from tools/scenery/make_scenery.py) and the battle layer ("B_Lay").

    python3 tools/levels/make_levels.py [content dir]
"""
import json
import math
import os
import random
import sys

COIN, DIAMOND = 1001, 1002
AIR, GROUND = 1, 2
G = -2.0  # walkers stand at the player's height on the ground

# Enemy ids (content/Config/EnemyTemplate.json).
DRONE, WASP, WHIRL, GUNSHIP = 1101, 1102, 1103, 1104
CRAWLER, ROLLER = 1201, 1202
RUNNER = 1301
SWARM = 1401
DEPOT, SILO = 1601, 1602
TRAINEE = 1701
CRANE, TUG = 1903, 1906


def text(value):
    return "%.2f" % (0.0 if abs(value) < 0.005 else value)


def tran(x, y):
    return {
        "l_Pos": {"x": text(x), "y": text(y), "z": "0.00"},
        "l_Sca": {"x": "1.00", "y": "1.00", "z": "1.00"},
        "l_Rot": {"x": "0.00", "y": "0.00", "z": "0.00"},
    }


def loot(*entries):
    out = {"E_Cou": len(entries)}
    for i, (kind, amount) in enumerate(entries):
        out[str(i)] = {"L_Def": kind, "L_Amo": amount}
    return out


def coins(n):
    return (COIN, n)


def diamonds(n):
    return (DIAMOND, n)


def ring(angle, radius=10.0):
    """A point on a circle round the air battle's centre, angle in degrees."""
    a = math.radians(angle)
    return radius * math.cos(a), radius * math.sin(a)


class Spawn:
    def __init__(self, enemy, x, y, delay, *drops):
        self.enemy, self.x, self.y, self.delay, self.drops = enemy, x, y, delay, drops


def S(enemy, pos, delay, *drops):
    return Spawn(enemy, pos[0], pos[1], delay, *drops)


def spawn_json(guid, s):
    return {"S_GUID": guid, "Tran": tran(s.x, s.y), "SE_ID": s.enemy, "S_De": s.delay, "L_Prop": loot(*s.drops)}


def spawn_list(prefix, spawns):
    return {str(i): spawn_json("%s_%d" % (prefix, i), s) for i, s in enumerate(spawns)}


class Level:
    def __init__(self, level_id, battle_type):
        self.id, self.battle_type, self.waves = level_id, battle_type, []
        self._standard = 0
        self._backup = 0

    def _next(self):
        self._standard += 1
        return self._standard

    def air(self, delay, spawns, end=False):
        idx = self._next()
        wave = {"Idx": idx, "I_EW": int(end), "W_Ty": 1, "S_De": delay, "E_Cou": len(spawns)}
        if spawns:
            wave["S_Da"] = spawn_list("%d_w%d" % (self.id, idx), spawns)
        self.waves.append(wave)

    def ground(self, trigger_x, spawns, end=False):
        idx = self._next()
        wave = {"Idx": idx, "W_Ty": 2, "I_EW": int(end), "E_Cou": len(spawns)}
        if spawns:
            wave["S_Da"] = spawn_list("%d_w%d" % (self.id, idx), spawns)
        wave["W_Tri"] = {"Tran": tran(trigger_x, 0)}
        self.waves.append(wave)

    def building(self, house, spawns):
        idx = self._next()
        wave = {"Idx": idx, "W_Ty": 4, "B_S": spawn_json("%d_w%d_building" % (self.id, idx), house),
                "E_Cou": len(spawns)}
        if spawns:
            wave["S_Da"] = spawn_list("%d_w%d" % (self.id, idx), spawns)
        self.waves.append(wave)

    def backup(self, delay, spawns):
        self._backup += 1
        idx = self._backup
        wave = {"Idx": idx, "W_Ty": 3, "S_De": delay, "E_Cou": len(spawns)}
        if spawns:
            wave["S_Da"] = spawn_list("%d_backup%d" % (self.id, idx), spawns)
        self.waves.append(wave)

    def battle_layer(self):
        out = {"B_Ty": self.battle_type, "E_Cou": len(self.waves)}
        for i, wave in enumerate(self.waves):
            out[str(i)] = wave
        return out


def ahead(x, *points):
    """Spawns placed relative to a trigger: (enemy, dx, y, delay, drops...)."""
    return [Spawn(e, x + dx, y, d, *drops) for (e, dx, y, d, *drops) in points]


# ---------------------------------------------------------------------------------------------
# Chapter 1. Air levels play their waves in order round the craft; ground levels run from x 0 to
# the level's finish point (LevelTemplate.FinishPointPosition), where the end wave waits.


def level_1001():
    # First contact: slow targets to learn aiming, then the drones, one escort of swingers, a
    # supply runner to chase, and a closing ring of drones.
    lv = Level(1001, AIR)
    lv.air(1.0, [S(TRAINEE, (10, 0), 0, coins(2)), S(TRAINEE, (10, 2.5), 3, coins(2)),
                 S(TRAINEE, (-10, -2.5), 6, coins(2))])
    lv.air(1.5, [S(DRONE, (10, 1), 0, coins(2)), S(DRONE, (-10, -1), 1, coins(2)),
                 S(DRONE, (10, -3), 2, coins(2)), S(DRONE, (-10, 3), 3, coins(2)),
                 S(DRONE, ring(90), 4, coins(2))])
    lv.air(2.0, [S(DRONE, ring(110), 0, coins(2)), S(DRONE, ring(290), 0.5, coins(2)),
                 S(DRONE, ring(70), 2, coins(2)), S(DRONE, ring(250), 2.5, coins(2)),
                 S(WASP, (10, 3), 4, coins(3)), S(WASP, (-10, -3), 5, coins(3))])
    lv.air(3.0, [S(RUNNER, (-12, 3), 0, coins(10))])
    lv.air(2.0, [S(DRONE, ring(a), 0.5 * i, coins(3)) for i, a in enumerate(range(0, 360, 45))] +
           [S(WASP, (10, -2), 4, coins(3)), S(WASP, (-10, 2), 5, coins(3)),
            S(DRONE, ring(20), 6, coins(3), diamonds(1)), S(DRONE, ring(200), 6, coins(3))], end=True)
    return lv


def level_1002():
    # Touchdown: the first ground run. Walkers and drones, reinforcements when the player stalls,
    # a depot with its guards, a quiet stretch with a runner, then the big wave at the finish.
    lv = Level(1002, GROUND)
    lv.ground(0, ahead(0, (CRAWLER, 11, G, 0, coins(2)), (CRAWLER, 13, G, 1.5, coins(2)),
                       (DRONE, 11, 3, 2, coins(2)), (CRAWLER, 12, G, 3, coins(2)), (DRONE, 12, 4, 4, coins(2))))
    lv.backup(4.0, [Spawn(DRONE, 10, 3.5, 0), Spawn(CRAWLER, 11, G, 1.5)])
    lv.ground(16, ahead(16, (CRAWLER, 10, G, 0, coins(2)), (CRAWLER, 12, G, 1, coins(2)),
                        (DRONE, 9, 4, 1.5, coins(2)), (CRAWLER, 14, G, 2.5, coins(2)),
                        (DRONE, 11, 2, 3, coins(2)), (CRAWLER, 11, G, 4, coins(2)), (WASP, 12, 3, 5, coins(3))))
    lv.building(Spawn(DEPOT, 36, G, 0, coins(20)),
                ahead(36, (CRAWLER, 1.5, G, 0, coins(2)), (CRAWLER, -1, G, 1.5, coins(2)),
                      (DRONE, 0, 6, 2, coins(2)), (CRAWLER, 2, G, 3, coins(2)), (DRONE, -2, 6, 4, coins(2))))
    lv.ground(48, ahead(48, (RUNNER, 12, G, 0, coins(10)), (DRONE, 9, 3, 2, coins(2)), (DRONE, 10, 1, 3, coins(2))))
    lv.ground(75, ahead(75, (CRAWLER, 9, G, 0, coins(3)), (CRAWLER, 11, G, 1, coins(3)),
                        (DRONE, 9, 4, 1, coins(3)), (CRAWLER, 10, G, 2, coins(3)),
                        (DRONE, 10, 2, 2.5, coins(3)), (CRAWLER, 13, G, 3, coins(3)),
                        (ROLLER, 15, G, 3.5, coins(8)), (DRONE, -9, 3, 4, coins(3)),
                        (CRAWLER, 8, G, 5, coins(3)), (DRONE, 11, 3.5, 5.5, coins(3), diamonds(1)),
                        (CRAWLER, 12, G, 6, coins(3))), end=True)
    return lv


def level_1003():
    # Crane yard: rollers join the walkers, the first mite swarm, a depot and a silo on the way,
    # and the crane waiting past the finish point with two walkers on guard.
    lv = Level(1003, GROUND)
    lv.ground(0, ahead(0, (CRAWLER, 11, G, 0, coins(2)), (DRONE, 10, 3, 1, coins(2)),
                       (CRAWLER, 13, G, 2, coins(2)), (WASP, 12, 3, 3, coins(3)),
                       (CRAWLER, 12, G, 4, coins(2)), (DRONE, 11, 4, 5, coins(2))))
    lv.backup(4.0, [Spawn(DRONE, 10, 3.5, 0), Spawn(CRAWLER, 11, G, 1.5)])
    lv.ground(14, ahead(14, (CRAWLER, 10, G, 0, coins(2)), (CRAWLER, 12, G, 1, coins(2)),
                        (ROLLER, 14, G, 2, coins(8)), (DRONE, 9, 4, 2.5, coins(2)),
                        (CRAWLER, 11, G, 3.5, coins(2)), (DRONE, 10, 2, 4.5, coins(2)),
                        (CRAWLER, 13, G, 5, coins(2))))
    lv.building(Spawn(DEPOT, 28, G, 0, coins(20)),
                ahead(28, (CRAWLER, 1.5, G, 0, coins(2)), (DRONE, 0, 6, 1, coins(2)),
                      (CRAWLER, -1.5, G, 2, coins(2)), (CRAWLER, 2, G, 3, coins(2)), (DRONE, 1, 6, 4, coins(2))))
    lv.ground(38, ahead(38, (SWARM, 11, 3, 0, coins(6)), (CRAWLER, 10, G, 1.5, coins(2)),
                        (CRAWLER, 12, G, 3, coins(2)), (WASP, 11, 2, 4, coins(3)), (CRAWLER, 11, G, 5, coins(2))))
    lv.building(Spawn(SILO, 52, G, 0, coins(30)),
                ahead(52, (ROLLER, 3, G, 0, coins(8)), (WASP, 0, 6, 1.5, coins(3)),
                      (CRAWLER, -1.5, G, 2.5, coins(2)), (WASP, 2, 6, 3.5, coins(3)), (CRAWLER, 2, G, 4.5, coins(2))))
    lv.ground(62, ahead(62, (RUNNER, 12, G, 0, coins(12)), (DRONE, 9, 3, 2, coins(2)), (DRONE, 10, 1.5, 3.5, coins(2))))
    lv.ground(80, ahead(80, (CRANE, 6, -1.5, 0, coins(60), diamonds(3)), (CRAWLER, 10, G, 1.5, coins(3)),
                        (CRAWLER, 11, G, 3, coins(3))), end=True)
    return lv


def level_1004():
    # Swarm skies: back in the air with the spiralling whirls, mite swarms and the first gunships;
    # two runners cross the sky before the last push.
    lv = Level(1004, AIR)
    lv.air(1.0, [S(DRONE, ring(0), 0, coins(2)), S(DRONE, ring(180), 0.5, coins(2)),
                 S(WASP, (10, 3), 1.5, coins(3)), S(DRONE, ring(60), 2.5, coins(2)),
                 S(DRONE, ring(240), 3, coins(2)), S(WASP, (-10, -3), 4, coins(3))])
    lv.air(1.5, [S(WHIRL, (10, 2), 0, coins(3)), S(WHIRL, (-10, -2), 2, coins(3)),
                 S(DRONE, ring(100), 3, coins(2)), S(WHIRL, ring(90), 4, coins(3)), S(DRONE, ring(280), 5, coins(2))])
    lv.air(1.5, [S(SWARM, (10, 2), 0, coins(6)), S(DRONE, (-10, 1), 2, coins(2)),
                 S(DRONE, (-10, -2), 3, coins(2)), S(DRONE, ring(250), 4, coins(2))])
    lv.air(3.0, [S(RUNNER, (-12, -3), 0, coins(10)), S(RUNNER, (12, 3), 2.5, coins(10))])
    lv.air(2.0, [S(GUNSHIP, (10, 4), 0, coins(8)), S(WASP, (-10, 3), 1, coins(3)),
                 S(GUNSHIP, (-10, -4), 2.5, coins(8)), S(WASP, (10, -3), 3.5, coins(3)),
                 S(DRONE, ring(90), 4, coins(2)), S(WASP, (10, 0), 5, coins(3)), S(DRONE, ring(270), 5.5, coins(2))])
    lv.air(2.0, [S(SWARM, (10, 0), 0, coins(6)), S(DRONE, ring(135), 1, coins(3)),
                 S(WHIRL, ring(45), 2, coins(3)), S(DRONE, ring(225), 2.5, coins(3)),
                 S(SWARM, (-10, 0), 4, coins(6)), S(DRONE, ring(315), 4.5, coins(3)),
                 S(WHIRL, ring(200), 5, coins(3)), S(GUNSHIP, (10, 4), 6, coins(8), diamonds(1)),
                 S(DRONE, ring(90), 7, coins(3)), S(DRONE, ring(270), 7.5, coins(3))], end=True)
    return lv


def level_1005():
    # Dockside run: the longest ground stretch before the tug, three buildings to break, swarms
    # and rollers mixed in, and the biggest wave of the chapter at the finish.
    lv = Level(1005, GROUND)
    lv.ground(0, ahead(0, (CRAWLER, 11, G, 0, coins(2)), (DRONE, 10, 3, 1, coins(2)),
                       (CRAWLER, 13, G, 2, coins(2)), (WASP, 12, 3, 3, coins(3)),
                       (CRAWLER, 12, G, 4, coins(2)), (DRONE, 11, 4, 5, coins(2))))
    lv.backup(3.5, [Spawn(DRONE, 10, 3.5, 0), Spawn(CRAWLER, 11, G, 1.5), Spawn(WASP, 10, 2, 3)])
    lv.ground(14, ahead(14, (ROLLER, 13, G, 0, coins(8)), (CRAWLER, 10, G, 1, coins(2)),
                        (WHIRL, 10, 3, 2, coins(3)), (CRAWLER, 12, G, 2.5, coins(2)),
                        (DRONE, 9, 4, 3.5, coins(2)), (CRAWLER, 11, G, 4.5, coins(2)), (DRONE, 10, 2, 5.5, coins(2))))
    lv.building(Spawn(DEPOT, 26, G, 0, coins(20)),
                ahead(26, (CRAWLER, 1.5, G, 0, coins(2)), (DRONE, 0, 6, 1, coins(2)),
                      (CRAWLER, -1.5, G, 2, coins(2)), (CRAWLER, 2, G, 3, coins(2)), (DRONE, 1, 6, 4, coins(2))))
    lv.ground(36, ahead(36, (SWARM, 11, 3, 0, coins(6)), (CRAWLER, 10, G, 1, coins(2)),
                        (ROLLER, 14, G, 2, coins(8)), (CRAWLER, 12, G, 3, coins(2)), (CRAWLER, 11, G, 4.5, coins(2))))
    lv.building(Spawn(SILO, 48, G, 0, coins(30)),
                ahead(48, (ROLLER, 3, G, 0, coins(8)), (WASP, 0, 6, 1.5, coins(3)),
                      (CRAWLER, -1.5, G, 2.5, coins(2)), (WASP, 2, 6, 3.5, coins(3)), (CRAWLER, 2, G, 4.5, coins(2))))
    lv.ground(58, ahead(58, (RUNNER, 12, G, 0, coins(12)), (DRONE, 9, 3, 2, coins(2)), (DRONE, 10, 1.5, 3.5, coins(2))))
    lv.building(Spawn(DEPOT, 68, G, 0, coins(20)),
                ahead(68, (CRAWLER, 1.5, G, 0, coins(2)), (WHIRL, 0, 6, 1, coins(3)),
                      (CRAWLER, -1.5, G, 2, coins(2)), (WHIRL, 2, 6, 3, coins(3)),
                      (DRONE, -1, 6, 4, coins(2)), (DRONE, 1, 6, 5, coins(2))))
    lv.ground(90, ahead(90, (CRAWLER, 9, G, 0, coins(3)), (CRAWLER, 11, G, 0.5, coins(3)),
                        (DRONE, 9, 4, 1, coins(3)), (ROLLER, 14, G, 1.5, coins(8)),
                        (CRAWLER, 10, G, 2.5, coins(3)), (WASP, 10, 3, 3, coins(3)),
                        (SWARM, 11, 2, 4, coins(6)), (CRAWLER, 12, G, 4.5, coins(3)),
                        (DRONE, -9, 3, 5, coins(3)), (ROLLER, 15, G, 6, coins(8)),
                        (CRAWLER, 9, G, 6.5, coins(3)), (WASP, -10, 2, 7, coins(3)),
                        (DRONE, 10, 4, 8, coins(3), diamonds(1)), (CRAWLER, 11, G, 9, coins(3))), end=True)
    return lv


def level_1006():
    # The iron tug: every kind of the chapter on the longest road, two silos and a depot, a
    # breather before the last stretch, and the tug at the harbour's end.
    lv = Level(1006, GROUND)
    lv.ground(0, ahead(0, (CRAWLER, 11, G, 0, coins(2)), (DRONE, 10, 3, 1, coins(2)),
                       (CRAWLER, 13, G, 2, coins(2)), (DRONE, 11, 4, 3, coins(2)),
                       (WASP, 12, 3, 4, coins(3)), (CRAWLER, 12, G, 5, coins(2)), (DRONE, 10, 2, 6, coins(2))))
    lv.backup(3.0, [Spawn(DRONE, 10, 3.5, 0), Spawn(CRAWLER, 11, G, 1.5), Spawn(WASP, 10, 2, 3)])
    lv.ground(12, ahead(12, (ROLLER, 13, G, 0, coins(8)), (CRAWLER, 10, G, 1, coins(2)),
                        (WHIRL, 10, 3, 2, coins(3)), (CRAWLER, 12, G, 3, coins(2)),
                        (WHIRL, 11, 2, 4, coins(3)), (CRAWLER, 11, G, 5, coins(2))))
    lv.building(Spawn(DEPOT, 24, G, 0, coins(20)),
                ahead(24, (CRAWLER, 1.5, G, 0, coins(2)), (DRONE, 0, 6, 1, coins(2)),
                      (CRAWLER, -1.5, G, 2, coins(2)), (WASP, 1, 6, 3, coins(3)), (CRAWLER, 2, G, 4, coins(2))))
    lv.ground(34, ahead(34, (SWARM, 11, 3, 0, coins(6)), (CRAWLER, 10, G, 1, coins(2)),
                        (GUNSHIP, 12, 4, 2, coins(8)), (CRAWLER, 12, G, 3, coins(2)), (CRAWLER, 11, G, 4.5, coins(2))))
    lv.building(Spawn(SILO, 46, G, 0, coins(30)),
                ahead(46, (ROLLER, 3, G, 0, coins(8)), (CRAWLER, -1.5, G, 1, coins(2)),
                      (ROLLER, 4, G, 3, coins(8)), (CRAWLER, 2, G, 4, coins(2))))
    lv.ground(56, ahead(56, (RUNNER, 12, G, 0, coins(12)), (DRONE, 9, 3, 1.5, coins(2)),
                        (RUNNER, 14, G, 3, coins(12)), (DRONE, 10, 1.5, 4, coins(2))))
    lv.ground(66, ahead(66, (WHIRL, 10, 3, 0, coins(3)), (CRAWLER, 10, G, 0.5, coins(2)),
                        (WASP, 11, 2, 1.5, coins(3)), (WHIRL, -10, 3, 2.5, coins(3)),
                        (CRAWLER, 12, G, 3, coins(2)), (ROLLER, 14, G, 4, coins(8)),
                        (WASP, 10, 4, 5, coins(3)), (WHIRL, 11, 1, 6, coins(3)), (CRAWLER, 11, G, 6.5, coins(2))))
    lv.building(Spawn(SILO, 78, G, 0, coins(30)),
                ahead(78, (GUNSHIP, 0, 6, 0, coins(8)), (CRAWLER, 1.5, G, 1, coins(2)),
                      (CRAWLER, -1.5, G, 2, coins(2)), (SWARM, 2, 5, 3, coins(6)), (CRAWLER, 2, G, 4, coins(2))))
    lv.ground(95, ahead(95, (TUG, 6, -1.5, 0, coins(100), diamonds(5)), (CRAWLER, 10, G, 2, coins(3)),
                        (DRONE, 10, 4, 3, coins(3)), (CRAWLER, 11, G, 4, coins(3)), (DRONE, 9, 2, 5, coins(3))),
             end=True)
    return lv


# ---------------------------------------------------------------------------------------------
# Chapter 1 scenery ("orbit"). Layers are listed back to front. Sprite layers name their pictures
# "SceneTexture/Chapter1/<picture>"; object layers place templates "SceneObject/<name>". A parallax
# factor of 1 keeps a layer on the screen, 0 keeps it in the world. Air battles hold the camera, so
# their depth comes from layers drifting by themselves; ground battles follow the craft to the right,
# and what scrolls there is placed in stretches (object layers), as far as the level reaches.

PPU = 50
TEXTURE, OBJECT = "SceneTexture/Chapter1/", "SceneObject/"
# Sizes of the pictures, in world units.
SKY_SIZE = ((540 + 60) / PPU, (960 + 80) / PPU)
TILE_SIZE = (540 / PPU, (960 + 80) / PPU)
STRETCH = 540 / PPU  # width of one stretch of ridge or road


def vec(x, y, as_text=True):
    return {"x": text(x), "y": text(y)} if as_text else {"x": x, "y": y}


def sprite_layer(name, picture, factor, drift=None, repeat=False, size=None, at=(0, 0)):
    layer = {"C_Na": name, "Cl": "AutoParallaxLayer" if drift else "ParallaxLayer", "Tran": tran(*at),
             "P_Eff": vec(*factor)}
    if drift:
        layer["AP_Eff"] = vec(*drift, as_text=False)
    # A repeating strip is drawn three pictures wide, so its jump by one picture never shows an edge.
    w, h = size
    layer.update({"I_Hor": repeat, "I_Ver": False,
                  "S_Ren": {"R_Add": TEXTURE + picture, "D_M": 2 if repeat else 0,
                            "S_Size": vec(3 * w if repeat else w, h)}})
    return layer


def object_layer(name, factor, objects, drift=None):
    layer = {"C_Na": name, "Cl": "AutoObjectParallaxLayer" if drift else "ObjectParallaxLayer", "Tran": tran(0, 0),
             "P_Eff": vec(*factor)}
    if drift:
        layer["AP_Eff"] = vec(*drift, as_text=False)
    listed = {"E_Cou": len(objects)}
    for i, (template, x, y) in enumerate(objects):
        listed[str(i)] = {"C_Na": "%s_%d" % (template, i), "Cl": "BaseParallaxLayer", "Tran": tran(x, y),
                          "R_Add": OBJECT + template}
    layer["LO_List"] = listed
    return layer


def listed(layers):
    out = {"E_Cou": len(layers)}
    for i, layer in enumerate(layers):
        out[str(i)] = layer
    return out


def sky_layers():
    return [sprite_layer("Sky", "Sky", (1, 1), size=SKY_SIZE),
            sprite_layer("Stars", "Stars", (1, 1), drift=(-0.08, 0), repeat=True, size=TILE_SIZE)]


def air_scenery(planet, moon, station=None, rocks=()):
    """Planet, moon and station are (x, y) on the screen; rocks are (template, x, y) drifting past."""
    sky_objects = [("Ch1Planet",) + planet, ("Ch1Moon",) + moon]
    if station:
        sky_objects.append(("Ch1Station",) + station)
    return listed(sky_layers() + [
        sprite_layer("Nebula", "Nebula", (1, 1), drift=(-0.18, 0), repeat=True, size=TILE_SIZE),
        sprite_layer("StarsNear", "StarsNear", (1, 1), drift=(-0.32, 0), repeat=True, size=TILE_SIZE),
        object_layer("Orbit", (1, 1), sky_objects, drift=(-0.02, 0)),
        object_layer("Debris", (1, 1), list(rocks), drift=(-0.45, -0.03)),
    ])


def stretches(template, first, last, y, step=STRETCH):
    count = int(math.ceil((last - first) / step)) + 1
    return [(template, first + i * step, y) for i in range(count)]


def ground_scenery(reach, planet, masts=(), rocks=()):
    """reach: the furthest x the camera can come to; masts and rocks stand along the road."""
    def span(factor):
        # An object layer following the camera by factor is passed by (1 - factor) of its way.
        return -2 * STRETCH, (1 - factor) * reach + 2 * STRETCH

    far, near = 0.7, 0.4
    return listed(sky_layers() + [
        object_layer("Orbit", (0.92, 1), [("Ch1Planet",) + planet, ("Ch1Moon", planet[0] - 6, planet[1] - 3)]),
        object_layer("FarRidge", (far, 1), stretches("Ch1FarRidge", *span(far), -2.4)),
        object_layer("NearRidge", (near, 1), stretches("Ch1NearRidge", *span(near), -2.3) +
                     [("Ch1Mast", x, -2.2) for x in masts]),
        # The road's top edge is the ground line at the craft's height.
        object_layer("Road", (0, 0), stretches("Ch1Ground", *span(0), G) + [(t, x, G - 0.5) for t, x in rocks]),
    ])


def reach_of(lv):
    """How far right the camera can come in a ground level: past the furthest spawn."""
    xs = [0.0]
    for wave in lv.waves:
        for spawn in list(wave.get("S_Da", {}).values()) + ([wave["B_S"]] if "B_S" in wave else []):
            xs.append(float(spawn["Tran"]["l_Pos"]["x"]))
    return max(xs) + 8


def rocks_along(seed, count, start, end):
    rng = random.Random(seed)
    return [(rng.choice(["Ch1RockSmall", "Ch1RockSmall", "Ch1RockLarge"]), round(rng.uniform(start, end), 1))
            for _ in range(count)]


def drifting_rocks(seed, count):
    rng = random.Random(seed)
    return [(rng.choice(["Ch1RockSmall", "Ch1RockLarge"]), round(rng.uniform(-4, 110), 1), round(rng.uniform(-8, 8), 1))
            for _ in range(count)]


SCENERY = {
    1001: lambda lv: air_scenery((2.6, 5.6), (-3.4, -6.2), station=(-2.8, 7.4), rocks=drifting_rocks(11, 12)),
    1002: lambda lv: ground_scenery(reach_of(lv), (2.8, 5.4), masts=(6, 24, 41, 58), rocks=rocks_along(12, 14, 3, 110)),
    1003: lambda lv: ground_scenery(reach_of(lv), (-2.2, 6.2), masts=(10, 30, 52, 70), rocks=rocks_along(13, 14, 3, 110)),
    1004: lambda lv: air_scenery((-2.4, -5.8), (3.2, 6.6), rocks=drifting_rocks(14, 16)),
    1005: lambda lv: ground_scenery(reach_of(lv), (3.0, 6.0), masts=(8, 27, 46, 66, 88), rocks=rocks_along(15, 16, 3, 120)),
    1006: lambda lv: ground_scenery(reach_of(lv), (-1.8, 5.2), masts=(5, 22, 40, 61, 83, 101),
                                    rocks=rocks_along(16, 18, 3, 125)),
}


def dump(value, depth=0):
    """Indented JSON with every spawn point and trigger on one line, so a wave reads as a list."""
    one_line = (not isinstance(value, dict) or "S_GUID" in value or set(value) == {"Tran"} or
                "R_Add" in value and "Tran" in value or set(value) <= {"x", "y", "z"} or
                set(value) == {"l_Pos", "l_Sca", "l_Rot"})
    if one_line:
        return json.dumps(value, ensure_ascii=False)
    pad = " " * (depth + 1)
    items = ["%s%s: %s" % (pad, json.dumps(k), dump(v, depth + 1)) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * depth + "}"


LEVELS = [level_1001, level_1002, level_1003, level_1004, level_1005, level_1006]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "content"))
    folder = os.path.join(content, "LevelData")
    os.makedirs(folder, exist_ok=True)
    for make in LEVELS:
        lv = make()
        path = os.path.join(folder, "%d.json" % lv.id)
        level = {"S_Lay": SCENERY[lv.id](lv), "B_Lay": lv.battle_layer()}
        with open(path, "w", encoding="utf-8") as f:
            f.write(dump(level) + "\n")
        print(path)


if __name__ == "__main__":
    main()
