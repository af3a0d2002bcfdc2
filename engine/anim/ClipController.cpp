#include "engine/anim/ClipController.h"

#include "engine/core/JsonText.h"

namespace engine {

std::shared_ptr<ClipController> ClipController::Parse(const std::string& text, const std::string& fileName,
                                                      std::string* error) {
    nlohmann::json root;
    std::string why;
    if (!ParseJsonText(text, fileName, root, why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    return FromJson(root, fileName, error);
}

std::shared_ptr<ClipController> ClipController::FromJson(const nlohmann::json& root,
                                                         const std::string& fileName, std::string* error) {
    auto controller = std::make_shared<ClipController>();
    std::string why;
    if (!controller->Read(root, why)) {
        if (error)
            *error = fileName + ": " + why;
        return nullptr;
    }
    return controller;
}

namespace {

bool ReadString(const nlohmann::json& object, const char* field, const std::string& where, std::string& out,
                std::string& why) {
    if (!object.contains(field))
        return true;
    if (!object.at(field).is_string()) {
        why = where + field + ": expected a string";
        return false;
    }
    out = object.at(field).get<std::string>();
    return true;
}

} // namespace

bool ClipController::Read(const nlohmann::json& root, std::string& why) {
    if (!root.is_object()) {
        why = "expected an object";
        return false;
    }
    if (root.contains("clips")) {
        const auto& clips = root.at("clips");
        if (!clips.is_array()) {
            why = "clips: expected an array";
            return false;
        }
        for (size_t i = 0; i < clips.size(); ++i) {
            AnimationClip clip;
            std::string clipWhy;
            if (!AnimationClip::Read(clips[i], clip, clipWhy)) {
                why = "clips[" + std::to_string(i) + "]." + clipWhy;
                return false;
            }
            if (FindClip(clip.name) >= 0) {
                why = "clips[" + std::to_string(i) + "].name: \"" + clip.name + "\" appears twice";
                return false;
            }
            _clips.push_back(std::move(clip));
        }
    }
    if (!root.contains("states")) {
        for (size_t i = 0; i < _clips.size(); ++i)
            _states.push_back({_clips[i].name, static_cast<int>(i), 1, {}});
    } else {
        const auto& states = root.at("states");
        if (!states.is_array()) {
            why = "states: expected an array";
            return false;
        }
        for (size_t i = 0; i < states.size(); ++i) {
            std::string where = "states[" + std::to_string(i) + "].";
            const auto& s = states[i];
            if (!s.is_object()) {
                why = "states[" + std::to_string(i) + "]: expected an object";
                return false;
            }
            ClipState state;
            std::string clipName;
            if (!ReadString(s, "name", where, state.name, why) ||
                !ReadString(s, "clip", where, clipName, why) ||
                !ReadString(s, "next", where, state.next, why))
                return false;
            if (state.name.empty()) {
                why = where + "name: expected a non-empty string";
                return false;
            }
            if (FindState(state.name)) {
                why = where + "name: \"" + state.name + "\" appears twice";
                return false;
            }
            if (!clipName.empty()) {
                state.clip = FindClip(clipName);
                if (state.clip < 0) {
                    why = where + "clip: no clip named \"" + clipName + "\"";
                    return false;
                }
            }
            if (s.contains("speed")) {
                if (!s.at("speed").is_number()) {
                    why = where + "speed: expected a number";
                    return false;
                }
                state.speed = s.at("speed").get<float>();
            }
            _states.push_back(std::move(state));
        }
    }
    for (size_t i = 0; i < _states.size(); ++i) {
        const std::string& next = _states[i].next;
        if (!next.empty() && !FindState(next)) {
            why = "states[" + std::to_string(i) + "].next: no state named \"" + next + "\"";
            return false;
        }
    }
    if (!ReadString(root, "defaultState", "", _defaultState, why))
        return false;
    if (!_defaultState.empty() && !FindState(_defaultState)) {
        why = "defaultState: no state named \"" + _defaultState + "\"";
        return false;
    }
    return true;
}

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

const AnimationClip* ClipController::Clip(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _clips.size() ? &_clips[static_cast<size_t>(index)]
                                                                    : nullptr;
}

} // namespace engine
