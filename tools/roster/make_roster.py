#!/usr/bin/env python3
"""Generates the normal enemies of chapters 2 to 10: their creature descriptions, enemy templates
and config rows. The rows go to rows.json beside this script, which apply_rows.py writes into the
tables; tools/roster/make_roster runs all three steps.

    python3 tools/roster/make_roster.py [content dir]
"""
import colorsys, copy, json, math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "content")
OUT = sys.argv[1] if len(sys.argv) > 1 else ROOT

# chapter: (prefix, hue, satScale, valScale, scale, adjective in EN CH TRCH KR JP IND)
CHAPTERS = {
    2: ("Neon", 322, 1.0, 1.0, 1.00, ("Neon", "霓虹", "霓虹", "네온", "ネオン", "Neon")),
    3: ("Dune", 34, 0.8, 0.95, 1.02, ("Dune", "沙丘", "沙丘", "사막", "デューン", "Gurun")),
    4: ("Frost", 2, 0.75, 1.08, 1.04, ("Frost", "冰霜", "冰霜", "서리", "フロスト", "Beku")),
    5: ("Thunder", 46, 1.0, 1.05, 1.06, ("Thunder", "雷霆", "雷霆", "번개", "サンダー", "Petir")),
    6: ("Scrap", 22, 0.68, 0.98, 1.08, ("Scrap", "废铁", "廢鐵", "고철", "スクラップ", "Rongsok")),
    7: ("Coral", 10, 0.85, 1.1, 1.10, ("Coral", "珊瑚", "珊瑚", "산호", "コーラル", "Karang")),
    8: ("Cloud", 338, 0.7, 1.08, 1.12, ("Cloud", "云端", "雲端", "구름", "クラウド", "Awan")),
    9: ("Blaze", 14, 1.15, 1.05, 1.14, ("Blaze", "烈焰", "烈焰", "화염", "ブレイズ", "Api")),
    10: ("Armada", 356, 0.9, 0.9, 1.16, ("Armada", "舰队", "艦隊", "함대", "アルマダ", "Armada")),
}

# chapter: (accent, light) of its own pieces
ACCENTS = {2: ("#ffe04a", "#ffd6f2"), 3: ("#ffcf5a", "#fff0c8"), 4: ("#ff9a7a", "#f4fbff"), 5: ("#fff36a", "#fffbe0"),
           6: ("#d8a060", "#ffe2b8"), 7: ("#ff8a5a", "#ffe8d8"), 8: ("#ffb0c8", "#fff6fa"), 9: ("#ffd020", "#fff0a0"),
           10: ("#ff3a2a", "#d8dce4")}

# Kinds: slot -> (base enemy id, base template, base skeleton, main part, EN CH TRCH KR JP IND)
KINDS = {
    101: (1101, "Drone", "EnemyDrone", "body", ("Drone", "无人机", "無人機", "드론", "ドローン", "Drone")),
    102: (1102, "Wasp", "EnemyWasp", "body", ("Wasp", "黄蜂", "黃蜂", "말벌", "ワスプ", "Tawon")),
    103: (1103, "Whirl", "EnemyWhirl", "hub", ("Whirl", "旋刃", "旋刃", "회전날", "ワール", "Pusaran")),
    104: (1104, "Gunship", "EnemyGunship", "body", ("Gunship", "炮艇", "砲艇", "건쉽", "ガンシップ", "Kapal Meriam")),
    105: (1105, "Sentry", "EnemySentry", "body", ("Sentry", "哨炮", "哨砲", "초소포", "セントリー", "Penjaga")),
    201: (1201, "Crawler", "EnemyCrawler", "body", ("Crawler", "爬行者", "爬行者", "크롤러", "クローラー", "Perayap")),
    202: (1202, "Roller", "EnemyRoller", "body", ("Roller", "滚轮炮", "滾輪砲", "롤러", "ローラー", "Penggilas")),
    301: (1301, "SupplyRunner", "EnemySupplyRunner", "body", ("Supply Runner", "补给车", "補給車", "보급차", "サプライカー", "Pembawa Suplai")),
    601: (1601, "Depot", "BuildingDepot", "walls", ("Depot", "仓库", "倉庫", "창고", "倉庫", "Gudang")),
    602: (1602, "Silo", "BuildingSilo", "walls", ("Silo", "筒仓", "筒倉", "사일로", "サイロ", "Silo")),
}


