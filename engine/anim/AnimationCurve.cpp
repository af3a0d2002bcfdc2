/*
 * Evaluates a curve of timed keys by cubic Hermite interpolation and reads such curves from JSON.
 * Evaluation wraps the time into the span of the keys, then finds the two keys around it by binary
 * search, so the keys must stay sorted by time. The constructor sorts them, AddKey inserts at the
 * right place and Read refuses keys that go back in time. Parse and FromJson end in Read and add
 * the file name to its problems.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/JsonText.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; the last of them is the value from
    // that time on.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // With this slope as every tangent the cubic becomes a straight line. Equal times get 0 rather
    // than a division by zero.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Lands after keys of the same time, the order the constructor's sort gives too.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

// Needs at least one key; Evaluate returns early for an empty curve.
float AnimationCurve::WrapTime(float time) const {
    float first = _keys.front().time;
    float last = _keys.back().time;
    float length = last - first;
    // A time inside the span counts as clamped and passes unchanged, both ends included: looping
    // keys 0 to 2 leaves 2 at 2, while 2.5 becomes 0.5.
    EnumWrapMode mode = time < first ? _preWrap : (time > last ? _postWrap : EnumWrapMode::Clamp);
    if (length <= 0 || mode == EnumWrapMode::Clamp || mode == EnumWrapMode::Undefined)
        return std::clamp(time, first, last);
    if (mode == EnumWrapMode::Loop) {
        float u = std::fmod(time - first, length);
        // fmod keeps the sign of the time, so one before the first key needs a shift: with keys 0
        // to 2, -0.5 becomes 1.5.
        if (u < 0)
            u += length;
        return first + u;
    }
    // A full period is there and back, two lengths. With keys 0 to 2, time 3 is past the turn and
    // maps to 4 - 3 = 1.
    float u = std::fmod(time - first, 2 * length);
    if (u < 0)
        u += 2 * length;
    return first + (u > length ? 2 * length - u : u);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    if (_keys.size() == 1)
        return _keys.front().value;
    float t = WrapTime(time);
    // The first key strictly later than t, so a time exactly on a key starts the segment that
    // follows it.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    if (next == _keys.begin())
        return _keys.front().value;
    if (next == _keys.end())
        return _keys.back().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    float dt = k1.time - k0.time;
    if (dt <= 0)
        return k1.value;
    // An infinite tangent on either side makes a step: the earlier value holds until the next
    // key's time. It must be caught before the cubic, where infinity times zero would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    // Tangents are value per unit of time, so dt scales them to the segment. Keys (0, 0) and (2,
    // 4) with slopes of 2 give, at t = 1, 0 + 0.5 + 2 - 0.5 = 2.
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * k0.outTangent * dt +
           (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * k1.inTangent * dt;
}

namespace {

bool ReadNumber(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        out = j.get<float>();
        return std::isfinite(out);
    }
    if (j.is_string()) {
        // JSON has no literal for infinity, so stepped tangents come as text.
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "inf" || s == "Infinity" || s == "+inf") {
            out = std::numeric_limits<float>::infinity();
            return true;
        }
        if (s == "-inf" || s == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return false;
}

Status ReadWrap(const nlohmann::json& object, const char* field, EnumWrapMode& out) {
    // A missing field leaves the curve's default mode in place.
    if (!object.contains(field))
        return {};
    const auto& j = object.at(field);
    std::string name = j.is_string() ? j.get<std::string>() : std::string();
    if (name == "clamp")
        out = EnumWrapMode::Clamp;
    else if (name == "loop")
        out = EnumWrapMode::Loop;
    else if (name == "pingpong")
        out = EnumWrapMode::PingPong;
    else
        return Problem("expected \"clamp\", \"loop\" or \"pingpong\"", "", field);
    return {};
}

} // namespace

Status AnimationCurve::Read(const nlohmann::json& object, AnimationCurve& out) {
    if (!object.is_object())
        return Problem("expected an object");
    if (!object.contains("keys") || !object.at("keys").is_array())
        return Problem("expected an array", "", "keys");
    const auto& keys = object.at("keys");
    std::vector<Keyframe> result;
    std::vector<bool> autoTangent;
    result.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        std::string where = "keys[" + std::to_string(i) + "]";
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            return Problem("expected [time, value] or [time, value, inTangent, outTangent]", "", where);
        Keyframe key;
        if (!ReadNumber(k[0], key.time) || !ReadNumber(k[1], key.value))
            return Problem("time and value must be finite numbers", "", where);
        if (k.size() == 4 && (!ReadNumber(k[2], key.inTangent) || !ReadNumber(k[3], key.outTangent)))
            return Problem("tangents must be numbers, \"inf\" or \"-inf\"", "", where);
        // Equal times pass, which lets two keys at one time form a jump.
        if (!result.empty() && key.time < result.back().time)
            return Problem("keys must be in increasing time order", "", where);
        result.push_back(key);
        autoTangent.push_back(k.size() == 2);
    }
    // Runs after all keys are read, because an outgoing slope needs the next key. Keys with
    // written tangents are left alone.
    for (size_t i = 0; i < result.size(); ++i) {
        if (!autoTangent[i])
            continue;
        auto slope = [&](size_t a, size_t b) {
            float dt = result[b].time - result[a].time;
            return dt > 0 ? (result[b].value - result[a].value) / dt : 0.0f;
        };
        // An end key borrows the slope of its only side, and a lone key gets 0. For (0, 0), (1,
        // 2), (3, 2) the middle key gets 2 in and 0 out, so both segments are straight.
        float in = i > 0 ? slope(i - 1, i) : (i + 1 < result.size() ? slope(i, i + 1) : 0);
        float outSlope = i + 1 < result.size() ? slope(i, i + 1) : in;
        result[i].inTangent = in;
        result[i].outTangent = outSlope;
    }
    AnimationCurve curve;
    curve._keys = std::move(result);
    if (Status wrap = ReadWrap(object, "preWrap", curve._preWrap); !wrap)
        return wrap;
    if (Status wrap = ReadWrap(object, "postWrap", curve._postWrap); !wrap)
        return wrap;
    // Assigned only once everything has been read, so a failure leaves the caller's curve as it
    // was.
    out = std::move(curve);
    return {};
}

Result<std::shared_ptr<AnimationCurve>> AnimationCurve::FromJson(const nlohmann::json& root,
                                                                 const std::string& fileName) {
    auto curve = std::make_shared<AnimationCurve>();
    if (Status read = Read(root, *curve); !read)
        return read.TakeError().In(fileName);
    return curve;
}

Result<std::shared_ptr<AnimationCurve>> AnimationCurve::Parse(const std::string& text,
                                                              const std::string& fileName) {
    Result<nlohmann::json> root = ParseJson(text, fileName);
    if (!root)
        return root.TakeError();
    return FromJson(*root, fileName);
}

} // namespace engine
