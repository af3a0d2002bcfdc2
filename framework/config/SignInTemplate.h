/*
 * Keeps one row as defaulted members and lists its columns by name and member pointer for generic
 * access.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// The reward of one sign-in day.
struct SignInTemplate {
    int ID = 0;
    std::string PicAddress;
    int Coin = 0;
    int Diamond = 0;
    std::string Name;

    // Rows are keyed by the int ID, not by Name.
    static constexpr auto KEY = &SignInTemplate::ID;
    static ConfigFieldList<SignInTemplate> Fields() {
        static const ConfigField<SignInTemplate> FIELDS[] = {
            {"ID", &SignInTemplate::ID},     {"PicAddress", &SignInTemplate::PicAddress},
            {"Coin", &SignInTemplate::Coin}, {"Diamond", &SignInTemplate::Diamond},
            {"Name", &SignInTemplate::Name},
        };
        return FIELDS;
    }
};