def hx(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def tohex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v * 255))) for v in rgb)


def recolour(colour, ch):
    _, hue, ss, vs, _, _ = CHAPTERS[ch]
    r, g, b = hx(colour)
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    if s < 0.12:  # whites and blacks keep their value
        return colour
    # chapter one sits round orange-red (about 15 degrees); keep the spread of its tones
    d = ((h * 360 - 15 + 180) % 360) - 180
    nh = ((hue + d * 0.6) % 360) / 360
    ns = min(1.0, s * ss)
    nv = min(1.0, v * vs)
    if ch == 10 and v < 0.62 and v > 0.2:  # the armada's hull plates are steel
        ns = 0.12
        nv = min(1.0, v * 1.25)
        nh = 0.6
    return tohex(colorsys.hsv_to_rgb(nh, ns, nv))


def part_extent(p):
    sz = p.get("size", 0.5)
    if isinstance(sz, (int, float)):
        return sz / 2, sz / 2
    return sz[0] / 2, sz[1] / 2


def poly(name, parent, pts, colour, outline, layer=-1, offset=(0, 0), rot=0):
    p = {"name": name, "shape": "polygon", "points": [[round(x, 3), round(y, 3)] for x, y in pts],
         "color": colour, "outline": outline, "outlineWidth": 0.03, "parent": parent,
         "offset": [round(offset[0], 3), round(offset[1], 3)], "layer": layer}
    if rot:
        p["rotation"] = rot
    return p


def circ(name, parent, size, colour, outline, offset, layer=0):
    return {"name": name, "shape": "circle", "size": round(size, 3), "color": colour, "outline": outline,
            "outlineWidth": 0.025, "parent": parent, "offset": [round(offset[0], 3), round(offset[1], 3)],
            "layer": layer}


