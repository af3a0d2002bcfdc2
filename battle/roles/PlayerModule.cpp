/*
 * Takes the player's craft through a battle and keeps the chosen role, unlocks and bought health
 * limit in the archive. Loading, initialising, the entrance and clearing are separate steps; the
 * load ends in a callback, so until OnPlayerLoaded stores the craft, the calls that need one do
 * nothing or return a default. Steering input passes through the static Control methods, which
 * refuse it during a cut-scene or while _isUsingSkill is set, a flag driven by the skill messages.
 * Purchases read and change currency through the flow hooks, which may be unset and are tested
 * before use, then save the result and announce it.
 */
#include "battle/roles/PlayerModule.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerCollider.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/skills/SkillHelper.h"
#include "battle/world/BattleScene.h"
#include "battle/world/MoveController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/HPBuyingTemplate.h"
#include "framework/config/LevelTemplate.h"
#include "framework/config/RoleTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameTrack.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/ui/RoleUnlockMessage.h"
#include "framework/ui/UIModule.h"

namespace {

// One saved flag per role: the id is appended to the shared prefix, so role 3 has the prefix
// followed by "3". Changing this format would make roles already unlocked read as locked.
std::string RoleUnlockKey(int roleID) {
    return std::string(ArchiveCatalogueDefine::ROLE_UNLOCKSTATE) + std::to_string(roleID);
}

void TrackSpend(const char* resourceType, const char* source, int amount) {
    GameTrack::Track("resource_spend", {{"resource_type", std::string(resourceType)},
                                        {"spend_source", std::string(source)},
                                        {"amount", static_cast<int64_t>(amount)}});
}

} // namespace

PlayerModule::PlayerModule() = default;

// Covers a module destroyed without DeinitModule, since the entrance tween's callbacks must not
// outlive it.
PlayerModule::~PlayerModule() {
    _entrance.Kill();
}

// Both saved values are cached here, and the getters read the cached copies. Code that changes one
// must therefore update the field and the archive together, as SwitchRole and
// DoIncreasePlayerHealth do.
void PlayerModule::InitModule() {
    _playerHealthLimit = ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::PLAYER_HEALTH, DEFAULT_HEALTH_LIMIT);
    _playerRoleID = ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::PLAYER_ROLEID, DEFAULT_ROLE_ID);
    AddMsgListener<PlayerUseSkillMessage>(this, &PlayerModule::OnPlayerUseSkill);
    AddMsgListener<PlayerSkillEndMessage>(this, &PlayerModule::OnPlayerSkillEnd);
}

void PlayerModule::DeinitModule() {
    RemoveMsgListener<PlayerUseSkillMessage>(this, &PlayerModule::OnPlayerUseSkill);
    RemoveMsgListener<PlayerSkillEndMessage>(this, &PlayerModule::OnPlayerSkillEnd);
    _entrance.Kill();
}

// The craft's main tick waits for the battle to start and stops during cut-scenes. LateUpdate
// needs only a loaded level, so it also runs before the start and while a cut-scene plays.
void PlayerModule::Update() {
    BaseRole* entity = _playerEntity.Get();
    if (entity && GameControlModule::IsGameStarted() && !BattleAnimationModule::IsPlay() &&
        GameControlModule::IsLevelLoaded())
        entity->UpdateByModule();
}

void PlayerModule::LateUpdate() {
    if (BaseRole* entity = _playerEntity.Get(); entity && GameControlModule::IsLevelLoaded())
        entity->LateUpdateByModule();
}

void PlayerModule::OnPlayerUseSkill(PlayerUseSkillMessage*) {
    _isUsingSkill = true;
}

void PlayerModule::OnPlayerSkillEnd(PlayerSkillEndMessage*) {
    _isUsingSkill = false;
}

// Null both when there is no craft and when the stored role is not a PlayerEntity, so callers test
// the result before using it.
PlayerEntity* PlayerModule::Entity() {
    return dynamic_cast<PlayerEntity*>(GetPlayerEntity());
}

