/*
 * Turns a touch by a player-tagged object into a message carrying the bound wave; it never starts
 * the wave itself.
 */
#include "battle/world/WaveTrigger.h"

#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/world/GroundWave.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/GameMessagePool.h"

void WaveTrigger::Initialize() {
    IsTriggered = false;
    if (auto* collider = GetSceneObject()->GetComponent<engine::Collider2D>())
        collider->SetIsTrigger(true);
}

void WaveTrigger::BindWave(GroundWave* wave) {
    _groundWave = wave;
}

void WaveTrigger::OnContact(engine::Collider2D* other) {
    GroundWave* wave = _groundWave.Get();
    // Once the wave reports that it has started, further contacts send nothing; before that, each
    // qualifying contact sends another message.
    if (!other || !wave || wave->IsWaveStarted() || !other->GetSceneObject()->CompareTag(PLAYER_TAG))
        return;
    auto* msg = GameMessagePool::Get<PlayerStepOnWaveTriggerMessage>();
    if (msg)
        msg->Assemble(wave);
    GameControlModule::DispatchMsg(msg);
}
