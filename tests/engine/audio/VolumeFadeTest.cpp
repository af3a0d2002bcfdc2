#include <gtest/gtest.h>

#include "engine/audio/VolumeFade.h"
#include "engine/core/Time.h"

namespace {

using engine::VolumeFade;

constexpr float FRAME = static_cast<float>(engine::Time::FIXED_STEP);

// Frames until the fade finishes; -1 if it has not after `limit`.
int FramesToFinish(VolumeFade& fade, int limit = 10000) {
    for (int frame = 1; frame <= limit; ++frame) {
        fade.Step(FRAME);
        if (fade.Finished())
            return frame;
    }
    return -1;
}

TEST(VolumeFade, LandsExactlyOnItsTargetWhenTheTimeIsUp) {
    struct Case {
        float from, to, seconds;
        int frames;
    };
    // Start volumes and durations whose float steps do not add up to the target exactly.
    const Case cases[] = {{1.0f, 0.0f, 1.0f, 60},  {0.7f, 0.0f, 0.3f, 18}, {0.33f, 0.0f, 0.1f, 6},
                          {0.0f, 0.9f, 0.25f, 15}, {0.6f, 0.2f, 0.0f, 1},  {0.6f, 0.0f, -1.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.seconds);
        VolumeFade fade;
        fade.Start(c.from, c.to, c.seconds);
        EXPECT_FALSE(fade.Finished());
        EXPECT_EQ(FramesToFinish(fade), c.frames);
        EXPECT_EQ(fade.Value(), c.to); // exactly, not within a step of it
        EXPECT_EQ(fade.ReachedSilence(), c.to == 0.0f);
    }
}

TEST(VolumeFade, MovesSteadilyBetweenItsEnds) {
    VolumeFade fade;
    fade.Start(1.0f, 0.0f, 1.0f);
    float last = 1.0f;
    for (int i = 0; i < 30; ++i) {
        float v = fade.Step(FRAME);
        EXPECT_LT(v, last);
        last = v;
    }
    EXPECT_NEAR(last, 0.5f, 1e-4f);
    EXPECT_FALSE(fade.ReachedSilence());
}

} // namespace
