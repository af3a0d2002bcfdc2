#include "enemies/base/Boss6003.h"

#include "battle/animation/AnimationController.h"
#include "framework/config/EnemyTemplate.h"

void Boss6003::Initialize() {
    BossBase::Initialize();
    InitializeAnimation();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
    // Without a health it would read as dead from the start and its wave would never end.
    BuildBossInfo(false);
}

void Boss6003::UpdateByModule() {
    BaseEnemy::UpdateByModule();
    if (_animationController)
        _animationController->UpdateByModule();
}
