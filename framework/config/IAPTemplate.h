/*
 * Holds one product row and the list that pairs each table field name with the member it fills.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One in-app purchase product.
struct IAPTemplate {
    int ID = 0;
    int Type = 0;
    // Text, and not the table key: rows are keyed by the whole-number ID.
    std::string StoreID;
    bool IsCycle = false;
    // Kept as text, so it has to be converted before any arithmetic or comparison by amount.
    std::string Price;
    std::string TitleID;
    bool IsPackAnimation = false;
    std::string AnimationSkin;

    static constexpr auto KEY = &IAPTemplate::ID;
    static ConfigFieldList<IAPTemplate> Fields() {
        static const ConfigField<IAPTemplate> FIELDS[] = {
            {"ID", &IAPTemplate::ID},
            {"Type", &IAPTemplate::Type},
            {"StoreID", &IAPTemplate::StoreID},
            {"IsCycle", &IAPTemplate::IsCycle},
            {"Price", &IAPTemplate::Price},
            {"TitleID", &IAPTemplate::TitleID},
            {"IsPackAnimation", &IAPTemplate::IsPackAnimation},
            {"AnimationSkin", &IAPTemplate::AnimationSkin},
        };
        return FIELDS;
    }
};
