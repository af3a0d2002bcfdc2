#pragma once
#include <vector>

#include "battle/buffs/BuffBase.h"

// Each application gives the owner every buff of its list, in order. A list that comes back to
// a buff still being added is cut there by the container.
class GroupBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(GroupBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Group; }
    void ReadParams(BuffParams& params) override;
    void Refresh() override;
    void Active() override;
    const std::vector<int>& BuffIDs() const { return _buffIDs; }

private:
    std::vector<int> _buffIDs;
};
