#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// Price of another leg on the ship; keyed by the current leg count plus 2999.
struct LegsBuyingTemplate {
    int Cost = 0;
    int ID = 0;
    int UnlockWayt = 0;

    static constexpr auto KEY = &LegsBuyingTemplate::ID;
    static ConfigFieldList<LegsBuyingTemplate> Fields() {
        static const ConfigField<LegsBuyingTemplate> FIELDS[] = {
            {"Cost", &LegsBuyingTemplate::Cost},
            {"ID", &LegsBuyingTemplate::ID},
            {"UnlockWayt", &LegsBuyingTemplate::UnlockWayt},
        };
        return FIELDS;
    }
};
