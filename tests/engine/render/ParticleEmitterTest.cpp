/*
 * Tests the particle emitter in two ways: stepped by hand with Simulate, where exact counts can be
 * worked out, and driven by the application's frame loop, where the result is read from pixels.
 */
#include <gtest/gtest.h>

#include "RenderTestApp.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"

namespace {

using namespace engine;

TEST(ParticleEmitterTest, BurstRateLifetimeAndPoolLimit) {
    RenderTestApp t;
    auto* e = SceneObject::Create("Sparks")->AddComponent<ParticleEmitter>();
    e->SetMaxParticles(50);
    e->Burst = 20;
    e->Rate = 64;
    e->Lifetime = 0.5f;
    e->Speed = 1;
    e->Gravity = {0, -10};
    e->Play();
    EXPECT_EQ(e->ParticleCount(), 20);
    // New particles are rate times time: 64 * 0.125 = 8, added to the burst of 20. The steps are
    // powers of two, so rounding cannot shift the counts. A particle flung straight up ends at 1 -
    // 10 * 0.125 = -0.25, still below the -0.2 limit.
    e->Simulate(0.125f);
    EXPECT_EQ(e->ParticleCount(), 28);
    for (int i = 0; i < 20; ++i)
        EXPECT_LT(e->ParticleAt(i).velocity.y, -0.2f) << "gravity pulls the burst down";
    e->Simulate(0.25f);
    EXPECT_EQ(e->ParticleCount(), 44);
    // Here 20 die and 8 are born: 44 - 20 + 8 = 32. The dead must leave first, because adding
    // first would stop at the limit of 50 and end at 30.
    e->Simulate(0.125f);
    EXPECT_EQ(e->ParticleCount(), 32) << "the burst has died at its lifetime";
    e->Rate = 1000;
    e->Simulate(0.125f);
    EXPECT_EQ(e->ParticleCount(), 50) << "the pool never overflows";
    e->Stop();
    e->Simulate(0.5f);
    EXPECT_EQ(e->ParticleCount(), 0);
    e->Play();
    // Clear drops the burst but does not stop the emitter.
    e->Clear();
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_TRUE(e->IsPlaying());
}

TEST(ParticleEmitterTest, FrameLoopStepsAndDrawsParticles) {
    RenderTestApp t;
    SceneObject::Create("Camera")->AddComponent<Camera>();
    auto* e = SceneObject::Create("Puff")->AddComponent<ParticleEmitter>();
    e->Burst = 5;
    e->Rate = 0;
    e->Speed = 0;
    e->Lifetime = 1;
    // Equal start and end values keep size and colour the same at any age. One unit is 96 px, so
    // the square ends 48 px from the centre and the pixel at 60 stays black.
    e->StartSize = e->EndSize = 1;
    e->StartColor = e->EndColor = {1, 1, 0, 1};
    e->Play();
    t.app->Step();
    EXPECT_EQ(t.Pixel(270, 480) & 0xFFFFFF, 0xFFFF00u);
    EXPECT_EQ(t.Pixel(270 + 60, 480) & 0xFFFFFF, 0u);
    t.app->RunFrames(60);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_EQ(t.Pixel(270, 480) & 0xFFFFFF, 0u);
}

} // namespace
