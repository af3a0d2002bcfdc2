#pragma once
#include <string>

#include "engine/core/Vector.h"

namespace engine {

// A slot's setup state; slots are listed back to front (their draw order).
struct SkeletonSlotData {
    std::string Name;
    int Index = 0;
    int BoneIndex = 0;
    std::string Attachment; // empty: shows nothing in the setup pose
    Color Tint = Color::White();
};

} // namespace engine
