#include "battle/roles/PlayerModule.h"

#include <cstdint>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/roles/BaseRole.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/RoleTemplate.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"

PlayerModule::PlayerModule() = default;
PlayerModule::~PlayerModule() = default;

void PlayerModule::LoadPlayerEntityAsset() {
    if (!Instance())
        return;
    const RoleTemplate* role = RoleConfig::GetDataByKey(PlayerRoleID());
    if (!role || role->GameSpine.empty())
        return;
    // The craft's template is loaded with the level; the entity is taken from its instance once
    // the player entity is built.
    AsyncLoadModule::RegisterLoadEvent(LoadRequest(role->GameSpine, EnumResourceType::GameObject));
}

void PlayerModule::InitializePlayerEntity() {
    if (BaseRole* entity = GetPlayerEntity())
        entity->Initialize();
}

// The entrance tween, the victory and defeat animations and the revive belong to the player
// entity; without one there is nothing to play.
void PlayerModule::PlayerEnterAnimation() {}

void PlayerModule::PlayVictory() {}

void PlayerModule::PlayDefeated() {}

void PlayerModule::RevivePlayer() {}

void PlayerModule::ClearPlayerEntity() {
    PlayerModule* self = Instance();
    if (!self)
        return;
    if (BaseRole* entity = self->_playerEntity.Get())
        entity->Deinitialize();
    self->_playerEntity.Reset();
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

void PlayerModule::ControlPlayerMove(EnumPlayerMove direction) {
    PlayerModule* self = Instance();
    if (self && !BattleAnimationModule::IsPlay())
        self->OnPlayerMove(direction);
}

void PlayerModule::ControlPlayerRotate(EnumPlayerMove direction) {
    PlayerModule* self = Instance();
    if (self && !BattleAnimationModule::IsPlay())
        self->OnPlayerRotate(direction);
}

int PlayerModule::PlayerHealthLimit() {
    return ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::PLAYER_HEALTH, DEFAULT_HEALTH_LIMIT);
}

int PlayerModule::PlayerRoleID() {
    return ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::PLAYER_ROLEID, DEFAULT_ROLE_ID);
}
