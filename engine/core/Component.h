#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class FieldReader;

// Behaviour attached to a scene object. Hooks are called by the world:
// Awake once when the object is first active, OnEnable/OnDisable as it becomes live or not,
// Start before the first Update, then Update and LateUpdate every frame while live.
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject* GetSceneObject() const { return _owner; }
    Transform& GetTransform() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }
    // The type name it was registered under; empty for unregistered types.
    std::string_view RegisteredName() const { return _registeredName; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that keeps these as they are is found idle by its first call and is left out
    // of the frame's walk from then on: a crowd of thousands must not cost a call each.
    virtual void Update() { _idleHooks |= IDLE_UPDATE; }
    virtual void LateUpdate() { _idleHooks |= IDLE_LATE_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A message broadcast by name to a hierarchy.
    virtual void OnMessage(std::string_view /*name*/) {}
    // Reads the fields an object template gives this component.
    virtual void ReadFields(const FieldReader& /*fields*/) {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* _owner = nullptr;
    std::string_view _registeredName;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;         // OnEnable has run and OnDisable has not
    bool _pendingStart = false; // queued for Start
    bool _listed = false;       // started and live: counted by the world
    int _updateIndex = -1;      // slot in the world's update list
    int _lateIndex = -1;        // slot in the world's late-update list
    static constexpr uint8_t IDLE_UPDATE = 1;
    static constexpr uint8_t IDLE_LATE_UPDATE = 2;
    uint8_t _idleHooks = 0;     // the hooks found to be the base's
};

} // namespace engine
