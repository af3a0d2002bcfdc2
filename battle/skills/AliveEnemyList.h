#pragma once
#include <vector>

#include "engine/core/Ref.h"

class BaseRole;

// The enemies the targeting may choose from. The wave module lends its two pools (the standard
// waves' enemies and the back-up wave's) while a level runs; without them there is none.
class AliveEnemyList {
public:
    using Pool = std::vector<engine::Ref<BaseRole>>;

    static void SetPools(const Pool* targetEnemyPool, const Pool* backUpEnemyPool);
    static void ClearPools() { SetPools(nullptr, nullptr); }

    // The targetable enemies into `enemies` (replaced): both pools in order, without the
    // destroyed and the hidden (Invisible without AntiInvisible); a boss made of parts gives
    // its parts instead, at the end.
    static void GetAliveEnemies(std::vector<BaseRole*>& enemies);

private:
    static inline const Pool* _targetEnemyPool = nullptr;
    static inline const Pool* _backUpEnemyPool = nullptr;
};
