#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "support/LogCapture.h"
#include "engine/physics/Physics2D.h"

namespace {

using engine::Collider2D;
using engine::ContactFilter2D;
using engine::Physics2D;
using engine::SceneObject;
using engine::Vector2;

std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (Collider2D* c : found)
        names.push_back(c->GetSceneObject()->Name());
    std::sort(names.begin(), names.end());
    return names;
}

using Strings = std::vector<std::string>;

class QueryTest : public PhysicsFixture {
protected:
    float Next() {
        _seed = _seed * 1664525u + 1013904223u;
        return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
    }
    // A deterministic crowd of mixed sizes on layers 10 and 11, turned boxes among them, with a
    // far outlier and a huge box.
    std::vector<Collider2D*> Crowd(int count) {
        std::vector<Collider2D*> all;
        for (int i = 0; i < count; ++i) {
            Vector2 p{Next() * 40 - 20, Next() * 20 - 10};
            if (i % 3 == 0) {
                all.push_back(Circle("c", p, 0.05f + Next() * 0.6f, 10 + i % 2));
            } else if (i % 10 == 1) {
                // Shapes tested from their proxies' shape copies rather than as rounded rectangles.
                SceneObject* o = Object(i % 20 == 1 ? "poly" : "capsule", p, 10 + i % 2);
                if (i % 20 == 1) {
                    auto* poly = o->AddComponent<engine::PolygonCollider2D>();
                    poly->SetPoints({{0, 0}, {0.8f, 0}, {0.4f, 0.2f}, {0.8f, 0.7f}, {0, 0.6f}});
                    all.push_back(poly);
                } else {
                    auto* capsule = o->AddComponent<engine::CapsuleCollider2D>();
                    capsule->SetSize({0.4f, 1.2f});
                    all.push_back(capsule);
                }
                o->GetTransform().SetLocalEulerAngles({0, 0, Next() * 360});
            } else {
                all.push_back(Box("b", p, {0.1f + Next(), 0.1f + Next() * 2}, 10 + i % 2));
                all.back()->GetTransform().SetLocalEulerAngles({0, 0, Next() * 360});
            }
        }
        all.push_back(Box("huge", {0, 0}, {30, 1}, 10));
        all.push_back(Circle("outlier", {900, -700}, 1, 11));
        return all;
    }

private:
    uint32_t _seed = 12345;
};

TEST_F(QueryTest, DefaultLayerNames) {
    EXPECT_EQ(Physics2D::NameToLayer("HitCollider"), 10);
    EXPECT_EQ(Physics2D::NameToLayer("MoveBlocker"), 8);
    EXPECT_EQ(Physics2D::NameToLayer("CameraBlocker"), 9);
    EXPECT_EQ(Physics2D::NameToLayer("Nothing"), -1);
    EXPECT_EQ(Physics2D::GetMask({"HitCollider", "MoveBlocker"}), (1u << 10) | (1u << 8));
}

TEST_F(QueryTest, LayerMaskTriggerAndDepthFilters) {
    Circle("hit", {0, 0}, 0.5f, 10);
    Circle("blocker", {0.2f, 0}, 0.5f, 11);
    Circle("default", {0, 0.2f}, 0.5f, 0);
    Circle("trigger", {-0.2f, 0}, 0.5f, 10)->SetIsTrigger(true);
    Circle("far", {5, 0}, 0.5f, 10);
    Circle("deep", {0, -0.2f}, 0.5f, 10)->GetTransform().SetLocalPosition({0, -0.2f, 1500});

    struct FilterCase {
        const char* name;
        ContactFilter2D filter;
        Strings expected;
    };
    ContactFilter2D depth = ContactFilter2D::ForMask(1u << 10);
    depth.SetDepth(0, 1000);
    const FilterCase cases[] = {
        {"no filter", ContactFilter2D::NoFilter(), {"blocker", "deep", "default", "hit", "trigger"}},
        {"mask 3072", ContactFilter2D::ForMask(3072), {"blocker", "deep", "hit", "trigger"}},
        {"mask 3072 without triggers", ContactFilter2D::ForMask(3072, false), {"blocker", "deep", "hit"}},
        {"named layer",
         ContactFilter2D::ForMask(Physics2D::GetMask({"HitCollider"})),
         {"deep", "hit", "trigger"}},
        {"depth 0-1000", depth, {"hit", "trigger"}},
        {"empty mask", ContactFilter2D::ForMask(0), {}},
    };
    std::vector<Collider2D*> found;
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, c.filter, found),
                  static_cast<int>(c.expected.size()));
        EXPECT_EQ(Names(found), c.expected);
    }
}

