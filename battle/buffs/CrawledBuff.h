#pragma once
#include "battle/buffs/BuffBase.h"

// Marker for an enemy grabbed by the crawling leg; refused on an enemy that is invisible.
class CrawledBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(CrawledBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Crawled; }
};
