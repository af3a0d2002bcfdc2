#include "battle/world/BulletModule.h"

#include <algorithm>
#include <span>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillHooks.h"
#include "battle/world/BaseFlyObject.h"
#include "battle/world/BattleScene.h"
#include "battle/world/FlyFrame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/BulletTemplate.h"
#include "framework/core/GameObjectPool.h"

namespace {
void LaunchFromSkill(const BulletLaunch& launch) {
    BulletModule::Launch(launch);
}
} // namespace

BulletModule::BulletModule() = default;
BulletModule::~BulletModule() {
    // Pooled projectiles outlive the module; a later one must be able to take them. Only the live
    // module's list is kept current by their destruction, so only it is walked.
    if (Instance() != this)
        return;
    for (BaseFlyObject* bullet : _bulletObjects)
        bullet->_isInModule = false;
}

void BulletModule::InitModule() {
    _bulletObjects.clear();
    for (auto* list : {&_bulletObjects, &_ticked, &_asking, &_clearing})
        list->reserve(RESERVED_BULLETS);
    _queryColliders.reserve(RESERVED_BULLETS);
    _results.reserve(RESERVED_BULLETS * BaseFlyObject::OVERLAP_RESULTS);
    _counts.reserve(RESERVED_BULLETS);
    SkillHooks::SetLaunch(&LaunchFromSkill);
}

void BulletModule::DeinitModule() {
    SkillHooks::SetLaunch(nullptr);
}

const engine::ContactFilter2D& BulletModule::HitFilter() {
    static const engine::ContactFilter2D filter =
        engine::ContactFilter2D::ForMask(BaseFlyObject::HIT_MASK, false);
    return filter;
}

bool BulletModule::IsHalted() {
    return !GameControlModule::IsGameStarted() || BattleAnimationModule::IsPlay() ||
           (_tutorialPaused && _tutorialPaused());
}

void BulletModule::Update() {
    if (IsHalted() || _bulletObjects.empty())
        return;
    const bool playerSkill = PlayerModule::IsUsingSkill();
    const FlyFrame frame = FlyFrame::Capture(engine::Time::DeltaTime());
    _isTicking = true;
    _ticked.assign(_bulletObjects.begin(), _bulletObjects.end());
    _asking.clear();
    _queryColliders.clear();
    for (BaseFlyObject*& bullet : _ticked) {
        if (!bullet || (playerSkill && bullet->GetSide() != EnumSideType::Player))
            continue;
        BaseFlyObject* ticking = bullet;
        // The entry is nulled should the projectile leave the list during its own tick.
        if (ticking->UpdateByModule(frame) && bullet && ticking->AttackCollider()) {
            _asking.push_back(ticking);
            _queryColliders.push_back(ticking->AttackCollider());
        }
    }
    if (!_asking.empty()) {
        constexpr size_t PER = BaseFlyObject::OVERLAP_RESULTS;
        _results.resize(_asking.size() * PER);
        _counts.resize(_asking.size());
        // One that left the list after asking (a teardown meanwhile) asks with nothing.
        for (size_t i = 0; i < _asking.size(); ++i)
            if (!_asking[i])
                _queryColliders[i] = nullptr;
        engine::Physics2D::OverlapColliders(_queryColliders, HitFilter(), _results, PER, _counts);
        for (size_t i = 0; i < _asking.size(); ++i) {
            if (BaseFlyObject* bullet = _asking[i])
                bullet->OnOverlap(std::span<engine::Collider2D* const>(_results).subspan(
                    i * PER, static_cast<size_t>(_counts[i])));
        }
    }
    _isTicking = false;
    _ticked.clear();
    _asking.clear();
}

void BulletModule::Add(BaseFlyObject* bulletObject) {
    BulletModule* self = Instance();
    if (!self || !bulletObject || bulletObject->_isInModule)
        return;
    bulletObject->_isInModule = true;
    self->_bulletObjects.push_back(bulletObject);
}

void BulletModule::Remove(BaseFlyObject* bulletObject) {
    BulletModule* self = Instance();
    if (!self || !bulletObject || !bulletObject->_isInModule)
        return;
    bulletObject->_isInModule = false;
    auto& list = self->_bulletObjects;
    if (auto it = std::find(list.begin(), list.end(), bulletObject); it != list.end())
        list.erase(it);
    if (self->_isTicking) {
        std::replace(self->_ticked.begin(), self->_ticked.end(), bulletObject,
                     static_cast<BaseFlyObject*>(nullptr));
        std::replace(self->_asking.begin(), self->_asking.end(), bulletObject,
                     static_cast<BaseFlyObject*>(nullptr));
    }
}

void BulletModule::Clear() {
    BulletModule* self = Instance();
    if (!self)
        return;
    self->OnClear();
    // Taken out first: the list must not shrink under the walk.
    self->_clearing.swap(self->_bulletObjects);
    self->_bulletObjects.clear();
    if (self->_isTicking) {
        std::fill(self->_ticked.begin(), self->_ticked.end(), nullptr);
        std::fill(self->_asking.begin(), self->_asking.end(), nullptr);
    }
    for (BaseFlyObject* bullet : self->_clearing) {
        bullet->_isInModule = false;
        if (bullet->IsDestoryed())
            continue;
        if (GameObjectPool::Instance()) {
            if (!bullet->IsParked())
                GameObjectPool::ReleaseObject(bullet);
        } else {
            bullet->ReleaseObject();
        }
        bullet->ResetToDefault();
    }
    self->_clearing.clear();
}

std::size_t BulletModule::LiveCount() {
    const BulletModule* self = Instance();
    return self ? self->_bulletObjects.size() : 0;
}

bool BulletModule::Contains(const BaseFlyObject* bulletObject) {
    return bulletObject && bulletObject->_isInModule && Instance();
}

engine::SceneObject* BulletModule::BattleLayer() {
    BulletModule* self = Instance();
    if (!self)
        return BattleScene::FindLayer(BattleScene::BATTLE_LAYER);
    if (!self->_battleLayer && self->_layerLookupFrame != engine::Time::FrameCount()) {
        self->_layerLookupFrame = engine::Time::FrameCount();
        self->_battleLayer = BattleScene::FindLayer(BattleScene::BATTLE_LAYER);
    }
    return self->_battleLayer.Get();
}

BaseFlyObject* BulletModule::Launch(const BulletLaunch& launch) {
    if (!launch.Bullet || !launch.Skill)
        return nullptr;
    BaseFlyObject* bullet = GameObjectPool::GetObject<BaseFlyObject>(launch.Bullet->AssetAddress);
    if (!bullet)
        return nullptr;
    engine::SceneObject* object = bullet->GetSceneObject();
    object->SetParent(BattleLayer());
    engine::Transform& transform = object->GetTransform();
    transform.SetPosition(launch.Position);
    if (launch.HasRotation)
        transform.SetRotation(launch.Rotation);
    const engine::Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x, local.y, LAUNCH_DEPTH});
    Add(bullet);
    bullet->Initialize(launch.Skill, launch.Bullet);
    bullet->Fire();
    return bullet;
}