def decorations(ch, main, w, h, dark, accent, light, building):
    """The chapter's own outline pieces round the main part (half sizes w, h). Creature local
    -x is the front (the eye side)."""
    P = []
    if ch == 2:  # twin antennas with glowing bulbs, and a visor fin behind
        for i, x in enumerate((-0.35 * w, 0.25 * w)):
            P.append(poly("decoMast%d" % i, main, [(-0.025, 0), (0.025, 0), (0.01, 0.42 + 0.1 * i), (-0.01, 0.42 + 0.1 * i)],
                          accent, dark, offset=(x, h * 0.8)))
            P.append(circ("decoBulb%d" % i, main, 0.14, light, dark, (x, h * 0.8 + 0.44 + 0.1 * i), layer=1))
        P.append(poly("decoExhaust", main, [(0, -0.2), (0.26, -0.26), (0.3, -0.1), (0.18, 0), (0.3, 0.1), (0.26, 0.26), (0, 0.2)],
                      light, dark, offset=(w * 0.85, 0)))
    elif ch == 3:  # a tall swept tail fin and a dust scoop under the chin
        P.append(poly("decoTail", main, [(0, 0), (0.36, 0.42), (0.5, 0.4), (0.3, 0)], accent, dark, offset=(w * 0.6, h * 0.4)))
        P.append(poly("decoScoop", main, [(0, 0), (-0.34, -0.16), (-0.08, -0.1)], accent, dark, offset=(-w * 0.5, -h * 0.75)))
    elif ch == 4:  # icicles hanging below, a frost cap on top
        for i, x in enumerate((-0.45, 0.0, 0.45)):
            ln = 0.42 if i == 1 else 0.3
            P.append(poly("decoIcicle%d" % i, main, [(-0.09, 0), (0.09, 0), (0, -ln)], light, dark, offset=(x * w, -h * 0.8)))
        P.append(poly("decoCap", main, [(-0.5 * w, 0), (-0.25 * w, 0.2), (0, 0.12), (0.25 * w, 0.24), (0.5 * w, 0)], light, dark,
                      offset=(0, h * 0.85), layer=1))
    elif ch == 5:  # zig-zag lightning horns
        bolt = [(0, 0), (0.12, 0.22), (0.03, 0.24), (0.16, 0.5), (-0.06, 0.2), (0.04, 0.18), (-0.08, 0)]
        P.append(poly("decoBoltA", main, bolt, accent, dark, offset=(-w * 0.35, h * 0.75), rot=12))
        P.append(poly("decoBoltB", main, bolt, accent, dark, offset=(w * 0.35, h * 0.75), rot=-18))
    elif ch == 6:  # a saw-toothed plate bolted on the back and a dangling hook
        teeth = [(0, -0.35)]
        for i in range(5):
            teeth += [(0.28 if i % 2 == 0 else 0.14, -0.35 + 0.14 * i + 0.07), (0.05, -0.35 + 0.14 * (i + 1))]
        P.append(poly("decoSaw", main, teeth, accent, dark, offset=(w * 0.85, 0)))
        P.append(poly("decoHook", main, [(-0.03, 0), (0.03, 0), (0.03, -0.3), (0.14, -0.36), (0.1, -0.42), (-0.03, -0.36)],
                      light, dark, offset=(0, -h * 0.85)))
    elif ch == 7:  # crab claws in front and two eye stalks
        claw = [(0, 0.05), (-0.3, 0.16), (-0.5, 0.06), (-0.32, 0.02), (-0.5, -0.06), (-0.3, -0.14), (0, -0.05)]
        P.append(poly("decoClawTop", main, claw, accent, dark, offset=(-w * 0.8, h * 0.45), rot=-15))
        P.append(poly("decoClawLow", main, claw, accent, dark, offset=(-w * 0.8, -h * 0.45), rot=15))
        for i, x in enumerate((-0.3 * w, 0.05 * w)):
            P.append(poly("decoStalk%d" % i, main, [(-0.02, 0), (0.02, 0), (0.02, 0.26), (-0.02, 0.26)], accent, dark,
                          offset=(x, h * 0.85)))
            P.append(circ("decoStalkEye%d" % i, main, 0.12, light, dark, (x, h * 0.85 + 0.28), layer=1))
    elif ch == 8:  # feathered wings spread up and back
        wing = [(0, 0), (0.2, 0.5), (0.38, 0.42), (0.46, 0.62), (0.6, 0.48), (0.72, 0.6), (0.7, 0.2), (0.3, 0)]
        P.append(poly("decoWing", main, wing, light, dark, offset=(w * 0.1, h * 0.4)))
        P.append(poly("decoPlume", main, [(0, 0), (0.5, -0.12), (0.55, 0.0), (0.5, 0.12)], light, dark, offset=(w * 0.85, -h * 0.2)))
    elif ch == 9:  # a crest of flames and a flame tail
        for i, (x, ht) in enumerate(((-0.4, 0.35), (0.0, 0.55), (0.4, 0.4))):
            P.append(poly("decoFlame%d" % i, main, [(-0.12, 0), (-0.06, ht * 0.5), (0.0, ht), (0.05, ht * 0.45), (0.12, 0)],
                          accent, dark, offset=(x * w, h * 0.75)))
        P.append(poly("decoTailFlame", main, [(0, -0.14), (0.4, -0.2), (0.3, -0.05), (0.6, 0.0), (0.3, 0.06), (0.4, 0.2), (0, 0.14)],
                      light, dark, offset=(w * 0.85, 0)))
    elif ch == 10:  # forward armour horns and a spiked back ring
        P.append(poly("decoHornTop", main, [(0, 0), (-0.55, 0.22), (-0.1, 0.16)], light, dark, offset=(-w * 0.6, h * 0.55)))
        P.append(poly("decoHornLow", main, [(0, 0), (-0.55, -0.22), (-0.1, -0.16)], light, dark, offset=(-w * 0.6, -h * 0.55)))
        P.append(poly("decoSpine", main, [(0, -0.3), (0.3, -0.22), (0.16, -0.08), (0.36, 0.0), (0.16, 0.08), (0.3, 0.22), (0, 0.3)],
                      accent, dark, offset=(w * 0.8, 0)))
    if building:
        # buildings stand upright and much larger: scale the pieces up and hang them on the roof line
        for p in P:
            p["points"] = [[round(x * 2.2, 3), round(y * 2.2, 3)] for x, y in p.get("points", [])] or p.get("points")
            if p["shape"] == "circle":
                p["size"] = round(p["size"] * 2.2, 3)
    return P


