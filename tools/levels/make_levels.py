#!/usr/bin/env python3
"""Writes content/LevelData/<id>.json for the levels described below, in the level file's own
shape and key order: the scenery ("S_Lay", from scenery_chapters.py; its pictures and
templates come from tools/scenery/make_scenery.py) and the battle layer ("B_Lay").

    python3 tools/levels/make_levels.py [content dir]
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenery_chapters as sc  # noqa: E402  (every chapter's scenery)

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
# Chapter 1 scenery ("orbit"), laid out by hand; the other chapters take a ready layout from
# scenery_chapters.


def reach_of(lv):
    """How far right the camera can come in a ground level: past the furthest spawn."""
    xs = [0.0]
    for wave in lv.waves:
        for spawn in list(wave.get("S_Da", {}).values()) + ([wave["B_S"]] if "B_S" in wave else []):
            xs.append(float(spawn["Tran"]["l_Pos"]["x"]))
    return max(xs) + 8


def ch1_ground(lv, planet, masts, rocks):
    return sc.ground(1, reach_of(lv), planet, posts=masts, rocks=sc.along(1, *rocks))


SCENERY = {
    1001: lambda lv: sc.air(1, (2.6, 5.6), (-3.4, -6.2), (-2.8, 7.4), sc.drifting(1, 11, 12)),
    1002: lambda lv: ch1_ground(lv, (2.8, 5.4), (6, 24, 41, 58), (12, 14, 3, 110)),
    1003: lambda lv: ch1_ground(lv, (-2.2, 6.2), (10, 30, 52, 70), (13, 14, 3, 110)),
    1004: lambda lv: sc.air(1, (-2.4, -5.8), (3.2, 6.6), None, sc.drifting(1, 14, 16)),
    1005: lambda lv: ch1_ground(lv, (3.0, 6.0), (8, 27, 46, 66, 88), (15, 16, 3, 120)),
    1006: lambda lv: ch1_ground(lv, (-1.8, 5.2), (5, 22, 40, 61, 83, 101), (16, 18, 3, 125)),
}


def scenery(lv):
    if lv.id in SCENERY:
        return SCENERY[lv.id](lv)
    chapter, number = divmod(lv.id, 1000)
    return sc.s_lay(chapter, lv.battle_type, reach_of(lv) if lv.battle_type == GROUND else 0.0, number - 1)


# ---------------------------------------------------------------------------------------------
# Chapters 2 to 10. Every level is built from the same beats as chapter 1's (an opener, a build-up
# with the chapter's heavier kinds, a breather with a supply runner, a climax on the end wave), with
# the chapter's own enemies. Later chapters bring more enemies, in shorter gaps, and pay more. The
# midway boss stands on level 3, the end boss on level 6.

# Where each boss stands, from its fixture level, and its battle type. Ground bosses are placed
# from the end wave's trigger.
BOSS_KINDS = {
    2911: (AIR, (0, 6)), 2906: (AIR, (3, 4)), 3003: (AIR, (0, 4)), 3006: (GROUND, (8, 2)),
    4003: (AIR, (1, 3.5)), 4006: (GROUND, (11, -2.5)), 5003: (AIR, (0, 5.5)), 5006: (AIR, (0, 5.5)),
    6003: (AIR, (0, 4.5)), 6006: (AIR, (0, -5)), 7003: (AIR, (0, -5)),
}
# (chapter, level) -> the boss fought there: (its kind, its EnemyTemplate id). A kind met again
# in a later chapter fights as a stronger copy of its row (BOSS_COPIES).
BOSSES = {
    (2, 3): 2911, (2, 6): 2906,
    (3, 3): 5003, (3, 6): 3006,
    (4, 3): 4006, (4, 6): 4003,
    (5, 3): 6003, (5, 6): 5006,
    (6, 3): 12906, (6, 6): 14006,
    (7, 3): 15003, (7, 6): 3003,
    (8, 3): 13006, (8, 6): 16003,
    (9, 3): 13003, (9, 6): 7003,
    (10, 3): 23006, (10, 6): 6006,
}
# copy id -> (the boss it copies, how many times its HP).
BOSS_COPIES = {
    12906: (2906, 1.8), 14006: (4006, 1.6), 15003: (5003, 1.8), 13006: (3006, 1.8),
    16003: (6003, 1.9), 13003: (3003, 1.7), 23006: (3006, 2.4),
}


def boss_kind(boss):
    return BOSS_COPIES[boss][0] if boss in BOSS_COPIES else boss


class Roster:
    """The chapter's normal enemies and how hard its levels press."""

    def __init__(self, chapter):
        base = chapter * 1000
        self.chapter = chapter
        self.drone, self.wasp, self.whirl, self.gunship, self.sentry = (base + 101, base + 102, base + 103,
                                                                        base + 104, base + 105)
        self.crawler, self.roller, self.runner = base + 201, base + 202, base + 301
        self.depot, self.silo = base + 601, base + 602
        step = chapter - 1
        self.gap = max(0.55, 1.0 - 0.05 * step)  # spawns come closer together
        self.extra = step // 2                    # more enemies in every wave
        self.pay = 1 + step // 3                  # coins per kill on top of chapter 1's

    def t(self, seconds):
        return round(seconds * self.gap, 2)

    def c(self, n):
        return coins(n + self.pay)


