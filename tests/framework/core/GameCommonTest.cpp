/*
 * Checks the static helpers of GameCommon: unit and currency conversion, splitting of text, time
 * formatting, time stamps, weighted choice and the restart of a screen skeleton. Results that
 * would vary are pinned, the time by a test value of the wall clock and the choice by a fixed
 * seed. Error messages a test provokes are announced before the call that logs them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/anim/SkeletonFixture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/core/GameCommon.h"
#include "support/LogCapture.h"

namespace {

TEST(GameCommon, SpeedsAndExchange) {
    // A speed per second is spread over 60 frames: 6 / 60 = 0.1.
    EXPECT_FLOAT_EQ(GameCommon::MoveSpeedPerFrame(6.0f), 0.1f);
    // A diamond covers 50 coins and a started 50 counts in full: 50 gives 1, 51 gives 2, and 0
    // stays 0.
    const std::pair<int, int> exchange[] = {{1, 1}, {100, 2}, {0, 0}, {50, 1}, {51, 2}};
    for (auto [coins, diamonds] : exchange)
        EXPECT_EQ(GameCommon::CalculateCurrencyExchangeValue(coins), diamonds);
}

TEST(GameCommon, SplittingDropsEmptyPartsAndSkipsNonNumbers) {
    EXPECT_EQ(GameCommon::SplitStringToArrayByComma("a,,b,"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GameCommon::SplitStringToArrayByColon(":x:y"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(GameCommon::SplitStringToInt32ListByCommon("1,x,,3"), (std::vector<int32_t>{1, 3}));
    // A leading blank is accepted, while a number too large for 32 bits is skipped and not clipped
    // to the maximum.
    EXPECT_EQ(GameCommon::SplitStringToInt32ListByCommon("-2, 4,99999999999"), (std::vector<int32_t>{-2, 4}));
    EXPECT_EQ(GameCommon::SplitStringToVector2ByComma("1.5,-2"), engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(GameCommon::SplitStringToVector2ByComma("7"), engine::Vector2());
    testsupport::ExpectErrors log({"not a pair of numbers: \"1,abc\""});
    EXPECT_EQ(GameCommon::SplitStringToVector2ByComma("1,abc"), engine::Vector2());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "1,abc"));
}

TEST(GameCommon, Formatting) {
    EXPECT_EQ(GameCommon::UnitFloat2String(1.0f), "1.00");
    // The float nearest to -2.345 lies slightly beyond it, so two decimals give -2.35.
    EXPECT_EQ(GameCommon::UnitFloat2String(-2.345f), "-2.35");
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours start again after a day, so 25 hours show as 01.
    EXPECT_EQ(GameCommon::TransTimeSecondIntToString(3725), "01:02:05");
    EXPECT_EQ(GameCommon::TransTimeSecondIntToString(25 * 3600), "01:00:00");
    EXPECT_EQ(GameCommon::TransTimeMinuteIntToString(125), "02:05");
}

TEST(GameCommon, TimeStampsComeFromTheWallClock) {
    engine::WallClock::SetForTest(engine::WallClock::TimePoint(std::chrono::milliseconds(1700000000123)));
    // True asks for whole seconds, which drops the 123 ms; false keeps the milliseconds.
    EXPECT_EQ(GameCommon::GetCurrentTimeStamp(true), 1700000000);
    EXPECT_EQ(GameCommon::GetCurrentTimeStamp(false), 1700000000123);
    // The test time holds for the whole process, so it is cleared for the tests that follow.
    engine::WallClock::ClearTestTime();
}

TEST(GameCommon, WeightedChoice) {
    engine::Random random(7);
    // An entry of weight 0 is not picked, which leaves index 2 whatever the random number is.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(GameCommon::ProbabilityRandomNumber({0, 0, 5}, random), 2);
    // With a total weight of 0 there is nothing to choose from, and the first index is returned.
    EXPECT_EQ(GameCommon::ProbabilityRandomNumber({0, 0, 0}, random), 0);
    int seen[2] = {0, 0};
    // Weights 1 and 3 should give about 100 and 300 of 400 draws, so the plain comparison has a
    // wide margin.
    for (int i = 0; i < 400; ++i)
        ++seen[GameCommon::ProbabilityRandomNumber({1, 3}, random)];
    EXPECT_GT(seen[1], seen[0]);
}

TEST(GameCommon, ShowSkeletonAnimationRestartsAScreenSkeleton) {
    engine::World world;
    // Both overloads, by component and by RectTransform, must leave the same result.
    for (bool byRect : {false, true}) {
        engine::SceneObject* object = engine::SceneObject::Create("Figure");
        auto* graphic = object->AddComponent<engine::SkeletonGraphic>();
        graphic->AnimationName = "half";
        graphic->SetSkeletonData(LoadFixture());
        // Away from the setup pose, with more than one track playing, then hidden.
        graphic->AnimationState()->SetAnimation(1, "blink", true);
        graphic->Advance(0.75f);
        graphic->ApplyPose();
        // Makes sure the figure really is away from its setup pose; otherwise the open eye checked
        // later would prove nothing.
        ASSERT_EQ(graphic->FindSlot("eye")->Attachment->Name, "closed");
        object->SetActive(false);

        if (byRect)
            GameCommon::ShowSkeletonAnimation(graphic->GetRectTransform(), "turn", false, 2, 1.5f);
        else
            GameCommon::ShowSkeletonAnimation(graphic, "turn", false, 2, 1.5f);
        EXPECT_TRUE(object->ActiveSelf());
        engine::SkeletonAnimationState* state = graphic->AnimationState();
        EXPECT_FLOAT_EQ(state->TimeScale, 1.5f);
        // Only track 2 was asked for, so the tracks that played before have to be gone and not
        // mixed in.
        EXPECT_EQ(state->GetCurrent(0), nullptr);
        EXPECT_EQ(state->GetCurrent(1), nullptr);
        engine::SkeletonTrackEntry* entry = state->GetCurrent(2);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Animation()->Name, "turn");
        EXPECT_FALSE(entry->Loop);
        EXPECT_FLOAT_EQ(entry->TrackTime, 0);
        // Nothing advances or applies the pose after the call, so the call itself must have put
        // the figure into its first frame.
        EXPECT_FLOAT_EQ(graphic->GetSkeleton()->FindBone("arm")->X, 2);
        EXPECT_EQ(graphic->FindSlot("eye")->Attachment->Name, "open");
        engine::SceneObject::DestroyImmediate(object);
    }
    testsupport::ExpectErrors log({"ShowSkeletonAnimation: no SkeletonGraphic on \"Bare\"",
                                   "ShowSkeletonAnimation: no skeleton graphic"});
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    GameCommon::ShowSkeletonAnimation(&engine::RectTransform::Ensure(*bare), "turn", true);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "\"Bare\""));
    // The cast picks the overload, since a bare nullptr would fit both pointer types.
    GameCommon::ShowSkeletonAnimation(static_cast<engine::SkeletonGraphic*>(nullptr), "turn", true);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no skeleton graphic"));
}

} // namespace
