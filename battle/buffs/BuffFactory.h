#pragma once
#include <memory>

#include "battle/buffs/BuffBase.h"
#include "battle/buffs/EnumBuffType.h"

// Buff ids to buff objects, by the row's type. A row whose parameters do not read in its kind's
// format is skipped with one error line naming the row and field, never an exception mid-battle.
class BuffFactory {
public:
    using Creator = std::unique_ptr<BuffBase> (*)(int buffID);

    // A new buff of the row's class with its parameters read; empty for no row, a type without
    // class (Undefined, PainInTheAss) or malformed parameters.
    static std::unique_ptr<BuffBase> Generate(int buffID);
    // The type's class; null when it has none.
    static Creator CreatorOf(EnumBuffType type);
};
