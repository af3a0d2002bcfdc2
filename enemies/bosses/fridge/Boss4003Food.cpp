#include "enemies/bosses/fridge/Boss4003Food.h"

#include "battle/control/GameControlModule.h"
#include "enemies/bosses/fridge/FeedFailedMessage.h"
#include "enemies/bosses/fridge/FeedSuccessMessage.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"
#include "framework/core/GameMessagePool.h"

void Boss4003Food::ReadFields(const engine::FieldReader& fields) {
    NormalEnemy::ReadFields(fields);
    fields.Read("MoveDistance", MoveDistance);
}

void Boss4003Food::Initialize() {
    NormalEnemy::Initialize();
    const engine::Vector3 at = GetTransform().Position();
    _endPosition = {at.x - MoveDistance, at.y, 0};
    _hasReported = false;
}

void Boss4003Food::AI() {
    if (IsDead() || IsHeld())
        return;
    MoveAlongGround(_endPosition, true);
    if (GetTransform().Position().x <= _endPosition.x + ARRIVED)
        SuccessArrive();
}

void Boss4003Food::SuccessArrive() {
    if (_hasReported)
        return;
    _hasReported = true;
    if (auto* msg = GameMessagePool::Get<FeedSuccessMessage>())
        GameControlModule::DispatchMsg(msg);
    // Off the field as a kill, with no damage and no hit: arriving is no failure.
    DamageResult arrived;
    arrived.IsKilledAfterDamage = true;
    GetDamage(arrived);
}

void Boss4003Food::GetDamage(DamageResult damageResult) {
    const bool wasAlive = !IsDead();
    NormalEnemy::GetDamage(damageResult);
    // Only the shot that brings it down is a failure: a food that takes two hits is still one
    // food of the round.
    if (!_hasReported && wasAlive && IsDead() && damageResult.IsHitted && damageResult.Damage > 0) {
        _hasReported = true;
        if (auto* msg = GameMessagePool::Get<FeedFailedMessage>())
            GameControlModule::DispatchMsg(msg);
    }
}