TEST_F(QueryTest, ColliderQueryUsesTheCollisionMatrixWithoutAMask) {
    Circle("hit", {0, 0}, 0.5f, 10);
    Circle("blocker", {0, 0}, 0.5f, 11);
    auto* probe = Circle("probe", {0, 0}, 0.5f, 12);
    Physics().Layers().SetCollision(12, 11, false);

    std::vector<Collider2D*> found;
    Physics2D::OverlapCollider(*probe, {}, found);
    EXPECT_EQ(Names(found), Strings{"hit"});
    // An explicit mask wins over the matrix.
    Physics2D::OverlapCollider(*probe, ContactFilter2D::ForMask(1u << 11), found);
    EXPECT_EQ(Names(found), Strings{"blocker"});
}

TEST_F(QueryTest, ResultLimitAndClearedTail) {
    for (int i = 0; i < 8; ++i)
        Circle(("c" + std::to_string(i)).c_str(), {0.01f * i, 0}, 0.5f, 10);
    std::array<Collider2D*, 5> results{};
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, {}, results), 5);
    std::vector<Collider2D*> five(results.begin(), results.end());
    std::sort(five.begin(), five.end());
    EXPECT_EQ(std::unique(five.begin(), five.end()), five.end());
    EXPECT_EQ(std::count(five.begin(), five.end(), nullptr), 0);

    // Fewer than the room: the rest of the buffer is cleared, not left from the last call.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f + 0.07f - 0.001f, 0}, {}, results), 1);
    EXPECT_NE(results[0], nullptr);
    for (size_t i = 1; i < results.size(); ++i)
        EXPECT_EQ(results[i], nullptr);

    std::vector<Collider2D*> all;
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, {}, all), 8);
}

TEST_F(QueryTest, RotatedBoxQuery) {
    Circle("above", {0, 1.5f}, 0.1f);
    Circle("beside", {1.5f, 0}, 0.1f);
    std::vector<Collider2D*> found;
    Physics2D::OverlapBox({0, 0}, {3, 0.2f}, 0, {}, found);
    EXPECT_EQ(Names(found), Strings{"beside"});
    Physics2D::OverlapBox({0, 0}, {3, 0.2f}, 90, {}, found);
    EXPECT_EQ(Names(found), Strings{"above"});
    Physics2D::OverlapBox({0, 0}, {3, 0.2f}, 45, {}, found);
    EXPECT_TRUE(found.empty());
}

TEST_F(QueryTest, DisabledInactiveAndDestroyedCollidersAreNotFound) {
    auto* disabled = Circle("disabled", {0, 0}, 0.5f);
    auto* inactive = Circle("inactive", {0, 0}, 0.5f);
    auto* destroyed = Circle("destroyed", {0, 0}, 0.5f);
    auto* child = Circle("child", {0, 0}, 0.5f);
    SceneObject* parent = Object("parent", {0, 0});
    child->GetSceneObject()->SetParent(parent);
    Circle("kept", {0, 0}, 0.5f);
    std::vector<Collider2D*> found;
    Sync();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, {}, found), 5);

    disabled->SetEnabled(false);
    inactive->GetSceneObject()->SetActive(false);
    SceneObject::DestroyImmediate(destroyed->GetSceneObject());
    parent->SetActive(false);
    Physics2D::OverlapPoint({0, 0}, {}, found);
    EXPECT_EQ(Names(found), Strings{"kept"});
    EXPECT_EQ(Physics().ColliderCount(), 1);

    // Deferred destruction: found until the end of the frame, gone after it.
    SceneObject::Destroy(found[0]->GetSceneObject());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, {}, found), 1);
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, {}, found), 0);

    disabled->SetEnabled(true);
    parent->SetActive(true);
    Physics2D::OverlapPoint({0, 0}, {}, found);
    EXPECT_EQ(Names(found), (Strings{"child", "disabled"}));
    // A disabled collider asks nothing.
    disabled->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCollider(*disabled, {}, found), 0);
}

