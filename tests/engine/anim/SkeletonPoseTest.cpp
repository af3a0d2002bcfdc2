/*
 * Poses the fixture skeleton and checks the numbers at each stage up to drawing. Bone placement is
 * tested through moved, turned and mirrored parents, timelines by direct sampling, and animation
 * by stepping a SkeletonAnimationState frame by frame and applying it to a Skeleton. Skin and
 * attachment switches are checked on the slots themselves. For drawing, a sink records the
 * triangles that SkeletonRenderer sends, so that positions, tints and order can be read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonFixture.h"
#include "engine/anim/SkeletonRenderer.h"

using namespace engine;

namespace {

// The scales, x and y belong to the skeleton, rootRotation to its root bone; body, arm and
// armRotation are the expected world values, angles in degrees. The skeleton's scale acts after
// the root's turn. In MirroredAndTurned the root's 90 degrees put the body at (0, 1) and the arm
// at (-2, 1) facing 180; mirroring X then gives (0, 1), (2, 1) and 0.
struct WorldCase {
    const char* name;
    float scaleX, scaleY, x, y, rootRotation;
    Vector2 body, arm;
    float armRotation;
};

class SkeletonWorld : public ::testing::TestWithParam<WorldCase> {};

TEST_P(SkeletonWorld, BonesFollowRotatedAndMirroredParents) {
    const WorldCase& c = GetParam();
    Skeleton skeleton(LoadFixture());
    skeleton.ScaleX = c.scaleX;
    skeleton.ScaleY = c.scaleY;
    skeleton.X = c.x;
    skeleton.Y = c.y;
    skeleton.FindBone("root")->Rotation = c.rootRotation;
    // World values are worked out here from the local ones, so the changes above have to come
    // first.
    skeleton.UpdateWorldTransform();
    const SkeletonBone& body = *skeleton.FindBone("body");
    const SkeletonBone& arm = *skeleton.FindBone("arm");
    EXPECT_NEAR(body.WorldX, c.body.x, 1e-5f);
    EXPECT_NEAR(body.WorldY, c.body.y, 1e-5f);
    EXPECT_NEAR(arm.WorldX, c.arm.x, 1e-5f);
    EXPECT_NEAR(arm.WorldY, c.arm.y, 1e-5f);
    // Full turns are taken out, so 270 and -90 count as the same direction.
    float turn = std::remainder(arm.WorldRotation() - c.armRotation, 360.0f);
    EXPECT_NEAR(turn, 0, 1e-3f);
    // A point one unit along the arm lies at its tip.
    Vector2 tip = arm.LocalToWorld({1, 0});
    // This checks the whole local-to-world mapping and not just the bone's origin: at 90 degrees,
    // for example, the tip must lie at the arm's position plus (0, 1).
    float r = c.armRotation * DEG_TO_RAD;
    EXPECT_NEAR(tip.x, c.arm.x + std::cos(r), 1e-5f);
    EXPECT_NEAR(tip.y, c.arm.y + std::sin(r), 1e-5f);
}

// body: x 1, turned 90; arm: x 2 along the body.
INSTANTIATE_TEST_SUITE_P(Cases, SkeletonWorld,
                         ::testing::Values(WorldCase{"Setup", 1, 1, 0, 0, 0, {1, 0}, {1, 2}, 90},
                                           WorldCase{"Moved", 1, 1, 5, -1, 0, {6, -1}, {6, 1}, 90},
                                           WorldCase{"RootTurned", 1, 1, 0, 0, 90, {0, 1}, {-2, 1}, 180},
                                           WorldCase{"MirroredX", -1, 1, 0, 0, 0, {-1, 0}, {-1, 2}, 90},
                                           WorldCase{"MirroredAndTurned", -1, 1, 0, 0, 90, {0, 1}, {2, 1}, 0},
                                           WorldCase{"MirroredY", 1, -1, 0, 0, 0, {1, 0}, {1, -2}, -90}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SampleCase {
    const char* animation;
    float time;
    float low, high; // expected rotation offset range
};

TEST(SkeletonTimeline, SamplesLinearSteppedAndBezierKeys) {
    auto data = LoadFixture();
    // "turn" is a straight line to 90 over 1 s, so 0.25 s gives 22.5, and past the last key the
    // value stays at 90. "step" holds 0 until 0.5 s and then jumps to 40. From there to 80 at 1 s
    // it is curved: a straight line would give 48 at 0.6 s and 72 at 0.9 s, and the ranges ask for
    // less than the first and more than the second.
    const SampleCase cases[] = {
        {"turn", 0, 0, 0},       {"turn", 0.25f, 22.5f, 22.5f},
        {"turn", 1, 90, 90},     {"turn", 3, 90, 90},
        {"step", 0.2f, 0, 0},    {"step", 0.499f, 0, 0},
        {"step", 0.5f, 40, 40},  {"step", 0.6f, 40.1f, 47.9f},
        {"step", 0.75f, 60, 60}, {"step", 0.9f, 72.1f, 79.9f},
        {"step", 1, 80, 80},
    };
    for (const SampleCase& c : cases) {
        const SkeletonAnimationData* a = data->FindAnimation(c.animation);
        ASSERT_NE(a, nullptr);
        // A rotation timeline carries its angle in x of the sampled value.
        float v = a->BoneTimelines.at(0).Sample(c.time).x;
        EXPECT_GE(v, c.low - 1e-3f) << c.animation << " at " << c.time;
        EXPECT_LE(v, c.high + 1e-3f) << c.animation << " at " << c.time;
    }
}

TEST(SkeletonTimeline, ApplyAddsToTheSetupPose) {
    auto data = LoadFixture();
    Skeleton skeleton(data);
    SkeletonAnimationState state(data);
    state.SetAnimation(0, "turn", false);
    for (int i = 0; i < 30; ++i)
        state.Update(FRAME);
    state.Apply(skeleton);
    // The key values are offsets from the setup pose. The body is set up at 90 degrees, and
    // halfway through "turn" 45 are added.
    EXPECT_NEAR(skeleton.FindBone("body")->Rotation, 90 + 45, 1e-2f);
}

TEST(SkeletonSlots, AttachmentAndColourTimelinesThenSetupPose) {
    auto data = LoadFixture();
    Skeleton skeleton(data);
    SkeletonAnimationState state(data);
    // The reference is taken once and read again after each change, which works because slots are
    // updated in place.
    const SkeletonSlot& eye = *skeleton.FindSlot("eye");
    state.SetAnimation(0, "blink", false);
    for (int i = 0; i < 15; ++i)
        state.Update(FRAME);
    state.Apply(skeleton);
    EXPECT_EQ(eye.Attachment->Name, "open");
    // The alpha falls evenly: 0.75 after 15 frames, and 0.25 after 30 more.
    EXPECT_NEAR(eye.Tint.a, 0.75f, 1e-3f);
    for (int i = 0; i < 30; ++i)
        state.Update(FRAME);
    state.Apply(skeleton);
    EXPECT_EQ(eye.Attachment->Name, "closed");
    EXPECT_NEAR(eye.Tint.a, 0.25f, 1e-3f);
    // Undoes both kinds of slot change at once, the switched attachment and the tint.
    skeleton.SetToSetupPose();
    EXPECT_EQ(eye.Attachment->Name, "open");
    EXPECT_EQ(eye.Tint, Color::White());
}

TEST(SkeletonSkins, SwitchingSkinSwapsAttachmentsOfTheSameName) {
    Skeleton skeleton(LoadFixture());
    const SkeletonSlot& body = *skeleton.FindSlot("body");
    const SkeletonSlot& eye = *skeleton.FindSlot("eye");
    EXPECT_EQ(body.Attachment->Type, EnumSkeletonAttachment::Rect);
    // The slot keeps asking for the attachment name "body"; the skin decides which shape that name
    // stands for, so the rectangle turns into a polygon.
    ASSERT_TRUE(skeleton.SetSkin("Damaged"));
    EXPECT_EQ(body.Attachment->Type, EnumSkeletonAttachment::Polygon);
    EXPECT_EQ(eye.Attachment->Name, "open"); // not in the skin: the default one stays
    EXPECT_FALSE(skeleton.SetSkin("Missing"));
    // A refused skin name leaves the current skin in place.
    EXPECT_EQ(skeleton.Skin()->Name(), "Damaged");
    ASSERT_TRUE(skeleton.SetSkin(""));
    EXPECT_EQ(body.Attachment->Type, EnumSkeletonAttachment::Rect);
    // A manual switch, as a face change does, and a refusal of unknown names.
    EXPECT_TRUE(skeleton.SetAttachment("eye", "closed"));
    EXPECT_EQ(eye.Attachment->Name, "closed");
    // This fails because the slot has no such attachment, the next call because there is no such
    // slot.
    EXPECT_FALSE(skeleton.SetAttachment("eye", "winking"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "closed"));
    EXPECT_TRUE(skeleton.SetAttachment("eye", ""));
    EXPECT_EQ(eye.Attachment, nullptr);
}

// Stands in for a real drawing target and keeps what it is sent. Pictures are ignored, so only
// triangle batches are counted.
class RecordingSink : public SkeletonDrawSink {
public:
    struct Batch {
        std::vector<SkeletonVertex> vertices;
        std::vector<uint16_t> indices;
        int sortingOrder;
    };
    std::vector<Batch> batches;
    void DrawTriangles(const SkeletonVertex* v, int vc, const uint16_t* i, int ic,
                       const SkeletonDrawOrder& o) override {
        // Copies the arrays, because the caller owns them and may fill them again for a later
        // draw. Each inner brace pair holds two pointers and so builds a vector from that range.
        batches.push_back({{v, v + vc}, {i, i + ic}, o.SortingOrder});
    }
    void DrawPicture(const std::string&, const Vector2[4], Color, const SkeletonDrawOrder&) override {}
};

TEST(SkeletonDrawing, ShapesArriveAsOneTintedBatchInBoneSpace) {
    Skeleton skeleton(LoadFixture());
    skeleton.SetColor({1, 0.5f, 0.5f, 0.5f});
    RecordingSink sink;
    std::vector<SkeletonVertex> vertices;
    std::vector<uint16_t> indices;
    SkeletonDrawOrder order;
    order.SortingOrder = 7;
    SkeletonAffine world{1, 0, 0, 1, 10, 0}; // the object 10 units to the right
    // The two vectors are the test's own working buffers; the checks read the copies in the sink.
    SkeletonRenderer::DrawSkeleton(skeleton, world, order, sink, vertices, indices);
    // Body and eye are separate slots but arrive together in one call.
    ASSERT_EQ(sink.batches.size(), 1u);
    const auto& b = sink.batches[0];
    EXPECT_EQ(b.sortingOrder, 7);
    ASSERT_EQ(b.indices.size() % 3, 0u);
    // Indices refer to this batch's own vertices, so each one must be below their count.
    for (uint16_t i : b.indices)
        ASSERT_LT(i, b.vertices.size());
    // The body rect (2 x 1) comes first, turned 90 degrees at (1, 0), red times the tint.
    for (int i = 0; i < 4; ++i) {
        const SkeletonVertex& v = b.vertices[static_cast<size_t>(i)];
        // The centre lies at 10 from the object plus 1 from the bone, so 11. Turned by 90 degrees,
        // the 2 x 1 rectangle reaches 0.5 to each side in X and 1 in Y. fabs leaves the order of
        // the corners open.
        EXPECT_NEAR(std::fabs(v.Position.x - 11), 0.5f, 1e-4f);
        EXPECT_NEAR(std::fabs(v.Position.y), 1, 1e-4f);
        // Red (1, 0, 0, 1) times the skeleton's colour (1, 0.5, 0.5, 0.5) is (1, 0, 0, 0.5).
        EXPECT_EQ(v.Tint, (Color{1, 0, 0, 0.5f}));
    }
    // A hidden skeleton draws nothing.
    skeleton.SetColor({1, 1, 1, 0});
    sink.batches.clear();
    SkeletonRenderer::DrawSkeleton(skeleton, world, order, sink, vertices, indices);
    EXPECT_TRUE(sink.batches.empty());
}

} // namespace
