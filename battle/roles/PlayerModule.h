#pragma once
#include <array>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

class BaseRole;
class PlayerEntity;
class PlayerSkillEndMessage;
class PlayerUseSkillMessage;
struct SkillTemplate;

// Which way a move button drives the craft.
enum class EnumPlayerMove { Undefined = 0, MoveToLeft = 1, MoveToRight = 2 };

// The player: in battle the craft (the player entity: loaded, placed, flown in, ticked and steered
// from here), outside it the chosen role, the unlocked roles and the bought health limit. Its bus
// carries the player messages (PlayerMessages.h). Every operation is static and acts on the module;
// without one it does nothing.
class PlayerModule : public SingletonModule<PlayerModule> {
public:
    GAME_TYPE_KEY(PlayerModule);
    // The saved health limit and role on a fresh install.
    static constexpr int DEFAULT_HEALTH_LIMIT = 5;
    static constexpr int DEFAULT_ROLE_ID = 1;
    // The role every player has.
    static constexpr int FREE_ROLE_ID = 1;
    // The health-limit price rows are keyed by the current limit plus this.
    static constexpr int HP_BUYING_KEY_OFFSET = 3996;
    // The price asked when no further step can be bought.
    static constexpr int NO_HP_BUYING_COST = 99999;
    // Where the craft waits for its entrance, and how long the entrance takes (battle time).
    static constexpr float START_X = -8;
    static constexpr float GROUND_Y = -2;
    static constexpr float ENTRANCE_SECONDS = 3;
    // Ground progress is told once it grows by more than this.
    static constexpr float PROGRESS_STEP = 0.3f;

    PlayerModule();
    ~PlayerModule() override;

    void InitModule() override;
    void DeinitModule() override;
    void Update() override;
    void LateUpdate() override;

    // Queues the chosen role's craft (and its skills' assets) for the level's load.
    static void LoadPlayerEntityAsset();
    static void InitializePlayerEntity();
    // The craft leaves with the level.
    static void ClearPlayerEntity();
    // The craft flies in over three seconds; its end starts the battle.
    static void PlayerEnterAnimation();
    static void PlayVictory();
    static void PlayDefeated();
    static void RevivePlayer();

    // A held move button (ground battles), refused while a player skill or a cut-scene plays.
    static void ControlPlayerMove(EnumPlayerMove direction);
    static void ControlPlayerRotate(EnumPlayerMove direction);
    // A leg's attack, legs counted from 1.
    static void ControlPlayerTentacleToAttack(int tentacleIndex);
    // Refused before the battle starts and while a player skill is active.
    static bool UsePlayerSkill(int index);
    static float GetPlayerSkillCoolDownProgress(int index);
    // The chosen role's two skill rows; an entry is null for a skill id of 0.
    static std::array<const SkillTemplate*, 2> GetPlayerSkills();

    // The craft's world position; (0, 0, 0) without one.
    static engine::Vector3 PlayerCenterPosition();
    static BaseRole* GetPlayerEntity();
    // The craft's speed with its buffs, per second at 60 frames; 0 without one.
    static float PlayerMoveSpeed();
    static int PlayerHealthLimit();
    static int PlayerRoleID();
    static bool IsUsingSkill();
    // Real time of the last move input (the move tips look for an idle player).
    static float LastMoveTime();

    static bool CanPlayerHealthLimitIncrease();
    static int GetHpLimitIncreaseCost();
    // Buys one more health with coins, through the exchange popup when coins are short; true when
    // bought at once.
    static bool BuyingHPLimit();
    static void DoIncreasePlayerHealth(int cost);

    static bool IsRoleUnlocked(int roleID);
    static void UnlockRole(int roleID);
    static void SwitchRole(int roleID);

    void OnPlayerUseSkill(PlayerUseSkillMessage* message);
    void OnPlayerSkillEnd(PlayerSkillEndMessage* message);

protected:
    // The craft's own step and turn: the player entity's, unless a test stands in.
    virtual void OnPlayerMove(EnumPlayerMove direction);
    virtual void OnPlayerRotate(EnumPlayerMove direction);

    // The craft; a test may stand another role in its place.
    engine::Ref<BaseRole> _playerEntity;

private:
    static PlayerEntity* Entity();
    void OnPlayerLoaded(bool loaded, int roleID);
    void ReportGroundProgress();

    int _playerRoleID = DEFAULT_ROLE_ID;
    int _playerHealthLimit = DEFAULT_HEALTH_LIMIT;
    float _lastMoveTime = 0;
    bool _isUsingSkill = false;
    float _lastMoveProgress = 0;
    engine::Tween _entrance;
};
