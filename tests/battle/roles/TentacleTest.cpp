// The craft's legs in a loaded level, built by the player entity from the armed weapons: when
// they fire, how they fold by angle, the passive and caster buffs they give the craft, the
// crawling leg's grab, smash and kill, and what their teardown leaves.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/buffs/IBuffTarget.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerModule.h"
#include "battle/roles/tentacles/CrawTentacle.h"
#include "battle/roles/tentacles/TentacleEntity.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/MoveController.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/config/TentacleTemplate.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace battletest {
namespace {

constexpr int LEVEL = 9101;
// Weapons by their rule for firing, and the ones with a buff or a hold.
constexpr int GUN = 7001;      // always
constexpr int ROTOR = 7002;    // while the ship turns
constexpr int ANCHOR = 7003;   // while it stands
constexpr int ODD = 7004;      // a rule the table does not know
constexpr int CLAW = 7005;     // the crawler
constexpr int BOOSTER = 7006;  // a speed passive for the craft
constexpr int SHIELDER = 7007; // a skill that only casts a shield on its caster
constexpr int UPWARD = 7008;   // folds when it points up
// Its row has the same unknown firing rule as ODD, so an attack animation on it comes from a call
// and not from the leg firing by itself.
constexpr int POSED = 7009;    // with a skeleton to animate
constexpr int SHIELD_BUFF = 8202;
// The animation that every skill row here names. It plays on track 1, apart from the idle row on
// track 0.
constexpr int ATTACK_ROW = 72;
constexpr float CRAFT_SPEED = 2;

// A normal enemy as the crawler sees one: a hit collider on a child, health, and its kind.
class TestEnemy : public BaseEnemy, public IBuffTarget {
public:
    GAME_TYPE_KEY(TestEnemy);
    // Public so that a case can turn the enemy into a boss or a chickenized one before the crawler
    // meets it.
    EnumBuffTargetKind Kind = EnumBuffTargetKind::NormalEnemy;
    std::vector<DamageResult> Taken;

