#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// Price of the next health-limit step; keyed by the current limit plus 3996.
struct HPBuyingTemplate {
    int Cost = 0;
    int ID = 0;
    int UnlockWay = 0;

    static constexpr auto KEY = &HPBuyingTemplate::ID;
    static ConfigFieldList<HPBuyingTemplate> Fields() {
        static const ConfigField<HPBuyingTemplate> FIELDS[] = {
            {"Cost", &HPBuyingTemplate::Cost},
            {"ID", &HPBuyingTemplate::ID},
            {"UnlockWay", &HPBuyingTemplate::UnlockWay},
        };
        return FIELDS;
    }
};
