#pragma once
#include <cmath>

#include "engine/anim/SkeletonBoneData.h"
#include "engine/core/Vector.h"

namespace engine {

// A bone's current local pose and its world transform in skeleton space: the 2x2 matrix
// [A B; C D] and the origin (WorldX, WorldY).
struct SkeletonBone {
    const SkeletonBoneData* Data = nullptr;
    int ParentIndex = -1;
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    float A = 1, B = 0, C = 0, D = 1, WorldX = 0, WorldY = 0;

    Vector2 WorldPosition() const { return {WorldX, WorldY}; }
    float WorldRotation() const { return std::atan2(C, A) * RAD_TO_DEG; }
    float WorldScaleX() const { return std::sqrt(A * A + C * C); }
    float WorldScaleY() const { return std::sqrt(B * B + D * D); }
    Vector2 LocalToWorld(Vector2 p) const { return {A * p.x + B * p.y + WorldX, C * p.x + D * p.y + WorldY}; }
    void SetToSetupPose() {
        X = Data->X;
        Y = Data->Y;
        Rotation = Data->Rotation;
        ScaleX = Data->ScaleX;
        ScaleY = Data->ScaleY;
    }
};

} // namespace engine
