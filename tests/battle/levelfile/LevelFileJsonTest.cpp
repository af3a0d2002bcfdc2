/*
 * Checks reading and writing of level files against one example level that is built as text, so
 * every test starts from the same content. ExampleLevel pastes together the pieces made by Tran
 * and SpawnPoint, and ReadOrFail turns the result into LevelData for the tests. The table test
 * changes one key at a time and compares either the level read or the text of the problem. The
 * later tests follow the way back: key order, number forms, rounding, independence from the
 * locale, the reader and writer interfaces, and transforms of scene objects.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRecord.h"
#include "battle/control/levelfile/JsonSerilizeHelper.h"
#include "battle/control/levelfile/LevelFileJson.h"
#include "battle/control/levelfile/SpawnPointJson.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

using nlohmann::json;

// Handed to each LevelFileJson::Read call here. Problems must carry it, so the tests look for it
// both in the error's text and in its file field.
const std::string FILE_NAME = "LevelData/1001";

// Pastes x and y in as raw JSON tokens, so the caller picks the form: Tran("\"4.00\"", "-2") gives
// "x":"4.00","y":-2, one text and one number. The z rotation is 90 so that a rotation lost on the
// way would show.
std::string Tran(const char* x, const char* y) {
    return std::string(R"({"l_Pos":{"x":)") + x + R"(,"y":)" + y +
           R"(,"z":"0.00"},"l_Sca":{"x":"1.00","y":"1.00","z":"1.00"},"l_Rot":{"x":"0.00","y":"0.00","z":"90.00"}})";
}

// The guid goes in without escaping, so it must hold no quotes or backslashes. The loot amount is
// the text "3", which has to read as the number 3.
std::string SpawnPoint(const char* guid, int enemyId) {
    return std::string(R"({"S_GUID":")") + guid + R"(","Tran":)" + Tran("\"4.00\"", "-2") + R"(,"SE_ID":)" +
           std::to_string(enemyId) + R"(,"S_De":0.5,"L_Prop":{"E_Cou":1,"0":{"L_Def":1001,"L_Amo":"3"}}})";
}

// A small level with every object of the format: a sprite layer, an object layer (index 1 left
// out), and one wave of each kind. Some numbers are text and some JSON numbers, one flag is an
// integer, and the back-up wave's spawn list is a string holding JSON.
std::string ExampleLevel() {
    // The inner dump turns the spawn list into text, and the outer one quotes and escapes that
    // text. The result is a complete JSON string literal, ready to be pasted in as the value of
    // S_Da.
    const std::string backUpList = json(json::parse("{\"0\":" + SpawnPoint("b-1", 2002) + "}").dump()).dump();
    // The layer count 3 covers the keys "0" to "2", not the number of layers present: key "1" is
    // missing and is skipped. Waves are stricter, as the "missing wave" row of the table test
    // shows.
    return R"({"S_Lay":{"E_Cou":3,
        "0":{"C_Na":"Sky","Cl":"ParallaxLayer","Tran":)" +
           Tran("\"0.00\"", "\"1.50\"") + R"(,
             "P_Eff":{"x":"0.50","y":"0.00"},"I_Hor":true,"I_Ver":0,
             "S_Ren":{"R_Add":"SceneTexture/Sky","D_M":2,"S_Size":{"x":"20.00","y":"5.00"}}},
        "2":{"Cl":"AutoObjectParallaxLayer","Tran":)" +
           Tran("0", "0") + R"(,
             "P_Eff":{"x":0.2,"y":0},"AP_Eff":{"x":-0.5,"y":0},
             "LO_List":{"E_Cou":1,"0":{"C_Na":"Rock","Cl":"BaseParallaxLayer","Tran":)" +
           Tran("\"3.00\"", "0") +
           R"(,"R_Add":"SceneObject/Rock"}}}},
      "B_Lay":{"B_Ty":2,"E_Cou":4,
        "0":{"Idx":1,"W_Ty":2,"I_EW":0,"E_Cou":1,"S_Da":{"0":)" +
           SpawnPoint("g-1", 2001) + R"(},
             "W_Tri":{"Tran":)" +
           Tran("\"8.00\"", "0") + R"(}},
        "1":{"Idx":2,"I_EW":true,"W_Ty":1,"S_De":1.5,"E_Cou":0},
        "2":{"Idx":1,"W_Ty":3,"S_De":"2.00","E_Cou":1,"S_Da":)" +
           backUpList + R"(},
        "3":{"Idx":3,"W_Ty":4,"B_S":)" +
           SpawnPoint("house", 3001) + R"(,"E_Cou":0}}})";
}

// Uses EXPECT because ASSERT cannot leave a function that returns a value. After a failed read the
// caller gets an empty LevelData, so callers must check the optional parts before they use them.
LevelData ReadOrFail(const std::string& text) {
    engine::Result<LevelData> level = LevelFileJson::Read(text, FILE_NAME);
    EXPECT_TRUE(level) << level.Error().Text();
    return level ? *level : LevelData{};
}

TEST(LevelFileJson, ReadsTheExampleLevel) {
    const LevelData level = ReadOrFail(ExampleLevel());
    // Stops here if a part is missing, since both are dereferenced below.
    ASSERT_TRUE(level.sceneLayers && level.battleLayer);
    const auto& layers = level.sceneLayers->layers;
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].index, 0);
    // The index comes from the key in the file, not from the place in the vector: the second layer
    // read keeps the index 2.
    EXPECT_EQ(layers[1].index, 2);
    const SceneLayerData& sky = layers[0].layer;
    EXPECT_EQ(sky.costumeName, "Sky");
    // The text "1.50" must give exactly 1.5, which a float holds without error, so an exact
    // comparison works.
    EXPECT_EQ(sky.transform.position, engine::Vector3(0, 1.5f, 0));
    EXPECT_EQ(sky.transform.eulerAngles, engine::Vector3(0, 0, 90));
    EXPECT_TRUE(sky.infiniteHorizontal);
    EXPECT_FALSE(sky.infiniteVertical);
    ASSERT_TRUE(sky.spriteRenderer);
    EXPECT_EQ(sky.spriteRenderer->resourceAddress, "SceneTexture/Sky");
    EXPECT_EQ(sky.spriteRenderer->drawMode, engine::EnumSpriteDrawMode::Tiled);
    EXPECT_EQ(sky.spriteRenderer->spriteSize, engine::Vector2(20, 5));
    const SceneLayerData& rocks = layers[1].layer;
    EXPECT_EQ(rocks.costumeName, "AutoObjectParallaxLayer")
        << "a layer without a name is named after its class";
    EXPECT_EQ(rocks.autoParallaxEffectMultiplier, engine::Vector2(-0.5f, 0));
    ASSERT_EQ(rocks.layerObjects.size(), 1u);
    EXPECT_EQ(rocks.layerObjects[0].resourceAddress, "SceneObject/Rock");

    const BattleLayerData& battle = *level.battleLayer;
    EXPECT_EQ(battle.battleType, 2);
    ASSERT_EQ(battle.waves.size(), 4u);
    const WaveData& ground = battle.waves[0];
    EXPECT_EQ(ground.waveType, EnumWaveType::GroundWave);
    ASSERT_EQ(ground.spawnData.size(), 1u);
    const SpawnPointData& spawn = ground.spawnData[0];
    EXPECT_EQ(spawn.spawnGuid, "g-1");
    EXPECT_EQ(spawn.spawnEnemyId, 2001);
    EXPECT_EQ(spawn.transform.position, engine::Vector3(4, -2, 0));
    // One loot entry, with L_Def 1001 and the text amount "3" read as 3.
    EXPECT_EQ(spawn.loot, (std::vector<LootPropertyData>{{1001, 3}}));
    ASSERT_TRUE(ground.waveTrigger);
    EXPECT_EQ(ground.waveTrigger->transform.position.x, 8);
    EXPECT_EQ(battle.waves[1].waveType, EnumWaveType::AirWave);
    EXPECT_TRUE(battle.waves[1].isEndWave);
    // This wave has the count 0 and no S_Da key at all, which is valid and gives an empty list.
    EXPECT_TRUE(battle.waves[1].spawnData.empty());
    EXPECT_EQ(battle.waves[2].spawnDelay, 2.0f);
    ASSERT_EQ(battle.waves[2].spawnData.size(), 1u);
    // Reaching this guid proves that the list stored as a string was parsed a second time.
    EXPECT_EQ(battle.waves[2].spawnData[0].spawnGuid, "b-1");
    // A building wave takes its spawn point from B_S, so it has one even though its E_Cou is 0.
    ASSERT_TRUE(battle.waves[3].buildingSpawn);
    EXPECT_EQ(battle.waves[3].buildingSpawn->spawnEnemyId, 3001);
}

// One change to the example level, and what reading it gives: a check of the level, or the
// pieces the problem's text must hold.
struct Case {
    const char* name;
    // A JSON pointer into the example. Lists in this format are objects with number keys, so a
    // step such as "0" is a key and not an array position.
    const char* pointer;
    std::optional<json> value; // none: the key is removed
    // Must be set in rows without a problem, because calling an empty std::function throws. Rows
    // with a problem leave it empty.
    std::function<void(const LevelData&)> check;
    // Decides which way a row is tested: empty means the read must succeed, otherwise it must
    // fail.
    std::vector<std::string> problem;
};

// Needs a level with a battle layer. An index past the last wave throws through at() instead of
// reading beyond the vector.
const WaveData& Wave(const LevelData& level, size_t i) {
    return level.battleLayer->waves.at(i);
}
const SpawnPointData& FirstSpawn(const LevelData& level) {
    return Wave(level, 0).spawnData.at(0);
}

TEST(LevelFileJson, LenientReadingAndProblemsThatNameTheKey) {
    // Builds a check for the expected flag. The flag is captured by value because the check is
    // called long after this lambda has returned.
    const auto endWave = [](bool set) {
        return [set](const LevelData& l) { EXPECT_EQ(Wave(l, 0).isEndWave, set); };
    };
    // Shared by the text row and the number row, so both forms are held to the same value. 1.25 is
    // exact in a float.
    const auto airDelay = [](const LevelData& l) { EXPECT_EQ(Wave(l, 1).spawnDelay, 1.25f); };
    const auto skyX = [](const LevelData& l) {
        EXPECT_EQ(l.sceneLayers->layers.at(0).layer.transform.position.x, 1.5f);
    };
    const auto noLoot = [](const LevelData& l) { EXPECT_TRUE(FirstSpawn(l).loot.empty()); };
    const std::string trigger = "{\"Tran\":" + Tran("\"-6.00\"", "1") + "}";
    // The C++ type of the value sets the JSON type: "1.25" becomes a string, 1.25 a number and
    // nullptr a JSON null, while std::nullopt removes the key. In the "missing wave" row the count
    // 5 asks for the keys "0" to "4", but the example ends at "3", so the problem must name "4".
    const Case cases[] = {
        {"decimal as text", "/B_Lay/1/S_De", "1.25", airDelay, {}},
        {"decimal as number", "/B_Lay/1/S_De", 1.25, airDelay, {}},
        {"component as text", "/S_Lay/0/Tran/l_Pos/x", "1.50", skyX, {}},
        {"component as number", "/S_Lay/0/Tran/l_Pos/x", 1.5, skyX, {}},
        {"whole number as text",
         "/B_Lay/0/Idx",
         "5",
         [](const LevelData& l) { EXPECT_EQ(Wave(l, 0).index, 5); },
         {}},
        {"flag 1", "/B_Lay/0/I_EW", 1, endWave(true), {}},
        {"flag true", "/B_Lay/0/I_EW", true, endWave(true), {}},
        {"flag 0", "/B_Lay/0/I_EW", 0, endWave(false), {}},
        {"flag false", "/B_Lay/0/I_EW", false, endWave(false), {}},
        {"nested as string",
         "/B_Lay/0/W_Tri",
         trigger,
         [](const LevelData& l) { EXPECT_EQ(Wave(l, 0).waveTrigger->transform.position.x, -6.0f); },
         {}},
        {"loot count null", "/B_Lay/0/S_Da/0/L_Prop/E_Cou", nullptr, noLoot, {}},
        {"loot count 0", "/B_Lay/0/S_Da/0/L_Prop/E_Cou", 0, noLoot, {}},
        {"wave count 0 reads no list",
         "/B_Lay/0/E_Cou",
         0,
         [](const LevelData& l) { EXPECT_TRUE(Wave(l, 0).spawnData.empty()); },
         {}},
        {"scene layers without a count",
         "/S_Lay/E_Cou",
         std::nullopt,
         [](const LevelData& l) { EXPECT_TRUE(l.sceneLayers->layers.empty()); },
         {}},
        {"no battle layer",
         "/B_Lay",
         std::nullopt,
         [](const LevelData& l) {
             EXPECT_FALSE(l.battleLayer);
             // The rest of the file must still be read when the battle layer is absent.
             EXPECT_TRUE(l.sceneLayers);
         },
         {}},
        {"missing spawn id",
         "/B_Lay/0/S_Da/0/S_GUID",
         std::nullopt,
         {},
         {FILE_NAME, "B_Lay.0.S_Da.0", "spawn point", "missing required key \"S_GUID\""}},
        {"missing trigger", "/B_Lay/0/W_Tri", std::nullopt, {}, {"B_Lay.0", "GroundWave", "\"W_Tri\""}},
        {"missing wave", "/B_Lay/E_Cou", 5, {}, {"B_Lay", "battle layer", "missing required key \"4\""}},
        {"unknown wave type", "/B_Lay/3/W_Ty", 9, {}, {"B_Lay.3", "unknown wave type 9", "4 BuildingWave"}},
        {"unknown layer class", "/S_Lay/0/Cl", "Foo", {}, {"S_Lay.0", "unknown layer class \"Foo\""}},
        {"decimal comma", "/S_Lay/0/P_Eff/x", "0,50", {}, {"S_Lay.0.P_Eff", "\"x\" is not a number", "0,50"}},
        {"flag as text", "/B_Lay/0/I_EW", "yes", {}, {"B_Lay.0", "\"I_EW\" is not a flag"}},
        {"fraction for a whole number",
         "/B_Lay/0/S_Da/0/SE_ID",
         2.5,
         {},
         {"\"SE_ID\" is not a whole number"}},
        {"draw mode", "/S_Lay/0/S_Ren/D_M", 3, {}, {"S_Lay.0.S_Ren", "draw mode"}},
        {"address up the tree",
         "/S_Lay/0/S_Ren/R_Add",
         "SceneTexture/../../save",
         {},
         {"\"R_Add\"", "\"..\""}},
        {"absolute address", "/S_Lay/2/LO_List/0/R_Add", "/etc/passwd", {}, {"S_Lay.2.LO_List.0", "slash"}},
        {"broken nested text",
         "/B_Lay/0/W_Tri",
         "{\"Tran\":",
         {},
         {"B_Lay.0", "\"W_Tri\"", "not valid JSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed afresh for each row, so that a change cannot carry over into the next one.
        json doc = json::parse(ExampleLevel());
        const json::json_pointer at(c.pointer);
        // Erasing needs the object that holds the key: "/B_Lay/0/W_Tri" splits into the parent
        // "/B_Lay/0" and the last step "W_Tri".
        if (c.value)
            doc[at] = *c.value;
        else
            doc[at.parent_pointer()].erase(at.back());
        engine::Result<LevelData> level = LevelFileJson::Read(doc.dump(), FILE_NAME);
        if (c.problem.empty()) {
            // A failed ASSERT ends the whole test, so the rows after it do not run. The trace
            // gives the name of the row.
            ASSERT_TRUE(level) << level.Error().Text();
            c.check(*level);
            continue;
        }
        ASSERT_FALSE(level);
        // Looks for each piece on its own, so the wording between the pieces and their order may
        // change freely.
        for (const std::string& piece : c.problem)
            EXPECT_NE(level.Error().Text().find(piece), std::string::npos) << level.Error().Text();
    }
}

TEST(LevelFileJson, NotAnObjectOrNotJsonIsRefusedWithTheFileName) {
    // Three different failures: valid JSON that is not an object, JSON that breaks off, and empty
    // text.
    for (const char* text : {"[1, 2]", "{\"B_Lay\": ", ""}) {
        engine::Result<LevelData> level = LevelFileJson::Read(text, FILE_NAME);
        ASSERT_FALSE(level) << text;
        EXPECT_EQ(level.Error().file, FILE_NAME);
    }
}

// Needs ordered_json, which keeps keys as they were inserted. The plain json type sorts them and
// would hide the written order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST(LevelFileJson, WritesInFileOrderAndReadsBackTheSame) {
    const LevelData level = ReadOrFail(ExampleLevel());
    const std::string written = LevelFileJson::WriteText(level);
    const LevelData again = ReadOrFail(written);
    // The first write settles the mixed text and number forms into one form, so the level is
    // compared by its values and not with the example's text.
    EXPECT_EQ(again, level);
    // Writing a level that was just read back must give the same text again, so repeated saves do
    // not change a file.
    EXPECT_EQ(LevelFileJson::WriteText(again), written);

    const auto out = nlohmann::ordered_json::parse(written);
    using V = std::vector<std::string>;
    EXPECT_EQ(Keys(out["S_Lay"]["0"]), (V{"C_Na", "Cl", "Tran", "P_Eff", "I_Hor", "I_Ver", "S_Ren"}));
    // C_Na is written although the example leaves it out: reading filled the name in from the
    // class.
    EXPECT_EQ(Keys(out["S_Lay"]["2"]), (V{"C_Na", "Cl", "Tran", "P_Eff", "AP_Eff", "LO_List"}));
    EXPECT_EQ(Keys(out["S_Lay"]["2"]["LO_List"]["0"]), (V{"C_Na", "Cl", "Tran", "R_Add"}));
    const auto& waves = out["B_Lay"];
    EXPECT_EQ(Keys(waves), (V{"B_Ty", "E_Cou", "0", "1", "2", "3"}));
    // The keys and their order depend on the kind of wave. Here W_Ty comes before I_EW, while the
    // next wave has them the other way round.
    EXPECT_EQ(Keys(waves["0"]), (V{"Idx", "W_Ty", "I_EW", "E_Cou", "S_Da", "W_Tri"}));
    EXPECT_EQ(Keys(waves["1"]), (V{"Idx", "I_EW", "W_Ty", "S_De", "E_Cou"})) << "no list for a count of 0";
    EXPECT_EQ(Keys(waves["2"]), (V{"Idx", "W_Ty", "S_De", "E_Cou", "S_Da"}));
    EXPECT_EQ(Keys(waves["3"]), (V{"Idx", "W_Ty", "B_S", "E_Cou"}));
    EXPECT_EQ(Keys(waves["0"]["S_Da"]["0"]), (V{"S_GUID", "Tran", "SE_ID", "S_De", "L_Prop"}));

    // Positions, scales, rotations, P_Eff and sizes as two-decimal text; AP_Eff, delays and whole
    // numbers as JSON numbers; I_EW as 0 or 1, I_Hor and I_Ver as booleans.
    EXPECT_EQ(out["S_Lay"]["0"]["Tran"]["l_Pos"]["y"], "1.50");
    // Read as the number 0.2 and written as text, so the form in the source file is not kept.
    EXPECT_EQ(out["S_Lay"]["2"]["P_Eff"]["x"], "0.20");
    EXPECT_EQ(out["S_Lay"]["0"]["S_Ren"]["S_Size"]["x"], "20.00");
    EXPECT_EQ(out["S_Lay"]["2"]["AP_Eff"]["x"], -0.5);
    // The example has 0 here, and the wave flag checked next has true there; each comes back in
    // the one form its key uses.
    EXPECT_EQ(out["S_Lay"]["0"]["I_Ver"], false);
    EXPECT_EQ(waves["1"]["I_EW"], 1);
    EXPECT_EQ(waves["2"]["S_De"], 2.0);
    EXPECT_EQ(waves["0"]["S_Da"]["0"]["L_Prop"]["0"]["L_Amo"], 3);
}

TEST(LevelFileJson, DecimalTextIsRoundedToTwoDecimals) {
    SpawnPointData spawn;
    // The small negative y rounds to zero and must come out as "0.00", without the minus sign that
    // printf-style formatting would keep.
    spawn.transform.position = {1.234f, -0.001f, 10};
    const auto out = SpawnPointJson::Write(spawn);
    EXPECT_EQ(out["Tran"]["l_Pos"]["x"], "1.23");
    EXPECT_EQ(out["Tran"]["l_Pos"]["y"], "0.00");
    EXPECT_EQ(out["Tran"]["l_Pos"]["z"], "10.00");
    EXPECT_EQ(out["L_Prop"]["E_Cou"], nullptr) << "no loot writes a null count";
    // Passes through text so that the written object becomes the plain json type that is read.
    engine::Result<SpawnPointData> back =
        SpawnPointJson::Read(JsonRawData(json::parse(out.dump()), "spawn point"));
    ASSERT_TRUE(back) << back.Error().Text();
    // Rounding loses the third decimal for good: 1.234 is written as "1.23" and read as 1.23.
    EXPECT_EQ(back->transform.position.x, 1.23f);
}

// Groups thousands and uses a comma for decimals, as many devices do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A grouping string holds sizes as character values, so "\3" means groups of three digits. A
    // stream with this facet prints 1001 as 1.001.
    std::string do_grouping() const override { return "\3"; }
};

TEST(LevelFileJson, ReadsAndWritesTheSameWhateverTheLocale) {
    // Made before the locale changes, as the text to compare with.
    const std::string expected = LevelFileJson::WriteText(ReadOrFail(ExampleLevel()));
    // The locale takes over the new facet and deletes it, so there is no delete here. A locale
    // built from a custom facet has no name, so this call leaves the C locale as it was and
    // setlocale is needed as well.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Copied into a string because later setlocale calls may overwrite the text that the pointer
    // refers to.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    // Takes the first locale that is installed. If none is, the C locale stays unchanged and only
    // the C++ facet is tested.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name))
            break;
    const std::string written = LevelFileJson::WriteText(ReadOrFail(ExampleLevel()));
    // Both locales go back before the comparison, so neither its output nor the later tests run
    // under the changed ones.
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    EXPECT_EQ(written, expected);
}

TEST(LevelFileJson, ObjectsReadAndWriteThroughTheInterfaces) {
    const json raw = json::parse(SpawnPoint("p-7", 2005));
    JsonRecord<SpawnPointJson> record;
    // The reader and the writer are two views of the same record, so what is read through one must
    // come out of the other.
    IJsonReader& reader = record;
    ASSERT_TRUE(reader.ReadJson(JsonRawData(raw, "spawn point")));
    EXPECT_EQ(record.data.spawnGuid, "p-7");
    const IJsonWriter& writer = record;
    EXPECT_EQ(writer.ToJson()["SE_ID"], 2005);
    EXPECT_EQ(writer.ToJson()["L_Prop"],
              nlohmann::ordered_json::parse(R"({"E_Cou":1,"0":{"L_Def":1001,"L_Amo":3}})"));
}

TEST(LevelFileJson, TransformsGoToTheSceneLocalOrWorld) {
    engine::World world;
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    // The offset of 10 makes the local and world positions of the child differ, so a mix-up of the
    // two modes shows.
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    engine::SceneObject* child = engine::SceneObject::Create("Child", parent);
    const json raw = json::parse("{\"Tran\":" + Tran("\"1.00\"", "\"2.00\"") + "}");
    const JsonRawData dataDic(raw, "spawn point");

    // With false the values are taken as world values: the child ends at x 1, which is -9 relative
    // to its parent.
    ASSERT_TRUE(JsonSerilizeHelper::JsonToTransform(dataDic, child->GetTransform(), false));
    EXPECT_EQ(child->GetTransform().Position(), engine::Vector3(1, 2, 0)) << "world position";
    EXPECT_EQ(JsonSerilizeHelper::TransformToJson(child->GetTransform(), false)["l_Pos"]["x"], "1.00");
    ASSERT_TRUE(JsonSerilizeHelper::JsonToTransform(dataDic, child->GetTransform(), true));
    EXPECT_EQ(child->GetTransform().LocalPosition(), engine::Vector3(1, 2, 0));
    // With true the same values are local, so the world x is 10 + 1 = 11.
    EXPECT_EQ(child->GetTransform().Position(), engine::Vector3(11, 2, 0));
    EXPECT_EQ(JsonSerilizeHelper::TransformToJson(child->GetTransform(), true)["l_Rot"]["z"], "90.00");
}

} // namespace
