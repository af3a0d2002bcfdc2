/*
 * Works out where each leg's next shot will go by adding a learnt angle to the leg's present
 * rotation. Learn fills the per-leg arrays frame by frame; TurnOnto and MissAfterWalk read the
 * angle back through ShotAngle, which gives 0 for a leg without an entry. Angles are in degrees,
 * counter-clockwise from the x axis, and differences are wrapped to the shorter way round. The
 * craft is looked up anew on each call, so no pointer to it or its legs is kept between frames.
 */
#include "tools/autoplay/LegAim.h"

#include <cmath>

#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerModule.h"
#include "battle/roles/tentacles/TentacleEntity.h"
#include "battle/skills/SkillBase.h"
#include "engine/core/Transform.h"
#include "framework/config/SkillTemplate.h"

namespace autoplay {

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
// A leg counts as folded this much early, so that the ship does not stop on the edge.
constexpr float FOLD_MARGIN = 6;
// Turns to unfold are tried in steps of this many degrees.
constexpr float TURN_STEP = 4;

float Degrees(float x, float y) {
    return std::atan2(y, x) * DEGREES_PER_RADIAN;
}
// The result lies from -180 to 180, so 350 becomes -10.
float Wrap(float degrees) {
    return std::remainder(degrees, 360.0f);
}
PlayerEntity* Craft() {
    return dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
}

} // namespace

void LegAim::Learn() {
    PlayerEntity* craft = Craft();
    if (!craft)
        return;
    // Growing the arrays keeps what earlier frames learnt and starts new slots at 0.
    _shotAngles.resize(craft->LegCount(), 0);
    _skillClocks.resize(craft->LegCount(), 0);
    _lastPoses.resize(craft->LegCount(), 0);
    for (std::size_t i = 0; i < craft->LegCount(); ++i) {
        TentacleEntity* leg = craft->Tentacle(i);
        if (!leg || leg->Skills().empty() || leg->GetShootPoint().empty())
            continue;
        const SkillBase& skill = *leg->Skills().front();
        // An idle skill reads as 0, so its next use crosses the moment of shooting from below
        // again.
        const float clock = skill.IsSkillActive() ? skill.ElapsedTime() : 0;
        const SkillTemplate* row = skill.GetSkillConfig();
        const float shotAt = row ? static_cast<float>(row->DamageCheckStart) / 1000.0f : 0;
        // The shot left during the last step, with the pose of the frame before it.
        if (clock >= shotAt && _skillClocks[i] < shotAt && clock > 0)
            _shotAngles[i] = _lastPoses[i];
        // Stored only after the test above, which needs the values of the frame before. With a
        // shot at 0.5 s, clocks of 0.49 and then 0.51 take the pose saved at 0.49.
        _skillClocks[i] = clock;
        const engine::Vector3 along = leg->GetShootPoint().front()->Right();
        // Measured against the leg, the pose holds however the ship is turned: a muzzle at 100 on
        // a leg at 90 gives 10, and the same leg at 30 would shoot at 40.
        _lastPoses[i] = Wrap(Degrees(along.x, along.y) - leg->GetTransform().EulerAngles().z);
    }
}

bool LegAim::TurnOnto(engine::Vector3 target, float& turn) const {
    PlayerEntity* craft = Craft();
    if (!craft)
        return false;
    bool found = false;
    for (std::size_t i = 0; i < craft->LegCount(); ++i) {
        TentacleEntity* leg = craft->Tentacle(i);
        if (!leg || leg->IsFolded() || leg->GetShootPoint().empty())
            continue;
        const engine::Vector3 from = leg->GetShootPoint().front()->Position();
        const float shot = leg->GetTransform().EulerAngles().z + ShotAngle(i);
        // Positive means counter-clockwise. A target at 170 and a shot at -170 differ by 340,
        // which wraps to a turn of -20.
        const float off = Wrap(Degrees(target.x - from.x, target.y - from.y) - shot);
        if (!found || std::fabs(off) < std::fabs(turn)) {
            turn = off;
            found = true;
        }
    }
    return found;
}

bool LegAim::MissAfterWalk(engine::Vector3 centre, engine::Vector3 target, float move, float& miss) const {
    PlayerEntity* craft = Craft();
    if (!craft)
        return false;
    // Walking towards positive x rolls the ship clockwise: a move of 0.5 gives -30 degrees.
    const float turn = -ROLL_DEGREES_PER_UNIT * move;
    const float c = std::cos(turn / DEGREES_PER_RADIAN);
    const float s = std::sin(turn / DEGREES_PER_RADIAN);
    bool found = false;
    for (std::size_t i = 0; i < craft->LegCount(); ++i) {
        TentacleEntity* leg = craft->Tentacle(i);
        if (!leg || leg->GetShootPoint().empty() || IsFoldedAfter(*leg, turn))
            continue;
        // The muzzle turns round the ship's centre as the ship rolls.
        const engine::Vector3 muzzle = leg->GetShootPoint().front()->Position() - centre;
        // Rotated about the centre first, then carried along by the walk. After a move of 1.5, a
        // turn of -90, a muzzle one unit above the centre lies one unit to the right of the new
        // centre.
        const float fromX = centre.x + move + muzzle.x * c - muzzle.y * s;
        const float fromY = centre.y + muzzle.x * s + muzzle.y * c;
        const float shot = leg->GetTransform().EulerAngles().z + turn + ShotAngle(i);
        const float off = std::fabs(Wrap(Degrees(target.x - fromX, target.y - fromY) - shot));
        if (!found || off < miss) {
            miss = off;
            found = true;
        }
    }
    return found;
}

float LegAim::TurnToUnfold() {
    PlayerEntity* craft = Craft();
    if (!craft)
        return 0;
    auto folded = [craft](float turn) {
        int count = 0;
        for (std::size_t i = 0; i < craft->LegCount(); ++i)
            if (const TentacleEntity* leg = craft->Tentacle(i))
                count += IsFoldedAfter(*leg, turn) ? 1 : 0;
        return count;
    };
    float best = 0;
    int fewest = folded(0);
    for (float step = TURN_STEP; step <= 180 && fewest > 0; step += TURN_STEP)
        for (const float turn : {step, -step})
            if (const int count = folded(turn); count < fewest) {
                // Turns are tried from small to large and only a strictly lower count replaces the
                // best, so the smallest turn wins; on a tie of size it is the counter-clockwise
                // one.
                fewest = count;
                best = turn;
            }
    return best;
}

bool LegAim::IsFoldedAfter(const TentacleEntity& leg, float turn) {
    // How far the leg would stand from its down angle after the turn. With a WarpAngle of 40 it
    // counts as folded up to 46 degrees to either side.
    const float z = leg.GetTransform().EulerAngles().z + turn - leg.TowardDownAngle();
    return std::fabs(std::remainder(z, 360.0f)) <= leg.WarpAngle() + FOLD_MARGIN;
}

} // namespace autoplay
