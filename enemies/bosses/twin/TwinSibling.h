#pragma once
#include <string_view>
#include <vector>

#include "enemies/base/BossBase.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"

class TwinBoss;
namespace engine {
class FieldReader;
}

// A visible part of the twin boss: its own orbit radius, the owner it forwards hits to, and the
// steps the owner drives it by. The parts share the red flash, the knock-back and the start steps.
class TwinSibling : public BossBase {
public:
    GAME_TYPE_KEY(TwinSibling);
    static constexpr float KNOCK_BACK = 3;

    ~TwinSibling() override;

    // The base step, then the orbit radius is the distance to the player centre.
    void Initialize() override;
    bool IsDead() const override;
    // A part's own frame: its animation, then, while it acts, its moves and skills. The owner
    // drives the part's phases; no cut-scene or buff gate of the lone boss applies.
    void UpdateByModule() override;

    virtual void TryUseSkill(int index);
    virtual void StartOwnPhase() {}
    virtual void DisturbPhase() {}
    virtual void StartCombined() {}
    void BindTwinBoss(TwinBoss* boss) { _twinBoss = boss; }
    TwinBoss* Boss() const { return _twinBoss.Get(); }

    float RoundRadius() const { return _roundRadius; }
    void SetRoundRadius(float radius) { _roundRadius = radius; }

protected:
    // Whether the part moves and uses its skills this frame.
    virtual bool IsActing() const { return true; }
    // Buffs, animation with idle, skills to Skill3, shoot points when asked, attack collider, stats.
    void InitializeSibling(bool withShootPoints);
    // Ends the role, kills the flash.
    void DeinitializeSibling();
    void KnockBack();
    // Fly nose-first, honouring the X mirror.
    void Fly(engine::Vector3 target, float k) { StraightMovingInAirTurning(target, k, _isFlippedAxisX); }
    void Look(engine::Vector3 target) { LookAtTarget(target, _isFlippedAxisX); }
    bool Near(engine::Vector3 target, float bound) const;
    engine::Vector3 PlayerPosition() const;
    // A list of world points in the template; a point is [x, y] or [x, y, z].
    static void ReadPoints(const engine::FieldReader& fields, std::string_view name,
                           std::vector<engine::Vector3>& out);
    // Two lists that go by the same index: both are cut to the shorter, with an error.
    void MatchLengths(std::vector<engine::Vector3>& a, std::vector<engine::Vector3>& b,
                      std::string_view what);
    // Skeleton tint.

    float _roundRadius = 0;
    engine::Ref<TwinBoss> _twinBoss;
    bool _isFlippedAxisX = false;
    bool _isFlippedAxisY = false;
};
