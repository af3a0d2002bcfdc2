#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {

constexpr float TOLERANCE = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
    EXPECT_NEAR(actual.z, expected.z, TOLERANCE) << what;
}

// Same rotation, whichever sign the quaternion has.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, TOLERANCE);
}

// Bit for bit, so a zero's sign and a NaN count.
void ExpectSameBits(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.x), std::bit_cast<uint32_t>(expected.x)) << what << " x";
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.y), std::bit_cast<uint32_t>(expected.y)) << what << " y";
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.z), std::bit_cast<uint32_t>(expected.z)) << what << " z";
}

// World to local under t with the whole rotation and division, whatever t is.
Vector3 GeneralWorldToLocal(const Transform& t, Vector3 world) {
    const Vector3 d = t.Rotation().Inverse() * (world - t.Position());
    const Vector3 s = t.LossyScale();
    const auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

class Transforms : public coretest::AppTest {
protected:
    // Parent at (3, -2) turned 30 degrees, scaled (2, 0.5).
    SceneObject* MakeParent() {
        auto* p = SceneObject::Create("Parent");
        p->GetTransform().SetLocal({3, -2, 0}, Quaternion::Euler(0, 0, 30), {2, 0.5f, 1});
        return p;
    }
};

TEST_F(Transforms, ChildWorldPoseUnderARotatedScaledParent) {
    auto* child = SceneObject::Create("Child", MakeParent());
    child->GetTransform().SetLocalPosition({1, 2, 0});
    child->GetTransform().SetLocalEulerAngles({0, 0, 15});
    // Scaled to (2, 1), turned 30 degrees: (2cos30 - sin30, 2sin30 + cos30), then moved.
    const float c = std::cos(30 * DEG_TO_RAD), s = std::sin(30 * DEG_TO_RAD);
    ExpectNear(child->GetTransform().Position(), {3 + 2 * c - s, -2 + 2 * s + c, 0});
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 45, 1e-3);
    ExpectNear(child->GetTransform().LossyScale(), {2, 0.5f, 1});
}

TEST_F(Transforms, WorldAndLocalRoundTrip) {
    auto* parent = MakeParent();
    auto* child = SceneObject::Create("Child", parent);
    Transform& t = child->GetTransform();
    const Vector3 worldPoints[] = {{0, 0, 0}, {5, 7, 0}, {-3.5f, 0.25f, 0}, {100, -40, 2}};
    for (Vector3 world : worldPoints) {
        t.SetPosition(world);
        ExpectNear(t.Position(), world, "set world, read world");
        ExpectNear(parent->GetTransform().TransformPoint(t.LocalPosition()), world, "local back to world");
        ExpectNear(parent->GetTransform().InverseTransformPoint(world), t.LocalPosition(), "world to local");
    }
    Quaternion rot = Quaternion::Euler(0, 0, -70);
    t.SetRotation(rot);
    ExpectSameRotation(t.Rotation(), rot);
    EXPECT_NEAR(t.LocalEulerAngles().z, 260, 1e-3); // -70 - 30, wrapped
}

TEST_F(Transforms, WorldValuesFollowAMovedAncestorAfterBeingRead) {
    auto* root = SceneObject::Create("Root");
    auto* mid = SceneObject::Create("Mid", root);
    auto* leaf = SceneObject::Create("Leaf", mid);
    mid->GetTransform().SetLocalPosition({1, 0, 0});
    leaf->GetTransform().SetLocalPosition({0, 1, 0});
    ExpectNear(leaf->GetTransform().Position(), {1, 1, 0});
    root->GetTransform().SetLocalPosition({10, 0, 0});
    // Only the root was read since; the leaf must still see the move.
    ExpectNear(root->GetTransform().Position(), {10, 0, 0});
    root->GetTransform().SetLocalEulerAngles({0, 0, 90});
    ExpectNear(leaf->GetTransform().Position(), {9, 1, 0});
    ExpectNear(mid->GetTransform().Position(), {10, 1, 0});
    // A root moved while clean, again after its descendants were read, and twice unread.
    const uint32_t version = leaf->GetTransform().WorldVersion();
    root->GetTransform().SetLocalPosition({20, 0, 0});
    ExpectNear(leaf->GetTransform().Position(), {19, 1, 0});
    EXPECT_NE(leaf->GetTransform().WorldVersion(), version);
    root->GetTransform().SetLocalPosition({30, 0, 0});
    root->GetTransform().SetLocalPosition({40, 0, 0});
    ExpectNear(root->GetTransform().Position(), {40, 0, 0});
    ExpectNear(leaf->GetTransform().Position(), {39, 1, 0});
}

