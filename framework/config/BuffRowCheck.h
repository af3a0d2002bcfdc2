#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Problem.h"
#include "framework/config/BaseConfig.h"

// The buff rows beyond their columns' types:
// - the type is one the game knows and has a buff class (Undefined and PainInTheAss have none);
// - Param1..Param3 read in the kind's format (BuffParamFormat), which the buffs use at run time;
// - the ids a kind names exist: enemies of spawners and chickens, the carried buff, the members
//   of a group; a damage-over-time period is above 0;
// - no group lists itself, and no ring of groups comes back to where it started (the game cuts
//   such a ring short, so its buffs would not all take hold).
class BuffRowCheck {
public:
    using TableLookup = std::function<const BaseConfig*(std::string_view tableName)>;

    explicit BuffRowCheck(TableLookup tables);

    void Run(std::vector<engine::Problem>& errors) const;

private:
    void CheckGroupRings(const BaseConfig& buffs, std::vector<engine::Problem>& errors) const;

    TableLookup _tables;
};
