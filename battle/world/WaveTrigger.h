#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionListener.h"
#include "framework/core/ClassKey.h"

class GroundWave;

// The box a ground wave waits behind: the player's craft touching it asks for the wave's start.
// It sits beside its wave under the battle layer, with a 2D box collider on its object.
class WaveTrigger : public engine::Component, public engine::ICollisionListener {
public:
    GAME_TYPE_KEY(WaveTrigger);
    static constexpr const char* PLAYER_TAG = "Player";

    // Bound: no longer being built; the collider becomes a trigger.
    void Initialize();
    void Deinitialize() {}
    void BindWave(GroundWave* wave);
    GroundWave* Wave() const { return _groundWave.Get(); }
    // True while the trigger is being built, false once bound; contact does not change it.
    bool IsTriggered = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override { OnContact(other); }
    void OnCollisionEnter2D(engine::Collider2D* other) override { OnContact(other); }

private:
    void OnContact(engine::Collider2D* other);

    engine::Ref<GroundWave> _groundWave;
};
