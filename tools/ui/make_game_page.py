#!/usr/bin/env python3
"""Writes the battle HUD: its vector pictures under content/UI/Game/, their entries in
content/Game.atlas.json (merged, so other sprites of the atlas stay) and the page
content/GamePage.prefab.json.

    python3 tools/ui/make_game_page.py [content dir]
"""
import json, math, os, sys
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
PIC = os.path.join(ROOT, 'UI/Game')
os.makedirs(PIC, exist_ok=True)

def pic(name, w, h, shapes, **extra):
    d = {"width": w, "height": h}
    d.update(extra)
    d["shapes"] = shapes
    with open(os.path.join(PIC, name + '.json'), 'w') as f:
        json.dump(d, f, indent=1)
        f.write('\n')

def circle(cx, cy, r, fill=None, outline=None, ow=None):
    s = {"type": "circle", "cx": cx, "cy": cy, "r": r}
    if fill: s["fill"] = fill
    if outline: s["outline"] = outline; s["outlineWidth"] = ow
    return s

def rrect(x, y, w, h, r, fill=None, outline=None, ow=None):
    s = {"type": "roundRect", "x": x, "y": y, "w": w, "h": h, "radius": r}
    if fill: s["fill"] = fill
    if outline: s["outline"] = outline; s["outlineWidth"] = ow
    return s

def rect(x, y, w, h, fill=None, outline=None, ow=None):
    s = {"type": "rect", "x": x, "y": y, "w": w, "h": h}
    if fill: s["fill"] = fill
    if outline: s["outline"] = outline; s["outlineWidth"] = ow
    return s

def poly(points, fill=None, outline=None, ow=None):
    s = {"type": "polygon", "points": [[round(x, 2), round(y, 2)] for x, y in points]}
    if fill: s["fill"] = fill
    if outline: s["outline"] = outline; s["outlineWidth"] = ow
    return s

