/*
 * Builds a controller from JSON in one pass and then answers lookups by name or index. Parse turns
 * text into JSON, FromJson creates the object and Read fills and checks it. Read loads clips
 * before states because a state stores its clip as an index, and checks links between states last.
 * A failed Read may leave the object half filled, but FromJson then returns only the problem.
 * Lookups are linear scans, and the pointers they return point into the controller's own vectors.
 */
#include "engine/anim/ClipController.h"

#include "engine/core/JsonText.h"

namespace engine {

Result<std::shared_ptr<ClipController>> ClipController::Parse(const std::string& text,
                                                              const std::string& fileName) {
    Result<nlohmann::json> root = ParseJson(text, fileName);
    if (!root)
        return root.TakeError();
    return FromJson(*root, fileName);
}

Result<std::shared_ptr<ClipController>> ClipController::FromJson(const nlohmann::json& root,
                                                                 const std::string& fileName) {
    auto controller = std::make_shared<ClipController>();
    if (Status read = controller->Read(root); !read)
        return read.TakeError().In(fileName);
    // Problems made in Read carry no file name, which is why the failing branch above adds it.
    return controller;
}

namespace {

// An absent field succeeds and leaves out unchanged, so callers keep their defaults. The where
// prefix carries its own trailing dot, giving places such as "states[2].next"; it is empty for
// root fields.
Status ReadString(const nlohmann::json& object, const char* field, const std::string& where,
                  std::string& out) {
    if (!object.contains(field))
        return {};
    if (!object.at(field).is_string())
        return Problem("expected a string", "", where + field);
    out = object.at(field).get<std::string>();
    return {};
}

} // namespace

Status ClipController::Read(const nlohmann::json& root) {
    if (!root.is_object())
        return Problem("expected an object");
    if (root.contains("clips")) {
        const auto& clips = root.at("clips");
        if (!clips.is_array())
            return Problem("expected an array", "", "clips");
        for (size_t i = 0; i < clips.size(); ++i) {
            std::string where = "clips[" + std::to_string(i) + "]";
            Result<AnimationClip> clip = AnimationClip::Read(clips[i]);
            if (!clip)
                return clip.TakeError().Within(where);
            // Checked before the clip is added, so it cannot match itself. Unique names keep the
            // lookup by name unambiguous and let each clip serve as a state name below.
            if (FindClip(clip->name) >= 0)
                return Problem("\"" + clip->name + "\" appears twice", "", where + ".name");
            _clips.push_back(std::move(clip).Value());
        }
    }
    // Only an absent "states" makes states from the clips; an empty array gives a controller with
    // no states.
    if (!root.contains("states")) {
        // Each generated state has speed 1 and no next state, and its index matches the clip
        // because the clip list is complete by now.
        for (size_t i = 0; i < _clips.size(); ++i)
            _states.push_back({_clips[i].name, static_cast<int>(i), 1, {}});
    } else {
        const auto& states = root.at("states");
        if (!states.is_array())
            return Problem("expected an array", "", "states");
        for (size_t i = 0; i < states.size(); ++i) {
            std::string where = "states[" + std::to_string(i) + "].";
            const auto& s = states[i];
            if (!s.is_object())
                return Problem("expected an object", "", "states[" + std::to_string(i) + "]");
            ClipState state;
            std::string clipName;
            Status read = ReadString(s, "name", where, state.name);
            // Each read runs only if the one before it succeeded, so the first bad field is the
            // one reported.
            if (read)
                read = ReadString(s, "clip", where, clipName);
            if (read)
                read = ReadString(s, "next", where, state.next);
            if (!read)
                return read;
            if (state.name.empty())
                return Problem("expected a non-empty string", "", where + "name");
            if (FindState(state.name))
                return Problem("\"" + state.name + "\" appears twice", "", where + "name");
            // A missing or empty clip name leaves the index at -1, which makes an empty state; a
            // name that is given must match a clip.
            if (!clipName.empty()) {
                state.clip = FindClip(clipName);
                if (state.clip < 0)
                    return Problem("no clip named \"" + clipName + "\"", "", where + "clip");
            }
            if (s.contains("speed")) {
                if (!s.at("speed").is_number())
                    return Problem("expected a number", "", where + "speed");
                // Any number is accepted, including 0, which holds the clip still, and negative
                // values, which play it backwards.
                state.speed = s.at("speed").get<float>();
            }
            _states.push_back(std::move(state));
        }
    }
    // Runs after all states are stored, so a state may name one later in the array, or itself.
    for (size_t i = 0; i < _states.size(); ++i) {
        const std::string& next = _states[i].next;
        if (!next.empty() && !FindState(next))
            return Problem("no state named \"" + next + "\"", "", "states[" + std::to_string(i) + "].next");
    }
    if (Status read = ReadString(root, "defaultState", "", _defaultState); !read)
        return read;
    if (!_defaultState.empty() && !FindState(_defaultState))
        return Problem("no state named \"" + _defaultState + "\"", "", "defaultState");
    return {};
}

// The pointer stays valid as long as the controller does, since the state list is not changed once
// Read has finished.
const ClipState* ClipController::FindState(std::string_view name) const {
    for (const ClipState& s : _states)
        if (s.name == name)
            return &s;
    return nullptr;
}

int ClipController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Returns null for -1, so an empty state's index can be passed in without a check first.
const AnimationClip* ClipController::Clip(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _clips.size() ? &_clips[static_cast<size_t>(index)]
                                                                    : nullptr;
}

} // namespace engine
