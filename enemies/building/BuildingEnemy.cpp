/*
 * Runs a building that only takes hits: each damaging hit is announced, lowers its health and may
 * change its look. GetDamage drives everything, asking DestructableBuilding which look is showing
 * and telling it to change at half health. At zero health SelfDestruct shows the collapse and
 * starts a delayed routine that reports the death and hides the object.
 */
#include "enemies/building/BuildingEnemy.h"

#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "enemies/building/DestructableBuilding.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameMessagePool.h"

void BuildingEnemy::ReadFields(const engine::FieldReader& fields) {
    fields.Read("NormalHitPath", NormalHitPath);
    fields.Read("DamagedHitPath", DamagedHitPath);
}

void BuildingEnemy::Initialize() {
    BaseEnemy::Initialize();
    auto info = std::make_unique<EnemyInfo>();
    // Without a template row the health is 0, and GetDamage then ignores every hit.
    const int hp = GetEnemyTemplate() ? GetEnemyTemplate()->HP : 0;
    info->SetAttackDistance(0);
    info->SetMoveMethod(EnumMoveMethod::Undefined);
    info->SetHealthPoint(hp);
    info->SetMaxHealthPoint(hp);
    SetPropertyInfo(std::move(info));

    engine::SceneObject* self = GetSceneObject();
    _destructableBuilding = self->GetComponentInChildren<DestructableBuilding>(true);
    if (DestructableBuilding* looks = _destructableBuilding.Get())
        looks->Initialize();
    engine::SceneObject* normal = self->Find(NormalHitPath);
    engine::SceneObject* damaged = self->Find(DamagedHitPath);
    _noramlHit = normal ? normal->GetComponent<engine::ClipAnimator>() : nullptr;
    _damagedHit = damaged ? damaged->GetComponent<engine::ClipAnimator>() : nullptr;
    std::vector<engine::Collider2D*> colliders;
    // Colliders are gathered once here, so any added to the building later would stay active
    // through the collapse.
    self->GetComponentsInChildren(colliders, true);
    _collider2Ds.assign(colliders.begin(), colliders.end());
}

void BuildingEnemy::PlayHit(engine::ClipAnimator* animator) {
    if (animator && animator->Controller())
        animator->Play(HIT_STATE);
}

void BuildingEnemy::GetDamage(DamageResult damageResult) {
    EnemyInfo* info = GetEnemyInfo();
    // Hits during the collapse stop here, so SelfDestruct and its messages run once for each
    // Initialize.
    if (!info || info->HealthPoint() <= 0)
        return;
    EnemyHooks::Sound(HIT_SOUND);
    DestructableBuilding* looks = _destructableBuilding.Get();
    // The look is read before the hit changes it, so the hit clip matches the look that was
    // struck.
    const DestructableBuildingState state =
        looks ? looks->CurrentState() : DestructableBuildingState::Perfect;
    if (damageResult.Damage > 0) {
        // The message goes out before the health is lowered, while the building still has its
        // health from before this hit.
        auto* msg = GameMessagePool::Get<PlayerAttackBuildingMessage>();
        if (msg) {
            msg->Assemble(this);
            GameControlModule::DispatchMsg(msg);
        }
        if (state == DestructableBuildingState::Perfect)
            PlayHit(_noramlHit.Get());
        else if (state == DestructableBuildingState::UnderAttack)
            PlayHit(_damagedHit.Get());
    }
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    // The half is an integer division: with 5 health the look changes at 2, not at 2.5. A single
    // hit that destroys an intact building passes through here too, playing both sounds before it
    // falls.
    if (state == DestructableBuildingState::Perfect && info->HealthPoint() <= info->MaxHealthPoint() / 2) {
        EnemyHooks::Sound(DAMAGED_SOUND);
        if (looks)
            looks->ShowUnderAttack();
    }
    if (info->HealthPoint() < 1) {
        EnemyHooks::Sound(COLLAPSE_SOUND);
        SelfDestruct();
    }
}

void BuildingEnemy::SelfDestruct() {
    if (DestructableBuilding* looks = _destructableBuilding.Get())
        looks->ShowFalling();
    // Whole objects are switched off, not just the colliders, so anything else on them disappears
    // as well.
    for (const engine::Ref<engine::Collider2D>& collider : _collider2Ds)
        if (collider)
            collider->GetSceneObject()->SetActive(false);
    auto* msg = GameMessagePool::Get<BuildingDestroyMessage>();
    if (msg)
        GameControlModule::DispatchMsg(msg);
    CoroutineScript::Run(DelayToLeave(), "BuildingEnemy.DelayToLeave");
}

engine::Routine BuildingEnemy::DelayToLeave() {
    // The building may be destroyed during the wait, so the routine holds a Ref and uses no member
    // after it until the Ref has been checked.
    engine::Ref<BuildingEnemy> self(this);
    co_await engine::WaitSeconds{LEAVE_SECONDS};
    BuildingEnemy* building = self.Get();
    if (!building)
        co_return;
    SpawnEnemyModule::SpawnDead(building, true);
    // The waves leave a building standing when it reports its death: it leaves the field here.
    if (engine::SceneObject* object = building->GetSceneObject(); object && object->ActiveSelf())
        object->SetActive(false);
}
