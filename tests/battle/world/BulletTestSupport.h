/*
 * Sets up a small battle in which projectile tests can fire shots and see whom they hit. SetUp
 * fills the skill, effect and bullet tables from the JSON strings below, registers the templates
 * whose addresses those rows name, and starts the modules. StartBattle then loads a level and
 * hands over the player and the list of targets, after which a test places roles and fires. The
 * frame loop drives BulletTicker, which updates the listed skills and then the projectile module.
 * Results are read from the roles' Dealt and Taken lists and from g_sounds.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/BattleComponents.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHooks.h"
#include "battle/world/BaseFlyObject.h"
#include "battle/world/BattleScene.h"
#include "battle/world/BulletModule.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameObjectPool.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace bullettest {

// A shooter or a target: a role with a side and health, and the hits it dealt and took.
class TestRole : public BaseRole, public ISkillCaster {
public:
    // SideType and GetSide both answer from this field, so the role is on the same side as a
    // target and as a caster.
    EnumSideType Side = EnumSideType::Undefined;
    // Borrowed transforms, empty unless a test adds some. GetShootPoint hands out this very list
    // by reference.
    std::vector<engine::Transform*> ShootPoints;
    std::vector<DamageResult> Dealt;
    std::vector<DamageResult> Taken;

    // Replaces the whole property info, so anything else set on the old one is lost. The maximum
    // stays 10 whatever is passed: SetHealth(3) gives 3 of 10.
    void SetHealth(int health) {
        auto info = std::make_unique<BattleObjectInfo>();
        info->SetHealthPoint(health);
        info->SetMaxHealthPoint(10);
        SetPropertyInfo(std::move(info));
    }
    EnumSideType SideType() const override { return Side; }
    bool TakesSkillDamage() const override { return true; }
    // Only records the hit and leaves the health as it was, so a test that needs a wounded or dead
    // role has to call SetHealth itself.
    void GetDamage(DamageResult record) override { Taken.push_back(record); }

    void ReceiveDamageInfo(DamageResult record) override { Dealt.push_back(record); }
    void PlayAnimationBySkill(int) override {}
    void SkillAnimationComplete() override {}
    engine::Collider2D* GetAttackCollider() override { return nullptr; }
    const std::vector<engine::Transform*>& GetShootPoint() override { return ShootPoints; }
    EnumSideType GetSide() const override { return Side; }
    int GetAttackValue() const override { return 1; }
    std::string AttackerID() const override { return "test"; }
    std::string AttackerWave() const override { return "wave"; }
};

// Ticks the projectile module (and the skills a test uses) from the frame loop.
class BulletTicker : public engine::Component {
public:
    BulletModule* Module = nullptr;
    // Borrowed pointers, as the fixture's _skills owns the objects. Skill() does not add to this
    // list, so a test that wants its skill updated must put it here.
    std::vector<SkillBase*> Skills;
    void Update() override {
        // Skills go first, so within one frame they have run before the projectiles are updated.
        for (SkillBase* skill : Skills)
            skill->UpdateByModule();
        Module->Update();
    }
};

class CutScenes : public BattleAnimationModule {
public:
    // Sets the inherited flag directly, so a cut-scene can begin and end without an animation
    // being played.
    void SetPlaying(bool playing) { _isPlay = playing; }
};

// Namespace variables, because the captureless lambdas installed in SetUp have no fixture to write
// to. They outlive a test, so SetUp resets both.
inline std::vector<int> g_sounds;
// The answer to the tutorial pause query; a test changes it in mid-battle and the next query sees
// the new value.
inline bool g_tutorialHolds = false;

// Skills 1 (player side) and 2 (enemy side) hit with effect 9001 and sound 77; every bullet
// row's template is one of the four kinds below. Speeds of 6 make steps of 0.1 a frame.
constexpr const char* SKILLS = R"([
  {"ID": 1, "Duration": 1000, "HitEffect": 9001, "HitSound": 77, "BulletID": 40011, "ShootPoint": -1,
   "DamageCheckType": 2, "DamageCheckStart": 0, "DamageCheckDuration": 100}
])";
constexpr const char* EFFECTS = R"([
  {"ID": 9001, "AssetAddress": "Test/Spark", "Duration": 200, "HierachyType": 0, "PositionOffset": "",
   "RotationOffset": 0, "FollowBoneName": ""},
  {"ID": 9013, "AssetAddress": "Test/Marker", "Duration": 0, "HierachyType": 0, "PositionOffset": "",
   "RotationOffset": 0, "FollowBoneName": ""}
])";
// Several rows differ in a single point so that a test can compare them: 40011 and 40012, like
// 40005 and 40006, differ only in HitLimit. The range 1.05 of row 40013 lies between ten steps
// (1.0) and eleven (1.1), so rounding in the summed steps cannot shift the frame in which it is
// passed. Row 40016 has a word in MoveTypeParam where 40014 has a number. FocusEffet 9013 matches
// the marker row in EFFECTS.
constexpr const char* BULLETS = R"([
  {"ID": 40011, "AssetAddress": "Test/Shot", "MoveType": 1, "MoveSpeed": 6, "Range": 14, "HitLimit": 1},
  {"ID": 40012, "AssetAddress": "Test/Shot", "MoveType": 1, "MoveSpeed": 6, "Range": 14, "HitLimit": 3},
  {"ID": 40013, "AssetAddress": "Test/Shot", "MoveType": 1, "MoveSpeed": 6, "Range": 1.05, "HitLimit": 1},
  {"ID": 40014, "AssetAddress": "Test/Shot", "MoveType": 2, "MoveTypeActiveTime": 500, "MoveTypeParam": "10",
   "MoveSpeed": 6, "Range": 14, "HitLimit": 2},
  {"ID": 40015, "AssetAddress": "Test/Shot", "MoveType": 4, "MoveSpeed": 6, "Range": 100, "HitLimit": 1},
  {"ID": 40016, "AssetAddress": "Test/Shot", "MoveType": 2, "MoveTypeActiveTime": 0, "MoveTypeParam": "far",
   "MoveSpeed": 6, "Range": 14, "HitLimit": 1},
  {"ID": 40004, "AssetAddress": "Test/Bomb", "MoveType": 1, "MoveSpeed": 6, "Range": 14, "HitLimit": 10},
  {"ID": 40005, "AssetAddress": "Test/Bounce", "MoveType": 1, "MoveSpeed": 6, "Range": 14, "HitLimit": 3},
  {"ID": 40006, "AssetAddress": "Test/Bounce", "MoveType": 1, "MoveSpeed": 6, "Range": 14, "HitLimit": 2},
  {"ID": 40030, "AssetAddress": "Test/Missile", "MoveType": 3, "MoveSpeed": 30, "Range": 14, "HitLimit": 1,
   "FocusEffet": 9013}
])";

constexpr const char* SHOT = R"({"name": "Shot", "components": [{"type": "BulletObject"}],
  "children": [{"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]}]})";
// The only template with a second collider: 1.5 in radius, against 0.1 for the one that travels
// with the other kinds as well.
constexpr const char* BOMB = R"({"name": "Bomb", "components": [{"type": "BombObject"}],
  "children": [{"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]},
               {"name": "BombCollider", "components": [{"type": "CircleCollider2D", "radius": 1.5, "isTrigger": true}]}]})";
constexpr const char* BOUNCE = R"({"name": "Bounce", "components": [{"type": "BounceObject"}],
  "children": [{"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]}]})";
constexpr const char* MISSILE = R"({"name": "Missile",
  "components": [{"type": "MissileObject", "LaunchTime": 0.49, "AtmosphereTime": 0.49}],
  "children": [{"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]}]})";
// Serves both effect addresses, the spark and the marker, since nothing in it depends on which one
// is shown.
constexpr const char* EFFECT = R"({"name": "Effect", "components": [{"type": "EffectObject"}]})";

// Battle control with a loaded level of the battle type the test starts, the battle scene and its
// camera (at the origin, 10.8 x 19.2 in view), the pool with the four projectile templates, the
// effect module, and the projectile module ticked every frame.
class BulletTest : public battletest::BattleControlTest {
protected:
    static constexpr int LEVEL = 9201;

    void SetUp() override {
        BattleControlTest::SetUp();
        // Fixed seeds make random draws repeat from run to run. The base SetUp has to come first,
        // as _app is used here.
        engine::TweenManager::Install(*_app).SeedShakes(7);
        engine::Random::Global().Seed(7);
        // The component types are registered before the templates that name them by string, such
        // as "BulletObject", are parsed.
        RegisterBattleComponents();
        _scene = BattleScene::Build();
        Table(_skillRows, SKILLS, "SkillTemplate.json");
        Table(_effectRows, EFFECTS, "EffectTemplate.json");
        Table(_bulletRows, BULLETS, "BulletTemplate.json");
        for (auto [address, json] : {std::pair{"Test/Shot", SHOT}, std::pair{"Test/Bomb", BOMB},
                                     std::pair{"Test/Bounce", BOUNCE}, std::pair{"Test/Missile", MISSILE},
                                     std::pair{"Test/Spark", EFFECT}, std::pair{"Test/Marker", EFFECT}}) {
            auto parsed = engine::ObjectTemplate::Parse(json, std::string(address) + ".json");
            // A fatal failure here leaves SetUp, and GoogleTest then skips the test body, so no
            // test runs with a template that did not parse.
            ASSERT_TRUE(parsed) << parsed.Error().Text();
            GameObjectPool::RegisterTemplate(address, *parsed);
        }
        g_sounds.clear();
        g_tutorialHolds = false;
        SkillHooks hooks;
        hooks.PlayHitSound = [](int id) { g_sounds.push_back(id); };
        SkillHooks::Install(hooks);
        _objectPool->InitModule();
        _effects.InitModule();
        _bullets.InitModule();
        BulletModule::SetTutorialPauseQuery([] { return g_tutorialHolds; });
        _ticker = engine::SceneObject::Create("BulletTicker")->AddComponent<BulletTicker>();
        _ticker->Module = &_bullets;
        // The two roles stand 12 apart on the same vertical line and inside the view, which
        // reaches 9.6 up and down. A range of 14 covers that distance.
        player = MakeRole("Player", {0, -6, 0}, EnumSideType::Player);
        enemy = MakeRole("Shooter", {0, 6, 0}, EnumSideType::Enemy);
    }
    void TearDown() override {
        // The list was given the address of _targets, a member of this fixture, and must let go of
        // it before the fixture is destroyed.
        AliveEnemyList::ClearPools();
        BulletModule::SetTutorialPauseQuery(nullptr);
        // Projectiles go before the skills are freed below, because a launch carries a raw pointer
        // to its skill.
        _bullets.DeinitModule();
        _effects.DeinitModule();
        _skills.clear();
        SkillHooks::Reset();
        BattleControlTest::TearDown();
    }

    // The return type has to stay void, because ASSERT_TRUE returns from the function. A failure
    // leaves only this helper, not SetUp, which goes on to its next line.
    template <class TConfig> void Table(std::unique_ptr<TConfig>& table, const char* rows, const char* file) {
        table = std::make_unique<TConfig>();
        auto status = table->ParseJson(rows, file);
        ASSERT_TRUE(status && status.Value() == EnumConfigLoadStatus::Loaded) << file;
    }

    void StartBattle(EnumBattleType type) {
        // The level is written afresh with the number of the requested type in B_Ty and an E_Cou
        // of 0, so one level ID serves every battle type.
        WriteContent("LevelData/" + std::to_string(LEVEL) + ".json",
                     R"({"B_Lay": {"B_Ty": )" + std::to_string(static_cast<int>(type)) + R"(, "E_Cou": 0}})");
        EnterAndLoad(LEVEL);
        ASSERT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
        ASSERT_EQ(GameControlModule::CurrentBattleType(), type);
        // The loader served the level's objects; the projectiles come from the test's templates.
        GameObjectPool::SetInstanceProvider({});
        GameControlModule::StartBattle();
        ASSERT_TRUE(GameControlModule::IsGameStarted());
        // Comes after the load, so that the test's own role is the player's entity from here on.
        _player.Adopt(player);
        // Passes the address of the pool, so targets made later by MakeTarget are found too. The
        // role `enemy` is not in it and cannot be chosen.
        AliveEnemyList::SetPools(&_targets, nullptr);
    }

    // A role with its hit collider (a circle on the layer "HitCollider") on a child.
    TestRole* MakeRole(const std::string& name, engine::Vector3 position, EnumSideType side,
                       float hitRadius = 0.25f) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        root->GetTransform().SetPosition(position);
        auto* role = root->AddComponent<TestRole>();
        role->Side = side;
        role->SetHealth(10);
        engine::SceneObject* hit = engine::SceneObject::Create("HitCollider", root);
        hit->SetLayer(BaseFlyObject::HIT_LAYER);
        // With the default radius of 0.25, a shot of radius 0.1 touches the role once their
        // centres are 0.35 apart.
        hit->AddComponent<engine::CircleCollider2D>()->SetRadius(hitRadius);
        return role;
    }
    // An enemy the targeting may choose.
    TestRole* MakeTarget(const std::string& name, engine::Vector3 position) {
        TestRole* role = MakeRole(name, position, EnumSideType::Enemy);
        // MakeRole alone gives a role that can be hit; being in this pool is what lets the
        // targeting pick it.
        _targets.emplace_back(role);
        return role;
    }
    // A blocking wall, 0.2 wide and 4 high.
    engine::SceneObject* MakeBlocker(engine::Vector3 position) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(BaseFlyObject::BLOCKER_LAYER);
        wall->GetTransform().SetPosition(position);
        // The box is centred on the position, so a wall at x = 2 has its faces at 1.9 and 2.1.
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 4});
        return wall;
    }

    SkillBase* Skill(TestRole* caster) {
        // Held by unique_ptr, so the returned pointer stays valid when the vector grows with later
        // shots. The fixture frees the skill in TearDown.
        _skills.push_back(std::make_unique<SkillBase>(1, caster));
        _skills.back()->Initialize();
        return _skills.back().get();
    }
    // A projectile of the row fired by the caster's skill from a point, heading `degrees`.
    BaseFlyObject* Fire(int bulletID, TestRole* caster, engine::Vector3 at, float degrees = 0) {
        BulletLaunch launch;
        // A new skill for each shot, so two shots never share the state of one.
        launch.Skill = Skill(caster);
        launch.Bullet = BulletConfig::GetDataByKey(bulletID);
        launch.Position = at;
        // Marks the rotation as given, so that a heading of 0 degrees counts as a chosen heading
        // too.
        launch.HasRotation = true;
        launch.Rotation = engine::Quaternion::Euler(0, 0, degrees);
        return BulletModule::Launch(launch);
    }
    static engine::Vector3 At(const BaseFlyObject* bullet) { return bullet->GetTransform().Position(); }
    static float Heading(const BaseFlyObject* bullet) { return bullet->GetTransform().EulerAngles().z; }

    TestRole* player = nullptr;
    TestRole* enemy = nullptr;
    CutScenes cutScenes;
    BulletTicker* _ticker = nullptr;
    engine::SceneObject* _scene = nullptr;
    AliveEnemyList::Pool _targets;
    std::vector<std::unique_ptr<SkillBase>> _skills;
    // The three tables are members so that the rows, such as the one a launch points to, last as
    // long as the test.
    std::unique_ptr<SkillConfig> _skillRows;
    std::unique_ptr<EffectConfig> _effectRows;
    std::unique_ptr<BulletConfig> _bulletRows;
};

} // namespace bullettest
