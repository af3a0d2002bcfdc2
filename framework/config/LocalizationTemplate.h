/*
 * Holds one text row and the list that pairs each table field name with the member it fills.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One text in every language the game ships.
struct LocalizationTemplate {
    std::string ID;
    // Each language has its own member, which starts empty; adding a language takes a new member
    // and a new entry in the list below.
    std::string TEXT_CH;
    std::string TEXT_EN;
    std::string TEXT_TRCH;
    std::string TEXT_KR;
    std::string TEXT_JP;
    std::string TEXT_IND;

    static constexpr auto KEY = &LocalizationTemplate::ID;
    static ConfigFieldList<LocalizationTemplate> Fields() {
        static const ConfigField<LocalizationTemplate> FIELDS[] = {
            {"ID", &LocalizationTemplate::ID},
            {"TEXT_CH", &LocalizationTemplate::TEXT_CH},
            {"TEXT_EN", &LocalizationTemplate::TEXT_EN},
            {"TEXT_TRCH", &LocalizationTemplate::TEXT_TRCH},
            {"TEXT_KR", &LocalizationTemplate::TEXT_KR},
            {"TEXT_JP", &LocalizationTemplate::TEXT_JP},
            {"TEXT_IND", &LocalizationTemplate::TEXT_IND},
        };
        return FIELDS;
    }
};