void PlayerModule::LoadPlayerEntityAsset() {
    PlayerModule* self = Instance();
    if (!self)
        return;
    const int roleID = PlayerRoleID();
    const RoleTemplate* role = RoleConfig::GetDataByKey(roleID);
    if (!role)
        return;
    // State left from the previous level would leak into this one: a set skill flag would refuse
    // all steering, and an old progress of 50 would keep the new level's progress silent until x
    // passed it.
    self->_isUsingSkill = false;
    self->_lastMoveProgress = 0;
    // The skills' assets are queued before the craft's path is checked, so a role with an empty
    // GameSpine still preloads them but gets no craft.
    SkillHelper::PreloadResource(role->Skill1);
    SkillHelper::PreloadResource(role->Skill2);
    if (role->GameSpine.empty())
        return;
    // The role id is captured by value, so switching roles while the load runs does not change
    // which craft is fetched. The module is looked up again on completion because it may be gone
    // by then.
    AsyncLoadModule::RegisterLoadEvent(LoadRequest(role->GameSpine, EnumResourceType::GameObject,
                                                   [roleID](bool loaded) {
                                                       if (PlayerModule* module = Instance())
                                                           module->OnPlayerLoaded(loaded, roleID);
                                                   }));
}

// Turns the loaded asset into the battle's craft: checks it, stores it, registers it with its
// collider and places it at the entrance's start. It does not call Initialize on the entity; that
// is left to InitializePlayerEntity, which has no effect until this has run.
void PlayerModule::OnPlayerLoaded(bool loaded, int roleID) {
    const RoleTemplate* role = RoleConfig::GetDataByKey(roleID);
    if (!loaded || !role)
        return;
    engine::SceneObject* craft = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(role->GameSpine);
    if (!craft)
        return;
    PlayerEntity* entity = craft->GetComponent<PlayerEntity>();
    if (!entity) {
        LogModule::Error(role->GameSpine + ": the craft's template has no PlayerEntity");
        // The craft has not been stored yet, so nothing else here would remove it.
        engine::SceneObject::Destroy(craft);
        return;
    }
    _lastMoveTime = 0;
    _playerEntity = entity;
    if (auto* collider = craft->GetComponent<PlayerCollider>()) {
        collider->Initilaize();
        collider->RegisterPlayer(entity);
    }
    craft->SetParent(BattleScene::FindLayer(BattleScene::BATTLE_LAYER), false);
    const bool air = GameControlModule::CurrentBattleType() == EnumBattleType::Air;
    // Relative to the battle layer: (-8, 0) in an air battle, (-8, -2) otherwise.
    craft->GetTransform().SetLocalPosition({START_X, air ? 0.0f : GROUND_Y, 0});
}

void PlayerModule::InitializePlayerEntity() {
    if (BaseRole* entity = GetPlayerEntity())
        entity->Initialize();
}

// The entrance is killed before the entity is deinitialised because the tween moves that entity's
// transform. Resetting the reference last makes later calls see no craft.
void PlayerModule::ClearPlayerEntity() {
    PlayerModule* self = Instance();
    if (!self)
        return;
    self->_isUsingSkill = false;
    self->_entrance.Kill();
    if (BaseRole* entity = self->_playerEntity.Get())
        entity->Deinitialize();
    self->_playerEntity.Reset();
}

void PlayerModule::PlayerEnterAnimation() {
    PlayerModule* self = Instance();
    BaseRole* entity = GetPlayerEntity();
    if (!self || !entity)
        return;
    // A second call replaces a running entrance; otherwise two tweens would drive the same x.
    self->_entrance.Kill();
    // Linear, so from -8 to 0 in 3 seconds the craft covers about 2.7 units each second. The
    // turning goes through ControlPlayerRotate and so obeys the same refusals as the player's own
    // input.
    self->_entrance = engine::Tweens::MoveX(entity->GetTransform(), 0, ENTRANCE_SECONDS)
                          .SetEase(engine::EnumEase::Linear)
                          .SetTarget(entity)
                          .OnUpdate([] { ControlPlayerRotate(EnumPlayerMove::MoveToRight); })
                          .OnComplete([] {
                              // The craft starts its animation and the held move input is reset
                              // before the message goes out, so listeners that begin the battle
                              // find both done.
                              if (PlayerEntity* player = Entity())
                                  player->StartAnimation();
                              MoveController::ResetPlayerMove();
                              GameControlModule::DispatchMsg(GameMessagePool::Get<PlayerEnterCompleteMessage>());
                          });
}

void PlayerModule::PlayVictory() {
    if (PlayerEntity* player = Entity())
        player->PlayVictory();
}

void PlayerModule::PlayDefeated() {
    if (PlayerEntity* player = Entity())
        player->PlayDefeated();
}

void PlayerModule::RevivePlayer() {
    if (PlayerEntity* player = Entity())
        player->PlayerRevive();
}

void PlayerModule::OnPlayerMove(EnumPlayerMove direction) {
    if (PlayerEntity* player = Entity())
        player->PlayerMove(direction);
}

