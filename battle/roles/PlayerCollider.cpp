/*
 * Tracks touching move blockers from collision callbacks: each accepted enter adds an entry, an
 * exit removes it, and the craft counts as blocked while the list is not empty.
 */
#include "battle/roles/PlayerCollider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

// Calling it again forgets the contacts held so far.
void PlayerCollider::Initilaize() {
    _blockedColliders.clear();
    _isInitialized = true;
}

void PlayerCollider::OnCollisionEnter2D(engine::Collider2D* other) {
    if (!_isInitialized || !other || !other->GetSceneObject()->CompareTag(MOVE_BLOCKER_TAG))
        return;
    _blockedColliders.emplace_back(other);
}

void PlayerCollider::OnCollisionExit2D(engine::Collider2D* other) {
    if (!_isInitialized)
        return;
    // A blocker destroyed while touching leaves an empty reference behind: it goes too.
    std::erase_if(_blockedColliders, [other](const engine::Ref<engine::Collider2D>& blocker) {
        return !blocker || blocker.Get() == other;
    });
}