    void SetStats(int health, int maxHealth) {
        auto info = std::make_unique<EnemyInfo>();
        info->SetHealthPoint(health);
        info->SetMaxHealthPoint(maxHealth);
        SetPropertyInfo(std::move(info));
    }
    int Health() const { return PropertyInfo()->HealthPoint(); }
    EnumSideType SideType() const override { return EnumSideType::Enemy; }
    // Keeps each record for the test to read and subtracts the damage without a floor, so 10
    // health hit for 20 ends at -10. The kill flag in the record is stored but not acted on.
    void GetDamage(DamageResult damageResult) override {
        Taken.push_back(damageResult);
        PropertyInfo()->SetHealthPoint(Health() - damageResult.Damage);
    }
    IBuffTarget* GetBuffTarget() override { return this; }
    EnumBuffTargetKind BuffTargetKind() const override { return Kind; }
    void SetAlpha(float) override {}
    ISkillCaster* BuffCaster() override { return nullptr; }
};

// The real player module and entity on a craft with a turning ship, the armed weapons of the
// test, their templates and rows, a fold curve that is not a straight line and the move buttons.
class TentacleTest : public BattleControlTest {
protected:
    void SetUp() override {
        BattleControlTest::SetUp();
        // Comes before any level loads, since the Posed prefab names a skeleton component.
        engine::RegisterSkeletonComponents();
        WriteContent("Role/Craft.prefab.json", R"({"name": "Craft",
          "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "PlayerEntity"}],
          "children": [{"name": "SpaceShip"}]})");
        // Leaves the children array open on purpose. Each prefab closes it with its own ending,
        // and the claw first adds one more child.
        const std::string leg = R"("children": [{"name": "ShootPoint", "position": [1, 0, 0]},
            {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true}]})";
        WriteContent("Tentacle/Leg.json",
                     R"({"name": "Leg", "components": [{"type": "TentacleEntity"}], )" + leg + "]}");
        WriteContent("Tentacle/Upward.json",
                     R"({"name": "Upward", "components": [{"type": "TentacleEntity", "TOAWRDDOWN_ANGLE": 90,
                         "WARP_ANGLE": 30}], )" +
                         leg + "]}");
        // The catch hangs well past the attack collider, so what it touches is not hit by the skill.
        WriteContent("Tentacle/Claw.json", R"({"name": "Claw", "components": [{"type": "CrawTentacle"}], )" +
                                               leg +
                                               R"(, {"name": "CrawledPos", "position": [1.5, 0, 0]}]})");
        WriteContent("Tentacle/Posed.json", R"({"name": "Posed", "components": [
            {"type": "SkeletonAnimation", "skeleton": "Skeletons/Leg", "animation": "idle", "loop": true},
            {"type": "TentacleEntity"}], )" + leg +
                                                "]}");
        // The Posed prefab asks for Skeletons/Leg, so a skeleton from the source content is
        // written under that name.
        WriteContent("Skeletons/Leg.skel.json", ReadSource("content/Skeletons/Tentacle7117.skel.json"));

        // ActiveWay picks the firing rule: 1 always, 2 while turning, 3 while standing, and 9
        // matches none. The booster's row has a passive buff and no skill.
        ASSERT_TRUE(_tentacleRows.ParseJson(R"([
            {"ID": 7001, "AssetAddress": "Tentacle/Leg", "Attack": 3, "ActiveWay": 1, "SkillID1": 17001, "AnimationIdle": 71},
            {"ID": 7002, "AssetAddress": "Tentacle/Leg", "Attack": 3, "ActiveWay": 2, "SkillID1": 17001},
            {"ID": 7003, "AssetAddress": "Tentacle/Leg", "Attack": 3, "ActiveWay": 3, "SkillID1": 17001},
            {"ID": 7004, "AssetAddress": "Tentacle/Leg", "Attack": 3, "ActiveWay": 9, "SkillID1": 17001},
            {"ID": 7005, "AssetAddress": "Tentacle/Claw", "Attack": 3, "ActiveWay": 1, "SkillID1": 17005},
            {"ID": 7006, "AssetAddress": "Tentacle/Leg", "Attack": 3, "ActiveWay": 1, "PassiveBuff": 8201},
            {"ID": 7007, "AssetAddress": "Tentacle/Leg", "Attack": 3, "ActiveWay": 1, "SkillID1": 17007},
            {"ID": 7008, "AssetAddress": "Tentacle/Upward", "Attack": 3, "ActiveWay": 1, "SkillID1": 17001},
            {"ID": 7009, "AssetAddress": "Tentacle/Posed", "Attack": 3, "ActiveWay": 9, "SkillID1": 17001,
             "AnimationIdle": 71}])",
                                            "TentacleTemplate"));
        // An InitialCD of 0 lets a leg fire in the first frames of a battle. The cooldown is
        // longer than the duration, so one use leaves a trace that HasFired can still see after
        // the skill has ended.
        ASSERT_TRUE(_skillRows.ParseJson(R"([
            {"ID": 17001, "AnimationID": 72, "InitialCD": 0, "Duration": 400, "CoolDown": 1000, "DamageCheckType": 0},
            {"ID": 17005, "AnimationID": 72, "InitialCD": 0, "Duration": 400, "CoolDown": 1000, "DamageCheckType": 1,
             "DamageCheckStart": 0, "DamageCheckDuration": 200},
            {"ID": 17007, "AnimationID": 72, "InitialCD": 0, "Duration": 400, "CoolDown": 1000, "DamageCheckType": 3,
             "DamageCheckStart": 0, "DamageCheckDuration": 100, "Buff": 8202}])",
                                         "SkillTemplate"));
        // Both rows last far longer than the few frames a test runs, so a buff that disappears was
        // taken away and did not run out.
        ASSERT_TRUE(_buffRows.ParseJson(R"([
            {"ID": 8201, "BuffType": 1, "Duration": 3600000, "Target": 1, "Param1": "1", "Param2": "0", "Param3": "0.25"},
            {"ID": 8202, "BuffType": 16, "Duration": 60000, "Target": 1}])",
                                        "BuffTemplate"));
        ASSERT_TRUE(_animationRows.ParseJson(R"([
            {"ID": 71, "Track": 0, "AnimationName": "idle", "Duration": 1600, "IsLoop": true},
            {"ID": 72, "Track": 1, "AnimationName": "attack", "Duration": 400, "IsResetDefault": true}])",
                                             "AnimationTemplate"));

        ASSERT_TRUE(_levels.ParseJson(
            "[{\"ID\": " + std::to_string(LEVEL) + ", \"FinishPointPosition\": 100}]", "LevelTemplate"));
        // The middle key is 0.8 where a straight line would give 0.5, so a leg halfway into its
        // fold range shows whether the curve was used.
        _curve = engine::AnimationCurve({{0, 0}, {0.5f, 0.8f}, {1, 1}});
        _player.InitModule();
        engine::SceneObject::Create("Modules")->AddComponent<ModuleTicker>()->Modules = {&_control, &_player};
        _rig = engine::SceneObject::Create("Rig")->AddComponent<MoveController>();
        // Starts from the base fixture's hooks and replaces only the three about weapons and
        // folding; the rest keep their behaviour.
        BattleFlowHooks hooks = _flow.Hooks();
        // Reads _armed when called, not now, so each Load can arm other weapons without setting
        // the hooks again. The index in the list becomes the slot.
        hooks.GetEquippedTentacles = [this] {
            std::vector<EquippedTentacle> armed;
            for (int i = 0; i < static_cast<int>(_armed.size()); ++i)
                armed.push_back({i, _armed[static_cast<std::size_t>(i)]});
            return armed;
        };
        // Requests the prefab of each armed weapon during the level load. An armed id must have a
        // row in the tentacle table, because the result is dereferenced unchecked.
        hooks.LoadEquippedTentacleAsset = [this] {
            for (int id : _armed)
                AsyncLoadModule::RegisterLoadEvent(LoadRequest(TentacleConfig::GetDataByKey(id)->AssetAddress,
                                                               EnumResourceType::GameObject));
        };
        // Hands out the address of a fixture member, which therefore has to outlive the craft that
        // folds by it.
        hooks.GetFoldCurve = [this] { return &_curve; };
        GameControlModule::SetFlowHooks(std::move(hooks));
    }
    void TearDown() override {
        // The player module was started after the base set up, so it is closed before the base
        // goes.
        _player.DeinitModule();
        BattleControlTest::TearDown();
    }

    // Arms the weapons before entering the level, as the hooks read them while it loads, and
    // writes the battle type into the level's file. A failed load is reported but can still return
    // null, so callers assert on the result before using it.
    PlayerEntity* Load(EnumBattleType type, std::vector<int> armed) {
        _armed = std::move(armed);
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, LEVEL);
        WriteContent("LevelData/" + std::to_string(LEVEL) + ".json",
                     R"({"B_Lay": {"B_Ty": )" + std::to_string(static_cast<int>(type)) + R"(, "E_Cou": 0}})");
        EnterAndLoad(LEVEL);
        EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
        auto* player = dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
        EXPECT_NE(player, nullptr);
        if (player) {
            // One leg for each armed weapon; the tests index legs by their place in that list.
            EXPECT_EQ(player->LegCount(), _armed.size());
        }
        return player;
    }
    // Turns the ship so that the first leg (slot angle -90) points at this world angle.
    static void PointFirstLeg(PlayerEntity& player, float worldAngle) {
        // The leg's world angle is the ship's angle minus 90, so the ship gets the wanted angle
        // plus 90. For 235 the ship turns to 325, and 325 - 90 = 235.
        player.SpaceShip()->GetTransform().SetLocalEulerAngles({0, 0, worldAngle + 90});
    }
    // One direction button is enough to count as turning.
    void Press(bool pressed) { _rig->SetPressLeft(pressed); }
    // The battle ends and the level is taken down, as before the next level.
    void EndLevel() {
        GameControlModule::GameEnd(EnumGameResult::Win);
        Frame(10);
        GameControlModule::ClearLevel();
        Frame();
    }
    // Fired this battle: in use, or cooling down after it.
    static bool HasFired(const TentacleEntity& leg) {
        // Looks at the first skill only and needs the leg to have one, so it must not be asked
        // about the booster.
        const SkillBase& skill = *leg.Skills().front();
        return skill.IsSkillActive() || skill.CoolDownTime() > 0;
    }
    // Puts the enemy on the root and its collider on a child in the hit layer, the shape the
    // crawler expects. The enemy joins no wave here; a test that counts waves has to add it.
    TestEnemy* MakeEnemy(const std::string& name, engine::Vector3 position, int health, int maxHealth) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        root->GetTransform().SetPosition(position);
        auto* enemy = root->AddComponent<TestEnemy>();
        enemy->SetStats(health, maxHealth);
        engine::SceneObject* hit = engine::SceneObject::Create("HitCollider", root);
        hit->SetLayer(engine::Physics2D::NameToLayer("HitCollider"));
        hit->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        return enemy;
    }

    TentacleConfig _tentacleRows;
    SkillConfig _skillRows;
    BuffConfig _buffRows;
    AnimationConfig _animationRows;
    engine::AnimationCurve _curve;
    // Owned by its scene object; the fixture only keeps the pointer to press buttons through.
    MoveController* _rig = nullptr;
    // Shared with the flow hooks, which read it during the load.
    std::vector<int> _armed;
};