def star(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

# Player side: cool blues and cyans with a dark rim.
RIM = "#06182e"
BODY = "#123a66e6"
EDGE = "#6fdcff"
LIGHT = "#d8f8ff"

# Move buttons: a big round pad with a chevron.
def arrow(name, left):
    s = 250
    c = s / 2
    d = -1 if left else 1
    chev = [(c - 34 * d, c - 62), (c + 44 * d, c), (c - 34 * d, c + 62), (c - 62 * d, c + 38), (c - 12 * d, c), (c - 62 * d, c - 38)]
    chev = [(c + (x - c), y) for x, y in chev]
    pic(name, s, s, [
        circle(c, c, 118, fill="#0a1f3acc", outline=RIM, ow=8),
        circle(c, c, 108, outline=EDGE, ow=8),
        circle(c, c - 8, 84, fill="#1d4f84aa"),
        poly(chev, fill=LIGHT, outline=RIM, ow=6),
    ])
arrow('BtnLeft', True)
arrow('BtnRight', False)

pic('BtnPause', 120, 120, [
    rrect(4, 4, 112, 112, 30, fill=BODY, outline=RIM, ow=6),
    rrect(10, 10, 100, 100, 26, outline=EDGE, ow=5),
    rrect(36, 32, 18, 56, 6, fill=LIGHT, outline=RIM, ow=3),
    rrect(66, 32, 18, 56, 6, fill=LIGHT, outline=RIM, ow=3),
])

pic('BtnFeedBack', 110, 110, [
    circle(55, 55, 51, fill=BODY, outline=RIM, ow=6),
    circle(55, 55, 45, outline=EDGE, ow=4),
    rrect(24, 30, 62, 40, 14, fill=LIGHT, outline=RIM, ow=3),
    poly([(38, 68), (52, 68), (34, 84)], fill=LIGHT, outline=RIM, ow=3),
    circle(40, 50, 5, fill="#1d6fb8"), circle(55, 50, 5, fill="#1d6fb8"), circle(70, 50, 5, fill="#1d6fb8"),
])

pic('Heart', 60, 60, [
    poly([(30, 54), (6, 30), (4, 18), (10, 8), (22, 6), (30, 14), (38, 6), (50, 8), (56, 18), (54, 30)],
         fill="#4fe0ff", outline=RIM, ow=4),
    poly([(14, 14), (22, 11), (26, 18), (16, 24)], fill="#e8fdff"),
])

pic('ProgressFrame', 616, 52, [
    rrect(2, 2, 612, 48, 24, fill="#071427d9", outline=RIM, ow=4),
    rrect(5, 5, 606, 42, 21, outline="#4fb4ff", ow=3),
])
pic('ProgressFill', 600, 32, [
    rrect(0, 0, 600, 32, 16, fill="#2ec8ff"),
    rrect(8, 5, 584, 9, 4.5, fill="#c8f6ff"),
])
pic('BossFrame', 616, 52, [
    rrect(2, 2, 612, 48, 24, fill="#2a0810e0", outline="#1a0206", ow=4),
    rrect(5, 5, 606, 42, 21, outline="#ff6a7a", ow=3),
])
pic('BossFill', 600, 32, [
    rrect(0, 0, 600, 32, 16, fill="#ff2d55"),
    rrect(8, 5, 584, 9, 4.5, fill="#ffb0c0"),
])

# The player's craft riding on the bar.
pic('Follower', 64, 64, [
    poly([(12, 40), (4, 58), (20, 46)], fill="#2e9bd6", outline=RIM, ow=3),
    poly([(52, 40), (60, 58), (44, 46)], fill="#2e9bd6", outline=RIM, ow=3),
    poly([(28, 44), (24, 62), (34, 48)], fill="#2e9bd6", outline=RIM, ow=3),
    circle(32, 28, 22, fill="#5fd4ff", outline=RIM, ow=4),
    circle(32, 24, 10, fill="#e8fdff", outline="#1d6fb8", ow=3),
])

# Markers on the bar.
pic('Game_icon_boss3', 72, 72, [
    circle(36, 34, 30, fill="#ff3355", outline="#2a0208", ow=5),
    poly([(10, 20), (4, 2), (22, 12)], fill="#ff8a3d", outline="#2a0208", ow=3),
    poly([(62, 20), (68, 2), (50, 12)], fill="#ff8a3d", outline="#2a0208", ow=3),
    poly([(16, 30), (32, 34), (28, 44), (16, 40)], fill="#2a0208"),
    poly([(56, 30), (40, 34), (44, 44), (56, 40)], fill="#2a0208"),
    circle(24, 38, 3, fill="#ffe066"), circle(48, 38, 3, fill="#ffe066"),
    rrect(22, 50, 28, 10, 3, fill="#fff0f0", outline="#2a0208", ow=3),
])
pic('Home_icon_dian', 44, 44, [
    circle(22, 22, 19, fill="#ff8a1f", outline="#2a0e02", ow=4),
    circle(22, 22, 8, fill="#fff2b0"),
])
pic('Game_icon_city1', 56, 64, [
    rect(6, 22, 22, 38, fill="#3f6f9f", outline=RIM, ow=3),
    rect(26, 6, 24, 54, fill="#4f86bd", outline=RIM, ow=3),
    rect(12, 30, 6, 6, fill="#ffe27a"), rect(12, 44, 6, 6, fill="#ffe27a"),
    rect(32, 14, 6, 6, fill="#ffe27a"), rect(40, 14, 6, 6, fill="#ffe27a"),
    rect(32, 28, 6, 6, fill="#ffe27a"), rect(40, 42, 6, 6, fill="#ffe27a"),
])
pic('Game_icon_city2', 56, 64, [
    poly([(6, 60), (6, 40), (16, 34), (22, 44), (28, 28), (36, 36), (44, 24), (50, 38), (50, 60)],
         fill="#3a3f4a", outline=RIM, ow=3),
    {"type": "line", "points": [[10, 22], [46, 58]], "width": 7, "fill": "#ff5a3a"},
    {"type": "line", "points": [[46, 22], [10, 58]], "width": 7, "fill": "#ff5a3a"},
])
pic('ImgFlag', 48, 60, [
    rect(6, 4, 6, 54, fill="#d8f8ff", outline=RIM, ow=2),
    rect(12, 6, 32, 24, fill="#ffffff", outline=RIM, ow=3),
    rect(12, 6, 8, 8, fill="#102a48"), rect(28, 6, 8, 8, fill="#102a48"),
    rect(20, 14, 8, 8, fill="#102a48"), rect(36, 14, 8, 8, fill="#102a48"),
    rect(12, 22, 8, 8, fill="#102a48"), rect(28, 22, 8, 8, fill="#102a48"),
])

# Skill buttons.
pic('SkillFrame', 190, 190, [
    circle(95, 95, 90, fill="#0a1f3ae6", outline=RIM, ow=8),
    circle(95, 95, 80, fill="#164a7c"),
])
pic('SkillBolt', 130, 130, [
    poly([(72, 6), (24, 74), (58, 74), (44, 124), (106, 48), (70, 48), (88, 6)], fill="#7ff0ff", outline=RIM, ow=6),
    poly([(72, 16), (40, 64), (62, 64), (56, 92), (90, 56), (64, 56)], fill="#e8fdff"),
])
pic('SkillBurst', 130, 130, [
    poly(star(65, 65, 60, 26, 8), fill="#9ad8ff", outline=RIM, ow=6),
    circle(65, 65, 24, fill="#e8fdff", outline="#2e9bd6", ow=4),
])
pic('SkillCoolDown', 190, 190, [circle(95, 95, 82, fill="#020812b3")])
pic('SkillBlack', 190, 190, [circle(95, 95, 82, fill="#00000066")])
pic('SkillLine', 190, 190, [circle(95, 95, 86, outline="#8ff6ff", ow=8), circle(95, 95, 76, outline="#ffffff80", ow=3)])
pic('SkillLine2', 190, 190, [circle(95, 95, 86, outline="#35577a", ow=6)])

# Hurt: a red rim around the screen, stretched over it.
pic('Hurt', 270, 480, [
    rect(0, 0, 270, 480, outline="#ff1a1a99", ow=28),
    rect(10, 10, 250, 460, outline="#ff4a2a55", ow=18),
])
# The warning band, hot and bright: it tells of what will hurt.
band = [rect(0, 20, 1080, 180, fill="#4a0610e6"), rect(0, 20, 1080, 14, fill="#ffb020"), rect(0, 186, 1080, 14, fill="#ffb020")]
for i in range(0, 1080, 72):
    band.append(poly([(i, 34), (i + 36, 34), (i + 20, 48), (i - 16, 48)], fill="#ff5a1f"))
    band.append(poly([(i, 172), (i + 36, 172), (i + 20, 186), (i - 16, 186)], fill="#ff5a1f"))
for cx in (90, 990):
    band.append(poly([(cx, 62), (cx + 50, 150), (cx - 50, 150)], fill="#ffd23a", outline="#2a0208", ow=6))
    band.append(rect(cx - 6, 88, 12, 34, fill="#2a0208"))
    band.append(rect(cx - 6, 128, 12, 12, fill="#2a0208"))
pic('WarningBand', 1080, 220, band)

# The Game atlas: the HUD's marker sprites by name.
atlas_path = os.path.join(ROOT, 'Game.atlas.json')
atlas = {"sprites": []}
if os.path.exists(atlas_path):
    atlas = json.load(open(atlas_path))
names = {s["name"] for s in atlas["sprites"]}
for n in ['Game_icon_boss3', 'Game_icon_city1', 'Game_icon_city2', 'Home_icon_dian']:
    if n not in names:
        atlas["sprites"].append({"name": n, "picture": "UI/Game/" + n})
with open(atlas_path, 'w') as f:
    f.write('{\n  "sprites": [\n')
    f.write(',\n'.join('    ' + json.dumps(s) for s in atlas["sprites"]))
    f.write('\n  ]\n}\n')

# The page.
def rt(pos=(0, 0), size=(0, 0), amin=None, amax=None, pivot=None):
    c = {"type": "RectTransform"}
    if amin is not None:
        c["anchorMin"] = list(amin); c["anchorMax"] = list(amax if amax else amin)
    if pivot is not None:
        c["pivot"] = list(pivot)
    c["anchoredPosition"] = list(pos); c["sizeDelta"] = list(size)
    return c
def img(sprite, raycast=True, **kw):
    c = {"type": "Image"}
    if sprite: c["sprite"] = "UI/Game/" + sprite + ".json" if '/' not in sprite else sprite
    if not raycast: c["raycastTarget"] = False
    c.update(kw)
    return c
def text(t, size, color, align="middleCenter"):
    return {"type": "UIText", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
def node(name, comps, children=None, active=True):
    n = {"name": name}
    if not active: n["active"] = False
    n["components"] = comps
    if children: n["children"] = children
    return n
TL, TR, BL, BR, TC, BC = (0, 1), (1, 1), (0, 0), (1, 0), (0.5, 1), (0.5, 0)

def skill(name, x, icon):
    anim = {"type": "ClipAnimator", "controller": {"defaultState": "PlayerSkillBtn1", "clips": [
        {"name": "PlayerSkillBtn1", "length": 1, "loop": True, "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 1], [1, 1]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 1], [1, 1]]}]},
        {"name": "PlayerSkillBtn2", "length": 0.36, "loop": False, "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.14, 1.18], [0.36, 1]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.14, 1.18], [0.36, 1]]}]}],
        "states": [{"name": "PlayerSkillBtn1", "clip": "PlayerSkillBtn1"},
                   {"name": "PlayerSkillBtn2", "clip": "PlayerSkillBtn2", "next": "PlayerSkillBtn1"}]}}
    return node(name, [rt((x, 0), (190, 190)), img('SkillFrame'), {"type": "Button"}, anim], [
        node("ImgSkillIcon", [rt((0, 0), (130, 130)), img(icon, False)]),
        node("Black", [rt((0, 0), (190, 190)), img('SkillBlack', False)], active=False),
        node("ImgCoolDown", [rt((0, 0), (190, 190)), img('SkillCoolDown', False, imageType="filled",
                                                         fillMethod="radial360", fillOrigin=2, fillAmount=0)]),
        node("Line", [rt((0, 0), (190, 190)), img('SkillLine', False)]),
        node("Line2", [rt((0, 0), (190, 190)), img('SkillLine2', False)], active=False),
    ])

tags = [node("Tag%d" % i, [rt((-298.8 + 150 * i, 0), (56, 64)), img('Game_icon_city1', False)]) for i in range(5)]
middle = node("Middle", [rt(amin=(0, 0), amax=(1, 1))], [
    node("TopPanel", [rt((200, -96), (380, 170), TL), img('UI/Common/Panel.json', False, imageType="sliced")]),
    node("BtnPause", [rt((78, -96), (120, 120), TL), img('BtnPause'), {"type": "Button"}]),
    node("TextLevel", [rt((262, -62), (220, 56), TL), text("Level 1-1", 38, "#ffffff")]),
    node("ImgHeart", [rt((196, -128), (56, 56), TL), img('Heart', False)]),
    node("TextHealth", [rt((292, -128), (140, 60), TL), text("X5", 46, "#bff3ff", "middleLeft")]),
    node("ImgHPBG", [rt((139, 50), (616, 52), TC), img('BossFrame', False)], [
        node("ImgHP", [rt((0, 0), (600, 32)), img('BossFill', False, imageType="filled", fillMethod="horizontal",
                                                   fillOrigin=0, fillAmount=1)], [
            node("Image", [rt((0, 0), (72, 72), (0, 0.5)), img('Game_icon_boss3', False)]),
        ]),
    ], active=False),
    node("ImgProgressBG", [rt((139, -81), (616, 52), TC), img('ProgressFrame', False)], [
        node("ImgProgress", [rt((0, 0), (600, 32)), img('ProgressFill', False, imageType="filled",
                                                         fillMethod="horizontal", fillOrigin=0, fillAmount=0)]),
        node("ImgFlag", [rt((300, 30), (48, 60)), img('ImgFlag', False)]),
        node("BuildingTags", [rt((0, 0), (600, 64))], tags, active=False),
        node("ImgEndWave", [rt((300, 0), (72, 72)), img('Game_icon_boss3', False)]),
        node("Follower", [rt((5, 0), (64, 64), (0, 0.5)), img('Follower', False)]),
    ]),
    node("BtnFeedBack", [rt((-78, -210), (110, 110), TR), img('BtnFeedBack'), {"type": "Button"}]),
    node("SkillContent", [rt((0, 190), (460, 200), BC)], [skill("Skill1", -115, 'SkillBolt'), skill("Skill2", 115, 'SkillBurst')]),
    node("BtnLeft", [rt((165, 190), (250, 250), BL), img('BtnLeft')]),
    node("BtnRight", [rt((-165, 190), (250, 250), BR), img('BtnRight')]),
    node("Hurt", [rt(amin=(0, 0), amax=(1, 1)), img('Hurt', False)], active=False),
])
page = node("GamePage", [rt(amin=(0, 0), amax=(1, 1))], [
    node("Content", [rt(amin=(0, 0), amax=(1, 1))], [
        node("Top", [rt(amin=(0, 1), amax=(1, 1))]),
        middle,
        node("Bottom", [rt(amin=(0, 0), amax=(1, 0))]),
        node("Warning", [rt((0, 260), (1080, 220))], [
            node("Image", [rt((0, 0), (1080, 220)), img('WarningBand', False)], [
                node("Text2", [rt((0, 0), (820, 120)), text("", 64, "#fff2b0")]),
            ]),
        ], active=False),
    ]),
])
with open(os.path.join(ROOT, 'GamePage.prefab.json'), 'w') as f:
    json.dump(page, f, indent=1, ensure_ascii=False)
    f.write('\n')
print('ok')