TEST_F(QueryTest, TargetsAreSeenWhereTheLastSyncFoundThem) {
    auto* target = Circle("target", {0, 0}, 0.5f);
    auto* probe = Circle("probe", {3, 0}, 0.1f);
    Step();
    std::vector<Collider2D*> found;
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, {}, found), 0);
    // The querying collider is taken where it is now.
    probe->GetTransform().SetLocalPosition({0.3f, 0, 0});
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, {}, found), 1);
    // A target moved this frame is seen at its new place after the frame's sync.
    target->GetTransform().SetLocalPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, {}, found), 1);
    Step();
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, {}, found), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}, {}, found), 1);
}

TEST_F(QueryTest, CachedShapesFollowEveryChange) {
    auto* target = Circle("target", {0, 0}, 0.5f);
    SceneObject* holder = Object("holder", {3, 0});
    auto* probe = Object("probe", {0, 0}, 0, holder)->AddComponent<engine::CircleCollider2D>();
    probe->SetRadius(0.1f);
    Step();
    std::vector<Collider2D*> found;
    ContactFilter2D solidOnly;
    solidOnly.UseTriggers = false;
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, solidOnly, found), 0);
    // Only the parent moves; the probe's own transform is untouched.
    holder->GetTransform().SetLocalPosition({0.5f, 0, 0});
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, solidOnly, found), 1);
    holder->GetTransform().SetLocalPosition({1.0f, 0, 0});
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, solidOnly, found), 0);
    // Same placement, new size.
    probe->SetRadius(0.6f);
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, solidOnly, found), 1);
    // A registered collider's trigger flag counts at once, before the next sync.
    target->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, solidOnly, found), 0);
    target->SetIsTrigger(false);
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, solidOnly, found), 1);
    // Others are a snapshot of the sync, even a target that asked a query itself since: it is
    // neither half moved (old bounds, new shape) nor lost until the next sync.
    target->GetTransform().SetLocalPosition({-5, 0, 0});
    target->OverlapCollider(solidOnly, found);
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, solidOnly, found), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 0}, {}, found), 0);
    Step();
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, solidOnly, found), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 0}, {}, found), 1);
}

// Through the query's own refresh and through the sync: a circle placed at a non-finite point is
// inserted as nothing, and as a circle again once it is back.
TEST_F(QueryTest, ACircleAtANonFinitePlaceIsInsertedAsNothingUntilItComesBack) {
    auto* target = Circle("target", {0, 0}, 0.5f);
    Step();
    std::vector<Collider2D*> found;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, {}, found), 1);
    for (bool ownQuery : {true, false}) {
        SCOPED_TRACE(ownQuery ? "refreshed by its own query" : "refreshed by the sync");
        target->GetTransform().SetLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
        if (ownQuery)
            target->OverlapCollider({}, found);
        Step();
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, {}, found), 0);
        EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1000, 1000}, 0, {}, found), 0);
        target->GetTransform().SetLocalPosition({2, 0, 0});
        if (ownQuery)
            target->OverlapCollider({}, found);
        Step();
        EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0}, {}, found), 1);
        EXPECT_EQ(Physics2D::OverlapPoint({2.6f, 0}, {}, found), 0);
    }
}

// Once a mask has been asked often enough for its own grid, that grid holds copies of the
// targets: they follow a turn that keeps the bounds, and a trigger flag at once.
TEST_F(QueryTest, AMaskGridFollowsTurnsWithinTheBoundsAndTriggerFlags) {
    auto* bar = Box("bar", {0, 0}, {2, 0.2f}, 10);
    bar->GetTransform().SetLocalEulerAngles({0, 0, 30});
    for (int i = 0; i < 20; ++i)
        Circle("filler", {10.0f + i, 5}, 0.3f, 10);
    Step();
    const ContactFilter2D filter = ContactFilter2D::ForMask(1u << 10, false);
    std::vector<Collider2D*> found;
    const Vector2 upperEnd{0.8f, 0.46f}; // on the bar at +30 degrees; at -30 its mirror is
    auto hits = [&](Vector2 p) { return Physics2D::OverlapCircle(p, 0.05f, filter, found); };
    auto askOften = [&] {
        for (int i = 0; i < 12; ++i)
            hits({20, 20});
    };
    askOften();
    EXPECT_EQ(hits(upperEnd), 1);
    EXPECT_EQ(hits({upperEnd.x, -upperEnd.y}), 0);
    // The mirrored turn has the same bounds.
    bar->GetTransform().SetLocalEulerAngles({0, 0, -30});
    Step();
    askOften();
    EXPECT_EQ(hits(upperEnd), 0);
    EXPECT_EQ(hits({upperEnd.x, -upperEnd.y}), 1);
    bar->SetIsTrigger(true);
    EXPECT_EQ(hits({upperEnd.x, -upperEnd.y}), 0);
    askOften();
    EXPECT_EQ(hits({upperEnd.x, -upperEnd.y}), 0);
    bar->SetIsTrigger(false);
    askOften();
    EXPECT_EQ(hits({upperEnd.x, -upperEnd.y}), 1);
}

