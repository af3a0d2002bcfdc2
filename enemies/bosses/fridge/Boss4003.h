#pragma once

// The fridge boss's shared states.
namespace Boss4003 {

enum class Boss4003Phase {
    Undefined = 0,
    Phase1 = 1,
    Phase2 = 2,
    FeedFoodToFridge = 3,
    WaitFeeding = 4,
    FeedSuccess = 5,
    FeedFailed = 6,
};

enum class Boss4003FridgePhase { Undefined = 0, Idle = 1, ToPosition = 2, InSkill = 3, BackIdle = 4 };

} // namespace Boss4003
