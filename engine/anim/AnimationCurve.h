#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {

// How a curve is read before its first key (pre) or after its last key (post).
enum class EnumWrapMode { Undefined = 0, Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per second) arriving at and leaving the key; an infinite slope holds the
    // previous key's value until the next key (a step).
    float inTangent = 0;
    float outTangent = 0;
};

// Keyframed float curve with cubic Hermite segments.
//
// JSON:
//   { "keys": [[time, value, inTangent, outTangent], ...],
//     "preWrap": "clamp" | "loop" | "pingpong",      (optional, default "clamp")
//     "postWrap": "clamp" | "loop" | "pingpong" }    (optional, default "clamp")
// A key written as [time, value] gets straight-line tangents towards its neighbours. A tangent
// may be "inf" or "-inf" for a step. Keys must be in increasing time order.
class AnimationCurve {
public:
    static constexpr const char* ASSET_KIND = "animation curve";

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    // Keeps the keys sorted by time.
    void AddKey(Keyframe key);
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    EnumWrapMode PreWrap() const { return _preWrap; }
    EnumWrapMode PostWrap() const { return _postWrap; }
    void SetPreWrap(EnumWrapMode mode) { _preWrap = mode; }
    void SetPostWrap(EnumWrapMode mode) { _postWrap = mode; }

    // The problem names the file and field when the JSON is malformed.
    static Result<std::shared_ptr<AnimationCurve>> Parse(const std::string& text,
                                                         const std::string& fileName);
    static Result<std::shared_ptr<AnimationCurve>> FromJson(const nlohmann::json& root,
                                                            const std::string& fileName);
    // Reads the curve members of an object into out; the problem's place is the failing field.
    static Status Read(const nlohmann::json& object, AnimationCurve& out);

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> _keys;
    EnumWrapMode _preWrap = EnumWrapMode::Clamp;
    EnumWrapMode _postWrap = EnumWrapMode::Clamp;
};

} // namespace engine
