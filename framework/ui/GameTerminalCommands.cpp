/*
 * Turns typed console commands into changes of game state. Register binds each command name to a
 * small function here, which parses its own text argument and logs through the same console.
 * Tutorial flags, preferences and the language are changed directly through framework classes,
 * while currency, weapons and the live tutorial switch go through the callbacks kept in Stored().
 * Those callbacks are looked up when a command runs, so SetHooks may be called before or after
 * Register.
 */
#ifdef GAME_DEBUG
#include "framework/ui/GameTerminalCommands.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/config/ConfigTables.h"
#include "framework/config/TentacleTemplate.h"
#include "framework/save/ArchiveModule.h"
#include "framework/save/GamePrefs.h"
#include "framework/ui/ConsoleCommandRegistry.h"
#include "framework/ui/Localization.h"
#include "framework/ui/LocalizationLanguage.h"

namespace {

constexpr int32_t COIN = 1001;
constexpr int32_t DIAMOND = 1002;
constexpr int32_t DEFAULT_AMOUNT = 100;

// The one set of hooks that the handlers, SetHooks and Hooks share. As a function-local static it
// is built on first use, so it exists even if called during static initialisation, and until
// SetHooks runs its callbacks are empty.
GameTerminalHooks& Stored() {
    static GameTerminalHooks hooks;
    return hooks;
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Matches the name exactly as typed, in lower case. 0 means no match, which works because none of
// the four codes returned here is 0.
int LanguageOf(const std::string& name) {
    if (name == "english")
        return LocalizationLanguage::English;
    if (name == "chinese")
        return LocalizationLanguage::ChineseSimplified;
    if (name == "chinesetranditional")
        return LocalizationLanguage::ChineseTraditional;
    if (name == "korean")
        return LocalizationLanguage::Korean;
    return 0;
}

void SetTutorial(ConsoleCommandRegistry& console, bool enabled) {
    // The preference is written before the hook is looked at, so the choice is stored even when
    // only the "not connected" line is logged.
    GamePrefs::SetFloat(GameTerminalCommands::TUTORIAL_PREF, enabled ? 1.0f : 0.0f);
    if (Stored().SetTutorialEnable)
        Stored().SetTutorialEnable(enabled);
    else
        console.Log("the tutorial switch is not connected");
}

void ModifyCurrency(ConsoleCommandRegistry& console, ConsoleArguments& args) {
    const std::string name = Lower(args.String(0));
    // The type is compared in lower case, so "Coin 250" ends as ModCurrency(1001, 250, true), and
    // "Diamond" alone as ModCurrency(1002, 100, true).
    const int32_t currency = name == "coin" ? COIN : name == "diamond" ? DIAMOND : 0;
    const int32_t amount = args.Count() > 1 ? args.Int(1) : DEFAULT_AMOUNT;
    // Has to come after args.Int(1), the read that can fail; leaving here keeps a mistyped amount
    // from reaching the hook.
    if (args.HasError()) {
        console.Log("the amount is not an integer: " + args.String(1));
        return;
    }
    if (!Stored().ModCurrency) {
        console.Log("currencies are not connected");
        return;
    }
    Stored().ModCurrency(currency, amount, true);
}

void ResetTutorial(ConsoleCommandRegistry& console, ConsoleArguments& args) {
    const std::optional<int32_t> id = ConsoleArguments::ParseInt(args.String(0));
    if (!id) {
        console.Log("not a tutorial id " + args.String(0));
        return;
    }
    // The flag's key is the prefix followed by the parsed number: id 7 clears
    // "TutorialCompleteStatus7".
    ArchiveModule::Set<bool>(std::string(GameTerminalCommands::TUTORIAL_STATUS_KEY) + std::to_string(*id),
                             false);
}

void ChangeLanguage(ConsoleCommandRegistry& console, ConsoleArguments& args) {
    const std::string& name = args.String(0);
    const int language = LanguageOf(name);
    if (language == 0) {
        console.Log("not support language " + name);
        return;
    }
    // This setter also saves the code and refreshes the visible texts, so nothing more is needed
    // here.
    Localization::CurrentLanguage(language);
    console.Log("language changed to " + name);
}

void MoveToLevel(ConsoleCommandRegistry& console, ConsoleArguments& args) {
    GamePrefs::SetFloat(GameTerminalCommands::TUTORIAL_PREF, 0.0f);
    const std::optional<int32_t> level = ConsoleArguments::ParseInt(args.String(0));
    if (!level) {
        console.Log("not a level number " + args.String(0));
        return;
    }
    console.Log("tutorial disabled for level " + std::to_string(*level));
}

void UnlockWeapon(ConsoleCommandRegistry& console, ConsoleArguments& args) {
    const std::optional<int32_t> id = ConsoleArguments::ParseInt(args.String(0));
    if (!id)
        return;
    // The table row is needed for its UnlockWay, which the hook takes beside the id. Looking it up
    // before testing the hook means an unknown id is reported even when weapons are not connected.
    const TentacleTemplate* row = TentacleConfig::GetDataByKey(*id);
    if (!row) {
        console.Log("no weapon " + args.String(0));
        return;
    }
    if (!Stored().UnlockTentacle) {
        console.Log("weapons are not connected");
        return;
    }
    Stored().UnlockTentacle(*id, row->UnlockWay);
}

} // namespace

// Replaces the whole set at once: a callback left empty in the new set is disconnected, even if
// the earlier set had it.
void GameTerminalCommands::SetHooks(GameTerminalHooks hooks) {
    Stored() = std::move(hooks);
}

const GameTerminalHooks& GameTerminalCommands::Hooks() {
    return Stored();
}

void GameTerminalCommands::Register(ConsoleCommandRegistry& console) {
    // The handlers keep this pointer, not a copy, so the console must stay alive and at the same
    // address for as long as its commands can run.
    ConsoleCommandRegistry* c = &console;
    console.Register(
        "ModifyCurrency",
        "Change player's currency. The first parameter is the currency type and the second is the "
        "amount to add (default: 100).",
        1, 2, [c](ConsoleArguments& args) { ModifyCurrency(*c, args); });
    console.Register("resettutorial", "reset tutorial", 1, 1,
                     [c](ConsoleArguments& args) { ResetTutorial(*c, args); });
    console.Register("enabletutorial", "enable tutorial", 0, 0,
                     [c](ConsoleArguments&) { SetTutorial(*c, true); });
    console.Register("disabletutorial", "disable tutorial", 0, 0,
                     [c](ConsoleArguments&) { SetTutorial(*c, false); });
    console.Register("changelang", "change language", 1, 1,
                     [c](ConsoleArguments& args) { ChangeLanguage(*c, args); });
    console.Register("MoveToLevel", "move to level", 1, 1,
                     [c](ConsoleArguments& args) { MoveToLevel(*c, args); });
    console.Register("UnlockWeapon", "Unlock Weapon", 1, 1,
                     [c](ConsoleArguments& args) { UnlockWeapon(*c, args); });
}
#endif
