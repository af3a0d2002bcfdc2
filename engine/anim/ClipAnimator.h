#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipController.h"
#include "engine/anim/ClipPropertyRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// Plays the clips of a ClipController by state name on this object and the objects below it.
// Each frame (while live) the current state's clip advances by the frame time times the
// animator's and the state's speeds and writes its curves. A non-looping clip that reaches its
// end calls the finished callback once, then passes to the state's next state when it has one.
// With speed 0 the clip is only sampled where Play put it.
//
// Template fields: "controller" (an inline controller object, or the address of a
// clip-state animation asset), "speed" (default 1), "unscaledTime" (default false).
class ClipAnimator : public Component {
public:
    static constexpr const char* TYPE = "ClipAnimator";

    void SetController(std::shared_ptr<const ClipController> controller);
    const ClipController* Controller() const { return _controller.get(); }

    // Starts a state at a normalised time (0..1 of its clip) and writes the clip at once.
    // False, with a warning, when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0);
    // No state; properties stay where they are.
    void Stop();
    // Empty when no state plays.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return _state && CurrentState() == state; }
    // 0..1 through the current clip (through the current loop for looping clips).
    float NormalizedTime() const;
    // A non-looping clip has reached its end.
    bool IsFinished() const { return _finished; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool UnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    // Called with the state's name when its non-looping clip ends.
    void SetOnFinished(std::function<void(const std::string& state)> callback) {
        _onFinished = std::move(callback);
    }

    // Moves the current state by seconds (times the speeds) and writes the clip.
    void Advance(float seconds);

    void Start() override;
    void Update() override;
    void ReadFields(const FieldReader& fields) override;

private:
    struct Binding {
        Ref<SceneObject> target;
        ClipPropertyRegistry::Setter setter = nullptr;
        const AnimationCurve* curve = nullptr;
    };
    void Bind();
    void Sample();

    std::shared_ptr<const ClipController> _controller;
    const ClipState* _state = nullptr;
    const AnimationClip* _clip = nullptr;
    std::vector<Binding> _bindings;
    float _time = 0;
    float _speed = 1;
    bool _unscaledTime = false;
    bool _finished = false;
    bool _played = false;
    unsigned _playCount = 0;
    std::function<void(const std::string&)> _onFinished;
};

} // namespace engine
