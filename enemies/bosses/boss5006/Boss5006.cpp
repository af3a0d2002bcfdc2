/*
 * Runs the boss as a small state machine: AI starts a skill only while the phase is idle, and
 * SkillAnimationComplete carries the chain on until it drops back to idle. Damage moves the status
 * one way through its health steps, and the status decides which chain AI starts and whether a
 * summon ends it. Initialize gathers the enemy ids that the skills bring in, and the same list
 * later picks out the followers to take down when the boss dies or is deinitialized.
 */
#include "enemies/bosses/boss5006/Boss5006.h"

#include <algorithm>
#include <string>

#include "battle/buffs/BuffContainer.h"
#include "battle/buffs/EnumBuffType.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/config/BuffParamFormat.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/LogModule.h"

namespace {
constexpr const char* DAMAGED_SKIN = "Damaged";
constexpr const char* CRAZY_SKIN = "Crazy";
// Groups of groups are followed this deep when the pads and summons are looked up.
constexpr int GROUP_DEPTH = 3;
} // namespace

Boss5006::Boss5006() {
    // Both lists get their room up front. Clearing a vector keeps its capacity, so refilling them
    // allocates nothing until they outgrow it.
    _followerIDs.reserve(8);
    _clearing.reserve(FOLLOWER_RESERVE);
}

void Boss5006::ReadFields(const engine::FieldReader& fields) {
    fields.Read("Phase3CoolDown", Phase3CoolDown);
}

void Boss5006::Initialize() {
    BossBase::Initialize();
    CreateBuffContainer();
    InitializeAnimation();
    PlayIdle();
    // The skills must exist before CollectFollowerIDs and the SkillAt call further down, since
    // both read the list filled here.
    BuildSkills(SKILL_FIELDS);
    CollectShootPoints();
    FindAttackCollider();
    BuildBossInfo(true);
    _currentPhase = Boss5006Phase::Idle;
    _currentStatus = Boss5006Status::Healthy;
    _paddingCount = 0;
    _paddingIndex = 0;
    _elapsedTime = 0;
    CollectFollowerIDs();
    // The cut-scene animates the current boss, so it is set before the entrance plays.
    SpawnEnemyModule::SetCurrentBoss(this);
    if (const EnemyTemplate* row = GetEnemyTemplate())
        EnemyHooks::CutScene(row->EntranceCutScene);
    // AI asks this skill whether a new chain may start and does nothing on null, so without a
    // first value the uncrazed boss would never lay a pad.
    _lastStartedPadding = SkillAt(SKILL_PAD_FIRST);
    if (_skillBases.size() < static_cast<size_t>(SKILL_FIELDS) && !_skillsReported) {
        // Without all four it still fights with the ones it has; a chain missing a skill ends.
        _skillsReported = true;
        LogModule::Error("Boss5006 " + std::to_string(GetEnemyTemplate() ? GetEnemyTemplate()->ID : 0) +
                         ": needs four skills from Skill on, has " + std::to_string(_skillBases.size()));
    }
}

void Boss5006::Deinitialize() {
    BossBase::Deinitialize();
    // A boss taken away alive leaves no pads or summons behind either.
    ClearFollowers();
    if (_buffs)
        _buffs->Deinitialize();
}

bool Boss5006::IsSkillActive(int index) const {
    const SkillBase* skill = SkillAt(static_cast<size_t>(index));
    return skill && skill->IsSkillActive();
}

// The result tells whether the skill exists. Callers change the phase only on true, so a missing
// skill cannot leave the boss in a phase that no animation will end.
bool Boss5006::UseSkill(int index) {
    SkillBase* skill = SkillAt(static_cast<size_t>(index));
    if (!skill)
        return false;
    skill->UseSkill();
    return true;
}

void Boss5006::PlayIdle() {
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
}

// The start value sets the chain's length, as each further pad adds one until PAD_CHAIN_END.
// Starting at 1 gives two pads; starting at 0 gives three, for example 1, 0, 0.
void Boss5006::StartPadding(int startCount) {
    _paddingCount = startCount;
    // The upper bound is exclusive, so this is 0 or 1. SkillAnimationComplete relies on that when
    // it takes 1 minus the index as the other pad.
    _paddingIndex = engine::Random::Global().Range(0, 2);
    if (!UseSkill(_paddingIndex))
        return;
    _lastStartedPadding = SkillAt(static_cast<size_t>(_paddingIndex));
    _currentPhase = Boss5006Phase::Padding;
}

