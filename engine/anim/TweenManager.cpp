/*
 * Runs the node pool and the frame tick that tweens share. Create moves a node from the free list
 * to the active list and Update advances it. Killing only marks a node dead, so it stays in the
 * active list until Compact hands it back through Release. Compact runs only while the busy count
 * is zero, which is why Update and Kill raise that count around code that can call back into the
 * manager. Nested tweens leave the active list at the next compaction and are then reached through
 * the items of their sequence.
 */
#include "engine/anim/TweenManager.h"

#include <memory>

#include "engine/anim/TweenNode.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager::TweenManager(Application& app) : _app(&app) {
    Reserve(INITIAL_POOL);
    _phaseHandler = app.AddPhaseHandler(FramePhase::Tweens,
                                        [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    _instance = this;
}

TweenManager::~TweenManager() {
    Clear();
    _app->RemoveHandler(_phaseHandler);
    // A newer manager may already have registered itself, and its pointer must survive this one's
    // destruction.
    if (_instance == this)
        _instance = nullptr;
}

TweenManager& TweenManager::Install(Application& app) {
    app.RemoveService<TweenManager>();
    return app.AddService(std::unique_ptr<TweenManager>(new TweenManager(app)));
}

void TweenManager::Reserve(size_t count) {
    _active.reserve(count);
    _free.reserve(count);
    while (_nodes.size() < count) {
        auto node = std::make_unique<TweenNode>();
        // The index equals the node's slot in _nodes, which NodeAt relies on. Nodes are held by
        // unique_ptr, so raw pointers in the other two lists stay valid when _nodes grows.
        node->index = static_cast<uint32_t>(_nodes.size());
        _free.push_back(node.get());
        _nodes.push_back(std::move(node));
    }
}

TweenNode* TweenManager::Create() {
    // Dead nodes are reclaimed first, so the pool grows only when that frees nothing.
    if (_busy == 0 && _pendingDead > 0)
        Compact();
    if (_free.empty())
        Reserve(_nodes.size() * 2);
    TweenNode* node = _free.back();
    _free.pop_back();
    node->inUse = true;
    _active.push_back(node);
    return node;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    ++_busy;
    // The list can grow during the loop when a callback creates a tween, so it is walked by index
    // up to the count taken here.
    size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenNode* node = _active[i];
        if (node->dead || node->nested || node->paused || node->complete ||
            node->update == EnumTweenUpdate::Manual)
            continue;
        if (!node->TargetAlive()) {
            Kill(*node, false);
            continue;
        }
        float step = node->update == EnumTweenUpdate::Unscaled ? unscaledDeltaTime : deltaTime;
        double advance = static_cast<double>(step) * node->timeScale;
        // A tween that has not started still moves on a zero step, so with no delay it captures
        // its start and fires onStart even then.
        if (advance <= 0 && node->started)
            continue;
        node->MoveTo(node->total + advance);
    }
    --_busy;
    if (_busy == 0)
        Compact();
}

void TweenManager::Kill(TweenNode& node, bool fireOnKill) {
    if (node.dead || !node.inUse)
        return;
    KillQuietly(node);
    if (fireOnKill && node.onKill) {
        // The node must not be reset while its own onKill is executing, and a Create inside the
        // callback would otherwise compact.
        ++_busy;
        node.onKill();
        --_busy;
    }
}

void TweenManager::KillQuietly(TweenNode& node) {
    if (node.dead)
        return;
    node.dead = true;
    ++node.serial;
    // The version change makes a Move that is still running on this node stop at its next Alive
    // check.
    ++node.version;
    ++_pendingDead;
    for (SequenceItem& item : node.items)
        if (item.tween)
            KillQuietly(*item.tween);
}

void TweenManager::Release(TweenNode& node) {
    for (SequenceItem& item : node.items)
        if (item.tween)
            Release(*item.tween);
    // KillQuietly has already raised the serial of a dead node; one released without being killed
    // gets its raise here.
    if (!node.dead)
        ++node.serial;
    node.Reset();
    _free.push_back(&node);
}

void TweenManager::Compact() {
    size_t keep = 0;
    for (TweenNode* node : _active) {
        // Releasing a nested node here as well as through its parent would put it in the free list
        // twice.
        if (node->nested)
            continue; // owned by its sequence from now on
        if (node->dead) {
            Release(*node);
            continue;
        }
        _active[keep++] = node;
    }
    _active.resize(keep);
    _pendingDead = 0;
}

void TweenManager::Clear() {
    for (TweenNode* node : _active)
        if (!node->nested)
            KillQuietly(*node);
    // When called from a callback, the nodes are only marked dead and a later compaction recycles
    // them.
    if (_busy == 0)
        Compact();
}

bool TweenManager::Matches(const TweenNode& node, int64_t id) const {
    return !node.dead && !node.nested && node.hasIntId && node.intId == id;
}

namespace {

template <class Pred> int KillWhere(std::vector<TweenNode*>& active, bool complete, Pred pred) {
    int killed = 0;
    // The size is read again on each pass because callbacks can add tweens; matching ones added
    // this way are killed and counted too.
    for (size_t i = 0; i < active.size(); ++i) {
        TweenNode* node = active[i];
        if (node->dead || node->nested || !pred(*node))
            continue;
        ++killed;
        if (complete)
            node->RequestComplete(true);
        else
            TweenManager::Instance().Kill(*node, true);
    }
    return killed;
}

} // namespace

int TweenManager::KillById(int64_t id, bool complete) {
    return KillWhere(_active, complete, [&](const TweenNode& n) { return Matches(n, id); });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere(_active, complete,
                     [&](const TweenNode& n) { return !n.stringId.empty() && n.stringId == id; });
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    // A bound target that is gone can read as null, so a null argument would match tweens it was
    // not meant for.
    if (!target)
        return 0;
    return KillWhere(_active, complete,
                     [&](const TweenNode& n) { return n.hasTarget && n.target.Get() == target; });
}

bool TweenManager::IsTweening(int64_t id) const {
    // A finished tween kept alive with autoKill off does not count as tweening, while a paused one
    // does.
    for (const TweenNode* node : _active)
        if (Matches(*node, id) && !node->complete)
            return true;
    return false;
}

bool TweenManager::IsTweening(std::string_view id) const {
    for (const TweenNode* node : _active)
        if (!node->dead && !node->nested && !node->complete && !node->stringId.empty() &&
            node->stringId == id)
            return true;
    return false;
}

bool TweenManager::IsTweeningTarget(const Object* target) const {
    for (const TweenNode* node : _active)
        if (!node->dead && !node->nested && !node->complete && node->hasTarget &&
            node->target.Get() == target)
            return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const TweenNode* node : _active)
        count += (!node->dead && !node->nested) ? 1 : 0;
    return count;
}

} // namespace engine
