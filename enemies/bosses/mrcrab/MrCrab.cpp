#include "enemies/bosses/mrcrab/MrCrab.h"

#include <algorithm>

#include "battle/buffs/BuffContainer.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/config/EnemyTemplate.h"

namespace {
// Frame steps summed in float fall a hair short of the whole they make.
constexpr float TIME_EPSILON = 1e-4f;
} // namespace

MrCrab::~MrCrab() = default;

void MrCrab::ReadFields(const engine::FieldReader& fields) {
    fields.Read("Phase2CoolDown", Phase2CoolDown);
    fields.Read("Phase3CoolDown", Phase3CoolDown);
    fields.Read("StageSound", StageSound);
}

void MrCrab::Initialize() {
    BossBase::Initialize();
    _currentSkill = nullptr;
    _elapsedTime = 0;
    CreateBuffContainer();
    InitializeAnimation();
    const EnemyTemplate* row = GetEnemyTemplate();
    if (row)
        PlayAnimation(row->AnimationIdle);
    BuildSkills(SKILL_FIELDS);
    CollectShootPoints();
    FindAttackCollider();
    BuildBossInfo(true);
    _currentPhase = MrCrabPhase::CrashMyEnemy;
    StopFlash();
    ShowStage();
    // The entrance scene animates the current boss, so it is this one first.
    SpawnEnemyModule::SetCurrentBoss(this);
    if (row)
        EnemyHooks::CutScene(row->EntranceCutScene);
}

void MrCrab::Deinitialize() {
    BossBase::Deinitialize();
    if (_buffs)
        _buffs->Deinitialize();
    // A flush cut short would leave it red.
    StopFlash();
    _currentSkill = nullptr;
}

bool MrCrab::IsCurrentSkillIdle() const {
    // An attack whose row does not hand back to idle stays the one in use after it ends; once
    // its cool-down is over too it is neither active nor cooling, and waiting for "cooling"
    // alone would stop the beat and the stages for good.
    return !_currentSkill || !_currentSkill->IsSkillActive();
}

void MrCrab::AI() {
    switch (_currentPhase) {
    case MrCrabPhase::CrashMyEnemy:
        if (SkillBase* ram = SkillAt(SKILL_RAM); ram && ram->IsSkillAvailable())
            ram->UseSkill();
        break;
    case MrCrabPhase::SpreadBubble:
        UseRandomSkill(Phase2CoolDown, SPREAD_BUBBLE_CHOICES);
        break;
    case MrCrabPhase::ImCrazy:
        UseRandomSkill(Phase3CoolDown, IM_CRAZY_CHOICES);
        break;
    default:
        break;
    }
}

void MrCrab::UseRandomSkill(float interval, int choices) {
    if (IsCurrentSkillIdle())
        _elapsedTime += engine::Time::DeltaTime();
    if (_elapsedTime + TIME_EPSILON < interval)
        return;
    _elapsedTime = 0;
    // A row with fewer skills than the stage draws from has only those to pick from.
    const int count = std::min(choices, static_cast<int>(_skillBases.size()));
    if (count <= 0)
        return;
    const int pick = engine::Random::Global().Range(0, count);
    SkillBase* skill = SkillAt(static_cast<size_t>(pick));
    // On the beat, ready or not: a skill still cooling starts over.
    skill->UseSkill();
    _currentSkill = skill;
}

void MrCrab::PhaseStep() {
    const float ratio = HealthRatio();
    if (_currentPhase == MrCrabPhase::CrashMyEnemy && ratio <= SPREAD_BUBBLE_RATIO)
        _currentPhase = MrCrabPhase::SpreadBubble;
    else if (_currentPhase == MrCrabPhase::SpreadBubble && ratio <= IM_CRAZY_RATIO)
        _currentPhase = MrCrabPhase::ImCrazy;
    else
        return;
    ShowStage();
    EnemyHooks::Sound(StageSound);
}

void MrCrab::ShowStage() {
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (!skeleton || !skeleton->Valid())
        return;
    engine::Skeleton* pose = skeleton->GetSkeleton();
    switch (_currentPhase) {
    case MrCrabPhase::SpreadBubble:
        pose->SetSkin(SPREAD_BUBBLE_SKIN);
        break;
    case MrCrabPhase::ImCrazy: {
        // The cracked shell where the row asks for it, else it keeps foaming.
        const EnemyTemplate* row = GetEnemyTemplate();
        if (!row || !row->DamageSkin || !pose->SetSkin(DAMAGED_SKIN))
            pose->SetSkin(SPREAD_BUBBLE_SKIN);
        break;
    }
    default:
        pose->SetSkin("");
        break;
    }
}

void MrCrab::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    AddOnBuff(damageResult.TargetBuff);
    if (damageResult.Damage < 1)
        return;
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    if (IsCurrentSkillIdle())
        PhaseStep();
    ReportHealth();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(info->HealthPoint() > 0 ? row->AnimationHurt : row->AnimationDie);
    FlashHurt();
    if (IsDead())
        StartDeath();
}

void MrCrab::SkillAnimationComplete() {
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
    _currentSkill = nullptr;
    PhaseStep();
}

