#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

bool AnimationClip::Read(const nlohmann::json& object, AnimationClip& out, std::string& why) {
    if (!object.is_object()) {
        why = "expected an object";
        return false;
    }
    AnimationClip clip;
    if (!object.contains("name") || !object.at("name").is_string() ||
        object.at("name").get_ref<const std::string&>().empty()) {
        why = "name: expected a non-empty string";
        return false;
    }
    clip.name = object.at("name").get<std::string>();
    if (object.contains("loop")) {
        if (!object.at("loop").is_boolean()) {
            why = "loop: expected true or false";
            return false;
        }
        clip.loop = object.at("loop").get<bool>();
    }
    if (object.contains("curves")) {
        const auto& curves = object.at("curves");
        if (!curves.is_array()) {
            why = "curves: expected an array";
            return false;
        }
        for (size_t i = 0; i < curves.size(); ++i) {
            std::string where = "curves[" + std::to_string(i) + "]";
            const auto& c = curves[i];
            ClipCurve curve;
            if (!c.is_object()) {
                why = where + ": expected an object";
                return false;
            }
            if (c.contains("path")) {
                if (!c.at("path").is_string()) {
                    why = where + ".path: expected a string";
                    return false;
                }
                curve.path = c.at("path").get<std::string>();
            }
            if (!c.contains("property") || !c.at("property").is_string()) {
                why = where + ".property: expected a string";
                return false;
            }
            curve.property = c.at("property").get<std::string>();
            std::string curveWhy;
            if (!AnimationCurve::Read(c, curve.curve, curveWhy)) {
                why = where + "." + curveWhy;
                return false;
            }
            clip.curves.push_back(std::move(curve));
        }
    }
    float lastKey = 0;
    for (const ClipCurve& c : clip.curves)
        lastKey = std::max(lastKey, c.curve.EndTime());
    clip.length = lastKey;
    if (object.contains("length")) {
        const auto& l = object.at("length");
        if (!l.is_number() || l.get<float>() < 0) {
            why = "length: expected a number of seconds, not negative";
            return false;
        }
        clip.length = l.get<float>();
    }
    out = std::move(clip);
    return true;
}

} // namespace engine
