#pragma once
#include <string>

#include "enemies/normal/NormalEnemy.h"

// The tutorial's enemy: of the legs, only the weapon named in its template may hurt it.
class TutorialEnemy : public NormalEnemy {
public:
    GAME_TYPE_KEY(TutorialEnemy);

    void GetDamage(DamageResult damageResult) override;
    void ReadFields(const engine::FieldReader& fields) override;

    // The weapon id, as text, of the one leg whose hits count; empty: none.
    std::string AllowKilledID;
};
