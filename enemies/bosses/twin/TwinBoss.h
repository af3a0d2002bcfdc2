#pragma once
#include <vector>

#include "battle/skills/ISkillTarget.h"
#include "enemies/base/BossBase.h"
#include "enemies/bosses/twin/TwinsBossScript.h"
#include "engine/core/Ref.h"

class TwinBody;
class TwinCombined;
class TwinHead;
class TwinSibling;

// The twin boss the wave spawns. It holds the one health pool and makes, drives and destroys its
// three parts: a head and a body that first circle the player together, then fight apart, and
// the combined form they merge into at half health. Aimed at, it stands for its live parts.
class TwinBoss : public BossBase, public ISkillTarget {
public:
    GAME_TYPE_KEY(TwinBoss);
    static constexpr float DASH_COMBAT_RATIO = 0.7f;
    static constexpr float TRANSFORM_RATIO = 0.5f;
    // The orbit's angular speed is set by the close ring, whatever ring a part is on.
    static constexpr float ORBIT_K = 360;
    static constexpr float ORBIT_DRIFT = 2;

    TwinBoss();
    ~TwinBoss() override;

    EnumSideType SideType() const override { return EnumSideType::Undefined; }
    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void UpdateByModule() override;
    void AI() override;
    void CompleteOutScreen();
    void StartCombine();
    // One orbit step of a part around the player, drifting inward to the close ring.
    void MoveAroundPlayer(TwinSibling* sibling);

    TwinsBossScript::TwinsBossPhase CurrentPhase() const { return _currentPhase; }
    TwinHead* GetTwinHead() const;
    TwinBody* GetTwinBody() const;
    TwinCombined* GetTwinCombined() const;

    // ISkillTarget
    EnumSkillTargetKind SkillTargetKind() const override { return EnumSkillTargetKind::Compound; }
    void AppendTargetParts(std::vector<BaseRole*>& parts) override;

    int _twinBodyID = 0;
    int _twinHeadID = 0;
    int _combinedID = 0;
    std::vector<engine::Vector3> _spawnedPos;
    float CloseRingRadius = 2.5f;
    float MiddleRingRadius = 3.5f;
    float FarRingRadius = 5;
    float CombatMovementConst = 10;

protected:
    void OnHealthChanged(float ratio) override;
    bool ResetsRotationOnDeath() const override { return false; }

private:
    template <class T> T* SpawnSibling(int id, size_t posIndex);
    static void UpdateSibling(TwinSibling* part);

    engine::Ref<TwinHead> _twinHead;
    engine::Ref<TwinBody> _twinBody;
    engine::Ref<TwinCombined> _twinCombined;
    TwinsBossScript::TwinsBossPhase _currentPhase = TwinsBossScript::TwinsBossPhase::Undefined;
};
