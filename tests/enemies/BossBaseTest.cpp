/*
 * Spawns one small boss from a config row and checks what spawning sets up and what each hit
 * reports. Damage goes in through GetDamage and comes back on three paths: health messages that
 * reach _bar, the ratios TestBoss notes in OnHealthChanged, and the cut-scene ids that the
 * installed hook appends to g_cutScenes. That list is global, so it is cleared in SetUp and again
 * before each case spawns its boss. The listener is registered by the address of a fixture member,
 * so TearDown removes it before the base fixture tears down.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/control/BattleMessages.h"
#include "enemies/base/BossBase.h"
#include "engine/core/ComponentRegistry.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

constexpr int BOSS = 2301;

// A boss of the shared pattern that reads all five skill fields and notes its phase checks.
class TestBoss : public BossBase {
public:
    GAME_TYPE_KEY(TestBoss);
    void Initialize() override {
        BossBase::Initialize();
        InitializeBossPattern(MAX_SKILL_FIELDS, true, true);
    }
    void AddOnBuff(int buffID) override { AddBuff(buffID); }
    std::vector<float> ratios;

protected:
    void OnHealthChanged(float ratio) override { ratios.push_back(ratio); }
};

inline std::vector<int> g_cutScenes;

// Keeps both numbers of a report, where the shared HealthBar keeps the current health alone; the
// total must stay 100 in each pair.
struct TotalAndCurrentHealth {
    std::vector<std::pair<int, int>> heard;
    void OnChanged(BossHPChangedMessage* msg) { heard.emplace_back(msg->TotalHP, msg->CurrentHP); }
};

class BossBaseTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::ComponentRegistry::Register<TestBoss>();
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 2301, "HP": 100, "SPD": 2, "Skill": 3001, "Skill2": 3002, "Skill3": 0, "Skill4": 3004,
                 "Address": "Enemy/Boss", "EntranceCutScene": 71, "DeathCutScene": 72}])",
            {{"Enemy/Boss", EnemyTemplateText("Boss", R"({"type": "TestBoss"})")}},
            R"([{"ID": 3001, "CoolDown": 1000}, {"ID": 3002, "CoolDown": 1000}, {"ID": 3004, "CoolDown": 1000}])"));
        g_cutScenes.clear();
        // StartWith installs hooks of its own that record sounds and nothing else, so this set has
        // to follow it for cut-scenes to be heard.
        EnemyHooks hooks;
        hooks.PlaySound = [](int id) { g_sounds.push_back(id); };
        hooks.PlayCutScene = [](int id) { g_cutScenes.push_back(id); };
        EnemyHooks::Install(hooks);
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &TotalAndCurrentHealth::OnChanged);
    }
    void TearDown() override {
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &TotalAndCurrentHealth::OnChanged);
        EnemyTest::TearDown();
    }
    TotalAndCurrentHealth _bar;
};

TEST_F(BossBaseTest, TheSkillListRunsFromTheFirstFieldToTheFirstGap) {
    TestBoss* boss = Spawn<TestBoss>(BOSS, {5, 0, 0});
    ASSERT_EQ(boss->Skills().size(), 2u) << "Skill4 after an empty Skill3 is not reached";
    EXPECT_EQ(boss->HitCollider(), &boss->GetSceneObject()->Find("HitCollider")->GetTransform());
    EXPECT_EQ(boss->GetShootPoint().size(), 1u);
    EXPECT_NE(boss->GetAttackCollider(), nullptr);
    EXPECT_EQ(boss->GetEnemyInfo()->MaxHealthPoint(), 100);
    EXPECT_EQ(g_cutScenes, std::vector<int>{71}) << "the entrance";
    // Spawn was given no spawn point, so there is no guid to name the attacker by.
    EXPECT_EQ(boss->AttackerID(), "empty");
    EXPECT_EQ(boss->CasterKind(), EnumCasterKind::Boss);
}

TEST_F(BossBaseTest, EveryHitReportsTheHealthAndTheLastStartsTheDeathRoutine) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        std::vector<std::pair<int, int>> heard;
        bool dies;
    };
    // The current health is not clamped: 100 - 150 is reported as -50. In the last case the second
    // hit adds neither a message nor a ratio.
    const Case cases[] = {
        {"a hit", {40}, {{100, 60}}, false},
        {"a hit for exactly the rest reports 0", {40, 60}, {{100, 60}, {100, 0}}, true},
        {"more than the rest reports below 0", {150}, {{100, -50}}, true},
        {"a hit after death is ignored", {100, 10}, {{100, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _bar.heard.clear();
        g_cutScenes.clear();
        TestBoss* boss = Spawn<TestBoss>(BOSS, {5, 0, 0});
        for (int damage : c.damages) {
            DamageResult hit;
            hit.Damage = damage;
            boss->GetDamage(hit);
        }
        EXPECT_EQ(_bar.heard, c.heard);
        EXPECT_EQ(boss->ratios.size(), c.heard.size());
        EXPECT_EQ(boss->IsDying(), c.dies);
        Tick(2);
        EXPECT_EQ(IsAlive(boss), !c.dies) << "no cut-scene plays, so it leaves at once";
        // The entrance, 71, is played by the spawn, so even a boss that survives has one entry
        // here.
        const std::vector<int> cutScenes = c.dies ? std::vector<int>{71, 72} : std::vector<int>{71};
        EXPECT_EQ(g_cutScenes, cutScenes);
        // A survivor is taken out by hand, so that the next case does not start with two bosses in
        // the wave.
        if (!c.dies)
            SpawnEnemyModule::SpawnDead(boss, true);
    }
}

} // namespace
} // namespace enemytest
