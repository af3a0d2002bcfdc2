/*
 * Holds what the two sides of the twin fight have in common: set-up and teardown steps, the
 * per-frame tick, the orbit radius and helpers for reading point lists. A part counts as dead as
 * soon as its bound TwinBoss is, so the owner's health decides for it. Each tick runs animation
 * first, then AI and skills if the part is acting.
 */
#include "enemies/bosses/twin/TwinSibling.h"

#include <algorithm>
#include <string>

#include "battle/buffs/BuffContainer.h"
#include "battle/animation/AnimationController.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/twin/TwinBoss.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/LogModule.h"

TwinSibling::~TwinSibling() = default;

void TwinSibling::Initialize() {
    BossBase::Initialize();
    // The radius comes from where the part stands now, so it has to be placed before this runs.
    _roundRadius = engine::Vector3::Distance(PlayerModule::PlayerCenterPosition(), GetTransform().Position());
}

bool TwinSibling::IsDead() const {
    // The parts live and die with the one health pool.
    if (const TwinBoss* boss = _twinBoss.Get(); boss && boss->IsDead())
        return true;
    return BossBase::IsDead();
}

void TwinSibling::TryUseSkill(int index) {
    SkillBase* skill = SkillAt(static_cast<size_t>(index));
    if (skill && skill->IsSkillAvailable())
        skill->UseSkill();
}

// The animation must exist before the idle can play on it. BuildSkills(3) fills positions 0 to 2,
// the ones TryUseSkill can reach.
void TwinSibling::InitializeSibling(bool withShootPoints) {
    CreateBuffContainer();
    InitializeAnimation();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
    BuildSkills(3);
    if (withShootPoints)
        CollectShootPoints();
    FindAttackCollider();
    BuildBossInfo(true);
}

void TwinSibling::DeinitializeSibling() {
    BaseEnemy::Deinitialize();
    StopFlash();
}

// The push shrinks as the part nears the far ring. With FarRingRadius 10 and a radius of 4, it
// adds (1 - 0.4) * 3 = 1.8, giving 5.8. A radius already past the ring is cut back to it.
void TwinSibling::KnockBack() {
    const TwinBoss* boss = _twinBoss.Get();
    if (!boss || boss->FarRingRadius <= 0)
        return;
    _roundRadius += (1 - _roundRadius / boss->FarRingRadius) * KNOCK_BACK;
    _roundRadius = std::min(_roundRadius, boss->FarRingRadius);
}

bool TwinSibling::Near(engine::Vector3 target, float bound) const {
    return engine::Vector3::Distance(GetTransform().Position(), target) < bound;
}

engine::Vector3 TwinSibling::PlayerPosition() const {
    const BaseRole* player = PlayerModule::GetPlayerEntity();
    return player ? player->GetTransform().Position() : PlayerModule::PlayerCenterPosition();
}

// An absent key or a value that is no list leaves out as it was, while one malformed point empties
// it, so no half-read path remains. [1, 2] becomes (1, 2, 0).
void TwinSibling::ReadPoints(const engine::FieldReader& fields, std::string_view name,
                             std::vector<engine::Vector3>& out) {
    if (!fields.Has(name))
        return;
    const nlohmann::json& list = fields.Raw().at(std::string(name));
    if (!list.is_array()) {
        fields.Fail(name, "expected a list of points");
        return;
    }
    out.clear();
    for (const nlohmann::json& point : list) {
        // The size tests come first because indexing a const json array past its end is undefined.
        if (!point.is_array() || point.size() < 2 || point.size() > 3 || !point[0].is_number() ||
            !point[1].is_number() || (point.size() == 3 && !point[2].is_number())) {
            fields.Fail(name, "expected points of two or three numbers");
            out.clear();
            return;
        }
        out.push_back(
            {point[0].get<float>(), point[1].get<float>(), point.size() == 3 ? point[2].get<float>() : 0});
    }
}

void TwinSibling::MatchLengths(std::vector<engine::Vector3>& a, std::vector<engine::Vector3>& b,
                               std::string_view what) {
    if (a.size() == b.size())
        return;
    LogModule::Error(std::string(GetSceneObject()->Name()) + ": " + std::string(what) +
                     " lists differ in length (" + std::to_string(a.size()) + " and " +
                     std::to_string(b.size()) + ")");
    // Lists of 5 and 3 points both end with 3, so one index is valid in both.
    const size_t n = std::min(a.size(), b.size());
    a.resize(n);
    b.resize(n);
}

void TwinSibling::UpdateByModule() {
    if (_animationController)
        _animationController->UpdateByModule();
    if (!IsActing())
        return;
    // Skills tick after AI, so one started there gets its first update in the same frame.
    AI();
    for (const auto& skill : _skillBases)
        if (skill)
            skill->UpdateByModule();
}
