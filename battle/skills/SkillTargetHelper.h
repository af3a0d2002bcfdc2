#pragma once
#include <vector>

#include "battle/roles/EnumSideType.h"
#include "engine/core/Vector.h"

class BaseRole;

// Targets for aimed projectiles and for the enemies' choices, from the living-enemy list.
class SkillTargetHelper {
public:
    // `side` is the side of the one who asks. The enemy side's target is the player, however
    // far. Otherwise the nearest living enemy (in x and y) within maxDistance, other than
    // `exception`; the first of equals. A group stands for one of its members. Null when none.
    static BaseRole* GetClosestTarget(EnumSideType side, engine::Vector3 myPosition, float maxDistance,
                                      const BaseRole* exception);
    // Up to targetCount different living enemies, drawn at random; buildings are never drawn,
    // so there may be fewer. `targets` is replaced.
    static void GetRandomTargets(int targetCount, std::vector<BaseRole*>& targets);

private:
    // Reused by every query: nothing is allocated once it has grown to a battle's size.
    static std::vector<BaseRole*>& Scratch();
};