TEST_F(TentacleTest, ALegFiresOnlyWhenItsRuleAllowsAndNeverWhileFolded) {
    // Standing, the gun and the anchor fire; turning, the gun and the rotor do. The odd leg stays
    // silent in both, so an unknown rule means never.
    const struct {
        bool pressed;
        std::vector<bool> fired; // gun, rotor, anchor, odd
    } cases[] = {{false, {true, false, true, false}}, {true, {true, true, false, false}}};
    for (const auto& c : cases) {
        PlayerEntity* player = Load(EnumBattleType::Air, {GUN, ROTOR, ANCHOR, ODD});
        ASSERT_NE(player, nullptr);
        Press(c.pressed);
        GameControlModule::StartBattle();
        Frame();
        for (std::size_t i = 0; i < c.fired.size(); ++i)
            EXPECT_EQ(HasFired(*player->Tentacle(i)), c.fired[i]) << "leg " << i << " pressed " << c.pressed;
        // Let go before the level ends, so a pressed button does not leak into the next case.
        Press(false);
        EndLevel();
    }

    // On the ground the first leg points straight down: folded, it neither fires nor cools.
    PlayerEntity* player = Load(EnumBattleType::Ground, {GUN, GUN});
    ASSERT_NE(player, nullptr);
    Frame(); // its late update finds it pointing down, as the entrance's frames would
    // The battle starts only after the fold is settled. Skills update before the late update that
    // folds, so a leg not yet folded could fire in the first battle frame.
    GameControlModule::StartBattle();
    Frame(2);
    EXPECT_TRUE(player->Tentacle(0)->IsFolded());
    EXPECT_FALSE(HasFired(*player->Tentacle(0)));
    // The second leg has the same weapon in another slot, so the angle alone explains why the
    // first one stayed quiet.
    EXPECT_TRUE(HasFired(*player->Tentacle(1)));
}

