/*
 * Holds what bosses have in common: set-up from the template row, the frame step, taking damage,
 * dying and a set of movement helpers. A derived boss calls Initialize, then InitializeBossPattern
 * or just the pieces it wants, as Boss6003 does. Each frame UpdateByModule runs tweens, buffs, the
 * AI and the skills in that order, unless a cut-scene plays or the boss is dead. GetDamage lowers
 * the health, reports it and, at death, starts a coroutine that waits for the death scene before
 * the boss is handed to SpawnEnemyModule.
 */
#include "enemies/base/BossBase.h"

#include <algorithm>
#include <cmath>

#include "battle/animation/AnimationController.h"
#include "battle/animation/BattleAnimationModule.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "enemies/base/EnemyMath.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameCommon.h"
#include "framework/core/GameMessagePool.h"

namespace {
// Lengths up to this count as zero, so nothing is divided by them or normalized from them.
constexpr float TINY = 0.00001f;
}

BossBase::BossBase() {
    _skillBases.reserve(MAX_SKILL_FIELDS);
    _shootPoints.reserve(4);
}

BossBase::~BossBase() = default;

// Finds the hit collider and clears the death flag, so that a boss initialized again can die
// again. Skills, buffs and health are not built here.
void BossBase::Initialize() {
    BaseEnemy::Initialize();
    engine::SceneObject* hit = GetSceneObject()->FindDeep("HitCollider");
    _hitCollider = hit ? &hit->GetTransform() : nullptr;
    _isDying = false;
}

void BossBase::Deinitialize() {
    BaseEnemy::Deinitialize();
}

// The order matters: PlayAnimation does nothing until the controller exists, and skills are given
// this boss, so its buffs and animation are ready by then. The entrance scene comes last, and
// UpdateByModule holds the AI back while it plays.
void BossBase::InitializeBossPattern(int skillFields, bool playIdle, bool withSpeed) {
    CreateBuffContainer();
    InitializeAnimation();
    if (playIdle && GetEnemyTemplate())
        PlayAnimation(GetEnemyTemplate()->AnimationIdle);
    BuildSkills(skillFields);
    CollectShootPoints();
    FindAttackCollider();
    BuildBossInfo(withSpeed);
    if (GetEnemyTemplate())
        EnemyHooks::CutScene(GetEnemyTemplate()->EntranceCutScene);
}

void BossBase::CreateBuffContainer() {
    auto buffs = std::make_unique<BuffContainer>(this);
    // The raw pointer is taken before the move empties the local one. _buffContainer owns the
    // object and _buffs reaches the same object by its own type.
    _buffs = buffs.get();
    _buffContainer = std::move(buffs);
    _buffs->Initialize();
}

void BossBase::InitializeAnimation() {
    // The skeleton is looked up once and kept; the controller is made anew on each call.
    if (!_skeletonAnimation)
        _skeletonAnimation = GetSceneObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    _animationController = std::make_shared<AnimationController>(GetSceneObject());
    _animationController->Initialize(_skeletonAnimation.Get());
}

// Builds skills from the row's first fieldCount fields and stops at the first zero. Fields {7, 8,
// 0, 9, 0} with a count of 5 give two skills, and 9 is not reached. Without a row the list stays
// empty.
void BossBase::BuildSkills(int fieldCount) {
    _skillBases.clear();
    const EnemyTemplate* row = GetEnemyTemplate();
    if (!row)
        return;
    const int ids[MAX_SKILL_FIELDS] = {row->Skill, row->Skill2, row->Skill3, row->Skill4, row->Skill5};
    for (int i = 0; i < fieldCount && i < MAX_SKILL_FIELDS; ++i) {
        // The AI finds its skills by position: a gap would shift every later one.
        if (ids[i] == 0)
            break;
        _skillBases.push_back(std::make_unique<SkillBase>(ids[i], this));
        _skillBases.back()->Initialize();
    }
}

void BossBase::CollectShootPoints() {
    _shootPoints.clear();
    EnemyMath::CollectNamed(GetSceneObject(), "ShootPoint", true, _shootPoints);
}

void BossBase::FindAttackCollider() {
    engine::SceneObject* attack = GetSceneObject()->FindDeep("AttackCollider");
    _attackCollider = attack ? attack->GetComponent<engine::Collider2D>() : nullptr;
}

// Both health values start from the row's HP, so the boss begins at full health. The info is set
// even without a row, then with its own defaults.
void BossBase::BuildBossInfo(bool withSpeed) {
    auto info = std::make_unique<EnemyInfo>();
    if (const EnemyTemplate* row = GetEnemyTemplate()) {
        info->SetHealthPoint(row->HP);
        info->SetMaxHealthPoint(row->HP);
        if (withSpeed)
            info->SetMoveSpeed(row->SPD);
    }
    SetPropertyInfo(std::move(info));
}

