/*
 * Plays one performance row on the track's own clock. Initialize turns the row's times into
 * seconds; UpdateByModule then advances the clock, starts the row once, runs its effect cue and
 * calls End when the time is up. Start handles the boss animation only, as the effect waits for a
 * separate delay.
 */
#include "battle/animation/PerformanceTrack.h"

#include "battle/animation/BattleAnimationModule.h"
#include "battle/animation/EffectHelper.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/world/BattleScene.h"
#include "battle/world/SpawnEnemyModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/PerformanceScriptTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/LogModule.h"

namespace {
// 1500 ms gives 1.5; the cast comes before the division so that the fraction is kept.
float Seconds(int ms) {
    return static_cast<float>(ms) / 1000.0f;
}
} // namespace

void PerformanceTrack::Reset() {
    BaseBATrack::Reset();
    _performanceScriptTemplate = nullptr;
    _effectInfo.reset();
    _effectObject = {};
    _isPlayed = false;
}

void PerformanceTrack::Initialize(int id) {
    BaseBATrack::Initialize(id);
    const PerformanceScriptTemplate* row = PerformanceScriptConfig::GetDataByKey(id);
    if (!row)
        return;
    _performanceScriptTemplate = row;
    // An effect number of 0 means none; the cue is then dropped, so that a reused track does not
    // show the previous row's effect.
    if (row->Effect != 0)
        _effectInfo.emplace(row->Effect, Seconds(row->EffectDelay));
    else
        _effectInfo.reset();
    _startTime = Seconds(row->StartTime);
    // The end is a point on the track's clock, not a length: a start of 500 ms and a duration of
    // 2000 ms run from 0.5 to 2.5.
    _endTime = _startTime + Seconds(row->Duration);
    _isPlayed = false;
}

void PerformanceTrack::DeInitialize() {
    _effectObject = {};
    _isPlayed = false;
}

void PerformanceTrack::UpdateByModule(float deltaTime) {
    _elapsedTime += deltaTime;
    // The effect's delay counts from the start: the start frame adds nothing to it.
    const bool wasStarted = _isStart;
    // The played flag blocks another start even if the started flag has gone down again.
    if (_startTime <= _elapsedTime + BattleAnimationModule::TIME_EPSILON && !_isPlayed && !_isStart)
        Start();
    // Even a delay of 0 therefore shows its effect one update after the start at the earliest.
    if (wasStarted && _isStart)
        UpdateEffect(deltaTime);
    if (_endTime <= _elapsedTime + BattleAnimationModule::TIME_EPSILON)
        End();
}

void PerformanceTrack::Start() {
    BaseBATrack::Start();
    const PerformanceScriptTemplate* row = _performanceScriptTemplate;
    // With no boss, or one that is no skill caster, the cast gives null and the animation is
    // skipped; the row still counts as played.
    if (row && row->BossAnimation != 0)
        if (auto* boss = dynamic_cast<ISkillCaster*>(SpawnEnemyModule::CurrentBoss()))
            boss->PlayAnimationBySkill(row->BossAnimation);
    _isPlayed = true;
}

void PerformanceTrack::UpdateEffect(float deltaTime) {
    if (!_effectInfo || _effectInfo->IsShown)
        return;
    EffectInfo& cue = *_effectInfo;
    cue.ElapsedTime += deltaTime;
    if (cue.ElapsedTime + BattleAnimationModule::TIME_EPSILON < cue.EffectTime)
        return;
    // Shown or not, the cue is spent: a bad row says so once, not every frame.
    cue.IsShown = true;
    // The row can be read without a test: Initialize makes a cue only when it has a row, and Reset
    // drops both.
    if (_performanceScriptTemplate->EffectPos.empty()) {
        LogModule::Error(NO_EFFECT_POSITION);
        return;
    }
    const engine::Vector2 at = GameCommon::SplitStringToVector2ByComma(_performanceScriptTemplate->EffectPos);
    // Like the camera's moves, measured from the view the scene began with.
    const engine::Vector2 origin = BattleAnimationModule::SceneOrigin();
    // An origin of (10, 2) and a row position of (3, 1) place the effect at (13, 3), at the fixed
    // depth.
    _effectObject =
        EffectHelper::ShowEffect(cue.EffectID(), BattleScene::FindLayer(BattleScene::BATTLE_LAYER),
                                 {origin.x + at.x, origin.y + at.y, EFFECT_DEPTH});
}
