/*
 * Maintains the scene tree: parent and child links, the scene pointer and active flag cached on
 * each object, and the component hooks that follow a change of activity. Links change first;
 * SetParent and SetActive then end in UpdateActiveInHierarchy, which sets the flags of the subtree
 * before RunActiveHooks calls Awake, OnEnable or OnDisable. A hook may call back into these
 * methods or destroy the object, so state is written before a hook runs and tested again after it.
 * Requests to destroy something are passed to the current World.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Cuts the first segment off path: "A/B/C" returns "A" and leaves "B/C". The last segment leaves
// path empty, which is how callers know they have arrived.
std::string_view NextSegment(std::string_view& path) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return seg;
}

// Whether an object whose activity hooks are running is still alive: a hook may destroy it. The
// guards link the running objects, innermost first, and the destructor nulls its own entries.
// Cheaper than a weak reference, whose count lives apart from the object: a cache miss for each
// object of a crowd that is taken or parked.
class RunningGuard {
public:
    explicit RunningGuard(SceneObject* object) : _object(object), _outer(s_innermost) { s_innermost = this; }
    // Guards are locals of nested calls, so they end in reverse order and the innermost is the one
    // to unlink.
    ~RunningGuard() { s_innermost = _outer; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;
    explicit operator bool() const { return _object != nullptr; }

    // Walks the whole chain, since re-entrant hooks can put several guards on the same object.
    static void Forget(const SceneObject* dying) {
        for (RunningGuard* g = s_innermost; g; g = g->_outer)
            if (g->_object == dying)
                g->_object = nullptr;
    }

private:
    SceneObject* _object;
    RunningGuard* _outer;
    static inline RunningGuard* s_innermost = nullptr;
};
} // namespace

SceneObject::SceneObject(std::string name) : _transform(this), _name(std::move(name)) {}

// Children go before this object's own components, last child first. The object does not take
// itself out of its parent's or scene's list, so whoever deletes it alone must detach it.
SceneObject::~SceneObject() {
    RunningGuard::Forget(this);
    for (size_t i = _children.size(); i-- > 0;) delete _children[i];
    for (Component* c : _components) delete c;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    World* world = World::Current();
    if (!world) return nullptr;
    auto* o = new SceneObject(std::move(name));
    if (parent) {
        o->_parent = parent;
        o->_scene = parent->_scene;
        parent->AppendChild(o);
        // The new object has no components yet, so the flag can be copied without running hooks.
        o->_activeInHierarchy = parent->_activeInHierarchy;
        // Made by a destroy hook under a dying parent: it goes with the parent, never waking.
        if (parent->_dying) o->SetDying();
    } else {
        o->_scene = &world->ActiveScene();
        o->_scene->_roots.push_back(o);
    }
    return o;
}

void SceneObject::Destroy(Object* target) {
    if (World* w = World::Current()) w->QueueDestroy(target);
}

void SceneObject::DestroyImmediate(Object* target) {
    if (World* w = World::Current()) w->DestroyNow(target);
}

void SceneObject::DontDestroyOnLoad(SceneObject* target) {
    World* world = World::Current();
    if (!world || !target) return;
    SceneObject* root = target->Root();
    Scene* persistent = &world->PersistentScene();
    if (root->_scene == persistent) return;
    // Detaching finds the old root list through _scene, so it has to come before the loop that
    // overwrites _scene.
    root->DetachFromParentOrScene();
    persistent->_roots.push_back(root);
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->_scene = persistent;
        stack.insert(stack.end(), o->_children.begin(), o->_children.end());
    }
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

// Leaves child->_parent to the caller. The slot is recorded only under an order-free parent, and
// _childless mirrors whether _children is empty.
void SceneObject::AppendChild(SceneObject* child) {
    if (_childOrderFree) child->_slot = static_cast<int>(_children.size());
    _children.push_back(child);
    _transform._childless = false;
}

void SceneObject::NumberChildren() {
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->_slot = static_cast<int>(i);
}

void SceneObject::SetChildOrderFree() {
    _childOrderFree = true;
    // Children added before the switch carry no valid slot yet.
    NumberChildren();
}

// Clears the parent link but keeps _scene, which SetParent and DontDestroyOnLoad replace if
// needed. An object with neither parent nor scene is left alone.
void SceneObject::DetachFromParentOrScene() {
    auto& list = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    if (&list == &_children) return;
    // An unset slot of -1 becomes a huge size_t, fails the bounds test and falls back to the
    // linear search.
    const auto slot = static_cast<size_t>(_slot);
    if (_parent && _parent->_childOrderFree && slot < list.size() && list[slot] == this) {
        // With children A, B, C, D and B leaving slot 1, D moves to slot 1 and the list becomes A,
        // D, C. If the last child leaves, it is written over itself and popped.
        list[slot] = list.back();
        list[slot]->_slot = static_cast<int>(slot);
        list.pop_back();
    } else {
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    _slot = -1;
    if (_parent)
        _parent->_transform._childless = _parent->_children.empty();
    _parent = nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (_dying || (parent && parent->_dying)) {
        Log::Error("cannot move " + _name + " into or out of a hierarchy being destroyed");
        return;
    }
    // Walks up from the new parent; meeting this object on the way means the move would close a
    // loop, which would trap every walk towards the root.
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) {
            Log::Error("cannot parent " + _name + " under its own descendant");
            return;
        }
    // Read while the old parent is still linked, because the world values are derived through it.
    Vector3 pos = _transform.Position();
    Quaternion rot = _transform.Rotation();
    Vector3 scale = _transform.LossyScale();
    // An object that loses its parent becomes a root of the scene it was already in.
    Scene* scene = _scene;
    DetachFromParentOrScene();
    if (parent) {
        _parent = parent;
        parent->AppendChild(this);
        scene = parent->_scene;
    } else if (World* w = World::Current()) {
        if (!scene) scene = &w->ActiveScene();
        scene->_roots.push_back(this);
    }
    if (scene != _scene) {
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->_scene = scene;
            stack.insert(stack.end(), o->_children.begin(), o->_children.end());
        }
    }
    if (worldPositionStays) {
        // The world values kept, as SetLocalScale, SetRotation and SetPosition in turn would
        // keep them; set at once, so the subtree is marked once.
        Vector3 ls = scale;
        Quaternion lr = rot;
        Vector3 lp = pos;
        if (parent) {
            const Transform& pt = parent->_transform;
            Vector3 ps = pt.LossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3. An axis the parent
            // flattens to 0 has no such quotient and gets 0.
            ls = {ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0, ps.z != 0 ? scale.z / ps.z : 0};
            lr = pt.Rotation().Inverse() * rot;
            lp = pt.InverseTransformPoint(pos);
        }
        _transform.SetLocal(lp, lr, ls);
    } else {
        // The local values stay, but the world values derived from them now depend on another
        // parent.
        _transform.MarkDirtyForce();
    }
    // Comes last, so the hooks it may run see the finished links, scene and transform.
    UpdateActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
}

int SceneObject::SiblingIndex() const {
    const auto* list = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return static_cast<int>(it - list->begin());
}

// The index counts places after the object has been taken out: among four siblings, 10 is clamped
// to 3, the last place. That is also how SetAsLastSibling's huge index works.
void SceneObject::SetSiblingIndex(int index) {
    auto* list = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!list) return;
    list->erase(std::remove(list->begin(), list->end(), this), list->end());
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
    // The move shifted the siblings in between, and a stale slot would cost the constant-time
    // detach.
    if (_parent && _parent->_childOrderFree) _parent->NumberChildren();
}

// Follows the first child that matches each segment and does not back up: with two children named
// A, "A/B" looks for B only under the first. An empty path gives null, not this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* o = this;
    while (o && !path.empty()) {
        std::string_view seg = NextSegment(path);
        const SceneObject* next = nullptr;
        for (SceneObject* c : o->_children)
            if (c->_name == seg) {
                next = c;
                break;
            }
        o = next;
    }
    return const_cast<SceneObject*>(o == this ? nullptr : o);
}

// Tests a child, then its whole subtree, before the next sibling, so a deep match under the first
// child wins over a direct second child.
SceneObject* SceneObject::FindDeep(std::string_view name) const {
    for (SceneObject* c : _children) {
        if (c->_name == name) return c;
        if (SceneObject* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

SceneObject* Scene::Find(std::string_view path) const {
    std::string_view seg = NextSegment(path);
    for (SceneObject* r : _roots)
        if (r->Name() == seg) return path.empty() ? r : r->Find(path);
    return nullptr;
}

// Takes over c, which the destructor later deletes. Under an inactive object no hook runs here;
// RunActiveHooks wakes the component when the object becomes active.
void SceneObject::Attach(Component* c, std::string_view registeredName) {
    c->_owner = this;
    c->_registeredName = registeredName;
    _components.push_back(c);
    ++s_structureVersion;
    if (_dying) {
        c->SetDying();
        return;
    }
    if (!_activeInHierarchy) return;
    // Set before the call, so that an Awake which switches the object off and on does not run a
    // second time.
    c->_awoken = true;
    Ref<Component> alive(c);
    World::CallHook(c, &Component::Awake, "Awake");
    // Awake may have destroyed or disabled the component, deactivated the object, or already
    // brought the component live through a nested call, so all four are tested again.
    if (alive && c->_enabled && _activeInHierarchy && !c->_live) {
        c->_live = true;
        World::CallHook(c, &Component::OnEnable, "OnEnable");
        // OnEnable may have disabled the component again; the world is told only of one that is
        // still live.
        if (alive && c->_live && World::Current()) World::Current()->OnComponentLive(c);
    }
}

Component* SceneObject::AddComponent(std::string_view registeredName) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(registeredName);
    if (!entry) {
        Log::Error("unknown component type \"" + std::string(registeredName) + "\" on " + _name);
        return nullptr;
    }
    Component* c = entry->create();
    Attach(c, entry->name);
    return c;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && _activeSelf;
    // Switching on an object under an inactive parent ends here: only _activeSelf has changed.
    if (now == _activeInHierarchy) return;
    // The whole subtree changes before any hook runs, so that an Awake or OnDisable sees the
    // hierarchy as it now is.
    SetActiveFlags(now);
    RunActiveHooks(now);
}

// A child switched off by itself is inactive whatever its parent does, so its whole branch is
// skipped.
void SceneObject::SetActiveFlags(bool active) {
    _activeInHierarchy = active;
    for (SceneObject* child : _children)
        if (child->_activeSelf) child->SetActiveFlags(active);
}

// Brings components in line with flags already set by SetActiveFlags, this object first, then its
// children. The loops go by index because a hook may add components or children and reallocate the
// lists.
void SceneObject::RunActiveHooks(bool active) {
    const RunningGuard self(this);
    World* world = World::Current();
    // Whether it still exists is asked first: a hook may have destroyed it, lists and all.
    for (size_t i = 0; self && i < _components.size(); ++i) {
        Component* c = _components[i];
        // One marked for a deferred destroy still follows its object until the end of the frame.
        if (c->_dying) continue;
        if (active) {
            if (!c->_awoken) {
                c->_awoken = true;
                World::CallHook(c, &Component::Awake, "Awake");
            }
            // _activeInHierarchy is read again because Awake may have switched the object off.
            if (self && c->_enabled && !c->_live && _activeInHierarchy) {
                c->_live = true;
                World::CallHook(c, &Component::OnEnable, "OnEnable");
                if (self && c->_live && world) world->OnComponentLive(c);
            }
        } else if (c->_live) {
            // The component counts as dead, for itself and the world, before OnDisable runs, so a
            // nested deactivation does not call the hook twice.
            c->_live = false;
            if (world) world->OnComponentDead(c);
            World::CallHook(c, &Component::OnDisable, "OnDisable");
        }
    }
    // A hook may have changed the state again; that change ran its own hooks.
    for (size_t i = 0; self && i < _children.size() && _activeInHierarchy == active; ++i) {
        SceneObject* child = _children[i];
        // Skips a child whose flag a hook has meanwhile turned the other way.
        if (child->_activeSelf && child->_activeInHierarchy == active) child->RunActiveHooks(active);
    }
}

// Unless includeInactive is set, an inactive object stops the message for its whole subtree, and
// components that are not live are passed over.
void SceneObject::BroadcastMessage(std::string_view name, bool includeInactive) {
    if (!includeInactive && !_activeInHierarchy) return;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!includeInactive && !c->_live) continue;
        // A std::exception from one component is logged and the others still get the message.
        try {
            c->OnMessage(name);
        } catch (const std::exception& e) {
            Log::Error("exception in OnMessage of " + _name + ": " + e.what());
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->BroadcastMessage(name, includeInactive);
}

// Needs an owner, which Attach sets after construction, so a component's constructor cannot call
// this.
Transform& Component::GetTransform() const { return _owner->GetTransform(); }

// Under an inactive or missing owner only the flag is stored, and activation reads it later. Awake
// is not called from here.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_owner || !_owner->_activeInHierarchy || _dying) return;
    World* world = World::Current();
    if (enabled && !_live) {
        _live = true;
        World::CallHook(this, &Component::OnEnable, "OnEnable");
        // OnEnable may have disabled the component again, which already told the world it is dead.
        if (_live && world) world->OnComponentLive(this);
    } else if (!enabled && _live) {
        _live = false;
        if (world) world->OnComponentDead(this);
        World::CallHook(this, &Component::OnDisable, "OnDisable");
    }
}

} // namespace engine
