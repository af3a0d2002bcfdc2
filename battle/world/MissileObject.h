#pragma once
#include "battle/animation/IEffectSpawner.h"
#include "battle/world/BaseFlyObject.h"

// A missile: it rises off the screen, a marker shows where it will fall (beside the player's
// craft, two units further for each missile of the same use), and after a while it falls there
// and hits what it meets.
class MissileObject : public BaseFlyObject {
public:
    GAME_TYPE_KEY(MissileObject);
    enum class MissilePhase { Undefined = 0, Launch = 1, Atmosphere = 2, GroundZero = 3 };
    static constexpr float RISE_HEIGHT = 10;
    static constexpr float TARGET_SPACING = 2;
    static constexpr float TARGET_Y = -2;
    static constexpr float UP_DEGREES = 90;
    static constexpr float DOWN_DEGREES = -90;

    void ResetToDefault() override;
    void Initialize(SkillBase* skill, const BulletTemplate* bulletTemplate) override;
    void Fire() override;
    bool UpdateByModule(const FlyFrame& frame) override;
    void OnOverlap(std::span<engine::Collider2D* const> found) override;
    // "LaunchTime", "AtmosphereTime": seconds.
    void ReadFields(const engine::FieldReader& fields) override;
    void OnDestroy() override;

    void CollisionCheck();
    void CreateFocusEffect();
    void DisposeEffect();

    float LaunchTime = 1;
    float AtmosphereTime = 2;

    MissilePhase Phase() const { return _missilePhase; }
    engine::Vector2 TargetPoint() const { return _targetPoint; }
    const EffectHandle& FocusEffect() const { return _focusEffect; }

private:
    float _elapsedTime = 0;
    EffectHandle _focusEffect;
    MissilePhase _missilePhase = MissilePhase::Undefined;
    engine::Vector2 _targetPoint;
};