// An ID of 0 means no buff. A boss that never made a container, such as Boss6003, ignores buffs
// here.
void BossBase::AddBuff(int buffID) {
    if (buffID != 0 && _buffs)
        _buffs->AddBuff(buffID);
}

void BossBase::PlayAnimation(int id) {
    if (_animationController && id != 0)
        _animationController->PlayAnimation(id);
}

// Returns 0 when there is no info or no maximum, which avoids a division by zero. The casts come
// before the division to keep the fraction: 30 of 40 gives 0.75.
float BossBase::HealthRatio() const {
    const BattleObjectInfo* info = PropertyInfo();
    if (!info || info->MaxHealthPoint() == 0)
        return 0;
    return static_cast<float>(info->HealthPoint()) / static_cast<float>(info->MaxHealthPoint());
}

void BossBase::UpdateByModule() {
    BaseEnemy::UpdateByModule();
    // Stepped before the check below, so animations go on during cut-scenes and after death, when
    // the die animation has to play.
    if (_animationController)
        _animationController->UpdateByModule();
    if (BattleAnimationModule::IsPlay() || IsDead())
        return;
    StepTweens(engine::Time::DeltaTime());
    if (_buffs)
        _buffs->UpdateByModule();
    AI();
    // Indexed with the size read on each pass, so a list that grows during a skill's update leaves
    // no stale iterator.
    for (size_t i = 0; i < _skillBases.size(); ++i)
        _skillBases[i]->UpdateByModule();
    AfterSkills();
}

// A boss already dead after the base step takes no more buffs, health loss or messages from a hit.
// Otherwise the hit's buff is added before the health drops, and listeners get the new value.
// Death is tested again at the end because this hit may be the one that kills.
void BossBase::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    AddOnBuff(damageResult.TargetBuff);
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    OnHealthChanged(HealthRatio());
    ReportHealth();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(info->HealthPoint() > 0 ? row->AnimationHurt : row->AnimationDie);
    if (IsDead())
        StartDeath();
}

void BossBase::ReportHealth() {
    const BattleObjectInfo* info = PropertyInfo();
    if (!info)
        return;
    auto* msg = GameMessagePool::Get<BossHPChangedMessage>();
    if (!msg)
        return;
    msg->Assemble(info->MaxHealthPoint(), info->HealthPoint());
    GameControlModule::DispatchMsg(msg);
}

// The flag lets the death sequence start once, however many calls arrive, until Initialize clears
// it.
void BossBase::StartDeath() {
    if (_isDying)
        return;
    _isDying = true;
    CoroutineScript::Run(DelayToDestroy(), "BossBase.DelayToDestroy");
}

// The boss may be destroyed while this coroutine waits. After the wait it is therefore reached
// through self, which gives null once it is gone, and never through this.
engine::Routine BossBase::DelayToDestroy() {
    engine::Ref<BossBase> self(this);
    if (ResetsRotationOnDeath())
        GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    if (const EnemyTemplate* row = GetEnemyTemplate())
        EnemyHooks::CutScene(row->DeathCutScene);
    co_await engine::WaitUntil{[] { return !BattleAnimationModule::IsPlay(); }};
    if (BossBase* boss = self.Get())
        SpawnEnemyModule::SpawnDead(boss, true);
}

// A missing point and a point with an empty GUID both give "empty", and the derived boss's suffix
// follows in either case.
std::string BossBase::AttackerID() const {
    const BaseSpawnPoint* point = SpawnPoint();
    // A boss made by a buff or a composite has no point of its own.
    return (point && !point->GUID().empty() ? point->GUID() : std::string("empty")) + AttackerSuffix();
}

std::string BossBase::AttackerWave() const {
    const BaseSpawnPoint* point = SpawnPoint();
    return point ? point->WaveName() : std::string("empty");
}

// Moves along a circle around the player, starting from the current angle and landing exactly on
// the radius. With the boss right of the player, radius 5, sense 1 and a delta of 0.1, it goes to
// about (4.98, 0.50) from the centre; a sense of -1 goes the other way round. Dividing k by the
// radius makes wide circles turn more slowly, and is why a tiny radius is turned away first.
void BossBase::MoveAroundPlayer(float k, float radius, float sense, bool face, bool mirrored,
                                float faceOffset) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    const engine::Vector3 p = transform.Position();
    if (radius <= TINY)
        return;
    const float theta = std::atan2(p.y - c.y, p.x - c.x);
    const float delta = GameCommon::MoveSpeedPerFrame(k / radius) / 180.0f;
    transform.SetPosition(
        {c.x + radius * std::cos(theta + sense * delta), c.y + radius * std::sin(theta + sense * delta), 0});
    if (face)
        transform.SetRotation(engine::Quaternion::Euler(0, 0,
                                                        EnemyMath::Degrees(std::atan2(c.y - p.y, c.x - p.x)) +
                                                            (mirrored ? 180.0f : 0.0f) + faceOffset));
}

