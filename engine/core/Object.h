#pragma once
#include <cstdint>

namespace engine {

class Object;

// Shared by an object and every weak reference to it; the object clears it when it dies.
// Main-thread only, so the count is not atomic.
struct LifeBlock {
    Object* object = nullptr;
    uint32_t refs = 0;
};

// Base of everything that lives in a scene and can be weakly referenced.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    LifeBlock* Life() const { return _life; }
    // True from the moment Destroy is called until the object is freed.
    bool IsDestroying() const { return _destroying; }
    // False while no object at all is destroying: then none need be asked, nor its ancestors.
    static bool AnyDestroying() { return s_destroying != 0; }

protected:
    friend class World;
    friend class SceneObject;
    // Sets IsDestroying, and counts it until the object is freed.
    void MarkDestroying() {
        if (!_destroying)
            ++s_destroying;
        _destroying = true;
    }
    // Its destruction has begun: destroying, and dying.
    void SetDying() {
        _dying = true;
        MarkDestroying();
    }
    bool _destroying = false; // set only through MarkDestroying
    // Set once its destruction has begun; a second Destroy or DestroyImmediate is then a no-op.
    bool _dying = false;

private:
    LifeBlock* _life;
    static inline uint32_t s_destroying = 0; // objects alive with _destroying set
};

} // namespace engine
