/*
 * Hands a configured buff to the player when this one ends while a game is running.
 */
#include "battle/buffs/FragileProtectionCarrierBuff.h"

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerModule.h"
#include "framework/config/BuffParamFormat.h"
#include "framework/core/LogModule.h"

void FragileProtectionCarrierBuff::ReadParams(BuffParams& params) {
    _carriedBuffID = params.Ints[0];
}

void FragileProtectionCarrierBuff::Initialize(BaseRole* buffOwner) {
    BuffBase::Initialize(buffOwner);
    LogModule::Debug("生成防护携带buff");
}

void FragileProtectionCarrierBuff::Deinitialize() {
    BuffBase::Deinitialize();
    // Container teardown ends buffs too, so without this check clearing roles outside a game would
    // still grant the carried buff.
    if (!GameControlModule::IsGameStarted())
        return;
    if (BaseRole* player = PlayerModule::GetPlayerEntity())
        player->AddOnBuff(_carriedBuffID);
}
