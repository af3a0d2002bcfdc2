#pragma once
#include <vector>

#include "enemies/bosses/twin/TwinSibling.h"
#include "enemies/bosses/twin/TwinsBossScript.h"

// The body: it bites at close range, then shoots from fixed firing posts, flying in to each post
// from its entry point; rammed by its brother it leaves for the next post.
class TwinBody : public TwinSibling {
public:
    GAME_TYPE_KEY(TwinBody);
    static constexpr float POST_SPEED = 5;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void AI() override;
    void GetDamage(DamageResult damageResult) override;

    void StartOwnPhase() override;
    void DisturbPhase() override;
    void StartCombined() override;
    void StartMoveOut();

    void ReceiveDamageInfo(DamageResult damageResult) override;
    void SkillAnimationComplete() override {}

    TwinsBossScript::TwinBodyPhase CurrentPhase() const { return _currentPhase; }
    int PosIndex() const { return _posIndex; }
    engine::Vector3 PreparePos() const { return _preparePos; }

    std::vector<engine::Vector3> ShootingPosition;
    std::vector<engine::Vector3> ReadToShootPositon;

protected:
    std::string AttackerSuffix() const override { return "_body"; }

private:
    engine::Vector3 _readShootPos{};
    engine::Vector3 _shootPos{};
    engine::Vector3 _preparePos{};
    TwinsBossScript::TwinBodyPhase _currentPhase = TwinsBossScript::TwinBodyPhase::Undefined;
    int _posIndex = 0;
};
