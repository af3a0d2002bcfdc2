/*
 * Gives the skill tests a small battle to run in: roles and buffs whose answers a test sets
 * directly, and a fixture that starts a headless application, physics and a battle. Calls made on
 * the roles go to g_journal and bullet launches to g_launches; both are globals that outlive a
 * test, so SetUp empties them. A test loads its config rows first, then makes roles, then creates
 * skills for them. Stepping the application drives those skills through the ticker component.
 */
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/EffectInfo.h"
#include "battle/buffs/IBuffQuery.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/ISkillCasterKind.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHooks.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "support/TempDir.h"

namespace skilltest {

// Everything the roles were asked, in order, as "name.Call detail".
inline std::vector<std::string> g_journal;

// The two answers are independent: FirstInvisibleHides is returned as it stands, even when Types
// holds no invisible buff.
class FakeBuffs : public IBuffQuery {
public:
    std::set<EnumBuffType> Types;
    bool FirstInvisibleHides = true;
    bool ContainsBuffOfType(EnumBuffType type) const override { return Types.contains(type); }
    bool IsFirstInvisibleBuffInvisible() const override { return FirstInvisibleHides; }
};

// A role that is also a caster, recording what the skills and the hit resolution ask of it.
class TestRole : public BaseRole, public ISkillCaster, public ISkillCasterKind {
public:
    std::string Name = "role";
    EnumSideType Side = EnumSideType::Undefined;
    EnumCasterKind Kind = EnumCasterKind::Undefined;
    // Only reported through TakesSkillDamage. GetDamage records a hit whatever this says, so a hit
    // that ignores the flag shows up in Taken.
    bool TakesDamage = true;
    int Attack = 3;
    engine::Collider2D* AttackCollider = nullptr;
    std::vector<engine::Transform*> ShootPoints;
    std::vector<DamageResult> Received; // as a caster
    std::vector<DamageResult> Taken;    // as a target

    // Installs a fresh info object, so values from an earlier call are not kept. Health starts at
    // its maximum.
    void SetStats(int health, float boomDistance = 0) {
        auto info = std::make_unique<BattleObjectInfo>();
        info->SetHealthPoint(health);
        info->SetMaxHealthPoint(health);
        info->SetBoomDistance(boomDistance);
        SetPropertyInfo(std::move(info));
    }
    // Creates the container on first use. The cast relies on the container being a FakeBuffs, so
    // nothing else may have filled it for this role before.
    FakeBuffs& Buffs() {
        if (!_buffContainer)
            _buffContainer = std::make_unique<FakeBuffs>();
        return static_cast<FakeBuffs&>(*_buffContainer);
    }

    EnumSideType SideType() const override { return Side; }
    bool TakesSkillDamage() const override { return TakesDamage; }
    // Records the hit without lowering health, so a test role does not die from the damage it is
    // dealt.
    void GetDamage(DamageResult record) override {
        Note("GetDamage", record.Damage);
        Taken.push_back(record);
    }
    void SetEffect(const EffectInfo& effectInfo) override { Note("SetEffect", effectInfo.EffectID()); }
    void AddOnBuff(int buffID) override { Note("AddOnBuff", buffID); }

