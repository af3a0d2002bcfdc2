#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// One keyed property of a clip: the object at `path` below the animator's object ("" for that
// object itself, "A/B" for a grandchild) and the property name (see ClipPropertyRegistry).
struct ClipCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

// A named UI animation: property curves over `length` seconds, looping or not.
//   { "name": "Pop", "length": 0.5, "loop": false,
//     "curves": [ { "path": "Icon", "property": "localScale.x",
//                   "keys": [[0, 0.8], [0.5, 1]], "preWrap": "clamp", "postWrap": "clamp" } ] }
// "length" defaults to the last key time of all curves; "loop" to false.
class AnimationClip {
public:
    // The problem's place is the failing field, e.g. "curves[1].property".
    static Result<AnimationClip> Read(const nlohmann::json& object);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;
};

} // namespace engine
