#pragma once
#include <string>

namespace engine {

// A bone's setup pose relative to its parent; parents always come before their children.
struct SkeletonBoneData {
    std::string Name;
    int Index = 0;
    int ParentIndex = -1;
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    float Length = 0;
};

} // namespace engine
