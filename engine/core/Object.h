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

protected:
    friend class World;
    friend class SceneObject;
    bool _destroying = false;
    // Set once its destruction has begun; a second Destroy or DestroyImmediate is then a no-op.
    bool _dying = false;

private:
    LifeBlock* _life;
};

} // namespace engine