TEST_F(QueryTest, OverlapColliderExcludesOnlyItself) {
    SceneObject* o = Object("pair", {0, 0});
    auto* a = o->AddComponent<engine::CircleCollider2D>();
    auto* b = o->AddComponent<engine::BoxCollider2D>();
    std::vector<Collider2D*> found;
    Physics2D::OverlapCollider(*a, {}, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], b);
}

TEST_F(QueryTest, ManyMoversMatchBruteForce) {
    std::vector<Collider2D*> all = Crowd(400);
    auto next = [this] { return Next(); };
    Step();

    std::vector<Collider2D*> found;
    for (int q = 0; q < 200; ++q) {
        Vector2 p{next() * 44 - 22, next() * 24 - 12};
        // Small ones, a projectile's size, read one cell of the grid (near a target, to meet
        // some); large ones walk several.
        float r = 0.05f + next() * 2;
        if (q % 2) {
            r = 0.01f + next() * 0.3f;
            p = all[static_cast<size_t>(next() * 400)]->GetBounds().Center() +
                Vector2{next() - 0.5f, next() - 0.5f};
        }
        Physics2D::OverlapCircle(p, r, ContactFilter2D::ForMask(3072), found);
        engine::ColliderShape probe;
        probe.SetCircle(p, r);
        std::vector<Collider2D*> expected;
        for (Collider2D* c : all)
            if (probe.Overlaps(c->WorldShape()))
                expected.push_back(c);
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(found, expected) << "query " << q;
    }
    // The order is layer, then the set's, whether the mask's grid exists yet or the layers are
    // scanned (the first queries after a change).
    all[0]->GetTransform().SetLocalPosition({0.25f, 0, 0});
    Step();
    std::vector<Collider2D*> scanned, gridded;
    Physics2D::OverlapCircle({0, 0}, 8, ContactFilter2D::ForMask(3072), scanned);
    for (int q = 0; q < 10; ++q)
        Physics2D::OverlapCircle({0, 0}, 8, ContactFilter2D::ForMask(3072), gridded);
    ASSERT_GT(scanned.size(), 20u);
    EXPECT_EQ(scanned, gridded);
    for (size_t i = 1; i < scanned.size(); ++i)
        EXPECT_LE(scanned[i - 1]->Layer(), scanned[i]->Layer());
}

// A crowd's projectiles come and go by the hundred a frame, between queries and syncs: the sets
// take them in and out in place. Every answer matches the live colliders, with the world's state
// checked after each change.
TEST_F(QueryTest, CollidersComingAndGoingBetweenQueriesMatchBruteForce) {
    std::vector<Collider2D*> all = Crowd(300);
    Step();
    std::vector<Collider2D*> found;
    for (int round = 0; round < 40; ++round) {
        // Some leave, some come back, some are destroyed and replaced; a query may come between.
        for (int k = 0; k < 25; ++k) {
            const size_t i = static_cast<size_t>(Next() * static_cast<float>(all.size() - 1));
            SceneObject* o = all[i]->GetSceneObject();
            if (Next() < 0.15f) {
                SceneObject::DestroyImmediate(o);
                all[i] = Circle("again", {Next() * 40 - 20, Next() * 20 - 10}, 0.3f, 10 + static_cast<int>(i) % 2);
            } else {
                o->SetActive(!o->ActiveSelf());
            }
            if (k % 8 == 0)
                Physics2D::OverlapCircle({0, 0}, 0.1f, ContactFilter2D::ForMask(3072), found);
            ExpectValid("after a change");
        }
        if (round % 3 == 0)
            Sync();
        const Vector2 p{Next() * 40 - 20, Next() * 20 - 10};
        const float r = 0.5f + Next() * 4;
        Physics2D::OverlapCircle(p, r, ContactFilter2D::ForMask(3072), found);
        engine::ColliderShape probe;
        probe.SetCircle(p, r);
        std::vector<Collider2D*> expected;
        for (Collider2D* c : all)
            if (c->IsActiveAndEnabled() && probe.Overlaps(c->WorldShape()))
                expected.push_back(c);
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(found, expected) << "round " << round;
        Step();
    }
}

