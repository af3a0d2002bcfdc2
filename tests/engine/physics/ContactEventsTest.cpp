#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/ICollisionListener.h"

namespace {

using engine::Collider2D;
using engine::SceneObject;
using engine::Vector2;

// Records every event its object hears, as "kind:other" ("kind:-" for a null other).
class Recorder : public engine::Component, public engine::ICollisionListener {
public:
    std::vector<std::string> events;
    std::function<void(const std::string&, Collider2D*)> onEvent;

    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(Collider2D* other) override { Note("CollisionEnter", other); }
    void OnCollisionExit2D(Collider2D* other) override { Note("CollisionExit", other); }

private:
    void Note(const std::string& kind, Collider2D* other) {
        events.push_back(kind + ":" + (other ? other->GetSceneObject()->Name() : std::string("-")));
        if (onEvent)
            onEvent(kind, other);
    }
};

using Strings = std::vector<std::string>;

class ContactEventsTest : public PhysicsFixture {
protected:
    static Recorder* Listen(Collider2D* c) { return c->GetSceneObject()->AddComponent<Recorder>(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
};

TEST_F(ContactEventsTest, EnterAndExitOnceEachAcrossFrames) {
    auto* trigger = Box("WaveTrigger", {0, 0}, {1, 10});
    trigger->SetIsTrigger(true);
    auto* player = Circle("Player", {-3, 0}, 0.4f);
    player->GetSceneObject()->SetTag("Player");
    Recorder* onTrigger = Listen(trigger);
    Recorder* onPlayer = Listen(player);

    Steps(3);
    EXPECT_TRUE(onTrigger->events.empty());
    // Walk through the trigger 0.1 per frame: touching from x = -0.9 to 0.9.
    for (int i = 0; i < 60; ++i) {
        player->GetTransform().Translate({0.1f, 0, 0});
        Step();
    }
    EXPECT_EQ(onTrigger->events, (Strings{"TriggerEnter:Player", "TriggerExit:Player"}));
    EXPECT_EQ(onPlayer->events, (Strings{"TriggerEnter:WaveTrigger", "TriggerExit:WaveTrigger"}));
}

// Pairs are found listener by listener in insertion order, which disabling and enabling reshuffles:
// whatever the order, a standing pair enters once and stays, and leaving exits it once.
TEST_F(ContactEventsTest, ACrowdInAnyInsertionOrderEntersOnceAndExitsOnce) {
    std::vector<Recorder*> zones;
    std::vector<Collider2D*> shots;
    for (int i = 0; i < 12; ++i)
        zones.push_back(
            Listen(Box("zone", {2.0f * (i % 4), 2.0f * static_cast<float>(i / 4)}, {1.5f, 1.5f})));
    for (int i = 0; i < 90; ++i)
        shots.push_back(
            Circle("shot", {0.13f * static_cast<float>(i % 60), 0.09f * static_cast<float>(i)}, 0.3f));
    for (size_t i = 0; i < shots.size(); i += 3) { // inserted at other places in the order
        shots[i]->SetEnabled(false);
        shots[i]->SetEnabled(true);
    }
    zones[5]->GetSceneObject()->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    zones[5]->GetSceneObject()->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
    auto heard = [&zones](const std::string& kind) {
        size_t n = 0;
        for (const Recorder* z : zones)
            n += static_cast<size_t>(std::count(z->events.begin(), z->events.end(), kind + ":shot"));
        return n;
    };
    Step();
    const size_t entered = heard("CollisionEnter");
    ASSERT_GT(entered, 40u);
    EXPECT_EQ(Physics().ContactCount(), static_cast<int>(entered));
    Steps(3);
    // Some leave while the rest stay: only theirs exit, and nobody enters again.
    for (size_t i = 0; i < shots.size(); i += 4)
        shots[i]->GetTransform().Translate({100, 0, 0});
    Steps(2);
    const size_t left = heard("CollisionExit");
    EXPECT_GT(left, 5u);
    EXPECT_EQ(heard("CollisionEnter"), entered);
    EXPECT_EQ(Physics().ContactCount(), static_cast<int>(entered - left));
    for (Collider2D* shot : shots)
        shot->GetTransform().Translate({100, 0, 0});
    Step();
    EXPECT_EQ(heard("CollisionEnter"), entered);
    EXPECT_EQ(heard("CollisionExit"), entered);
    EXPECT_EQ(Physics().ContactCount(), 0);
}

// A crowd that touched a lot (its pair lists grew large) and then grows: each listener's search
// may find every collider, and must have room for them all however roomy the pair lists are.
TEST_F(ContactEventsTest, AStackOfListenersThenACrowdOnItAreAllPaired) {
    constexpr int LISTENERS = 40;
    constexpr int CROWD = 400;
    for (int i = 0; i < LISTENERS; ++i)
        Listen(Box("stack", {0.01f * static_cast<float>(i), 0}, {2, 2}));
    Steps(2);
    ASSERT_EQ(Physics().ContactCount(), LISTENERS * (LISTENERS - 1) / 2);
    for (int i = 0; i < CROWD; ++i)
        Circle("crowd", {0.002f * static_cast<float>(i % 20), 0.002f * static_cast<float>(i / 20)}, 0.5f);
    Step();
    EXPECT_EQ(Physics().ContactCount(), LISTENERS * (LISTENERS - 1) / 2 + LISTENERS * CROWD);
}

TEST_F(ContactEventsTest, SolidPairsGetCollisionEventsAndTheMatrixFiltersPairs) {
    auto* a = Box("a", {0, 0}, {1, 1}, 8);
    auto* b = Box("b", {0.5f, 0}, {1, 1}, 8);
    auto* c = Box("c", {-0.6f, 0}, {1, 1}, 9);
    Recorder* ra = Listen(a);
    Recorder* rc = Listen(c);
    Physics().Layers().SetCollision(8, 9, false);
    Steps(2);
    EXPECT_EQ(ra->events, Strings{"CollisionEnter:b"});
    EXPECT_TRUE(rc->events.empty());

    Physics().Layers().SetCollision(8, 9, true);
    b->SetIsTrigger(true); // the a-b contact changes kind
    Step();
    EXPECT_EQ(ra->events,
              (Strings{"CollisionEnter:b", "CollisionExit:b", "TriggerEnter:b", "CollisionEnter:c"}));
    EXPECT_EQ(rc->events, Strings{"CollisionEnter:a"});
}

// Proxies stay inserted across frames; a change made after their insertion must still be seen.
TEST_F(ContactEventsTest, LayerMovesAndLateListenersAreSeenAfterTheNextSync) {
    auto* a = Box("a", {0, 0}, {1, 1}, 8);
    auto* b = Box("b", {0.5f, 0}, {1, 1}, 9);
    Physics().Layers().SetCollision(8, 9, false);
    Steps(2); // both inserted; nobody listens yet
    Recorder* ra = Listen(a);
    Step();
    EXPECT_TRUE(ra->events.empty()); // their layers do not meet
    b->GetSceneObject()->SetLayer(8);
    Step();
    EXPECT_EQ(ra->events, Strings{"CollisionEnter:b"});
    std::vector<Collider2D*> found;
    EXPECT_EQ(a->OverlapCollider(engine::ContactFilter2D::ForMask(1u << 8), found), 1);
    EXPECT_EQ(a->OverlapCollider(engine::ContactFilter2D::ForMask(1u << 9), found), 0);
    // A listener added to the other side while touching hears the exit.
    Recorder* rb = Listen(b);
    Step();
    b->GetTransform().SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_EQ(ra->events, (Strings{"CollisionEnter:b", "CollisionExit:b"}));
    EXPECT_EQ(rb->events, Strings{"CollisionExit:a"});
}

TEST_F(ContactEventsTest, DisablingOrDestroyingWhileTouchingSendsAnExit) {
    auto* zone = Circle("zone", {0, 0}, 1);
    zone->SetIsTrigger(true);
    auto* disabled = Circle("disabled", {0.6f, 0}, 0.2f);
    auto* inactive = Circle("inactive", {-0.6f, 0}, 0.2f);
    auto* destroyed = Circle("destroyed", {0, 0.6f}, 0.2f);
    Recorder* onZone = Listen(zone);
    Recorder* onDisabled = Listen(disabled);
    Recorder* onInactive = Listen(inactive);
    Step();
    ASSERT_EQ(onZone->events.size(), 3u);
    onZone->events.clear();

    disabled->SetEnabled(false);                  // its object's listeners still hear the exit
    inactive->GetSceneObject()->SetActive(false); // an inactive object hears nothing
    SceneObject::DestroyImmediate(destroyed->GetSceneObject());
    Step();
    EXPECT_EQ(onZone->events, (Strings{"TriggerExit:disabled", "TriggerExit:inactive", "TriggerExit:-"}));
    EXPECT_EQ(onDisabled->events, (Strings{"TriggerEnter:zone", "TriggerExit:zone"}));
    EXPECT_EQ(onInactive->events, Strings{"TriggerEnter:zone"});

    Steps(2);
    EXPECT_EQ(onZone->events.size(), 3u);
    disabled->SetEnabled(true);
    Step();
    EXPECT_EQ(onZone->events.back(), "TriggerEnter:disabled");
    EXPECT_EQ(Physics().ContactCount(), 1);
}

TEST_F(ContactEventsTest, DeferredDestroyGivesTheExitWhileTheOtherStillExists) {
    auto* zone = Circle("zone", {0, 0}, 1);
    auto* doomed = Circle("doomed", {0.5f, 0}, 0.2f);
    Recorder* onZone = Listen(zone);
    Strings doomedHeard; // kept outside: the recorder dies with its object
    Listen(doomed)->onEvent = [&](const std::string& kind, Collider2D*) { doomedHeard.push_back(kind); };
    Step();
    SceneObject::Destroy(doomed->GetSceneObject());
    Step();
    EXPECT_EQ(onZone->events, (Strings{"CollisionEnter:doomed", "CollisionExit:doomed"}));
    EXPECT_EQ(doomedHeard, Strings{"CollisionEnter"});
    Steps(2);
    EXPECT_EQ(onZone->events.size(), 2u);
}

TEST_F(ContactEventsTest, DeferredDestroyOfAnAncestorEndsTheContactThatFrame) {
    auto* zone = Circle("zone", {0, 0}, 1);
    Recorder* onZone = Listen(zone);
    SceneObject* ship = Object("ship", {0.5f, 0});
    SceneObject* hull = Object("hull", {0, 0}, 0, ship);
    hull->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    Step();
    SceneObject::Destroy(ship); // its child is freed with it at the frame's end
    Step();
    EXPECT_EQ(onZone->events, (Strings{"CollisionEnter:hull", "CollisionExit:hull"}));
    Steps(2);
    EXPECT_EQ(onZone->events.size(), 2u);
    EXPECT_EQ(Physics().ContactCount(), 0);
}

struct DestroyCase {
    const char* name;
    bool immediate;
    bool destroyerFirst; // whose listeners hear the pair first
};

class HandlerDestroysTest : public ContactEventsTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(HandlerDestroysTest, TheDestroyedObjectHearsNothingMore) {
    const DestroyCase& p = GetParam();
    // Pairs are delivered lower serial first, so creation order decides who hears first.
    Collider2D* first = Circle("first", {0, 0}, 0.5f);
    Collider2D* second = Circle("second", {0.5f, 0}, 0.5f);
    Collider2D* bystander = Circle("bystander", {0.5f, 0.3f}, 0.5f);
    Collider2D* destroyer = p.destroyerFirst ? first : second;
    Collider2D* victim = p.destroyerFirst ? second : first;
    Recorder* onDestroyer = Listen(destroyer);
    Recorder* onVictim = Listen(victim);
    Recorder* onVictimToo = victim->GetSceneObject()->AddComponent<Recorder>();
    Recorder* onBystander = Listen(bystander);
    engine::Ref<SceneObject> victimObject = victim->GetSceneObject();
    onDestroyer->onEvent = [&](const std::string& kind, Collider2D* other) {
        if (kind != "CollisionEnter" || !other || other->GetSceneObject() != victimObject.Get())
            return;
        if (p.immediate) {
            SceneObject::DestroyImmediate(other->GetSceneObject());
        } else {
            SceneObject::Destroy(other->GetSceneObject());
        }
    };
    std::vector<std::string> victimHeard;
    auto note = [&](const std::string& kind, Collider2D*) { victimHeard.push_back(kind); };
    onVictim->onEvent = note;
    onVictimToo->onEvent = note;

    Step();
    EXPECT_EQ(victimObject.Get(), nullptr);
    // The victim hears only what came before its destruction: nothing when the destroyer
    // heard first, the one enter (on both of its listeners) otherwise.
    EXPECT_EQ(victimHeard, p.destroyerFirst ? Strings{} : (Strings{"CollisionEnter", "CollisionEnter"}));
    Steps(3);
    const std::string victimName = victim == first ? "first" : "second";
    const std::string destroyerName = destroyer == first ? "first" : "second";
    EXPECT_EQ(onDestroyer->events,
              (Strings{"CollisionEnter:" + victimName, "CollisionEnter:bystander", "CollisionExit:-"}));
    // The bystander never met the victim alive, so it gets no exit for it either.
    EXPECT_EQ(onBystander->events, Strings{"CollisionEnter:" + destroyerName});
    EXPECT_EQ(Physics().ContactCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlerDestroysTest,
                         ::testing::Values(DestroyCase{"ImmediateFirst", true, true},
                                           DestroyCase{"ImmediateSecond", true, false},
                                           DestroyCase{"DeferredFirst", false, true},
                                           DestroyCase{"DeferredSecond", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, HandlerDestroyingItsOwnObjectStopsItsEvents) {
    auto* self = Circle("self", {0, 0}, 0.5f);
    Circle("x", {0.3f, 0}, 0.5f);
    Circle("y", {-0.3f, 0}, 0.5f);
    Recorder* r1 = Listen(self);
    Recorder* r2 = self->GetSceneObject()->AddComponent<Recorder>();
    int heard = 0;
    r1->onEvent = [&](const std::string&, Collider2D*) {
        ++heard;
        SceneObject::DestroyImmediate(self->GetSceneObject());
    };
    r2->onEvent = [&](const std::string&, Collider2D*) { ++heard; };
    Step();
    EXPECT_EQ(heard, 1);
}

// A query-only collider still finds what it touches, but no query finds it and it has no
// contacts; made findable again, it is found and touches from the next step.
TEST_F(ContactEventsTest, AQueryOnlyColliderAsksButIsNeverFound) {
    auto* shot = Circle("shot", {0, 0}, 0.5f);
    auto* target = Circle("target", {0.3f, 0}, 0.5f);
    Recorder* onTarget = Listen(target);
    shot->SetQueryOnly(true);
    Steps(2);
    std::vector<Collider2D*> found;
    const auto all = engine::ContactFilter2D::ForMask(engine::ContactFilter2D::ALL_LAYERS);
    EXPECT_EQ(shot->OverlapCollider(all, found), 1);
    EXPECT_EQ(found, (std::vector<Collider2D*>{target}));
    EXPECT_EQ(target->OverlapCollider(all, found), 0);
    EXPECT_TRUE(onTarget->events.empty());
    EXPECT_EQ(Physics().ColliderCount(), 1);

    // Disabled and enabled again (a pooled projectile's park and take), it stays out.
    shot->GetSceneObject()->SetActive(false);
    shot->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(Physics().ColliderCount(), 1);

    shot->SetQueryOnly(false);
    Step();
    EXPECT_EQ(target->OverlapCollider(all, found), 1);
    EXPECT_EQ(onTarget->events, Strings{"CollisionEnter:shot"});
}

} // namespace