TEST_F(TentacleTest, ALegThatFiresWhileTurningEndsItsSkillOnceTheButtonsAreLetGo) {
    PlayerEntity* player = Load(EnumBattleType::Air, {ROTOR});
    ASSERT_NE(player, nullptr);
    const SkillBase& skill = *player->Tentacle(0)->Skills().front();
    Press(true);
    GameControlModule::StartBattle();
    Frame();
    EXPECT_TRUE(skill.IsSkillActive());
    Press(false);
    Frame(); // its updates run on, then the late update ends it
    EXPECT_FALSE(skill.IsSkillActive());
    // Ended early, the skill goes on to its cooldown as if it had run its course, so pressing
    // again does not fire it at once.
    EXPECT_TRUE(skill.IsSkillCooling());
}

TEST_F(TentacleTest, OnTheGroundALegFoldsByItsAngleAlongTheFoldCurve) {
    // Slot angle -90: extended at (0, -0.6, 1), folded at (0, 0.6, 1).
    const struct {
        EnumBattleType type;
        int weapon;
        float angle;
        // Being in the range counts as folded even where the leg has not moved yet: at 200 and
        // 340, the edges, the flag is true and the fold is 0.
        bool folded;
        // How far the leg has gone from extended (0) to folded (1), after the curve. The gun's
        // range is 270 plus or minus 70: at 235 the leg is 35 of 70 degrees in, so halfway, and
        // the curve turns 0.5 into 0.8. The upward leg's is 90 plus or minus 30, so 75 is halfway
        // too.
        float fold;
    } cases[] = {
        {EnumBattleType::Ground, GUN, 270, true, 1},
        {EnumBattleType::Ground, GUN, 235, true, 0.8f},
        {EnumBattleType::Ground, GUN, 200, true, 0},
        {EnumBattleType::Ground, GUN, 340, true, 0},
        {EnumBattleType::Ground, GUN, 190, false, 0},
        {EnumBattleType::Ground, GUN, 90, false, 0},
        // Its template moves the fold range to 60-120 degrees.
        {EnumBattleType::Ground, UPWARD, 270, false, 0},
        {EnumBattleType::Ground, UPWARD, 90, true, 1},
        {EnumBattleType::Ground, UPWARD, 75, true, 0.8f},
        {EnumBattleType::Ground, UPWARD, 130, false, 0},
        {EnumBattleType::Air, GUN, 270, false, 0},
    };
    for (const auto& c : cases) {
        PlayerEntity* player = Load(c.type, {c.weapon});
        ASSERT_NE(player, nullptr);
        TentacleEntity* leg = player->Tentacle(0);
        EXPECT_NEAR(leg->EquippedPosition().y, -0.6f, 1e-5f);
        EXPECT_NEAR(leg->FoldedPosition().y, 0.6f, 1e-5f);
        // Where a row expects an extended leg, this makes it prove that the leg comes back out,
        // not merely that it never moved.
        PointFirstLeg(*player, 270); // folded first, where the range allows
        Frame();
        PointFirstLeg(*player, c.angle);
        Frame();
        const engine::Vector3 at = leg->GetTransform().LocalPosition();
        EXPECT_EQ(leg->IsFolded(), c.folded) << c.weapon << " at " << c.angle;
        // Both ends lie 1.2 apart, so a fold of 0.8 puts the leg at -0.6 + 0.96 = 0.36.
        EXPECT_NEAR(at.y, -0.6f + 1.2f * c.fold, 1e-3f) << c.weapon << " at " << c.angle;
        EXPECT_NEAR(at.x, 0, 1e-5f);
        EXPECT_FLOAT_EQ(at.z, 1);
        EndLevel();
    }
}

