#pragma once
#include <span>

// A text field of a table that holds the address of a content file.
struct ConfigAddressRule {
    const char* Table; // table class, e.g. "EnemyConfig"
    const char* Field; // member name, e.g. "Address"
};

// Every address field the content validator resolves (sprite names inside atlases are not addresses).
class ConfigAddressRules {
public:
    static std::span<const ConfigAddressRule> All();
};
