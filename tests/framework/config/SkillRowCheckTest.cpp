/*
 * Tests the rules that tie skills, bullets, buffs and bullet templates together, by spoiling one
 * thing at a time in a small set of rows that passes. A case is a JSON patch or a replaced
 * template file. The fixture merges the patch into the base rows, parses three fresh tables, hands
 * them to the check through a lookup by name and returns the errors as text. The whole list is
 * compared, so one complaint too many fails a test just as a missing one does.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/config/ConfigCatalog.h"
#include "framework/config/SkillRowCheck.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

// One row of each kind that the check passes: a repeating shot, a collider swipe, a buff cast on
// the caster, a skill without a window; a straight bullet, a tracing one and a bomb.
const char* const SKILLS = R"([
  {"ID": 6001, "DamageCheckType": 2, "BulletID": 7001, "ShootPoint": 1, "Duration": 1200, "CoolDown": 900,
   "DamageCheckStart": 200, "DamageCheckDuration": 100, "IsRepeatCheck": true, "DamageCheckRepeatBreak": 300,
   "DamageCheckRepeatCount": 2, "Buff": 8002},
  {"ID": 6002, "DamageCheckType": 1, "Duration": 600, "DamageCheckStart": 300, "DamageCheckDuration": 300},
  {"ID": 6003, "DamageCheckType": 3, "Duration": 500, "DamageCheckStart": 300, "DamageCheckDuration": 100,
   "Buff": 8001},
  {"ID": 6004, "DamageCheckType": 0, "Duration": 2000, "CoolDown": 4000},
  {"ID": 6005, "DamageCheckType": 4, "BulletID": 7003, "ShootPoint": -1, "Duration": 400,
   "DamageCheckStart": 300, "DamageCheckDuration": 100}
])";
// Bullets 7001 and 7002 share the template Shots/Pea, so a fault in that file is reported for both
// rows.
const char* const BULLETS = R"([
  {"ID": 7001, "AssetAddress": "Shots/Pea", "MoveType": 1, "MoveSpeed": 12, "Range": 10, "HitLimit": 1},
  {"ID": 7002, "AssetAddress": "Shots/Pea", "MoveType": 2, "MoveTypeActiveTime": 200, "MoveTypeParam": "9",
   "MoveSpeed": 8, "Range": 12, "HitLimit": 1},
  {"ID": 7003, "AssetAddress": "Shots/Bomb", "MoveType": 4, "MoveSpeed": 6, "Range": 9, "HitLimit": 5}
])";
// No base skill names buff 8003, so its Target of 0 does no harm until a patch points a skill at
// it.
const char* const BUFFS = R"([
  {"ID": 8001, "BuffType": 101, "Duration": 3000, "Target": 1},
  {"ID": 8002, "BuffType": 13, "Duration": 500, "Target": 2},
  {"ID": 8003, "BuffType": 13, "Duration": 500, "Target": 0}
])";
const char* const PEA = R"({"name": "Pea", "components": [{"type": "SpriteRenderer"}],
  "children": [{"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 0.1}]}]})";
// Unlike the pea it has a BombObject on its root, and with it comes the need for the second
// collider child.
const char* const BOMB = R"({"name": "Bomb", "components": [{"type": "BombObject"}], "children": [
  {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 0.1}]},
  {"name": "BombCollider", "components": [{"type": "CircleCollider2D", "radius": 1.2}]}]})";

// Rows whose ID is in the patch take its members; a patch row with a new ID is added.
std::string Patched(const char* rows, const char* patch) {
    nlohmann::json table = nlohmann::json::parse(rows);
    // A null patch leaves the base rows as they are.
    if (patch != nullptr)
        for (const auto& change : nlohmann::json::parse(patch)) {
            bool found = false;
            for (auto& row : table)
                if (row["ID"] == change["ID"]) {
                    // A merge patch overwrites the members it names and keeps the others: {"ID":
                    // 6001, "CoolDown": -5} turns the cool-down from 900 into -5 and leaves the
                    // rest of row 6001 alone. A member given as null would be removed.
                    row.merge_patch(change);
                    found = true;
                }
            // New rows go to the end, so the row numbers expected in the error texts do not shift.
            if (!found)
                table.push_back(change);
        }
    return table.dump();
}

class SkillRowCheckFixture : public ::testing::Test {
protected:
    struct Tables {
        const char* Skills = nullptr; // patches of the rows above
        const char* Bullets = nullptr;
        const char* Buffs = nullptr;
    };

    // Can be called repeatedly within one test, as the tables are built anew each time. The
    // template files are not: they stay as last written to the folder.
    std::vector<std::string> Run(const Tables& patch) {
        _tables.clear();
        std::vector<engine::Problem> problems;
        Load("SkillConfig", Patched(SKILLS, patch.Skills), problems);
        Load("BulletConfig", Patched(BULLETS, patch.Bullets), problems);
        Load("BuffConfig", Patched(BUFFS, patch.Buffs), problems);
        // A patch has to hold values of the right type, or parsing already complains here and the
        // case says nothing about the check. The message is evaluated only on failure, so front()
        // is not reached on an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front().Text();
        // The lookup hands out plain pointers to tables owned by the map, which therefore must not
        // change until the check has run. An unknown name gives null.
        SkillRowCheck check(_folder.Path(), [this](std::string_view name) -> const BaseConfig* {
            // The map is keyed by std::string and its find takes no string_view, hence the
            // conversion.
            auto table = _tables.find(std::string(name));
            return table == _tables.end() ? nullptr : table->second.get();
        });
        std::vector<engine::Problem> errors;
        check.Run(errors);
        std::vector<std::string> lines;
        for (const auto& error : errors)
            lines.push_back(error.Text());
        return lines;
    }

    // The table name must be one the catalogue knows, since the entry found is used at once.
    // Problems of all three tables gather in the one list of the caller.
    void Load(const char* tableName, const std::string& text, std::vector<engine::Problem>& problems) {
        const ConfigCatalogEntry* entry = ConfigCatalog::Find(tableName);
        auto table = entry->Create(EnumConfigInstance::Detached);
        table->Parse(text, entry->FileName(), EnumConfigParseMode::CollectAll, problems);
        _tables[tableName] = std::move(table);
    }

    void SetUp() override {
        // The file name is the AssetAddress of a bullet row with .json added: Shots/Pea is read
        // from Shots/Pea.json.
        _folder.Write("Shots/Pea.json", PEA);
        _folder.Write("Shots/Bomb.json", BOMB);
    }

    ConfigContentFolder _folder;
    std::map<std::string, std::unique_ptr<BaseConfig>> _tables;
};

TEST_F(SkillRowCheckFixture, WellFormedRowsOfEveryKindPass) {
    // Empty braces leave all three patches null, so the base rows are checked as they stand. The
    // other tests rely on this: an error they see comes from their own change.
    EXPECT_EQ(Run({}), std::vector<std::string>{});
}

// Each broken row gives exactly its one line, naming file, row, key and field.
TEST_F(SkillRowCheckFixture, ReportsEachSkillFault) {
    struct Case {
        const char* name;
        const char* patch;
        const char* error;
    };
    // All cases below patch skill 6001, the first row, so they share this beginning.
    const std::string at = "Config/SkillTemplate.json: row 0 (key 6001): field ";
    // Some patches change more than one field to keep the result at one line. With the repeat
    // count at 0 the break is zeroed too, as a break of 300 ms with nothing to repeat is a fault
    // of its own. Clearing only the flag reports the count of 2 and not the break as well. The
    // count leaves out the first window: start 200, length 100, break 300 and count 2 give 200 + 2
    // * (100 + 300) + 100 = 1100 ms as the end of the third window, which fits the base duration
    // of 1200.
    const Case cases[] = {
        {"negative cool-down", R"([{"ID": 6001, "CoolDown": -5}])",
         "\"CoolDown\": is -5 ms; a time may not be negative"},
        {"unknown window type", R"([{"ID": 6001, "DamageCheckType": 7}])",
         "\"DamageCheckType\": is 7; the windows know 0 (none), 1 (collider), 2 (bullet), 3 (buff only) "
         "and 4 (bullet at the player)"},
        {"flag without repeats",
         R"([{"ID": 6001, "DamageCheckRepeatCount": 0, "DamageCheckRepeatBreak": 0}])",
         "\"IsRepeatCheck\": is set, but DamageCheckRepeatCount is 0; the window would not repeat"},
        {"repeats without flag", R"([{"ID": 6001, "IsRepeatCheck": false}])",
         "\"DamageCheckRepeatCount\": is 2, but IsRepeatCheck is not set; set it for a repeating window"},
        {"a break with nothing to repeat",
         R"([{"ID": 6001, "IsRepeatCheck": false, "DamageCheckRepeatCount": 0}])",
         "\"DamageCheckRepeatBreak\": is 300 ms, but the window does not repeat; leave it 0"},
        {"a window shorter than a frame", R"([{"ID": 6001, "DamageCheckDuration": 10}])",
         "\"DamageCheckDuration\": is 10 ms; a window shorter than 17 ms (one frame) may never open"},
        // windows [200, 300), [600, 700), [1000, 1100): the last one is cut off by the end
        {"the last window after the end", R"([{"ID": 6001, "Duration": 1000}])",
         "\"Duration\": is 1000 ms, but the last damage window closes at 1100 ms; a window after the skill "
         "ends never opens"},
        {"a shot without a bullet", R"([{"ID": 6001, "BulletID": 0}])",
         "\"BulletID\": is 0; a shooting window fires a bullet of the bullet table"},
        {"a shot from no muzzle", R"([{"ID": 6001, "ShootPoint": 0}])",
         "\"ShootPoint\": is 0; -1 fires from every muzzle, n from the n-th (counted from 1)"},
        {"a buff going nowhere", R"([{"ID": 6001, "Buff": 8003}])",
         "\"Buff\": names buff 8003 whose Target is 0; a hit gives it only for Target 1 (the caster) or 2 "
         "(the target)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the skill patch is set; bullets and buffs keep their base rows.
        EXPECT_EQ(Run({.Skills = c.patch}), std::vector<std::string>{at + c.error});
    }
}

TEST_F(SkillRowCheckFixture, ABuffOnlySkillCastsABuffOnItsCaster) {
    const std::string at = "Config/SkillTemplate.json: row 2 (key 6003): field \"Buff\": ";
    // A missing buff is a fault only for this window type: skill 6002 names none and passes.
    EXPECT_EQ(Run({.Skills = R"([{"ID": 6003, "Buff": 0}])"}),
              std::vector<std::string>{at + "is 0; a buff-only window casts the skill's buff on the caster"});
    // The same buff is accepted on skill 6001, where a hit can give it to the target. A buff-only
    // window hits nobody, so just Target 1 is left.
    EXPECT_EQ(Run({.Skills = R"([{"ID": 6003, "Buff": 8002}])"}),
              std::vector<std::string>{at +
                                       "names buff 8002 whose Target is 2; a buff-only window casts only "
                                       "buffs whose Target is 1 (the caster)"});
}

TEST_F(SkillRowCheckFixture, ReportsEachBulletFault) {
    struct Case {
        const char* name;
        const char* patch;
        const char* error;
    };
    // The search distance is stored as text, so "far" gets through the parser and is caught only
    // by the check. The rule applies to the tracing bullet 7002: bullets 7001 and 7003 have no
    // MoveTypeParam and pass. A speed, range or hit limit of 0 is refused as well, not just a
    // negative time.
    const Case cases[] = {
        {"unknown motion", R"([{"ID": 7001, "MoveType": 5}])",
         "row 0 (key 7001): field \"MoveType\": is 5; the motions are 1 (straight), 2 (tracing), 3 "
         "(missile) and 4 (parabola)"},
        {"search distance not a number", R"([{"ID": 7002, "MoveTypeParam": "far"}])",
         "row 1 (key 7002): field \"MoveTypeParam\": \"far\" is not a whole number; a tracing bullet reads "
         "its search distance from it"},
        {"search distance 0", R"([{"ID": 7002, "MoveTypeParam": "0"}])",
         "row 1 (key 7002): field \"MoveTypeParam\": is 0; a tracing bullet would find nothing"},
        {"negative delay", R"([{"ID": 7002, "MoveTypeActiveTime": -1}])",
         "row 1 (key 7002): field \"MoveTypeActiveTime\": is -1 ms; a time may not be negative"},
        {"standing still", R"([{"ID": 7001, "MoveSpeed": 0}])",
         "row 0 (key 7001): field \"MoveSpeed\": is 0; a bullet that does not move never arrives"},
        {"no range", R"([{"ID": 7001, "Range": 0}])",
         "row 0 (key 7001): field \"Range\": is 0; the bullet would end as soon as it is fired"},
        {"no hits", R"([{"ID": 7001, "HitLimit": 0}])",
         "row 0 (key 7001): field \"HitLimit\": is 0; the bullet ends once it has hit that many, so it "
         "must be at least 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared beginning stops at the file name here, because the cases spoil different
        // rows.
        EXPECT_EQ(Run({.Bullets = c.patch}),
                  std::vector<std::string>{std::string("Config/BulletTemplate.json: ") + c.error});
    }
}

TEST_F(SkillRowCheckFixture, ABulletTemplateCarriesTheCollidersItsHitsUse) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* error;
    };
    // The child must exist and also carry a collider: a SpriteRenderer on it does not count. In
    // the last case a BoxCollider2D is accepted as the attack collider, so the missing blast is
    // the only complaint.
    const Case cases[] = {
        {"no attack collider", "Shots/Pea.json", R"({"name": "Pea", "children": [{"name": "Glow"}]})",
         "row 0 (key 7001): field \"AssetAddress\": Shots/Pea.json has no child \"AttackCollider\"; every "
         "hit and visibility test of a bullet uses it"},
        {"an attack collider without a collider", "Shots/Pea.json",
         R"({"name": "Pea", "children": [{"name": "AttackCollider", "components": [{"type": "SpriteRenderer"}]}]})",
         "row 0 (key 7001): field \"AssetAddress\": Shots/Pea.json has a child \"AttackCollider\" without "
         "a collider; every hit and visibility test of a bullet uses it"},
        {"a bomb without its blast", "Shots/Bomb.json",
         R"({"name": "Bomb", "components": [{"type": "BombObject"}], "children": [
           {"name": "AttackCollider", "components": [{"type": "BoxCollider2D", "size": [0.2, 0.1]}]}]})",
         "row 2 (key 7003): field \"AssetAddress\": Shots/Bomb.json has no child \"BombCollider\"; a bomb "
         "hits what lies inside it when it explodes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes both good templates again, since the case before replaced one. Without it the
        // bomb case would also report the pea still broken by the second case, for rows 0 and 1.
        SetUp();
        _folder.Write(c.file, c.text);
        // The first line is copied for the second pea row with the 16 characters of "row 0 (key
        // 7001)" exchanged; the bomb serves only row 2, so its case stays at one line.
        std::vector<std::string> expected{std::string("Config/BulletTemplate.json: ") + c.error};
        // the pea's template serves two rows
        if (std::string(c.file) == "Shots/Pea.json")
            expected.push_back(std::string(expected[0])
                                   .replace(expected[0].find("row 0 (key 7001)"), 16, "row 1 (key 7002)"));
        EXPECT_EQ(Run({}), expected);
    }
}

} // namespace
