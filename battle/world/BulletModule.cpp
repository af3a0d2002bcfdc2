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
#include "engine/core/Prefetch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/config/BulletTemplate.h"
#include "framework/core/GameObjectPool.h"

namespace {
void LaunchFromSkill(const BulletLaunch& launch) {
    BulletModule::Launch(launch);
}

// The walk's fetching ahead. A crowd's projectiles, their objects and their colliders lie all
// over the heap and each is read once a frame: the walk asks for them before it comes to them,
// in stages, as each stage's pointer is only at hand once the stage before it has arrived.
// The component's lines are asked this far ahead, its object's and collider's half as far, its
// list of children a quarter as far and the children themselves an eighth as far.
constexpr std::size_t FETCH_AHEAD = 16;
constexpr int COMPONENT_LINES = 5; // a projectile's fields, its kind's included
constexpr int OBJECT_LINES = 3;    // a scene object's hierarchy and transform
constexpr int COLLIDER_LINES = 4;  // a collider's pose check, its circle or box, a box's size
} // namespace

BulletModule::BulletModule() = default;
BulletModule::~BulletModule() {
    // Pooled projectiles outlive the module; a later one must be able to take them. Only the live
    // module's list is kept current by their destruction, so only it is walked.
    if (Instance() != this)
        return;
    for (BaseFlyObject* bullet : _bulletObjects)
        if (bullet) {
            bullet->_isInModule = false;
            bullet->_moduleSlot = -1;
        }
}

void BulletModule::InitModule() {
    _bulletObjects.clear();
    _holes = 0;
    for (auto* list : {&_bulletObjects, &_asking, &_clearing})
        list->reserve(RESERVED_BULLETS);
    _hearsEmpty.reserve(RESERVED_BULLETS);
    _told.reserve(RESERVED_BULLETS);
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
    // Squeezed before the walk, never during it.
    Compact();
    if (IsHalted() || LiveCount() == 0)
        return;
    const bool playerSkill = PlayerModule::IsUsingSkill();
    const FlyFrame frame = FlyFrame::Capture(engine::Time::DeltaTime());
    _isTicking = true;
    _asking.clear();
    _hearsEmpty.clear();
    // Each asking projectile's collider joins the batch during its tick, while it is at hand.
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
    physics.BeginBatch(HitFilter());
    // Launched during the walk: first ticked next frame.
    _tickEnd = _bulletObjects.size();
    for (std::size_t i = 0; i < _tickEnd; ++i) {
        if (i + FETCH_AHEAD < _tickEnd)
            engine::PrefetchLines(_bulletObjects[i + FETCH_AHEAD], COMPONENT_LINES);
        if (i + FETCH_AHEAD / 2 < _tickEnd && _bulletObjects[i + FETCH_AHEAD / 2]) {
            const BaseFlyObject* ahead = _bulletObjects[i + FETCH_AHEAD / 2];
            engine::PrefetchLines(ahead->GetSceneObject(), OBJECT_LINES);
            engine::PrefetchLines(ahead->AttackCollider(), COLLIDER_LINES); // only its address is read here
        }
        if (i + FETCH_AHEAD / 4 < _tickEnd && _bulletObjects[i + FETCH_AHEAD / 4])
            engine::PrefetchLines(_bulletObjects[i + FETCH_AHEAD / 4]->GetSceneObject()->Children().data(),
                                  1);
        // Its children (the colliders' objects) live as long as it does.
        if (i + FETCH_AHEAD / 8 < _tickEnd && _bulletObjects[i + FETCH_AHEAD / 8]) {
            const engine::SceneObject* ahead = _bulletObjects[i + FETCH_AHEAD / 8]->GetSceneObject();
            for (const engine::SceneObject* child : ahead->Children())
                engine::PrefetchLines(child, OBJECT_LINES);
        }
        BaseFlyObject* bullet = _bulletObjects[i];
        if (!bullet || (playerSkill && bullet->GetSide() != EnumSideType::Player))
            continue;
        // It may leave the list during its own tick (its entry is nulled then), or a clear may
        // empty the list.
        const bool asks = bullet->UpdateByModule(frame);
        if (asks && i < _bulletObjects.size() && _bulletObjects[i] == bullet && bullet->AttackCollider()) {
            bullet->_askSlot = static_cast<int>(_asking.size());
            _asking.push_back(bullet);
            physics.AddToBatch(bullet->AttackCollider());
            _hearsEmpty.push_back(bullet->HearsEmptyOverlap());
        }
    }
    if (!_asking.empty()) {
        constexpr size_t PER = BaseFlyObject::OVERLAP_RESULTS;
        _results.resize(_asking.size() * PER);
        _counts.resize(_asking.size());
        // One that left the list after asking (a teardown meanwhile) asks with nothing.
        for (size_t i = 0; i < _asking.size(); ++i)
            if (!_asking[i])
                physics.DropFromBatch(i);
        physics.AnswerBatch(_results, PER, _counts);
        // Most found nothing: only the others are told, so only their memory is read again.
        _told.clear();
        for (size_t i = 0; i < _asking.size(); ++i)
            if (_counts[i] > 0 || _hearsEmpty[i])
                _told.push_back(static_cast<uint32_t>(i));
        for (size_t k = 0; k < _told.size(); ++k) {
            if (k + FETCH_AHEAD < _told.size())
                if (const BaseFlyObject* ahead = _asking[_told[k + FETCH_AHEAD]])
                    engine::PrefetchLines(ahead, COMPONENT_LINES);
            const size_t i = _told[k];
            if (BaseFlyObject* bullet = _asking[i])
                bullet->OnOverlap(std::span<engine::Collider2D* const>(_results).subspan(
                    i * PER, static_cast<size_t>(_counts[i])));
        }
    }
    _isTicking = false;
    _asking.clear();
}

