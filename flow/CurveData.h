#pragma once
#include "engine/anim/AnimationCurve.h"

// The fold curve of the legs: how far a leg pointing downward has folded in (0 to 1) by how
// deep it points into the fold range (0 at the range's edge, 1 straight down).
struct CurveData {
    engine::AnimationCurve FoldCurve;
};
