#include "flow/TentacleAngles.h"

#include <cmath>

double TentacleAngles::FromFirstLeg(double draggingAngle) {
    double a = std::fmod(draggingAngle - 90.0, 360.0);
    if (a < 0)
        a += 360.0;
    // A tiny negative remainder can round up to 360 itself.
    return a >= 360.0 ? 0.0 : a;
}

int TentacleAngles::InsertPosition(double draggingAngle, int legCount) {
    if (legCount <= 0 || !std::isfinite(draggingAngle))
        return 0;
    const double a = FromFirstLeg(draggingAngle);
    const double width = 360.0 / legCount;
    // Each border is compared as the screen computes it, so a drop on a border is never lost
    // to rounding; the last sector takes whatever lies past its start.
    for (int i = 1; i < legCount; ++i)
        if (a < width * i)
            return i;
    return legCount;
}

int TentacleAngles::NearestLeg(double draggingAngle, int legCount) {
    if (legCount <= 0 || !std::isfinite(draggingAngle))
        return 0;
    const double a = FromFirstLeg(draggingAngle);
    int nearest = 0;
    double best = 361.0;
    for (int k = 0; k < legCount; ++k) {
        const double d = std::fabs(a - 360.0 * k / legCount);
        const double distance = std::fmin(d, 360.0 - d);
        if (distance < best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

double TentacleAngles::LegAngle(int index, int legCount) {
    return legCount <= 0 ? 90.0 : 90.0 + 360.0 * index / legCount;
}