    // The journal line carries the buff of the record, not its damage; the whole record is kept in
    // Received.
    void ReceiveDamageInfo(DamageResult record) override {
        Note("ReceiveDamageInfo", record.CasterBuff);
        Received.push_back(record);
    }
    void PlayAnimationBySkill(int animationId) override { Note("PlayAnimationBySkill", animationId); }
    void SkillAnimationComplete() override { Note("SkillAnimationComplete", 0); }
    engine::Collider2D* GetAttackCollider() override { return AttackCollider; }
    const std::vector<engine::Transform*>& GetShootPoint() override { return ShootPoints; }
    EnumSideType GetSide() const override { return Side; }
    int GetAttackValue() const override { return Attack; }
    std::string AttackerID() const override { return Name; }
    std::string AttackerWave() const override { return "wave"; }
    EnumCasterKind CasterKind() const override { return Kind; }

private:
    // The detail is a plain number, as in "caster.PlayAnimationBySkill 7". Tests compare these
    // strings exactly, so a change of format breaks them.
    void Note(const char* call, int detail) {
        g_journal.push_back(Name + "." + call + " " + std::to_string(detail));
    }
};

class TestPlayerModule : public PlayerModule {
public:
    void Adopt(BaseRole* entity) { _playerEntity = entity; }
};

// Ticks the skills from the frame loop, as their casters do.
class SkillTicker : public engine::Component {
public:
    // Not owned. The fixture holds the skills, and no frame may run once it has released them.
    std::vector<SkillBase*> Skills;
    void Update() override {
        for (SkillBase* skill : Skills)
            skill->UpdateByModule();
    }
};

// What the bullet windows launched.
inline std::vector<BulletLaunch> g_launches;

// A headless app with a started battle, a player module and the tables a test gives.
class SkillTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = _folder.File("data");
        options.contentDir = _folder.File("content");
        _folder.Write("content/settings.json", "{}");
        app = std::make_unique<engine::Application>(options);
        // A failure here leaves SetUp at once; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(app->Init());
        engine::PhysicsWorld::Install(*app);
        _control.InitModule();
        // Skills do not count down unless a battle has started, so without this ReadySkill would
        // never return.
        GameControlModule::StartBattle();
        g_journal.clear();
        g_launches.clear();
        SkillHooks hooks;
        hooks.LaunchBullet = [](const BulletLaunch& launch) { g_launches.push_back(launch); };
        hooks.PlayHitSound = [](int id) { g_journal.push_back("sound " + std::to_string(id)); };
        SkillHooks::Install(hooks);
        engine::Random::Global().Seed(7);
        _ticker = engine::SceneObject::Create("Ticker")->AddComponent<SkillTicker>();
    }
    void TearDown() override {
        // The pools can be members of a derived fixture, which die after TearDown, so the list
        // must let go of their addresses here.
        AliveEnemyList::ClearPools();
        SkillHooks::Reset();
        // Skills hold pointers to casters that live in the application's scene, so they go before
        // the application does.
        _skills.clear();
        _control.DeinitModule();
        app.reset();
    }

    template <class TConfig> void Table(std::unique_ptr<TConfig>& table, const char* rows, const char* file) {
        // Loading the same kind of table again frees the earlier rows, so do it before any skill
        // that uses them exists.
        table = std::make_unique<TConfig>();
        auto status = table->ParseJson(rows, file);
        // A failed load marks the test as failed but leaves only this helper; the calling test
        // carries on.
        ASSERT_TRUE(status && status.Value() == EnumConfigLoadStatus::Loaded) << file;
    }
    void Skills(const char* rows) { Table(_skillRows, rows, "SkillTemplate.json"); }
    void Buffs(const char* rows) { Table(_buffRows, rows, "BuffTemplate.json"); }
    void Bullets(const char* rows) { Table(_bulletRows, rows, "BulletTemplate.json"); }
    void Animations(const char* rows) { Table(_animationRows, rows, "AnimationTemplate.json"); }
    void Enemies(const char* rows) { Table(_enemyRows, rows, "EnemyTemplate.json"); }
    void Effects(const char* rows) { Table(_effectRows, rows, "EffectTemplate.json"); }

    // A role at a place, with its hit collider (layer "HitCollider") on a child, as the roles'
    // templates have it.
    TestRole* MakeRole(const std::string& name, engine::Vector3 position,
                       EnumSideType side = EnumSideType::Undefined, float hitRadius = 0.5f) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        root->GetTransform().SetLocalPosition(position);
        auto* role = root->AddComponent<TestRole>();
        role->Name = name;
        role->Side = side;
        // Health 10 of 10 and boom distance 0. A test that needs other values calls SetStats
        // again.
        role->SetStats(10);
        engine::SceneObject* hit = engine::SceneObject::Create("HitCollider", root);
        hit->SetLayer(10);
        hit->AddComponent<engine::CircleCollider2D>()->SetRadius(hitRadius);
        return role;
    }
    // The role must come from MakeRole, which creates the child under the name looked up here.
    static engine::Collider2D* HitColliderOf(TestRole* role) {
        return role->GetSceneObject()->Find("HitCollider")->GetComponent<engine::Collider2D>();
    }
    // Its attack collider on a child of the default layer.
    static void GiveAttackCollider(TestRole* role, float radius) {
        engine::SceneObject* attack = engine::SceneObject::Create("AttackCollider", role->GetSceneObject());
        auto* circle = attack->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        role->AttackCollider = circle;
    }
    // The position is relative to the role and the angle turns about z. Muzzles are listed in the
    // order they are added.
    static engine::Transform* AddMuzzle(TestRole* role, engine::Vector3 localPosition, float degrees = 0) {
        engine::SceneObject* muzzle = engine::SceneObject::Create("ShootPoint", role->GetSceneObject());
        muzzle->GetTransform().SetLocalPosition(localPosition);
        muzzle->GetTransform().SetLocalEulerAngles({0, 0, degrees});
        role->ShootPoints.push_back(&muzzle->GetTransform());
        return &muzzle->GetTransform();
    }
    void SetPlayer(BaseRole* player) {
        // The module is created on the first call only, so a test that never calls this has no
        // player. Later calls swap the player in the same module.
        if (!_player) {
            _player = std::make_unique<TestPlayerModule>();
        }
        _player->Adopt(player);
    }

    // A skill of the caster, initialised and ticked every frame.
    SkillBase* Skill(int skillID, ISkillCaster* caster) {
        // Each skill has its own allocation, so the returned pointer stays valid when the vector
        // grows.
        _skills.push_back(std::make_unique<SkillBase>(skillID, caster));
        SkillBase* skill = _skills.back().get();
        skill->Initialize();
        _ticker->Skills.push_back(skill);
        return skill;
    }
    // A skill that is ready now: its initial cool-down is skipped.
    SkillBase* ReadySkill(int skillID, ISkillCaster* caster) {
        SkillBase* skill = Skill(skillID, caster);
        // These ticks are made directly, without stepping the application, so no frame time
        // passes. Even an initial cool-down of 0 takes one tick, because a skill starts out
        // cooling.
        while (skill->IsSkillCooling())
            skill->UpdateByModule();
        return skill;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app->Step();
    }
    // Frames until the skill is no longer active (or the limit).
    void RunToEnd(const SkillBase* skill, int limit = 300) {
        // Reaching the limit is not reported as a failure, so a test that needs the skill to have
        // ended must check that itself. 300 frames are 5 seconds.
        for (int frame = 0; frame < limit && skill->IsSkillActive(); ++frame)
            app->Step();
    }

    std::unique_ptr<engine::Application> app;

private:
    testsupport::TempDir _folder{"skills"};
    GameControlModule _control;
    std::unique_ptr<TestPlayerModule> _player;
    SkillTicker* _ticker = nullptr;
    std::vector<std::unique_ptr<SkillBase>> _skills;
    // The tables live until the fixture is destroyed, which is after TearDown has released the
    // skills that read them.
    std::unique_ptr<SkillConfig> _skillRows;
    std::unique_ptr<BuffConfig> _buffRows;
    std::unique_ptr<BulletConfig> _bulletRows;
    std::unique_ptr<AnimationConfig> _animationRows;
    std::unique_ptr<EnemyConfig> _enemyRows;
    std::unique_ptr<EffectConfig> _effectRows;
};

} // namespace skilltest
