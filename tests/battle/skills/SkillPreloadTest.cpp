#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/skills/SkillHelper.h"
#include "battle/world/BulletHelper.h"
#include "battle/world/SpawnEnemyHelper.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/config/SoundTemplate.h"
#include "support/LogCapture.h"

namespace {

std::vector<int> g_cutScenes;

// Tables whose rows name each other in circles: siblings, groups, carriers, and an enemy whose
// skill's buff spawns the enemy again.
class SkillPreloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Table(_effects,
              R"([{"ID": 9001, "AssetAddress": "Effect/Spark"}, {"ID": 9003, "AssetAddress": "Effect/Burst"},
                            {"ID": 9011, "AssetAddress": "Effect/Burn"}, {"ID": 9013, "AssetAddress": "Effect/Marker"}])",
              "EffectTemplate.json");
        Table(_animations,
              R"([{"ID": 11, "Effect": "9003", "EffectTime": "0"}, {"ID": 12, "Sound": "5441,5442", "SoundTime": "0,100"}])",
              "AnimationTemplate.json");
        Table(_bullets, R"([{"ID": 40001, "AssetAddress": "Bullet/Shot", "FocusEffet": 9013}])",
              "BulletTemplate.json");
        Table(_skills,
              R"([{"ID": 131011, "AnimationID": 11, "HitEffect": 9001, "BulletID": 40001, "Buff": 8004},
                           {"ID": 130021, "Buff": 8010}, {"ID": 131012, "AnimationID": 12, "HitSound": 5310}])",
              "SkillTemplate.json");
        // 8010 names itself and 8011, and 8011 names 8010 and 8012; 8012 and 8013 name each other.
        // Following them without remembering the ids already seen would never end. 8020 has "x" as
        // a single id and 8021 has "nope" inside a list, the two kinds of unreadable id.
        Table(_buffs, R"([
            {"ID": 8004, "BuffType": 4, "Effect": 9011, "Param1": "3001", "Param2": "1,2", "Param3": "0"},
            {"ID": 8010, "BuffType": 19, "Param1": "8010,8011"},
            {"ID": 8011, "BuffType": 19, "Param1": "8010,8012"},
            {"ID": 8012, "BuffType": 17, "Param1": "8013"},
            {"ID": 8013, "BuffType": 17, "Param1": "8012"},
            {"ID": 8020, "BuffType": 11, "Param1": "3002", "Param2": "x"},
            {"ID": 8021, "BuffType": 15, "Param1": "3001, nope,3003"}])",
              "BuffTemplate.json");
        // 3001 leads back to itself twice: through its siblings, and through skill 131011 and its
        // buff 8004, whose Param1 is 3001 again.
        Table(_enemies, R"([
            {"ID": 3001, "Address": "Enemy/A", "Skill": 131011, "SibingID": "3002,3001"},
            {"ID": 3002, "Address": "Enemy/B", "Skill2": 130021, "SibingID": "3001", "DeathEffect": 9003,
             "EntranceCutScene": 19031, "DeathCutScene": 19032},
            {"ID": 3003, "Address": "Enemy/C", "Buff": 8020},
            {"ID": 3004, "Address": "Enemy/D", "Skill": 131012, "DeathSound": 5330}])",
              "EnemyTemplate.json");
        Table(_sounds, R"([{"Key": 5310, "Resource": "Audio/Hit"}, {"Key": 5330, "Resource": "Audio/Burst"},
                           {"Key": 5441, "Resource": "Audio/Swish"}, {"Key": 5442, "Resource": "Audio/Swoosh"}])",
              "SoundTemplate.json");
        g_cutScenes.clear();
        SpawnEnemyHelper::SetCutScenePreloader([](int id) { g_cutScenes.push_back(id); });
    }
    // The preloader is set for the whole program and not for this fixture, so it is taken out
    // again for the tests that follow.
    void TearDown() override { SpawnEnemyHelper::SetCutScenePreloader(nullptr); }

    template <class TConfig> void Table(std::unique_ptr<TConfig>& table, const char* rows, const char* file) {
        table = std::make_unique<TConfig>();
        auto status = table->ParseJson(rows, file);
        // Value is read only if the parse gave a status. A failed ASSERT leaves this helper but
        // not SetUp, which goes on to the next table; the message names the file.
        ASSERT_TRUE(status && status.Value() == EnumConfigLoadStatus::Loaded) << file;
    }

    // The addresses registered since the last batch, in order: without an asset store the next
    // batch fails each of them by name.
    std::vector<std::string> Registered() {
        // This text has to match the loader's message exactly. A line without it is skipped, so
        // after a change of wording the list would come back empty and the checks for emptiness
        // would pass without testing anything.
        const std::string piece = "Asset store is not installed, address ";
        testsupport::ExpectErrors errors({"Load Error"});
        // The errors are read right after this call, so it relies on the batch failing before
        // DoLoad returns.
        AsyncLoadModule::DoLoad(EnumLoad::Cache, nullptr);
        std::vector<std::string> addresses;
        for (const testsupport::LogLine& line : errors.Lines())
            if (size_t at = line.text.find(piece); at != std::string::npos) {
                // The console marks errors up; the address ends where the mark-up starts.
                const std::string rest = line.text.substr(at + piece.size());
                // Without mark-up, find returns npos and substr keeps the whole rest.
                addresses.push_back(rest.substr(0, rest.find('<')));
            }
        return addresses;
    }

    // No test names it, but it lives as long as the fixture, so each test has a load module of its
    // own.
    AsyncLoadModule _loader;