TEST_F(Transforms, ChildrenPlacedOnAMovedRootFollowIt) {
    auto* root = SceneObject::Create("Root");
    root->GetTransform().SetLocalEulerAngles({0, 0, 90});
    root->GetTransform().SetLocalScale({2, 2, 1});
    auto* on = SceneObject::Create("On", root);          // exactly on the root, nothing below
    auto* holder = SceneObject::Create("Holder", root);  // exactly on it too, with a child
    auto* below = SceneObject::Create("Below", holder);
    below->GetTransform().SetLocalPosition({0, 1, 0});
    auto* aside = SceneObject::Create("Aside", root);
    aside->GetTransform().SetLocalPosition({1, 0, 0});
    ExpectNear(below->GetTransform().Position(), {-2, 0, 0});

    auto expectPlaced = [&](Vector3 at) {
        ExpectNear(on->GetTransform().Position(), at);
        ExpectSameRotation(on->GetTransform().Rotation(), root->GetTransform().Rotation());
        ExpectNear(on->GetTransform().LossyScale(), {2, 2, 1});
        ExpectNear(below->GetTransform().Position(), at + Vector3{-2, 0, 0});
        ExpectNear(aside->GetTransform().Position(), at + Vector3{0, 2, 0});
    };
    const uint32_t version = on->GetTransform().WorldVersion();
    root->GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_NE(on->GetTransform().WorldVersion(), version);
    expectPlaced({5, 0, 0});
    // Once it holds a child of its own, that child follows as well; and again once it lets go.
    auto* late = SceneObject::Create("Late");
    late->SetParent(on, false);
    late->GetTransform().SetLocalPosition({0, 1, 0});
    root->GetTransform().SetLocalPosition({6, 0, 0});
    expectPlaced({6, 0, 0});
    ExpectNear(late->GetTransform().Position(), {4, 0, 0});
    late->SetParent(nullptr);
    root->GetTransform().SetLocalPosition({7, 0, 0});
    expectPlaced({7, 0, 0});
    ExpectNear(late->GetTransform().Position(), {4, 0, 0});
    // Moved off the root, it is placed from its own values again.
    on->GetTransform().SetLocalPosition({1, 0, 0});
    root->GetTransform().SetLocalPosition({8, 0, 0});
    ExpectNear(on->GetTransform().Position(), {8, 2, 0});
}

// A mover under a turned, scaled parent, as a projectile under its layer: moved while the parent
// is clean it is placed at once, and while the parent waits to be recomputed it waits too. Either
// way it and its children read exactly what a copy placed from scratch reads.
TEST_F(Transforms, AMoverUnderACleanOrMovedParentMatchesOnePlacedFromScratch) {
    struct Case {
        const char* name;
        bool parentMovedFirst; // the parent is dirty when the mover moves
        bool readBetween;      // the mover is read between two moves
    };
    const Case cases[] = {
        {"clean parent", false, false},
        {"clean parent, read between", false, true},
        {"moved parent", true, false},
        {"moved parent, read between", true, true},
    };
    for (const Case& c : cases) {
        SceneObject* parent = MakeParent();
        auto* mover = SceneObject::Create("Mover", parent);
        auto* on = SceneObject::Create("On", mover);
        auto* aside = SceneObject::Create("Aside", mover);
        aside->GetTransform().SetLocalPosition({0.5f, 0, 0});
        (void)on->GetTransform().Position();
        (void)aside->GetTransform().Position();
        if (c.parentMovedFirst)
            parent->GetTransform().SetLocalPosition({-1, 4, 0});
        mover->GetTransform().SetLocalPosition({0.3f, -0.7f, 0.9f});
        if (c.readBetween)
            (void)mover->GetTransform().Position();
        mover->GetTransform().SetLocalPosition({1.25f, 0.75f, 0.9f});

        auto* fresh = SceneObject::Create("Fresh");
        const Transform& placed = parent->GetTransform();
        fresh->GetTransform().SetLocal(placed.LocalPosition(), placed.LocalRotation(), placed.LocalScale());
        auto* freshMover = SceneObject::Create("FreshMover", fresh);
        freshMover->GetTransform().SetLocal({1.25f, 0.75f, 0.9f}, Quaternion::Identity(), {1, 1, 1});
        auto* freshAside = SceneObject::Create("FreshAside", freshMover);
        freshAside->GetTransform().SetLocal({0.5f, 0, 0}, Quaternion::Identity(), {1, 1, 1});

        const Vector3 at = freshMover->GetTransform().Position();
        EXPECT_EQ(mover->GetTransform().Position(), at) << c.name;
        EXPECT_EQ(on->GetTransform().Position(), at) << c.name;
        EXPECT_EQ(aside->GetTransform().Position(), freshAside->GetTransform().Position()) << c.name;
        ExpectSameRotation(on->GetTransform().Rotation(), parent->GetTransform().Rotation());
        ExpectNear(on->GetTransform().LossyScale(), {2, 0.5f, 1}, c.name);
        SceneObject::DestroyImmediate(parent);
        SceneObject::DestroyImmediate(fresh);
    }
}