def battle_of(chapter, number):
    boss = BOSSES.get((chapter, number))
    if boss:
        return BOSS_KINDS[boss_kind(boss)][0]
    # Plain levels alternate, so every chapter has both battles whatever its bosses.
    return AIR if number in (1, 4) else GROUND


def finish_of(chapter, number):
    return 66 + 3 * chapter + 3 * number


def air_level(chapter, number):
    r, rng = Roster(chapter), random.Random(chapter * 100 + number)
    lv = Level(chapter * 1000 + number, AIR)
    boss = BOSSES.get((chapter, number))
    light = [r.drone, r.drone, r.wasp]
    heavy = [r.wasp, r.whirl, r.whirl] + ([r.gunship] if chapter >= 4 else [])

    # Opener: a ring of drones closing in.
    n = 5 + r.extra
    lv.air(1.0, [S(r.drone, ring(360.0 * i / n + 15 * number), r.t(0.6 * i), r.c(2)) for i in range(n)])
    # Build-up: the chapter's mix from both sides, then the heavier kinds.
    mix = [S(rng.choice(light), ring(rng.choice(range(0, 360, 30))), r.t(0.8 * i), r.c(2))
           for i in range(6 + r.extra)]
    mix += [S(r.wasp, (10, 3), r.t(2.5), r.c(3)), S(r.wasp, (-10, -3), r.t(3.5), r.c(3))]
    lv.air(1.5, mix)
    lv.air(1.5, [S(rng.choice(heavy), ring(a), r.t(1.0 * i), r.c(3)) for i, a in
                 enumerate(range(20, 380, 360 // (4 + r.extra)))] +
           [S(SWARM, (10, 2), r.t(2), r.c(6)), S(r.wasp, (-10, 4), r.t(4), r.c(3))])
    # Breather: a runner or two to chase.
    lv.air(2.5, [S(r.runner, (-12, 3), 0, r.c(10))] +
           ([S(r.runner, (12, -3), r.t(2.5), r.c(10))] if number >= 4 else []))
    # Turrets and gunships hold the sky.
    lv.air(1.5, [S(r.sentry, (-3.5, 6.5), 0, r.c(8)), S(r.gunship, (10, 4), r.t(1), r.c(8)),
                 S(r.drone, ring(90), r.t(2), r.c(2)), S(r.wasp, (-10, 0), r.t(3), r.c(3)),
                 S(r.sentry, (3.5, -6.5), r.t(4), r.c(8)), S(r.drone, ring(270), r.t(5), r.c(2))] +
           [S(rng.choice(heavy), ring(rng.choice(range(0, 360, 45))), r.t(5.5 + i), r.c(3))
            for i in range(r.extra)])
    if boss:
        _, at = BOSS_KINDS[boss_kind(boss)]
        lv.air(2.0, [S(boss, at, 0, r.c(80 + 10 * chapter), diamonds(3 if number == 3 else 5))], end=True)
        return lv
    # Climax: everything at once, a diamond on the last drone.
    n = 8 + r.extra
    end = [S(r.drone, ring(360.0 * i / n), r.t(0.5 * i), r.c(3)) for i in range(n)]
    end += [S(SWARM, (10, 0), r.t(3), r.c(6)), S(r.gunship, (-10, 4), r.t(3.5), r.c(8)),
            S(r.whirl, ring(45), r.t(4), r.c(3)), S(r.whirl, ring(225), r.t(4.5), r.c(3)),
            S(r.sentry, (0, 7), r.t(5), r.c(8)), S(r.gunship, (10, -4), r.t(6), r.c(8)),
            S(r.wasp, (10, 2), r.t(6.5), r.c(3)), S(r.drone, ring(200), r.t(7), r.c(3), diamonds(1))]
    lv.air(2.0, end, end=True)
    return lv


def ground_level(chapter, number):
    r, rng = Roster(chapter), random.Random(chapter * 100 + number)
    lv = Level(chapter * 1000 + number, GROUND)
    boss = BOSSES.get((chapter, number))
    finish = finish_of(chapter, number)
    fliers = [r.drone, r.drone, r.wasp] + ([r.whirl] if chapter >= 3 else [])

    def crowd(x, count, first=0.0):
        # Walkers from ahead with fliers over them; rollers among them from chapter 4.
        out = []
        for i in range(count):
            d = r.t(first + 0.9 * i)
            if i % 3 == 1:
                out.append(Spawn(rng.choice(fliers), x + rng.choice((9, 10, 11, 12)), rng.choice((2, 3, 4)), d,
                                 r.c(2)))
            elif i % 5 == 4 and chapter >= 4:
                out.append(Spawn(r.roller, x + 14, G, d, r.c(8)))
            else:
                out.append(Spawn(r.crawler, x + rng.choice((10, 11, 12, 13)), G, d, r.c(2)))
        return out

    # Opener, with reinforcements while the player stalls.
    lv.ground(0, crowd(0, 6 + r.extra))
    lv.backup(max(2.0, 4.0 - 0.25 * chapter), [Spawn(r.drone, 10, 3.5, 0), Spawn(r.crawler, 11, G, r.t(1.5)),
                                               Spawn(r.wasp, 10, 2, r.t(3))])
    # The road: stretches of walkers, a depot and a silo to break, a runner in the quiet part; later
    # levels of a chapter pass a second depot, later chapters one more stretch of walkers.
    beats = [0, 1, 2, 3, 4, 5] + ([6] if number >= 4 else []) + ([2] if chapter >= 6 else [])
    step = (finish - 14) / float(len(beats))
    for i, beat in enumerate(beats):
        x = round(14 + i * step)
        if beat in (1, 6):
            lv.building(Spawn(r.depot, x, G, 0, r.c(20)),
                        ahead(x, (r.crawler, 1.5, G, 0, r.c(2)), (r.drone, 0, 6, r.t(1), r.c(2)),
                              (r.crawler, -1.5, G, r.t(2), r.c(2)), (r.wasp, 1, 6, r.t(3), r.c(3)),
                              (r.crawler, 2, G, r.t(4), r.c(2))))
        elif beat == 3:
            lv.building(Spawn(r.silo, x, G, 0, r.c(30)),
                        ahead(x, (r.roller, 3, G, 0, r.c(8)), (r.gunship if chapter >= 3 else r.wasp, 0, 6, r.t(1.5),
                                                              r.c(8)),
                              (r.crawler, -1.5, G, r.t(2.5), r.c(2)), (SWARM, 2, 5, r.t(3.5), r.c(6)),
                              (r.crawler, 2, G, r.t(4.5), r.c(2))))
        elif beat == 4:
            lv.ground(x, ahead(x, (r.runner, 12, G, 0, r.c(12)), (r.drone, 9, 3, r.t(2), r.c(2)),
                               (r.wasp, 10, 4, r.t(3), r.c(3)), (r.drone, 10, 1.5, r.t(3.5), r.c(2))))
        else:
            lv.ground(x, crowd(x, 6 + r.extra + beat // 2) +
                      ahead(x, (r.roller if beat else SWARM, 14, G if beat else 3, r.t(2), r.c(8 if beat else 6))))
    if boss:
        _, (dx, y) = BOSS_KINDS[boss_kind(boss)]
        lv.ground(finish, ahead(finish, (boss, dx, y, 0, r.c(80 + 10 * chapter), diamonds(3 if number == 3 else 5)),
                                (r.crawler, 10, G, r.t(2), r.c(3)), (r.crawler, 12, G, r.t(4), r.c(3))), end=True)
        return lv
    # Climax at the finish: the biggest crowd of the level, rollers and a swarm among it.
    lv.ground(finish, crowd(finish, 12 + 2 * r.extra) +
              ahead(finish, (r.roller, 15, G, r.t(3.5), r.c(8)), (SWARM, 11, 2, r.t(4), r.c(6)),
                    (r.gunship, 12, 5, r.t(5), r.c(8)), (r.roller, 15, G, r.t(6), r.c(8)),
                    (r.drone, 10, 4, r.t(8), r.c(3), diamonds(1))), end=True)
    return lv


def chapter_level(chapter, number):
    def make():
        build = air_level if battle_of(chapter, number) == AIR else ground_level
        return build(chapter, number)
    make.__name__ = "level_%d" % (chapter * 1000 + number)
    return make


def finish_points():
    """Each ground level's finish point (its end wave's trigger), for LevelTemplate."""
    out = {1002: 75.0, 1003: 80.0, 1005: 90.0, 1006: 95.0}
    for chapter in range(2, 11):
        for number in range(1, 7):
            if battle_of(chapter, number) == GROUND:
                out[chapter * 1000 + number] = float(finish_of(chapter, number))
    return out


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


LEVELS = [level_1001, level_1002, level_1003, level_1004, level_1005, level_1006] + [
    chapter_level(chapter, number) for chapter in range(2, 11) for number in range(1, 7)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "content"))
    folder = os.path.join(content, "LevelData")
    os.makedirs(folder, exist_ok=True)
    for make in LEVELS:
        lv = make()
        path = os.path.join(folder, "%d.json" % lv.id)
        level = {"S_Lay": scenery(lv), "B_Lay": lv.battle_layer()}
        with open(path, "w", encoding="utf-8") as f:
            f.write(dump(level) + "\n")
        print(path)


if __name__ == "__main__":
    main()
