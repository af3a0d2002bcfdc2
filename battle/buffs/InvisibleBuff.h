#pragma once
#include "battle/buffs/BuffBase.h"

// A normal enemy fades and cannot be hit while far enough from the player (an AntiInvisible buff
// cancels that). Other owners are not affected. Its end makes the enemy opaque again.
class InvisibleBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(InvisibleBuff);
    static constexpr float FADED_ALPHA = 0.5f;

    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Invisible; }
    void ReadParams(BuffParams& params) override;
    void Initialize(BaseRole* buffOwner) override;
    void Deinitialize() override;
    void UpdateByModule() override;
    void Refresh() override;
    void Active() override;
    bool IsInvisible() const { return _isInvisible; }

private:
    void SetFaded(bool faded);

    float _minDistance = 0;
    bool _isInvisible = false;
    bool _isFaded = false;
};
