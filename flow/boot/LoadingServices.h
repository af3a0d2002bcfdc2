#pragma once
#include <functional>

// The outside-service calls of the boot preload. The kits live in a layer above the flow, so
// the application fills these in at start-up; an empty one is skipped.
struct LoadingServices {
    // Once per install; given the current level id.
    std::function<void(int progressLevelId)> InitializeSuperProperties;
    std::function<void()> InitializeAdverts;
    std::function<void()> InitializePurchasing;
};
