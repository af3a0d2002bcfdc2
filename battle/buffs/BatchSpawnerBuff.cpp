/*
 * Works through a list of enemy ids on a timer and asks the spawn hook for at most one enemy per
 * update. ReadParams has to run before Initialize, which converts the gap to seconds and looks the
 * bones up once for all later spawns.
 */
#include "battle/buffs/BatchSpawnerBuff.h"

#include "battle/animation/AnimationController.h"
#include "battle/buffs/BuffWorldHooks.h"
#include "battle/roles/BaseRole.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/config/BuffParamFormat.h"

void BatchSpawnerBuff::ReadParams(BuffParams& params) {
    // The lists are moved out, so params no longer holds them after this call.
    _enemyIDs = std::move(params.Ids);
    _boneNames = std::move(params.Names);
    _gapMs = params.Ints[2];
}

void BatchSpawnerBuff::Initialize(BaseRole* buffOwner) {
    BuffBase::Initialize(buffOwner);
    _gap = static_cast<float>(_gapMs) / 1000.0f;
    _nextIndex = 0;
    _spawnPoints.clear();
    AnimationController* controller = buffOwner ? buffOwner->GetAnimationController() : nullptr;
    if (!controller)
        return;
    _spawnPoints.reserve(_boneNames.size());
    // Bones the controller does not find are left out, so the random draw is made among existing
    // ones.
    for (const std::string& name : _boneNames)
        if (engine::Transform* follow = controller->GetFollowRoot(name))
            _spawnPoints.emplace_back(follow->GetSceneObject());
}

void BatchSpawnerBuff::UpdateByModule() {
    BuffBase::UpdateByModule();
    _timer += FrameTime();
    // Due times count from the timer's zero: a gap of 0.5 s makes enemies due at 0, 0.5 and 1.0.
    // After a long frame the overdue ones follow on successive updates.
    if (_nextIndex >= static_cast<int>(_enemyIDs.size()) ||
        _timer + TIME_EPSILON < _gap * static_cast<float>(_nextIndex))
        return;
    // The index advances before the checks below, so an enemy that cannot be spawned is passed
    // over and not retried.
    const int enemyID = _enemyIDs[static_cast<std::size_t>(_nextIndex++)];
    if (_spawnPoints.empty())
        return; // no bone to spawn at: the enemy is skipped
    const int pick = engine::Random::Global().Range(0, static_cast<int>(_spawnPoints.size()));
    const engine::SceneObject* point = _spawnPoints[static_cast<std::size_t>(pick)].Get();
    if (!point)
        return;
    if (auto spawn = BuffWorldHooks::Current().SpawnBackUpEnemy)
        spawn(enemyID, point->GetTransform().Position(), 0, true);
}
