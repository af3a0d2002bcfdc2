/*
 * Drives the debug console through injected key and text events as well as direct Submit calls,
 * and checks what the terminal commands do. The fixture installs command hooks that append to its
 * own vectors, so currency and tutorial effects are read back as recorded calls. Other effects are
 * read from GamePrefs, Localization and the console's output lines. The code is compiled only when
 * GAME_DEBUG is defined.
 */
#ifdef GAME_DEBUG
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "framework/save/GamePrefs.h"
#include "framework/ui/DebugConsole.h"
#include "framework/ui/GameTerminalCommands.h"
#include "framework/ui/Localization.h"
#include "framework/ui/LocalizationLanguage.h"
#include "tests/framework/ui/ScreenTestApp.h"

namespace screentest {
namespace {

struct CurrencyCall {
    int32_t currency, amount;
    bool save;
};

class DebugConsoleTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameTerminalHooks hooks;
        hooks.ModCurrency = [this](int32_t c, int32_t a, bool s) { currency.push_back({c, a, s}); };
        hooks.SetTutorialEnable = [this](bool on) { tutorial.push_back(on); };
        GameTerminalCommands::SetHooks(std::move(hooks));
        console = engine::SceneObject::Create("DebugConsole")->AddComponent<DebugConsole>();
    }
    void TearDown() override {
        // The hooks capture this fixture, so empty ones take their place before it is destroyed; a
        // later command would otherwise write into dead vectors.
        GameTerminalCommands::SetHooks({});
        ScreenTest::TearDown();
    }
    // Compares whole lines, so a message with extra text around it does not count as said.
    bool Said(const std::string& text) const {
        for (const std::string& line : console->Commands().Lines())
            if (line == text)
                return true;
        return false;
    }
    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }

    DebugConsole* console = nullptr;
    std::vector<CurrencyCall> currency;
    std::vector<bool> tutorial;
};

TEST_F(DebugConsoleTest, AKeyOpensItAndTypedLinesRunCommands) {
    EXPECT_FALSE(console->IsOpen());
    console->HandleEvent(Key(SDLK_F1));
    EXPECT_TRUE(console->IsOpen());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "ModifyCurrency Diamond 5x");
    console->HandleEvent(text);
    // The typed text ends in a surplus "x". Backspace takes off that one character, and the
    // remaining line is what return submits.
    console->HandleEvent(Key(SDLK_BACKSPACE));
    EXPECT_EQ(console->InputLine(), "ModifyCurrency Diamond 5");
    console->HandleEvent(Key(SDLK_RETURN));
    ASSERT_EQ(currency.size(), 1u);
    EXPECT_EQ(currency[0].currency, 1002);
    EXPECT_EQ(currency[0].amount, 5);
    EXPECT_TRUE(currency[0].save);
    EXPECT_NE(console->ShownText().find("> ModifyCurrency Diamond 5"), std::string::npos);
    console->HandleEvent(Key(SDLK_ESCAPE));
    EXPECT_FALSE(console->IsOpen());
}

TEST_F(DebugConsoleTest, CommandsCheckTheirArguments) {
    struct Case {
        const char* line;
        bool runs;
    } cases[] = {{"ModifyCurrency", false},
                 {"ModifyCurrency coin 1 2", false},
                 {"nosuch", false},
                 {"ModifyCurrency coin", true},
                 {"ModifyCurrency gem -3", true},
                 {"ModifyCurrency coin ten", true},
                 {"enabletutorial now", false},
                 {"changelang", false}};
    for (const Case& c : cases)
        EXPECT_EQ(console->Submit(c.line), c.runs) << c.line;
    // Three ModifyCurrency lines return true but two reach the hook: Submit's result says that the
    // command ran, not that its amount could be read. With no amount given the hook receives 100.
    ASSERT_EQ(currency.size(), 2u) << "a non-numeric amount is an argument error";
    EXPECT_EQ(currency[0].currency, 1001);
    EXPECT_EQ(currency[0].amount, 100);
    EXPECT_EQ(currency[1].currency, 0);
    EXPECT_EQ(currency[1].amount, -3);
}

TEST_F(DebugConsoleTest, TutorialSwitchesAndLanguages) {
    console->Submit("enabletutorial");
    // The default of -1 tells a preference that was never written from one that holds 0.
    EXPECT_FLOAT_EQ(GamePrefs::GetFloat(GameTerminalCommands::TUTORIAL_PREF, -1), 1.0f);
    console->Submit("MoveToLevel 3");
    EXPECT_FLOAT_EQ(GamePrefs::GetFloat(GameTerminalCommands::TUTORIAL_PREF, -1), 0.0f);
    // MoveToLevel turned the preference back to 0 without calling the tutorial hook, so the single
    // entry is from enabletutorial.
    EXPECT_EQ(tutorial, (std::vector<bool>{true}));

    console->Submit("changelang korean");
    EXPECT_EQ(Localization::CurrentLanguage(), LocalizationLanguage::Korean);
    EXPECT_TRUE(Said("language changed to korean"));
    // Language names are case-sensitive: "Korean" is refused although "korean" was accepted, and
    // the language set before stays.
    console->Submit("changelang Korean");
    EXPECT_TRUE(Said("not support language Korean"));
    EXPECT_EQ(Localization::CurrentLanguage(), LocalizationLanguage::Korean);
    console->Submit("UnlockWeapon 7117");
    EXPECT_TRUE(Said("no weapon 7117")) << "an id without a weapon row is refused";
}

} // namespace
} // namespace screentest
#endif