// Turns part of the way towards the target, then moves along its own right axis, so the path is a
// curve. A larger k turns less per frame: a step of 0.1 with k = 2 passes 0.05. A k of 0 or less
// passes 1.
void BossBase::StraightMovingInAirTurning(engine::Vector3 target, float k, bool mirrored) {
    const BattleObjectInfo* info = PropertyInfo();
    const float step = GameCommon::MoveSpeedPerFrame(info ? info->RealMoveSpeed() : 0);
    engine::Transform& transform = GetTransform();
    EnemyMath::TurnToward(transform, target, mirrored, k > 0 ? step / k : 1);
    transform.SetPosition(transform.Position() + transform.Right() * (mirrored ? -step : step));
}

void BossBase::LookAtTarget(engine::Vector3 target, bool mirrored) {
    engine::Transform& transform = GetTransform();
    transform.SetRotation(
        engine::Quaternion::Euler(0, 0, EnemyMath::HeadingTo(transform.Position(), target, mirrored)));
}

// Goes straight towards the target, or away from it with negate, keeping z and rotation. The full
// step is taken even when the target is nearer than that.
void BossBase::StraightMovingInAir(engine::Vector3 target, bool negate) {
    const BattleObjectInfo* info = PropertyInfo();
    const float step = GameCommon::MoveSpeedPerFrame(info ? info->RealMoveSpeed() : 0);
    engine::Transform& transform = GetTransform();
    const engine::Vector3 p = transform.Position();
    engine::Vector2 d = (target - p).XY();
    d = d.Length() > TINY ? d.Normalized() : engine::Vector2{0, 0};
    const float s = negate ? -step : step;
    transform.SetPosition({p.x + d.x * s, p.y + d.y * s, p.z});
}

// The point lies on the line from the player through the boss, so moving there leads away from the
// player. When both stand on the same spot there is no direction and the player's centre is
// returned.
engine::Vector3 BossBase::MoveOutPoint() const {
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    const engine::Vector3 p = GetTransform().Position();
    engine::Vector3 u = p - c;
    u = u.Length() > TINY ? u.Normalized() : engine::Vector3{0, 0, 0};
    return c + u * MOVE_OUT_DISTANCE;
}

// Returns true only when the side changes, and writes the new side to facingLeft. A gap below the
// larger of speed and slack is ignored, so the boss does not flip back and forth above the player:
// with speed 0.2 and slack 0.5, a gap of 0.3 does nothing. Just the shoot points are turned here.
bool BossBase::TurnToPlayer(float slack, bool& facingLeft) {
    const BattleObjectInfo* info = PropertyInfo();
    const float speed = info ? info->RealMoveSpeed() : 0;
    const float gap = GetTransform().Position().x - PlayerModule::PlayerCenterPosition().x;
    if (std::fabs(gap) < std::max(speed, slack))
        return false;
    const bool left = gap > 0;
    if (left == facingLeft)
        return false;
    facingLeft = left;
    const engine::Quaternion turn = engine::Quaternion::Euler(0, left ? 180.0f : 0.0f, 0);
    for (engine::Transform* point : _shootPoints)
        if (point)
            point->SetLocalRotation(turn);
    return true;
}

void BossBase::FlashHurt() {
    // A second hit restarts the flash; two running tweens would both write the colour.
    _damageTweener.Kill();
    _damageTweener = engine::Tweens::Float(0, 1, FLASH_SECONDS,
                                           [this](float value) {
                                               // Green and blue fall as the value rises: 0.25 gives
                                               // {1, 0.75, 0.75, 1}. The two yoyo loops go to red
                                               // and back to white, so a whole flash takes twice
                                               // FLASH_SECONDS.
                                               const float v = std::clamp(value, 0.0f, 1.0f);
                                               Tint({1, 1 - v, 1 - v, 1});
                                           })
                         .SetEase(engine::EnumEase::Linear)
                         .SetLoops(2, engine::EnumLoopType::Yoyo)
                         .SetTarget(this);
}

// Killing the tween midway leaves the last tint in place, so white is set by hand.
void BossBase::StopFlash() {
    _damageTweener.Kill();
    _damageTweener = engine::Tween();
    Tint({1, 1, 1, 1});
}

void BossBase::Tint(engine::Color color) {
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (!skeleton)
        return;
    if (auto* renderer = skeleton->GetSceneObject()->GetComponent<engine::SkeletonRenderer>())
        renderer->SetColor(color);
}
