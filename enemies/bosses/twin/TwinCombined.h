/*
 * Holds the state behind the merged form's scripted fight: the running step, the script being
 * read, the place in it and the firing post in use. StartCombined sets it going, then AI and
 * DoNextStep advance it together.
 */
#pragma once
#include <climits>
#include <vector>

#include "enemies/bosses/twin/TwinSibling.h"
#include "enemies/bosses/twin/TwinsBossScript.h"
#include "engine/anim/Tween.h"

// The merged form: after its transfer it runs fixed scripts of shooting from posts, leaving and
// dashing; a hit breaks a dash, and an easy dash that is hit ends in a stun.
class TwinCombined : public TwinSibling {
public:
    GAME_TYPE_KEY(TwinCombined);
    using Phase = TwinsBossScript::TwinCombinedPhase;
    static constexpr float TRANSFER_SECONDS = 3.4f;
    static constexpr float STUN_ORBIT_K = 90;
    static constexpr float STUN_RADIUS_SECONDS = 0.5f;
    // Negative, so DoNextStep can tell that no post has been chosen yet and look for the nearest.
    static constexpr int NO_POST = INT_MIN;

    TwinCombined();

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void AI() override;
    void GetDamage(DamageResult damageResult) override;
    void StartCombined() override;
    void DoNextStep();

    void ReceiveDamageInfo(DamageResult damageResult) override;
    void SkillAnimationComplete() override;

    Phase CurrentPhase() const { return _currentPhase; }
    // Names the step after the running one: it reads 1 while the first entry of a script runs.
    int RotationIndex() const { return _rotationIndex; }
    int TotalRotationIndex() const { return _totalRotationIndex; }
    int PosIndex() const { return _posIndex; }
    float ElapsedTime() const { return _elapsedTime; }
    engine::Vector3 PreparePos() const { return _preparePos; }
    const std::vector<Phase>& FirstRotation() const { return _firstRotation; }
    const std::vector<Phase>& SecondRotation() const { return _secondRotaion; }
    const std::vector<Phase>& CommonRotation() const { return _commonRotation; }

    std::vector<engine::Vector3> ShootingPosition;
    // Entry points, paired by index with the posts in ShootingPosition.
    std::vector<engine::Vector3> ReadToShootPositon;
    float StunTime = 2;

protected:
    std::string AttackerSuffix() const override { return "_combined"; }

private:
    void MoveToStun();
    bool IsBossAlive() const;
    bool IsActing() const override { return IsBossAlive(); }

    Phase _currentPhase = Phase::Undefined;
    engine::Vector3 _preparePos{};
    engine::Vector3 _readShootPos{};
    float _elapsedTime = 0;
    int _posIndex = NO_POST;
    int _rotationIndex = 0;
    // Counts finished scripts up to 2, where the common script starts repeating.
    int _totalRotationIndex = 0;
    // Points at one of the three vectors below, inside this same object; null until the first
    // script is chosen.
    const std::vector<Phase>* _currentRotation = nullptr;
    std::vector<Phase> _firstRotation;
    std::vector<Phase> _secondRotaion;
    std::vector<Phase> _commonRotation;
    // Set only during the circling that leads into a stun; MoveToStun tests it to start just one
    // tween.
    engine::Tween _radiusTweener;
};
