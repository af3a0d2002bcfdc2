#include "battle/buffs/GroupBuff.h"

#include "battle/roles/BaseRole.h"
#include "framework/config/BuffParamFormat.h"

void GroupBuff::ReadParams(BuffParams& params) {
    _buffIDs = std::move(params.Ids);
}

void GroupBuff::Refresh() {
    BuffBase::Refresh();
    Active();
}

void GroupBuff::Active() {
    if (!_buffOwner)
        return;
    // The owner may lose this buff while its members take hold; the list stays ours till we return.
    for (int buffID : _buffIDs)
        _buffOwner->AddOnBuff(buffID);
}
