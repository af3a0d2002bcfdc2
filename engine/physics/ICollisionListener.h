#pragma once

namespace engine {

class Collider2D;

// Mixed into a component to hear about the colliders of its object touching others.
// Delivered after the frame's updates. `other` is null in an exit when the other collider has
// been destroyed since; an enter always names a live collider.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    // One side or both are triggers.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // Neither side is a trigger.
    virtual void OnCollisionEnter2D(Collider2D* /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D* /*other*/) {}
};

} // namespace engine