void BulletModule::Compact() {
    if (_holes == 0 || _holes * COMPACT_SHARE < _bulletObjects.size())
        return;
    std::size_t kept = 0;
    for (BaseFlyObject* bullet : _bulletObjects)
        if (bullet) {
            bullet->_moduleSlot = static_cast<int>(kept);
            _bulletObjects[kept++] = bullet;
        }
    _bulletObjects.resize(kept);
    _holes = 0;
}

void BulletModule::Add(BaseFlyObject* bulletObject) {
    BulletModule* self = Instance();
    if (!self || !bulletObject || bulletObject->_isInModule)
        return;
    bulletObject->_isInModule = true;
    bulletObject->_moduleSlot = static_cast<int>(self->_bulletObjects.size());
    self->_bulletObjects.push_back(bulletObject);
}

void BulletModule::Remove(BaseFlyObject* bulletObject) {
    BulletModule* self = Instance();
    if (!self || !bulletObject || !bulletObject->_isInModule)
        return;
    bulletObject->_isInModule = false;
    const auto slot = static_cast<std::size_t>(bulletObject->_moduleSlot);
    bulletObject->_moduleSlot = -1;
    if (slot < self->_bulletObjects.size() && self->_bulletObjects[slot] == bulletObject) {
        self->_bulletObjects[slot] = nullptr;
        ++self->_holes;
    }
    if (bulletObject->_askSlot >= 0) {
        const auto ask = static_cast<std::size_t>(bulletObject->_askSlot);
        if (ask < self->_asking.size() && self->_asking[ask] == bulletObject)
            self->_asking[ask] = nullptr;
        bulletObject->_askSlot = -1;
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
    self->_holes = 0;
    self->_tickEnd = 0;
    for (BaseFlyObject*& asking : self->_asking)
        if (asking) {
            asking->_askSlot = -1;
            asking = nullptr;
        }
    for (BaseFlyObject* bullet : self->_clearing) {
        if (!bullet)
            continue;
        bullet->_isInModule = false;
        bullet->_moduleSlot = -1;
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
    return self ? self->_bulletObjects.size() - self->_holes : 0;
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
