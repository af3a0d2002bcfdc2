/*
 * Checks the rules that the role base classes and their records keep, using plain objects and no
 * loaded level. Small subclasses supply what the bases need from outside: a buff query with fixed
 * answers, a role that accepts it, an enemy and a caster that does nothing. Most tests walk a
 * table, build a fresh object for the row, ask it one question and stream the row's name or
 * inputs, so a failure tells which row broke. No state passes from one test to the next.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buffs/IBuffQuery.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/DamageResult.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/roles/ISkillCaster.h"

namespace {

class FakeBuffs : public IBuffQuery {
public:
    FakeBuffs(std::set<EnumBuffType> types, bool invisible)
        : _types(std::move(types)), _invisible(invisible) {}
    bool ContainsBuffOfType(EnumBuffType type) const override { return _types.contains(type); }
    // Answers the fixed flag whatever types are held, so a row can pair a hiding flag with no
    // Invisible buff at all.
    bool IsFirstInvisibleBuffInvisible() const override { return _invisible; }

private:
    std::set<EnumBuffType> _types;
    bool _invisible;
};

class TestRole : public BaseRole {
public:
    // Goes through the subclass because a test cannot reach _buffContainer from outside. The role
    // owns the query, and a second call replaces the first.
    void GiveBuffs(std::set<EnumBuffType> types, bool invisible) {
        _buffContainer = std::make_unique<FakeBuffs>(std::move(types), invisible);
    }
};

TEST(RealMoveSpeed, BuffsScaleAndAddButNeverReverse) {
    struct Case {
        float speed, ratio, addOn, expected;
    };
    // The ratio scales the base speed only and the add-on comes after: 2 * (1 + 0.5) + 1 = 4,
    // where scaling the sum would give 4.5. A negative result stops at 0, as in 2 - 3.
    const Case cases[] = {
        {2, 0, 0, 2},
        {2, 0.5f, 1, 4},
        {2, -1.5f, 0, 0}, // would be -1
        {2, 0, -3, 0},
    };
    for (const Case& c : cases) {
        EnemyInfo info;
        info.SetMoveSpeed(c.speed);
        info.SetMoveSpeedChangeRatio(c.ratio);
        info.SetMoveSpeedAddOn(c.addOn);
        EXPECT_FLOAT_EQ(info.RealMoveSpeed(), c.expected) << c.speed << " " << c.ratio << " " << c.addOn;
    }
}

// A role that was never given a container must answer as one without buffs instead of reading
// through null.
TEST(BaseRole, WithoutBuffContainerIsAttackableAndHasNoBuff) {
    TestRole role;
    EXPECT_TRUE(role.IsAttackable());
    EXPECT_FALSE(role.ContainsBuffOfType(EnumBuffType::Invisible));
    EXPECT_FALSE(role.ContainsBuffOfType(EnumBuffType::Undefined));
}

TEST(BaseRole, AttackableUnlessAnInvisibleBuffHidesItWithoutAntiInvisible) {
    struct Case {
        const char* name;
        std::set<EnumBuffType> types;
        bool firstInvisibleHides;
        bool attackable;
    };
    // The first row sets the hiding flag without an Invisible buff, which shows that the flag
    // counts only once that type is present.
    const Case cases[] = {
        {"other buffs only", {EnumBuffType::Stun}, true, true},
        {"invisible, hiding", {EnumBuffType::Invisible}, true, false},
        {"invisible, near the player", {EnumBuffType::Invisible}, false, true},
        {"invisible and anti-invisible", {EnumBuffType::Invisible, EnumBuffType::AntiInvisible}, true, true},
    };
    for (const Case& c : cases) {
        TestRole role;
        role.GiveBuffs(c.types, c.firstInvisibleHides);
        EXPECT_EQ(role.IsAttackable(), c.attackable) << c.name;
    }
}

TEST(BaseRole, DeadWithoutStatsOrHealth) {
    TestRole role;
    EXPECT_TRUE(role.IsDead());
    auto info = std::make_unique<BattleObjectInfo>();
    // Taken before the role becomes the owner, so that the health can still be changed through it
    // afterwards.
    BattleObjectInfo* stats = info.get();
    role.SetPropertyInfo(std::move(info));
    for (int health : {1, 0, -3}) {
        stats->SetHealthPoint(health);
        EXPECT_EQ(role.IsDead(), health <= 0) << health;
    }
}

class TestEnemy : public BaseEnemy {};

// A record of a kind made from the enemy's own.
class TaggedEnemyInfo : public EnemyInfo {};

TEST(BaseEnemy, EnemyInfoIsTheRecordWhenItIsAnEnemysOfAnyKind) {
    struct Case {
        const char* name;
        // A maker instead of a ready record: the table is const and a unique_ptr cannot be copied
        // out of it. Lambdas without captures convert to this pointer.
        std::unique_ptr<BattleObjectInfo> (*make)();
        bool isEnemyInfo;
    };
    const Case cases[] = {
        {"none", [] { return std::unique_ptr<BattleObjectInfo>(); }, false},
        {"a role's", [] { return std::make_unique<BattleObjectInfo>(); }, false},
        {"an enemy's",
         [] { return std::unique_ptr<BattleObjectInfo>(std::make_unique<EnemyInfo>()); }, true},
        {"made from an enemy's",
         [] { return std::unique_ptr<BattleObjectInfo>(std::make_unique<TaggedEnemyInfo>()); }, true},
    };
    for (const Case& c : cases) {
        TestEnemy enemy;
        std::unique_ptr<BattleObjectInfo> info = c.make();
        BattleObjectInfo* record = info.get();
        enemy.SetPropertyInfo(std::move(info));
        // Compares addresses, so the enemy must hand back the very record it was given, and null
        // for a record that is not an enemy's.
        EXPECT_EQ(enemy.GetEnemyInfo(), c.isEnemyInfo ? record : nullptr) << c.name;
    }
}

class NoCaster : public ISkillCaster {
public:
    void ReceiveDamageInfo(DamageResult) override {}
    void PlayAnimationBySkill(int) override {}
    void SkillAnimationComplete() override {}
    engine::Collider2D* GetAttackCollider() override { return nullptr; }
    // Returned by reference, hence the empty member behind it; a local vector would be gone by the
    // time the caller reads it.
    const std::vector<engine::Transform*>& GetShootPoint() override { return _points; }
    EnumSideType GetSide() const override { return EnumSideType::Enemy; }
    int GetAttackValue() const override { return 0; }
    std::string AttackerID() const override { return "E"; }
    std::string AttackerWave() const override { return "W"; }

private:
    std::vector<engine::Transform*> _points;
};

TEST(DamageResult, EachKindFillsItsFields) {
    NoCaster caster;
    TestRole target;
    ISkillCaster* c = &caster;
    BaseRole* t = &target;
    struct Case {
        const char* kind;
        DamageResult record;
        ISkillCaster* caster;
        BaseRole* hitTarget;
        bool hitted;
        int damage;
        bool killed;
        int casterBuff, targetBuff, skillID;
    };
    // Damage equal to the health kills, as 5 of 5 does, and 4 of 5 does not. Escalating damage
    // already counts as a kill at two short, 8 of 10, but not at 7.
    const Case cases[] = {
        {"skill hit", DamageResult::SkillHit(c, t, 7, true, 11, 12, 300), c, t, true, 7, true, 11, 12, 300},
        {"self buff", DamageResult::SelfBuff(c, 11, 300), c, nullptr, false, 0, false, 11, 0, 300},
        {"self-destruct, kills", DamageResult::SelfDestruct(c, t, 5, 5), c, t, false, 5, true, 0, 0, 0},
        {"self-destruct, survives", DamageResult::SelfDestruct(c, t, 4, 5), c, t, false, 4, false, 0, 0, 0},
        {"death explosion", DamageResult::DeathExplosion(c, 3, 3), c, nullptr, false, 3, true, 0, 0, 0},
        {"damage over time", DamageResult::DamageOverTime(2, 3), nullptr, nullptr, true, 2, false, 0, 0, 0},
        {"escalating, two short", DamageResult::EscalatingDamage(8, 10), nullptr, nullptr, false, 8, true, 0,
         0, 0},
        {"escalating, three short", DamageResult::EscalatingDamage(7, 10), nullptr, nullptr, false, 7, false,
         0, 0, 0},
    };
    for (const Case& e : cases) {
        const DamageResult& r = e.record;
        EXPECT_EQ(r.SkillCaster, e.caster) << e.kind;
        // Stays null for every kind, even those that name a hit target.
        EXPECT_EQ(r.AttackTarget, nullptr) << e.kind;
        EXPECT_EQ(r.HitTarget, e.hitTarget) << e.kind;
        EXPECT_EQ(r.IsHitted, e.hitted) << e.kind;
        EXPECT_EQ(r.Damage, e.damage) << e.kind;
        EXPECT_EQ(r.IsKilledAfterDamage, e.killed) << e.kind;
        EXPECT_EQ(r.CasterBuff, e.casterBuff) << e.kind;
        EXPECT_EQ(r.TargetBuff, e.targetBuff) << e.kind;
        EXPECT_EQ(r.SkillID, e.skillID) << e.kind;
    }
}

} // namespace