TEST_F(QueryTest, BatchedQueriesAnswerAsSingleOnes) {
    std::vector<Collider2D*> targets = Crowd(300);
    for (size_t i = 0; i < targets.size(); i += 17)
        targets[i]->SetIsTrigger(true);
    for (size_t i = 3; i < targets.size(); i += 23) {
        engine::Transform& t = targets[i]->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + engine::Vector3{0, 0, 5});
    }
    // Shots near the targets, some on a searched layer (they must not find themselves), a wide
    // box, one inactive, one disabled, and a null.
    std::vector<Collider2D*> askers;
    for (int i = 0; i < 150; ++i) {
        const Vector2 p =
            targets[static_cast<size_t>(i * 2)]->GetBounds().Center() + Vector2{Next() - 0.5f, Next() - 0.5f};
        // Now and then one too large to read a single cell of the grid, amid the small ones.
        const float radius = i % 40 == 5 ? 7.0f : 0.05f + Next() * 0.2f; // the outlier makes cells wide
        askers.push_back(Circle("shot", p, radius, i % 7 == 0 ? 10 : 12));
    }
    askers.push_back(Box("wide shot", {1, 1}, {0.3f, 2.5f}, 12));
    askers.push_back(nullptr);
    askers.push_back(Circle("inactive", {0, 0}, 0.5f, 12));
    askers.back()->GetSceneObject()->SetActive(false);
    askers.push_back(Circle("disabled", {0, 0}, 0.5f, 12));
    askers.back()->SetEnabled(false);
    Step();
    // Moved after the sync, as a pool moves its shots and then asks.
    for (Collider2D* c : askers)
        if (c)
            c->GetTransform().Translate({0.05f, -0.03f, 0});

    ContactFilter2D depth = ContactFilter2D::ForMask(3072);
    depth.SetDepth(-1, 1);
    const ContactFilter2D filters[] = {ContactFilter2D::ForMask(3072, false), ContactFilter2D::ForMask(3072),
                                       ContactFilter2D::NoFilter(), depth};
    Collider2D* const stale = targets[0]; // what a slot holds before: every slot is written
    for (const ContactFilter2D& filter : filters) {
        for (size_t per : {size_t{2}, size_t{8}, size_t{12}}) {
            std::vector<Collider2D*> results(askers.size() * per, stale);
            std::vector<int> counts(askers.size(), -1);
            const int total = Physics2D::OverlapColliders(askers, filter, results, per, counts);
            int sum = 0;
            for (size_t i = 0; i < askers.size(); ++i) {
                std::vector<Collider2D*> single(per, stale);
                const int n =
                    askers[i] ? Physics().OverlapCollider(*askers[i], filter, std::span<Collider2D*>(single))
                              : 0;
                if (!askers[i])
                    std::fill(single.begin(), single.end(), nullptr);
                ASSERT_EQ(counts[i], n) << "asker " << i;
                const auto slots = results.begin() + static_cast<std::ptrdiff_t>(i * per);
                ASSERT_EQ(std::vector<Collider2D*>(slots, slots + static_cast<std::ptrdiff_t>(per)), single)
                    << "asker " << i;
                sum += n;
            }
            EXPECT_EQ(total, sum);
            EXPECT_GT(sum, 40);
        }
    }

    // In steps, as a pool adds each shot during its own walk: the same answers, and a dropped
    // slot (one that finds something) finds nothing.
    {
        constexpr size_t per = 8;
        const ContactFilter2D filter = ContactFilter2D::ForMask(3072);
        std::vector<Collider2D*> whole(askers.size() * per), steps(askers.size() * per, stale);
        std::vector<int> wholeCounts(askers.size()), stepCounts(askers.size(), -1);
        Physics2D::OverlapColliders(askers, filter, whole, per, wholeCounts);
        const size_t dropped = static_cast<size_t>(
            std::max_element(wholeCounts.begin(), wholeCounts.end()) - wholeCounts.begin());
        ASSERT_GT(wholeCounts[dropped], 0);
        Physics().BeginBatch(filter);
        for (Collider2D* c : askers)
            Physics().AddToBatch(c);
        Physics().DropFromBatch(dropped);
        Physics().AnswerBatch(steps, per, stepCounts);
        std::fill_n(whole.begin() + static_cast<std::ptrdiff_t>(dropped * per), per, nullptr);
        wholeCounts[dropped] = 0;
        EXPECT_EQ(steps, whole);
        EXPECT_EQ(stepCounts, wholeCounts);
    }

    // Only as many colliders as both spans have room for are asked; without slots, none.
    std::vector<Collider2D*> results(askers.size() * 2, stale);
    std::vector<int> counts(3, -1);
    Physics().OverlapColliders(askers, {}, std::span(results).first(5), 2, counts);
    EXPECT_EQ(counts[2], -1);
    EXPECT_EQ(results[4], stale);
    EXPECT_NE(counts[1], -1);
    counts.assign(askers.size(), -1);
    EXPECT_EQ(Physics().OverlapColliders(askers, {}, results, 0, counts), 0);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 0), static_cast<std::ptrdiff_t>(askers.size()));
}

