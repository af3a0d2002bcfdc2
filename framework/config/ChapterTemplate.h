#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One chapter of six levels and the display models of its two bosses.
struct ChapterTemplate {
    int ID = 0;
    std::string ChapterPic;
    std::string boss1;
    std::string boss2;

    static constexpr auto KEY = &ChapterTemplate::ID;
    static ConfigFieldList<ChapterTemplate> Fields() {
        static const ConfigField<ChapterTemplate> FIELDS[] = {
            {"ID", &ChapterTemplate::ID},
            {"ChapterPic", &ChapterTemplate::ChapterPic},
            {"boss1", &ChapterTemplate::boss1},
            {"boss2", &ChapterTemplate::boss2},
        };
        return FIELDS;
    }
};
