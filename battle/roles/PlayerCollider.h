#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionListener.h"
#include "framework/core/ClassKey.h"

class PlayerEntity;

// Keeps the move blockers the craft's body is touching. The craft's own moves use an overlap
// test of their own; this is what other code asks while the contacts last.
class PlayerCollider : public engine::Component, public engine::ICollisionListener {
public:
    GAME_TYPE_KEY(PlayerCollider);
    static constexpr const char* MOVE_BLOCKER_TAG = "MoveBlocker";

    // Contacts before this are not listened to.
    void Initilaize();
    void RegisterPlayer(PlayerEntity* player) { _player = player; }
    bool IsBlocked() const { return !_blockedColliders.empty(); }

    void OnCollisionEnter2D(engine::Collider2D* other) override;
    void OnCollisionExit2D(engine::Collider2D* other) override;

private:
    PlayerEntity* _player = nullptr;
    std::vector<engine::Ref<engine::Collider2D>> _blockedColliders;
    bool _isInitialized = false;
};
