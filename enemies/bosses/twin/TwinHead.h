#pragma once
#include <vector>

#include "enemies/bosses/twin/TwinSibling.h"
#include "enemies/bosses/twin/TwinsBossScript.h"

// The head: it bites at close range, then dashes at the player from the screen's edge; when its
// dashes keep being shot down it rams its brother, which hurts the boss and stuns it.
class TwinHead : public TwinSibling {
public:
    GAME_TYPE_KEY(TwinHead);
    static constexpr float DASH_SPEED = 5;
    static constexpr int RAM_DAMAGE = 50;
    // Below this the ram no longer stuns.
    static constexpr float STUN_RATIO = 0.2f;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void AI() override;
    void GetDamage(DamageResult damageResult) override;

    void TryUseSkill(int index) override { TwinSibling::TryUseSkill(index); }
    void StartOwnPhase() override;
    void DisturbPhase() override {}
    void StartCombined() override;
    void StartMoveOut();

    void ReceiveDamageInfo(DamageResult damageResult) override;
    void SkillAnimationComplete() override {}
    // The head bites and rams; it has no muzzle.
    const std::vector<engine::Transform*>& GetShootPoint() override { return _noShootPoints; }

    TwinsBossScript::TwinHeadPhase CurrentPhase() const { return _currentPhase; }
    int DashFailedTime() const { return _dashFailedTime; }
    engine::Vector3 PreparePos() const { return _preparePos; }

    std::vector<engine::Vector3> DashPosition;
    float _waitTime = 1;
    int DashFailedThreshold = 3;

protected:
    std::string AttackerSuffix() const override { return "_head"; }

private:
    TwinsBossScript::TwinHeadPhase _currentPhase = TwinsBossScript::TwinHeadPhase::Undefined;
    engine::Vector3 _preparePos{};
    float _elapsedTime = 0;
    int _dashFailedTime = 0;
    std::vector<engine::Transform*> _noShootPoints;
};
