#pragma once
#include "enemies/base/BossBase.h"
#include "enemies/base/SiblingBossController.h"

// A visible part of a composite boss, bound to its controller.
class SiblingBossEntity : public BossBase {
public:
    GAME_TYPE_KEY(SiblingBossEntity);
    virtual void BindController(SiblingBossController* controller) { _siblingBossController = controller; }
    SiblingBossController* Controller() const { return _siblingBossController.Get(); }
    // The role's own end only.
    void Deinitialize() override { BaseEnemy::Deinitialize(); }

protected:
    engine::Ref<SiblingBossController> _siblingBossController;
};
