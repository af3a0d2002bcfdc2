/*
 * Calls the hit functions of SkillHelper directly, without running a skill's frames, and checks
 * who is hit, with what damage and buffs, and in which order the roles are told. A skill hit
 * builds one DamageResult that goes to the caster first and then to the target, while a hit list
 * passed in by the caller keeps a role from being hit twice. Explosions go through DamageByBuff,
 * which takes no such list. The tests read the shared journal and the records in Taken and
 * Received.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/skills/SkillHelper.h"
#include "tests/battle/skills/SkillTestSupport.h"

namespace skilltest {
namespace {

// Skill 1 has an effect, a sound and a buff for the target; skill 2 has a buff for the caster;
// skill 3 names a buff without a row. The target's health equals the caster's attack of 4, so a
// plain hit just kills it. Taken, Received and hitList keep growing within a test, so a test that
// hits the same target again on purpose has to clear hitList first.
class SkillHitTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Skills(R"([{"ID": 1, "Duration": 100, "HitEffect": 9001, "HitSound": 5301, "Buff": 8102},
                   {"ID": 2, "Duration": 100, "Buff": 8101},
                   {"ID": 3, "Duration": 100, "Buff": 8999}])");
        Buffs(R"([{"ID": 8101, "BuffType": 13, "Target": 1}, {"ID": 8102, "BuffType": 13, "Target": 2}])");
        caster = MakeRole("caster", {0, 0, 0}, EnumSideType::Player);
        caster->Attack = 4;
        target = MakeRole("target", {1, 0, 0}, EnumSideType::Enemy);
        target->SetStats(4);
    }
    // The journal is emptied after the use, so that it holds nothing but the lines of the hits
    // that follow. The hit list is left as it was.
    SkillBase* Used(int skillID, ISkillCaster* by) {
        SkillBase* skill = ReadySkill(skillID, by);
        skill->UseSkill();
        g_journal.clear();
        return skill;
    }
    void Hide(TestRole* role) { role->Buffs().Types = {EnumBuffType::Invisible}; }

    TestRole* caster = nullptr;
    TestRole* target = nullptr;
    std::vector<BaseRole*> hitList;
};

TEST_F(SkillHitTest, AColliderHitGoesToTheCasterFirstThenTheTargetOncePerList) {
    SkillBase* skill = Used(1, caster);
    SkillHelper::SkillHitTarget(*skill, HitColliderOf(target), hitList);
    // The order matters: the effect and the sound come first, then the caster gets its record, and
    // the target takes the damage last.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"target.SetEffect 9001", "sound 5301",
                                                   "caster.ReceiveDamageInfo 0", "target.GetDamage 4"}));
    ASSERT_EQ(target->Taken.size(), 1u);
    const DamageResult& hit = target->Taken[0];
    EXPECT_EQ(hit.SkillCaster, caster);
    EXPECT_EQ(hit.HitTarget, target);
    EXPECT_TRUE(hit.IsHitted);
    EXPECT_TRUE(hit.IsKilledAfterDamage) << "attack 4 against health 4";
    EXPECT_EQ(hit.TargetBuff, 8102);
    EXPECT_EQ(hit.CasterBuff, 0);
    EXPECT_EQ(hit.SkillID, 1);
    EXPECT_EQ(caster->Received.size(), 1u);
    EXPECT_EQ(hitList, std::vector<BaseRole*>{target});

    // The target is already in the list, so the second call changes nothing.
    SkillHelper::SkillHitTarget(*skill, HitColliderOf(target), hitList);
    EXPECT_EQ(target->Taken.size(), 1u) << "once per window";
    SkillHelper::SkillHitTarget(*skill, nullptr, hitList);
    // Still the four lines of the first hit, so neither the repeated call nor the null collider
    // wrote anything.
    EXPECT_EQ(g_journal.size(), 4u) << "an empty entry is ignored";
}

TEST_F(SkillHitTest, TheSkillsBuffGoesWhereItsRowSays) {
    struct Case {
        int skillID;
        int casterBuff, targetBuff;
    };
    // Buff 8102 has Target 2 and lands in TargetBuff; 8101 has Target 1 and lands in CasterBuff.
    // Buff 8999 has no row, so both fields stay 0, but the hit itself still counts.
    const Case cases[] = {{1, 0, 8102}, {2, 8101, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        SkillBase* skill = Used(c.skillID, caster);
        // The target is in the list from the case before and would otherwise not be hit again.
        hitList.clear();
        SkillHelper::SkillHitTarget(*skill, HitColliderOf(target), hitList);
        ASSERT_FALSE(target->Taken.empty());
        EXPECT_EQ(target->Taken.back().CasterBuff, c.casterBuff) << c.skillID;
        EXPECT_EQ(target->Taken.back().TargetBuff, c.targetBuff) << c.skillID;
        EXPECT_EQ(caster->Received.back().CasterBuff, c.casterBuff) << "the caster sees the same record";
    }
}

TEST_F(SkillHitTest, SidesDecideWhoIsHit) {
    struct Case {
        EnumSideType casterSide, roleSide;
        bool hit;
    };
    // A hit needs two different sides. A role of no side is hit by both others, yet two roles of
    // no side spare each other, since the sides are equal.
    const Case cases[] = {
        {EnumSideType::Enemy, EnumSideType::Enemy, false},
        {EnumSideType::Enemy, EnumSideType::Undefined, true},
        {EnumSideType::Enemy, EnumSideType::Player, true},
        {EnumSideType::Player, EnumSideType::Player, false},
        {EnumSideType::Player, EnumSideType::Enemy, true},
        {EnumSideType::Player, EnumSideType::Undefined, true},
        {EnumSideType::Undefined, EnumSideType::Undefined, false},
    };
    for (const Case& c : cases) {
        caster->Side = c.casterSide;
        target->Side = c.roleSide;
        SkillBase* skill = Used(2, caster);
        // Both overloads have to follow the same rule of sides, so each case runs through the
        // collider one and the projectile one.
        for (bool projectile : {false, true}) {
            hitList.clear();
            // Taken holds the records of all earlier cases, so the hit shows as the difference in
            // size.
            const size_t before = target->Taken.size();
            if (projectile)
                SkillHelper::SkillHitTarget(*skill, {1, 0, 0}, HitColliderOf(target), hitList, false);
            else
                SkillHelper::SkillHitTarget(*skill, HitColliderOf(target), hitList);
            EXPECT_EQ(target->Taken.size() - before, c.hit ? 1u : 0u)
                << static_cast<int>(c.casterSide) << " on " << static_cast<int>(c.roleSide) << " by "
                << (projectile ? "projectile" : "collider");
        }
    }
}

// Such a role gets a record with damage 0 and the buff in it, so a receiver must not take a record
// as proof of lost health.
TEST_F(SkillHitTest, OnlyRolesThatTakeSkillDamageLoseHealth) {
    target->TakesDamage = false;
    SkillBase* skill = Used(1, caster);
    SkillHelper::SkillHitTarget(*skill, HitColliderOf(target), hitList);
    ASSERT_EQ(target->Taken.size(), 1u);
    EXPECT_EQ(target->Taken[0].Damage, 0);
    EXPECT_EQ(target->Taken[0].TargetBuff, 8102) << "still told of the hit";
}

// An invisible target far from the player: a collider still touches it (effect, sound, buffs)
// but hurts it not; a projectile passes it by. Revealed or near the player it is an ordinary target.
TEST_F(SkillHitTest, InvisibleTargets) {
    // "hides" is the answer of the invisibility buff itself, false once the player is near;
    // AntiInvisible in the set reveals the role whatever that answer is. "records" is the number
    // of hits expected in both Taken and hitList.
    struct Case {
        const char* name;
        std::set<EnumBuffType> buffs;
        bool hides;
        bool projectile;
        int records;
        int damage;
    };
    const Case cases[] = {
        {"collider, hidden", {EnumBuffType::Invisible}, true, false, 1, 0},
        {"projectile, hidden", {EnumBuffType::Invisible}, true, true, 0, 0},
        {"collider, near the player", {EnumBuffType::Invisible}, false, false, 1, 4},
        {"projectile, revealed", {EnumBuffType::Invisible, EnumBuffType::AntiInvisible}, true, true, 1, 4},
    };
    for (const Case& c : cases) {
        target->Taken.clear();
        target->Buffs().Types = c.buffs;
        target->Buffs().FirstInvisibleHides = c.hides;
        SkillBase* skill = Used(1, caster);
        hitList.clear();
        if (c.projectile)
            SkillHelper::SkillHitTarget(*skill, {1, 0, 0}, HitColliderOf(target), hitList, true);
        else
            SkillHelper::SkillHitTarget(*skill, HitColliderOf(target), hitList);
        ASSERT_EQ(static_cast<int>(target->Taken.size()), c.records) << c.name;
        // A role passed by is not put in the list either, so the same projectile could still hit
        // it once it is revealed.
        EXPECT_EQ(static_cast<int>(hitList.size()), c.records) << c.name;
        if (c.records == 0) {
            EXPECT_TRUE(g_journal.empty()) << c.name << ": no effect, sound or buff";
            continue;
        }
        EXPECT_EQ(target->Taken[0].Damage, c.damage) << c.name;
        // The kill flag follows the damage really dealt: 4 against health 4 kills, 0 does not.
        EXPECT_EQ(target->Taken[0].IsKilledAfterDamage, c.damage > 0) << c.name;
        EXPECT_EQ(target->Taken[0].TargetBuff, 8102) << c.name;
        // A collider hit starts with the effect on the target, while a projectile hit has no such
        // line and starts with the sound.
        EXPECT_EQ(g_journal.front(), c.projectile ? "sound 5301" : "target.SetEffect 9001") << c.name;
    }
}

// The last argument switches the response alone; the records reach the caster and the target
// either way. Even when asked, this overload sets no effect on the target.
TEST_F(SkillHitTest, AProjectileHitShowsItsResponseOnlyWhenAsked) {
    SkillBase* skill = Used(1, caster);
    SkillHelper::SkillHitTarget(*skill, {1, 0, 0}, HitColliderOf(target), hitList, false);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"caster.ReceiveDamageInfo 0", "target.GetDamage 4"}));
    hitList.clear();
    g_journal.clear();
    SkillHelper::SkillHitTarget(*skill, {1, 0, 0}, HitColliderOf(target), hitList, true);
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"sound 5301", "caster.ReceiveDamageInfo 0", "target.GetDamage 4"}));
}

// Covers both missing ends of a hit: a collider that belongs to no role, and a skill whose caster
// is null. Both are turned away before the hit list is touched, so the list stays empty.
TEST_F(SkillHitTest, AColliderOfNoRoleOrASkillOfNoCasterHitsNothing) {
    engine::SceneObject* loose = engine::SceneObject::Create("Loose");
    auto* collider = loose->AddComponent<engine::CircleCollider2D>();
    SkillBase* skill = Used(1, caster);
    SkillHelper::SkillHitTarget(*skill, collider, hitList);
    // Built by hand, because this skill needs a null caster.
    SkillBase orphan(1, nullptr);
    orphan.Initialize();
    SkillHelper::SkillHitTarget(orphan, HitColliderOf(target), hitList);
    SkillHelper::SkillHitTarget(orphan, {1, 0, 0}, HitColliderOf(target), hitList, true);
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(hitList.empty());
}

// The ram of an enemy within BoomDistance (+1) of the player already costs the player 1; its
// death explosion then spares the player, and hurts it only from farther away.
TEST_F(SkillHitTest, AnExplosionHurtsThePlayerOnlyBeyondTheEnemysBoomDistance) {
    TestRole* player = MakeRole("player", {0, 0, 0}, EnumSideType::Player);
    player->SetStats(1);
    SetPlayer(player);
    TestRole* enemy = MakeRole("enemy", {0, 0, 0}, EnumSideType::Enemy);
    enemy->SetStats(3, 2);
    struct Case {
        float distance;
        int taken; // -1: no hit
    };
    const Case cases[] = {{1.5f, -1}, {2.0f, -1}, {3.0f, 1}};
    for (const Case& c : cases) {
        // The player stands at the origin, so the y coordinate is the distance between the two.
        enemy->GetTransform().SetLocalPosition({0, c.distance, 0});
        // Leaves at most the record of this case, so that index 0 below is the right one.
        player->Taken.clear();
        // The explosion is passed 5 as its damage, but the player's record says 1. Other roles
        // lose the full amount, as the next test shows.
        SkillHelper::DamageByBuff(enemy, enemy, 5, HitColliderOf(player));
        if (c.taken < 0) {
            EXPECT_TRUE(player->Taken.empty()) << c.distance;
            continue;
        }
        ASSERT_EQ(player->Taken.size(), 1u) << c.distance;
        EXPECT_EQ(player->Taken[0].Damage, c.taken);
        EXPECT_TRUE(player->Taken[0].IsKilledAfterDamage) << "1 health left";
        EXPECT_EQ(player->Taken[0].SkillCaster, enemy);
        EXPECT_EQ(player->Taken[0].HitTarget, nullptr);
    }
    EXPECT_TRUE(enemy->Received.empty()) << "an explosion is not reported to its caster";
}

TEST_F(SkillHitTest, AnExplosionHurtsOtherRolesByItsDamageAndMayHaveNoCaster) {
    TestRole* enemy = MakeRole("enemy", {0, 0, 0}, EnumSideType::Enemy);
    enemy->SetStats(3, 2);
    target->SetStats(5);
    SkillHelper::DamageByBuff(nullptr, enemy, 5, HitColliderOf(target));
    // A null collider is ignored, which the single record below confirms.
    SkillHelper::DamageByBuff(nullptr, enemy, 5, nullptr);
    ASSERT_EQ(target->Taken.size(), 1u);
    EXPECT_EQ(target->Taken[0].Damage, 5);
    EXPECT_TRUE(target->Taken[0].IsKilledAfterDamage);
    EXPECT_EQ(target->Taken[0].SkillCaster, nullptr);
    // IsHitted is set for skill hits but not for explosions, so it tells the two kinds of record
    // apart.
    EXPECT_FALSE(target->Taken[0].IsHitted);
}

// The builders return a record and leave handing it over to the caller. Each fills a different
// part of it: a buff without damage, damage without buffs, or the damage of a ramming enemy.
TEST_F(SkillHitTest, RecordBuilders) {
    SkillBase* skill = Used(2, caster);
    const DamageResult self = SkillHelper::CastBuffToSelf(*skill);
    EXPECT_EQ(self.SkillCaster, caster);
    EXPECT_EQ(self.CasterBuff, 8101);
    EXPECT_EQ(self.SkillID, 2);
    EXPECT_EQ(self.HitTarget, nullptr);
    EXPECT_EQ(self.Damage, 0);

    target->SetStats(5);
    const DamageResult damage = SkillHelper::DamageCalculate(*skill, target);
    EXPECT_EQ(damage.Damage, 4);
    EXPECT_FALSE(damage.IsKilledAfterDamage) << "4 against 5";
    // Ids are not negative, so a sum of 0 means that both fields are empty. A full hit with this
    // same skill 2 does carry buff 8101, as the test of the buff targets shows.
    EXPECT_EQ(damage.CasterBuff + damage.TargetBuff, 0) << "the builder gives no buffs";

    TestRole* player = MakeRole("player", {0, 0, 0}, EnumSideType::Player);
    player->SetStats(3);
    // Here the target is the attacker: its attack of 3 equals the player's health of 3, so the ram
    // just kills.
    target->Attack = 3;
    const DamageResult ram = SkillHelper::SelfDestructDamageCalculate(target, player);
    EXPECT_EQ(ram.SkillCaster, target);
    EXPECT_EQ(ram.HitTarget, player);
    EXPECT_EQ(ram.Damage, 3);
    EXPECT_TRUE(ram.IsKilledAfterDamage);
    EXPECT_FALSE(ram.IsHitted);
}

// The collider's role is remembered between hits; each step changes what the answer must be,
// and the answer must stay the parent's first live role, as a fresh look finds it.
TEST_F(SkillHitTest, AColliderKeepsNamingTheRoleAFreshLookFinds) {
    engine::Collider2D* collider = HitColliderOf(target);
    engine::SceneObject* bare = engine::SceneObject::Create("bare");
    TestRole* second = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string role;
    };
    // The steps build on one another, so their order cannot be changed. The second one changes
    // nothing and asks for the remembered answer; the later ones make that answer stale by moving
    // the collider, by destroying the role, or by adding a new one.
    const std::vector<Step> steps = {
        {"as made", [] {}, "target"},
        {"asked again", [] {}, "target"},
        {"moved under the caster", [&] { collider->GetSceneObject()->SetParent(caster->GetSceneObject()); },
         "caster"},
        {"the caster being destroyed",
         [&] { engine::SceneObject::Destroy(caster); }, "none"},
        {"a second role beside it",
         [&] {
             // The answer before this step was "none". An empty answer must not be remembered for
             // good, or the new role would never be found.
             second = caster->GetSceneObject()->AddComponent<TestRole>();
             second->Name = "second";
         },
         "second"},
        {"moved under an object with no role", [&] { collider->GetSceneObject()->SetParent(bare); }, "none"},
        {"back under the target", [&] { collider->GetSceneObject()->SetParent(target->GetSceneObject()); },
         "target"},
    };
    for (const Step& step : steps) {
        step.change();
        BaseRole* found = SkillHelper::RoleOf(collider);
        // The fresh look takes the role from the collider's parent, not from the collider's own
        // object, so setting a new parent is enough to change the owner.
        EXPECT_EQ(found, collider->GetSceneObject()->Parent()->GetComponent<BaseRole>()) << step.what;
        // The cast holds because every role in this test is a TestRole.
        EXPECT_EQ(found ? static_cast<TestRole*>(found)->Name : "none", step.role) << step.what;
    }
}

} // namespace
} // namespace skilltest