// A layer or a pool neither turns nor scales: world to local under one skips the rotation and the
// division, and must still give what they give, a zero's sign and a NaN included.
TEST_F(Transforms, WorldToLocalUnderAPlainParentIsTheGeneralOneBitForBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr float NAN_ = std::numeric_limits<float>::quiet_NaN();
    const Vector3 points[] = {{1.5f, -2.25f, 0.9f}, {0, 3, 0.9f},         {-0.0f, -1, 0.9f},
                              {2, -0.0f, 0},        {-0.0f, -0.0f, -0.0f}, {INF, 1, 1},
                              {1, -INF, 1},         {NAN_, 1, 1},          {1e30f, 1e30f, 1e30f},
                              {1e-30f, 1e-30f, 1e-30f}, {-7, 1e-42f, 3}};
    const Vector3 layerPlaces[] = {{0, 0, 0}, {-0.0f, 0, -0.0f}, {2, -1, 0.5f}, {1.5f, -2.25f, 0.9f}};
    for (Vector3 place : layerPlaces) {
        auto* layer = SceneObject::Create("Layer");
        layer->GetTransform().SetLocalPosition(place);
        for (Vector3 world : points)
            ExpectSameBits(layer->GetTransform().InverseTransformPoint(world),
                           GeneralWorldToLocal(layer->GetTransform(), world), "world to local");
        // And a child set there reads back where it was put.
        auto* child = SceneObject::Create("Child", layer);
        child->GetTransform().SetPosition({1.5f, -2.25f, 0.9f});
        ExpectSameBits(child->GetTransform().LocalPosition(),
                       GeneralWorldToLocal(layer->GetTransform(), {1.5f, -2.25f, 0.9f}), "set world");
        SceneObject::DestroyImmediate(layer);
    }
}

struct AxisCase {
    float parentDeg;
    float selfDeg;
};

class Axes : public Transforms, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(Axes, RightAndUpAreTheTurnedXAndYAxes) {
    auto* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalEulerAngles({0, 0, GetParam().parentDeg});
    parent->GetTransform().SetLocalScale({3, 3, 1}); // scale does not stretch the axes
    auto* o = SceneObject::Create("O", parent);
    o->GetTransform().SetLocalEulerAngles({0, 0, GetParam().selfDeg});
    float a = (GetParam().parentDeg + GetParam().selfDeg) * DEG_TO_RAD;
    ExpectNear(o->GetTransform().Right(), {std::cos(a), std::sin(a), 0}, "right");
    ExpectNear(o->GetTransform().Up(), {-std::sin(a), std::cos(a), 0}, "up");
    // Setting an axis turns the object to match it in world space.
    o->GetTransform().SetRight({0, -1, 0});
    ExpectNear(o->GetTransform().Right(), {0, -1, 0}, "set right");
    o->GetTransform().SetUp({-1, 0, 0});
    ExpectNear(o->GetTransform().Up(), {-1, 0, 0}, "set up");
}

INSTANTIATE_TEST_SUITE_P(Angles, Axes,
                         ::testing::Values(AxisCase{0, 0}, AxisCase{0, 90}, AxisCase{0, 180},
                                           AxisCase{0, -45}, AxisCase{90, 45}, AxisCase{-30, 200}));

