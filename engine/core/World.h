#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class Object;
class SceneObject;

// Owns the scenes and drives component hooks: pending starts, updates, late updates and
// deferred destruction. One world exists while an Application runs (tests may make their own).
class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return _current; }

    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Single mode: every object of the active scene is destroyed, then the builder runs.
    // Asked from a destroy hook, the load waits for the next frame.
    bool LoadScene(const std::string& name);
    // The load happens at the start of the next frame.
    void LoadSceneAsync(const std::string& name) { _pendingScene = name; }

    void RunPendingSceneLoad();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();

    // Destroys every object of both scenes at once, their hooks running (the application's
    // teardown, before its services go).
    void DestroyAllObjects();

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    size_t LiveComponentCount() const { return _liveComponents; }

    // Hook plumbing used by SceneObject and Component.
    void QueueDestroy(Object* target);
    void DestroyNow(Object* target);
    void OnComponentLive(Component* c);
    void OnComponentDead(Component* c);
    static void CallHook(Component* c, void (Component::*hook)(), const char* hookName);

private:
    void MarkDying(SceneObject* o);
    void DestroyObjectTree(SceneObject* o);
    void DestroyComponent(Component* c);
    void DestroyOne(Object* target);
    void ForEachComponent(const std::function<void(Component*)>& fn);
    void ListComponent(Component* c);

    // The components a frame's Update or LateUpdate walk calls, in the order they went live.
    // One that leaves nulls its slot; the holes go after the walk.
    struct HookList {
        std::vector<Component*> list;
        size_t holes = 0;
        void Add(Component* c, int& index);
        void Remove(int& index);
        void Compact(int Component::*index);
    };
    void RunHookList(HookList& hooks, int Component::*index, void (Component::*hook)(), uint8_t idle,
                     const char* hookName);

    static std::string HookOwnerName(int slot, Component* c);

    static World* _current;
    // Components whose hooks are running, innermost last.
    static constexpr int HOOK_STACK = 32;
    static inline Component* _hookStack[HOOK_STACK] = {};
    static inline int _hookDepth = 0;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::map<std::string, SceneBuilder> _builders;
    std::string _pendingScene;
    HookList _updates;
    HookList _lateUpdates;
    size_t _liveComponents = 0;
    // Weak, so that a component destroyed before its Start simply drops out.
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Component>> _startBatch;
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Ref<Object>> _destroyBatch;
    int _destroyDepth = 0;
    std::vector<Ref<Object>> _nestedDestroys;
};

} // namespace engine
