#pragma once
#include "enemies/normal/NormalEnemy.h"

// A runner that crosses the field along the ground and leaves at the far side; killed, it hands
// the player its row's DeathBuff.
class MedPackEnemy : public NormalEnemy {
public:
    GAME_TYPE_KEY(MedPackEnemy);
    static constexpr float RUN_DISTANCE = 25;
    static constexpr float ARRIVAL_DISTANCE = 0.25f;

    void Initialize() override;
    void GetDamage(DamageResult damageResult) override;
    void AI() override;

    int Direction() const { return _direction; }
    engine::Vector3 EndPosition() const { return _endPosition; }

private:
    int _direction = 1;
    engine::Vector3 _endPosition;
};