// Every query type through every search path: each layer's set scanned, each searched in its own
// grid, the mask's own index (with the batched cell search), and as the thresholds pick. All give
// the same hits in the same order, and a batch gives what its colliders' single queries give.
TEST_F(QueryTest, EveryQueryPathGivesTheSameAnswers) {
    using engine::detail::tuning::QueryPath;
    std::vector<Collider2D*> targets = Crowd(300);
    for (size_t i = 0; i < targets.size(); i += 13)
        targets[i]->SetIsTrigger(true);
    std::vector<Collider2D*> askers;
    for (int i = 0; i < 80; ++i) {
        const Vector2 p =
            targets[static_cast<size_t>(i * 3)]->GetBounds().Center() + Vector2{Next() - 0.5f, Next() - 0.5f};
        const float radius = i % 25 == 4 ? 6.0f : 0.05f + Next() * 0.3f; // now and then one wider than a cell
        askers.push_back(Circle("shot", p, radius, i % 6 == 0 ? 10 : 12));
    }
    askers.push_back(Box("wide shot", {1, 1}, {0.3f, 2.5f}, 12));
    askers.push_back(nullptr);
    Step();

    struct FilterCase {
        const char* name;
        ContactFilter2D filter;
    };
    ContactFilter2D depth = ContactFilter2D::ForMask(3072);
    depth.SetDepth(-1, 1);
    const FilterCase filters[] = {{"solid targets", ContactFilter2D::ForMask(3072, false)},
                                  {"the collision matrix", ContactFilter2D::NoFilter()},
                                  {"a depth range", depth}};
    // Every answer of every query type, in order; for a batch, also its colliders' single answers.
    auto answers = [&](const ContactFilter2D& filter) {
        std::vector<std::vector<Collider2D*>> all;
        std::vector<Collider2D*> found;
        uint32_t seed = 7;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int q = 0; q < 40; ++q) {
            const Vector2 p{next() * 40 - 20, next() * 20 - 10};
            Physics2D::OverlapCircle(p, q % 4 == 0 ? 3.0f : 0.2f, filter, found);
            all.push_back(found);
            Physics2D::OverlapBox(p, {1.5f, 0.4f}, 17.0f * static_cast<float>(q), filter, found);
            all.push_back(found);
            Physics2D::OverlapPoint(p, filter, found);
            all.push_back(found);
        }
        for (Collider2D* a : askers) {
            if (!a)
                continue;
            a->OverlapCollider(filter, found);
            all.push_back(found);
        }
        for (size_t per : {size_t{1}, size_t{3}, size_t{8}, size_t{11}}) {
            std::vector<Collider2D*> batched(askers.size() * per, targets[0]);
            std::vector<int> counts(askers.size(), -1);
            Physics2D::OverlapColliders(askers, filter, batched, per, counts);
            std::vector<Collider2D*> singles(askers.size() * per, nullptr);
            for (size_t i = 0; i < askers.size(); ++i)
                if (askers[i])
                    Physics2D::OverlapCollider(*askers[i], filter, std::span(singles).subspan(i * per, per));
            EXPECT_EQ(batched, singles) << per << " slots each";
            all.push_back(batched);
        }
        return all;
    };
    for (const FilterCase& c : filters) {
        SCOPED_TRACE(c.name);
        engine::detail::tuning::forcedQueryPath = QueryPath::Auto;
        const auto expected = answers(c.filter);
        size_t hits = 0;
        for (const auto& a : expected)
            hits += static_cast<size_t>(std::count_if(a.begin(), a.end(), [](Collider2D* h) { return h; }));
        EXPECT_GT(hits, 200u);
        for (QueryPath path : {QueryPath::Scan, QueryPath::LayerGrid, QueryPath::MaskIndex}) {
            SCOPED_TRACE(path == QueryPath::Scan ? "scan" : path == QueryPath::LayerGrid ? "layer grids" : "mask index");
            engine::detail::tuning::forcedQueryPath = path;
            const auto got = answers(c.filter);
            ASSERT_EQ(got.size(), expected.size());
            for (size_t k = 0; k < got.size(); ++k)
                ASSERT_EQ(got[k], expected[k]) << "answer " << k;
            Step(); // the sync and contact pass through the same path
        }
    }
}