void Boss5006::AI() {
    // A running chain is driven by SkillAnimationComplete alone. Starting anything here before it
    // returns to idle would cut into that chain.
    if (_currentPhase != Boss5006Phase::Idle)
        return;
    switch (_currentStatus) {
    case Boss5006Status::Healthy:
    case Boss5006Status::Damaged:
        // Readiness is asked of the pad that opened the last chain, while StartPadding draws the
        // opener of the next one afresh.
        if (!IsSkillActive(SKILL_PAD_FIRST) && !IsSkillActive(SKILL_PAD_SECOND) && _lastStartedPadding &&
            _lastStartedPadding->IsSkillAvailable())
            StartPadding(1);
        break;
    case Boss5006Status::Crazy: {
        if (IsSkillActive(SKILL_PAD_FIRST) || IsSkillActive(SKILL_PAD_SECOND) ||
            IsSkillActive(SKILL_SHOOTING))
            break;
        // Time counts only while the boss is idle and none of these skills is active, so the
        // cool-down begins after a chain has finished, not when it starts.
        _elapsedTime += engine::Time::DeltaTime();
        if (_elapsedTime < Phase3CoolDown)
            break;
        // Cleared before the draw, so a choice whose skill is missing also waits a full interval
        // before the next try.
        _elapsedTime = 0;
        // Eleven values are possible: 0 to 5 give the pad chain and 6 to 10 the volley, so pads
        // come slightly more often.
        const int draw = engine::Random::Global().Range(0, CRAZY_DRAW_MAX + 1);
        if (draw <= CRAZY_PAD_MAX) {
            StartPadding(0);
        } else if (UseSkill(SKILL_SHOOTING)) {
            _currentPhase = Boss5006Phase::Shooting;
        }
        break;
    }
    default:
        break;
    }
}

// Decides what follows a finished animation: another pad, a summon or rest. A finished summon
// matches neither branch and falls through to idle, as does a chain whose next skill is missing.
void Boss5006::SkillAnimationComplete() {
    const bool padding = _currentPhase == Boss5006Phase::Padding;
    if (padding && _paddingCount < PAD_CHAIN_END) {
        // The other pad of the pair, the same one each time.
        if (UseSkill(1 - _paddingIndex)) {
            _paddingCount += 1;
            return;
        }
    } else if ((padding || _currentPhase == Boss5006Phase::Shooting) &&
               _currentStatus != Boss5006Status::Healthy) {
        if (UseSkill(SKILL_SUMMON)) {
            _currentPhase = Boss5006Phase::Summoning;
            return;
        }
    }
    PlayIdle();
    _currentPhase = Boss5006Phase::Idle;
}

void Boss5006::ReceiveDamageInfo(DamageResult damageResult) {
    if (damageResult.CasterBuff != 0)
        AddOnBuff(damageResult.CasterBuff);
}

void Boss5006::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    // Comes before the damage test, so a hit of zero damage still delivers its buff.
    AddOnBuff(damageResult.TargetBuff);
    // A hit that does no harm changes nothing, not even the health bar.
    if (damageResult.Damage < 1)
        return;
    BattleObjectInfo* info = PropertyInfo();
    // The new health has to be stored first, because the status step and the health report that
    // follow are meant to reflect this hit.
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    StepStatus(HealthRatio());
    ReportHealth();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationHurt);
    if (IsDead()) {
        ClearFollowers();
        StartDeath();
    }
}

// A hit that takes the ratio from 0.8 to 0.3 makes the boss Damaged only; the next harmful hit
// makes it Crazy if the ratio is still 0.45 or less. No branch leads back, so regained health does
// not undo a step.
void Boss5006::StepStatus(float ratio) {
    // At most one step a hit, however deep it cuts.
    if (_currentStatus == Boss5006Status::Damaged && ratio <= CRAZY_RATIO) {
        _currentStatus = Boss5006Status::Crazy;
        ShowSkin(CRAZY_SKIN);
    } else if (_currentStatus == Boss5006Status::Healthy && ratio <= DAMAGED_RATIO) {
        _currentStatus = Boss5006Status::Damaged;
        ShowSkin(DAMAGED_SKIN);
    }
}

