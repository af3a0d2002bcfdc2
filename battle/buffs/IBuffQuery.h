#pragma once
#include "battle/buffs/EnumBuffType.h"

// What a role asks of its buff container; the container answers for the buffs it holds now.
class IBuffQuery {
public:
    virtual ~IBuffQuery() = default;

    virtual bool ContainsBuffOfType(EnumBuffType type) const = 0;
    // IsInvisible of the first Invisible buff; false when there is none.
    virtual bool IsFirstInvisibleBuffInvisible() const = 0;
};
