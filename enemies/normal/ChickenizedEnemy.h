#pragma once
#include "enemies/normal/NormalEnemy.h"

// The chicken that stands in for an enemy under the chicken-transform buff: the enemy is hidden
// where it was, and killing the chicken kills it.
class ChickenizedEnemy : public NormalEnemy {
public:
    GAME_TYPE_KEY(ChickenizedEnemy);

    // Takes the enemy's place and facing, hides it and joins the waves as it would.
    void SetRelatedEnemy(NormalEnemy* enemy);
    NormalEnemy* RelatedEnemy() const { return _relatedEnemy.Get(); }

    void Deinitialize() override;
    EnumBuffTargetKind BuffTargetKind() const override { return EnumBuffTargetKind::ChickenizedEnemy; }

    // The chicken of the row for `original`, under the battle layer; the buffs' spawn hook.
    static ChickenizedEnemy* Spawn(int enemyID, BaseRole* original);

protected:
    void OnKilled(const DamageResult& damageResult) override;

private:
    engine::Ref<NormalEnemy> _relatedEnemy;
};