void Boss5006::ShowSkin(const char* skin) {
    const EnemyTemplate* row = GetEnemyTemplate();
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    // Only the look depends on these checks. The status has already advanced, so a row without a
    // damage skin fights the same way.
    if (row && row->DamageSkin && skeleton && skeleton->Valid())
        skeleton->GetSkeleton()->SetSkin(skin);
}

void Boss5006::CollectFollowerIDs() {
    // Emptied first, so a repeated Initialize does not keep ids from earlier skills.
    _followerIDs.clear();
    for (const std::unique_ptr<SkillBase>& skill : _skillBases)
        if (const SkillTemplate* row = skill->GetSkillConfig())
            AddFollowerIDsOfBuff(row->Buff);
}

// Follows a buff down through nested groups and records each enemy id its spawners name. Unknown
// ids, unreadable parameters and other buff types add nothing.
void Boss5006::AddFollowerIDsOfBuff(int buffID) {
    struct Walk {
        Boss5006& boss;
        void Visit(int id, int depth) {
            const BuffTemplate* row = id != 0 ? BuffConfig::GetDataByKey(id) : nullptr;
            // The first buff has depth 0, so a limit of 3 reads four levels. The limit also ends
            // the walk when a group contains itself.
            if (!row || depth > GROUP_DEPTH)
                return;
            engine::Result<BuffParams> params = BuffParamFormat::Read(*row);
            if (!params)
                return;
            switch (static_cast<EnumBuffType>(row->BuffType)) {
            case EnumBuffType::Spawner:
                Add(params->Ints[0]);
                break;
            case EnumBuffType::BatchSpawner:
                for (int enemy : params->Ids)
                    Add(enemy);
                break;
            case EnumBuffType::Group:
                for (int inner : params->Ids)
                    Visit(inner, depth + 1);
                break;
            default:
                break;
            }
        }
        void Add(int enemyID) {
            std::vector<int>& ids = boss._followerIDs;
            // Zero and ids already listed are dropped, since several skills may bring in the same
            // enemy.
            if (enemyID != 0 && std::find(ids.begin(), ids.end(), enemyID) == ids.end())
                ids.push_back(enemyID);
        }
    };
    Walk{*this}.Visit(buffID, 0);
}

// Matches by row id, not by who spawned the enemy. The boss itself is ruled out, so ClearFollowers
// cannot strike it even if its own row is in the list.
bool Boss5006::IsFollower(const BaseEnemy* enemy) const {
    const EnemyTemplate* row = enemy && enemy != this ? enemy->GetEnemyTemplate() : nullptr;
    return row && std::find(_followerIDs.begin(), _followerIDs.end(), row->ID) != _followerIDs.end();
}

size_t Boss5006::LivingFollowerCount() const {
    const SpawnEnemyModule::EnemyPool* pool = SpawnEnemyModule::BackUpEnemies();
    if (!pool)
        return 0;
    return static_cast<size_t>(
        std::count_if(pool->begin(), pool->end(), [this](const engine::Ref<BaseRole>& e) {
            // The cast gives null for a role that is not a BaseEnemy, and IsFollower answers false
            // to null.
            return IsFollower(dynamic_cast<const BaseEnemy*>(e.Get()));
        }));
}

void Boss5006::ClearFollowers() {
    const SpawnEnemyModule::EnemyPool* pool = SpawnEnemyModule::BackUpEnemies();
    if (!pool || _followerIDs.empty())
        return;
    // Their deaths change the pool: take them from a copy.
    _clearing.clear();
    for (const engine::Ref<BaseRole>& e : *pool)
        if (auto* enemy = dynamic_cast<BaseEnemy*>(e.Get()); enemy && IsFollower(enemy))
            _clearing.emplace_back(enemy);
    for (const engine::Ref<BaseEnemy>& ref : _clearing) {
        BaseEnemy* enemy = ref.Get();
        // Checked again for each entry, because the death of an earlier one may already have taken
        // this one down.
        if (!enemy || enemy->IsDead())
            continue;
        DamageResult fall;
        // The hit equals the health that is left, so it is lethal unless something reduces it.
        fall.Damage = enemy->PropertyInfo() ? enemy->PropertyInfo()->HealthPoint() : 0;
        fall.IsKilledAfterDamage = true;
        enemy->GetDamage(fall);
        // One that shrugs the hit off (a shield, a stand-in) is taken down all the same.
        if (ref && !enemy->IsDead())
            SpawnEnemyModule::SpawnDead(enemy, true);
    }
    _clearing.clear();
}
