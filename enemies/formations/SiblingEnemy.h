#pragma once
#include "enemies/normal/NormalEnemy.h"

class GroupEnemy;

// A member of a formation: keeps its place in the group's ring while the formation holds, then
// chases on its own. The group ticks it and counts its death; the waves never see it.
class SiblingEnemy : public NormalEnemy {
public:
    GAME_TYPE_KEY(SiblingEnemy);
    static constexpr float SPREAD_ARRIVAL = 0.5f;
    static constexpr float SPREAD_GROUND_HEIGHT = -2;

    void Initialize() override;
    void AI() override;
    void MoveToTarget(engine::Vector3 position) override;
    void CollisionOnPlayer() override;

    void SetGroup(GroupEnemy* group, engine::Vector3 offset);
    GroupEnemy* Group() const { return _groupEnemy.Get(); }
    engine::Vector3 GroupOffset() const { return _groupOffset; }
    // Leaves the group (and, when asked, the field).
    void SpawnFormGroupDied(bool destory);
    // Scatters to a random point behind and beside it before chasing alone.
    void Spread();
    bool IsSpreading() const { return _isSpreading; }
    engine::Vector3 SpreadPosition() const { return _spreadPos; }

protected:
    void OnKilled(const DamageResult& damageResult) override;

private:
    bool InFormation() const;

    engine::Ref<GroupEnemy> _groupEnemy;
    bool _isSpreading = false;
    engine::Vector3 _groupOffset;
    engine::Vector3 _spreadPos;
};
