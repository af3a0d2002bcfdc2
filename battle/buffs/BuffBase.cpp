/*
 * Gives a buff its owner, its clock and its optional visual effect. Initialize stores the owner
 * and shows the row's effect, UpdateByModule adds battle time and flags the buff as terminated
 * when the duration is reached, and Deinitialize hands the effect back. Without a row the id and
 * the duration are 0, so the first update ends the buff.
 */
#include "battle/buffs/BuffBase.h"

#include "battle/animation/AnimationController.h"
#include "battle/animation/EffectInfo.h"
#include "battle/animation/EffectModule.h"
#include "battle/animation/EffectObject.h"
#include "battle/buffs/IBuffTarget.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "engine/core/Time.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"

BuffBase::BuffBase(int buffID) : _buffTemplate(BuffConfig::GetDataByKey(buffID)) {}

BuffBase::~BuffBase() = default;

int BuffBase::BuffID() const {
    return _buffTemplate ? _buffTemplate->ID : 0;
}

float BuffBase::Duration() const {
    return _buffTemplate ? static_cast<float>(_buffTemplate->Duration) / 1000.0f : 0.0f;
}

void BuffBase::Initialize(BaseRole* buffOwner) {
    _buffOwner = buffOwner;
    if (!_buffTemplate || _buffTemplate->Effect == 0 || !buffOwner)
        return;
    AnimationController* controller = buffOwner->GetAnimationController();
    EffectModule* effects = EffectModule::Instance();
    // The owner is already stored, so the buff runs normally even when its effect cannot be shown.
    if (!controller || !effects)
        return;
    const EffectInfo effectInfo(_buffTemplate->Effect, 0);
    if (!effectInfo.Template())
        return;
    _effectObject = effects->TakeEffect(effectInfo);
    // The handle holds only the scene object; setting the lifetime needs the effect component on
    // it.
    EffectObject* effect = EffectModule::Resolve(_effectObject);
    if (!effect) {
        _effectObject = {};
        return;
    }
    // The row's number is taken as seconds here: the buff's end, not the lifetime, ends the
    // showing. Should the lifetime run out first, the release at the end is harmless.
    effect->SetLifeTime(static_cast<float>(effectInfo.Template()->Duration));
    // Placed between taking and showing, so the effect is not seen at its template position first.
    controller->SetEffectPosition(effectInfo.EffectPos(), _effectObject.Object.Get(), effectInfo.OffsetPos, 0,
                                  effectInfo.FollowAttachName());
    effects->ShowEffect(_effectObject);
}

void BuffBase::Deinitialize() {
    ReleaseEffect();
}

void BuffBase::ReleaseEffect() {
    if (!_effectObject)
        return;
    // A showing that already ended (its lifetime, a level clear) is not taken back twice.
    EffectModule::Release(_effectObject);
    // Emptying the handle makes a repeated call return at the top.
    _effectObject = {};
}

void BuffBase::UpdateByModule() {
    if (_isTeriminated)
        return;
    _elapsedTime += FrameTime();
    // A duration of 0 ends on the first update even while the battle is paused, since no time has
    // to pass for it.
    if (_elapsedTime + TIME_EPSILON >= Duration())
        _isTeriminated = true;
}

void BuffBase::Refresh() {
    // Also revives a buff already flagged as terminated, provided it has not been dropped yet. The
    // effect is not shown anew.
    _elapsedTime = 0;
    _isTeriminated = false;
}

float BuffBase::FrameTime() {
    return GameControlModule::IsGameStarted() ? engine::Time::DeltaTime() : 0.0f;
}

IBuffTarget* BuffBase::OwnerTarget() const {
    return _buffOwner ? _buffOwner->GetBuffTarget() : nullptr;
}

bool BuffBase::OwnerIsNormalEnemy() const {
    // Without an owner or a buff target the answer is false, so callers need no null test of their
    // own.
    const IBuffTarget* target = OwnerTarget();
    return target && target->IsNormalEnemy();
}

bool BuffBase::OwnerIsBoss() const {
    const IBuffTarget* target = OwnerTarget();
    return target && target->BuffTargetKind() == EnumBuffTargetKind::Boss;
}

bool BuffBase::OwnerIsDead() const {
    // No owner counts as dead, so a caller that stops on true can use the owner afterwards.
    return !_buffOwner || _buffOwner->IsDead();
}
