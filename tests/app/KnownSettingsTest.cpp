/*
 * Checks the table of known settings from two sides: against the shipped settings file, and
 * through the command-line parser that uses it. The first test runs one way only, so a known
 * setting that the file lacks goes unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/KnownSettings.h"
#include "engine/core/AppOptions.h"
#include "engine/core/JsonText.h"

namespace {

// Every key of the shipped settings is known, with the type of its value there.
TEST(KnownSettings, HoldEveryKeyOfTheSettingsFileWithItsType) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/settings.json");
    std::stringstream text;
    text << in.rdbuf();
    // A missing file leaves the text empty, which is not valid JSON, so the assertion below
    // reports that too.
    auto settings = engine::ParseJson(text.str(), "settings.json");
    ASSERT_TRUE(settings && settings->is_object());
    const auto known = app::KnownSettings();
    for (const auto& [key, value] : settings->items()) {
        auto it = std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.name == key; });
        // An unknown key ends the test here, since *it below would dereference end(); a wrong type
        // is only recorded and the loop goes on.
        ASSERT_NE(it, known.end()) << key;
        const engine::Status typed = engine::CheckSettingValue(*it, value);
        EXPECT_TRUE(typed) << typed.Error().Text();
    }
}

// The game's command line refuses what it cannot use, naming the key (main exits 2 on it).
TEST(KnownSettings, GameCommandLineRefusesUnknownKeysAndWrongTypes) {
    // 1e300 is a valid JSON number but far too large for an integer type; 1 is a number, not a
    // boolean, so it does not pass for true.
    const struct {
        const char* set;
        const char* problem; // empty when the line is taken
    } cases[] = {
        {"window.width=720", ""},
        {"window.title=Test run", ""},
        {"analytics.debug_log=true", ""},
        {"physics2d.ignoredCollisions=[[\"Bullet\", \"Bullet\"]]", ""},
        {"window.width=1e300", "setting \"window.width\" must be a whole number"},
        {"window.height=tall", "setting \"window.height\" must be a whole number"},
        {"analytics.debug_log=1", "setting \"analytics.debug_log\" must be true or false"},
        {"analytics.event_tokens=[]", "setting \"analytics.event_tokens\" must be a JSON object"},
        {"window.widht=720", "unknown setting \"window.widht\""},
    };
    for (const auto& c : cases) {
        const char* argv[] = {"game", "--set", c.set};
        auto options = engine::AppOptions::Parse(3, argv, app::KnownSettings());
        if (*c.problem == '\0') {
            EXPECT_TRUE(options) << c.set << ": " << options.Error().Text();
        } else {
            ASSERT_FALSE(options) << c.set;
            // A substring match: the message may carry more words around the expected text.
            EXPECT_NE(options.Error().Text().find(c.problem), std::string::npos) << options.Error().Text();
        }
    }
}

} // namespace
