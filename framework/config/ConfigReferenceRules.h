#pragma once
#include <span>

enum class EnumConfigReferenceShape {
    Undefined = 0,
    Single, // one id (0 or empty: none)
    List,   // a comma list of ids
};

// A field of one table that names rows of another table.
struct ConfigReferenceRule {
    const char* Table;  // table class, e.g. "EnemyConfig"
    const char* Field;  // member name, e.g. "Skill2"
    const char* Target; // table class the ids are keys of
    EnumConfigReferenceShape Shape;
};

// Every cross-table reference the content validator checks.
class ConfigReferenceRules {
public:
    static std::span<const ConfigReferenceRule> All();
};
