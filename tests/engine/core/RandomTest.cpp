/*
 * Checks that equal seeds give equal sequences, that starting the application seeds the global
 * generator, and that integer and float draws from fixed seeds stay within their bounds over 2000
 * tries.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "tests/engine/core/CoreTestSupport.h"

using engine::Random;

namespace {

TEST(RandomNumbers, SameSeedSameSequenceAndTheCommandLineSeedsTheGlobalOne) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs = differs || x != c.NextUInt();
    }
    EXPECT_TRUE(differs);

    coretest::TempDir dir;
    engine::AppOptions o;
    o.headless = true;
    o.seed = 42;
    o.dataDir = dir.Path();
    o.contentDir = coretest::ContentDir();
    engine::Application app(o);
    ASSERT_TRUE(app.Init());
    // Init must seed the global generator and leave it undrawn, since its first number is held
    // against the first one of a fresh 42.
    Random fresh(42);
    EXPECT_EQ(Random::Global().NextUInt(), fresh.NextUInt());
}

struct RangeCase {
    int min, max;
};

class IntRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(IntRanges, StayInsideTheHalfOpenRange) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(GetParam().min, GetParam().max);
        ASSERT_GE(v, GetParam().min);
        // Empty and reversed ranges such as {4, 4} and {9, 1} have no value from min up to below
        // max, so only the lower bound is checked.
        if (GetParam().max > GetParam().min) {
            ASSERT_LT(v, GetParam().max);
        }
        seen.insert(v);
    }
    // Widened first, because INT_MAX - INT_MIN overflows int. For {-5, -2} the width is 3, and -5,
    // -4 and -3 must all turn up.
    if (GetParam().max - static_cast<long long>(GetParam().min) == 3) {
        EXPECT_EQ(seen.size(), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IntRanges,
                         ::testing::Values(RangeCase{0, 3}, RangeCase{-5, -2}, RangeCase{4, 4},
                                           RangeCase{9, 1}, RangeCase{INT_MIN, INT_MAX},
                                           RangeCase{-10, INT_MAX}, RangeCase{INT_MIN, 0}));

TEST(RandomNumbers, FloatsStayInRange) {
    Random r(3);
    for (int i = 0; i < 2000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        float f = r.Range(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 5.0f);
    }
}

} // namespace