def _ring(n, r_out, r_in=None, start=90):
    pts = []
    for i in range(n * (2 if r_in else 1)):
        a = math.radians(start + i * 360 / (n * (2 if r_in else 1)))
        r = r_out if (not r_in or i % 2 == 0) else r_in
        pts.append((round(r * math.cos(a), 4), round(r * math.sin(a), 4)))
    return pts


# Drone bodies in units of the drone's half size; -x is the front (the eye).
DRONE_BODIES = {
    2: _ring(6, 1.0, start=0),                                               # a neon hexagon
    3: [(-1.0, 0.0), (-0.7, 0.75), (0.2, 1.0), (1.0, 0.45), (1.0, -0.45), (0.2, -1.0), (-0.7, -0.75)],  # a scarab shell
    4: [(-1.05, 0.0), (0.0, 1.05), (1.05, 0.0), (0.0, -1.05)],              # an ice crystal
    5: _ring(8, 1.05, 0.8),                                                  # a spiky charge ball
    6: [(-1.0, 0.45), (-0.55, 0.95), (0.5, 1.0), (1.0, 0.35), (0.85, -0.55), (0.3, -1.0), (-0.7, -0.85)],  # a dented can
    7: [(-1.0, -0.55)] + [(round(-0.15 + 1.0 * math.cos(math.radians(a)), 4), round(-0.55 + 1.55 * math.sin(math.radians(a)), 4))
                          for a in range(165, -1, -15)] + [(0.9, -0.55), (0.2, -0.9)],  # a fan shell
    8: [(-1.0, -0.2), (-0.85, 0.45), (-0.4, 0.6), (-0.15, 1.0), (0.35, 0.85), (0.6, 0.5), (1.0, 0.3), (1.0, -0.45),
        (0.5, -0.85), (-0.2, -0.8), (-0.7, -0.7)],                           # a puffy cloud
    9: [(-1.0, 0.0), (-0.7, 0.7), (-0.1, 0.95), (0.5, 0.7), (1.15, 0.15), (0.75, 0.0), (1.15, -0.15), (0.5, -0.7),
        (-0.1, -0.95), (-0.7, -0.7)],                                        # a flame drop, its tail forked
    10: [(-1.1, 0.0), (0.2, 1.0), (0.55, 0.45), (1.0, 0.6), (0.8, 0.0), (1.0, -0.6), (0.55, -0.45), (0.2, -1.0)],  # a delta
}


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def building_decorations(ch, rw, rh, dark, accent, light):
    """The chapter's own roof-top pieces (on the roof joint; rw the roof's half width, rh its
    height), so every building has a skyline of its own."""
    P = []
    R = "roof"
    if ch == 2:  # a neon sign on two poles
        P.append(poly("decoPoleA", R, rect(-0.05, 0, 0.05, rh + 0.35), light, dark, offset=(-0.45, 0)))
        P.append(poly("decoPoleB", R, rect(-0.05, 0, 0.05, rh + 0.35), light, dark, offset=(0.45, 0)))
        P.append(poly("decoSign", R, rect(-0.75, 0, 0.75, 0.55), accent, dark, offset=(0, rh + 0.3), layer=1))
        for i, x in enumerate((-0.45, 0.0, 0.45)):
            P.append(circ("decoSignBulb%d" % i, R, 0.2, light, dark, (x, rh + 0.58), layer=2))
    elif ch == 3:  # a water tank dome and a wind vane
        P.append(poly("decoDome", R, [(0.55 * math.cos(math.radians(a)), 0.45 * math.sin(math.radians(a))) for a in range(0, 181, 20)],
                      accent, dark, offset=(0, rh * 0.6)))
        P.append(poly("decoVane", R, [(-0.03, 0), (0.03, 0), (0.03, 0.5), (0.35, 0.58), (0.03, 0.66), (-0.03, 0.66)],
                      light, dark, offset=(0, rh * 0.6 + 0.4)))
    elif ch == 4:  # a snow cap over the roof and icicles at the eaves
        P.append(poly("decoSnow", R, [(-rw - 0.12, -0.05), (rw + 0.12, -0.05), (rw * 0.4, rh * 0.75), (0, rh + 0.12), (-rw * 0.4, rh * 0.75)],
                      light, dark, layer=1))
        for i, x in enumerate((-rw, -rw * 0.45, rw * 0.45, rw)):
            P.append(poly("decoIcicle%d" % i, R, [(-0.1, 0), (0.1, 0), (0, -0.45 if i % 2 == 0 else -0.3)], light, dark,
                          offset=(x, -0.03), layer=1))
    elif ch == 5:  # a lightning rod struck by a bolt
        P.append(poly("decoRod", R, rect(-0.04, 0, 0.04, 1.2), light, dark, offset=(0, rh * 0.8)))
        P.append(poly("decoBolt", R, [(0, 0), (0.3, 0.45), (0.1, 0.48), (0.36, 0.95), (-0.12, 0.38), (0.08, 0.35), (-0.14, 0)],
                      accent, dark, offset=(0.12, rh * 0.8 + 1.0), layer=1))
    elif ch == 6:  # a scrap crane arm with a hanging hook
        P.append(poly("decoMast", R, rect(-0.07, 0, 0.07, 1.1), accent, dark, offset=(-rw * 0.5, rh * 0.3)))
        P.append(poly("decoArm", R, [(0, 0), (1.6, 0.35), (1.6, 0.47), (0, 0.16)], accent, dark, offset=(-rw * 0.5, rh * 0.3 + 1.0)))
        P.append(poly("decoHook", R, [(-0.03, 0), (0.03, 0), (0.03, -0.5), (0.18, -0.58), (0.12, -0.66), (-0.03, -0.58)], light, dark,
                      offset=(-rw * 0.5 + 1.5, rh * 0.3 + 1.3)))
    elif ch == 7:  # a crown of shell spikes
        for i, (x, ht) in enumerate(((-0.6, 0.55), (-0.2, 0.85), (0.2, 0.85), (0.6, 0.55))):
            P.append(poly("decoSpike%d" % i, R, [(-0.16, 0), (0, ht), (0.16, 0)], accent, dark, offset=(x * rw, rh * (1 - abs(x)) * 0.8)))
    elif ch == 8:  # a tall spire with a pennant
        P.append(poly("decoSpire", R, [(-0.22, 0), (0.22, 0), (0, 1.5)], light, dark, offset=(0, rh * 0.6)))
        P.append(poly("decoPennant", R, [(0, 0), (0.6, -0.12), (0, -0.28)], accent, dark, offset=(0.02, rh * 0.6 + 1.45)))
    elif ch == 9:  # a chimney breathing flames
        P.append(poly("decoChimney", R, rect(-0.2, 0, 0.2, 0.8), light, dark, offset=(rw * 0.45, rh * 0.2)))
        for i, (x, ht) in enumerate(((-0.14, 0.45), (0.0, 0.75), (0.14, 0.5))):
            P.append(poly("decoFlame%d" % i, R, [(-0.13, 0), (-0.05, ht * 0.55), (0, ht), (0.06, ht * 0.5), (0.13, 0)],
                          accent, dark, offset=(rw * 0.45 + x, rh * 0.2 + 0.78), layer=1))
    elif ch == 10:  # a radar dish on a mast and armour horns at the eaves
        P.append(poly("decoMast", R, rect(-0.06, 0, 0.06, 0.9), light, dark, offset=(0, rh * 0.7)))
        P.append(poly("decoDish", R, [(-0.7, 0.35), (-0.45, 0.05), (0, -0.08), (0.45, 0.05), (0.7, 0.35)],
                      light, dark, offset=(0, rh * 0.7 + 0.85), rot=-15, layer=1))
        P.append(poly("decoHornL", R, [(0, 0), (-0.5, 0.45), (-0.2, 0.0)], accent, dark, offset=(-rw * 0.9, 0.05)))
        P.append(poly("decoHornR", R, [(0, 0), (0.5, 0.45), (0.2, 0.0)], accent, dark, offset=(rw * 0.9, 0.05)))
    return P


