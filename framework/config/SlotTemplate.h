#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// Price of the next equipment slot; keyed by the current slot count minus 1.
struct SlotTemplate {
    int ID = 0;
    int Cost = 0;

    static constexpr auto KEY = &SlotTemplate::ID;
    static ConfigFieldList<SlotTemplate> Fields() {
        static const ConfigField<SlotTemplate> FIELDS[] = {
            {"ID", &SlotTemplate::ID},
            {"Cost", &SlotTemplate::Cost},
        };
        return FIELDS;
    }
};
