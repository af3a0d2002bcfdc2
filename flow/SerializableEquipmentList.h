#pragma once
#include <string>
#include <string_view>

#include "flow/EquipmentInfo.h"

// A list of equipment records as one JSON object, the way the save keeps it:
// {"equipmentList":[{"EquipmentID":7118,"IsNew":false,"IsPurchased":false,"IsTrail":false}, ...]}
struct SerializableEquipmentList {
    EquipmentList equipmentList;

    const EquipmentList& ToList() const { return equipmentList; }

    std::string ToJson() const;
    // Empty or missing text is an empty list. A text that does not parse reads as an empty list
    // and a record that is not a record with a whole-number id is skipped, each with a warning
    // naming the key; a record missing a flag takes it as false. Every record read is new.
    static SerializableEquipmentList FromJson(std::string_view text, std::string_view key);
};