TEST_F(TentacleTest, ASlotsAngleTurnsTheLegAndPlacesItExtendedAndFolded) {
    PlayerEntity* player = Load(EnumBattleType::Air, {GUN});
    ASSERT_NE(player, nullptr);
    TentacleEntity* leg = player->Tentacle(0);
    // Slot angle 0 points along x, so the leg sits at 0.6 on that side when extended and at the
    // opposite point when folded. Depth stays 1 in both.
    leg->CalculateOriginPosition(0);
    EXPECT_NEAR(leg->EquippedPosition().x, 0.6f, 1e-6f);
    EXPECT_NEAR(leg->EquippedPosition().y, 0, 1e-6f);
    EXPECT_NEAR(leg->FoldedPosition().x, -0.6f, 1e-6f);
    EXPECT_NEAR(leg->FoldedPosition().y, 0, 1e-6f);
    EXPECT_FLOAT_EQ(leg->GetTransform().LocalPosition().z, 1);
    EXPECT_NEAR(leg->GetTransform().LocalEulerAngles().z, 0, 1e-4f);
}

TEST_F(TentacleTest, ALegsPassiveGoesToTheCraftAndIsTakenBackWithTheLeg) {
    PlayerEntity* player = Load(EnumBattleType::Air, {BOOSTER});
    ASSERT_NE(player, nullptr);
    // The passive is already there before the battle starts; it comes with the leg, not with a
    // skill.
    EXPECT_TRUE(player->ContainsBuffOfType(EnumBuffType::PropertyChange));
    EXPECT_GT(player->GetPlayerMoveSpeed(), CRAFT_SPEED);
    GameControlModule::StartBattle();
    // Only the leg is taken down while the craft lives on, so the craft's speed has to return to
    // exactly its own value.
    player->Tentacle(0)->Deinitialize();
    Frame();
    EXPECT_FALSE(player->ContainsBuffOfType(EnumBuffType::PropertyChange));
    EXPECT_FLOAT_EQ(player->GetPlayerMoveSpeed(), CRAFT_SPEED);
}