TEST_F(Transforms, SetParentKeepsOrResetsTheWorldPose) {
    for (bool keep : {true, false}) {
        auto* o = SceneObject::Create(keep ? "Kept" : "Reset");
        o->GetTransform().SetLocal({5, 5, 0}, Quaternion::Euler(0, 0, 10), {1, 1, 1});
        const Vector3 worldBefore = o->GetTransform().Position();
        auto* parent = MakeParent();
        o->SetParent(parent, keep);
        EXPECT_EQ(o->Parent(), parent);
        EXPECT_EQ(parent->Children().back(), o);
        EXPECT_TRUE(World().ActiveScene().Find(keep ? "Kept" : "Reset") == nullptr); // no longer a root
        if (keep) {
            ExpectNear(o->GetTransform().Position(), worldBefore, "kept position");
            EXPECT_NEAR(o->GetTransform().EulerAngles().z, 10, 1e-3);
            ExpectNear(o->GetTransform().LossyScale(), {1, 1, 1}, "kept scale");
        } else {
            ExpectNear(o->GetTransform().LocalPosition(), {5, 5, 0}, "reset keeps local");
            ExpectNear(o->GetTransform().Position(), parent->GetTransform().TransformPoint({5, 5, 0}),
                       "reset");
            EXPECT_NEAR(o->GetTransform().EulerAngles().z, 40, 1e-3);
        }
        // Back to the root keeps the world pose as well.
        const Vector3 underParent = o->GetTransform().Position();
        o->SetParent(nullptr);
        ExpectNear(o->GetTransform().Position(), underParent, "back to root");
        EXPECT_EQ(o->Parent(), nullptr);
    }
}

// Keeping the world pose sets the three local values at once: they are the ones setting the
// scale, the rotation and the position in turn gives, bit for bit.
TEST_F(Transforms, SetParentKeepsTheWorldPoseAsSettingItPieceByPieceWould) {
    struct Case {
        const char* name;
        Vector3 position;
        float degrees;
        Vector3 scale;
        bool plainParent;
    };
    const Case cases[] = {
        {"turned scaled parent", {5, 5, 0}, 10, {1, 1, 1}, false},
        {"turned scaled parent, scaled mover", {-1.5f, 0.25f, 0.9f}, -35, {2, 0.5f, 1}, false},
        {"plain parent", {5, 5, 0.9f}, 10, {1, 1, 1}, true},
        {"plain parent, on a zero", {0, -3, 0}, 0, {1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SceneObject* parent = MakeParent();
        if (c.plainParent)
            parent->GetTransform().SetLocal({2, -1, 0}, Quaternion::Identity(), {1, 1, 1});
        auto* moved = SceneObject::Create("Moved");
        moved->GetTransform().SetLocal(c.position, Quaternion::Euler(0, 0, c.degrees), c.scale);
        moved->SetParent(parent);

        // The same world pose set piece by piece on a twin already under the parent.
        auto* twin = SceneObject::Create("Twin", parent);
        const Vector3 ps = parent->GetTransform().LossyScale();
        twin->GetTransform().SetLocalScale({c.scale.x / ps.x, c.scale.y / ps.y, c.scale.z / ps.z});
        twin->GetTransform().SetRotation(Quaternion::Euler(0, 0, c.degrees));
        twin->GetTransform().SetPosition(c.position);

        const Transform& m = moved->GetTransform();
        const Transform& t = twin->GetTransform();
        ExpectSameBits(m.LocalPosition(), t.LocalPosition(), c.name);
        EXPECT_EQ(m.LocalRotation(), t.LocalRotation()) << c.name;
        ExpectSameBits(m.LocalScale(), t.LocalScale(), c.name);
        ExpectSameBits(m.Position(), t.Position(), c.name);
        SceneObject::DestroyImmediate(parent);
    }
}

TEST_F(Transforms, SetParentRefusesAnOwnDescendant) {
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B", a);
    testsupport::ExpectErrors log({"own descendant"});
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_TRUE(log.HasError({"A"}));
}

TEST(Quaternions, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},  {0, 0, 90},   {0, 0, 359},   {30, 0, 0},
                             {0, 60, 0}, {10, 20, 30}, {45, 300, 120}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(e));
    }
    // Z is applied first, then X, then Y.
    Vector3 v = Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0};
    ExpectNear(v, {0, 0, 1});
}

// Straight back along -x, and just off it, where x + d/|d| all but cancels.
TEST(Quaternions, TurnFromXBringsTheXAxisOntoTheDirection) {
    const Vector2 cases[] = {{1, 0},    {0, 1},        {0, -2},     {3, 4},        {-3, -4},
                             {-1, 0},   {-1, 1e-4f},   {-1, -1e-4f}, {-5, 0.01f}, {1e-3f, -5},
                             {1e-20f, 1e-20f}, {2e30f, -1e30f}, {-1e-40f, 3e-41f}};
    for (Vector2 d : cases) {
        SCOPED_TRACE(testing::Message() << d.x << ", " << d.y);
        const Quaternion q = Quaternion::TurnFromX(d);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-6f);
        const double length = std::hypot(double{d.x}, double{d.y});
        ExpectNear(q * Vector3{1, 0, 0}, {static_cast<float>(d.x / length), static_cast<float>(d.y / length), 0});
    }
}

} // namespace
