#pragma once
#include <string>

namespace engine {

// A named event a skeleton declares, with the default values its keys start from.
struct SkeletonEventData {
    std::string Name;
    int Int = 0;
    float Float = 0;
    std::string String;
};

// One event key of an animation; handed to event callbacks as it fires.
struct SkeletonEvent {
    const SkeletonEventData* Data = nullptr;
    float Time = 0;
    int Int = 0;
    float Float = 0;
    std::string String;

    const std::string& Name() const { return Data->Name; }
};

} // namespace engine
