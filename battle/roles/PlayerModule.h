#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

class BaseRole;

// Which way a move button drives the craft.
enum class EnumPlayerMove { Undefined = 0, MoveToLeft = 1, MoveToRight = 2 };

// The player in battle; its bus carries the player messages. The entity is the player's craft
// in the level: it exists from the completion of its asset load until the level's teardown.
class PlayerModule : public SingletonModule<PlayerModule> {
public:
    GAME_TYPE_KEY(PlayerModule);
    // The saved health limit and role on a fresh install.
    static constexpr int DEFAULT_HEALTH_LIMIT = 5;
    static constexpr int DEFAULT_ROLE_ID = 1;

    PlayerModule();
    ~PlayerModule() override;

    // Queues the chosen role's craft for the level's load.
    static void LoadPlayerEntityAsset();
    static void InitializePlayerEntity();
    // The craft flies in; its end starts the battle.
    static void PlayerEnterAnimation();
    static void PlayVictory();
    static void PlayDefeated();
    static void RevivePlayer();
    // The craft leaves with the level.
    static void ClearPlayerEntity();
    // The craft's world position; (0, 0, 0) without one.
    static engine::Vector3 PlayerCenterPosition();
    static BaseRole* GetPlayerEntity();
    // The craft's speed with its buffs, per second at 60 frames; 0 without one.
    static float PlayerMoveSpeed();
    // A held move button. Refused while a cut-scene plays.
    static void ControlPlayerMove(EnumPlayerMove direction);
    static void ControlPlayerRotate(EnumPlayerMove direction);
    static int PlayerHealthLimit();
    static int PlayerRoleID();

protected:
    // The craft's own step and turn; the player entity provides them.
    virtual void OnPlayerMove(EnumPlayerMove /*direction*/) {}
    virtual void OnPlayerRotate(EnumPlayerMove /*direction*/) {}

    engine::Ref<BaseRole> _playerEntity;
};
