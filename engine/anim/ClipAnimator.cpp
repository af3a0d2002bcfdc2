/*
 * Runs one clip state at a time: Play looks the state up, Bind resolves each curve to a setter and
 * a target object, and Sample writes the curve values at the current time. Update feeds frame time
 * to Advance, which loops, clamps or finishes the clip and may call Play again for the next state.
 * The state, clip and curve pointers all point into the controller held by the shared pointer, so
 * they must be dropped whenever it is replaced.
 */
#include "engine/anim/ClipAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Time is a sum of float steps and can land just short of the length; a clip within this many
// seconds of its end counts as ended.
constexpr float END_EPSILON = 1e-5f;

} // namespace

// Leaves nothing playing, and does not reset _played, so a Play made under an earlier controller
// still keeps Start from choosing the default state.
void ClipAnimator::SetController(std::shared_ptr<const ClipController> controller) {
    _controller = std::move(controller);
    _state = nullptr;
    _clip = nullptr;
    _bindings.clear();
    _finished = false;
}

bool ClipAnimator::Play(std::string_view state, float normalizedTime) {
    const ClipState* found = _controller ? _controller->FindState(state) : nullptr;
    if (!found) {
        SceneObject* so = GetSceneObject();
        Log::Warning("ClipAnimator on \"" + (so ? so->Name() : std::string()) + "\": no state \"" +
                     std::string(state) + "\"");
        return false;
    }
    // Counted only once the state is found, so a failed Play leaves the current state running and
    // looks like no call at all to the check in Advance.
    ++_playCount;
    _played = true;
    _state = found;
    _clip = _controller->Clip(found->clip);
    float length = _clip ? _clip->length : 0;
    // An empty state has length 0 and so starts at time 0 whatever was asked; a 2 second clip
    // started at 0.25 begins at 0.5 seconds.
    _time = std::clamp(normalizedTime, 0.0f, 1.0f) * length;
    _finished = false;
    Bind();
    Sample();
    return true;
}

void ClipAnimator::Stop() {
    _state = nullptr;
    _clip = nullptr;
    _bindings.clear();
    _finished = false;
}

const std::string& ClipAnimator::CurrentState() const {
    static const std::string none;
    return _state ? _state->name : none;
}

float ClipAnimator::NormalizedTime() const {
    if (!_state)
        return 0;
    float length = _clip ? _clip->length : 0;
    // A state with no clip, or a clip of no length, reads as complete.
    if (length <= 0)
        return 1;
    return std::clamp(_time / length, 0.0f, 1.0f);
}

// Paths and property names are looked up once per Play, not per frame, so objects added or renamed
// later are not picked up until the next Play. Unresolved curves warn here and are then skipped by
// Sample.
void ClipAnimator::Bind() {
    _bindings.clear();
    if (!_clip)
        return;
    SceneObject* self = GetSceneObject();
    _bindings.reserve(_clip->curves.size());
    for (const ClipCurve& c : _clip->curves) {
        Binding b;
        b.curve = &c.curve;
        b.setter = ClipPropertyRegistry::Find(c.property);
        SceneObject* target = !self ? nullptr : (c.path.empty() ? self : self->Find(c.path));
        b.target = target;
        if (!b.setter)
            Log::Warning("ClipAnimator clip \"" + _clip->name + "\": unknown property \"" + c.property +
                         "\"");
        else if (!target)
            Log::Warning("ClipAnimator clip \"" + _clip->name + "\": no object at \"" + c.path + "\"");
        _bindings.push_back(std::move(b));
    }
}

void ClipAnimator::Sample() {
    for (const Binding& b : _bindings) {
        SceneObject* target = b.target.Get();
        if (target && b.setter)
            b.setter(*target, b.curve->Evaluate(_time));
    }
}

void ClipAnimator::Advance(float seconds) {
    if (!_state || _finished)
        return;
    float step = seconds * _speed * _state->speed;
    float length = _clip ? _clip->length : 0;
    // Only a clip with length can stand still. An empty state goes on even with a zero step, so it
    // finishes on its first Advance and can pass to its next state.
    if (step == 0 && length > 0)
        return;
    _time += step;
    if (_clip && _clip->loop && length > 0) {
        // fmod keeps the sign of the time, so backward play needs the extra length: with a length
        // of 2, a time of 5 becomes 1, and -0.5 becomes 1.5.
        _time = std::fmod(_time, length);
        if (_time < 0)
            _time += length;
        Sample();
        return;
    }
    // A non-looping clip played backwards rests at its first frame and does not finish there.
    if (_time < 0)
        _time = 0;
    if (_time < length - END_EPSILON) {
        Sample();
        return;
    }
    // The last frame is written exactly, and time beyond the end is dropped: the next state starts
    // at 0, not at the overshoot.
    _time = length;
    Sample();
    _finished = true;
    // The callback may call Play, Stop or SetController. The count reveals a Play of the same
    // state, which the pointer alone would miss, and the pointer reveals a cleared state; in
    // either case the automatic move to the next state is skipped.
    unsigned playCount = _playCount;
    const ClipState* state = _state;
    if (_onFinished)
        _onFinished(state->name);
    if (playCount == _playCount && _state == state && !state->next.empty())
        Play(state->next);
}

void ClipAnimator::Start() {
    if (!_played && _controller && !_controller->DefaultState().empty())
        Play(_controller->DefaultState());
}

void ClipAnimator::Update() {
    Advance(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ClipAnimator::ReadFields(const FieldReader& fields) {
    fields.Read("speed", _speed);
    fields.Read("unscaledTime", _unscaledTime);
    if (!fields.Has("controller"))
        return;
    const auto& raw = fields.Raw().at("controller");
    if (raw.is_object()) {
        auto controller = ClipController::FromJson(raw, "controller");
        if (!controller)
            fields.Fail("controller", controller.Error().Text());
        else
            SetController(std::move(controller).Value());
        return;
    }
    if (!raw.is_string()) {
        fields.Fail("controller", "expected a controller object or an asset address");
        return;
    }
    AssetStore* store = AssetStore::Instance();
    if (!store || !store->HasKind(ClipController::ASSET_KIND)) {
        fields.Fail("controller", "no asset store for clip-state animations");
        return;
    }
    // The load may complete after this component is gone, so the callback holds a Ref and checks
    // it instead of capturing this.
    Ref<ClipAnimator> self(this);
    auto handle = store->LoadAsync<ClipController>(raw.get<std::string>());
    handle.OnCompleted([self](const AssetHandle<ClipController>& h) {
        ClipAnimator* animator = self.Get();
        if (!animator)
            return;
        if (!h.Succeeded()) {
            Log::Error("ClipAnimator: cannot load \"" + h.Address() + "\": " + h.Error());
            return;
        }
        bool wasPlayed = animator->_played;
        animator->SetController(h.Result());
        // Start may have run while there was no controller yet, so the default state is started
        // here. If the load completes first, this Play sets _played and Start does not restart the
        // state.
        if (!wasPlayed && animator->_controller && !animator->_controller->DefaultState().empty())
            animator->Play(animator->_controller->DefaultState());
    });
}

} // namespace engine
