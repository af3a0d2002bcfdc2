#pragma once

// Stats of one role. Buffs change only the two buff fields, so removing every buff restores the
// base speed exactly.
class BattleObjectInfo {
public:
    virtual ~BattleObjectInfo() = default;

    // Current health; the role is dead at 0 or below.
    int HealthPoint() const { return _healthPoint; }
    void SetHealthPoint(int value) { _healthPoint = value; }
    // Health limit for revives and healing.
    int MaxHealthPoint() const { return _maxHealthPoint; }
    void SetMaxHealthPoint(int value) { _maxHealthPoint = value; }
    // Base speed, per second at 60 frames per second.
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float value) { _moveSpeed = value; }
    // Distance at which an enemy blows itself up.
    float BoomDistance() const { return _boomDistance; }
    void SetBoomDistance(float value) { _boomDistance = value; }
    float RotateSpeed() const { return _rotateSpeed; }
    void SetRotateSpeed(float value) { _rotateSpeed = value; }
    // Sum of the speed ratios added by buffs.
    float MoveSpeedChangeRatio() const { return _moveSpeedChangeRatio; }
    void SetMoveSpeedChangeRatio(float value) { _moveSpeedChangeRatio = value; }
    // Sum of the flat speed add-ons added by buffs.
    float MoveSpeedAddOn() const { return _moveSpeedAddOn; }
    void SetMoveSpeedAddOn(float value) { _moveSpeedAddOn = value; }

    // The speed every mover uses; strong slows stop a role rather than turn it round.
    float RealMoveSpeed() const;

private:
    int _healthPoint = 0;
    int _maxHealthPoint = 0;
    float _moveSpeed = 0;
    float _boomDistance = 0;
    float _rotateSpeed = 0;
    float _moveSpeedChangeRatio = 0;
    float _moveSpeedAddOn = 0;
};
