#pragma once
#include "enemies/normal/NormalEnemy.h"
#include "framework/core/ClassKey.h"

// Food on its way to the fridge boss's fridge: it walks MoveDistance to the left along the
// ground; arriving is a delivery, being shot down a failure, each told once to the controller.
class Boss4003Food : public NormalEnemy {
public:
    GAME_TYPE_KEY(Boss4003Food);
    // It has arrived this close to its end.
    static constexpr float ARRIVED = 0.25f;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void AI() override;
    void GetDamage(DamageResult damageResult) override;
    void SuccessArrive();

    engine::Vector3 EndPosition() const { return _endPosition; }
    bool HasReported() const { return _hasReported; }

    float MoveDistance = 6;

private:
    engine::Vector3 _endPosition{0, 0, 0};
    bool _hasReported = false;
};
