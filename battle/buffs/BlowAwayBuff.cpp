/*
 * Pushes the owner along the line from the player to it, by a fixed step per update. The direction
 * is found in world space, turned into the owner's axes, and turned back by the transform when the
 * step is applied.
 */
#include "battle/buffs/BlowAwayBuff.h"

#include <cmath>

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/EnemyInfo.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/config/BuffParamFormat.h"

namespace {
constexpr float MIN_DIRECTION = 0.00001f;
constexpr float DEG_TO_RAD = 0.017453292f;
} // namespace

void BlowAwayBuff::ReadParams(BuffParams& params) {
    _force = params.Floats[0];
}

void BlowAwayBuff::UpdateByModule() {
    BuffBase::UpdateByModule();
    // The base update has already run, so the buff's time is counted even when no push follows.
    // The first test also fails without an owner, which guards the uses of the pointer below.
    if (!OwnerIsNormalEnemy() || OwnerIsDead() || !GameControlModule::IsGameStarted())
        return;
    engine::Transform& transform = _buffOwner->GetTransform();
    const engine::Vector3 position = transform.Position();
    const engine::Vector2 player = GameControlModule::PlayerCenterPosition();
    float x = position.x - player.x;
    float y = position.y - player.y;
    const float length = std::sqrt(x * x + y * y);
    // Standing on the player gives no usable direction; a zero push avoids dividing by almost
    // nothing.
    if (length < MIN_DIRECTION) {
        x = 0;
        y = 0;
    } else {
        // An offset of (3, 4) has length 5 and becomes (0.6, 0.8), so distance does not change the
        // strength.
        x /= length;
        y /= length;
    }
    const auto* info = dynamic_cast<const EnemyInfo*>(_buffOwner->PropertyInfo());
    if (info && info->MoveMethod() == EnumMoveMethod::OnlyX) {
        y = 0; // ground walkers are pushed along their own line only
    } else {
        // The step is taken in the owner's own axes: turn the world direction back by its angle.
        const float angle = -transform.EulerAngles().z * DEG_TO_RAD;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // For an owner turned by 90 degrees, the world direction (1, 0) becomes (0, -1) in its
        // axes. The result waits in its own variable because the next line still needs the old x.
        const float turnedX = x * c - y * s;
        y = x * s + y * c;
        x = turnedX;
    }
    // The step is per update and does not use the frame time: a force of 6 moves 0.1 each time.
    const float step = _force / 60.0f;
    transform.SetPosition(position + transform.TransformDirection({x * step, y * step, 0}));
}
