#!/usr/bin/env python3
# Adds or replaces only the roster's rows in the config tables, one row per line.
import json, os, sys

content = sys.argv[1]
rows = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "rows.json")))


def write_table(name, mine, key="ID", stale=lambda r: False):
    path = os.path.join(content, "Config", name + ".json")
    with open(path, encoding="utf-8") as fh:
        data = json.load(fh)
    ids = {r[key] for r in mine}
    kept = [r for r in data if r.get(key) not in ids and not stale(r)]
    out = kept + mine
    text = "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in out) + "\n]\n"
    tmp = path + ".roster.tmp"
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(tmp, path)
    print(name, len(data), "->", len(out))


write_table("EnemyTemplate", rows["enemies"])
write_table("SkillTemplate", rows["skills"])
ROSTER = {e["ID"] for e in rows["enemies"]}
write_table("AnimationTemplate", rows["anims"], stale=lambda r: (
    r["ID"] // 10 in ROSTER and r["Track"] == 0 and r["Sound"] == "" and
    (r["AnimationName"], r["Duration"]) in (("idle", 1000), ("move", 600))))
write_table("LocalizationTemplate", rows["names"])
write_table("SoundTemplate", rows["sounds"], key="Key")
