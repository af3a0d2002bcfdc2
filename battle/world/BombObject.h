#pragma once
#include "battle/world/BulletObject.h"

// A bullet that explodes on the first thing it touches: everything under its bomb collider is
// hit at once, with one hit effect and sound for the whole blast.
class BombObject : public BulletObject {
public:
    GAME_TYPE_KEY(BombObject);
    static constexpr int BOMB_RESULTS = 15;
    static constexpr const char* BOMB_COLLIDER = "BombCollider";

    void Initialize(SkillBase* skill, const BulletTemplate* bulletTemplate) override;
    void OnOverlap(std::span<engine::Collider2D* const> found) override;

    engine::Collider2D* BombCollider() const { return _bombCollider; }

private:
    void Explode();

    engine::Collider2D* _bombCollider = nullptr;
};
