#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Vector.h"

class TentacleEntity;

namespace autoplay {

// Where the craft's legs will shoot. A leg shoots along its muzzle, but the muzzle sways with the
// leg's animation, so a shot leaves at the angle the muzzle had against the leg at the moment of
// the shot: that angle is learnt from each leg's shots as they happen. In a ground battle a leg
// pointing down folds away and does not shoot, and the ship rolls as it walks.
class LegAim {
public:
    // On the ground the ship rolls two degrees for each of its 1/30-unit steps.
    static constexpr float ROLL_DEGREES_PER_UNIT = 60;

    // Once a frame, before the game steps: watches each leg's skill cross its moment of shooting.
    void Learn();
    // The signed turn, in degrees, that brings the next shot of an unfolded leg nearest in angle
    // onto the target; false without an unfolded leg.
    bool TurnOnto(engine::Vector3 target, float& turn) const;
    // How many degrees the nearest next shot of an unfolded leg would miss the target by, were
    // the ship centred at `centre` walked `move` units along (and so rolled); false when every
    // leg would be folded there.
    bool MissAfterWalk(engine::Vector3 centre, engine::Vector3 target, float move, float& miss) const;
    // The shortest turn, in degrees, after which as few legs as can be are folded; 0 when they
    // already are.
    static float TurnToUnfold();

private:
    float ShotAngle(std::size_t leg) const { return leg < _shotAngles.size() ? _shotAngles[leg] : 0; }
    static bool IsFoldedAfter(const TentacleEntity& leg, float turn);

    // Per leg: the angle of its shots against the leg, its skill's clock and its muzzle's angle
    // against it a frame ago.
    std::vector<float> _shotAngles;
    std::vector<float> _skillClocks;
    std::vector<float> _lastPoses;
};

} // namespace autoplay