def scale_part(p, k):
    q = dict(p)
    if "size" in q:
        q["size"] = round(q["size"] * k, 4) if isinstance(q["size"], (int, float)) else [round(v * k, 4) for v in q["size"]]
    if "points" in q:
        q["points"] = [[round(x * k, 4), round(y * k, 4)] for x, y in q["points"]]
    for key in ("offset", "anchor"):
        if key in q:
            q[key] = [round(v * k, 4) for v in q[key]]
    if "outlineWidth" in q:
        q["outlineWidth"] = round(q["outlineWidth"] * min(k, 1.1), 4)
    if "corner" in q:
        q["corner"] = round(q["corner"] * k, 4)
    return q


def make_creature(ch, slot):
    prefix = CHAPTERS[ch][0]
    base_id, tmpl, skel, main, _ = KINDS[slot]
    src = json.load(open(os.path.join(ROOT, "Skeletons", skel + ".creature.json")))
    k = CHAPTERS[ch][4]
    building = slot >= 600
    if building:
        k = 1.0 + (k - 1.0) * 0.5
    d = copy.deepcopy(src)
    name = ("Building" if building else "Enemy") + prefix + tmpl
    d["name"] = name
    parts = []
    for p in src["parts"]:
        q = scale_part(p, k)
        for key in ("color", "outline"):
            if key in q:
                q[key] = recolour(q[key], ch)
        parts.append(q)
    mp = next(p for p in parts if p["name"] == main)
    w, h = part_extent(mp)
    if slot in (101, 201):  # the commonest air and ground kinds get a body outline of their own
        mp["shape"] = "polygon"
        mp["points"] = [[round(x * w, 4), round(y * h, 4)] for x, y in DRONE_BODIES[ch]]
        del mp["size"]
    if main == "hub":  # the whirl's blades reach past the hub
        w, h = w * 1.6, h * 1.6
    darkest = min((p.get("outline", "#000000") for p in parts), key=lambda c: sum(hx(c)))
    body_col = mp["color"]
    hue = CHAPTERS[ch][1] / 360
    accent, light = ACCENTS[ch]
    if building:
        roof = next(p for p in parts if p["name"] == "roof")
        xs = [x for x, _ in roof["points"]]
        ys = [y for _, y in roof["points"]]
        deco = building_decorations(ch, max(xs), max(ys), darkest, accent, light)
    else:
        deco = decorations(ch, main, w, h, darkest, accent, light, False)
    # the main part's index: pieces behind (layer -1) draw first anyway; list them after it so
    # the parent exists before its children
    idx = next(i for i, p in enumerate(parts) if p["name"] == ("roof" if building else main))
    parts = parts[: idx + 1] + deco + parts[idx + 1:]
    d["parts"] = parts
    # bob the chapter's pieces a little with the idle
    anims = d["animations"]
    if deco and "idle" in anims:
        first = deco[0]["name"]
        anims["idle"].setdefault("motions", []).append({"type": "sway", "part": first, "amplitude": 6, "period": 1.2})
    # scale motions that move by distance
    for a in anims.values():
        for m in a.get("motions", []):
            if "amplitude" in m and m["type"] in ("bob",):
                m["amplitude"] = round(m["amplitude"] * k, 4)
            if "distance" in m:
                m["distance"] = round(m["distance"] * k, 4)
    skins = {}
    for sname, entries in src.get("skins", {}).items():
        if sname == "Flash":
            continue
        ns = {}
        for pname, e in entries.items():
            ns[pname] = {kk: recolour(vv, ch) if kk in ("color", "outline") else vv for kk, vv in e.items()}
        for p in deco:
            ns[p["name"]] = {"color": tohex(tuple(c * 0.55 for c in hx(p["color"])))}
        skins[sname] = ns
    skins["Flash"] = {p["name"]: {"color": "#ffffff"} for p in parts if p["shape"] != "none"}
    # keep the source's skin order (Damaged before Flash)
    d["skins"] = {kk: skins[kk] for kk in list(src.get("skins", {}).keys()) + [x for x in skins if x not in src.get("skins", {})]}
    return name, d, k


