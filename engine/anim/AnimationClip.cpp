/*
 * Builds a clip from a JSON object, checking the fields in order and returning at the first bad
 * one with a problem that names its place. For each curve entry it takes the path and property
 * itself, then lets AnimationCurve::Read take the keys and wrap modes from the same object. The
 * clip's length is settled last, since its default depends on the curves.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

Result<AnimationClip> AnimationClip::Read(const nlohmann::json& object) {
    if (!object.is_object())
        return Problem("expected an object");
    AnimationClip clip;
    if (!object.contains("name") || !object.at("name").is_string() ||
        object.at("name").get_ref<const std::string&>().empty())
        return Problem("expected a non-empty string", "", "name");
    clip.name = object.at("name").get<std::string>();
    if (object.contains("loop")) {
        if (!object.at("loop").is_boolean())
            return Problem("expected true or false", "", "loop");
        clip.loop = object.at("loop").get<bool>();
    }
    if (object.contains("curves")) {
        const auto& curves = object.at("curves");
        if (!curves.is_array())
            return Problem("expected an array", "", "curves");
        for (size_t i = 0; i < curves.size(); ++i) {
            std::string where = "curves[" + std::to_string(i) + "]";
            const auto& c = curves[i];
            ClipCurve curve;
            if (!c.is_object())
                return Problem("expected an object", "", where);
            if (c.contains("path")) {
                if (!c.at("path").is_string())
                    return Problem("expected a string", "", where + ".path");
                curve.path = c.at("path").get<std::string>();
            }
            if (!c.contains("property") || !c.at("property").is_string())
                return Problem("expected a string", "", where + ".property");
            curve.property = c.at("property").get<std::string>();
            // The curve reader knows only the entry it was given, so the entry's index is added to
            // its problem here.
            if (Status read = AnimationCurve::Read(c, curve.curve); !read)
                return read.TakeError().Within(where);
            clip.curves.push_back(std::move(curve));
        }
    }
    // Curves ending at 0.5 and 1.2 give 1.2. Without curves the length stays 0.
    float lastKey = 0;
    for (const ClipCurve& c : clip.curves)
        lastKey = std::max(lastKey, c.curve.EndTime());
    clip.length = lastKey;
    if (object.contains("length")) {
        const auto& l = object.at("length");
        if (!l.is_number() || l.get<float>() < 0)
            return Problem("expected a number of seconds, not negative", "", "length");
        // A given length wins even when it is shorter than the last key; the keys beyond it are
        // kept.
        clip.length = l.get<float>();
    }
    return clip;
}

} // namespace engine
