/*
 * Turns a buff id into an object with its parameters read: the id finds a config row, the row's
 * type finds a creator in a fixed table, and the new buff takes its values from the row. The
 * caller still has to give it an owner through Initialize and start it with Refresh, as
 * BuffContainer::AddBuff does.
 */
#include "battle/buffs/BuffFactory.h"

#include <string>

#include "battle/buffs/AntiInvisibleBuff.h"
#include "battle/buffs/BatchSpawnerBuff.h"
#include "battle/buffs/BlowAwayBuff.h"
#include "battle/buffs/ChickenizeBuff.h"
#include "battle/buffs/ConfuseBuff.h"
#include "battle/buffs/CrawledBuff.h"
#include "battle/buffs/DamageBuff.h"
#include "battle/buffs/EnhanceDamageBuff.h"
#include "battle/buffs/ExplosionWhenDeathBuff.h"
#include "battle/buffs/FragileProtectionBuff.h"
#include "battle/buffs/FragileProtectionCarrierBuff.h"
#include "battle/buffs/GroupBuff.h"
#include "battle/buffs/ImmortalBuff.h"
#include "battle/buffs/InvisibleBuff.h"
#include "battle/buffs/PropertyBuff.h"
#include "battle/buffs/RecoveryBuff.h"
#include "battle/buffs/SpawnerBuff.h"
#include "battle/buffs/StunBuff.h"
#include "battle/buffs/SummonWZBuff.h"
#include "framework/config/BuffParamFormat.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/core/LogModule.h"

namespace {

// Gives every class the same plain function signature, so the table can hold pointers to them. T
// needs a constructor that takes the id.
template <class T> std::unique_ptr<BuffBase> Make(int buffID) {
    return std::make_unique<T>(buffID);
}

struct Entry {
    EnumBuffType Type;
    BuffFactory::Creator Create;
};

// Every buff type with a class. Undefined and PainInTheAss have none.
constexpr Entry CREATORS[] = {
    {EnumBuffType::Spawner, &Make<SpawnerBuff>},
    {EnumBuffType::EnhancedDamage, &Make<EnhanceDamageBuff>},
    {EnumBuffType::SummonWaveZero, &Make<SummonWZBuff>},
    {EnumBuffType::Immortal, &Make<ImmortalBuff>},
    {EnumBuffType::Invisible, &Make<InvisibleBuff>},
    {EnumBuffType::AntiInvisible, &Make<AntiInvisibleBuff>},
    {EnumBuffType::PropertyChange, &Make<PropertyBuff>},
    {EnumBuffType::DamageBuff, &Make<DamageBuff>},
    {EnumBuffType::BlowAway, &Make<BlowAwayBuff>},
    {EnumBuffType::Confused, &Make<ConfuseBuff>},
    {EnumBuffType::Chickenize, &Make<ChickenizeBuff>},
    {EnumBuffType::ExplosionWhenDeath, &Make<ExplosionWhenDeathBuff>},
    {EnumBuffType::Stun, &Make<StunBuff>},
    {EnumBuffType::Crawled, &Make<CrawledBuff>},
    {EnumBuffType::BatchSpawner, &Make<BatchSpawnerBuff>},
    {EnumBuffType::FragileProtection, &Make<FragileProtectionBuff>},
    {EnumBuffType::FragileProtectionCarrier, &Make<FragileProtectionCarrierBuff>},
    {EnumBuffType::Recovery, &Make<RecoveryBuff>},
    {EnumBuffType::Group, &Make<GroupBuff>},
};

} // namespace

// Searches instead of indexing because the type numbers have a gap: they run to 19, then comes
// 101.
BuffFactory::Creator BuffFactory::CreatorOf(EnumBuffType type) {
    for (const Entry& entry : CREATORS)
        if (entry.Type == type)
            return entry.Create;
    return nullptr;
}

std::unique_ptr<BuffBase> BuffFactory::Generate(int buffID) {
    const BuffTemplate* row = BuffConfig::GetDataByKey(buffID);
    if (!row)
        return {};
    // The cast accepts any number in the row. 6 leads to InvisibleBuff, while 50 matches no entry
    // and yields null, which ends in an empty result without an error line.
    const Creator create = CreatorOf(static_cast<EnumBuffType>(row->BuffType));
    if (!create)
        return {};
    // Read before the object is made, so malformed parameters never leave a half-filled buff
    // behind.
    engine::Result<BuffParams> params = BuffParamFormat::Read(*row);
    if (!params) {
        LogModule::Error("buff " + std::to_string(buffID) + " skipped: " + params.Error().Text());
        return {};
    }
    std::unique_ptr<BuffBase> buff = create(buffID);
    // Must come before Initialize, where DamageBuff already computes its period from the values
    // read. GroupBuff moves its id list out, so params is spent afterwards.
    buff->ReadParams(params.Value());
    return buff;
}
