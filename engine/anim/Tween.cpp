/*
 * Implements tween handles, which are a node pointer plus the serial the node had when the handle
 * was made. Every call first resolves the handle through Node, so a stale one does nothing or
 * returns a neutral value. Settings write straight into the node and return the handle for
 * chaining, while playback controls go through ControllableNode, which also refuses nested tweens.
 * Moving, rewinding and completing are left to the node, and killing to the manager.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenNode.h"

namespace engine {

Tween::Tween(TweenNode* node) : _node(node), _serial(node ? node->serial : 0) {}

TweenNode* Tween::Node() const {
    // Nodes are reused, so the pointer alone proves nothing: a differing serial means the node now
    // belongs to another tween.
    if (!_node || _node->serial != _serial || _node->dead || !_node->inUse)
        return nullptr;
    return _node;
}

TweenNode* Tween::ControllableNode() const {
    TweenNode* n = Node();
    return n && !n->nested ? n : nullptr;
}

bool Tween::IsPlaying() const {
    TweenNode* n = Node();
    return n && !n->paused && !n->complete;
}

bool Tween::IsPaused() const {
    TweenNode* n = Node();
    return n && n->paused;
}

bool Tween::IsComplete() const {
    TweenNode* n = Node();
    return n && n->complete;
}

uint64_t Tween::Uid() const {
    TweenNode* n = Node();
    // The index plus one fills the high 32 bits and the serial the low 32, so a live tween never
    // gives 0. Index 0 with serial 5 gives 4294967301.
    return n ? (static_cast<uint64_t>(n->index + 1) << 32) | n->serial : 0;
}

Tween Tween::FromUid(uint64_t uid) {
    if (uid == 0)
        return {};
    // Undoes the plus one from Uid. The handle is built unchecked and then resolved through Node,
    // which rejects a null node or an old serial.
    TweenNode* n = TweenManager::Instance().NodeAt(static_cast<uint32_t>(uid >> 32) - 1);
    Tween t;
    t._node = n;
    t._serial = static_cast<uint32_t>(uid & 0xffffffffu);
    return t.Node() ? t : Tween();
}

Tween& Tween::SetEase(EnumEase ease) {
    if (TweenNode* n = Node()) {
        n->ease = ease;
        // Drops a custom curve set earlier, so it does not linger beside the newly chosen ease.
        n->easeCurve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(EnumEase ease, float overshootOrAmplitude, float period) {
    if (TweenNode* n = Node()) {
        n->ease = ease;
        n->easeCurve.reset();
        n->easeParam = overshootOrAmplitude;
        n->easePeriod = period;
    }
    return *this;
}

Tween& Tween::SetEase(std::shared_ptr<const AnimationCurve> curve) {
    if (TweenNode* n = Node())
        n->easeCurve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has started; a negative delay becomes 0.
    if (TweenNode* n = Node(); n && !n->started)
        n->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, EnumLoopType type) {
    if (TweenNode* n = Node()) {
        // Any negative count means endless and is stored as -1, while 0 is raised to 1; so -5
        // gives -1 and 3 stays 3.
        n->loops = loops < 0 ? -1 : std::max(loops, 1);
        n->loopType = type == EnumLoopType::Undefined ? EnumLoopType::Restart : type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenNode* n = Node(); n && !n->started)
        n->relative = relative;
    return *this;
}

Tween& Tween::SetId(int64_t id) {
    if (TweenNode* n = Node()) {
        // The flag is separate from the value, so 0 can serve as an id.
        n->hasIntId = true;
        n->intId = id;
    }
    return *this;
}

Tween& Tween::SetId(std::string_view id) {
    if (TweenNode* n = Node())
        n->stringId = id;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenNode* n = Node()) {
        // Remembered apart from the pointer, so a tween that never had a target can be told from
        // one whose target is gone.
        n->hasTarget = target != nullptr;
        n->target = target;
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // Clamped at 0, so a scale can stop the tween but not run it backwards.
    if (TweenNode* n = Node())
        n->timeScale = std::max(scale, 0.0f);
    return *this;
}

Tween& Tween::SetUpdate(EnumTweenUpdate update) {
    if (TweenNode* n = Node())
        n->update = update == EnumTweenUpdate::Undefined ? EnumTweenUpdate::Normal : update;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    return SetUpdate(unscaled ? EnumTweenUpdate::Unscaled : EnumTweenUpdate::Normal);
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenNode* n = Node())
        n->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenNode* n = Node())
        n->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenNode* n = Node())
        n->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenNode* n = Node())
        n->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenNode* n = Node())
        n->onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenNode* n = Node())
        n->onStepComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    TweenNode* n = ControllableNode();
    if (!n)
        return;
    // Completing goes through the node, with true asking for the kill as well; Complete passes
    // false. Otherwise the manager kills the tween where it stands.
    if (complete)
        n->RequestComplete(true);
    else
        TweenManager::Instance().Kill(*n, true);
}

void Tween::Pause() {
    if (TweenNode* n = ControllableNode())
        n->paused = true;
}

void Tween::Play() {
    if (TweenNode* n = ControllableNode())
        n->paused = false;
}

void Tween::Restart(bool includeDelay) {
    TweenNode* n = ControllableNode();
    if (!n)
        return;
    n->Rewind(includeDelay);
    n->paused = false;
}

void Tween::Complete() {
    if (TweenNode* n = ControllableNode())
        n->RequestComplete(false);
}

void Tween::Goto(float position, bool andPlay) {
    TweenNode* n = ControllableNode();
    if (!n)
        return;
    if (andPlay)
        n->paused = false;
    // The node's total counts the delay too, so the delay is added to the position. With delay 1
    // and total 3, Goto(0.5) aims at 1.5, which lies behind, so the tween is rewound and then
    // moved forward to 1.5.
    double target = static_cast<double>(n->delay) + std::max(position, 0.0f);
    if (target < n->total) {
        n->Rewind(true);
        // The handle is resolved again after the rewind, since n must not be moved if the tween
        // has ended by then.
        if (!Node())
            return;
    }
    n->MoveTo(target);
}

void Tween::ManualUpdate(float deltaTime) {
    TweenNode* n = ControllableNode();
    if (!n || n->paused || n->complete)
        return;
    // For example, a deltaTime of 0.5 at time scale 2 moves the total by 1 second.
    n->MoveTo(n->total + static_cast<double>(deltaTime) * n->timeScale);
}

float Tween::Duration(bool includeLoops) const {
    TweenNode* n = Node();
    if (!n)
        return 0;
    if (!includeLoops)
        return n->duration;
    int loops = n->EffectiveLoops();
    // Endless loops have no finite length; callers must expect infinity, as ElapsedPercentage
    // does.
    return loops < 0 ? INFINITY : n->duration * static_cast<float>(loops);
}

float Tween::Delay() const {
    TweenNode* n = Node();
    return n ? n->delay : 0;
}

float Tween::Elapsed(bool includeLoops) const {
    TweenNode* n = Node();
    if (!n)
        return 0;
    // Time spent in the delay counts as 0 played.
    double played = std::max(n->total - n->delay, 0.0);
    if (includeLoops)
        return static_cast<float>(played);
    // Once all loops are counted, the subtraction below would leave 0, so a finished tween reports
    // its full duration instead.
    if (n->complete)
        return n->duration;
    // With duration 1.5, 2 loops done and 3.5 seconds played, 0.5 is left in the current loop.
    double inLoop = played - static_cast<double>(n->completedLoops) * n->duration;
    return static_cast<float>(std::clamp(inLoop, 0.0, static_cast<double>(n->duration)));
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    float length = Duration(includeLoops);
    // A zero or endless length cannot be divided by, so the result is just 1 when complete and 0
    // otherwise. Writing the test as !(length > 0) also catches NaN.
    if (!(length > 0) || std::isinf(length))
        return IsComplete() ? 1.0f : 0.0f;
    return std::clamp(Elapsed(includeLoops) / length, 0.0f, 1.0f);
}

int Tween::CompletedLoops() const {
    TweenNode* n = Node();
    return n ? n->completedLoops : 0;
}

int Tween::Loops() const {
    TweenNode* n = Node();
    // Returns the stored setting, so an endless tween gives -1 and a dead handle 0.
    return n ? n->loops : 0;
}

} // namespace engine
