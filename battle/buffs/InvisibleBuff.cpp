/*
 * Decides on each tick whether a normal enemy is hidden, from its distance to the player and any
 * AntiInvisible buff, and fades it to match. _isInvisible is the answer the container passes on,
 * while _isFaded records the last fade so that Deinitialize knows whether to undo it.
 */
#include "battle/buffs/InvisibleBuff.h"

#include "battle/buffs/IBuffTarget.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "engine/core/Transform.h"
#include "framework/config/BuffParamFormat.h"

void InvisibleBuff::ReadParams(BuffParams& params) {
    _minDistance = params.Floats[0];
}

void InvisibleBuff::Initialize(BaseRole* buffOwner) {
    BuffBase::Initialize(buffOwner);
    _isInvisible = OwnerIsNormalEnemy();
}

void InvisibleBuff::Refresh() {
    BuffBase::Refresh();
    Active();
}

void InvisibleBuff::Active() {
    if (!OwnerIsNormalEnemy())
        return;
    // Applying the buff hides the owner at any distance; the next tick corrects that if the player
    // is near.
    SetFaded(true);
    _isInvisible = true;
}

void InvisibleBuff::UpdateByModule() {
    BuffBase::UpdateByModule();
    if (!OwnerIsNormalEnemy())
        return;
    const engine::Vector3 position = _buffOwner->GetTransform().Position();
    const engine::Vector2 player = GameControlModule::PlayerCenterPosition();
    const float dx = position.x - player.x;
    const float dy = position.y - player.y;
    // Comparing squares avoids a root: with _minDistance 5, an offset of (3, 4) gives 25 >= 25 and
    // hides.
    const bool hides = !_buffOwner->ContainsBuffOfType(EnumBuffType::AntiInvisible) &&
                       dx * dx + dy * dy >= _minDistance * _minDistance;
    if (hides != _isInvisible)
        SetFaded(hides);
    _isInvisible = hides;
}

void InvisibleBuff::Deinitialize() {
    BuffBase::Deinitialize();
    // Left faded, the enemy would look hidden for the rest of its life.
    if (_isFaded)
        SetFaded(false);
    _isInvisible = false;
}

void InvisibleBuff::SetFaded(bool faded) {
    if (IBuffTarget* target = OwnerTarget())
        target->SetAlpha(faded ? FADED_ALPHA : 1.0f);
    _isFaded = faded;
}