TEST_F(TentacleTest, ABuffALegsSkillCastsOnItsCasterReachesTheCraft) {
    PlayerEntity* player = Load(EnumBattleType::Air, {SHIELDER});
    ASSERT_NE(player, nullptr);
    // The shield must be missing at first, which separates a buff cast by the skill from a passive
    // given on loading.
    EXPECT_FALSE(player->ContainsBuffOfType(EnumBuffType::FragileProtection));
    GameControlModule::StartBattle();
    Frame(3);
    EXPECT_TRUE(player->ContainsBuffOfType(EnumBuffType::FragileProtection));

    // A hit's caster buff goes the same way.
    player->GetBuffContainer()->RemoveBuffByType(EnumBuffType::FragileProtection);
    // The shield from the skill was removed just before, otherwise the last check would pass on
    // the old one. The record carries nothing but the caster buff.
    DamageResult hit;
    hit.CasterBuff = SHIELD_BUFF;
    player->Tentacle(0)->ReceiveDamageInfo(hit);
    EXPECT_TRUE(player->ContainsBuffOfType(EnumBuffType::FragileProtection));
}

TEST_F(TentacleTest, TheCrawlerHoldsOnlyAnAttackableNormalEnemyItHitAndDidNotKill) {
    const struct {
        const char* what;
        // The claw's hit takes 3, so 10 leaves a live enemy with 7 while 3 leaves a dead one that
        // must not be grabbed.
        int health;
        EnumBuffTargetKind kind;
        bool held;
    } cases[] = {{"normal enemy", 10, EnumBuffTargetKind::NormalEnemy, true},
                 {"chickenized enemy", 10, EnumBuffTargetKind::ChickenizedEnemy, true},
                 {"killed by the hit", 3, EnumBuffTargetKind::NormalEnemy, false},
                 {"boss", 10, EnumBuffTargetKind::Boss, false}};
    for (const auto& c : cases) {
        PlayerEntity* player = Load(EnumBattleType::Air, {CLAW});
        ASSERT_NE(player, nullptr);
        auto* claw = dynamic_cast<CrawTentacle*>(player->Tentacle(0));
        ASSERT_NE(claw, nullptr);
        // Where its attack collider reaches.
        TestEnemy* enemy = MakeEnemy("Enemy", claw->GetTransform().Position(), c.health, c.health);
        enemy->Kind = c.kind;
        // Put in a wave so that a grab can be seen in the finish count, which goes up by one when
        // the held enemy leaves it.
        SpawnEnemyModule::SpawnStandardWaveEnemy(enemy);
        Frame();
        GameControlModule::StartBattle();
        // Read before the first hit, since only the change during the grab matters, not the total.
        const int counted = SpawnEnemyModule::FinishTargetCount();
        Frame(3);
        // Three frames of contact still give one hit, so the skill does not strike the same enemy
        // on every frame of its check.
        ASSERT_EQ(enemy->Taken.size(), 1u) << c.what;
        EXPECT_EQ(enemy->Taken[0].Damage, 3);
        EXPECT_EQ(claw->CrawledEnemy() == enemy, c.held) << c.what;
        EXPECT_EQ(enemy->GetSceneObject()->Parent() ==
                      claw->GetSceneObject()->Find(CrawTentacle::CRAWLED_POS),
                  c.held)
            << c.what;
        // Held, it has left its wave; otherwise it is still there.
        EXPECT_EQ(SpawnEnemyModule::FinishTargetCount() - counted, c.held ? 1 : 0) << c.what;
        if (c.held)
            EXPECT_FLOAT_EQ(enemy->GetTransform().LocalPosition().x, 0);
        else
            engine::SceneObject::Destroy(enemy->GetSceneObject()); // a held one goes with its leg
        EndLevel();
    }
}

