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
    _current = this;
    _updateList.reserve(1024);
    _pendingStarts.reserve(256);
}

World::~World() {
    for (Scene* s : {_active.get(), _persistent.get()}) {
        while (!s->_roots.empty()) DestroyNow(s->_roots.back());
    }
    if (_current == this) _current = nullptr;
}

void World::CallHook(Component* c, void (Component::*hook)(), const char* hookName) {
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + hookName + " of " + c->GetSceneObject()->Name() + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("exception in ") + hookName + " of " + c->GetSceneObject()->Name());
    }
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

bool World::LoadScene(const std::string& name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error("scene not found: " + name);
        return false;
    }
    while (!_active->_roots.empty()) DestroyNow(_active->_roots.back());
    _active->_name = name;
    it->second(*_active);
    return true;
}

void World::RunPendingSceneLoad() {
    if (_pendingScene.empty()) return;
    std::string name = std::move(_pendingScene);
    _pendingScene.clear();
    LoadScene(name);
}

void World::OnComponentLive(Component* c) {
    if (!c->_started) {
        if (!c->_pendingStart) {
            c->_pendingStart = true;
            _pendingStarts.push_back(c);
        }
        return;
    }
    if (c->_updateIndex < 0) {
        c->_updateIndex = static_cast<int>(_updateList.size());
        _updateList.push_back(c);
    }
}

void World::OnComponentDead(Component* c) {
    if (c->_updateIndex >= 0) {
        _updateList[c->_updateIndex] = nullptr;
        c->_updateIndex = -1;
        ++_holes;
    }
}

void World::RunStarts() {
    // Components made live while starting wait for the next frame.
    _startBatch.swap(_pendingStarts);
    for (Component* c : _startBatch) {
        if (!c) continue;
        c->_pendingStart = false;
        if (c->_started || !c->_live) continue;
        c->_started = true;
        CallHook(c, &Component::Start, "Start");
        if (c->_live && c->_updateIndex < 0 && !c->IsDestroying()) {
            c->_updateIndex = static_cast<int>(_updateList.size());
            _updateList.push_back(c);
        }
    }
    _startBatch.clear();
}

void World::RunUpdates() {
    const size_t n = _updateList.size();
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = _updateList[i]) CallHook(c, &Component::Update, "Update");
    }
}

void World::RunLateUpdates() {
    const size_t n = _updateList.size();
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = _updateList[i]) CallHook(c, &Component::LateUpdate, "LateUpdate");
    }
    if (_holes > 0) {
        size_t w = 0;
        for (Component* c : _updateList) {
            if (!c) continue;
            c->_updateIndex = static_cast<int>(w);
            _updateList[w++] = c;
        }
        _updateList.resize(w);
        _holes = 0;
    }
}

void World::QueueDestroy(Object* target) {
    if (!target || target->_destroying) return;
    target->_destroying = true;
    _destroyQueue.emplace_back(target);
}

void World::RunDestroys() {
    while (!_destroyQueue.empty()) {
        _destroyBatch.swap(_destroyQueue);
        for (auto& ref : _destroyBatch) {
            // Null when an ancestor went first.
            if (Object* o = ref.Get()) {
                o->_destroying = false; // DestroyNow marks it again
                DestroyNow(o);
            }
        }
        _destroyBatch.clear();
    }
}

void World::DestroyComponent(Component* c) {
    if (c->_live) {
        c->_live = false;
        OnComponentDead(c);
        CallHook(c, &Component::OnDisable, "OnDisable");
    }
    if (c->_awoken) CallHook(c, &Component::OnDestroy, "OnDestroy");
    if (c->_pendingStart) {
        auto it = std::find(_pendingStarts.begin(), _pendingStarts.end(), c);
        if (it != _pendingStarts.end()) *it = nullptr;
        auto jt = std::find(_startBatch.begin(), _startBatch.end(), c);
        if (jt != _startBatch.end()) *jt = nullptr;
    }
    OnComponentDead(c);
}

void World::DestroyObjectTree(SceneObject* o) {
    o->_destroying = true;
    for (size_t i = o->_children.size(); i-- > 0;) DestroyObjectTree(o->_children[i]);
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i];
        c->_destroying = true;
        DestroyComponent(c);
    }
}

void World::DestroyNow(Object* target) {
    if (!target || target->_destroying) return;
    if (auto* c = dynamic_cast<Component*>(target)) {
        c->_destroying = true;
        DestroyComponent(c);
        auto& list = c->_owner->_components;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        delete c;
        return;
    }
    auto* o = static_cast<SceneObject*>(target);
    DestroyObjectTree(o);
    o->DetachFromParentOrScene();
    delete o;
}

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
    for (auto& ref : all)
        if (Component* c = ref.Get(); c && c->_live) fn(c);
}

void World::BroadcastPause(bool paused) {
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