def scale_tree(node, k):
    if "position" in node and node.get("name") != "Smoke":
        node["position"] = [round(v * k, 4) for v in node["position"]]
    elif node.get("name") == "Smoke":
        node["position"] = [round(node["position"][0] * k, 4), round(node["position"][1] * k + 0.5, 4), 0]
    for c in node.get("components", []):
        if c.get("type") == "CircleCollider2D":
            c["radius"] = round(c["radius"] * k, 4)
        if c.get("type") == "BoxCollider2D":
            c["size"] = [round(v * k, 4) for v in c["size"]]
    for ch in node.get("children", []):
        scale_tree(ch, k)


def retarget(node, old, new):
    for c in node.get("components", []):
        if c.get("skeleton") == "Skeletons/" + old:
            c["skeleton"] = "Skeletons/" + new
    for ch in node.get("children", []):
        retarget(ch, old, new)


ROSTER_IDS = {ch * 1000 + slot for ch in CHAPTERS for slot in KINDS}


def mine_anim(r):
    return (r["ID"] // 10 in ROSTER_IDS and r["Track"] == 0 and r["Sound"] == "" and
            (r["AnimationName"], r["Duration"]) in (("idle", 1000), ("move", 600)))


def main():
    base_rows = {r["ID"]: r for r in json.load(open(os.path.join(ROOT, "Config/EnemyTemplate.json")))}
    base_skills = {r["ID"]: r for r in json.load(open(os.path.join(ROOT, "Config/SkillTemplate.json")))}
    # ids other tables own; our own idle/move rows from an earlier run do not count
    anim_ids = {r["ID"] for r in json.load(open(os.path.join(ROOT, "Config/AnimationTemplate.json"))) if not mine_anim(r)}
    enemies, skills, anims, names, table = [], [], [], [], []
    os.makedirs(os.path.join(OUT, "Skeletons"), exist_ok=True)
    os.makedirs(os.path.join(OUT, "Enemy"), exist_ok=True)
    for ch in range(2, 11):
        prefix, _, _, _, _, adj = CHAPTERS[ch]
        f = 1 + 0.22 * (ch - 1)
        for slot, (base_id, tmpl, skel, main_part, noun) in KINDS.items():
            eid = ch * 1000 + slot
            cname, creature, k = make_creature(ch, slot)
            with open(os.path.join(OUT, "Skeletons", cname + ".creature.json"), "w") as fh:
                json.dump(creature, fh, indent=1, ensure_ascii=False)
                fh.write("\n")
            t = json.load(open(os.path.join(ROOT, "Enemy", tmpl + ".json")))
            tname = prefix + tmpl
            t["name"] = tname
            retarget(t, skel, cname)
            scale_tree(t, k if slot < 600 else 1.0 + (k - 1.0) * 0.5)
            with open(os.path.join(OUT, "Enemy", tname + ".json"), "w") as fh:
                json.dump(t, fh, indent=1, ensure_ascii=False)
                fh.write("\n")
            b = base_rows[base_id]
            row = dict(b)
            row["ID"] = eid
            row["NameID"] = "Enemy_Name_%d" % eid
            row["HP"] = int(round(b["HP"] * f))
            row["ATK"] = b["ATK"]
            if b["SPD"] > 0:
                row["SPD"] = round(b["SPD"] * (1 + 0.04 * (ch - 1)), 2)
            row["Address"] = "Enemy/" + tname
            if b["DeathSound"] == 5330:  # the chapter's own bursts (tools/audio/gen_audio.py)
                row["DeathSound"] = 5518 + ch
            elif b["DeathSound"] == 5331:
                row["DeathSound"] = 5528 + ch
            if b["AnimationIdle"]:
                n1, n2 = 1, 2
                while eid * 10 + n1 in anim_ids or eid * 10 + n2 in anim_ids:
                    n1, n2 = n1 + 2, n2 + 2
                for n, a in ((n1, "AnimationIdle"), (n2, "AnimationMove")):
                    aid = eid * 10 + n
                    anims.append({"ID": aid, "Track": 0, "AnimationName": "idle" if a == "AnimationIdle" else "move",
                                  "Duration": 1000 if a == "AnimationIdle" else 600, "IsResetDefault": False, "IsLoop": True,
                                  "NextAnimation": 0, "Effect": "", "EffectTime": "", "Sound": "", "SoundTime": ""})
                    row[a] = aid
            if b["Skill"]:
                s = dict(base_skills[b["Skill"]])
                s["ID"] = 100000 + eid * 10 + 1
                quick = 1 - 0.05 * (ch - 1)
                s["CoolDown"] = int(round(s["CoolDown"] * quick / 50) * 50)
                s["InitialCD"] = int(round(s["InitialCD"] * quick / 50) * 50)
                if slot == 104 and ch >= 6:
                    s["BulletID"] = 40107
                if slot == 105 and ch >= 5:
                    s["BulletID"] = 40106
                if slot == 202 and ch >= 7:
                    s["BulletID"] = 40104
                if slot == 104 and ch >= 8:  # a third shot in the burst
                    s["DamageCheckRepeatCount"] = 3
                    s["Duration"] = 1200
                skills.append(s)
                row["Skill"] = s["ID"]
            enemies.append(row)
            en, zh, tw, kr, jp, ind = (adj[i] for i in range(6))
            nn = noun
            names.append({"ID": "Enemy_Name_%d" % eid, "TEXT_CH": zh + nn[1], "TEXT_EN": en + " " + nn[0],
                          "TEXT_TRCH": tw + nn[2], "TEXT_KR": kr + " " + nn[3], "TEXT_JP": jp + nn[4],
                          "TEXT_IND": nn[5] + " " + ind})
            table.append((eid, ch, tmpl, base_id, row["HP"], row.get("SPD"), row["Skill"], cname))
    sounds = [{"Key": k, "Resource": "Audio/Sound%d" % k, "Delay": 0, "IsLoop": False}
              for k in list(range(5520, 5529)) + list(range(5530, 5539))]
    json.dump({"sounds": sounds, "enemies": enemies, "skills": skills, "anims": anims, "names": names, "table": table},
              open(os.path.join(HERE, "rows.json"), "w"), ensure_ascii=False, indent=0)
    print(len(enemies), len(skills), len(anims), len(names))


main()
