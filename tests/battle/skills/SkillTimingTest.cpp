/*
 * Checks how a skill moves through its phases: the initial cool-down, the active time with its
 * damage windows, and the cool-down after use. Time advances in two ways, by calling
 * UpdateByModule directly, one tick a call, or by stepping whole frames, in which the fixture's
 * ticker updates the skills. Config rows give times in milliseconds while the skill reports
 * seconds, and both ticks and frames come 60 to the second.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/skills/DamageCheckInfo.h"
#include "tests/battle/skills/SkillTestSupport.h"

namespace skilltest {
namespace {

// Builds one JSON row. The extra text goes in just before the closing brace, so it must begin with
// a comma, as in , "AnimationID": 7 for a further field.
std::string SkillRow(int id, int initialCD, int duration, int coolDown, const std::string& more = "") {
    return R"({"ID": )" + std::to_string(id) + R"(, "InitialCD": )" + std::to_string(initialCD) +
           R"(, "Duration": )" + std::to_string(duration) + R"(, "CoolDown": )" + std::to_string(coolDown) +
           more + "}";
}

using SkillTimingTest = SkillTest;

TEST_F(SkillTimingTest, InitialCoolDownCountsTicksNotFrameTime) {
    struct Case {
        int initialCD, ticks;
    };
    // At 60 ticks a second, 3000 ms take 180 ticks and 100 ms take 6. A cool-down of 0 still needs
    // one tick to end.
    const Case cases[] = {{3000, 180}, {1000, 60}, {500, 30}, {100, 6}, {0, 1}};
    std::string rows = "[";
    for (size_t i = 0; i < std::size(cases); ++i)
        rows += (i ? "," : "") + SkillRow(static_cast<int>(i) + 1, cases[i].initialCD, 500, 1000);
    Skills((rows + "]").c_str());
    TestRole* caster = MakeRole("caster", {0, 0, 0});
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Made without the fixture's Skill helper, so the ticker does not know it and the calls
        // below are its only ticks.
        SkillBase skill(static_cast<int>(i) + 1, caster);
        skill.Initialize();
        EXPECT_TRUE(skill.IsSkillCooling()) << "every skill starts cooling";
        // Counting from 1 leaves out the last tick: 6 expected ticks give 5 calls here, and 1
        // gives none.
        for (int tick = 1; tick < cases[i].ticks; ++tick)
            skill.UpdateByModule();
        EXPECT_FALSE(skill.IsSkillAvailable()) << cases[i].initialCD << " ms, one tick short";
        skill.UpdateByModule();
        EXPECT_TRUE(skill.IsSkillAvailable())
            << cases[i].initialCD << " ms after " << cases[i].ticks << " ticks";
    }
}

TEST_F(SkillTimingTest, NothingRunsBeforeTheBattleStarts) {
    Skills(("[" + SkillRow(1, 100, 500, 1000) + "]").c_str());
    TestRole* caster = MakeRole("caster", {0, 0, 0});
    SkillBase skill(1, caster);
    skill.Initialize();
    // SetUp has already started a battle, so it has to be ended to reach the state under test.
    GameControlModule::GameEnd(EnumGameResult::Win);
    ASSERT_FALSE(GameControlModule::IsGameStarted());
    for (int tick = 0; tick < 60; ++tick)
        skill.UpdateByModule();
    // Still the full 100 ms after 60 ticks, although 6 would have used it up in a running battle.
    EXPECT_FLOAT_EQ(skill.CoolDownTime(), 0.1f);
}

TEST_F(SkillTimingTest, UseRunsForTheDurationThenCoolsDown) {
    Skills(("[" + SkillRow(1, 0, 500, 1000, R"(, "AnimationID": 7)") + "]").c_str());
    // Animation 7 leads to 8, whose row asks for the reset. That final row, not the one played,
    // decides whether the caster is told of the end.
    Animations(R"([{"ID": 7, "NextAnimation": 8}, {"ID": 8, "IsResetDefault": true}])");
    TestRole* caster = MakeRole("caster", {0, 0, 0});
    caster->Attack = 4;
    SkillBase* skill = ReadySkill(1, caster);
    skill->UseSkill();
    EXPECT_EQ(skill->GetAttackValue(), 4) << "sampled at use";
    // Changed after use, so the check at the end can tell the sampled value from the caster's
    // current one.
    caster->Attack = 9;
    EXPECT_TRUE(skill->IsSkillActive());
    EXPECT_FLOAT_EQ(skill->GetCoolDownProgress(), 1);
    EXPECT_EQ(g_journal, std::vector<std::string>{"caster.PlayAnimationBySkill 7"});
    // 29 frames and then 1 more make 30, which is exactly 500 ms, so an end one frame early or
    // late is caught.
    Frames(29);
    EXPECT_TRUE(skill->IsSkillActive());
    Frames(1);
    EXPECT_FALSE(skill->IsSkillActive()) << "0.5 s of frames";
    EXPECT_TRUE(skill->IsSkillCooling());
    // The cool-down of 1000 ms loses about 0.017 a tick, so the tolerance leaves room for one
    // tick.
    EXPECT_NEAR(skill->GetCoolDownProgress(), 1, 0.02f);
    EXPECT_EQ(g_journal.back(), "caster.SkillAnimationComplete 0") << "the chain's last row resets";
    EXPECT_EQ(skill->GetAttackValue(), 4);
}

TEST_F(SkillTimingTest, CoolDownProgressStaysFiniteWithoutACoolDown) {
    struct Case {
        int initialCD, coolDown;
        // Progress is the remaining wait against the skill's own cool-down: 2000 ms left against
        // 1000 reads 2, so before the first use it can exceed 1.
        float justInitialised, afterUse;
    };
    // No cool-down of its own: the initial one is what a cooling skill shows; with nothing
    // left to wait it reads 0.
    const Case cases[] = {
        {0, 0, 0, 0},
        {2000, 0, 1, 0},
        {2000, 1000, 2, 1},
    };
    std::string rows = "[";
    for (int i = 0; i < 3; ++i)
        rows += (i ? "," : "") + SkillRow(i + 1, cases[i].initialCD, 100, cases[i].coolDown);
    Skills((rows + "]").c_str());
    TestRole* caster = MakeRole("caster", {0, 0, 0});
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SkillBase skill(i + 1, caster);
        skill.Initialize();
        EXPECT_FLOAT_EQ(skill.GetCoolDownProgress(), c.justInitialised) << i;
        while (skill.IsSkillCooling())
            skill.UpdateByModule();
        EXPECT_FLOAT_EQ(skill.GetCoolDownProgress(), 0) << i;
        skill.UseSkill();
        // Ends the use at once instead of waiting out its 100 ms, so the cool-down is read before
        // a tick has shortened it.
        skill.TerminateSkill();
        const float afterUse = skill.GetCoolDownProgress();
        EXPECT_TRUE(std::isfinite(afterUse)) << i;
        EXPECT_FLOAT_EQ(afterUse, c.afterUse) << i;
        skill.UpdateByModule();
        EXPECT_TRUE(std::isfinite(skill.GetCoolDownProgress())) << i;
    }
}

TEST_F(SkillTimingTest, FinalAnimationFollowsTheChain) {
    Animations(R"([{"ID": 1, "NextAnimation": 2}, {"ID": 2, "NextAnimation": 3}, {"ID": 3},
                   {"ID": 4, "NextAnimation": 99}, {"ID": 5, "NextAnimation": 6}, {"ID": 6, "NextAnimation": 5}])");
    struct Case {
        int start;
        int final; // 0: none
    };
    // 1 leads through 2 to 3, which has no successor. 4 points at a row that does not exist, 5 and
    // 6 point at each other, and 42 has no row; these give null, and the loop must not run
    // forever.
    const Case cases[] = {{3, 3}, {1, 3}, {4, 0}, {5, 0}, {42, 0}};
    for (const Case& c : cases) {
        const AnimationTemplate* row = SkillBase::GetFinalAnimation(c.start);
        EXPECT_EQ(row ? row->ID : 0, c.final) << c.start;
    }
}

// Each window of a projectile skill fires once; the frame time of each shot shows where the
// windows lie.
TEST_F(SkillTimingTest, DamageWindowsRepeatAfterTheirBreakUntilTheCountOrTheSkillEnds) {
    struct Case {
        const char* name;
        // Milliseconds, while the windows below are in seconds. A new window starts after duration
        // plus break: 200, 100 and 300 give starts at 200, 600 and 1000. The count is of repeats,
        // so 2 means three windows.
        int start, duration, repeatBreak, repeatCount, skillDuration;
        bool isRepeatCheck;
        std::vector<std::pair<float, float>> windows;
    };
    const Case cases[] = {
        {"three windows", 200, 100, 300, 2, 2000, true, {{0.2f, 0.3f}, {0.6f, 0.7f}, {1.0f, 1.1f}}},
        {"the flag does not stop repeats",
         200,
         100,
         300,
         2,
         2000,
         false,
         {{0.2f, 0.3f}, {0.6f, 0.7f}, {1.0f, 1.1f}}},
        {"windows after the duration never open", 200, 100, 300, 2, 800, true, {{0.2f, 0.3f}, {0.6f, 0.7f}}},
        {"one window at the start", 0, 100, 0, 0, 1000, false, {{0.0f, 0.1f}}},
        {"back to back", 100, 100, 0, 2, 1000, true, {{0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.4f}}},
    };
    std::string rows = "[";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        rows +=
            (i ? "," : "") +
            SkillRow(static_cast<int>(i) + 1, 0, c.skillDuration, 1000,
                     R"(, "DamageCheckType": 2, "BulletID": 40001, "ShootPoint": -1, "DamageCheckStart": )" +
                         std::to_string(c.start) + R"(, "DamageCheckDuration": )" +
                         std::to_string(c.duration) + R"(, "DamageCheckRepeatBreak": )" +
                         std::to_string(c.repeatBreak) + R"(, "DamageCheckRepeatCount": )" +
                         std::to_string(c.repeatCount) + R"(, "IsRepeatCheck": )" +
                         (c.isRepeatCheck ? "true" : "false"));
    }
    Skills((rows + "]").c_str());
    Bullets(R"([{"ID": 40001, "AssetAddress": "Bullet/Shot"}])");
    TestRole* caster = MakeRole("caster", {0, 0, 0});
    AddMuzzle(caster, {1, 0, 0});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SkillBase* skill = ReadySkill(static_cast<int>(i) + 1, caster);
        // The list is shared by the cases, and shots of an earlier one would be counted again.
        g_launches.clear();
        skill->UseSkill();
        std::vector<float> shots;
        // 150 frames are 2.5 seconds, more than the longest skill here, so the limit matters only
        // if a skill fails to end.
        for (int frame = 0; frame < 150 && skill->IsSkillActive(); ++frame) {
            Frames(1);
            // Stepping one frame at a time dates each shot to its frame. Two launches in one frame
            // give two entries, so a window that fires twice fails the count.
            for (size_t n = shots.size(); n < g_launches.size(); ++n)
                shots.push_back(skill->ElapsedTime());
        }
        EXPECT_FALSE(skill->IsSkillActive()) << c.name;
        ASSERT_EQ(shots.size(), c.windows.size()) << c.name;
        for (size_t w = 0; w < shots.size(); ++w) {
            // The shot comes on the first frame inside its window.
            EXPECT_GE(shots[w], c.windows[w].first - 1e-4f) << c.name << " window " << w;
            EXPECT_LT(shots[w], c.windows[w].second) << c.name << " window " << w;
            // Stricter than the window's end: the shot must come within two frames, about 0.033 s,
            // of the opening.
            EXPECT_LT(shots[w], c.windows[w].first + 2.0f / 60) << c.name << " window " << w;
        }
    }
}

TEST_F(SkillTimingTest, UsingAgainStartsTheWindowsOver) {
    // The windows open at 100 and 200 ms for 50 ms each, both well inside the 400 ms of use, so
    // each use fires two shots.
    Skills(("[" +
            SkillRow(1, 0, 400, 0,
                     R"(, "DamageCheckType": 2, "BulletID": 40001, "ShootPoint": -1,
                              "DamageCheckStart": 100, "DamageCheckDuration": 50, "DamageCheckRepeatBreak": 50,
                              "DamageCheckRepeatCount": 1)") +
            "]")
               .c_str());
    Bullets(R"([{"ID": 40001, "AssetAddress": "Bullet/Shot"}])");
    TestRole* caster = MakeRole("caster", {0, 0, 0});
    AddMuzzle(caster, {1, 0, 0});
    SkillBase* skill = ReadySkill(1, caster);
    for (int use = 1; use <= 3; ++use) {
        skill->UseSkill();
        // Read before a frame runs, so it is UseSkill itself that must put the repeat count and
        // the first start time back.
        EXPECT_EQ(skill->GetDamageCheckInfo()->CurrentRepeatedCount(), 0);
        EXPECT_FLOAT_EQ(skill->GetDamageCheckInfo()->StartTimeStamp(), 0.1f);
        while (skill->IsSkillActive())
            Frames(1);
        // Launches are not cleared between uses, so the total grows by two: 2, 4, 6. A window
        // state left over from the last use would break the sum.
        EXPECT_EQ(g_launches.size(), static_cast<size_t>(2 * use)) << "use " << use;
        Frames(1); // cool-down 0 runs out on the next tick
        ASSERT_TRUE(skill->IsSkillAvailable());
    }
}

} // namespace
} // namespace skilltest
