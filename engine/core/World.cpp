/*
 * Runs the life of components and scene objects. A component that goes live waits for its Start,
 * then sits in the update lists until it is disabled, destroyed or found idle. Destruction is
 * either queued for RunDestroys or asked of DestroyNow, and both end in DestroyOne. Hooks can
 * re-enter nearly all of this, so lists are walked by index, removed entries leave null holes, and
 * pending work is held in weak references.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

World* World::_current = nullptr;

World::World() : _active(std::make_unique<Scene>("Untitled")), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // The newest World becomes the current one.
    _current = this;
    _updates.list.reserve(1024);
    _lateUpdates.list.reserve(1024);
    _pendingStarts.reserve(256);
}

World::~World() {
    // Destroyed while _current is still set, so hooks that run now can still reach this world.
    DestroyAllObjects();
    if (_current == this) _current = nullptr;
}

void World::DestroyAllObjects() {
    // A destroy hook may make a new root in a scene already emptied: go round until both are.
    while (!_active->_roots.empty() || !_persistent->_roots.empty()) {
        for (Scene* s : {_active.get(), _persistent.get()}) {
            while (!s->_roots.empty()) DestroyNow(s->_roots.back());
        }
    }
}

void World::CallHook(Component* c, void (Component::*hook)(), const char* hookName) {
    // The hook may destroy its own component before it throws; the slot tells.
    const int slot = _hookDepth++;
    // Hooks nested deeper than HOOK_STACK still run but are not recorded, so an exception there is
    // logged without the object's name.
    if (slot < HOOK_STACK) _hookStack[slot] = c;
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + hookName + " of " + HookOwnerName(slot, c) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("exception in ") + hookName + " of " + HookOwnerName(slot, c));
    }
    --_hookDepth;
}

// DestroyComponent nulls the slots of a component it destroys, so a mismatch means c may be freed
// and must not be read.
std::string World::HookOwnerName(int slot, Component* c) {
    if (slot >= HOOK_STACK || _hookStack[slot] != c) return "a destroyed object";
    return c->GetSceneObject()->Name();
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

bool World::LoadScene(const std::string& name) {
    auto it = _builders.find(name);
    // Checked before anything is destroyed, so an unknown name leaves the current scene as it was.
    if (it == _builders.end()) {
        Log::Error("scene not found: " + name);
        return false;
    }
    // True here means only that the load is accepted; a later request before it runs replaces the
    // name.
    if (_destroyDepth > 0) {
        // From a destroy hook: the old scene cannot go away under it, so load next frame.
        _pendingScene = name;
        return true;
    }
    while (!_active->_roots.empty()) DestroyNow(_active->_roots.back());
    _active->_name = name;
    it->second(*_active);
    return true;
}

void World::RunPendingSceneLoad() {
    if (_pendingScene.empty()) return;
    std::string name = std::move(_pendingScene);
    // Emptied before loading, since a destroy hook of the old scene may ask for another scene and
    // that request must survive.
    _pendingScene.clear();
    LoadScene(name);
}

// The index is the component's own slot in the list, negative when it is not listed, which makes a
// second Add or Remove harmless.
void World::HookList::Add(Component* c, int& index) {
    if (index >= 0) return;
    index = static_cast<int>(list.size());
    list.push_back(c);
}

void World::HookList::Remove(int& index) {
    if (index < 0) return;
    // Nulled and not erased, so a walk in progress and the indices held by other components stay
    // right.
    list[static_cast<size_t>(index)] = nullptr;
    index = -1;
    ++holes;
}

// Closes the holes in order and gives each component its new slot: [A, null, C] becomes [A, C],
// with C's index going from 2 to 1. It must not run during a walk, which would then skip entries.
void World::HookList::Compact(int Component::*index) {
    if (holes == 0) return;
    size_t w = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->*index = static_cast<int>(w);
        list[w++] = c;
    }
    list.resize(w);
    holes = 0;
}

void World::ListComponent(Component* c) {
    // Counted once, even when both idle bits keep the component out of the lists.
    if (!c->_listed) {
        c->_listed = true;
        ++_liveComponents;
    }
    if (!(c->_idleHooks & Component::IDLE_UPDATE)) _updates.Add(c, c->_updateIndex);
    if (!(c->_idleHooks & Component::IDLE_LATE_UPDATE)) _lateUpdates.Add(c, c->_lateIndex);
}

void World::OnComponentLive(Component* c) {
    // The first time live only queues it for RunStarts, and the flag stops it being queued twice
    // when toggled off and on before then.
    if (!c->_started) {
        if (!c->_pendingStart) {
            c->_pendingStart = true;
            _pendingStarts.emplace_back(c);
        }
        return;
    }
    ListComponent(c);
}

// Can be called repeatedly: the flag and the negative indices turn further calls into no-ops.
void World::OnComponentDead(Component* c) {
    if (c->_listed) {
        c->_listed = false;
        --_liveComponents;
    }
    _updates.Remove(c->_updateIndex);
    _lateUpdates.Remove(c->_lateIndex);
}

void World::RunStarts() {
    // Components made live while starting wait for the next frame.
    _startBatch.swap(_pendingStarts);
    for (size_t i = 0; i < _startBatch.size(); ++i) {
        Component* c = _startBatch[i].Get();
        if (!c) continue;
        // Disabled before its turn: with the flag cleared, going live again queues it anew.
        if (c->_started || !c->_live) {
            c->_pendingStart = false;
            continue;
        }
        // Set before the hook, so a Start that switches its component off and on does not queue a
        // second Start.
        c->_started = true;
        CallHook(c, &Component::Start, "Start");
        // The weak reference is tested before c is touched again, as c may be freed.
        if (!_startBatch[i]) continue; // destroyed by its own Start
        c->_pendingStart = false;
        if (c->_live && !c->_dying) ListComponent(c);
    }
    _startBatch.clear();
}

void World::RunHookList(HookList& hooks, int Component::*index, void (Component::*hook)(), uint8_t idle,
                        const char* hookName) {
    // Listed during the walk: first called next frame.
    const size_t n = hooks.list.size();
    // Indexed because a hook may add entries and make the vector reallocate.
    for (size_t i = 0; i < n; ++i) {
        Component* c = hooks.list[i];
        if (!c) continue;
        CallHook(c, hook, hookName);
        // Still listed (not destroyed or disabled by its hook) and found to be the base's.
        if (hooks.list[i] == c && (c->_idleHooks & idle)) hooks.Remove(c->*index);
    }
    hooks.Compact(index);
}

void World::RunUpdates() {
    RunHookList(_updates, &Component::_updateIndex, &Component::Update, Component::IDLE_UPDATE, "Update");
}

void World::RunLateUpdates() {
    RunHookList(_lateUpdates, &Component::_lateIndex, &Component::LateUpdate, Component::IDLE_LATE_UPDATE,
                "LateUpdate");
}

void World::QueueDestroy(Object* target) {
    // A target already marked is not queued twice.
    if (!target || target->_destroying) return;
    target->MarkDestroying();
    _destroyQueue.emplace_back(target);
}

void World::RunDestroys() {
    while (!_destroyQueue.empty()) {
        // Swapped out so that hooks can queue more while this batch is walked; the outer loop
        // handles those in the same call.
        _destroyBatch.swap(_destroyQueue);
        for (auto& ref : _destroyBatch) {
            // Null when an ancestor went first.
            if (Object* o = ref.Get()) DestroyNow(o);
        }
        _destroyBatch.clear();
    }
}

void World::DestroyComponent(Component* c) {
    // Clears c from hooks still running further up the stack, so that CallHook does not read it
    // after it is deleted.
    for (int i = 0; i < std::min(_hookDepth, HOOK_STACK); ++i)
        if (_hookStack[i] == c) _hookStack[i] = nullptr;
    if (c->_live) {
        // Cleared before OnDisable runs, so the hook already sees the component as not live.
        c->_live = false;
        OnComponentDead(c);
        CallHook(c, &Component::OnDisable, "OnDisable");
    }
    // A component that never woke gets no OnDestroy.
    if (c->_awoken) CallHook(c, &Component::OnDestroy, "OnDestroy");
    // Again, in case a hook above listed it anew; a freed component must not stay in the lists.
    OnComponentDead(c);
}

// The whole tree is marked before any hook runs, so a hook that asks to destroy part of it is
// ignored by DestroyNow.
void World::MarkDying(SceneObject* o) {
    o->SetDying();
    for (Component* c : o->_components) c->SetDying();
    for (SceneObject* child : o->_children) MarkDying(child);
}

// Children go before their parent and the last child first, while components go in list order.
void World::DestroyObjectTree(SceneObject* o) {
    // Hooks cannot shrink these lists (the tree is dying) and what they add never woke.
    for (size_t i = o->_children.size(); i-- > 0;) DestroyObjectTree(o->_children[i]);
    for (size_t i = 0; i < o->_components.size(); ++i) DestroyComponent(o->_components[i]);
}

// Expects a Component or a SceneObject, since whatever fails the cast is treated as a SceneObject.
void World::DestroyOne(Object* target) {
    if (target->_dying) return;
    if (auto* c = dynamic_cast<Component*>(target)) {
        c->SetDying();
        // Off its object first, so that destroying the object from its hooks cannot reach it again.
        auto& list = c->_owner->_components;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        // The component list has changed, so the structure version moves on.
        ++SceneObject::s_structureVersion;
        DestroyComponent(c);
        delete c;
        return;
    }
    auto* o = static_cast<SceneObject*>(target);
    MarkDying(o);
    DestroyObjectTree(o);
    // Detached only after the hooks, which can therefore still see the object's place in the tree.
    o->DetachFromParentOrScene();
    delete o;
}

void World::DestroyNow(Object* target) {
    if (!target || target->_dying) return;
    if (_destroyDepth > 0) {
        // Asked from a destroy hook: runs once the destruction under way is complete.
        target->MarkDestroying();
        _nestedDestroys.emplace_back(target);
        return;
    }
    ++_destroyDepth;
    DestroyOne(target);
    // The size is read each round because hooks run here can append more. An entry already gone
    // gives null, and DestroyOne skips one that is dying.
    for (size_t i = 0; i < _nestedDestroys.size(); ++i)
        if (Object* o = _nestedDestroys[i].Get()) DestroyOne(o);
    _nestedDestroys.clear();
    --_destroyDepth;
}

// Visits the persistent scene before the active one and each object before its children; an
// inactive object hides its whole subtree.
void World::ForEachComponent(const std::function<void(Component*)>& fn) {
    // Collected as weak references first: a handler may destroy other objects.
    std::vector<Ref<Component>> all;
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (!o->ActiveInHierarchy()) return;
        for (Component* c : o->_components)
            if (c->_live) all.emplace_back(c);
        for (SceneObject* child : o->_children) walk(child);
    };
    for (Scene* s : {_persistent.get(), _active.get()})
        for (SceneObject* r : s->_roots) walk(r);
    // Tested again at the call, as an earlier handler may have destroyed or disabled this one.
    for (auto& ref : all)
        if (Component* c = ref.Get(); c && c->_live) fn(c);
}

void World::BroadcastPause(bool paused) {
    // The catch sits inside the handler, so one component's std::exception does not keep the rest
    // from being told.
    ForEachComponent([paused](Component* c) {
        try {
            c->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in OnApplicationPause: ") + e.what());
        }
    });
}

void World::BroadcastFocus(bool focused) {
    ForEachComponent([focused](Component* c) {
        try {
            c->OnApplicationFocus(focused);
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in OnApplicationFocus: ") + e.what());
        }
    });
}

void World::BroadcastQuit() {
    ForEachComponent([](Component* c) { CallHook(c, &Component::OnApplicationQuit, "OnApplicationQuit"); });
}

} // namespace engine
