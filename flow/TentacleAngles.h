#pragma once

// Where a drop on the equipment screen lands among the legs. Angles are in the screen's
// convention: degrees, leg k of n (0-based, armed-list order) sitting at 90 + 360·k / n.
class TentacleAngles {
public:
    // The drop angle turned so that leg 0 sits at 0, in [0, 360).
    static double FromFirstLeg(double draggingAngle);
    // Where a new leg dropped at the angle goes into the armed list of legCount legs: the sector
    // after leg k gives k + 1, and a drop on a sector border goes to the higher sector.
    // 0 for a non-finite angle or no legs.
    static int InsertPosition(double draggingAngle, int legCount);
    // The leg nearest to the angle by circular distance; on a tie the lower leg. 0 for a
    // non-finite angle or no legs.
    static int NearestLeg(double draggingAngle, int legCount);
    // The screen angle of leg k of legCount.
    static double LegAngle(int index, int legCount);
};
