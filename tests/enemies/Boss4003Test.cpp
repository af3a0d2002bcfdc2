/*
 * Drives a fridge boss fight frame by frame on a small set of rows, skills and prefabs held in
 * strings. The fixture loads them, swaps sound and cut-scene playback for recorders and listens
 * for the food messages. A test spawns the controller, which makes the big boss and the fridge,
 * then pushes it on by damage, by feeding messages or by ticks, and reads back phases, counters
 * and positions. Expected frame numbers rest on 60 ticks to the second. Tests that loop over cases
 * share one fixture, so they kill what they spawned, or see it die, before the next case.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/fridge/Boss4003BigBoss.h"
#include "enemies/bosses/fridge/Boss4003Controller.h"
#include "enemies/bosses/fridge/Boss4003Food.h"
#include "enemies/bosses/fridge/Boss4003Fridge.h"
#include "enemies/bosses/fridge/FeedFailedMessage.h"
#include "enemies/bosses/fridge/FeedSuccessMessage.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/core/GameMessagePool.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

using Boss4003::Boss4003FridgePhase;
using Boss4003::Boss4003Phase;

constexpr int CONTROLLER = 4003;
// These ids must match the rows below. A food of this row has 1 health, so a single hit of 1 kills
// it.
constexpr int FOOD = 4033;
// With 2 health it survives one hit of 1, which lets a test tell being hurt from being shot down.
constexpr int TOUGH_FOOD = 4034;
// Its speed is 0, so it neither arrives nor dies by itself and keeps a round waiting as long as a
// test needs.
constexpr int STUCK_FOOD = 4035;
// The boss stands here; its parts are placed from it.
const engine::Vector3 ORIGIN{6, 0, 0};

// One pool of 100: the big boss hits it, the fridge is out of reach. The feeding skill casts
// nothing here: the tests release the food themselves.
const char* ROWS = R"([
  {"ID": 4003, "HP": 100, "SPD": 0, "Address": "Enemy/B4003", "SibingID": "4013,4023,4033"},
  {"ID": 4013, "HP": 100, "SPD": 3, "Skill": 7001, "Skill2": 7002, "Skill3": 7003, "Address": "Enemy/B4003Big",
   "DamageSkin": true, "DeathCutScene": 92},
  {"ID": 4023, "HP": 1, "SPD": 7.2, "Skill": 7011, "Skill2": 7012, "Skill3": 7013, "Address": "Enemy/B4003Fridge"},
  {"ID": 4033, "HP": 1, "SPD": 6, "MoveType": 2, "BoomDistance": -1, "Address": "Enemy/B4003Food"},
  {"ID": 4034, "HP": 2, "SPD": 6, "MoveType": 2, "BoomDistance": -1, "Address": "Enemy/B4003Food"},
  {"ID": 4035, "HP": 1, "SPD": 0, "MoveType": 2, "BoomDistance": -1, "Address": "Enemy/B4003Food"}])";

// Durations are in milliseconds: 500 is 30 frames. The fridge's skills 7011 to 7013 last equally
// long, so its timing is the same whichever one it picks.
const char* SKILLS = R"([
  {"ID": 7001, "Duration": 1000, "CoolDown": 1000, "MoveMode": 1},
  {"ID": 7002, "Duration": 500, "CoolDown": 500},
  {"ID": 7003, "Duration": 500, "CoolDown": 5000},
  {"ID": 7011, "Duration": 500}, {"ID": 7012, "Duration": 500}, {"ID": 7013, "Duration": 500}])";

// The spawn positions are offsets from the boss, the fridge's first: with the boss at x = 6 the
// fridge stands at 6 - 4 = 2 and the big boss at 6 + 2 = 8. ChickenCount is the number of
// deliveries that sends the fridge out.
const char* CONTROLLER_TEMPLATE = R"({"name": "B4003", "components": [{"type": "Boss4003Controller",
  "FridgeId": 4023, "BigBossID": 4013, "SpawnPosition": [[-4, 0, 0], [2, 0, 0]], "ChickenCount": 3,
  "FeedWaitLimit": 5}]})";

// The counter starts as "?", so a test that reads "0" proves the code wrote it and did not just
// find the prefab's text.
const char* FRIDGE_TEMPLATE = R"({"name": "Fridge", "components": [{"type": "Boss4003Fridge",
  "SkillPosition": [-0.95, 0, 0]}], "children": [
  {"name": "Body"},
  {"name": "TextCount", "components": [{"type": "TextRenderer", "text": "?"}]},
  {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 1, "isTrigger": true}]}]})";

// Global because the hook that fills it captures nothing. It outlives a test, so SetUp empties it.
inline std::vector<int> g_cutScenes;

// Counts the food messages on its own, independent of the controller's counters, so food can be
// tested with no boss in the scene.
struct FoodResults {
    int successes = 0;
    int failures = 0;
    void OnSuccess(FeedSuccessMessage*) { ++successes; }
    void OnFailed(FeedFailedMessage*) { ++failures; }
};

class Boss4003Test : public EnemyTest {
protected:
    // The content must be in place before anything spawns. StartWith is wrapped because a fatal
    // failure inside it would only leave StartWith itself, and SetUp would run on with half the
    // data.
    void SetUp() override {
        EnemyTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWith(
            ROWS,
            {{"Enemy/B4003", CONTROLLER_TEMPLATE},
             {"Enemy/B4003Big",
              EnemyTemplateText("Big", R"({"type": "Boss4003BigBoss", "CombatMovementConst": 0.5})")},
             {"Enemy/B4003Fridge", FRIDGE_TEMPLATE},
             {"Enemy/B4003Food",
              EnemyTemplateText("Food", R"({"type": "Boss4003Food", "MoveDistance": 3})")}},
            SKILLS));
        ASSERT_TRUE(_animationRows.ParseJson(R"([
            {"ID": 8, "AnimationName": "idle", "IsLoop": true}, {"ID": 9, "AnimationName": "rage", "IsLoop": true},
            {"ID": 30711, "AnimationName": "open", "IsLoop": true}])",
                                             "AnimationTemplate"));
        g_cutScenes.clear();
        EnemyHooks hooks;
        hooks.PlaySound = [](int id) { g_sounds.push_back(id); };
        hooks.PlayCutScene = [](int id) { g_cutScenes.push_back(id); };
        EnemyHooks::Install(hooks);
        // The listener is bound to the address of a fixture member, so TearDown has to remove the
        // same object and method pair before the fixture is destroyed. Otherwise a later message
        // would call into freed memory.
        GameControlModule::AddMsgListener<FeedSuccessMessage>(&_results, &FoodResults::OnSuccess);
        GameControlModule::AddMsgListener<FeedFailedMessage>(&_results, &FoodResults::OnFailed);
    }
    // Undoes SetUp in reverse: the listeners go first, while the base fixture's world still
    // stands.
    void TearDown() override {
        GameControlModule::RemoveMsgListener<FeedSuccessMessage>(&_results, &FoodResults::OnSuccess);
        GameControlModule::RemoveMsgListener<FeedFailedMessage>(&_results, &FoodResults::OnFailed);
        EnemyTest::TearDown();
    }

    // The checks here are non-fatal, since a function that returns a value cannot use ASSERT. The
    // result may therefore be null, and callers assert on it before use.
    Boss4003Controller* SpawnBoss() {
        auto* boss = Spawn<Boss4003Controller>(CONTROLLER, ORIGIN, Point(ORIGIN, "fridge-boss"));
        EXPECT_NE(boss, nullptr);
        EXPECT_NE(boss ? boss->BigBoss() : nullptr, nullptr);
        EXPECT_NE(boss ? boss->Fridge() : nullptr, nullptr);
        return boss;
    }
    static void Hit(BaseRole* role, int damage) {
        DamageResult hit;
        hit.IsHitted = true;
        hit.Damage = damage;
        role->GetDamage(hit);
    }
    // Sends the message a delivered food would send, without any food, so a round's counting can
    // be tested apart from movement. The fixture's own counter hears it too.
    static void Deliver() { GameControlModule::DispatchMsg(GameMessagePool::Get<FeedSuccessMessage>()); }
    static void Lose() { GameControlModule::DispatchMsg(GameMessagePool::Get<FeedFailedMessage>()); }
    // Returns positions in the skill list, not skill ids, in rising order, so the result compares
    // directly with a list such as {1, 2}.
    static std::vector<int> ActiveSkills(const BossBase* part) {
        std::vector<int> active;
        for (size_t i = 0; i < part->Skills().size(); ++i)
            if (part->Skills()[i]->IsSkillActive())
                active.push_back(static_cast<int>(i));
        return active;
    }

    // Reset by assignment between cases, never replaced, because the listeners keep its address.
    FoodResults _results;
    AnimationConfig _animationRows;
};

TEST_F(Boss4003Test, TheControllerMakesItsPartsAndOnlyTheBigBossIsATarget) {
    Boss4003Controller* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    Boss4003BigBoss* bigBoss = boss->BigBoss();
    Boss4003Fridge* fridge = boss->Fridge();
    EXPECT_EQ(boss->CurrentPhase(), Boss4003Phase::Phase1);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), bigBoss);
    EXPECT_EQ(bigBoss->GetTransform().Position(), (engine::Vector3{8, 0, 0}));
    EXPECT_EQ(fridge->GetTransform().Position(), (engine::Vector3{2, 0, 0}));
    EXPECT_FALSE(fridge->GetSceneObject()->ActiveSelf()) << "until the boss's first frame";
    EXPECT_EQ(bigBoss->AttackerID(), "fridge-boss");
    EXPECT_EQ(fridge->AttackerID(), "fridge-boss_fridge");
    EXPECT_TRUE(bigBoss->GetShootPoint().empty());
    ASSERT_NE(fridge->TextCount(), nullptr);
    EXPECT_EQ(fridge->TextCount()->GetText(), "0");
    EXPECT_EQ(boss->SkillTargetKind(), EnumSkillTargetKind::Compound);
    // The controller is a compound target: it offers its parts in its place. The fridge must be
    // missing from this list, or shots would be aimed at something that cannot be hurt.
    std::vector<BaseRole*> targets;
    boss->AppendTargetParts(targets);
    EXPECT_EQ(targets, std::vector<BaseRole*>{bigBoss});
    Tick();
    EXPECT_TRUE(fridge->GetSceneObject()->ActiveSelf());

    // 50 is far more than the fridge's own 1 health, so any damage let through would show in one
    // of the two pools checked next.
    Hit(fridge, 50);
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 100) << "the fridge never loses health";
    EXPECT_EQ(fridge->PropertyInfo()->HealthPoint(), 1);
    Hit(bigBoss, 30);
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 70) << "the big boss's hits feed the one pool";
}

// The border is inclusive: 19 damage leaves 81 of 100 and changes nothing, 20 leaves exactly 80
// and enters the second stage at once, within the hit. The feeding run follows in the frames
// after. During a round or the fridge's run, even 50 damage leaves the phase alone, though the
// damaged skin still appears.
TEST_F(Boss4003Test, TheHealthRatioMovesTheStagesAndPicksTheSkill) {
    struct Case {
        const char* name;
        Boss4003Phase before;
        int damage;
        Boss4003Phase afterHit;
        Boss4003Phase afterFrames;
        std::vector<int> skills; // the big boss's skills at work two frames later
    };
    // Skills are ready from the second frame: the first ends their start-up cooling.
    const Case cases[] = {
        {"above 80 % it keeps to close combat",
         Boss4003Phase::Phase1,
         19,
         Boss4003Phase::Phase1,
         Boss4003Phase::Phase1,
         {0}},
        {"at 80 % the first feeding run starts, with the extra attack",
         Boss4003Phase::Phase1,
         20,
         Boss4003Phase::Phase2,
         Boss4003Phase::WaitFeeding,
         {1, 2}},
        {"a round under way is not cut short",
         Boss4003Phase::WaitFeeding,
         50,
         Boss4003Phase::WaitFeeding,
         Boss4003Phase::WaitFeeding,
         {2}},
        {"the fridge's run is not cut short",
         Boss4003Phase::FeedSuccess,
         50,
         Boss4003Phase::FeedSuccess,
         Boss4003Phase::FeedSuccess,
         {2}},
        {"in the second stage a feeding run comes first",
         Boss4003Phase::Phase2,
         30,
         Boss4003Phase::Phase2,
         Boss4003Phase::WaitFeeding,
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss4003Controller* boss = SpawnBoss();
        ASSERT_NE(boss, nullptr);
        // Forces the starting phase while health is still full, so the single hit that follows is
        // the only thing that can move the stage.
        boss->SetPhase(c.before);
        // Food no one released: the round must not end of itself within this frame.
        Boss4003Food* food = Spawn<Boss4003Food>(STUCK_FOOD, {0, 0, 0});
        Hit(boss->BigBoss(), c.damage);
        EXPECT_EQ(boss->CurrentPhase(), c.afterHit);
        Tick(2);
        EXPECT_EQ(boss->CurrentPhase(), c.afterFrames);
        EXPECT_EQ(ActiveSkills(boss->BigBoss()), c.skills);
        EXPECT_EQ(boss->BigBoss()->IsDamagedSkin(), c.damage >= 20) << "the second stage shows from 80 %";
        // Both go before the next case: a food left alive would hold up a later round, and a
        // living boss would go on hearing messages.
        SpawnEnemyModule::SpawnDead(food, true);
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// Results are handled as the message is dispatched, so no frame is ticked here. A round ends in
// one of two ways: the third delivery sends the fridge, or the food runs out and the boss returns
// to Phase2.
TEST_F(Boss4003Test, EveryFoodResultUsesUpOneFoodAndEnoughDeliveriesSendTheFridge) {
    struct Case {
        const char* name;
        int totalFood;
        std::string results; // s a delivery, f a failure
        Boss4003Phase phase;
        int totalAfter;
        int successes;
        int failures;
        Boss4003FridgePhase fridge;
        const char* counter;
    };
    // In the first case 10 food less four results leaves 6, and the third delivery clears both
    // counts while the text still shows 3. In the second the last two deliveries are ignored, so
    // 10 - 3 = 7. When food reaches 0 the total is refilled to 10. A round that ran out short
    // keeps its counts, here 2 and 8.
    const Case cases[] = {
        {"three deliveries fire the fridge with food left", 10, "sfs s", Boss4003Phase::FeedSuccess, 6, 0, 0,
         Boss4003FridgePhase::ToPosition, "3"},
        {"food that comes in after the fridge was fed counts for nothing", 10, "sssss",
         Boss4003Phase::FeedSuccess, 7, 0, 0, Boss4003FridgePhase::ToPosition, "3"},
        {"a round that runs out short ends and the next has ten", 10, "ssffffffff", Boss4003Phase::Phase2, 10,
         2, 8, Boss4003FridgePhase::Idle, "2"},
        {"all shot down", 10, "ffffffffff", Boss4003Phase::Phase2, 10, 0, 10, Boss4003FridgePhase::Idle, "0"},
        {"the last food is the third delivery: the fridge goes, ten again", 3, "sss",
         Boss4003Phase::FeedSuccess, 10, 0, 0, Boss4003FridgePhase::ToPosition, "3"},
        {"a round not yet waiting hears nothing", 10, "", Boss4003Phase::WaitFeeding, 10, 0, 0,
         Boss4003FridgePhase::Idle, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss4003Controller* boss = SpawnBoss();
        ASSERT_NE(boss, nullptr);
        Deliver(); // before the round: not counted
        boss->WaitFeeding();
        boss->TotalFood = c.totalFood;
        // Any character other than s or f, such as the space in the first case, sends nothing.
        for (char r : c.results)
            if (r == 's')
                Deliver();
            else if (r == 'f')
                Lose();
        EXPECT_EQ(boss->CurrentPhase(), c.phase);
        EXPECT_EQ(boss->TotalFood, c.totalAfter);
        EXPECT_EQ(boss->FeedSuccessCount(), c.successes);
        EXPECT_EQ(boss->FeedFailedCount(), c.failures);
        EXPECT_EQ(boss->Fridge()->CurrentPhase(), c.fridge);
        EXPECT_EQ(boss->Fridge()->TextCount()->GetText(), c.counter);
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// A food must report exactly one result, whether it arrives or is killed. Two would use up two
// foods of a round.
TEST_F(Boss4003Test, FoodTellsItsFateOnce) {
    struct Case {
        const char* name;
        int row;
        std::vector<int> hits; // then it walks until it arrives
        int successes;
        int failures;
    };
    const Case cases[] = {
        {"it arrives", FOOD, {}, 1, 0},
        {"it is shot down", FOOD, {1}, 0, 1},
        {"a tough one takes two shots and is one failure", TOUGH_FOOD, {1, 1}, 0, 1},
        {"a hurt one that arrives is a delivery", TOUGH_FOOD, {1}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the counts of the case before have to be cleared.
        _results = {};
        Boss4003Food* food = Spawn<Boss4003Food>(c.row, {4, -2, 0});
        ASSERT_NE(food, nullptr);
        // The end lies MoveDistance to the left of the start: 4 - 3 = 1, at the same height.
        EXPECT_EQ(food->EndPosition(), (engine::Vector3{1, -2, 0}));
        for (int damage : c.hits)
            Hit(food, damage);
        // The walk takes half a second, 30 frames. The other 30 would expose a second message or a
        // food that stays after arriving.
        Tick(60); // 3 units at 6 a second
        EXPECT_EQ(_results.successes, c.successes);
        EXPECT_EQ(_results.failures, c.failures);
        EXPECT_FALSE(IsAlive(food));
    }
}

// Covers the two ways out of a round that gets no results: no food left once the feeding skill has
// ended, and the time limit when a food is still there.
TEST_F(Boss4003Test, ARoundWhoseFoodIsGoneOrNeverComesStillEnds) {
    Boss4003Controller* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    // The skill lasts 500 ms, or 30 frames. While it runs more food may still come, so an empty
    // field must not end the round: at frame 29 it still waits, by frame 32 it has moved on.
    boss->BigBoss()->Skills()[Boss4003BigBoss::FEED_SKILL]->UseSkill();
    boss->WaitFeeding();
    Tick(29);
    EXPECT_EQ(boss->CurrentPhase(), Boss4003Phase::WaitFeeding) << "the feeding skill still runs";
    Tick(3);
    EXPECT_EQ(boss->CurrentPhase(), Boss4003Phase::FeedFoodToFridge)
        << "nothing came and nothing is left: the round is over, and the next feeding run begins";
    EXPECT_EQ(boss->TotalFood, Boss4003Controller::ROUND_FOOD);

    // One food stands stuck on its way: the round waits for it, but not for ever.
    boss->SetPhase(Boss4003Phase::Phase1);
    Boss4003Food* stuck = Spawn<Boss4003Food>(STUCK_FOOD, {0, 0, 0});
    boss->WaitFeeding();
    // 0 means not ended. The cap of 400 frames makes an endless round fail the checks below
    // instead of hanging the test.
    int ended = 0;
    for (int frame = 1; frame <= 400 && ended == 0; ++frame) {
        Tick();
        if (boss->CurrentPhase() != Boss4003Phase::WaitFeeding)
            ended = frame;
    }
    // 5 seconds are 300 frames; one frame either way is allowed for rounding in the summed time.
    EXPECT_GE(ended, 299) << "FeedWaitLimit is 5 seconds";
    EXPECT_LE(ended, 301);
    // The food is still there, so it was the time limit that ended the round and not the food's
    // death.
    EXPECT_TRUE(IsAlive(stuck));
}

TEST_F(Boss4003Test, TheFridgeFliesOutFiresAndComesHome) {
    Boss4003Controller* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    // The fridge is inactive until the boss's first frame, so this tick comes before the flight
    // that is counted below.
    Tick();
    boss->WaitFeeding();
    Deliver();
    Deliver();
    Deliver();
    Boss4003Fridge* fridge = boss->Fridge();
    ASSERT_EQ(fridge->CurrentPhase(), Boss4003FridgePhase::ToPosition);
    // 3.05 units at 0.12 a frame: closer than 0.2 after 24 frames; home is 2.88 back, 23 frames.
    std::vector<std::pair<Boss4003FridgePhase, int>> steps;
    // Notes a phase only when it changes, with the frame of the change. The limit of 120 lets a
    // fridge that never gets home fail the comparison instead of looping for ever.
    for (int frame = 1; frame <= 120 && fridge->CurrentPhase() != Boss4003FridgePhase::Idle; ++frame) {
        const Boss4003FridgePhase before = fridge->CurrentPhase();
        Tick();
        if (fridge->CurrentPhase() != before)
            steps.emplace_back(fridge->CurrentPhase(), frame);
    }
    // Speed 7.2 gives 0.12 a frame. 24 frames cover 2.88, leaving 0.17, under the 0.2 limit. The
    // skill adds 30 frames, making 54. On the way back 23 frames cover 2.76 of 2.88, making 77.
    const std::vector<std::pair<Boss4003FridgePhase, int>> expected = {
        {Boss4003FridgePhase::InSkill, 24},
        {Boss4003FridgePhase::BackIdle, 54}, // a half-second skill
        {Boss4003FridgePhase::Idle, 77},
    };
    EXPECT_EQ(steps, expected);
    // Which skill the fridge picks is left open; the test only asks for a valid position among its
    // three.
    EXPECT_GE(fridge->ChosenSkill(), 0);
    EXPECT_LE(fridge->ChosenSkill(), 2);
    EXPECT_EQ(boss->CurrentPhase(), Boss4003Phase::Phase2) << "home again";
    EXPECT_EQ(fridge->TextCount()->GetText(), "0");
}

TEST_F(Boss4003Test, CloseCombatCirclesThePlayerBetweenTwoAndAHalfAndFive) {
    Boss4003Controller* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    Boss4003BigBoss* bigBoss = boss->BigBoss();
    // Placed on the x axis at distance 5, so the radius starts at a known value and the angle at
    // 0.
    bigBoss->GetTransform().SetPosition({5, 0, 0});
    struct Step {
        int frame;
        float radius;
    };
    // 2 units a second inward from 5; the first step at or under 2.5 (frame 76, the sum of the
    // steps lands a hair above 2.5 at frame 75) turns it outward.
    const Step steps[] = {{1, 5 - 1 / 30.0f},
                          {30, 4},
                          {76, 2.5f - 1 / 30.0f},
                          {77, 2.5f},
                          {150, 2.5f - 1 / 30.0f + 74 / 30.0f}};
    // Carried from step to step, so only the difference is ticked: 1 frame, then 29, 46, 1 and 73.
    int frame = 0;
    for (const Step& step : steps) {
        for (; frame < step.frame; ++frame) {
            // The combat skill lasts 60 frames and then cools down. Starting it again by hand
            // keeps the movement unbroken, otherwise the radius would stop changing and the frame
            // numbers would not fit.
            if (!bigBoss->Skills()[Boss4003BigBoss::COMBAT_SKILL]->IsSkillActive())
                bigBoss->Skills()[Boss4003BigBoss::COMBAT_SKILL]->UseSkill();
            Tick();
        }
        SCOPED_TRACE(step.frame);
        // Distance is taken from the world origin. The last step expects 2.467 + 74 / 30 = 4.933,
        // still on the way out.
        EXPECT_NEAR(bigBoss->GetTransform().Position().Length(), step.radius, 1e-3f);
        const engine::Vector3 p = bigBoss->GetTransform().Position();
        // The circling is a swing to both sides of the x axis, not a full turn; 0.05 radians of
        // overshoot are allowed.
        EXPECT_LT(std::fabs(std::atan2(p.y, p.x)), Boss4003BigBoss::ORBIT_ANGLE + 0.05f);
    }
}

TEST_F(Boss4003Test, DeathTakesThePartsWithIt) {
    Boss4003Controller* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    // These references turn false once their object is destroyed, which is how the end of the test
    // sees that the parts are gone. Raw pointers could not show it.
    engine::Ref<Boss4003BigBoss> bigBoss(boss->BigBoss());
    engine::Ref<Boss4003Fridge> fridge(boss->Fridge());
    Tick();
    Hit(bigBoss.Get(), 100);
    // Health has to stay at 0 and not fall to -10, and a second hit must not start a second death.
    Hit(bigBoss.Get(), 10); // after death: ignored
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 0);
    Tick(3);
    EXPECT_FALSE(IsAlive(boss));
    // Comparing the whole list also proves the scene was played just once. 92 comes from the big
    // boss's row; the controller's row names none.
    EXPECT_EQ(g_cutScenes, std::vector<int>{92}) << "the big boss's death cut-scene";
    EXPECT_FALSE(bigBoss);
    EXPECT_FALSE(fridge);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), nullptr);
}

} // namespace
} // namespace enemytest
