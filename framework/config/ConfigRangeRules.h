#pragma once
#include <span>

// An int field of a table that may not go below its least value (zero unless said): a price, an
// amount given, a count or health.
struct ConfigRangeRule {
    const char* Table; // table class, e.g. "EnemyConfig"
    const char* Field; // member name, e.g. "HP"
    int Min = 0;       // -1 where the table writes -1 for "none"
};

// Every field the content validator holds to its least value.
class ConfigRangeRules {
public:
    static std::span<const ConfigRangeRule> NonNegative();
};
