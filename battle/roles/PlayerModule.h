#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

class BaseRole;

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
    static int PlayerHealthLimit();
    static int PlayerRoleID();

protected:
    engine::Ref<BaseRole> _playerEntity;
};