void PlayerModule::OnPlayerRotate(EnumPlayerMove direction) {
    if (PlayerEntity* player = Entity())
        player->PlayerRotate(direction);
}

// The move time is stamped for each accepted input, even if the craft did not change position.
// Progress is reported after the move so that it reads the position the move left.
void PlayerModule::ControlPlayerMove(EnumPlayerMove direction) {
    PlayerModule* self = Instance();
    if (!self || self->_isUsingSkill || BattleAnimationModule::IsPlay())
        return;
    self->OnPlayerMove(direction);
    self->_lastMoveTime = static_cast<float>(engine::Time::RealTimeSinceStart());
    if (GameControlModule::CurrentBattleType() == EnumBattleType::Ground)
        self->ReportGroundProgress();
}

void PlayerModule::ReportGroundProgress() {
    const BaseRole* entity = _playerEntity.Get();
    if (!entity)
        return;
    const LevelTemplate* level = LevelConfig::GetDataByKey(GameControlModule::GetCurrenLevel());
    const float finish = level ? level->FinishPointPosition : 0;
    // Progress never falls: moving back keeps the furthest x reached. The stored value changes
    // only when a message is sent, so small steps add up. With 1.0 stored, x = 1.2 sends nothing,
    // while x = 1.35 exceeds 1.3, is sent and becomes the new mark. At or past the finish, each
    // call sends, however small the step.
    const float progress = std::max(_lastMoveProgress, entity->GetTransform().Position().x);
    if (progress > _lastMoveProgress + PROGRESS_STEP || progress >= finish) {
        _lastMoveProgress = progress;
        auto* message = GameMessagePool::Get<LevelProgressUpdateMessage>();
        message->Assemble(progress, finish);
        GameControlModule::DispatchMsg(message);
    }
}

void PlayerModule::ControlPlayerRotate(EnumPlayerMove direction) {
    PlayerModule* self = Instance();
    if (self && !self->_isUsingSkill && !BattleAnimationModule::IsPlay())
        self->OnPlayerRotate(direction);
}

void PlayerModule::ControlPlayerTentacleToAttack(int tentacleIndex) {
    if (PlayerEntity* player = Entity())
        player->PlayerAttack(tentacleIndex);
}

// The order matters: the skill is used only after the other checks pass. _isUsingSkill is not set
// here but by the PlayerUseSkillMessage listener.
bool PlayerModule::UsePlayerSkill(int index) {
    PlayerEntity* player = Entity();
    return player && GameControlModule::IsGameStarted() && player->IsSkillAvailable() && player->UseSkill(index);
}

float PlayerModule::GetPlayerSkillCoolDownProgress(int index) {
    const PlayerEntity* player = Entity();
    return player ? player->GetSkillCoolDownProgress(index) : 0;
}

// Reads the chosen role's row rather than the craft, so it also works outside a battle.
std::array<const SkillTemplate*, 2> PlayerModule::GetPlayerSkills() {
    const RoleTemplate* role = RoleConfig::GetDataByKey(PlayerRoleID());
    if (!role)
        return {nullptr, nullptr};
    return {SkillConfig::GetDataByKey(role->Skill1), SkillConfig::GetDataByKey(role->Skill2)};
}

engine::Vector3 PlayerModule::PlayerCenterPosition() {
    const BaseRole* entity = GetPlayerEntity();
    if (!entity || !entity->GetSceneObject())
        return {};
    return entity->GetTransform().Position();
}

BaseRole* PlayerModule::GetPlayerEntity() {
    const PlayerModule* self = Instance();
    return self ? self->_playerEntity.Get() : nullptr;
}

float PlayerModule::PlayerMoveSpeed() {
    const BaseRole* entity = GetPlayerEntity();
    const BattleObjectInfo* info = entity ? entity->PropertyInfo() : nullptr;
    return info ? info->RealMoveSpeed() : 0;
}

int PlayerModule::PlayerHealthLimit() {
    const PlayerModule* self = Instance();
    return self ? self->_playerHealthLimit : DEFAULT_HEALTH_LIMIT;
}

int PlayerModule::PlayerRoleID() {
    const PlayerModule* self = Instance();
    return self ? self->_playerRoleID : DEFAULT_ROLE_ID;
}

bool PlayerModule::IsUsingSkill() {
    const PlayerModule* self = Instance();
    return self && self->_isUsingSkill;
}

float PlayerModule::LastMoveTime() {
    const PlayerModule* self = Instance();
    return self ? self->_lastMoveTime : 0;
}

