#include <gtest/gtest.h>

#include <limits>

#include "flow/TentacleAngles.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(TentacleAnglesTest, ANewLegGoesIntoTheSectorAfterTheLegBeforeIt) {
    struct Case {
        double angle;
        int legs;
        int position;
    };
    // Three legs sit at 90, 210 and 330; sectors start at the legs.
    const Case cases[] = {
        {90, 3, 1},                              // on the first leg: after it
        {150, 3, 1}, {209.9, 3, 1}, {210, 3, 2}, // on a border: the higher sector
        {330, 3, 3}, {89.9, 3, 3},               // just before the first leg: after the last
        {450, 3, 1}, {-270, 3, 1},               // a full turn either way is the same drop
        {-30, 3, 3}, {0, 4, 4},     {180, 4, 2}, {225, 8, 4}, {NaN, 3, 0}, {INF, 3, 0}, {90, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TentacleAngles::InsertPosition(c.angle, c.legs), c.position)
            << "angle " << c.angle << ", " << c.legs << " legs";
}

TEST(TentacleAnglesTest, ACardArmsTheNearestLegAndTheLowerOneOnATie) {
    struct Case {
        double angle;
        int legs;
        int leg;
    };
    const Case cases[] = {
        {90, 3, 0},  {210, 3, 1}, {330, 3, 2}, {150, 3, 0}, // halfway between legs 0 and 1
        {270, 3, 1},                                        // halfway between legs 1 and 2
        {30, 3, 0},                                         // halfway between leg 2 and leg 0, across 360
        {151, 3, 1}, {29, 3, 2},  {-90, 4, 2}, {NaN, 3, 0}, {90, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TentacleAngles::NearestLeg(c.angle, c.legs), c.leg)
            << "angle " << c.angle << ", " << c.legs << " legs";
    EXPECT_DOUBLE_EQ(TentacleAngles::LegAngle(2, 3), 330.0);
}

} // namespace