// A batch writes each collider's answer into its own slots and nowhere else: not past the
// results it was given, whatever their number of slots, nor where a short span leaves colliders
// unasked.
TEST_F(QueryTest, ABatchWritesOnlyItsSlots) {
    std::vector<Collider2D*> targets = Crowd(200);
    std::vector<Collider2D*> askers;
    for (int i = 0; i < 40; ++i)
        askers.push_back(Circle("shot", targets[static_cast<size_t>(i * 4)]->GetBounds().Center(), 0.3f, 12));
    Step();
    Collider2D* const canary = targets[1];
    const ContactFilter2D filter = ContactFilter2D::ForMask(3072);
    for (size_t per = 1; per <= 9; ++per) {
        for (size_t asked : {askers.size(), size_t{3}, size_t{1}}) {
            SCOPED_TRACE(std::to_string(per) + " slots for " + std::to_string(asked) + " colliders");
            // Room for `asked` colliders and part of one more, then canaries.
            const size_t room = asked * per + per / 2;
            std::vector<Collider2D*> results(askers.size() * per + 16, canary);
            std::vector<int> counts(askers.size(), -1);
            const int total = Physics2D::OverlapColliders(askers, filter, std::span(results).first(room), per, counts);
            int sum = 0;
            for (size_t i = 0; i < asked; ++i)
                sum += counts[i];
            EXPECT_EQ(total, sum);
            EXPECT_GT(sum, 0);
            for (size_t k = asked * per; k < results.size(); ++k)
                ASSERT_EQ(results[k], canary) << "slot " << k;
            for (size_t i = asked; i < askers.size(); ++i)
                ASSERT_EQ(counts[i], -1) << "collider " << i;
        }
    }
}

TEST_F(QueryTest, LayerSettings) {
    testsupport::ExpectErrors expect({"physics2d."});
    Start({{"physics2d.layers", R"({"Projectile": 12, "Wall": 40})"},
           {"physics2d.ignoredCollisions",
            R"([["Projectile", "Projectile"], [12, "HitCollider"], ["Nope", 3]])"}});
    const engine::PhysicsLayers& layers = Physics().Layers();
    EXPECT_EQ(layers.NameToLayer("Projectile"), 12);
    EXPECT_EQ(layers.NameToLayer("HitCollider"), 10);
    EXPECT_FALSE(layers.Collides(12, 12));
    EXPECT_FALSE(layers.Collides(10, 12));
    EXPECT_TRUE(layers.Collides(12, 11));
    EXPECT_TRUE(layers.Collides(3, 3));
    ASSERT_EQ(expect.Errors(), 2u);
    EXPECT_TRUE(expect.HasError({"physics2d.layers", "\"Wall\""}));
    EXPECT_TRUE(expect.HasError({"physics2d.ignoredCollisions", "entry 2"}));
}

} // namespace