// The price table itself sets the upper limit: a limit of 5 looks up row 4001, a limit of 6 row
// 4002, and the first missing row ends the purchases.
bool PlayerModule::CanPlayerHealthLimitIncrease() {
    return HpBuyingConfig::GetDataByKey(PlayerHealthLimit() + HP_BUYING_KEY_OFFSET) != nullptr;
}

int PlayerModule::GetHpLimitIncreaseCost() {
    const HPBuyingTemplate* row = HpBuyingConfig::GetDataByKey(PlayerHealthLimit() + HP_BUYING_KEY_OFFSET);
    return row ? row->Cost : NO_HP_BUYING_COST;
}

// False does not always mean refused: with too few coins the exchange popup opens, and its
// callback may complete the purchase later. With 30 coins and a cost of 100, the popup is asked
// for the missing 70, and the callback then charges the full 100.
bool PlayerModule::BuyingHPLimit() {
    const HPBuyingTemplate* row = HpBuyingConfig::GetDataByKey(PlayerHealthLimit() + HP_BUYING_KEY_OFFSET);
    if (!Instance() || !row)
        return false;
    const BattleFlowHooks& flow = GameControlModule::FlowHooks();
    const int coins = flow.GetCurrencyValue ? flow.GetCurrencyValue(CurrencyDefine::Coin) : 0;
    const int cost = row->Cost;
    if (coins >= cost) {
        DoIncreasePlayerHealth(-cost);
        return true;
    }
    if (flow.OpenExchange) {
        const int missing = cost - coins;
        flow.OpenExchange(GameCommon::CalculateCurrencyExchangeValue(missing), missing,
                          [cost] { DoIncreasePlayerHealth(-cost); });
    }
    return false;
}

// The cost is a signed change of the balance, so a purchase of 100 arrives as -100. Raising the
// limit by one also moves the next price lookup to the following row.
void PlayerModule::DoIncreasePlayerHealth(int cost) {
    PlayerModule* self = Instance();
    if (!self)
        return;
    if (const auto& modCurrency = GameControlModule::FlowHooks().ModCurrency)
        modCurrency(CurrencyDefine::Coin, cost);
    TrackSpend("coin", "ExtraHeart", cost);
    ++self->_playerHealthLimit;
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::PLAYER_HEALTH, self->_playerHealthLimit);
    DispatchMsg(GameMessagePool::Get<HealthLimitChangedMessage>());
}

bool PlayerModule::IsRoleUnlocked(int roleID) {
    return roleID == FREE_ROLE_ID || ArchiveModule::Get<bool>(RoleUnlockKey(roleID), false);
}

// Unlocking does not select the role; SwitchRole does that. A role already unlocked returns early,
// so it is not charged twice. Without a currency hook the balance counts as 0, which is enough
// only for a role that costs nothing.
void PlayerModule::UnlockRole(int roleID) {
    const RoleTemplate* role = RoleConfig::GetDataByKey(roleID);
    if (!Instance() || !role || IsRoleUnlocked(roleID))
        return;
    const BattleFlowHooks& flow = GameControlModule::FlowHooks();
    const int diamonds = flow.GetCurrencyValue ? flow.GetCurrencyValue(CurrencyDefine::Diamond) : 0;
    if (diamonds < role->Cost) {
        if (flow.OpenGemLackness)
            flow.OpenGemLackness();
        return;
    }
    ArchiveModule::Set<bool>(RoleUnlockKey(roleID), true);
    if (flow.ModCurrency)
        flow.ModCurrency(CurrencyDefine::Diamond, -role->Cost);
    // Unlike the health purchase's negative amount, the role's price is reported as it stands.
    TrackSpend("gem", "HeroUnlock", role->Cost);
    auto* message = GameMessagePool::Get<RoleUnlockMessage>();
    message->Assemble(roleID);
    UIModule::DispatchMsg(message);
    if (flow.OpenRoleUnlock)
        flow.OpenRoleUnlock(roleID);
}

// Only the saved choice changes; a craft already in battle stays until the next
// LoadPlayerEntityAsset. The unlock message is reused to announce the switch, so its listeners run
// in both cases.
void PlayerModule::SwitchRole(int roleID) {
    PlayerModule* self = Instance();
    if (!self || !IsRoleUnlocked(roleID))
        return;
    self->_playerRoleID = roleID;
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::PLAYER_ROLEID, roleID);
    auto* message = GameMessagePool::Get<RoleUnlockMessage>();
    message->Assemble(roleID);
    UIModule::DispatchMsg(message);
}
