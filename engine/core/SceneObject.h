#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene hierarchy: name, active flag, layer, tag, transform, components, children.
class SceneObject : public Object {
public:
    // Creates an object under parent, or as a root of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Deferred to the end of the frame; the object keeps working until then.
    static void Destroy(Object* target);
    // At once; asked from an OnDisable/OnDestroy during a destruction, right after that one.
    static void DestroyImmediate(Object* target);
    // Moves a root object (or the root of its hierarchy) to the scene that survives scene loads.
    static void DontDestroyOnLoad(SceneObject* target);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer != _layer) {
            _layer = layer;
            ++s_structureVersion;
        }
    }
    // Moves whenever any object's layer or list of components changes, so a cache of either
    // can tell with one compare that it may be stale.
    static uint32_t StructureVersion() { return s_structureVersion; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    Scene* GetScene() const { return _scene; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    SceneObject* Parent() const { return _parent; }
    const std::vector<SceneObject*>& Children() const { return _children; }
    SceneObject* Child(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // Its children's order carries no meaning (a pool's parking place, a layer of thousands of
    // projectiles): a child leaves in constant time, the last child taking its place.
    void SetChildOrderFree();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    SceneObject* Root();

    // Direct child by name, or a descendant by path "Child/Grandchild".
    SceneObject* Find(std::string_view path) const;
    // First descendant (depth-first, self excluded) with the name.
    SceneObject* FindDeep(std::string_view name) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* c = new T(std::forward<Args>(args)...);
        Attach(c, {});
        return c;
    }
    // Adds a component by the name it was registered under; null (and an error) if unknown.
    Component* AddComponent(std::string_view registeredName);
    const std::vector<Component*>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (Component* c : _components)
            if (auto* t = CachedCast<T>(c); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (Component* c : _components)
            if (auto* t = CachedCast<T>(c); t && !c->IsDestroying()) out.push_back(t);
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (includeInactive || o->_activeInHierarchy)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (SceneObject* child : _children) child->GetComponentsInChildren(out, includeInactive);
    }

    // Calls OnMessage(name) on every component of this object and its descendants.
    void BroadcastMessage(std::string_view name, bool includeInactive = false);

private:
    friend class World;
    friend class Component;
    explicit SceneObject(std::string name);
    void Attach(Component* c, std::string_view registeredName);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetActiveFlags(bool active);
    void RunActiveHooks(bool active);
    void DetachFromParentOrScene();
    void AppendChild(SceneObject* child);
    void NumberChildren();

    static inline uint32_t s_structureVersion = 0;

    // Ordered so the frame's walks (activity, layer, hierarchy, then the transform's world
    // values) read the first cache lines; names come last.
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<SceneObject*> _children;
    // Its place among its parent's children, kept only under an order-free parent.
    int _slot = -1;
    bool _childOrderFree = false;
    Transform _transform;
    std::vector<Component*> _components;
    std::string _name;
    std::string _tag;
};

} // namespace engine
