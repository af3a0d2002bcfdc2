#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Problem.h"

namespace engine {

// A state of a clip animator: plays a clip (or nothing) at a speed, and may pass on to the
// next state when a non-looping clip ends.
struct ClipState {
    std::string name;
    int clip = -1; // index into the controller's clips; -1 for an empty state
    float speed = 1;
    std::string next;
};

// The clips and states a ClipAnimator plays.
//   { "defaultState": "Idle",                          (optional: none plays until Play)
//     "clips": [ { clip, see AnimationClip } ],
//     "states": [ { "name": "Idle", "clip": "IdleClip", "speed": 1, "next": "" } ] }
// Without "states", each clip is a state of its own name. "clip", "speed" (default 1) and
// "next" (default none) are optional; every clip, next and default state named must exist.
class ClipController {
public:
    static constexpr const char* ASSET_KIND = "clip-state animation";

    // The problem names the file and field when the JSON is malformed.
    static Result<std::shared_ptr<ClipController>> Parse(const std::string& text,
                                                         const std::string& fileName);
    static Result<std::shared_ptr<ClipController>> FromJson(const nlohmann::json& root,
                                                            const std::string& fileName);

    const ClipState* FindState(std::string_view name) const;
    const AnimationClip* Clip(int index) const;
    const std::vector<ClipState>& States() const { return _states; }
    const std::vector<AnimationClip>& Clips() const { return _clips; }
    const std::string& DefaultState() const { return _defaultState; }

private:
    Status Read(const nlohmann::json& root);
    int FindClip(std::string_view name) const;

    std::vector<AnimationClip> _clips;
    std::vector<ClipState> _states;
    std::string _defaultState;
};

} // namespace engine
