/*
 * Plays whole skills and checks what their damage windows do: hits through an attack collider, a
 * buff cast on the caster, projectiles fired from muzzles, and the bullet counter of one use. A
 * test first writes its config rows as JSON, then makes the roles, and only then takes a ready
 * skill, uses it and runs frames. Results are read back from the shared g_journal and g_launches
 * and from the records the test roles keep. Both globals gather lines until cleared, so a test
 * clears them where earlier entries would spoil its counts.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/skills/DamageCheckInfo.h"
#include "support/LogCapture.h"
#include "tests/battle/skills/SkillTestSupport.h"

namespace skilltest {
namespace {

using DamageWindowTest = SkillTest;

// Compares whole lines, so "a.GetDamage 3" does not count a hit of another amount or on another
// role.
int Count(const std::vector<std::string>& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// Two windows of 12 frames each; the caster's attack circle reaches three roles, one of them
// of its own side.
TEST_F(DamageWindowTest, AColliderWindowHitsEachTargetOncePerWindow) {
    // One repeat on top of the first window makes two. Even laid end to end, 100 + 200 + 100 + 200
    // = 600 stays below the duration of 1000, so the skill does not end before its second window
    // has closed.
    Skills(R"([{"ID": 1, "Duration": 1000, "CoolDown": 500, "DamageCheckType": 1, "DamageCheckStart": 100,
                "DamageCheckDuration": 200, "DamageCheckRepeatBreak": 100, "DamageCheckRepeatCount": 1,
                "HitEffect": 9001, "HitSound": 5301}])");
    TestRole* caster = MakeRole("caster", {0, 0, 0}, EnumSideType::Enemy);
    GiveAttackCollider(caster, 1);
    MakeRole("a", {0.8f, 0, 0}, EnumSideType::Undefined);
    MakeRole("b", {-0.8f, 0, 0}, EnumSideType::Player);
    // "mate" stands as near as "a" and "b", so its side alone can spare it; "far" is of a hostile
    // side, so its distance alone can spare it.
    MakeRole("mate", {0, 0.8f, 0}, EnumSideType::Enemy);
    MakeRole("far", {5, 0, 0}, EnumSideType::Player);
    SkillBase* skill = ReadySkill(1, caster);
    skill->UseSkill();
    // Cleared after the use, so that what UseSkill itself writes is not counted. No hit is lost,
    // as the first window opens later.
    g_journal.clear();
    RunToEnd(skill);

    EXPECT_EQ(Count(g_journal, "a.GetDamage 3"), 2) << "a target of no side is hit by both sides";
    EXPECT_EQ(Count(g_journal, "b.GetDamage 3"), 2);
    EXPECT_EQ(Count(g_journal, "a.SetEffect 9001"), 2);
    // Two targets in two windows make four hits, each with one sound and one report to the caster.
    EXPECT_EQ(Count(g_journal, "sound 5301"), 4);
    EXPECT_EQ(Count(g_journal, "caster.ReceiveDamageInfo 0"), 4);
    for (const std::string& line : g_journal) {
        EXPECT_EQ(line.find("mate."), std::string::npos) << line;
        EXPECT_EQ(line.find("far."), std::string::npos) << line;
        EXPECT_EQ(line.find("caster.GetDamage"), std::string::npos) << "its own collider is of its side";
    }
    // Emptying the list is what lets the second window hit the same roles again; a list that kept
    // them would give counts of 1 above.
    EXPECT_TRUE(skill->GetDamageCheckInfo()->HittedTargets().empty())
        << "the list empties when a window ends";
}

// A window of type 3 looks for no target. It gives the caster the skill's buff if the buff's row
// has Target 1, and it does so once although the window stays open over many frames.
TEST_F(DamageWindowTest, AJustBuffWindowCastsTheBuffOnTheCasterOnce) {
    Skills(
        R"([{"ID": 1, "Duration": 500, "DamageCheckType": 3, "DamageCheckStart": 0, "DamageCheckDuration": 300,
                "Buff": 8101},
               {"ID": 2, "Duration": 500, "DamageCheckType": 3, "DamageCheckStart": 0, "DamageCheckDuration": 300,
                "Buff": 8102}])");
    Buffs(R"([{"ID": 8101, "BuffType": 13, "Target": 1}, {"ID": 8102, "BuffType": 13, "Target": 2}])");
    TestRole* caster = MakeRole("caster", {0, 0, 0}, EnumSideType::Enemy);
    SkillBase* onSelf = ReadySkill(1, caster);
    onSelf->UseSkill();
    RunToEnd(onSelf);
    ASSERT_EQ(caster->Received.size(), 1u);
    EXPECT_EQ(caster->Received[0].CasterBuff, 8101);
    EXPECT_EQ(caster->Received[0].SkillID, 1);
    EXPECT_EQ(caster->Received[0].HitTarget, nullptr);
    EXPECT_FALSE(caster->Received[0].IsHitted);

    SkillBase* onTarget = ReadySkill(2, caster);
    onTarget->UseSkill();
    RunToEnd(onTarget);
    // Still the one record of the first skill: buff 8102 has Target 2, and this window has no
    // attacked target to give it to.
    EXPECT_EQ(caster->Received.size(), 1u) << "a buff for the attacked target is not cast on the caster";
}

// The error could repeat with every frame of the long window and again with the second use. One
// line for each of the two skills is expected all the same.
TEST_F(DamageWindowTest, AJustBuffWindowWithoutItsBuffSaysSoOnce) {
    Skills(
        R"([{"ID": 1, "Duration": 2000, "DamageCheckType": 3, "DamageCheckStart": 0, "DamageCheckDuration": 1000},
               {"ID": 2, "Duration": 2000, "DamageCheckType": 3, "DamageCheckStart": 0, "DamageCheckDuration": 1000,
                "Buff": 8123}])");
    Buffs("[]");
    TestRole* caster = MakeRole("caster", {0, 0, 0}, EnumSideType::Enemy);
    // Parts of the logged messages, which must match their wording exactly; a message reworded in
    // the skill code has to be reworded here as well.
    testsupport::ExpectErrors errors({"没配BUFF整什么TYPE3的目标！", "buff 8123 不存在嗷！"});
    SkillBase* none = ReadySkill(1, caster);
    SkillBase* missing = ReadySkill(2, caster);
    for (int use = 0; use < 2; ++use) {
        none->UseSkill();
        missing->UseSkill();
        RunToEnd(none);
    }
    EXPECT_EQ(errors.Errors(), 2u) << errors.Dump();
    EXPECT_TRUE(errors.HasError({"没配BUFF整什么TYPE3的目标！", "skill 1"}));
    EXPECT_TRUE(errors.HasError({"buff 8123 不存在嗷！", "skill 2"}));
    EXPECT_TRUE(caster->Received.empty());
}

TEST_F(DamageWindowTest, AProjectileWindowFiresFromTheMuzzlesTheRowNames) {
    struct Case {
        int shootPoint;
        std::vector<int> muzzles;
    };
    // A ShootPoint of -1 fires from all muzzles; a positive one counts from 1, so 2 fires from
    // index 1. With three muzzles, 4 names none, and neither does 0; both fire nothing.
    const Case cases[] = {{-1, {0, 1, 2}}, {2, {1}}, {1, {0}}, {4, {}}, {0, {}}};
    std::string rows = "[";
    // Row ids are the case index plus 1, which is how the loop below finds the skill of its case.
    for (size_t i = 0; i < std::size(cases); ++i)
        rows += (i ? "," : "") + std::string(R"({"ID": )") + std::to_string(i + 1) +
                R"(, "Duration": 200, "DamageCheckType": 2, "BulletID": 40001, "DamageCheckDuration": 100,
                    "ShootPoint": )" +
                std::to_string(cases[i].shootPoint) + "}";
    Skills((rows + "]").c_str());
    Bullets(R"([{"ID": 40001, "AssetAddress": "Bullet/Shot"}])");
    TestRole* caster = MakeRole("caster", {0, 0, 0});
    // The height of a muzzle is its index plus 1 and the caster stands at the origin, so a launch
    // from index 2 must start at (1, 3, 0).
    for (float y : {1.0f, 2.0f, 3.0f})
        AddMuzzle(caster, {1, y, 0}, 30);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Without this, the launches of the case before would be counted again.
        g_launches.clear();
        SkillBase* skill = ReadySkill(static_cast<int>(i) + 1, caster);
        skill->UseSkill();
        RunToEnd(skill);
        std::vector<int> fired;
        for (const BulletLaunch& launch : g_launches) {
            fired.push_back(launch.MuzzleIndex);
            EXPECT_EQ(launch.Skill, skill);
            EXPECT_EQ(launch.Bullet->ID, 40001);
            EXPECT_EQ(launch.Position, (engine::Vector3{1, static_cast<float>(launch.MuzzleIndex + 1), 0}));
            EXPECT_EQ(launch.Muzzle, caster->ShootPoints[static_cast<size_t>(launch.MuzzleIndex)]);
        }
        EXPECT_EQ(fired, cases[i].muzzles) << "ShootPoint " << cases[i].shootPoint;
    }
}

// Two ways to have nothing to fire: bullet 40999 has no row, and the role "bare" has no muzzle.
TEST_F(DamageWindowTest, AProjectileWindowWithoutBulletOrMuzzlesIsSpentAndFiresNothing) {
    Skills(R"([{"ID": 1, "Duration": 400, "DamageCheckType": 4, "BulletID": 40999, "ShootPoint": -1,
                "DamageCheckDuration": 300},
               {"ID": 2, "Duration": 400, "DamageCheckType": 4, "BulletID": 40001, "ShootPoint": -1,
                "DamageCheckDuration": 300}])");
    Bullets(R"([{"ID": 40001, "AssetAddress": "Bullet/Shot"}])");
    TestRole* armed = MakeRole("armed", {0, 0, 0});
    AddMuzzle(armed, {1, 0, 0});
    TestRole* bare = MakeRole("bare", {0, 0, 0});
    SkillBase* noBullet = ReadySkill(1, armed);
    SkillBase* noMuzzle = ReadySkill(2, bare);
    noBullet->UseSkill();
    noMuzzle->UseSkill();
    // Three frames are about 50 ms of a window of 300, so the window counts as checked while it is
    // still open and is not tried again in each later frame.
    Frames(3);
    EXPECT_TRUE(noBullet->GetDamageCheckInfo()->IsChecked());
    EXPECT_TRUE(noMuzzle->GetDamageCheckInfo()->IsChecked());
    RunToEnd(noBullet);
    EXPECT_TRUE(g_launches.empty());
}

// GetBulletIndex counts up with every call, so asking twice gives two different numbers. The count
// belongs to one use and starts from 0 with the next.
TEST_F(DamageWindowTest, BulletIndexCountsWithinOneUse) {
    Skills(R"([{"ID": 1, "Duration": 100}])");
    TestRole* caster = MakeRole("caster", {0, 0, 0});
    SkillBase* skill = ReadySkill(1, caster);
    for (int use = 0; use < 2; ++use) {
        skill->UseSkill();
        EXPECT_EQ(skill->GetBulletIndex(), 0);
        EXPECT_EQ(skill->GetBulletIndex(), 1);
        EXPECT_EQ(skill->GetBulletIndex(), 2);
        // Ends the use by hand without playing its frames, so that the next UseSkill begins a new
        // one.
        skill->TerminateSkill();
        skill->ResetToCoolDown();
    }
}

} // namespace
} // namespace skilltest