private:
    std::unique_ptr<EffectConfig> _effects;
    std::unique_ptr<AnimationConfig> _animations;
    std::unique_ptr<BulletConfig> _bullets;
    std::unique_ptr<SkillConfig> _skills;
    std::unique_ptr<BuffConfig> _buffs;
    std::unique_ptr<EnemyConfig> _enemies;
    std::unique_ptr<SoundConfig> _sounds;
};

TEST_F(SkillPreloadTest, ASkillBringsItsBuffAnimationEffectAndBullet) {
    SkillHelper::PreloadResource(130021); // a group naming itself and a carrier pair
    EXPECT_TRUE(Registered().empty()) << "nothing those buffs name has an asset";
    SkillHelper::PreloadResource(131011);
    // "Effect/Burst" comes twice, as the DeathEffect 9003 of enemy 3002 and as the effect of
    // animation 11. Ids are followed once, but the addresses they name are not made unique.
    EXPECT_EQ(Registered(),
              (std::vector<std::string>{// the buff: its effect, then the enemy it spawns (whose skill is this
                                        // one, already followed) and that enemy's sibling
                                        "Effect/Burn", "Enemy/A", "Enemy/B", "Effect/Burst",
                                        // the skill's own animation, hit effect and bullet with its marker
                                        "Effect/Burst", "Effect/Spark", "Bullet/Shot", "Effect/Marker"}));
}

TEST_F(SkillPreloadTest, SiblingsThatListEachOtherEndAndBothLoad) {
    SpawnEnemyHelper::RegisterToLoad(3002);
    const std::vector<std::string> addresses = Registered();
    // Has to stop the test here, since front on an empty vector is undefined.
    ASSERT_FALSE(addresses.empty());
    // An enemy registers its own asset before it follows its siblings.
    EXPECT_EQ(addresses.front(), "Enemy/B");
    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), "Enemy/A"), 1);
    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), "Enemy/B"), 1);
    EXPECT_EQ(g_cutScenes, (std::vector<int>{19031, 19032}));

    // A later preload follows the same ids again: each preload is whole by itself.
    SpawnEnemyHelper::RegisterToLoad(3001);
    const std::vector<std::string> again = Registered();
    EXPECT_EQ(std::count(again.begin(), again.end(), "Enemy/A"), 1);
    EXPECT_EQ(std::count(again.begin(), again.end(), "Enemy/B"), 1);
}

// In "3001, nope,3003" the middle entry is dropped without a word and the others are kept. Enemy
// 3003 then leads to buff 8020, whose single id "x" is reported, so exactly one error is expected.
TEST_F(SkillPreloadTest, ListsKeepTheIdsThatReadAndABadSingleIdIsReported) {
    {
        testsupport::ExpectErrors errors({"is not an id"});
        SkillHelper::PreloadBuffResource(8021);
        EXPECT_TRUE(errors.HasError({"BuffTemplate row 8020", "Param2", "\"x\""})) << errors.Dump();
        EXPECT_EQ(errors.Errors(), 1u);
    }
    // Runs after the block above has closed, because Registered sets up its own expected errors.
    // Enemies A and C come from the list, and B comes in as a sibling of A.
    const std::vector<std::string> addresses = Registered();
    for (const char* enemy : {"Enemy/A", "Enemy/B", "Enemy/C"})
        EXPECT_EQ(std::count(addresses.begin(), addresses.end(), enemy), 1) << enemy;
}

TEST_F(SkillPreloadTest, AnEnemyBringsItsDeathSoundAndItsSkillsHitAndAnimationSounds) {
    // Sounds are rendered as they load: loaded with the level, their first play costs nothing.
    SpawnEnemyHelper::RegisterToLoad(3004);
    // The skill comes before the enemy's own death sound. Animation 12 gives sounds 5441 and 5442,
    // the skill's HitSound 5310 follows, and DeathSound 5330 is last.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"Enemy/D", "Audio/Swish", "Audio/Swoosh", "Audio/Hit",
                                                      "Audio/Burst"}));
}

// An id of 0 and an id without a row are both passed over, so a config row may leave a reference
// empty.
TEST_F(SkillPreloadTest, IdsOfNothingAreSkipped) {
    SkillHelper::PreloadResource(0);
    SkillHelper::PreloadResource(777);
    SkillHelper::PreloadBuffResource(8999);
    SpawnEnemyHelper::RegisterToLoad(0);
    SpawnEnemyHelper::RegisterToLoad(9999);
    BulletHelper::PreloadResource(40999);
    // Loading an empty queue is itself reported as an error, and that report is the proof that
    // none of the calls above registered anything.
    testsupport::ExpectErrors errors({"Load queue is empty"});
    AsyncLoadModule::DoLoad(EnumLoad::Cache, nullptr);
    EXPECT_TRUE(errors.HasError({"Load queue is empty"})) << "nothing was registered";
}

} // namespace
