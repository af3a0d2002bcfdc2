#pragma once
#include "battle/roles/tentacles/TentacleEntity.h"
#include "engine/core/Ref.h"
#include "framework/core/ClassKey.h"

class BaseEnemy;
namespace engine {
class SceneObject;
}

// A leg that grabs the normal enemy its skill hits and does not kill, carries it at "CrawledPos",
// smashes it into the enemies it touches, and kills it with its next hit or when its skill ends.
// It fires nothing while it holds one.
class CrawTentacle : public TentacleEntity {
public:
    GAME_TYPE_KEY(CrawTentacle);
    static constexpr const char* CRAWLED_POS = "CrawledPos";
    static constexpr const char* HIT_COLLIDER = "HitCollider";
    static constexpr int MAX_SMASH_HITS = 5;

    void ReceiveDamageInfo(DamageResult damageResult) override;
    void Initialize(const EquippedTentacle& tentacleInfo, float angle) override;
    void Deinitialize() override;
    void UpdateByModule() override;
    void UpdateSkill() override;
    void TerminateSkill() override;

    // The held enemy meets the role of this hit collider: each takes the other's health.
    void CollisionOnOtherEnemy(engine::Collider2D* hitCollider);
    BaseEnemy* CrawledEnemy() const;

private:
    void KillCrawledEnemy();
    void Crawl(BaseEnemy* enemy);

    engine::Ref<BaseEnemy> _crawledEnemy;
    engine::Ref<engine::SceneObject> _crawledPos;
};