TEST_F(TentacleTest, TheHeldEnemyIsSmashedIntoWhatItTouchesAndKilledByTheNextHitOrTheSkillsEnd) {
    PlayerEntity* player = Load(EnumBattleType::Air, {CLAW});
    ASSERT_NE(player, nullptr);
    auto* claw = dynamic_cast<CrawTentacle*>(player->Tentacle(0));
    ASSERT_NE(claw, nullptr);
    // With 13 health the claw's hit of 3 leaves 10. Current and maximum health then differ, so the
    // smash damage below shows which of the two was used.
    TestEnemy* held = MakeEnemy("Held", claw->GetTransform().Position(), 13, 13);
    Frame();
    GameControlModule::StartBattle();
    Frame(30); // grabbed, and the skill's window long over
    ASSERT_EQ(claw->CrawledEnemy(), held);
    ASSERT_EQ(held->Health(), 10);

    // An enemy with 8 of 20 health meets the held one: 10 kills it, and its 20 kills the held.
    const engine::Vector3 hold = held->GetTransform().Position();
    // The leg points down, and half a unit further down is away from the leg. The two circles of
    // radius 0.5 overlap there, while the attack collider of radius 0.3 stays out of reach, so any
    // damage comes from the held enemy.
    TestEnemy* other = MakeEnemy("Other", hold + engine::Vector3{0, -0.5f, 0}, 8, 20);
    // A Ref turns false once its object is destroyed, whereas the plain held pointer would dangle.
    engine::Ref<engine::SceneObject> heldObject = held->GetSceneObject();
    // Allows a few frames for the touch to be noticed but stops at the first hit, because one more
    // frame releases the held enemy and destroys it before its records are read.
    for (int frame = 0; frame < 3 && other->Taken.empty(); ++frame)
        Frame();
    ASSERT_EQ(other->Taken.size(), 1u);
    // The other takes the held one's current health, 10 and not 13. In return the held one takes
    // the other's maximum, 20 and not the 8 it had left.
    EXPECT_EQ(other->Taken[0].Damage, 10);
    EXPECT_TRUE(other->Taken[0].IsKilledAfterDamage);
    EXPECT_EQ(other->Taken[0].SkillCaster, nullptr);
    // The grab itself was the first hit and the smash is the second.
    ASSERT_EQ(held->Taken.size(), 2u);
    EXPECT_EQ(held->Taken[1].Damage, 20);
    EXPECT_TRUE(held->Taken[1].IsKilledAfterDamage);
    // Dead, it is let go on the next tick and its object goes.
    Frame();
    EXPECT_EQ(claw->CrawledEnemy(), nullptr);
    EXPECT_FALSE(heldObject);

    // A hold ends with one killing hit: on the crawler's next hit, or when its skill ends.
    for (const bool byHit : {true, false}) {
        // Placed far off so that no collider touches it, and the calls below are the only things
        // that happen to it.
        TestEnemy* next = MakeEnemy("Next", engine::Vector3{30, 30, 0}, 10, 10);
        DamageResult grab;
        grab.HitTarget = next;
        // Handing over a hit by hand is enough to grab: the record needs a target and no kill
        // flag. It does not damage the target, so Taken stays empty until the hold ends.
        claw->ReceiveDamageInfo(grab);
        ASSERT_EQ(claw->CrawledEnemy(), next);
        // An empty record will do, since the next hit ends the hold whether or not it names a
        // target.
        if (byHit)
            claw->ReceiveDamageInfo(DamageResult{});
        else
            claw->TerminateSkill();
        EXPECT_EQ(claw->CrawledEnemy(), nullptr);
        ASSERT_EQ(next->Taken.size(), 1u);
        // The damage is only 1 against 10 health; the kill lies in the flag. This enemy therefore
        // still has 9 health, and the test removes its object itself.
        EXPECT_EQ(next->Taken[0].Damage, 1);
        EXPECT_TRUE(next->Taken[0].IsKilledAfterDamage);
        EXPECT_EQ(next->Taken[0].SkillCaster, nullptr);
        engine::SceneObject::Destroy(next->GetSceneObject());
        Frame();
    }
}

