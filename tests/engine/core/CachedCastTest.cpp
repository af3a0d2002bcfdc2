#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {

// Shapes of component classes a cast by type meets: the target first, second (at an offset) or
// absent, and interfaces beside the component base, as pooled objects and roles have.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
struct Recyclable {
    virtual ~Recyclable() = default;
    int parked = 0;
};
struct Plain : Component {};
struct Role : Component {};
struct Enemy : Role {};
struct Listening : Component, Listener {};
struct Pooled : Recyclable, Listener, Role {};

class CachedCasts : public coretest::AppTest {};

// Asked twice over (the first fills the memory, the second reads it), every cast by type gives
// what dynamic_cast gives, and GetComponent what a scan with dynamic_cast finds.
TEST_F(CachedCasts, GiveWhatDynamicCastGives) {
    auto* o = SceneObject::Create("Mixed");
    std::vector<Component*> components = {o->AddComponent<Plain>(), o->AddComponent<Listening>(),
                                          o->AddComponent<Pooled>(), o->AddComponent<Enemy>()};
    for (int round = 0; round < 2; ++round) {
        for (Component* c : components) {
            EXPECT_EQ(CachedCast<Role>(c), dynamic_cast<Role*>(c)) << round;
            EXPECT_EQ(CachedCast<Enemy>(c), dynamic_cast<Enemy*>(c)) << round;
            EXPECT_EQ(CachedCast<Listener>(c), dynamic_cast<Listener*>(c)) << round;
            EXPECT_EQ(CachedCast<Recyclable>(c), dynamic_cast<Recyclable*>(c)) << round;
            EXPECT_EQ(CachedCast<Component>(c), c) << round;
        }
        // From an interface back to the object it is part of, as the pool asks.
        auto* pooled = static_cast<Pooled*>(components[2]);
        Recyclable* recyclable = pooled;
        EXPECT_EQ(CachedCast<Object>(recyclable), dynamic_cast<Object*>(recyclable)) << round;
        EXPECT_EQ(CachedCast<Object>(recyclable), static_cast<Object*>(pooled)) << round;
        EXPECT_EQ(CachedCast<Object>(static_cast<Recyclable*>(nullptr)), nullptr) << round;

        EXPECT_EQ(o->GetComponent<Role>(), components[2]) << round;
        EXPECT_EQ(o->GetComponent<Enemy>(), components[3]) << round;
        EXPECT_EQ(o->GetComponent<Listener>(), dynamic_cast<Listener*>(components[1])) << round;
        std::vector<Listener*> listeners;
        o->GetComponents(listeners);
        EXPECT_EQ(listeners, (std::vector<Listener*>{dynamic_cast<Listener*>(components[1]),
                                                     dynamic_cast<Listener*>(components[2])}))
            << round;
    }
}

} // namespace