TEST_F(TentacleTest, ALegAttackPlaysItsSkillsAnimationUnlessFolded) {
    PlayerEntity* player = Load(EnumBattleType::Ground, {POSED, POSED});
    ASSERT_NE(player, nullptr);
    Frame(); // the first leg points down and folds
    ASSERT_TRUE(player->Tentacle(0)->IsFolded());
    ASSERT_FALSE(player->Tentacle(1)->IsFolded());
    // The track can be null when nothing has played on it, which counts as not attacking.
    const auto attacking = [&](std::size_t leg) {
        const AnimationTrackInfo* track = player->Tentacle(leg)->GetAnimationController()->Track(1);
        return track && track->IsPlayAnimation(ATTACK_ROW);
    };
    // Attacks count legs from one: 1 is the folded first leg, 2 the extended second. Neither 3 nor
    // 0 names a leg, and both must pass without effect.
    player->PlayerAttack(1);
    player->PlayerAttack(2);
    player->PlayerAttack(3); // no third leg
    player->PlayerAttack(0);
    EXPECT_FALSE(attacking(0));
    EXPECT_TRUE(attacking(1));
}

TEST_F(TentacleTest, TakingTheCraftDownLeavesNoLegNoHeldEnemyAndNoPassive) {
    PlayerEntity* player = Load(EnumBattleType::Air, {GUN, CLAW, BOOSTER});
    ASSERT_NE(player, nullptr);
    auto* claw = dynamic_cast<CrawTentacle*>(player->Tentacle(1));
    ASSERT_NE(claw, nullptr);
    TestEnemy* held = MakeEnemy("Held", engine::Vector3{30, 30, 0}, 10, 10);
    DamageResult grab;
    grab.HitTarget = held;
    claw->ReceiveDamageInfo(grab);
    ASSERT_EQ(claw->CrawledEnemy(), held);
    // Gathered before the teardown, while the craft can still list its legs. Refs are needed
    // because the objects are checked after they should be gone.
    std::vector<engine::Ref<engine::SceneObject>> left = {held->GetSceneObject(), player->GetSceneObject()};
    for (std::size_t i = 0; i < player->LegCount(); ++i)
        left.emplace_back(player->Leg(i));
    BuffContainer* buffs = player->GetBuffContainer();
    // The one buff is the booster's passive; the gun and the claw give none.
    ASSERT_EQ(buffs->Count(), 1u);

    // Empties the craft at once, but its objects go only with the next frame. That is why the claw
    // and the player can still be asked here, and must not be after it.
    PlayerModule::ClearPlayerEntity();
    EXPECT_EQ(claw->CrawledEnemy(), nullptr);
    EXPECT_EQ(player->LegCount(), 0u);
    Frame();
    for (const auto& object : left)
        EXPECT_FALSE(object);
}

} // namespace
} // namespace battletest
